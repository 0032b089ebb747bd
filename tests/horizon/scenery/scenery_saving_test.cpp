// Saving edited sceneries: the program writes only into the user's scenery folder, so an
// edited shipped scenery gets a user copy that reads back equal; leaving the edits saves,
// discards or keeps them; quitting asks about every edited scenery and stops on a cancel.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/io/file_replace.h"
#include "horizon/horizon_services.h"
#include "toolbox/hook_list.h"
#include "foundation/time/scenery_switch.h"
#include "horizon/horizon_drawer.h"
#include "horizon/horizon_editing.h"
#include "horizon/scenery/scenery_manager.h"
#include "horizon/scenery/scenery_text.h"
#include "scene/selection/hover_box_style.h"
#include "tests/support/scene_fields.h"
#include "tests/app/preference_test_folders.h"
#ifdef _WIN32
#include "framework/windows/alert.h"
#endif

namespace {

const std::string kOriginal = "Profile : 1, 1, 1 : 2, 2, 2 : 500 : Steps\r\nNode : 10, 5\r\n";

void IgnoreAlert(const LString&, const LString&) {}

struct SaveQuestion {
    static THorizonSaveAnswer& Answer() {
        static THorizonSaveAnswer answer = THorizonSaveAnswer::kCancel;
        return answer;
    }
    static std::vector<std::string>& Asked() {
        static std::vector<std::string> asked;
        return asked;
    }
    static THorizonSaveAnswer Ask(const std::string& name) {
        Asked().push_back(name);
        return Answer();
    }
};

class ScenerySaving : public caelix_test::ProgramFoldersFixture {
protected:
    void SetUp() override {
        ProgramFoldersFixture::SetUp();
        StartWithDataFolder();
        mShipped = mProgram + "Caelix Data/Scenery/";
        std::filesystem::create_directories(mShipped);
        horizon->sceneryAlert = IgnoreAlert;
        horizon.Install();
        SetHorizonSaveAsker(&SaveQuestion::Ask);
        SaveQuestion::Asked().clear();
    }
    void TearDown() override {
        SetHorizonSaveAsker(nullptr);
        SetSceneryManager(nullptr);
        caelix_io::FailNthReplaceForTesting(0);
        ProgramFoldersFixture::TearDown();
    }
    std::string UserScenery() {
        std::string path;
        EXPECT_TRUE(UserSceneryFolder(true, path));
        return path;
    }
    FSSpec Shipped(const std::string& name, const std::string& text) {
        WriteFile(mShipped + name, text);
        FSSpec spec;
        MakeFileSpecFromPath((mShipped + name).c_str(), &spec);
        return spec;
    }
    static void Edit(T3DHorizonDrawer& drawer) {
        drawer.AddElement(std::make_unique<THorizonProfile>(800.0, TRGBColor(1, 2, 3), TRGBColor(4, 5, 6), true));
        drawer.SetModified(true);
    }

    std::string mShipped;
    TScopedServices<THorizonServices> horizon{HorizonServices, InstallHorizonServices};
};

// Saving a shipped scenery leaves it as shipped and writes a user copy of its name, which
// reads back to the same elements and is the drawer's file from then on.
TEST_F(ScenerySaving, EditedShippedSceneryGoesToAUserCopy) {
    T3DHorizonDrawer drawer(Shipped("Hills.txt", kOriginal));
    Edit(drawer);
    ASSERT_EQ(drawer.WriteFile(), noErr);
    EXPECT_FALSE(drawer.IsModified());
    EXPECT_EQ(ReadFile(mShipped + "Hills.txt"), kOriginal);
    EXPECT_EQ(FileSpecPath(drawer.GetFile()), UserScenery() + "Hills.txt");
    T3DHorizonDrawer copy(drawer.GetFile());
    EXPECT_EQ(MakeSceneryText(copy), MakeSceneryText(drawer));
    EXPECT_EQ(copy.Elements().size(), 2u);
}

TEST_F(ScenerySaving, FailedSaveKeepsTheEditsAndTheFile) {
    T3DHorizonDrawer drawer(Shipped("Hills.txt", kOriginal));
    WriteFile(UserScenery() + "Hills.txt", kOriginal);
    Edit(drawer);
    caelix_io::FailNthReplaceForTesting(1);
    EXPECT_NE(drawer.WriteFile(), noErr);
    EXPECT_TRUE(drawer.IsModified());
    EXPECT_EQ(FileSpecPath(drawer.GetFile()), mShipped + "Hills.txt");
    EXPECT_EQ(ReadFile(UserScenery() + "Hills.txt"), kOriginal);
    // Asked at leaving, a failed save keeps the edits unsaved too (and says so).
    SaveQuestion::Answer() = THorizonSaveAnswer::kSave;
    caelix_io::FailNthReplaceForTesting(1);
#ifdef _WIN32
    static int told = 0;
    told = 0;
    SetAlertAnswerer([](const AlertRequest&) {
        ++told;
        return kAlertAnswerOK;
    });
    EXPECT_FALSE(drawer.AskSaveChanges());
    SetAlertAnswerer(nullptr);
    EXPECT_EQ(told, 1);
#else
    EXPECT_FALSE(drawer.AskSaveChanges());
#endif
    EXPECT_TRUE(drawer.IsModified());
    EXPECT_EQ(drawer.Elements().size(), 2u);
}

// Save writes the edits, Don't Save reads the file again, and any other way of closing the
// question keeps the edits with the modified flag; an unmodified horizon asks nothing.
TEST_F(ScenerySaving, LeavingTheEditsSavesDiscardsOrKeepsThem) {
    struct Case {
        THorizonSaveAnswer answer;
        bool saved;             // the answer leaves nothing unsaved
        size_t elementsAfter;
        bool userCopy;
    };
    for (const Case c : {Case{THorizonSaveAnswer::kSave, true, 2, true}, Case{THorizonSaveAnswer::kDiscard, true, 1, false},
                         Case{THorizonSaveAnswer::kCancel, false, 2, false}}) {
        SCOPED_TRACE(int(c.answer));
        std::filesystem::remove(UserScenery() + "edit.txt");
        T3DHorizonDrawer drawer(Shipped("edit.txt", kOriginal));
        SaveQuestion::Asked().clear();
        EXPECT_TRUE(drawer.AskSaveChanges());
        EXPECT_TRUE(SaveQuestion::Asked().empty()) << "nothing changed, nothing asked";
        Edit(drawer);
        SaveQuestion::Answer() = c.answer;
        EXPECT_EQ(drawer.AskSaveChanges(), c.saved);
        EXPECT_EQ(SaveQuestion::Asked(), std::vector<std::string>{"edit.txt"});
        EXPECT_EQ(drawer.Elements().size(), c.elementsAfter);
        EXPECT_EQ(drawer.IsModified(), !c.saved);
        EXPECT_EQ(std::filesystem::exists(UserScenery() + "edit.txt"), c.userCopy);
        EXPECT_EQ(ReadFile(mShipped + "edit.txt"), kOriginal);
    }
}

// Quitting asks about each edited scenery only; a cancel stops there and answers false.
TEST_F(ScenerySaving, QuittingAsksAboutEachEditedScenery) {
    Shipped("Alps.txt", kOriginal);
    Shipped("Dunes.txt", kOriginal);
    Shipped("Hills.txt", kOriginal);
    UScenery manager;
    SetSceneryManager(&manager);
    EXPECT_TRUE(AskToSaveEditedSceneries());
    EXPECT_TRUE(SaveQuestion::Asked().empty());
    Edit(manager.FindScenery(LStr255("Alps"))->GetDrawer());
    Edit(manager.FindScenery(LStr255("Hills"))->GetDrawer());
    SaveQuestion::Answer() = THorizonSaveAnswer::kCancel;
    EXPECT_FALSE(AskToSaveEditedSceneries());
    EXPECT_EQ(SaveQuestion::Asked(), std::vector<std::string>{"Alps.txt"});
    SaveQuestion::Asked().clear();
    SaveQuestion::Answer() = THorizonSaveAnswer::kSave;
    EXPECT_TRUE(AskToSaveEditedSceneries());
    EXPECT_EQ(SaveQuestion::Asked(), (std::vector<std::string>{"Alps.txt", "Hills.txt"}));
    EXPECT_TRUE(std::filesystem::exists(UserScenery() + "Alps.txt"));
    EXPECT_FALSE(std::filesystem::exists(UserScenery() + "Dunes.txt"));
}

// While the horizon is edited the heads-up box comes up at once; leaving restores the delay.
TEST(HorizonEditingDelay, EditingShowsTheBoxAtOnceAndLeavingRestoresTheDelay) {
    const TSceneField delay(&TSceneServices::hoverBoxDelay, std::optional<int32_t>(8));
    struct Restore {
        ~Restore() { SetHorizonEditing(nullptr, false); }
    } restore;
    SetHorizonEditing(nullptr, true);
    EXPECT_EQ(GetHoverBoxDelay(), 0);
    SetHorizonEditing(nullptr, true);   // already on: the saved delay stays 8
    SetHorizonEditing(nullptr, false);
    EXPECT_EQ(GetHoverBoxDelay(), 8);
}

}  // namespace
