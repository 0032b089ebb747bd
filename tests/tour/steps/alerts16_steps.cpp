// What a newcomer's alerts say: a save refused for a read-only file says so (not that the
// disk is full), a damaged document is named, a plug-in the system does not load is told with
// why, and a refused open shows nothing but its alert.
#include "tour/tour_driver.h"
#include "tour/steps/document_windows.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using namespace document_windows;

void Dismiss(tour::Driver& tour, HWND alert) {
    tour.Activate(alert);
    tour.Key(VK_RETURN);
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(alert) || !IsWindowVisible(alert); }, 8000),
               "the alert stayed open");
    tour.Settle();
}

// An alert as it showed: its size and its pixels, to tell two alerts' words apart.
struct Seen {
    int width = 0, height = 0;
    std::vector<COLORREF> pixels;
    bool operator==(const Seen&) const = default;
};

Seen Look(tour::Driver& tour, HWND alert) {
    Seen seen;
    const tour::Picture picture = tour.Grab(alert);
    seen.width = picture.width;
    seen.height = picture.height;
    seen.pixels = picture.pixels;
    return seen;
}

std::string SizeOf(const Seen& seen) { return std::to_string(seen.width) + "x" + std::to_string(seen.height); }

// The program's alert (titled with its name, with an OK button: not the start's splash).
HWND AlertWithOK(tour::Driver& tour) {
    for (HWND window : tour.TopWindows())
        if (tour.Text(window) == "Caelix" && tour.FindChild(window, "OK") != nullptr) return window;
    return nullptr;
}

// The rows of an alert's pixels above its buttons that hold dark ink: how many lines of words
// it shows, whatever the alert's own least height.
int InkRows(tour::Driver& tour, HWND alert) {
    HWND ok = tour.FindChild(alert, "OK");
    const tour::Picture picture = tour.Grab(alert);
    RECT button{};
    GetWindowRect(ok, &button);
    const int bottom = std::min(picture.height, int(button.top) - picture.top);
    int rows = 0;
    for (int y = 0; y < bottom; ++y) {
        bool ink = false;
        for (int x = 4; x + 4 < picture.width && !ink; ++x) {
            const COLORREF c = picture.At(x, y);
            ink = GetRValue(c) < 90 && GetGValue(c) < 90 && GetBValue(c) < 90;
        }
        rows += ink ? 1 : 0;
    }
    return rows;
}

// Every top-level window of the program that became visible while it runs, but the alerts
// (titled with the program's name) and those shown before: looked at all the time, so that a
// window that shows for a moment is seen too.
class ShownWindows {
public:
    explicit ShownWindows(DWORD process) : mProcess(process) {
        for (const auto& [window, what] : Look()) mBefore.insert(window);
        mThread = std::thread([this] {
            while (!mStop) {
                const std::vector<std::pair<HWND, std::string>> now = Look();
                std::lock_guard<std::mutex> lock(mMutex);
                for (const auto& [window, what] : now)
                    if (!mBefore.count(window) && what.rfind("\"Caelix\" ", 0) != 0) mShown.insert(what);
                Sleep(1);
            }
        });
    }
    ~ShownWindows() {
        mStop = true;
        mThread.join();
    }
    // What showed, but the windows whose description begins with `but` (the file dialog).
    std::string Shown(const std::string& but) {
        std::lock_guard<std::mutex> lock(mMutex);
        std::string all;
        for (const std::string& one : mShown)
            if (but.empty() || one.rfind(but, 0) != 0) all += one + "; ";
        return all;
    }

private:
    // The visible top-level windows of the program, each with its title, class and place,
    // read while it is there.
    std::vector<std::pair<HWND, std::string>> Look() {
        struct Search {
            DWORD process;
            std::vector<std::pair<HWND, std::string>> found;
        } search{mProcess, {}};
        EnumWindows(
            [](HWND window, LPARAM data) {
                auto* s = reinterpret_cast<Search*>(data);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                if (owner != s->process || !IsWindowVisible(window)) return TRUE;
                char title[256] = {}, kind[256] = {};
                GetWindowTextA(window, title, sizeof title);
                GetClassNameA(window, kind, sizeof kind);
                RECT r{};
                GetWindowRect(window, &r);
                s->found.emplace_back(window, "\"" + std::string(title) + "\" " + kind + " " +
                                                  std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top));
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    DWORD mProcess;
    std::set<HWND> mBefore;
    std::set<std::string> mShown;
    std::mutex mMutex;
    std::atomic<bool> mStop{false};
    std::thread mThread;
};

std::string PluginsFolder(tour::Driver& tour) { return tour.ProgramFolder() + "\\Plug-ins"; }

}  // namespace

// A document opened from a file, then made read-only by its owner: Save is refused with words
// of their own, not those of a file held by another program (both said "free space").
TOUR_STEP("AL1", "alerts16_read_only_save_says_so") {
    const std::string folder = FreshFolder(tour, "alerts16_read_only");
    const std::string path = folder + "\\Mine.cxf";
    std::filesystem::copy_file(tour.OutputFolder() + "\\Tour.cxf", path);
    tour.HandOver("\"" + path + "\"");
    HWND mine = tour.WaitForWindow("Caelix - Mine", 15000);
    tour.Settle();
    struct Normal {
        std::string path;
        ~Normal() { SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL); }
    } normal{path};
    const std::string before = [&] {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();

    auto saveRefused = [&](const char* how) {
        tour.Activate(mine);
        ChangeView(tour, tour.SkyPane());
        tour.Activate(mine);
        tour.ChooseMenu(mine, {"File", "Save"});
        HWND alert = WaitForAlert(tour);
        tour.Screenshot(how);
        TOUR_CHECK(alert != nullptr, std::string(how) + ": the save was not refused; windows: " + WindowTitles(tour));
        const Seen seen = Look(tour, alert);
        Dismiss(tour, alert);
        return seen;
    };
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
    const Seen readOnly = saveRefused("read_only");
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    TOUR_CHECK(held != INVALID_HANDLE_VALUE, "the tour could not hold " + path);
    const Seen inUse = saveRefused("in_use");
    CloseHandle(held);
    tour.Note("read-only alert " + SizeOf(readOnly) + ", in-use alert " + SizeOf(inUse));
    TOUR_CHECK(!(readOnly == inUse), "a read-only file and a file in use were told with the same words");

    std::ifstream in(path, std::ios::binary);
    TOUR_CHECK(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) == before,
               "the refused saves changed the file");
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    tour.Restart();
}

// A damaged document is named: the alert of one with a long name needs more lines than that
// of one with a short name (both said the same words, naming neither).
TOUR_STEP("AL2", "alerts16_damaged_document_is_named") {
    const std::string folder = FreshFolder(tour, "alerts16_damaged");
    const std::string shortName = folder + "\\D.cxf";
    const std::string longName =
        folder + "\\My damaged sky of the winter nights over the hills beyond the river, kept for later.cxf";
    for (const std::string& path : {shortName, longName})
        std::ofstream(path, std::ios::binary) << "This is not a sky at all.\r\n";
    std::vector<int> rows;
    for (const std::string& path : {shortName, longName}) {
        tour.HandOver("\"" + path + "\"");
        HWND alert = WaitForAlert(tour);
        tour.Screenshot(rows.empty() ? "short" : "long");
        TOUR_CHECK(alert != nullptr, "the damaged file " + path + " was not told; windows: " + WindowTitles(tour));
        rows.push_back(InkRows(tour, alert));
        Dismiss(tour, alert);
    }
    tour.Note("rows of words: short name " + std::to_string(rows[0]) + ", long name " + std::to_string(rows[1]));
    TOUR_CHECK(rows[1] > rows[0], "the alert of the long name shows no more words (" + std::to_string(rows[1]) +
                                      " rows against " + std::to_string(rows[0]) + "): the file is not named");
}

// A refused open shows its alert and nothing else: no window of the refused document comes
// up, not even for a moment, whichever way the file came.
TOUR_STEP("AL3", "alerts16_refused_open_shows_only_the_alert") {
    const std::string folder = FreshFolder(tour, "alerts16_refused");
    const std::string legacy = folder + "\\Old.cxf";   // an old binary document cut short
    std::ofstream(legacy, std::ios::binary) << std::string("\0\0\0\x05", 4) << "cut short here";
    const std::string noise = folder + "\\Noise.cxf";
    std::ofstream(noise, std::ios::binary) << "This is not a sky at all.\r\n";
    HWND sky = tour.SkyWindow();
    for (const std::string& path : {legacy, noise}) {
        for (bool handed : {true, false}) {
            ShownWindows shown(tour.ProcessId());
            if (handed) {
                tour.HandOver("\"" + path + "\"");
            } else {
                tour.Activate(sky);
                tour.ChooseMenu(sky, {"File", "Open..."});
                ChooseInFileDialog(tour, "Open", path);
            }
            HWND alert = WaitForAlert(tour);
            tour.Screenshot(std::filesystem::path(path).stem().string() + (handed ? "_handed" : "_opened"));
            TOUR_CHECK(alert != nullptr, path + " was not refused; windows: " + WindowTitles(tour));
            Dismiss(tour, alert);
            const std::string windows = shown.Shown(handed ? "" : "\"Open\" #32770 ");
            tour.Note(path + (handed ? " handed over" : " opened") + ": shown " + windows);
            TOUR_CHECK(windows.empty(),
                       path + (handed ? " handed over" : " opened") + " showed " + windows);
        }
    }
}

// A file in the plug-ins folder that is no module: the start names it and says why.
TOUR_STEP("AL4", "alerts16_plugin_not_loaded_says_why") {
    const std::string notes = PluginsFolder(tour) + "\\Notes.plug";
    // A loaded module's file cannot go: the program ends first, whatever ended the step.
    struct Remove {
        tour::Driver& tour;
        std::string path;
        void Now() noexcept {
            try {
                tour.AskToEnd();
                tour.WaitForEnd(10000);
            } catch (...) {
            }
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
            path.clear();
        }
        ~Remove() {
            if (!path.empty()) Now();
        }
    } remove{tour, notes};
    std::error_code error;
    std::filesystem::create_directories(PluginsFolder(tour), error);
    std::ofstream(notes) << "Which plug-ins to try next.\n";
    // The rows of words of the one alert of each start.
    auto alertsOfStart = [&] {
        std::vector<int> rows;
        tour.RestartWatching([&] {
            if (HWND alert = AlertWithOK(tour)) {
                // Drawn when two looks in a row see the same words.
                int last = -1;
                tour.WaitUntil([&] {
                    const int now = InkRows(tour, alert);
                    const bool drawn = now > 0 && now == last;
                    last = now;
                    return drawn;
                }, 5000);
                tour.Screenshot("told" + std::to_string(rows.size()));
                rows.push_back(last);
                tour.PressButton(alert, "OK");
                tour.WaitUntil([&] { return !IsWindow(alert) || !IsWindowVisible(alert); }, 8000);
            }
        });
        return rows;
    };
    const std::vector<int> told = alertsOfStart();
    TOUR_CHECK(told.size() == 1, std::to_string(told.size()) + " alerts at the start");
    // A message alone, as a module without its entry point gets, is the measure.
    std::filesystem::remove(notes, error);
    std::filesystem::copy_file(tour.ProgramFolder() + "\\..\\tests\\modules\\no_entry_plugin.dll", notes,
                               std::filesystem::copy_options::overwrite_existing, error);
    TOUR_CHECK(!error, "the module without an entry point could not be put in: " + error.message());
    const std::vector<int> alone = alertsOfStart();
    TOUR_CHECK(alone.size() == 1, std::to_string(alone.size()) + " alerts at the start with the module");
    tour.Note("rows of words: not a module " + std::to_string(told[0]) + ", no entry point " + std::to_string(alone[0]));
    TOUR_CHECK(told[0] > alone[0], "the alert of a file that is no module shows no more than a message alone (" +
                                       std::to_string(told[0]) + " rows against " + std::to_string(alone[0]) +
                                       "): it says no reason");
    remove.Now();
    tour.Restart();
}
