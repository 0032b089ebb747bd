// View-option files: what each writing mode keeps, applying on top of the defaults, and a
// file that cannot be applied leaving the current sets exactly as they were.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "foundation/core/exceptions.h"
#include "foundation/messaging/command_status.h"
#include "scene/options/options_manager.h"
#include "tests/app/preference_test_folders.h"
#include "tests/scene/scene_test_support.h"
#include "foundation/core/lstring_test_support.h"

using namespace scene_test;

namespace {

using caelix_test::Text;

// GetOptions fills in both the current and the scratch set, and the current one is returned. The
// kind must already have a handler in the list, and its options must be a label set, because the
// cast is not checked.
TLabelOptions& Current(TLHList& list, int32_t kind) {
    TOptions* current = nullptr;
    TOptions* scratch = nullptr;
    list.FindHandler(kind)->GetOptions(current, scratch);
    return *static_cast<TLabelOptions*>(current);
}

class OptionFiles : public testing::Test {
protected:
    void SetUp() override {
        program.Add(9000, 9000, "Stars");
        manager = std::make_unique<UOptions>(&program.list);
        // The fixture's address keeps the folders of fixtures that exist at the same time apart. A
        // folder already there under this name is no error for create_directories.
        folder = std::filesystem::temp_directory_path() /
                 ("cx-option-files-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(folder);
    }
    // The manager was built on the handler list, so it goes first, while the list still exists.
    // The global situation options outlive the fixture and are reset so that later tests do not
    // inherit changes.
    void TearDown() override {
        manager.reset();
        GetGlobalSituationOptions(0).ResetToDefaults();
        // With an error code, remove_all reports failure without throwing, so a file that cannot
        // be deleted does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    FSSpec Spec(const char* name) const {
        FSSpec spec;
        MakeFileSpecFromPath((folder / name).string().c_str(), &spec);
        return spec;
    }
    TLabelOptions& Stars() { return Current(program.list, 9000); }
    // Labels shown, size 17, the set hidden: every kind of entry differs from the defaults.
    void ChangeEverything() {
        Stars().SetLabelsShown(true);
        Stars().GetTextStyle().size = 17;
        Stars().SetEnabled(false);
    }
    // The order matters: the scratch sets take the defaults first, and the refresh then carries
    // them over to the current sets that Stars() returns.
    void BackToDefaults() {
        manager->ResetScratchToDefaults();
        manager->RefreshAll();
    }

    // Declared before the manager, so it is also destroyed after it; the manager holds a pointer
    // into this list.
    ProgramHandlerList program;
    std::unique_ptr<UOptions> manager;
    std::filesystem::path folder;
};

TEST_F(OptionFiles, EachModeKeepsItsCategoryOfEntries) {
    struct Case {
        int16_t mode;
        bool keepsLook;     // fonts and colours
        bool keepsShown;    // what is shown
    };
    // Mode 0 writes the look, mode 1 what is shown, and mode 2 both. The same file is written
    // again in each round.
    for (Case c : {Case{0, true, false}, Case{1, false, true}, Case{2, true, true}}) {
        BackToDefaults();
        ChangeEverything();
        const FSSpec spec = Spec("Mode.txt");
        manager->WriteOptionsFile(spec, c.mode);
        // Without this step the changed values would still be in place, and a size of 17 would not
        // prove that the file had supplied it.
        BackToDefaults();
        ASSERT_TRUE(manager->ApplyFile(spec, true)) << c.mode;
        // Comparing two truth values checks both directions: the size must be 17 when the mode
        // keeps the look and must not be 17 when it does not.
        EXPECT_EQ(Stars().GetTextStyle().size == 17, c.keepsLook) << c.mode;
        EXPECT_EQ(!Stars().IsEnabled(), c.keepsShown) << c.mode;
        EXPECT_EQ(Stars().AreLabelsShown(), c.keepsShown) << c.mode;
    }
}

TEST_F(OptionFiles, RevertFirstAppliesOnTopOfTheScratchSets) {
    // Changes the current sets while the scratch sets keep their defaults, which is what makes the
    // two ways of applying differ. The file is written in mode 0, so it says nothing about the
    // shown switch.
    ChangeEverything();
    const FSSpec spec = Spec("Look.txt");
    manager->WriteOptionsFile(spec, 0);
    // Without reverting, what the file lacks keeps the current values; with it, the defaults.
    ASSERT_TRUE(manager->ApplyFile(spec, false));
    EXPECT_FALSE(Stars().IsEnabled());
    ASSERT_TRUE(manager->ApplyFile(spec, true));
    EXPECT_TRUE(Stars().IsEnabled());
    EXPECT_EQ(Stars().GetTextStyle().size, 17);
}

TEST_F(OptionFiles, AFileThatCannotBeAppliedLeavesTheSetsAsTheyWere) {
    {
        // The inner block closes both streams at its end, so their bytes are on disk before
        // ApplyFile opens the files.
        std::ofstream old(folder / "Old.CXF", std::ios::binary);
        // The length is given because the text begins with zero bytes: four bytes for a big-endian
        // version 1, then the seven letters.
        old.write("\0\0\0\1garbage", 11);   // a document version below 2
        std::ofstream cut(folder / "Cut.CXF", std::ios::binary);
        cut.write("\0\0", 2);               // not even a version
    }
    for (const char* name : {"Old.CXF", "Cut.CXF", "Missing.txt"}) {
        BackToDefaults();
        ChangeEverything();
        // Reverting is asked for as well, so a manager that reset the sets before finding the file
        // unusable would be caught by the checks that follow.
        EXPECT_FALSE(manager->ApplyFile(Spec(name), true)) << name;
        EXPECT_FALSE(Stars().IsEnabled()) << name;
        EXPECT_TRUE(Stars().AreLabelsShown()) << name;
        EXPECT_EQ(Stars().GetTextStyle().size, 17) << name;
    }
}

TEST_F(OptionFiles, AFailedWriteIsThrownAndKeepsTheOldFile) {
    const FSSpec spec = Spec("Kept.txt");
    manager->WriteOptionsFile(spec, 2);
    const auto before = std::filesystem::file_size(folder / "Kept.txt");
    FSSpec nowhere;
    // The parent folder does not exist and is not to be created by the write, so opening the file
    // has to fail and the error must reach the caller.
    MakeFileSpecFromPath((folder / "no such folder" / "Kept.txt").string().c_str(), &nowhere);
    EXPECT_THROW(manager->WriteOptionsFile(nowhere, 2), LException);
    EXPECT_EQ(std::filesystem::file_size(folder / "Kept.txt"), before);
}

// The two default files in the edition's folder: A the look, B what is shown.
class DefaultOptionFiles : public caelix_test::ProgramFoldersFixture {
protected:
    // The base fixture and the data folder come before the manager, so that the folders exist when
    // the manager looks for its files.
    void SetUp() override {
        ProgramFoldersFixture::SetUp();
        StartWithDataFolder();
        program.Add(9000, 9000, "Stars");
        manager = std::make_unique<UOptions>(&program.list);
    }
    // Runs in the reverse order of SetUp: the manager is released while the base fixture's folders
    // are still in place.
    void TearDown() override {
        manager.reset();
        GetGlobalSituationOptions(0).ResetToDefaults();
        ProgramFoldersFixture::TearDown();
    }
    TLabelOptions& Stars() { return Current(program.list, 9000); }
    // The name is appended without a separator, so the folder's path has to end with one.
    bool Exists(int16_t which) {
        LStr255 name;
        UOptions::GetDefaultFileName(name, which);
        return std::filesystem::exists(EditionFolder() + Text(name));
    }

    ProgramHandlerList program;
    std::unique_ptr<UOptions> manager;
};

TEST_F(DefaultOptionFiles, SavedDefaultsComeBackOverTheBuiltInOnes) {
    Stars().GetTextStyle().size = 17;
    Stars().SetEnabled(false);
    manager->SaveDefaultOptionFiles(0);   // the look only
    EXPECT_TRUE(Exists(0));
    EXPECT_FALSE(Exists(1));
    // Asks for both files although only the first exists. The look comes from that file, and the
    // missing second one lets the shown switch fall back to its built-in value, on, although it
    // was off when saving.
    manager->LoadDefaultOptionFiles(2);
    EXPECT_EQ(Stars().GetTextStyle().size, 17);
    EXPECT_TRUE(Stars().IsEnabled());

    Stars().SetEnabled(false);
    manager->SaveDefaultOptionFiles(2);
    EXPECT_TRUE(Exists(1));
    Stars().SetEnabled(true);
    // Moves both values away from what was saved, so each one has to be restored by its own file.
    Stars().GetTextStyle().size = 5;
    manager->LoadDefaultOptionFiles(2);
    EXPECT_FALSE(Stars().IsEnabled());
    EXPECT_EQ(Stars().GetTextStyle().size, 17);
    // Loading both files makes them the defaults that the next revert starts from.
    Stars().SetEnabled(true);
    // No file is read here: the switch goes off again because the earlier load left the saved
    // values in the scratch sets.
    manager->RefreshAll();
    EXPECT_FALSE(Stars().IsEnabled());
}

// A full reset of a view's options lands on the saved defaults, not only the built-in
// values, and is one undoable step.
TEST_F(DefaultOptionFiles, ResettingAViewsOptionsReadsTheDefaultFiles) {
    Stars().GetTextStyle().size = 17;
    Stars().SetEnabled(false);
    manager->SaveDefaultOptionFiles(2);
    TSituation situation;
    // This set belongs to the view's own layer and is separate from Stars(). The pointer is used
    // again after the reset and after the undo, so both have to change the set in place and not
    // replace it.
    auto* stars = static_cast<TLabelOptions*>(situation.FindLayer(9000)->GetOptions());
    stars->SetEnabled(true);
    stars->GetTextStyle().size = 9;
    ASSERT_TRUE(situation.HandleCommand(4501, nullptr));
    EXPECT_FALSE(stars->IsEnabled());
    EXPECT_EQ(stars->GetTextStyle().size, 17);
    // A single undo must bring back both values; if the reset had been recorded as several steps,
    // one of them would remain changed.
    situation.DispatchCommand(cmd_Undo, nullptr);
    EXPECT_TRUE(stars->IsEnabled());
    EXPECT_EQ(stars->GetTextStyle().size, 9);
}

TEST_F(DefaultOptionFiles, TheNamedOptionsFileIsFoundOnceWritten) {
    FSSpec spec;
    EXPECT_FALSE(manager->FindNamedOptionsFile(spec));
    Stars().SetLabelsShown(true);
    manager->SaveNamedOptionsFile();
    ASSERT_TRUE(manager->FindNamedOptionsFile(spec));
    // Turned off after saving, so the labels can only come back from the file.
    Stars().SetLabelsShown(false);
    manager->ApplyNamedOptionsFile();
    EXPECT_TRUE(Stars().AreLabelsShown());
}

TEST(OptionFileNames, DefaultFilesAreNamedApartWithTheOptionsExtension) {
    LStr255 a;
    LStr255 b;
    UOptions::GetDefaultFileName(a, 0);
    UOptions::GetDefaultFileName(b, 1);
    EXPECT_NE(Text(a), Text(b));
    const LStr255 extension(10063, 2);
    for (const LStr255* name : {&a, &b}) {
        // The name must be strictly longer than its extension, so there is a stem in front of it.
        // Stopping here also keeps the subtraction in the next line from going below zero.
        ASSERT_GT(name->Length(), extension.Length());
        EXPECT_EQ(Text(*name).substr(name->Length() - extension.Length()), Text(extension));
    }
}

}  // namespace
