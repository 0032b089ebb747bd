// The start in-process: the splash and its progress texts, the registry record of the
// run, the command line, and a start that fails part-way leaving nothing behind.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/program/layout_check.h"
#include "location/dialog/win32/location_dialog.h"
#include "app/program/run_record.h"
#include "app/preferences/gl_preferences.h"
#include "foundation/core/exceptions.h"
#include "framework/app/single_instance.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "location/planet_location.h"
#include "scene/situation/situation.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/planet_layer.h"
#include "framework/app/startup_alert.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

class Startup : public ProgramRun {};

TEST_F(Startup, TheSplashShowsProgressUntilTheFirstDocumentExists) {
    Start();
    const std::vector<std::string> expected = {"Checking the system\x85", "Reading preferences\x85", "Preparing the sky\x85",
                                               "Registering layers\x85", "Loading solar-system data\x85",
                                               "Opening the first document\x85"};
    EXPECT_EQ(gSeams.progress, expected);
    std::string alerts;
    for (size_t i = 0; i < gSeams.alerts.size(); ++i) alerts += gSeams.alerts[i] + " / " + gSeams.explanations[i] + "\n";
    EXPECT_TRUE(gSeams.alerts.empty()) << alerts;
    for (bool shown : gSeams.splashShownAtProgress) EXPECT_TRUE(shown);
    EXPECT_EQ(GetSplashWindow(), nullptr);
    EXPECT_EQ(application->GetSplashWindow(), nullptr);
    EXPECT_EQ(Docs().size(), 1u);
    // The run is recorded as not yet ended properly.
    EXPECT_FALSE(DidShutDownProperly());
}

// The system ending the program while it starts sends a close to each of its windows: the
// splash stays up for the start to end, and the quit waits until the start is over.
TEST_F(Startup, ClosingTheSplashAndTheFrameWhileItStartsLeavesTheStartWhole) {
    bool splashKept = false;
    gSeams.atProgress = [&] {
        LWindow* splash = GetSplashWindow();
        if (splash == nullptr || gSeams.progress.size() != 2) return;
        SendMessageA(splash->GetWindowHandle(), WM_CLOSE, 0, 0);
        SendMessageA(static_cast<HWND>(gFrameWindow), WM_CLOSE, 0, 0);
        splashKept = GetSplashWindow() == splash && LWindow::FindByNativeHandle(splash->GetWindowHandle()) == splash;
    };
    Start();
    EXPECT_TRUE(splashKept);
    EXPECT_TRUE(application->IsQuitWaiting());
    EXPECT_EQ(Docs().size(), 1u);
    EXPECT_EQ(GetSplashWindow(), nullptr);
}

// The first start's OpenGL question ended by a quit (the system ending the program under it)
// was not answered: OpenGL stays on, and the home place is not asked for. The system closes
// the windows one after another: the question may be closed before the frame's close is
// taken, which then still waits in the queue.
int gHomeAsked = 0;
bool gFrameCloseQueued = false;

void EndTheOpenGLQuestionByAQuit(const std::string& glPrefs, bool frameCloseQueued) {
    std::ofstream(glPrefs, std::ios::binary) << "[UserGLPrefs]\r\nUseHardware=1\r\n";
    SetGLPrefsFileForTesting(glPrefs);
    SetFirstRunFlag(true);
    SetShutDownProperly(true);   // the first run's question, not the one after an unclean end
    _putenv("CAELIX_QUIET_START=0");
    gHomeAsked = 0;
    gFrameCloseQueued = frameCloseQueued;
    SetHomeDialogDriver([](TLocationDialog& dialog) {
        ++gHomeAsked;
        PostMessageA(dialog.GetWindowHandle(), WM_CLOSE, 0, 0);
    });
    SetAlertAnswerer([](const AlertRequest& request) -> uint32_t {
        gSeams.alerts.push_back(Text(request.message) + " / " + Text(request.explanation));
        if (gFrameCloseQueued)
            PostMessageA(static_cast<HWND>(gFrameWindow), WM_CLOSE, 0, 0);
        else if (gApplication != nullptr)
            gApplication->AskToQuit();
        return kAlertAnswerCancel;   // what the question's close box answers
    });
}

// A start that asks its questions: the quiet start and the seams put back afterwards.
class StartupWithQuestions : public ProgramRun {
protected:
    void TearDown() override {
        _putenv("CAELIX_QUIET_START=1");
        SetHomeDialogDriver(nullptr);
        SetGLPrefsFileForTesting(std::string());
        ProgramRun::TearDown();
    }
};

class StartupEndedUnderTheOpenGLQuestion : public StartupWithQuestions, public testing::WithParamInterface<bool> {};

TEST_P(StartupEndedUnderTheOpenGLQuestion, LeavesThePreferenceAsItWas) {
    EndTheOpenGLQuestionByAQuit(mRoot + "gl.ini", GetParam());
    Start();
    ASSERT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_NE(gSeams.alerts[0].find("OpenGL drivers."), std::string::npos) << gSeams.alerts[0];
    EXPECT_TRUE(application->GetPreferences().mUseOpenGL);
    EXPECT_EQ(gHomeAsked, 0);
    // A queued close is the main loop's to take, which then quits at once.
    MSG close;
    const bool queued = PeekMessageA(&close, static_cast<HWND>(gFrameWindow), WM_CLOSE, WM_CLOSE, PM_REMOVE) != FALSE;
    EXPECT_TRUE(GetParam() ? queued : application->IsQuitWaiting());
}

INSTANTIATE_TEST_SUITE_P(QuitAskedOrQueued, StartupEndedUnderTheOpenGLQuestion, testing::Bool());

// The first document's sky has the solar system: the Sun at the root of its bodies, the
// planets below, its solar-system layer holding them all, and the observer on the Earth.
TEST_F(Startup, TheFirstDocumentHasTheSolarSystem) {
    Start();
    ASSERT_EQ(Docs().size(), 1u);
    TSituation* situation = Docs()[0]->GetSituation();
    ASSERT_NE(situation->GetRoot(), nullptr);
    EXPECT_EQ(situation->GetRoot()->GetOwnCode(), 1);
    for (int32_t code : {4, 5, 6, 9, 17}) EXPECT_NE(situation->GetFamilyChild(code), nullptr) << code;
    auto* layer = dynamic_cast<TPlanetLayer*>(situation->FindLayer(kPlanetKindId));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetBodyList().size(), situation->CollectBodies().size());
    EXPECT_TRUE(layer->IsShown());
    auto* place = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->GetBodyCode(), 4);
}

TEST_F(Startup, TheSplashCarriesTheVersion) {
    Start();
    // The splash is gone; build it again as the start does and read its version line.
    std::unique_ptr<LWindow> splash(LWindow::CreateFromLayout(3020, nullptr));
    LStr255 caption;
    splash->FindPaneWithId(PaneIDT(0x32323232))->GetCaption(caption);
    EXPECT_EQ(Text(caption), "@3");   // the layout as stored: the start puts the version text there
}

TEST_F(Startup, TheCommandLineChoosesTheFirstDocument) {
    // A saved document to name.
    Start();
    ASSERT_EQ(Docs().size(), 1u);
    Docs()[0]->SaveAs(Spec(DocPath("start.cxf")), FourCC("****"));
    std::filesystem::copy_file(DocPath("start.cxf"), DocPath("start.bat"));
    application.reset();
    struct Case {
        std::string line;
        bool opensFile;
    };
    const Case cases[] = {
        {"", false},
        {"x", false},
        {"\"" + DocPath("start.cxf") + "\"", true},
        {DocPath("start.cxf"), true},
        {"\"" + DocPath("missing.cxf") + "\"", false},
        {"/p \"" + DocPath("start.bat") + "\"", false},   // only a document is printed
    };
    for (const Case& c : cases) {
        Start(c.line);
        ASSERT_EQ(Docs().size(), 1u) << c.line;
        EXPECT_EQ(Docs()[0]->HasFile(), c.opensFile) << c.line;
        application.reset();
    }
    EXPECT_EQ(gSeams.printDialogs, 0);
    // A print, with the path quoted or plain as the system passes one without blanks: the
    // document opens and asks for its printer.
    for (const std::string& line : {"\"" + DocPath("start.cxf") + "\" /p", DocPath("start.cxf") + " /p",
                                    "/p " + DocPath("start.cxf")}) {
        gSeams.printDialogs = 0;
        Start(line);
        ASSERT_EQ(Docs().size(), 1u) << line;
        EXPECT_TRUE(Docs()[0]->UsesFileSpec(Spec(DocPath("start.cxf")))) << line;
        EXPECT_EQ(gSeams.printDialogs, 1) << line;
        application.reset();
    }
}

// The program's top-level windows of this thread, hidden ones too.
int CountThreadWindows() {
    int count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(), [](HWND, LPARAM counter) { return ++*reinterpret_cast<int*>(counter), TRUE; },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST_F(Startup, ASecondStartHandsOverItsDocument) {
    Start();
    ASSERT_EQ(Docs().size(), 1u);
    Docs()[0]->SaveAs(Spec(DocPath("handed.cxf")), FourCC("****"));
    // The sender waits for the answer: the file is taken afterwards, from the main loop.
    auto handOver = [&](const std::string& line) {
        COPYDATASTRUCT data{kHandOverTag, DWORD(line.size()), const_cast<char*>(line.data())};
        const bool taken = ReceiveHandedOverCommandLine(static_cast<HWND>(gFrameWindow), &data);
        EXPECT_EQ(gSeams.alerts.size() + gSeams.printDialogs, 0u) << "asked inside the hand-over: " << line;
        RunMainLoopWork();
        return taken;
    };
    // The open document of the file is brought forward; a print opens a document of its own,
    // which goes after the print.
    EXPECT_TRUE(handOver("\"" + DocPath("handed.cxf") + "\""));
    EXPECT_EQ(Docs().size(), 1u);
    EXPECT_TRUE(handOver("\"" + DocPath("handed.cxf") + "\" /p"));
    EXPECT_EQ(gSeams.printDialogs, 1) << "the print asks for its printer";
    gSeams.printDialogs = 0;
    EXPECT_EQ(Docs().size(), 1u);
    EXPECT_TRUE(handOver(""));   // no file: a new document
    EXPECT_EQ(Docs().size(), 2u);
    EXPECT_TRUE(gSeams.alerts.empty());
    // A file that is not a document is not printed, whatever it holds; nor is a relative
    // path taken in this instance's folder. Each is reported.
    static std::vector<std::string> refused;
    refused.clear();
    SetStopAlertAnswerer([](const std::string& text, const std::string&) { refused.push_back(text); });
    std::filesystem::copy_file(DocPath("handed.cxf"), DocPath("handed.bat"));
    EXPECT_TRUE(handOver("/p \"" + DocPath("handed.bat") + "\""));
    EXPECT_TRUE(handOver("\"handed.cxf\""));
    SetStopAlertAnswerer(nullptr);
    EXPECT_EQ(Docs().size(), 2u);
    EXPECT_EQ(gSeams.printDialogs, 0);
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_NE(refused[0].find("handed.bat"), std::string::npos) << refused[0];
}

// A file that is missing, empty, of random bytes or cut short is told by its name, and
// refused before any window is made for it; an old binary document cut short, refused once
// its window was made, is told only when that window is gone.
TEST_F(Startup, AHandedOverFileThatIsNoDocumentMakesNoWindow) {
    Start();
    Docs()[0]->SaveAs(Spec(DocPath("whole.cxf")), FourCC("****"));
    std::ifstream in(DocPath("whole.cxf"), std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(whole.size(), 200u);
    std::ofstream(DocPath("empty.cxf"), std::ios::binary);
    std::ofstream(DocPath("noise.cxf"), std::ios::binary) << "\x01\x02\x03\x04 not a sky";
    std::ofstream(DocPath("cut.cxf"), std::ios::binary) << whole.substr(0, whole.size() / 2);
    std::ofstream(DocPath("old.cxf"), std::ios::binary) << std::string("\0\0\0\x05", 4) << "cut short here";
    const int windows = CountThreadWindows();
    int windowsAtAlert = 0;
    size_t documentsAtAlert = 0;
    gSeams.atAlert = [&] {
        windowsAtAlert = CountThreadWindows();
        documentsAtAlert = Docs().size();
    };
    for (const char* name : {"gone.cxf", "empty.cxf", "noise.cxf", "cut.cxf", "old.cxf"}) {
        gSeams.alerts.clear();
        const std::string line = "\"" + DocPath(name) + "\"";
        COPYDATASTRUCT data{kHandOverTag, DWORD(line.size()), const_cast<char*>(line.data())};
        EXPECT_TRUE(ReceiveHandedOverCommandLine(static_cast<HWND>(gFrameWindow), &data));
        RunMainLoopWork();
        ASSERT_EQ(gSeams.alerts.size(), 1u) << name;
        const bool missing = std::string(name) == "gone.cxf";
        EXPECT_NE(gSeams.alerts[0].find(std::string("\"") + name + "\""), std::string::npos) << gSeams.alerts[0];
        EXPECT_EQ(gSeams.alerts[0].find("damaged") != std::string::npos, !missing) << gSeams.alerts[0];
        EXPECT_EQ(Docs().size(), 1u) << name;
        EXPECT_EQ(CountThreadWindows(), windows) << name;
        EXPECT_EQ(documentsAtAlert, 1u) << name;
        EXPECT_EQ(windowsAtAlert, windows) << name;
    }
    gSeams.atAlert = nullptr;
}

TEST_F(Startup, WithoutSolarSystemDataTheStartEndsAndLeavesNothing) {
    std::filesystem::remove(DataFolder() + "Planets.dat");
    gProgramCommandLine.clear();
    application = std::make_unique<TXApplication>();
    EXPECT_THROW(application->InitializeProgram(), ExitRequested);
    ASSERT_EQ(mReporter.exits, std::vector<int32_t>{1});
    EXPECT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_TRUE(Docs().empty());
    EXPECT_EQ(GetSplashWindow(), nullptr);
    application.reset();
    EXPECT_TRUE(LWindow::GetWindowList().empty());
    // A failed start records a clean end, so the next start asks nothing.
    EXPECT_TRUE(DidShutDownProperly());
}

TEST_F(Startup, TheRunRecordReadsLikeTheRegistryHoldsIt) {
    const char* key = "Software\\Caelix Tests\\cxffile1";
    RegDeleteKeyA(HKEY_CURRENT_USER, key);
    EXPECT_TRUE(DidShutDownProperly());   // missing
    EXPECT_TRUE(IsFirstRun());
    EXPECT_FALSE(IsFirstRun());           // reading it records the run
    SetFirstRunFlag(true);
    EXPECT_TRUE(IsFirstRun());

    HKEY hkey = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hkey, nullptr), ERROR_SUCCESS);
    struct Case {
        DWORD type;
        DWORD value;
        bool proper;
    };
    for (const Case& c : {Case{REG_DWORD, 0, false}, Case{REG_DWORD, 2, false}, Case{REG_DWORD, 1, true},
                          Case{REG_SZ, 0, true}}) {
        if (c.type == REG_SZ) RegSetValueExA(hkey, "ShutdownProperly", 0, REG_SZ, reinterpret_cast<const BYTE*>("0"), 2);
        else RegSetValueExA(hkey, "ShutdownProperly", 0, c.type, reinterpret_cast<const BYTE*>(&c.value), sizeof c.value);
        EXPECT_EQ(DidShutDownProperly(), c.proper) << c.type << " " << c.value;
    }
    RegCloseKey(hkey);
}

// After an unclean end the warning names the edition that ran, which may not be the one
// starting now (here the Ferrow edition); a record naming no edition leaves this one's name.
// The start records its own edition with its own unclean mark.
struct UncleanEndCase {
    char ran;
    const char* named;
};

class StartupAfterAnUncleanEnd : public StartupWithQuestions, public testing::WithParamInterface<UncleanEndCase> {};

TEST_P(StartupAfterAnUncleanEnd, TheWarningNamesTheEditionThatRan) {
    std::ofstream(mRoot + "gl.ini", std::ios::binary) << "[UserGLPrefs]\r\nUseHardware=1\r\n";
    SetGLPrefsFileForTesting(mRoot + "gl.ini");
    SetHomeDialogDriver([](TLocationDialog& dialog) { PostMessageA(dialog.GetWindowHandle(), WM_CLOSE, 0, 0); });
    _putenv("CAELIX_QUIET_START=0");
    MarkRunUnended(GetParam().ran);
    gSeams.answers = {kAlertAnswerCancel};   // keeps OpenGL
    Start();
    ASSERT_FALSE(gSeams.alerts.empty());
    EXPECT_EQ(gSeams.alerts[0], std::string(GetParam().named) + " did not quit properly the last time it ran.");
    EXPECT_FALSE(DidShutDownProperly());
    EXPECT_EQ(RecordedRunEdition(), 'y');
}

INSTANTIATE_TEST_SUITE_P(EditionsThatRan, StartupAfterAnUncleanEnd,
                         testing::Values(UncleanEndCase{'d', "Caelix Orlin"}, UncleanEndCase{'t', "Nembra"},
                                         UncleanEndCase{'y', "Caelix"}, UncleanEndCase{'x', "Caelix"}));

TEST_F(Startup, ALayoutNamingAnUnknownClassIsRefusedByName) {
    // Format version, then one object of class 'Abcd' inside a known window class.
    auto objd = [](const char* id, std::vector<uint8_t> data) {
        std::vector<uint8_t> out = {'o', 'b', 'j', 'd', 0, 0, 0, uint8_t(4 + data.size())};
        out.insert(out.end(), id, id + 4);
        out.insert(out.end(), data.begin(), data.end());
        return out;
    };
    std::vector<uint8_t> layout = {0, 2};
    for (auto part : {objd("SkyW", {1, 2}), std::vector<uint8_t>{'b', 'e', 'g', 's'}, objd("Abcd", {}),
                      std::vector<uint8_t>{'e', 'n', 'd', 's'}})
        layout.insert(layout.end(), part.begin(), part.end());
    EXPECT_EQ(FindUnknownLayoutClass(layout, ProgramLayoutRegistry()), FourCC("Abcd"));
    layout.resize(layout.size() - 16);   // without it every class is known
    layout.insert(layout.end(), {'e', 'n', 'd', 's'});
    EXPECT_EQ(FindUnknownLayoutClass(layout, ProgramLayoutRegistry()), 0u);
    // The document windows of every edition name only known classes.
    for (int16_t id : {1060, 1062, 1064, 1066, 1067}) EXPECT_NO_THROW(CheckLayoutClasses(id)) << id;
    try {
        CheckLayoutClasses(29950, LayoutClassRegistry());
        ADD_FAILURE() << "an empty registry knows no class";
    } catch (const LException& e) {
        EXPECT_NE(std::string(e.what()).find("unknown class '"), std::string::npos) << e.what();
    }
}

}  // namespace
