// The image server as a person with a gateway program meets it: the Preferences switch
// starts it at once, and the gateway's requests render behind the person's window, which
// keeps the front, its view, its Window menu mark and its keys; Exit asks nothing about the
// server's own document.
#include "tour/steps/document_windows.h"
#include "tour/tour_driver.h"

#include <windows.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr char kServerSwitch[] = "Serve sky pictures to a gateway program";

// The stand-in gateway beside the tour's folder (build/win/tests/server_gateway.exe).
std::string GatewayPath() {
    char path[MAX_PATH] = {0};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return (std::filesystem::path(path).parent_path().parent_path() / "server_gateway.exe").string();
}

// One request through the gateway; the reply's size, or -1 when the program never connected
// or closed without a reply. The gateway bounds its own waits (10 s each).
long long ServeOne(tour::Driver& tour, const std::string& request) {
    const std::string folder = tour.OutputFolder() + "/server";
    std::filesystem::create_directories(folder);
    const std::string requestFile = folder + "/request.txt", replyFile = folder + "/reply.bin";
    std::ofstream(requestFile, std::ios::binary) << request;
    std::filesystem::remove(replyFile);
    std::string command = "\"" + GatewayPath() + "\" serve \"" + requestFile + "\" \"" + replyFile + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return -2;
    DWORD code = 0xFFFF;
    if (WaitForSingleObject(process.hProcess, 60000) == WAIT_TIMEOUT) TerminateProcess(process.hProcess, 99);
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (code != 0 || !std::filesystem::exists(replyFile)) return -1;
    return static_cast<long long>(std::filesystem::file_size(replyFile));
}

void SwitchServerOn(tour::Driver& tour, HWND sky) {
    tour.ChooseMenu(sky, {"Orbicast", "Preferences for Auto Updates..."});
    HWND preferences = tour.WaitForWindow("Preferences");
    HWND server = nullptr;
    tour.WaitUntil([&] { return (server = tour.FindChild(preferences, kServerSwitch)) != nullptr; });
    TOUR_CHECK(server != nullptr, "Preferences has no image server switch");
    RECT box{};
    GetClientRect(server, &box);
    if (!tour.IsChecked(server)) tour.Click(server, POINT{8, (box.bottom - box.top) / 2});
    TOUR_CHECK(tour.WaitUntil([&] { return tour.IsChecked(server); }), "the switch did not turn on");
    tour.CloseWindow(preferences);
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(preferences) || !IsWindowVisible(preferences); }),
               "Preferences stays after its close box");
}

}  // namespace

TOUR_STEP("IS1", "server_requests_stay_behind_the_users_window") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    SwitchServerOn(tour, sky);
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    const std::string skyTitle = tour.Text(sky);
    const tour::Picture before = tour.Grab(tour.SkyPane());
    // The person works in another program (here the tour's own window) while the gateway
    // serves, then comes back to the sky window.
    HWND elsewhere = CreateWindowExA(0, "STATIC", "Elsewhere", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 300, 200,
                                     nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetForegroundWindow(elsewhere);
    tour.WaitUntil([&] { return GetForegroundWindow() == elsewhere; }, 2000);
    // No restart: the switch alone lets the gateway in.
    // Pictures, pages and the requests a gateway may pass on from anyone (these get an
    // empty reply or a picture of what they could ask).
    const char* requests[] = {"cmd=image&Scene_Field_Of_View=40", "cmd=page", "cmd=page&page=..%5C..%5CCaelix.ini",
                              "cmd=image&Scene_Gaze_Longitude=180", "cmd=cached&slot=999&id=abc", "cmd=bogus",
                              "Scene_Field_Of_View=-5", "Scene_Field_Of_View=abc", "Latitude=91&Elevation=-20000",
                              "Time_JulianDay=1e30", "cmd=page&Latitude=%3Cscript%3E", "%%%%&&&==",
                              "cmd=image&Latitude=10", "cmd=page&Scene_Field_Of_View=20", "cmd=cached&slot=-1&id=1",
                              "cmd=page&page=index.htm&slot=7&id=1", "cmd=image&Latitude=-30&Longitude=20", "cmd=image"};
    for (const char* request : requests) {
        const long long size = ServeOne(tour, request);
        TOUR_CHECK(size >= 0, std::string("the gateway got no connection for ") + request);
    }
    DestroyWindow(elsewhere);
    tour.Settle();
    tour.Screenshot("served");
    TOUR_CHECK(GetForegroundWindow() == sky, "the front window is \"" + tour.Text(GetForegroundWindow()) + "\"");
    const tour::Picture after = tour.Grab(tour.SkyPane());
    long differing = 0;
    for (int y = 0; y < before.height && y < after.height; y += 8)
        for (int x = 0; x < before.width && x < after.width; x += 8)
            if (before.At(x, y) != after.At(x, y)) ++differing;
    TOUR_CHECK(differing < 20, "the visible sky changed at " + std::to_string(differing) + " samples");
    // The Window menu lists the person's window, not the server's (the person's is not
    // "Untitled").
    for (const std::string& item : tour.MenuItems(sky, {"Window"}))
        TOUR_CHECK(item.rfind("Untitled", 0) != 0, "the Window menu lists \"" + item + "\" beside \"" + skyTitle + "\"");
    tour.Key('Q', tour::kControl);
    HWND alert = document_windows::WaitForSaveQuestion(tour, 8000);
    if (alert != nullptr) {
        tour.Screenshot("asked");
        const std::string texts = document_windows::AllTexts(tour, alert);
        tour.PressButton(alert, "Don't Save");
        tour.WaitForEnd(45000);
        tour.Restart();
        TOUR_CHECK(false, "Exit asked: " + texts);
    }
    tour.WaitForEnd(45000);
    tour.Restart();
}
