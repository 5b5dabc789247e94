// SPDX-License-Identifier: GPL-3.0-or-later
#include "state_folder.h"

#include "record_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace oathmark::progress {
namespace {

std::string Environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

std::string RealPath(const std::string &path)
{
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved))
        return {};
    return resolved;
}

bool Inside(const std::string &path, const std::string &folder)
{
    return path == folder || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                              (folder == "/" || path[folder.size()] == '/'));
}

std::vector<std::string> Components(const std::string &path)
{
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at < path.size()) {
        const std::size_t slash = path.find('/', at);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > at)
            parts.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}

// Why the system refused a folder, in words a learner can act on: the system's own ("Not a
// directory") say little to most.
std::string Why(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return "Oathmark may not open or change it";
    case ENOSPC:
    case EDQUOT:
        return "the disk is full";
    case EROFS:
        return "the disk is read-only";
    case ENOTDIR:
        return "a file stands where a folder belongs on the way to it";
    case ELOOP:
        return "a link there leads round in a circle";
    case ENAMETOOLONG:
        return "its name is too long";
    case ENOENT:
        return "a folder on the way to it is missing";
    default:
        return "the computer refused it (error " + std::to_string(error) + ")";
    }
}

// A real folder (no links left in its path), and the user's.
void CheckOwned(const std::string &folder, uid_t user)
{
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0)
        throw TRecordError("The folder " + folder + " cannot be read: " + Why(errno));
    if (!S_ISDIR(status.st_mode))
        throw TRecordError(folder + " is not a folder");
    if (status.st_uid != user)
        throw TRecordError("The folder " + folder + " belongs to another user");
}

} // namespace

TStateEnvironment ProcessStateEnvironment()
{
    return {Environment("HOME"), Environment("XDG_STATE_HOME"), ::geteuid()};
}

std::string PrepareStateFolder(const TStateEnvironment &environment)
{
    if (environment.home.empty() || environment.home[0] != '/')
        throw TRecordError("There is no home folder to keep your record in (HOME is not set)");
    const std::string home = RealPath(environment.home);
    if (home.empty())
        throw TRecordError("The home folder " + environment.home + " cannot be found");
    CheckOwned(home, environment.user);

    const bool ownStateHome = !environment.stateHome.empty() && environment.stateHome[0] == '/';
    const std::string wanted = (ownStateHome ? environment.stateHome : environment.home + "/.local/state") + "/oathmark";

    // Walk down from the root, resolving each folder that exists; make the missing ones only
    // inside the home and in folders of the user's.
    std::string at = "/";
    for (const std::string &part : Components(wanted)) {
        const std::string next = (at == "/" ? "/" : at + "/") + part;
        struct stat status {};
        if (::lstat(next.c_str(), &status) != 0) {
            if (errno != ENOENT)
                throw TRecordError("The folder " + next + " cannot be read: " + Why(errno));
            if (!Inside(at, home))
                throw TRecordError("The state folder " + wanted + " lies outside the home folder " + home);
            CheckOwned(at, environment.user);
            if (::mkdir(next.c_str(), 0700) != 0 && errno != EEXIST)
                throw TRecordError("The folder " + next + " cannot be made: " + Why(errno));
            // Made by us or by another window a moment ago: private either way, whatever the umask.
            CheckOwned(next, environment.user);
            if (::chmod(next.c_str(), 0700) != 0)
                throw TRecordError("The folder " + next + " cannot be made private: " + Why(errno));
        }
        at = RealPath(next);
        if (at.empty())
            throw TRecordError("The folder " + next + " cannot be found: " + Why(errno));
    }
    if (!Inside(at, home) || at == home)
        throw TRecordError("The state folder " + wanted + " lies outside the home folder " + home);
    // Every folder from the home down to it is the user's.
    std::string folder = home;
    CheckOwned(folder, environment.user);
    for (const std::string &part : Components(at.substr(home.size()))) {
        folder += "/" + part;
        CheckOwned(folder, environment.user);
    }
    return at;
}

} // namespace oathmark::progress
