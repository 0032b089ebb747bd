// The image server in the running program, against the stand-in gateway over the real
// pipe: pages with escaped values, pictures a decoder reads at the scene's size, empty
// replies for what a request may not have, and a gateway that cannot hold the program up.
#include "app/server/image_server.h"
#include "app/server/win32/server_pipe.h"
#include "framework/winproc/window_procs.h"
#include "framework/windows/window_layering.h"
#include "foundation/values/value_list.h"
#include "location/location_string_lists.h"
#include "scene/scene_string_lists.h"
#include "render/pictures/image_codecs.h"
#include "scene/pane/scene.h"
#include "tests/app/server/win32/gateway_process.h"
#include "toolbox/sound.h"
#include "tests/app/win32/program_run_support.h"
#include <chrono>
#include <filesystem>
#include <optional>
#include <regex>

namespace {

using namespace program_test;
using Clock = std::chrono::steady_clock;

// The markup is shaped for the tests that read it back. The first paragraph echoes a free text
// value to show escaping, the second holds a bare number that a regular expression can pick out,
// and the picture link carries the slot and id that a following cached request needs.
constexpr char kPage[] =
    "<html><p><cx_var>note</cx_var></p><p><cx_var>Scene_Field_Of_View</cx_var></p>"
    "<img src=\"?cmd=cached&amp;slot=<cx_var>slot</cx_var>&amp;id=<cx_var>id</cx_var>\"></html>";

// An empty reply and no reply are different results: a refused request yields a reply of size 0,
// while a pipe closed early leaves the optional unset. The initial exit code equals the one
// RunGatewayWhileIdling gives when the process did not start.
struct GatewayRun {
    DWORD exitCode = 0xFFFF;
    std::optional<std::string> reply;   // none: the pipe was closed without one
};

class ImageServer : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        std::filesystem::create_directories(DataFolder() + "Server");
        WriteFile(DataFolder() + "Server/index.htm", kPage);
        // This lies in the data folder itself, one level above Server, so "../secret.htm" names a
        // file that exists. An empty reply to it then cannot be put down to a missing file.
        WriteFile(DataFolder() + "secret.htm", "not for the gateway");
    }
    void TearDown() override {
        // The server is reached through static calls and is no member of the fixture, so it has to
        // be ended here, while the program that ProgramRun takes down is still present.
        TServer::ShutDown();
        gServerMessage = mSavedServerMessage;
        ProgramRun::TearDown();
    }
    // The frame window knows the server message as the program's entry registers it.
    void PostServerMessage(WPARAM parameter) {
        gServerMessage = RegisterWindowMessageA("CaelixServerMessage");
        PostMessageA(static_cast<HWND>(gFrameWindow), gServerMessage, parameter, 0);
        // PostMessageA only queues the message. Pumping here lets the window handle it before the
        // caller looks at TServer::Get().
        caelix_test::PumpPending();
    }
    // Initialised when the fixture is constructed, before SetUp, so TearDown can put back the
    // value from before the test.
    UINT mSavedServerMessage = gServerMessage;
    void StartServing() {
        Start();
        // Must be set before StartIfServerFolder, which leaves the server unmade when the
        // preference is off. The folder it also needs was made in SetUp.
        ApplicationPreferences().mImageServerEnabled = true;
        TServer::StartIfServerFolder();
        ASSERT_NE(TServer::Get(), nullptr);
    }
    // Runs the gateway with one request while the program's idle passes run; bounded.
    GatewayRun Serve(const std::string& request, const char* mode = "serve") {
        const std::string requestFile = mRoot + "request.txt", replyFile = mRoot + "reply.bin";
        WriteFile(requestFile, request);
        // Both file names are the same for each call in a test. Without this removal, a run that
        // wrote nothing would seem to return the previous run's reply.
        std::filesystem::remove(replyFile);
        GatewayRun run;
        run.exitCode = server_test::RunGatewayWhileIdling(std::string(mode) + " \"" + requestFile + "\" \"" + replyFile + "\"");
        // ADD_FAILURE records the failure and goes on; the ASSERT macros return without a value
        // and cannot be used in a function that returns GatewayRun. Other exit codes are left for
        // the caller to judge.
        if (run.exitCode == 0xFFFF) ADD_FAILURE() << "the gateway did not start";
        if (std::filesystem::exists(replyFile)) run.reply = ReadFile(replyFile);
        return run;
    }
    // Call this after a served request, since the expected size comes from the server document's
    // scene. A JPEG starts with the bytes FF D8; the casts matter because a plain char may be
    // signed, and FF would then compare as -1.
    static void ExpectJpegOfTheSceneSize(const std::string& bytes) {
        ASSERT_GT(bytes.size(), 2u);
        EXPECT_EQ(uint8_t(bytes[0]), 0xFF);
        EXPECT_EQ(uint8_t(bytes[1]), 0xD8);
        PictPixels image;
        ASSERT_TRUE(DecodeImageBytes({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, image));
        QDRect frame{};
        ASSERT_TRUE(GetServerDocument()->GetScene()->GetFrameRectLocal(frame));
        EXPECT_EQ(image.width, frame.right - frame.left);
        EXPECT_EQ(image.height, frame.bottom - frame.top);
    }
};

TEST_F(ImageServer, APageThenItsPictureFromTheCache) {
    StartServing();
    ASSERT_FALSE(Docs().empty());
    // Gives the later check something definite to compare: if drawing the page made the server's
    // scene current, GetCurrentScene would no longer return this one.
    TScene::SetCurrentScene(Docs()[0]->GetScene());
    // The note decodes to <b> & "x": %3C and %3E are the angle brackets, + is a space, %26 the
    // ampersand and %22 the quote. A bare & would end the field. The page must then show the same
    // text with HTML escapes.
    const GatewayRun page = Serve("cmd=page&note=%3Cb%3E+%26+%22x%22&Scene_Field_Of_View=40");
    ASSERT_EQ(page.exitCode, 0u);
    ASSERT_TRUE(page.reply);
    EXPECT_NE(page.reply->find("<p>&lt;b&gt; &amp; &quot;x&quot;</p>"), std::string::npos) << *page.reply;
    std::smatch found;
    // The field of view the page was drawn with, as the document wrote it back.
    ASSERT_TRUE(std::regex_search(*page.reply, found, std::regex("<p>([-+0-9.e]+)</p>"))) << *page.reply;
    EXPECT_NEAR(std::stod(found[1]), 40.0, 1e-9);
    ASSERT_TRUE(std::regex_search(*page.reply, found, std::regex("slot=(\\d+)&amp;id=(\\d+)"))) << *page.reply;
    const std::string slot = found[1], id = found[2];
    EXPECT_EQ(slot, "0");

    FSSpec cacheFile;
    EXPECT_EQ(FindDataFile(kPreferencesFolderKind, LStr255("imagecache"), LStr255((id + ".jpg").c_str()), cacheFile, false), 0);
    EXPECT_FALSE(std::filesystem::exists(mProgram + "imagecache"));   // the program's folder may be read-only
    // The server's document stays behind: the user's view is still the front one.
    ASSERT_NE(GetServerDocument(), nullptr);
    EXPECT_EQ(TScene::GetCurrentScene(), Docs()[0]->GetScene());
    const GatewayRun picture = Serve("cmd=cached&slot=" + slot + "&id=" + id);
    ASSERT_TRUE(picture.reply);
    ExpectJpegOfTheSceneSize(*picture.reply);
    // The cached request hands out the stored file byte for byte, so the two must be equal and not
    // merely similar pictures.
    EXPECT_EQ(*picture.reply, ReadFile(FileSpecPath(cacheFile)));
}

TEST_F(ImageServer, ADirectPictureRequest) {
    StartServing();
    const GatewayRun picture = Serve("cmd=image&Scene_Field_Of_View=90&Latitude=10");
    ASSERT_TRUE(picture.reply);
    ExpectJpegOfTheSceneSize(*picture.reply);
}

TEST_F(ImageServer, WhatARequestMayNotHaveGetsAnEmptyReply) {
    StartServing();
    const GatewayRun page = Serve("cmd=page");
    ASSERT_TRUE(page.reply);
    std::smatch found;
    ASSERT_TRUE(std::regex_search(*page.reply, found, std::regex("id=(\\d+)")));
    const std::string id = found[1];
    // Each of these is answered, but with nothing. If the page gave id 57, the first asks for 58,
    // which that page did not hand out. The slots number ten, so 20 is out of range. %5C is a
    // backslash, so the folder check has to hold for the decoded name and for both separators.
    const std::string requests[] = {
        "cmd=cached&slot=0&id=" + std::to_string(std::stoul(id) + 1),   // a replaced entry
        "cmd=cached&slot=20&id=" + id,                                   // no such slot
        "cmd=page&page=../secret.htm",
        "cmd=page&page=..%5Csecret.htm",
        "cmd=page&page=secret.txt",
        "cmd=launch",
    };
    for (const std::string& request : requests) {
        const GatewayRun run = Serve(request);
        ASSERT_TRUE(run.reply) << request;
        EXPECT_EQ(run.reply->size(), 0u) << request;
    }
}

TEST_F(ImageServer, AnOverLongRequestIsClosedWithoutAReply) {
    StartServing();
    // The prefix "cmd=image&x=" adds 12 characters to a value that already fills the capacity, so
    // the request is 12 over.
    const GatewayRun run = Serve("cmd=image&x=" + std::string(kServerRequestCapacity, 'a'));
    EXPECT_EQ(run.exitCode, 2u);
    EXPECT_FALSE(run.reply);
    // The next gateway is served as before.
    EXPECT_TRUE(Serve("cmd=launch").reply);
}

TEST_F(ImageServer, AGatewayThatNeverAsksCannotHoldTheProgram) {
    StartServing();
    const std::string command = "\"" + server_test::GatewayPath() + "\" silent";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessA takes a pointer to non-const characters, hence this copy of the const
    // command.
    std::string line = command;
    ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
    PipePass pass = PipePass::kNoGateway;
    auto passStart = Clock::now();
    // The new process needs time to connect, so up to 500 tries with 20 ms pauses allow it about
    // ten seconds. The loop ends at the first pass that finds a gateway.
    for (int attempt = 0; attempt < 500 && pass == PipePass::kNoGateway; ++attempt) {
        // Restarted on each try, so the time measured below covers the pass that met the gateway
        // and not the wait for its launch.
        passStart = Clock::now();
        pass = ServeOnePipeRequest("\\\\.\\pipe\\cx_server_cgi", TServer::Get()->Exchange(), [](ServerExchange&) {});
        if (pass == PipePass::kNoGateway) Sleep(20);
    }
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, nullptr);
    MSG message{};
    bool ticked = false;
    // The three seconds count from the start of the pass: one that blocked for that long would
    // leave no time for a tick and fail the test. The comparison with the timer's id ignores ticks
    // of other timers.
    while (!ticked && Clock::now() - passStart < std::chrono::seconds(3))
        ticked = PeekMessageA(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE) && message.wParam == timer;
    KillTimer(nullptr, timer);
    EXPECT_EQ(pass, PipePass::kTimedOut);
    EXPECT_TRUE(ticked);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

TEST_F(ImageServer, WithThePreferenceOffNoPipeIsOpened) {
    Start();
    ApplicationPreferences().mImageServerEnabled = false;
    TServer::StartIfServerFolder();
    EXPECT_EQ(TServer::Get(), nullptr);
    // The message is the second way to start the server, and it has to respect the preference as
    // well.
    PostServerMessage(1);
    EXPECT_EQ(TServer::Get(), nullptr);
    EXPECT_EQ(Serve("", "absent").exitCode, 3u);   // nobody connected
}

TEST_F(ImageServer, TheMessageStartsTheServerOnlyWhenEnabled) {
    Start();
    // SetUp made this folder. Without it StartIfServerFolder does nothing even with the preference
    // on, while the message still starts the server.
    std::filesystem::remove_all(DataFolder() + "Server");
    ApplicationPreferences().mImageServerEnabled = true;
    TServer::StartIfServerFolder();
    EXPECT_EQ(TServer::Get(), nullptr);   // no folder
    PostServerMessage(1);
    ASSERT_NE(TServer::Get(), nullptr);
    EXPECT_EQ(TServer::Get()->Cache().SlotCount(), 10);
}

// The user's view: where it looks and from where.
std::vector<double> ViewOf(TCaelixDoc& doc) {
    TValueList values(nullptr);
    doc.WriteSituationValues(values);
    const std::pair<int16_t, int16_t> keys[] = {{kSceneKeysListID, 2}, {kSceneKeysListID, 3}, {kSceneKeysListID, 4},
                                                 {kLocationKeysListID, 11}, {kLocationKeysListID, 12}};
    std::vector<double> view;
    for (const auto& [list, item] : keys) {
        // If GetDouble writes nothing, this value is stored in its place, so the result has five
        // entries whatever the document holds and two views can be compared item by item.
        double number = -1.0e9;
        values.GetDouble(list, item, number);
        view.push_back(number);
    }
    return view;
}

// Requests render in the server's own window behind the user's: the user's window stays
// in front with its view, its commands and its Window menu mark, and the server's
// document has no changes of the user's to ask about at Quit.
TEST_F(ImageServer, RequestsLeaveTheUsersWindowInFrontAsItWas) {
    StartServing();
    ASSERT_FALSE(Docs().empty());
    TCaelixDoc* user = Docs()[0];
    LWindow* userWindow = user->GetWindow();
    ASSERT_NE(userWindow, nullptr);
    userWindow->BringToFront();
    caelix_test::PumpPending();
    ASSERT_EQ(FetchTopVisibleWindow(), userWindow);
    const std::vector<double> before = ViewOf(*user);
    const std::string requests[] = {"cmd=image&Scene_Field_Of_View=40", "cmd=page&Latitude=10",
                                    "cmd=image&Scene_Gaze_Longitude=180", "cmd=image"};
    for (const std::string& request : requests) {
        ASSERT_TRUE(Serve(request).reply) << request;
        // Activation messages still in the queue are handled first, so a window change that
        // arrives late is seen by the checks below.
        caelix_test::PumpPending();
        ASSERT_NE(GetServerDocument(), nullptr);
        LWindow* serverWindow = GetServerDocument()->GetWindow();
        EXPECT_EQ(FetchTopVisibleWindow(), userWindow) << request;
        EXPECT_EQ(GetActiveWindow(), userWindow->GetWindowHandle()) << request;
        EXPECT_EQ(TScene::GetCurrentScene(), user->GetScene()) << request;
        EXPECT_TRUE(user->IsOnDuty()) << request;
        EXPECT_FALSE(GetServerDocument()->IsOnDuty()) << request;
        EXPECT_FALSE(serverWindow->IsOnDuty()) << request;
        EXPECT_FALSE(GetServerDocument()->IsModified()) << request;
        // Exact comparison of doubles is right here: an untouched view yields the same numbers
        // each time it is read.
        EXPECT_EQ(ViewOf(*user), before) << request;
    }
}

// A request is no step of the person's: it plays none of their sounds (every picture and
// page went home first, with the home sound), and the user's own Home still sounds.
std::vector<int16_t> gServerSounds;

TEST_F(ImageServer, RequestsPlayNoSound) {
    StartServing();
    gServerSounds.clear();
    // The lambda captures nothing, which is why the record is a variable at namespace scope.
    SetSoundPlayer([](int16_t id) { gServerSounds.push_back(id); });
    for (const std::string request : {"cmd=image&Scene_Field_Of_View=40", "cmd=page&Latitude=10", "cmd=image"}) {
        ASSERT_TRUE(Serve(request).reply) << request;
        // The text after << is evaluated only when the expectation fails, that is, when there is a
        // first sound for front() to return.
        EXPECT_TRUE(gServerSounds.empty()) << request << ": " << gServerSounds.size() << " sounds, the first " << gServerSounds.front();
        gServerSounds.clear();
    }
    ASSERT_FALSE(Docs().empty());
    Docs()[0]->GetScene()->GoHome(false);
    // Shows that the recorder does hear sounds; without this, the silence above would prove
    // little.
    EXPECT_EQ(gServerSounds.size(), 1u);
    SetSoundPlayer(nullptr);
}

TEST_F(ImageServer, AClosedServerDocumentIsMadeAgain) {
    StartServing();
    ASSERT_TRUE(Serve("cmd=image").reply);
    TCaelixDoc* first = GetServerDocument();
    ASSERT_NE(first, nullptr);
    delete first;
    EXPECT_EQ(GetServerDocument(), nullptr);
    const GatewayRun again = Serve("cmd=image");
    ASSERT_TRUE(again.reply);
    // Compared with null and not with the first pointer, because a new document may be given the
    // address of the deleted one.
    EXPECT_NE(GetServerDocument(), nullptr);
    ExpectJpegOfTheSceneSize(*again.reply);
}

}  // namespace
