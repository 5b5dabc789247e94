// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_file.h"
#include "scratch.h"
#include "state_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace oathmark::progress {
namespace {

using testing::InChildAsUser;
using testing::kNobody;
using testing::Permissions;
using testing::TScratch;

std::string Real(const std::string &path)
{
    return std::filesystem::canonical(path).string();
}

std::string RefusalOf(const TStateEnvironment &environment)
{
    try {
        PrepareStateFolder(environment);
        return {};
    } catch (const TRecordError &error) {
        return error.what();
    }
}

TEST(StateFolder, MakesThePrivateDefaultOrTheChosenOneInsideTheHome)
{
    TScratch home;
    const mode_t umask = ::umask(0); // no umask may make it open to others
    const std::string folder = PrepareStateFolder({home.Path(), "", ::geteuid()});
    ::umask(umask);
    EXPECT_EQ(folder, Real(home / ".local/state/oathmark"));
    for (const char *made : {".local", ".local/state", ".local/state/oathmark"})
        EXPECT_EQ(Permissions(home / made), 0700u) << made;
    // Again, with it there: the same folder.
    EXPECT_EQ(PrepareStateFolder({home.Path(), "", ::geteuid()}), folder);

    std::filesystem::create_directory(home / "state");
    const std::string chosen = PrepareStateFolder({home.Path(), home / "state", ::geteuid()});
    EXPECT_EQ(chosen, Real(home / "state/oathmark"));
    // A relative XDG_STATE_HOME is no choice: the default holds.
    EXPECT_EQ(PrepareStateFolder({home.Path(), "state", ::geteuid()}), folder);
}

TEST(StateFolder, FollowsLinksThatStayInsideTheHome)
{
    TScratch home;
    std::filesystem::create_directories(home / "dotfiles/state");
    std::filesystem::create_directories(home / ".local");
    std::filesystem::create_directory_symlink(home / "dotfiles/state", home / ".local/state");
    const std::string folder = PrepareStateFolder({home.Path(), "", ::geteuid()});
    EXPECT_EQ(folder, Real(home / "dotfiles/state/oathmark"));
}

TEST(StateFolder, RefusesAFolderOutsideTheHomeAndMakesNothingThere)
{
    TScratch home;
    TScratch outside;
    std::filesystem::create_directories(home / ".local");
    std::filesystem::create_directory_symlink(outside.Path(), home / ".local/state");
    EXPECT_NE(RefusalOf({home.Path(), "", ::geteuid()}).find("outside the home"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(outside.Path()));
    EXPECT_NE(RefusalOf({home.Path(), outside.Path(), ::geteuid()}).find("outside the home"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(outside.Path()));
    // Nor a dangling link, nor a home that is not set.
    TScratch dangling;
    std::filesystem::create_directories(dangling / ".local");
    std::filesystem::create_directory_symlink(dangling / "gone", dangling / ".local/state");
    EXPECT_FALSE(RefusalOf({dangling.Path(), "", ::geteuid()}).empty());
    EXPECT_FALSE(std::filesystem::exists(dangling / "gone"));
    EXPECT_FALSE(RefusalOf({"", "", ::geteuid()}).empty());
}

TEST(StateFolder, WritesUnderNoHomeThatIsNotTheUsers)
{
    // Root with a user's HOME (sudo -E), and a user whose state folder another user made.
    TScratch home;
    ASSERT_EQ(::chown(home.Path().c_str(), kNobody, kNobody), ::geteuid() == 0 ? 0 : -1);
    if (::geteuid() == 0) {
        EXPECT_NE(RefusalOf({home.Path(), "", 0}).find("belongs to another user"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(home / ".local"));
    }
    TScratch shared;
    std::filesystem::create_directories(shared / ".local/state");
    const std::string sharedPath = shared.Path();
    const int status = InChildAsUser(
        [&] { return RefusalOf({sharedPath, "", ::geteuid()}).find("another user") != std::string::npos ? 0 : 1; },
        {sharedPath});
    if (::geteuid() == 0) {
        EXPECT_EQ(status, 0); // .local and .local/state are root's
    }
    EXPECT_FALSE(std::filesystem::exists(shared / ".local/state/oathmark"));
}

// GIVEN a folder on the way that the system refuses THEN the learner reads why in our words,
// never the system's ("Not a directory"), and the folder it is about.
TEST(StateFolder, SaysWhyInPlainWordsNotTheSystems)
{
    struct TCase {
        const char *name;
        std::function<void(TScratch &)> spoil;
        const char *folder; // under the home
        int systemError;
        const char *plain;
    };
    const TCase cases[] = {
        {"a file where a folder belongs", [](TScratch &home) { std::ofstream(home / ".local") << "x"; }, ".local",
         ENOTDIR, "a file stands where a folder belongs"},
        {"a link that leads to itself",
         [](TScratch &home) {
             std::filesystem::create_directories(home / ".local");
             std::filesystem::create_directory_symlink(home / ".local/state", home / ".local/state");
         },
         ".local/state", ELOOP, "a link there leads round in a circle"},
    };
    for (const TCase &c : cases) {
        TScratch home;
        c.spoil(home);
        const std::string refusal = RefusalOf({home.Path(), "", ::geteuid()});
        EXPECT_NE(refusal.find(Real(home.Path()) + "/" + c.folder), std::string::npos) << c.name << ": " << refusal;
        EXPECT_NE(refusal.find(c.plain), std::string::npos) << c.name << ": " << refusal;
        EXPECT_EQ(refusal.find(std::strerror(c.systemError)), std::string::npos) << c.name << ": " << refusal;
    }
    // It says what it would keep there: the message around it may name answers or results.
    EXPECT_EQ(RefusalOf({"", "", ::geteuid()}), "There is no home folder to keep your record in (HOME is not set)");
}

} // namespace
} // namespace oathmark::progress
