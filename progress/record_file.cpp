// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_file.h"

#include <cerrno>
#include <string>
#include <utility>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace oathmark::progress {
namespace {

std::string Reason(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "the disk is full";
    case EROFS:
        return "the disk is read-only";
    case EACCES:
    case EPERM:
        return "Oathmark may not write there";
    case ENOENT:
    case ENOTDIR:
        return "the folder is missing";
    case ELOOP:
        return "a symbolic link is where the record belongs, and Oathmark never writes through one";
    default: // the system's words would leave a learner none the wiser
        return "the computer refused it (error " + std::to_string(error) + ")";
    }
}

[[noreturn]] void Fail(const std::string &what, int error)
{
    throw TRecordError(what + ": " + Reason(error));
}

class TFd {
public:
    explicit TFd(int fd) : fd_(fd) {}
    ~TFd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    TFd(const TFd &) = delete;
    TFd &operator=(const TFd &) = delete;
    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Writes it all, going on after a signal; false with errno set when the disk takes no more.
bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A file of ours: a plain file, the user's, readable by the user alone.
void CheckOurs(int fd, const std::string &path)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        Fail("The record " + path + " cannot be read", errno);
    if (!S_ISREG(status.st_mode))
        throw TRecordError("The record " + path + " is not a plain file");
    if (status.st_uid != ::geteuid())
        throw TRecordError("The record " + path + " belongs to another user");
    if ((status.st_mode & 077) != 0 && ::fchmod(fd, 0600) != 0)
        Fail("The record " + path + " cannot be made private", errno);
}

} // namespace

TRecordFile::TRecordFile(std::string folder)
    : folder_(std::move(folder))
    , path_(folder_ + "/" + std::string(kFileName))
{
}

TRecordFile::~TRecordFile()
{
    CloseAppending();
    if (folderFd_ >= 0)
        ::close(folderFd_);
}

int TRecordFile::Folder()
{
    if (folderFd_ < 0) {
        folderFd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
        if (folderFd_ < 0)
            Fail("The folder " + folder_ + " cannot be opened", errno);
    }
    return folderFd_;
}

int TRecordFile::OpenExisting(int flags)
{
    return ::openat(Folder(), std::string(kFileName).c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
}

void TRecordFile::CloseAppending()
{
    if (appendFd_ >= 0)
        ::close(appendFd_);
    appendFd_ = -1;
}

// A new record appears whole or not at all: its version line is written to a file of its own,
// which is then linked in place, unless another window has begun one meanwhile.
void TRecordFile::Begin()
{
    std::string pattern = folder_ + "/.progress.new-XXXXXX";
    TFd fd(::mkostemp(pattern.data(), O_CLOEXEC));
    if (fd.Get() < 0)
        Fail("A record of your progress cannot be made in " + folder_, errno);
    const std::string name = pattern.substr(folder_.size() + 1);
    const auto discard = [&] { ::unlinkat(Folder(), name.c_str(), 0); };
    if (::fchmod(fd.Get(), 0600) != 0 || !WriteAll(fd.Get(), HeaderLine()) || ::fdatasync(fd.Get()) != 0) {
        const int error = errno;
        discard();
        Fail("A record of your progress cannot be made in " + folder_, error);
    }
    const int linked = ::linkat(Folder(), name.c_str(), Folder(), std::string(kFileName).c_str(), 0);
    const int error = errno;
    discard();
    if (linked != 0 && error != EEXIST)
        Fail("A record of your progress cannot be made in " + folder_, error);
    ::fsync(Folder());
}

// What reading the whole file found.
enum class TRecordFile::TRead { Missing, Read, TooLarge };

TRecordFile::TLoaded TRecordFile::Load()
{
    TLoaded loaded;
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::string text;
        const TRead read = ReadWhole(text);
        if (read == TRead::Missing) {
            Begin();
            continue;
        }
        std::string unreadable = "it is larger than any record Oathmark writes";
        if (read == TRead::Read && text.empty()) {
            // Made by another program, or by one that stopped at once: nothing in it to keep.
            if (::unlinkat(Folder(), std::string(kFileName).c_str(), 0) != 0)
                Fail("Your record " + path_ + " cannot be begun anew", errno);
            continue;
        }
        if (read == TRead::Read) {
            try {
                loaded.record = ParseRecord(text);
                needsLineEnd_ = text.back() != '\n';
                return loaded;
            } catch (const TUnreadableRecord &why) {
                unreadable = why.what();
            }
        }
        CloseAppending();
        loaded.setAside = SetAside();
        loaded.setAsideWhy = unreadable;
    }
    throw TRecordError("Your record " + path_ + " keeps changing while it is read");
}

TRecordFile::TRead TRecordFile::ReadWhole(std::string &text)
{
    TFd fd(OpenExisting(O_RDONLY | O_NONBLOCK));
    if (fd.Get() < 0 && errno == ENOENT)
        return TRead::Missing;
    if (fd.Get() < 0)
        Fail("Your record " + path_ + " cannot be read", errno);
    CheckOurs(fd.Get(), path_);
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0)
        Fail("Your record " + path_ + " cannot be read", errno);
    if (status.st_size > kLargestRecord)
        return TRead::TooLarge;
    text.resize(static_cast<std::size_t>(status.st_size));
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd.Get(), text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Fail("Your record " + path_ + " cannot be read", errno);
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    return TRead::Read;
}

std::string TRecordFile::SetAside()
{
    for (int n = 1; n < 1000; ++n) {
        const std::string name = "progress.unreadable-" + std::to_string(n) + ".txt";
        if (::renameat2(Folder(), std::string(kFileName).c_str(), Folder(), name.c_str(), RENAME_NOREPLACE) == 0) {
            ::fsync(Folder());
            return folder_ + "/" + name;
        }
        if (errno != EEXIST)
            Fail("Your record " + path_ + " cannot be read, nor moved aside", errno);
    }
    throw TRecordError("Your record " + path_ + " cannot be read, and too many old records are set aside beside it: "
                       "delete some of them");
}

// Whether the file open to append is still the one the record's name gives: another page or
// window may have forgotten the record or set it aside since, and a line written to that file
// would be lost with it.
bool TRecordFile::AppendingToTheRecord()
{
    struct stat open {}, named {};
    return ::fstat(appendFd_, &open) == 0 &&
           ::fstatat(Folder(), std::string(kFileName).c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

void TRecordFile::Append(std::string_view lines)
{
    if (appendFd_ >= 0 && !AppendingToTheRecord())
        CloseAppending();
    if (appendFd_ < 0) {
        int fd = OpenExisting(O_WRONLY | O_APPEND);
        if (fd < 0 && errno == ENOENT) {
            Begin();
            needsLineEnd_ = false;
            fd = OpenExisting(O_WRONLY | O_APPEND);
        }
        if (fd < 0)
            Fail("Your progress cannot be written to " + path_, errno);
        TFd owned(fd);
        CheckOurs(fd, path_);
        appendFd_ = owned.Release();
    }
    std::string bytes;
    if (needsLineEnd_)
        bytes += '\n'; // ends a line cut short; an empty line is skipped when read
    bytes += lines;
    if (!WriteAll(appendFd_, bytes)) {
        const int error = errno;
        needsLineEnd_ = true;
        Fail("Your progress cannot be written to " + path_, error);
    }
    needsLineEnd_ = false;
    if (::fdatasync(appendFd_) != 0)
        Fail("Your progress cannot be written to " + path_, errno);
}

void TRecordFile::Forget()
{
    CloseAppending();
    if (::unlinkat(Folder(), std::string(kFileName).c_str(), 0) != 0 && errno != ENOENT)
        Fail("Your record " + path_ + " cannot be deleted", errno);
    ::fsync(Folder());
    needsLineEnd_ = false;
}

} // namespace oathmark::progress
