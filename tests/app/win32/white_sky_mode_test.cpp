// The White Sky command and the print option file: with Ctrl held the view's option sets
// give way to the print option file and come back when the mode ends (also when Ctrl is no
// longer held then); without Ctrl only the flag and the clock change. The editions with the
// advanced features keep what was changed in the mode in the print option file.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/io/file_stream.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/timers.h"
#include "scene/layers/layer.h"
#include "scene/options/options_manager.h"
#include "scene/situation/situation.h"
#include "stars/options/star_options.h"
#include "tests/app/win32/program_run_support.h"
#include "tests/support/test_environment.h"

namespace {

using namespace program_test;

bool gControlDown = false;
int16_t KeysWithControl(int32_t key) { return key == 0x11 && gControlDown ? int16_t(0x8000) : int16_t(0); }

class WhiteSkyMode : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        PrepareEditionFolders();
        Start();
        ASSERT_FALSE(Docs().empty());
        doc = Docs()[0];
        situation = doc->GetSituation();
        ASSERT_NE(situation->FindLayer(kStarLayerKind), nullptr);
        gControlDown = false;
        SetKeyStateSource(KeysWithControl);
    }
    void TearDown() override {
        SetKeyStateSource(nullptr);
        gControlDown = false;
        ProgramRun::TearDown();
    }
    virtual void PrepareEditionFolders() {}
    TOptions& Stars() { return *situation->FindLayer(kStarLayerKind)->GetOptions(); }
    // The print option file, holding this view with the stars hidden.
    std::string WritePrintOptionsHidingStars() {
        UOptions* options = UOptions::Get();
        Stars().SetEnabled(false);
        options->CaptureFromSituation(*situation);
        options->SaveNamedOptionsFile();
        Stars().SetEnabled(true);
        FSSpec spec;
        EXPECT_TRUE(options->FindNamedOptionsFile(spec));
        return FileSpecPath(spec);
    }
    void Toggle(bool control) {
        gControlDown = control;
        ASSERT_TRUE(doc->HandleCommand(cmd_WhiteSky, nullptr));
        gControlDown = false;
    }
    static std::string FileSpecPath(const FSSpec& spec) {
        char path[1024] = {0};
        FileSpecToPath(spec, path, sizeof path);
        return path;
    }

    TCaelixDoc* doc = nullptr;
    TSituation* situation = nullptr;
};

TEST_F(WhiteSkyMode, WithoutControlOnlyTheFlagAndTheClockChange) {
    WritePrintOptionsHidingStars();
    situation->GetTime()->SetRunning(kRunForward);
    Toggle(false);
    EXPECT_TRUE(situation->GetOptions().whiteSky);
    EXPECT_EQ(situation->GetTime()->GetRunningMode(), kStopped);
    EXPECT_TRUE(Stars().IsEnabled());
    EXPECT_FALSE(doc->HasSavedOptionSets());
    Toggle(false);
    EXPECT_FALSE(situation->GetOptions().whiteSky);
    EXPECT_EQ(situation->GetTime()->GetRunningMode(), kStopped);   // leaving does not restart it
    EXPECT_TRUE(Stars().IsEnabled());
}

TEST_F(WhiteSkyMode, WithControlThePrintOptionsStandInUntilTheModeEnds) {
    WritePrintOptionsHidingStars();
    Toggle(true);
    EXPECT_TRUE(situation->GetOptions().whiteSky);
    EXPECT_FALSE(Stars().IsEnabled());
    EXPECT_TRUE(doc->HasSavedOptionSets());
    Toggle(true);
    EXPECT_FALSE(situation->GetOptions().whiteSky);
    EXPECT_TRUE(Stars().IsEnabled());
    EXPECT_FALSE(doc->HasSavedOptionSets());
}

// Kept sets come back even when Ctrl is not held as the mode ends.
TEST_F(WhiteSkyMode, TheViewsOwnSetsComeBackWithoutControl) {
    WritePrintOptionsHidingStars();
    Toggle(true);
    ASSERT_FALSE(Stars().IsEnabled());
    Toggle(false);
    EXPECT_TRUE(Stars().IsEnabled());
    EXPECT_FALSE(doc->HasSavedOptionSets());
}

// Without a print option file the sets stay as they are, and are kept and put back all the same.
TEST_F(WhiteSkyMode, NoPrintOptionFileLeavesTheSetsAsTheyAre) {
    Stars().SetEnabled(false);
    Toggle(true);
    EXPECT_FALSE(Stars().IsEnabled());
    EXPECT_TRUE(doc->HasSavedOptionSets());
    Stars().SetEnabled(true);   // changed while in the mode
    Toggle(true);
    EXPECT_FALSE(Stars().IsEnabled());
}

// This edition has no advanced features: changes made in the mode do not reach the file.
TEST_F(WhiteSkyMode, TheFileIsLeftAloneInAnEditionWithoutAdvancedFeatures) {
    const std::string path = WritePrintOptionsHidingStars();
    const std::string before = ReadFile(path);
    Toggle(true);
    Stars().SetEnabled(true);
    Toggle(true);
    EXPECT_EQ(ReadFile(path), before);
}

class WhiteSkyModeAdvanced : public WhiteSkyMode {
protected:
    void SetUp() override {
        TProduct::SetConfiguredEdition('d', false);
        WhiteSkyMode::SetUp();
    }
    void TearDown() override {
        WhiteSkyMode::TearDown();
        TProduct::SetConfiguredEdition('y', false);
    }
    // The edition looks for a data folder of its own name.
    void PrepareEditionFolders() override {
        const std::string data = mProgram + "Caelix Orlin Data/";
        std::filesystem::create_directories(data);
        std::filesystem::copy_file(DataFolder() + "Planets.dat", data + "Planets.dat");
    }
};

TEST_F(WhiteSkyModeAdvanced, ChangesMadeInTheModeAreThereTheNextTime) {
    ASSERT_TRUE(TProduct::Get(false)->HasAdvancedFeatures());
    WritePrintOptionsHidingStars();
    Toggle(true);
    ASSERT_FALSE(Stars().IsEnabled());
    Stars().SetEnabled(true);   // the stars shown in the print style from now on
    Toggle(true);
    EXPECT_TRUE(Stars().IsEnabled());
    Stars().SetEnabled(false);   // the view's own choice, outside the mode
    Toggle(true);
    EXPECT_TRUE(Stars().IsEnabled());
    Toggle(true);
    EXPECT_FALSE(Stars().IsEnabled());
}

// The print option file the program ships: a first start puts it into the options folder,
// and White Sky with Ctrl shows the star names it asks for, until the mode ends.
class WhiteSkyModeShipped : public WhiteSkyMode {
protected:
    void PrepareEditionFolders() override {
        const std::string factory = DataFolder() + "Factory Settings/";
        std::filesystem::create_directories(factory);
        std::filesystem::copy_file(caelix_test::ProgramFolder() + "Shipped Views/Factory Settings/Options.txt",
                                   factory + "Options.txt");
    }
    bool StarNamesShown() { return dynamic_cast<TLabelOptions&>(Stars()).AreLabelsShown(); }
};

TEST_F(WhiteSkyModeShipped, TheShippedPrintOptionsNameTheStars) {
    FSSpec spec;
    ASSERT_TRUE(UOptions::Get()->FindNamedOptionsFile(spec));
    ASSERT_FALSE(StarNamesShown());
    Toggle(true);
    EXPECT_TRUE(StarNamesShown());
    EXPECT_TRUE(Stars().IsEnabled());
    Toggle(true);
    EXPECT_FALSE(StarNamesShown());
}

}  // namespace
