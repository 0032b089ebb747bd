// A plug-in that faults in its menu command: the program goes on, names it in an alert, and
// the command does nothing the next time.
#include "tour/tour_driver.h"

#include <filesystem>
#include <system_error>

namespace {

std::string PluginsFolder(tour::Driver& tour) { return tour.ProgramFolder() + "\\Plug-ins"; }

// A test module, built beside the tests, under a name that says how it answers.
bool InstallModule(tour::Driver& tour, const char* built, const char* as) {
    std::error_code error;
    std::filesystem::create_directories(PluginsFolder(tour), error);
    std::filesystem::copy_file(tour.ProgramFolder() + "\\..\\tests\\" + built, PluginsFolder(tour) + "\\" + as,
                               std::filesystem::copy_options::overwrite_existing, error);
    return !error;
}

// The program is ended first: a module that failed stays loaded, and a loaded module's file
// cannot be removed. Whatever happens, the module is gone for the next start.
void RemoveModule(tour::Driver& tour, const char* as) noexcept {
    try {
        tour.AskToEnd();
        if (tour.WaitForEnd(10000) == STILL_ACTIVE) {
            // A question held it (the document's changes): the program the tour started is ended.
            if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, tour.ProcessId())) {
                TerminateProcess(process, 1);
                WaitForSingleObject(process, 10000);
                CloseHandle(process);
            }
        }
    } catch (...) {
    }
    std::error_code ignored;
    std::filesystem::remove(PluginsFolder(tour) + "\\" + as, ignored);
}

// Removes the module when the step ends early (a failed check); the runner then starts the
// program afresh.
struct ModuleCleanup {
    tour::Driver& tour;
    const char* name;
    bool done = false;
    ~ModuleCleanup() {
        if (!done) RemoveModule(tour, name);
    }
    // The step's own end: the program starts again without the module.
    void Finish() {
        done = true;
        RemoveModule(tour, name);
        tour.Restart();
    }
};

HWND Alert(tour::Driver& tour) {
    for (HWND window : tour.TopWindows())
        if (tour.Text(window) == "Caelix") return window;
    return nullptr;
}

}  // namespace

TOUR_STEP("H1", "plugin_fault_in_command_is_caught") {
    TOUR_CHECK(InstallModule(tour, "probe_plugin.dll", "crashgo.plug"),
               "the test module could not be put into " + PluginsFolder(tour));
    ModuleCleanup cleanup{tour, "crashgo.plug"};
    tour.Restart();
    HWND sky = tour.SkyWindow();
    TOUR_CHECK(tour.MenuItem(sky, {"Go", "Crash Go"}).enabled, "Go > Crash Go is missing or greyed");
    const DWORD process = tour.ProcessId();
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"Go", "Crash Go"});
    HWND alert = nullptr;
    tour.WaitUntil([&] { return (alert = Alert(tour)) != nullptr; }, 15000);
    tour.Screenshot("alert");
    TOUR_CHECK(alert != nullptr, "no alert named the plug-in; the program is " +
                                     std::string(tour.ProcessId() == process ? "still running" : "gone"));
    tour.Activate(alert);
    tour.Key(VK_RETURN);
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(alert) || !IsWindowVisible(alert); }, 8000), "the alert stayed open");
    // The program goes on, and the failed plug-in's command no longer reaches it.
    tour.ChooseMenu(sky, {"Go", "Crash Go"});
    tour.Settle();
    TOUR_CHECK(IsWindow(sky) && Alert(tour) == nullptr, "the second command did not leave the program as it was");
    cleanup.Finish();
}

// The start names a 32-bit module in an alert whose whole text shows.
TOUR_STEP("H2", "plugin_32_bit_module_is_named") {
    TOUR_CHECK(InstallModule(tour, "probe_plugin32.dll", "probe32.plug"),
               "the test module could not be put into " + PluginsFolder(tour));
    ModuleCleanup cleanup{tour, "probe32.plug"};
    bool told = false;
    tour.RestartWatching([&] {
        HWND alert = Alert(tour);
        if (alert == nullptr || told) return;
        told = true;
        tour.WaitUntil([] { return false; }, 1500);   // laid out and drawn for the picture
        tour.Screenshot("alert");
        tour.Activate(alert);
        tour.Key(VK_RETURN);
    });
    TOUR_CHECK(told, "no alert named the 32-bit module");
    cleanup.Finish();
}
