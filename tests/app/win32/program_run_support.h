#pragma once
// The program started in-process on scratch folders: the edition object, a data folder with
// the built-in solar-system data, the application's start run up to its first document,
// and the seams that answer its alerts and file dialogs and record its progress texts.
#include <cstdlib>
#include <deque>
#include <functional>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/documents/caelix_doc.h"
#include "app/product/product.h"
#include "app/windows/sky_window.h"
#include "app/program/program_classes.h"
#include "app/program/program_gl_services.h"
#include "app/program/run_program.h"
#include "app/program/run_record.h"
#include "app/program/startup_reporting.h"
#include "foundation/os/frame_window.h"
#include "framework/app/main_loop_work.h"
#include "framework/app/program_entry.h"
#include "framework/files/file_dialog.h"
#include "framework/printing/print_dialog.h"
#include "framework/windows/alert.h"
#include "framework/windows/window.h"
#include "framework/windows/window_settings.h"
#include "tests/app/preference_test_folders.h"
#include "tests/framework/win32/window_test_support.h"
#include "foundation/core/lstring_test_support.h"
#include "tests/support/scene_fields.h"

namespace program_test {

// What the program asked and showed, and the answers it gets next.
struct Seams {
    std::vector<std::string> alerts;            // the messages, in order
    std::vector<std::string> explanations;
    std::deque<uint32_t> answers;               // default: OK
    std::vector<std::string> chooserRequests;   // "open" or "save"
    std::vector<std::string> chooserFolders;    // the folder each request opens in
    std::deque<std::string> chosenPaths;        // none left: the dialog is cancelled
    std::vector<std::string> progress;          // texts of the splash's progress line
    std::vector<bool> splashShownAtProgress;
    int printDialogs = 0;                       // print dialogs asked, each cancelled
    std::function<void()> atProgress;           // called at each progress text
    std::function<void()> atAlert;              // called as each alert shows
};
inline Seams gSeams;

using caelix_test::Text;

inline uint32_t AnswerAlert(const AlertRequest& request) {
    gSeams.alerts.push_back(Text(request.message));
    gSeams.explanations.push_back(Text(request.explanation));
    if (gSeams.atAlert) gSeams.atAlert();
    if (gSeams.answers.empty()) return kAlertAnswerOK;
    const uint32_t answer = gSeams.answers.front();
    gSeams.answers.pop_front();
    return answer;
}

inline bool CancelPrintDialog(PRINTDLGA&) {
    ++gSeams.printDialogs;
    return false;
}

inline bool ChooseFile(const FileDialogRequest& request, std::string& path) {
    gSeams.chooserRequests.push_back(request.save ? "save" : "open");
    gSeams.chooserFolders.push_back(request.initialFolder);
    if (gSeams.chosenPaths.empty()) return false;
    path = gSeams.chosenPaths.front();
    gSeams.chosenPaths.pop_front();
    return true;
}

class RecordingReporter : public TProgramStartupReporter {
public:
    void ShowProgress(int16_t listID, int16_t item) override {
        gSeams.progress.push_back(Text(LStr255(listID, item)));
        gSeams.splashShownAtProgress.push_back(GetSplashWindow() != nullptr && GetSplashWindow()->IsVisible());
        if (gSeams.atProgress) gSeams.atProgress();
        TProgramStartupReporter::ShowProgress(listID, item);
    }
    void ExitProgram(int32_t cleanFlag, int32_t exitCode) override {
        exits.push_back(exitCode);
        ::ExitProgram(cleanFlag, exitCode);
    }
    std::vector<int32_t> exits;
};

struct ExitRequested {
    int32_t code;
};
inline void ThrowOnExit(int32_t code) { throw ExitRequested{code}; }

class ProgramRun : public caelix_test::ProgramFoldersFixture {
protected:
    void SetUp() override {
        ProgramFoldersFixture::SetUp();
        StartWithDataFolder();
        std::filesystem::create_directories(EditionFolder());
        std::filesystem::copy_file(caelix_test::BuiltInPlanetsPath(), DataFolder() + "Planets.dat");
        mDocs = mRoot + "docs/";
        std::filesystem::create_directories(mDocs);
        gSeams = Seams{};
        caelix_test::EnsureFrameworkClasses();
        RegisterProgramClasses();
        SetAlertAnswerer(AnswerAlert);
        SetFileChooser(ChooseFile);
        SetPrintDialogRunner(CancelPrintDialog);
        SetRunRecordKeyForTesting("Software\\Caelix Tests\\cxffile1");
        _putenv("CAELIX_QUIET_START=1");
        mReporterInstalled.emplace(&TSceneServices::startupReporter, &mReporter);
        SetProcessEnd(ThrowOnExit);
        mSavedFrame = gFrameWindow;
        gFrameWindow = CreateFrameWindow(GetModuleHandleA(nullptr));
        // An alert of an earlier test may have made an edition that lingers; the run's own is
        // made from the configured letter.
        delete TProduct::Get(false);
        mEdition.reset(TProduct::Get(true));
    }
    void TearDown() override {
        // Work a test left for a main loop it never ran names what goes now.
        DiscardMainLoopWork();
        application.reset();
        graphics.reset();
        mEdition.reset();
        if (gFrameWindow != nullptr) DestroyWindow(static_cast<HWND>(gFrameWindow));
        gFrameWindow = mSavedFrame;
        SetProcessEnd(nullptr);
        mReporterInstalled.reset();
        SetRunRecordKeyForTesting(nullptr);
        SetFileChooser(nullptr);
        SetPrintDialogRunner(nullptr);
        SetAlertAnswerer(nullptr);
        ApplicationWindowSettings() = WindowSettings{};
        ApplicationPreferences().SetFactoryDefaults(nullptr);
        gProgramCommandLine.clear();
        ProgramFoldersFixture::TearDown();
    }

    // The start as the program runs it, up to the first document.
    void Start(const std::string& commandLine = "") {
        gProgramCommandLine = commandLine;
        application = std::make_unique<TXApplication>();
        application->InitializeProgram();
        application->SetRunState(kRunRunning);
    }
    // The start, and the first document's sky window; null after a failed assertion, which
    // the caller sees through HasFatalFailure().
    void StartSkyWindow(TSkyWindow*& window) {
        window = nullptr;
        Start();
        ASSERT_FALSE(Docs().empty());
        window = dynamic_cast<TSkyWindow*>(Docs()[0]->GetWindow());
        ASSERT_NE(window, nullptr);
    }
    std::string DataFolder() const { return mProgram + "Caelix Data/"; }
    std::string DocPath(const char* name) const { return mDocs + name; }
    static FSSpec Spec(const std::string& path) {
        FSSpec spec;
        MakeFileSpecFromPath(path.c_str(), &spec);
        return spec;
    }
    static const std::vector<TCaelixDoc*>& Docs() { return TCaelixDoc::GetDocuments(); }
    // For tests that read the software frame: the user's OpenGL preference is off, and the
    // program's graphics services read it, so the sky window draws through GDI.
    void TurnOpenGLOff() {
        std::ofstream(EditionFolder() + "Caelix Preferences.txt", std::ios::binary)
            << "<entry key=\"Pref_UseOpenGL\" value=\"No\">\r\n";
        graphics = std::make_unique<TProgramGraphics>(ApplicationPreferences());
    }
    static std::string Title(TCaelixDoc* doc) {
        char buffer[256] = {0};
        GetWindowTextA(doc->GetWindow()->GetWindowHandle(), buffer, sizeof buffer);
        return buffer;
    }

    std::unique_ptr<TXApplication> application;
    std::unique_ptr<TProgramGraphics> graphics;   // the program's graphics services, when a test asks
    RecordingReporter mReporter;
    std::optional<TSceneField<TStartupReporter*>> mReporterInstalled;
    std::string mDocs;

private:
    std::unique_ptr<TProduct> mEdition;
    OSWindowHandle mSavedFrame = nullptr;
};

}  // namespace program_test
