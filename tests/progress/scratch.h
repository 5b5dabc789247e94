// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace oathmark::progress::testing {

// A folder of its own for a test, removed with all it holds.
class TScratch {
public:
    TScratch()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "oathmark-progress-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TScratch()
    {
        if (path_.empty())
            return;
        std::error_code ignored;
        // A read-only folder a test made must not keep its files.
        for (const auto &entry : std::filesystem::recursive_directory_iterator(path_, ignored))
            if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
                ::chmod(entry.path().c_str(), 0700);
        std::filesystem::remove_all(path_, ignored);
    }
    TScratch(const TScratch &) = delete;
    TScratch &operator=(const TScratch &) = delete;

    const std::string &Path() const { return path_; }
    std::string operator/(const std::string &name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline std::string ReadAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const std::string &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Whether the path names something that is not a link and what its permissions are.
inline mode_t Permissions(const std::string &path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? (status.st_mode & 07777) : 0;
}

// A user other than root, for what root may always do (write in a read-only folder).
inline constexpr uid_t kNobody = 65534;

// Runs the check in a child process, as a user other than root when the tests run as root
// (then the folders given are handed to that user first), and returns its exit status: 0 when
// the check held.
inline int InChildAsUser(const std::function<int()> &check, std::initializer_list<std::string> folders = {})
{
    if (::geteuid() == 0)
        for (const std::string &folder : folders)
            if (::chown(folder.c_str(), kNobody, kNobody) != 0)
                return 100;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(101);
        ::_exit(check());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 102;
}

} // namespace oathmark::progress::testing
