// SPDX-License-Identifier: GPL-3.0-or-later
#include "result_report.h"

#include "current_folder.h"
#include "errors.h"
#include "question_bank.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace oathmark {
namespace {

// A bank line followed by one of the fixed suffixes.
std::string WithSuffix(const std::string &line, std::string_view suffix)
{
    std::string text = line;
    text += suffix;
    return text;
}

// The system's reason text without the trailing blanks and full stops some systems add.
std::string ReasonText(int error)
{
    std::string reason = std::strerror(error);
    while (!reason.empty() && (reason.back() == ' ' || reason.back() == '.'))
        reason.pop_back();
    return reason;
}

// The path against the working folder, even one that has been deleted.
std::string FullPath(const std::string &path)
{
    const std::filesystem::path relative(path);
    if (relative.is_absolute())
        return relative.lexically_normal().string();
    return (std::filesystem::path(CurrentFolderPath()) / relative).lexically_normal().string();
}

} // namespace

void TResultReport::Build(const TRunRecord &run, const TQuestionBank &bank)
{
    lines_.clear();
    const auto needed = static_cast<std::size_t>(run.asked) + 1;
    if (run.asked < 0 || run.drawnQuestion.size() < needed || run.correctOption.size() < needed
        || run.chosenOption.size() < needed)
        throw EListError("List index out of bounds (" + std::to_string(run.asked) + ")");
    lines_.emplace_back(run.asked == run.correctCount ? HeadingAllCorrect : HeadingSomeWrong);

    for (std::int32_t k = 1; k <= run.asked; ++k) {
        const auto at = static_cast<std::size_t>(k);
        const std::int32_t c = run.correctOption[at];
        const std::int32_t u = run.chosenOption[at];
        if (u == c)
            continue;
        // A record from elsewhere than a test run may hold any number: index in 64 bits.
        const std::int64_t wideFirst = TQuestionBank::LeadInLines
                                       + TQuestionBank::LinesPerQuestion * (static_cast<std::int64_t>(run.drawnQuestion[at]) - 1);
        if (wideFirst < 0 || wideFirst >= bank.Count())
            throw EListError("List index out of bounds (" + std::to_string(wideFirst) + ")");
        const auto first = static_cast<std::int32_t>(wideFirst);
        lines_.push_back(WithSuffix(bank.Line(first), LineBreak));
        for (std::int32_t o = 1; o <= 4; ++o) {
            const std::string &option = bank.Line(first + o);
            if (o == c) {
                lines_.emplace_back(GreenOpener);
                lines_.push_back(WithSuffix(option, CorrectSuffix));
                lines_.emplace_back(Closer);
            } else if (o == u) {
                lines_.emplace_back(RedOpener);
                lines_.push_back(WithSuffix(option, YourSuffix));
                lines_.emplace_back(Closer);
            } else {
                lines_.push_back(WithSuffix(option, LineBreak));
            }
        }
        lines_.emplace_back(Separator);
    }
}

std::string TResultReport::Text() const
{
    std::string text;
    for (const std::string &line : lines_) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::string TResultReport::Save() const
{
    WriteWholeFile(FileName, Text());
    return FileName;
}

namespace {

// A name for the new file beside path that no other file is likely to have: hidden, and
// different on every call and in every process.
std::string TemporaryNameBeside(const std::string &path, unsigned attempt)
{
    static std::atomic<unsigned> calls{0};
    const auto now = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    unsigned long long mix = now ^ (static_cast<unsigned long long>(::getpid()) << 32) ^ (calls++ * 0x9E3779B97F4A7C15ULL)
                             ^ attempt;
    std::string suffix;
    for (int i = 0; i < 8; ++i, mix /= 36)
        suffix += "0123456789abcdefghijklmnopqrstuvwxyz"[mix % 36];
    const std::filesystem::path target(path);
    std::string name(1, '.');
    name.append(target.filename().string()).append(1, '.').append(suffix);
    return (target.parent_path() / name).string();
}

// Writes every byte; false when the file system took fewer.
bool WriteAll(int fd, const std::string &bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

void WriteWholeFile(const std::string &path, const std::string &bytes)
{
    // The bytes go to a new file beside the old one, created here and never through a link,
    // which is then renamed over it. So a link, a pipe or a hard link named like the file is
    // replaced, never written through, and a write that fails (a full disk) leaves the old file
    // whole. The new file is an ordinary one: 0666 less the umask.
    std::string temporary;
    int fd = -1;
    for (unsigned attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = TemporaryNameBeside(path, attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        throw EFCreateError("Cannot create file \"" + FullPath(path) + "\". " + ReasonText(error));
    }

    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Some file systems only report a lost write when the file is closed.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        throw EWriteError("Stream write error");
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw EFCreateError("Cannot create file \"" + FullPath(path) + "\". " + ReasonText(error));
    }
}

} // namespace oathmark
