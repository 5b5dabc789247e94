// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <sys/types.h>

namespace oathmark::progress {

// Where the learner's record lives and who is asking: the environment's HOME and
// XDG_STATE_HOME (empty when unset) and the effective user.
struct TStateEnvironment {
    std::string home;
    std::string stateHome;
    uid_t user = 0;
};

// The program's real environment.
TStateEnvironment ProcessStateEnvironment();

// Makes (as needed) and returns the folder the record lives in: $XDG_STATE_HOME/oathmark when
// XDG_STATE_HOME is an absolute path, else $HOME/.local/state/oathmark, with every link
// resolved. The rules of the state folder hold, or it throws TRecordError saying which fails:
// the folder lies inside the user's home once links are resolved (links inside the home, a
// dotfile manager's, are fine), the home and every folder from it down to the state folder
// belong to the user (so root never writes under a home that is not root's), and the folders
// it makes are rwx------ whatever the umask.
std::string PrepareStateFolder(const TStateEnvironment &environment);

} // namespace oathmark::progress
