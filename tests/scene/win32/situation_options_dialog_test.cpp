// The situation's own options dialog (command 8031) in a real window: its panes show the
// set, each pane changes the set at once, the file buttons ask for the snapshot files, and
// Cancel puts everything back.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/messaging/command_status.h"
#include "framework/controls/control.h"
#include "framework/controls/edit_text.h"
#include "framework/files/file_dialog.h"
#include "framework/controls/key_filters.h"
#include "framework/windows/alert.h"
#include "foundation/messaging/periodical.h"
#include "location/planet_location.h"
#include "scene/options/situation_options.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/options_dialog_support.h"
#include "tests/support/test_environment.h"
#include "toolbox/result_codes.h"

namespace situation_options_dialog_test {

constexpr PaneIDT Id(const char (&s)[5]) { return PaneIDT(FourCC(s)); }

std::string gChosen;
std::string gAskedTitle;

bool ChooseFile(const FileDialogRequest& request, std::string& path) {
    gAskedTitle = request.title;
    if (gChosen.empty()) return false;
    path = gChosen;
    return true;
}

std::string Caption(TOptionsDialog* dialog, PaneIDT id) {
    LStr255 text;
    dialog->FindPaneWithId(id)->GetCaption(text);
    return std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
}

void Type(TOptionsDialog* dialog, PaneIDT id, const char* text) {
    auto* field = dynamic_cast<LEditText*>(dialog->FindPaneWithId(id));
    ASSERT_NE(field, nullptr);
    field->SetText(text, int32_t(std::strlen(text)));
    field->AnnounceTextChange();
}

class SituationOptionsDialog : public scene_test::OptionsDialogTest {
protected:
    void AddHandlers() override {
        // A situation without stars ends the program.
        handlers.AddHandler(std::make_unique<scene_test::TestLH>(9000, 9000, "Stars", 0, 0), false);
    }
    void PrepareSituation(TSituation& s) override { s.SetLocation(std::make_unique<TPlanetLocation>(3)); }
    void SetUp() override {
        OptionsDialogTest::SetUp();
        SetFileChooser(ChooseFile);
        gChosen.clear();
        gAskedTitle.clear();
    }
    void TearDown() override {
        SetFileChooser(nullptr);
        OptionsDialogTest::TearDown();
    }
    TSituationOptions& Set() { return situation->GetOptions(); }
    TOptionsDialog* Open() {
        EXPECT_TRUE(situation->HandleCommand(cmd_SituationOptionsDialog, nullptr));
        return OpenDialog();
    }
};

TEST_F(SituationOptionsDialog, ThePanesShowTheSet) {
    Set().hudShown = false;
    Set().snapshotPeriod = 42.9;
    Set().imageToFile = true;
    MakeFileSpecFromPath((caelix_test::MakeScratchFolder("sit-dialog") + "sky.jpg").c_str(), &Set().imageFile);
    Set().secondUpload = false;
    Set().nearObjectsShown = false;
    Set().nearObjectsLimit = 7;
    Set().imageUploadAddress.AssignRaw("ftp://sky.example/now.jpg", 25);
    TOptionsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Value(dialog, Id("sHUD")), 0);
    EXPECT_EQ(Value(dialog, Id("Freq")), 42) << "whole seconds";
    EXPECT_EQ(Value(dialog, Id("im_f")), 1);
    EXPECT_TRUE(dialog->FindPaneWithId(Id("i_fb"))->IsEnabled());
    EXPECT_EQ(Caption(dialog, Id("i_fe")), "sky.jpg");
    EXPECT_FALSE(dialog->FindPaneWithId(Id("x_fb"))->IsEnabled()) << "the second output is off";
    EXPECT_FALSE(dialog->FindPaneWithId(Id("x_ue"))->IsEnabled());
    EXPECT_EQ(Caption(dialog, Id("i_ue")), "ftp://sky.example/now.jpg");
    EXPECT_EQ(Value(dialog, 20150), 0);
    EXPECT_EQ(Value(dialog, 20151), 7);
    EXPECT_FALSE(dialog->FindPaneWithId(20151)->IsEnabled());
    EXPECT_EQ(Value(dialog, Id("si_w")), 200) << "the scene's size";
    EXPECT_EQ(Value(dialog, Id("si_h")), 200);
}

TEST_F(SituationOptionsDialog, EachPaneChangesTheSetAtOnceAndCancelPutsItBack) {
    TOptionsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Control(dialog, Id("sHUD"))->SetNumericValue(0);
    EXPECT_FALSE(Set().hudShown);
    Control(dialog, Id("xm_f"))->SetNumericValue(1);
    EXPECT_TRUE(Set().secondToFile);
    EXPECT_TRUE(dialog->FindPaneWithId(Id("x_fb"))->IsEnabled()) << "its file button follows the switch";
    Control(dialog, Id("im_u"))->SetNumericValue(1);
    EXPECT_TRUE(Set().imageUpload);
    Control(dialog, Id("si_f"))->SetNumericValue(1);
    EXPECT_TRUE(Set().sceneSizeFlag);
    Control(dialog, 20150)->SetNumericValue(0);
    EXPECT_FALSE(Set().nearObjectsShown);
    EXPECT_FALSE(dialog->FindPaneWithId(20151)->IsEnabled()) << "turning the list off disables its count at once";

    Type(dialog, Id("Freq"), "30");
    EXPECT_EQ(Set().snapshotPeriod, 30.0);
    Type(dialog, Id("Freq"), "");
    EXPECT_EQ(Set().snapshotPeriod, 30.0) << "an emptied field is no period";
    Type(dialog, Id("Freq"), "abc");
    EXPECT_EQ(Set().snapshotPeriod, 30.0);
    Type(dialog, 20151, "9");
    EXPECT_EQ(Set().nearObjectsLimit, 9);
    Type(dialog, 20151, "5000");
    EXPECT_EQ(Set().nearObjectsLimit, TSituationOptions::kMaxNearObjects);

    // An address is kept as typed, but never with a password.
    Type(dialog, Id("i_ue"), "ftp://me:secret@sky.example/now.jpg");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Set().imageUploadAddress.TextPtr()),
                          Set().imageUploadAddress.Length()),
              "ftp://me@sky.example/now.jpg");

    // The second output's file comes from a save dialog; a cancel keeps the file.
    const std::string folder = caelix_test::MakeScratchFolder("sit-dialog-files");
    gChosen = folder + "second.dat";
    Control(dialog, Id("x_fb"))->AnnounceValue();
    EXPECT_EQ(gAskedTitle, "Save the second snapshot output as:");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Set().secondFile.name + 1), Set().secondFile.name[0]), gChosen);
    EXPECT_EQ(Caption(dialog, Id("x_fe")), "second.dat");
    gChosen.clear();
    Control(dialog, Id("x_fb"))->AnnounceValue();
    EXPECT_EQ(Caption(dialog, Id("x_fe")), "second.dat");
    // The picture's file is written only under a picture's name, so one is given.
    gChosen = folder + "view";
    Control(dialog, Id("i_fb"))->AnnounceValue();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Set().imageFile.name + 1), Set().imageFile.name[0]),
              folder + "view.jpg");

    TMessage cancel(msg_Cancel);
    dialog->ReceiveMessage(&cancel);
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_TRUE(Set().hudShown);
    EXPECT_FALSE(Set().secondToFile);
    EXPECT_FALSE(Set().imageUpload);
    EXPECT_TRUE(Set().nearObjectsShown);
    EXPECT_EQ(Set().nearObjectsLimit, 3);
    EXPECT_EQ(Set().snapshotPeriod, 10.0);
    EXPECT_EQ(Set().secondFile.name[0], 0);
    EXPECT_EQ(Set().imageUploadAddress.Length(), 0);
}

TEST_F(SituationOptionsDialog, OKKeepsTheChangesAsOneUndoStep) {
    TOptionsDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Control(dialog, Id("iLoc"))->SetNumericValue(1);
    Type(dialog, Id("Freq"), "5");
    TMessage ok(msg_OK);
    dialog->ReceiveMessage(&ok);
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_TRUE(Set().locationFlag);
    EXPECT_EQ(Set().snapshotPeriod, 5.0);
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_FALSE(Set().locationFlag);
    EXPECT_EQ(Set().snapshotPeriod, 10.0);
}

// What was told, and whether the dialog was still up when it was.
std::vector<std::string> gTold;
std::vector<bool> gToldWhileOpen;
uint32_t RecordAlert(const AlertRequest& request) {
    gTold.emplace_back(reinterpret_cast<const char*>(request.message.TextPtr()), request.message.Length());
    TOptionsDialog* open = scene_test::FindOpenOptionsDialog();
    gToldWhileOpen.push_back(open != nullptr && open->IsVisible());
    return kAlertAnswerOK;
}

// A refused value is told while the dialog still shows it, and OK leaves the dialog open
// with the nearest value the field takes: "0" seconds, or a scene 0 pixels wide, closed the
// dialog and the message came after it (clicked OK: never). Each of them takes at least 1.
TEST_F(SituationOptionsDialog, OKWithARefusedValueTellsItAndStaysOpen) {
    SetAlertAnswerer(&RecordAlert);
    struct Case {
        PaneIDT field;
        const char* typed;
        const char* label;
        bool byReturn;   // Return in the field, or a click on OK
    };
    const Case cases[] = {
        {Id("Freq"), "0", "Automatic snapshots every", false},
        {Id("Freq"), "0", "Automatic snapshots every", true},
        {Id("si_w"), "0", "Scene size", false},
        {Id("si_h"), "0", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.byReturn ? " by Return" : " by OK"));
        TOptionsDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        auto* field = dynamic_cast<LEditText*>(dialog->FindPaneWithId(c.field));
        ASSERT_NE(field, nullptr);
        LCommander::ChangeTarget(field);
        Type(dialog, c.field, c.typed);
        gTold.clear();
        gToldWhileOpen.clear();
        if (c.byReturn) {
            SendMessageA(field->GetOwnNativeWindow(), WM_CHAR, WPARAM(char_Return), 1);
        } else {
            TMessage ok(msg_OK);
            dialog->ReceiveMessage(&ok);
        }
        LPeriodical::RunIdlers(nullptr);
        ASSERT_EQ(gTold.size(), 1u);
        EXPECT_TRUE(gToldWhileOpen[0]) << "told after the dialog had gone";
        EXPECT_NE(gTold[0].find(c.label), std::string::npos) << gTold[0];
        ASSERT_EQ(OpenDialog(), dialog) << "the dialog stays open";
        EXPECT_EQ(Caption(dialog, c.field), "1");
        if (c.field == Id("Freq")) {
            EXPECT_EQ(Set().snapshotPeriod, 1.0);
        }
        TMessage ok(msg_OK);
        dialog->ReceiveMessage(&ok);
        LPeriodical::RunIdlers(nullptr);
        EXPECT_EQ(gTold.size(), 1u) << "a value taken is not told again";
        EXPECT_EQ(OpenDialog(), nullptr);
    }
    SetAlertAnswerer(nullptr);
}

}  // namespace situation_options_dialog_test
