// The scenery manager over folder fixtures: what it lists and offers, how it finds a
// scenery, the user's copy standing in front of the shipped one, and the default scenery
// restored on a first run.
#include "horizon/scenery/scenery_manager.h"
#include "horizon/horizon_services.h"
#include "toolbox/hook_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "horizon/horizon_drawer.h"
#include "horizon/scenery/picture_horizon.h"
#include "horizon/scenery/scenery_text.h"
#include "location/planet_location.h"
#include "tests/app/preference_test_folders.h"

namespace {

// Runs the scenery manager over small text files written into a shipped and a user scenery folder.
// The two texts differ in their number of profiles, one against two, so the element count of a
// drawer tells which file was read. A manager scans its folders when it is constructed, so most
// tests write their files first; the first-run test reverses that order on purpose. Tests that go
// through the program-wide manager also register theirs with SetSceneryManager.
const char* kOneProfile = "Profile : 1, 1, 1 : 2, 2, 2 : 500 : Steps\r\nNode : 10, 5\r\n";
const char* kTwoProfiles =
    "Profile : 1, 1, 1 : 2, 2, 2 : 500 : Steps\r\nProfile : 1, 1, 1 : 2, 2, 2 : 900 : Steps\r\n";

void IgnoreAlert(const LString&, const LString&) {}

class SceneryManagerTest : public caelix_test::ProgramFoldersFixture {
protected:
    void SetUp() override {
        ProgramFoldersFixture::SetUp();
        StartWithDataFolder();
        mShipped = mProgram + "Caelix Data/Scenery/";
        std::filesystem::create_directories(mShipped);
        // Broken.txt fails to read on purpose, so the alert is replaced by one that does nothing.
        // The hook is set before Install, which puts the changed services in place.
        horizon->sceneryAlert = IgnoreAlert;
        horizon.Install();
    }
    void TearDown() override {
        // A registered manager is a local of the test body and is already destroyed here, so the
        // global pointer to it has to be cleared before the next test.
        SetSceneryManager(nullptr);
        ProgramFoldersFixture::TearDown();
    }
    std::string UserScenery() {
        std::string path;
        EXPECT_TRUE(UserSceneryFolder(true, path));
        return path;
    }
    static std::vector<std::string> MenuItems(const UScenery& manager) { return manager.GetMenu().items; }

    std::string mShipped;
    TScopedServices<THorizonServices> horizon{HorizonServices, InstallHorizonServices};
};

TEST_F(SceneryManagerTest, EmptyFolderKeepsThePlaceholder) {
    UScenery manager;
    EXPECT_EQ(manager.CountSceneries(), 0);
    EXPECT_EQ(MenuItems(manager), std::vector<std::string>{"No Scenery"});
    EXPECT_EQ(manager.FindScenery(LStr255("Geneva")), nullptr);
}

TEST_F(SceneryManagerTest, DefaultSceneryIsFoundButNotOffered) {
    WriteFile(mShipped + "Default Scenery.txt", kOneProfile);
    WriteFile(mShipped + "Geneva.txt", kOneProfile);
    WriteFile(mShipped + "Broken.txt", "Node : 1, 2\r\n");
    WriteFile(mShipped + "a.b.txt", kOneProfile);
    WriteFile(mShipped + "a.c.txt", kTwoProfiles);
    WriteFile(mShipped + "tree.png", "not read");
    UScenery manager;
    // Of the five text files the default and the broken one are missing. a.b.txt and a.c.txt are
    // both cut at their first dot, which gives two items with the same name.
    EXPECT_EQ(MenuItems(manager), (std::vector<std::string>{"Geneva", "a", "a"}));
    EXPECT_NE(manager.FindScenery(LStr255("Default Scenery")), nullptr);
    EXPECT_EQ(manager.FindScenery(LStr255("Broken")), nullptr);   // failed to read: left out
    EXPECT_EQ(manager.FindScenery(LStr255("geneva")), nullptr);   // letter case counts
    // Two files named alike up to the first dot: the first in scan order.
    TScenery3File* a = manager.FindScenery(LStr255("a"));
    ASSERT_NE(a, nullptr);
    // One element means a.b.txt was found; a.c.txt would have given two.
    EXPECT_EQ(a->GetDrawer().Elements().size(), 1u);
    EXPECT_EQ(manager.GetOtherFilesMenu().items, std::vector<std::string>{"tree"});
}

TEST_F(SceneryManagerTest, UserCopyStandsInFrontOfTheShippedScenery) {
    WriteFile(mShipped + "Geneva.txt", kOneProfile);
    WriteFile(UserScenery() + "Geneva.txt", kTwoProfiles);
    UScenery manager;
    EXPECT_EQ(MenuItems(manager), std::vector<std::string>{"Geneva"});
    TScenery3File* geneva = manager.FindScenery(LStr255("Geneva"));
    ASSERT_NE(geneva, nullptr);
    // Two elements show that the user's text was read, not just that the path points to it.
    EXPECT_EQ(geneva->GetDrawer().Elements().size(), 2u);
    EXPECT_EQ(FileSpecPath(geneva->GetSpec()), UserScenery() + "Geneva.txt");
}

TEST_F(SceneryManagerTest, FirstRunDefaultSceneryIsKnownAtOnce) {
    UScenery manager(std::vector<std::string>{UserScenery()});   // the user's folder, still empty
    SetSceneryManager(&manager);
    // The factory files come back after the scan.
    WriteFile(UserScenery() + "Default Scenery.txt", kOneProfile);
    // The file exists by now, but FindScenery looks in what the constructor scanned and does not
    // search the disk again.
    ASSERT_EQ(manager.FindScenery(LStr255("Default Scenery")), nullptr);
    RestoreDefaultScenery();
    TScenery3File* scenery = manager.FindScenery(LStr255("Default Scenery"));
    ASSERT_NE(scenery, nullptr);
    EXPECT_EQ(scenery->GetDrawer().Elements().size(), 1u);
    // A reset puts the pristine file back over the user's edits: it is read again.
    WriteFile(UserScenery() + "Default Scenery.txt", kTwoProfiles);
    RestoreDefaultScenery();
    // Reading again replaces the elements inside the same TScenery3File, so pointers to the
    // scenery and its drawer stay usable, while pointers to its elements do not.
    EXPECT_EQ(manager.FindScenery(LStr255("Default Scenery")), scenery);
    EXPECT_EQ(scenery->GetDrawer().Elements().size(), 2u);
}

TEST_F(SceneryManagerTest, LocationFallsBackToTheDefaultScenery) {
    WriteFile(mShipped + "Default Scenery.txt", kOneProfile);
    WriteFile(mShipped + "Geneva.txt", kTwoProfiles);
    UScenery manager;
    SetSceneryManager(&manager);
    TPlanetLocation location(4);
    bool isDefault = false;
    EXPECT_EQ(location.GetSceneryDrawer(isDefault), &manager.FindScenery(LStr255("Default Scenery"))->GetDrawer());
    EXPECT_TRUE(isDefault);
    location.SetSceneryByName(LStr255("Geneva"));
    EXPECT_EQ(location.GetSceneryDrawer(isDefault), &manager.FindScenery(LStr255("Geneva"))->GetDrawer());
    EXPECT_FALSE(isDefault);
    location.SetSceneryByName(LStr255("Nowhere"));
    // isDefault is false from the Geneva check above, so the true that follows must have been set
    // by this call.
    location.GetSceneryDrawer(isDefault);
    EXPECT_TRUE(isDefault);
    SetSceneryManager(nullptr);
    location.ChooseDefaultScenery();
    // Without a registered manager there is no default to fall back to, and callers have to cope
    // with a null drawer.
    EXPECT_EQ(location.GetSceneryDrawer(isDefault), nullptr);
}

TEST_F(SceneryManagerTest, PictureFileNamesStayInsideTheSceneryFolders) {
    WriteFile(mShipped + "tree.png", "x");
    // This file really exists one level above the scenery folder, so refusing ../secret.png below
    // cannot be put down to a missing file.
    WriteFile(mProgram + "Caelix Data/secret.png", "x");
    FSSpec spec;
    EXPECT_EQ(MakeSceneryFileSpec(LStr255("tree.png"), spec), noErr);
    EXPECT_EQ(FileSpecPath(spec), mShipped + "tree.png");
    // One name for each way out of a folder: a parent path, the parent itself, a subfolder, a
    // drive prefix and a Windows device name.
    for (const char* name : {"../secret.png", "..", "sub/tree.png", "C:tree.png", "CON"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(MakeSceneryFileSpec(LStr255(name), spec), noErr);
    }
    WriteFile(UserScenery() + "tree.png", "y");
    EXPECT_EQ(MakeSceneryFileSpec(LStr255("tree.png"), spec), noErr);
    // The same bare name now gives another path: the user's folder is searched before the shipped
    // one, for pictures as for sceneries.
    EXPECT_EQ(FileSpecPath(spec), UserScenery() + "tree.png");
}

}  // namespace
