// The saved view options in the View menu: files of the options folder listed between
// "Default" and "Other...", each item applying the very file it was listed from, at most
// 49 of them, and a file that cannot be applied leaving the view and its undo history alone.
#include <algorithm>
#include <filesystem>

#include "foundation/messaging/command_status.h"
#include "framework/menus/menu.h"
#include "framework/menus/menu_bar.h"
#include "framework/windows/alert.h"
#include "scene/options/options_manager.h"
#include "scene/situation/situation.h"
#include "tests/app/preference_test_folders.h"
#include "tests/scene/scene_test_support.h"

namespace {

constexpr int16_t kFullMenuBar = 130;

int gAlertsShown = 0;
uint32_t gAlertAnswer = kAlertAnswerOK;
uint32_t CountAndAnswer(const AlertRequest&) {
    ++gAlertsShown;
    return gAlertAnswer;
}

class OptionFilesMenu : public caelix_test::ProgramFoldersFixture {
protected:
    void SetUp() override {
        ProgramFoldersFixture::SetUp();
        StartWithDataFolder();
        program.Add(9000, 9000, "Stars");
        situation = std::make_unique<TSituation>();
        manager = std::make_unique<UOptions>(&program.list);
        bar = std::make_unique<LMenuBar>(kFullMenuBar);
        std::string folder;
        ASSERT_TRUE(ResolveOptionsFolder(true, folder));
        options = folder;
    }
    void TearDown() override {
        SetAlertAnswerer(nullptr);
        bar.reset();
        manager.reset();
        situation.reset();
        GetGlobalSituationOptions(0).ResetToDefaults();
        GetGlobalSituationOptions(1).ResetToDefaults();
        ProgramFoldersFixture::TearDown();
    }
    TOptions& Stars() { return *situation->FindLayer(9000)->GetOptions(); }
    // The current sets with the stars hidden or shown, written under name.
    void Save(const std::string& name, bool starsShown) {
        manager->CaptureFromSituation(*situation);
        TOptions* current = nullptr;
        TOptions* scratch = nullptr;
        program.list.FindHandler(9000)->GetOptions(current, scratch);
        const bool before = current->IsEnabled();
        current->SetEnabled(starsShown);
        FSSpec spec;
        MakeFileSpecFromPath((options + name).c_str(), &spec);
        manager->WriteOptionsFile(spec, 2);
        current->SetEnabled(before);
    }
    LMenu* Submenu() {
        for (LMenu* menu = nullptr; bar->NextMenu(menu);)
            if (menu->PositionOfCommand(4501) != 0 && menu->PositionOfCommand(4506) != 0) return menu;
        return nullptr;
    }
    std::vector<std::string> Items() {
        std::vector<std::string> texts;
        LMenu* menu = Submenu();
        for (int16_t i = 1; menu != nullptr && i <= menu->ItemCount(); ++i) {
            LStr255 text;
            menu->GetItemText(i, text);
            texts.emplace_back(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
        }
        return texts;
    }
    bool Command(int32_t command) { return situation->HandleCommand(command, nullptr); }
    void Undo() { situation->DispatchCommand(cmd_Undo, nullptr); }

    scene_test::ProgramHandlerList program;
    std::unique_ptr<TSituation> situation;
    std::unique_ptr<UOptions> manager;
    std::unique_ptr<LMenuBar> bar;
    std::string options;
};

TEST_F(OptionFilesMenu, SavedFilesAreListedAndEachItemAppliesItsOwnFile) {
    Save("Stars.old.txt", false);
    WriteFile(options + "Stars.old", "not an options file");   // named like the item, no extension
    WriteFile(options + "Notes.png", "x");
    manager->RebuildOptionFilesMenu();
    const std::vector<std::string> listed{"&Default\tCtrl+Shift+J", "", "Stars", "", "&Other..."};
    EXPECT_EQ(Items(), listed);
    ASSERT_EQ(Submenu()->CommandAtPosition(3), 4701);

    ASSERT_TRUE(Stars().IsEnabled());
    EXPECT_TRUE(Command(4701));
    EXPECT_FALSE(Stars().IsEnabled());   // the file with the second '.' was applied
    Undo();
    EXPECT_TRUE(Stars().IsEnabled());

    // A second rebuild gives the same submenu.
    manager->RebuildOptionFilesMenu();
    EXPECT_EQ(Items(), listed);
}

TEST_F(OptionFilesMenu, AFileThatCannotBeAppliedLeavesViewAndUndoAlone) {
    Save("A.txt", false);
    manager->RebuildOptionFilesMenu();
    ASSERT_TRUE(Command(4701));   // an earlier step to undo
    ASSERT_FALSE(Stars().IsEnabled());
    // The file is spoilt between listing and choosing: it cannot be read any more.
    std::filesystem::remove(options + "A.txt");
    std::filesystem::create_directory(options + "A.txt");
    EXPECT_TRUE(Command(4701));
    EXPECT_FALSE(Stars().IsEnabled());
    Undo();   // undoes the first apply: the failed one posted no step
    EXPECT_TRUE(Stars().IsEnabled());
}

TEST_F(OptionFilesMenu, AtMostFortyNineFilesAreListed) {
    for (int i = 0; i < 50; ++i) Save("View" + std::to_string(100 + i) + ".txt", i % 2 == 0);
    manager->RebuildOptionFilesMenu();
    LMenu* menu = Submenu();
    ASSERT_NE(menu, nullptr);
    int32_t highest = 0;
    int files = 0;
    for (int16_t i = 1; i <= menu->ItemCount(); ++i) {
        const int32_t command = menu->CommandAtPosition(i);
        if (command < 4701 || command >= 4800) continue;
        ++files;
        highest = std::max(highest, command);
    }
    EXPECT_EQ(files, 49);
    EXPECT_EQ(highest, 4749);
    EXPECT_TRUE(Command(4749));
    EXPECT_FALSE(Command(4750));   // not a command of the situation
}

// The submenu's own item is offered once a saved file is listed, and does nothing itself.
TEST_F(OptionFilesMenu, TheSubmenuItemIsOfferedOnceAFileIsListed) {
    auto offered = [&] {
        bool enabled = true, usesMark = false;
        uint16_t mark = 0;
        unsigned char text[256] = {0};
        situation->QueryCommandStatus(4505, enabled, usesMark, mark, text);
        return enabled;
    };
    manager->RebuildOptionFilesMenu();
    ASSERT_EQ(Items().size(), 3u);
    EXPECT_FALSE(offered());
    Save("Only.txt", false);
    manager->RebuildOptionFilesMenu();
    ASSERT_EQ(Items().size(), 5u);
    EXPECT_TRUE(offered());
    const bool modified = situation->IsModified();
    EXPECT_TRUE(Command(4505));
    EXPECT_TRUE(Stars().IsEnabled());
    EXPECT_EQ(situation->IsModified(), modified);
}

// "Save View Options As Default" asks first; agreed, the view's options are what "Default"
// brings back, as one undoable step. Refused, no default file is written.
TEST_F(OptionFilesMenu, TheViewSavedAsDefaultIsWhatDefaultBringsBack) {
    SetAlertAnswerer(CountAndAnswer);
    gAlertsShown = 0;
    const std::string fileB = EditionFolder() + [] {
        LStr255 name;
        UOptions::GetDefaultFileName(name, 1);
        return std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
    }();

    Stars().SetEnabled(false);
    gAlertAnswer = kAlertAnswerCancel;
    EXPECT_TRUE(Command(4507));
    EXPECT_EQ(gAlertsShown, 1);
    EXPECT_FALSE(std::filesystem::exists(fileB));

    gAlertAnswer = kAlertAnswerOK;
    EXPECT_TRUE(Command(4507));
    EXPECT_EQ(gAlertsShown, 2);
    ASSERT_TRUE(std::filesystem::exists(fileB));

    Stars().SetEnabled(true);
    EXPECT_TRUE(Command(4501));
    EXPECT_FALSE(Stars().IsEnabled());   // the saved default hides the stars
    Undo();
    EXPECT_TRUE(Stars().IsEnabled());
}

// Without saved defaults, "Default" is the factory view: the stars are shown again.
TEST_F(OptionFilesMenu, DefaultWithoutSavedFilesIsTheFactoryView) {
    Stars().SetEnabled(false);
    EXPECT_TRUE(Command(4501));
    EXPECT_TRUE(Stars().IsEnabled());
    Undo();
    EXPECT_FALSE(Stars().IsEnabled());
}

}  // namespace
