// SPDX-License-Identifier: GPL-3.0-or-later
#include "content_file.h"

#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace oathmark {
namespace {

QString SizeText(qint64 bytes)
{
    if (bytes >= 1024 * 1024)
        return QStringLiteral("%1 MB").arg((bytes + 512 * 1024) / (1024 * 1024));
    return QStringLiteral("%1 KB").arg((bytes + 1023) / 1024);
}

QString TooLarge(qint64 size, qint64 limit)
{
    return QStringLiteral("It is too large to show (%1; at most %2).").arg(SizeText(size), SizeText(limit));
}

QString OpenFailure(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("The file does not exist.");
    case ELOOP:
        return QStringLiteral("Its links lead round in a circle.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Oathmark is not allowed to read it.");
    default:
        // The system's own words would leave a learner none the wiser; whoever mends it has them.
        qWarning("A page cannot be read: %s", std::strerror(error));
        return QStringLiteral("The file cannot be read.");
    }
}

class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : fd_(fd) {}
    ~TFileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    TFileDescriptor(const TFileDescriptor &) = delete;
    TFileDescriptor &operator=(const TFileDescriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

bool ReadContentFile(const QByteArray &nativePath, qint64 limit, QByteArray &bytes, QString &reason)
{
    bytes.clear();
    // The type is checked before the file is opened: opening a device or a pipe can have an
    // effect of its own. (One swapped in after the check is opened without blocking, and read
    // no further than the limit.)
    struct stat status {};
    if (::stat(nativePath.constData(), &status) != 0) {
        reason = OpenFailure(errno);
        return false;
    }
    if (S_ISDIR(status.st_mode)) {
        reason = QStringLiteral("It is a folder, not a page.");
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        reason = QStringLiteral("It is not a regular file (a device, a pipe or a socket).");
        return false;
    }
    const TFileDescriptor file(::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        reason = OpenFailure(errno);
        return false;
    }
    if (status.st_size > limit) {
        reason = TooLarge(status.st_size, limit);
        return false;
    }
    // The file may grow while it is read: reading one byte more than the limit tells.
    bytes.resize(static_cast<qsizetype>(status.st_size + 1));
    qint64 read = 0;
    while (read < limit + 1) {
        if (read == bytes.size())
            bytes.resize(static_cast<qsizetype>(std::min(limit + 1, 2 * read)));
        const ssize_t n = ::read(file.get(), bytes.data() + read, static_cast<size_t>(bytes.size() - read));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            bytes.clear();
            reason = OpenFailure(error);
            return false;
        }
        if (n == 0)
            break;
        read += n;
    }
    if (read > limit) {
        bytes.clear();
        reason = TooLarge(read, limit);
        return false;
    }
    bytes.resize(static_cast<qsizetype>(read));
    bytes.squeeze();
    return true;
}

} // namespace oathmark
