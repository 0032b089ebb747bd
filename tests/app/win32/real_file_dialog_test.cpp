// Save As and Open through the system's own file dialogs: another thread types the name
// into the dialog and confirms it, as a user would.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "foundation/time/flowing_time.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

// Drives a modal system dialog from a second thread, because the command that opens it holds the
// test's thread until the dialog closes. The typist polls the top-level windows for a visible
// dialog of this process, fills in the path and presses OK, once per object. Each typist must
// therefore exist before its command is sent.
struct DialogSearch {
    DWORD process;
    HWND found = nullptr;
};

BOOL CALLBACK FindFileDialog(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<DialogSearch*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char name[64] = {0};
    GetClassNameA(window, name, sizeof name);
    if (process == search->process && IsWindowVisible(window) && std::string(name) == "#32770") {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// Types path into the next file dialog of this process and confirms it.
class DialogTypist {
public:
    explicit DialogTypist(std::string path) : mPath(std::move(path)), mThread([this] { Run(); }) {}
    // If no dialog ever appeared, the loop would run on and join would not return, so the stop
    // flag is set first.
    ~DialogTypist() {
        mStop = true;
        mThread.join();
    }
    bool Typed() const { return mTyped; }

private:
    void Run() {
        while (!mStop && !mTyped) {
            DialogSearch search{GetCurrentProcessId()};
            EnumWindows(FindFileDialog, reinterpret_cast<LPARAM>(&search));
            if (search.found != nullptr) {
                // The name box: the combo box of the explorer dialog, else its plain edit field.
                if (!SetDlgItemTextA(search.found, 1148, mPath.c_str())) SetDlgItemTextA(search.found, 1152, mPath.c_str());
                // Posted rather than sent, so the typist does not wait while the dialog's own
                // thread handles the click.
                PostMessageA(search.found, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(search.found, IDOK)));
                mTyped = true;
            }
            Sleep(50);
        }
    }
    std::string mPath;
    std::atomic<bool> mStop = false;
    std::atomic<bool> mTyped = false;
    // Declared last so that the path and both flags are initialised before the thread starts
    // reading them.
    std::thread mThread;
};

class RealFileDialogs : public ProgramRun {};

TEST_F(RealFileDialogs, SaveAsAndOpenThroughTheSystemDialogs) {
    Start();
    // SetUp installed ChooseFile, which answers without showing any dialog; it is removed so that
    // the system's own appears.
    SetFileChooser(nullptr);
    TCaelixDoc* doc = Docs()[0];
    doc->GetSituation()->GetTime()->SetJulianDay(2459000.5, false);
    doc->GetSituation()->SetModified(true);
    {
        DialogTypist typist(DocPath("typed.cxf"));
        doc->HandleCommand(cmd_SaveAs, nullptr);
        EXPECT_TRUE(typist.Typed());
    }
    ASSERT_TRUE(std::filesystem::exists(DocPath("typed.cxf")));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(doc->UsesFileSpec(Spec(DocPath("typed.cxf"))));

    // The new document is opened before the first closes, so one stays open throughout and the
    // file read back becomes Docs()[1].
    application->HandleCommand(cmd_New, nullptr);
    doc->HandleCommand(cmd_Close, nullptr);
    {
        DialogTypist typist(DocPath("typed.cxf"));
        application->HandleCommand(cmd_Open, nullptr);
        EXPECT_TRUE(typist.Typed());
    }
    ASSERT_EQ(Docs().size(), 2u);
    // The tolerance of 1e-6 day is about 0.09 seconds.
    EXPECT_NEAR(Docs()[1]->GetSituation()->GetTime()->GetJulianDay(), 2459000.5, 1e-6);
    EXPECT_TRUE(gSeams.alerts.empty());
}

}  // namespace
