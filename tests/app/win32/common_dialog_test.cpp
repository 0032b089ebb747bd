// The file commands through the system's own open and save dialogs: a timer that the dialog's
// modal loop runs types a full path into the dialog's file name box and presses OK (or
// Cancel), as a user would; a second thread typing into the dialog had hung under wine.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>

#include "foundation/time/flowing_time.h"
#include "layers/info/info_layer.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

constexpr int kFileNameCombo = 0x47C;   // cmb13: the file name box of the Explorer dialog
constexpr int kFileNameEdit = 0x480;    // edt1: its plain edit form
constexpr int kTicksBeforeGivingUp = 150;

// What the timer types, and what it saw.
struct Typist {
    std::string path;     // empty: press Cancel
    int dialogsSeen = 0;
    int dialogsAnswered = 0;   // with OK
    int ticks = 0;
    UINT_PTR timer = 0;
    std::string dialogTitle;
};
Typist gTypist;

BOOL CALLBACK FindDialog(HWND window, LPARAM result) {
    char name[32] = {0};
    GetClassNameA(window, name, sizeof name);
    if (std::string(name) != "#32770" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(result) = window;
    return FALSE;
}

HWND FileNameBox(HWND dialog) {
    for (int id : {kFileNameCombo, kFileNameEdit})
        if (HWND box = GetDlgItem(dialog, id); box != nullptr && IsWindowVisible(box)) return box;
    return nullptr;
}

void Stop() {
    if (gTypist.timer != 0) KillTimer(nullptr, gTypist.timer);
    gTypist.timer = 0;
}

VOID CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    ++gTypist.ticks;
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
    if (dialog == nullptr) return;
    HWND box = FileNameBox(dialog);
    const bool giveUp = gTypist.ticks > kTicksBeforeGivingUp;
    if (box == nullptr && !giveUp) return;   // not built yet
    char title[256] = {0};
    GetWindowTextA(dialog, title, sizeof title);
    gTypist.dialogTitle = title;
    ++gTypist.dialogsSeen;
    Stop();
    if (!gTypist.path.empty() && box != nullptr && !giveUp) {
        SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(gTypist.path.c_str()));
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
        ++gTypist.dialogsAnswered;
    } else {
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
    }
}

// The next dialog of this thread gets the path typed in (an empty path: Cancel).
void AnswerNextDialog(const std::string& path) {
    gTypist = Typist{};
    gTypist.path = path;
    gTypist.timer = SetTimer(nullptr, 0, 200, Tick);
}

std::string WindowsPath(std::string path) {
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

class CommonDialogs : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        SetFileChooser(nullptr);   // the system's dialogs, not the seam
    }
    void TearDown() override {
        Stop();
        ProgramRun::TearDown();
    }
    caelix_test::KeepCurrentFolder currentFolder;
};

TEST_F(CommonDialogs, SaveAndOpenThroughTheSystemDialogs) {
    Start();
    TCaelixDoc* doc = Docs()[0];
    doc->GetSituation()->GetTime()->SetRunning(kStopped);
    doc->GetSituation()->GetTime()->SetJulianDay(2460000.25, false);
    doc->GetSituation()->SetModified(true);
    const std::string saved = WindowsPath(DocPath("through the dialog.cxf"));

    AnswerNextDialog(saved);
    doc->HandleCommand(cmd_Save, nullptr);   // untitled: Save asks for a name
    EXPECT_EQ(gTypist.dialogsAnswered, 1) << "ticks " << gTypist.ticks;
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Title(doc), "Caelix - through the dialog");

    // Cancel changes nothing.
    AnswerNextDialog("");
    doc->HandleCommand(cmd_SaveAs, nullptr);
    EXPECT_EQ(gTypist.dialogsSeen, 1);
    EXPECT_EQ(gTypist.dialogsAnswered, 0);
    EXPECT_EQ(Title(doc), "Caelix - through the dialog");

    application->HandleCommand(cmd_New, nullptr);   // keeps the program open
    doc->HandleCommand(cmd_Close, nullptr);
    ASSERT_EQ(Docs().size(), 1u);
    AnswerNextDialog(saved);
    application->HandleCommand(cmd_Open, nullptr);
    EXPECT_EQ(gTypist.dialogsAnswered, 1) << "ticks " << gTypist.ticks;
    ASSERT_EQ(Docs().size(), 2u);
    TCaelixDoc* opened = Docs()[1];
    EXPECT_TRUE(opened->HasFile());
    EXPECT_EQ(Title(opened), "Caelix - through the dialog");
    EXPECT_NEAR(opened->GetSituation()->GetTime()->GetJulianDay(), 2460000.25, 1e-6);
    EXPECT_TRUE(gSeams.alerts.empty());
}

}  // namespace
