// Starting the program as a new user would, at the pinned place and moment: a user data folder
// of its own (the user's application data folder points at a fresh one), and a document opened
// at the start that holds the place and the moment with its clock stopped.
#include "tour/tour_internal.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace tour {
namespace {

constexpr int kStartMilliseconds = 90000;

// The Julian day of a moment of the proleptic Gregorian calendar (UTC).
double JulianDay(int year, int month, int day, int hour, int minute) {
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const int a = year / 100;
    const int b = 2 - a + a / 4;
    return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b - 1524.5 +
           (hour + minute / 60.0) / 24.0;
}

void Entry(std::ofstream& out, const char* key, const std::string& value) {
    out << "<entry key=\"" << key << "\" value=\"" << value << "\">\r\n";
}

// The document: the value-list text the program saves, with only the place and the clock.
std::string WriteDocument(const std::string& folder) {
    const std::string path = folder + "\\Tour.cxf";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    char day[64];
    std::snprintf(day, sizeof day, "%.6f", JulianDay(kYear, kMonth, kDay, kHour, kMinute));
    char latitude[32], longitude[32];
    std::snprintf(latitude, sizeof latitude, "%.4f", kLatitudeDegrees);
    std::snprintf(longitude, sizeof longitude, "%.4f", kLongitudeDegrees);
    out << "<!-- Caelix value list -->\r\n<values>\r\n";
    Entry(out, "Time_JulianDay", day);
    Entry(out, "Time_RunMode", "2");     // stopped
    Entry(out, "Time_StartMode", "2");
    Entry(out, "Location_Kind", "Surface");
    Entry(out, "Location_Name", kPlaceName);
    Entry(out, "Body_Code", "4");        // the Earth
    Entry(out, "Elevation", "11");
    Entry(out, "Latitude", latitude);
    Entry(out, "Longitude", longitude);
    Entry(out, "Time_Zone_Seconds", "0");
    Entry(out, "Daylight_Saving", "No");
    out << "</values>\r\n";
    if (!out) throw std::runtime_error("cannot write " + path);
    return path;
}

void SetUserFolder(HKEY root, const char* key, const std::string& folder, DWORD type) {
    HKEY handle = nullptr;
    if (RegCreateKeyExA(root, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle, nullptr) != ERROR_SUCCESS)
        throw std::runtime_error(std::string("cannot open ") + key);
    RegSetValueExA(handle, "AppData", 0, type, reinterpret_cast<const BYTE*>(folder.c_str()), DWORD(folder.size() + 1));
    RegCloseKey(handle);
}

// The user's application data folder, where the program keeps its preferences, becomes a
// new empty folder: every start is a first start.
void FreshUserFolder(const std::string& output) {
    const std::string folder = output + "\\user";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    const char* shell = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\";
    SetUserFolder(HKEY_CURRENT_USER, (std::string(shell) + "User Shell Folders").c_str(), folder, REG_EXPAND_SZ);
    SetUserFolder(HKEY_CURRENT_USER, (std::string(shell) + "Shell Folders").c_str(), folder, REG_SZ);
}

// A visible top-level window of the process whose title starts with the program's name and
// a dash: a document's sky window.
HWND FindSkyWindow(DWORD process, const std::string& skyTitle) {
    struct Search {
        DWORD process;
        const std::string& skyTitle;
        HWND found;
    } search{process, skyTitle, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != s->process || !IsWindowVisible(window)) return TRUE;
            char title[256] = {0};
            GetWindowTextA(window, title, sizeof title);
            if (std::string(title).rfind(s->skyTitle, 0) != 0) return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

bool ProgramRunning(const Driver::State& state) {
    return state.process.hProcess != nullptr && WaitForSingleObject(state.process.hProcess, 0) == WAIT_TIMEOUT;
}

void LaunchProgram(Driver::State& state, bool quiet) {
    EndProgram(state);
    FreshUserFolder(state.output);
    const std::string document = WriteDocument(state.output);
    const std::string folder = state.program.substr(0, state.program.find_last_of('\\'));
    std::string line = "\"" + state.program + "\" ";
    if (!state.startSwitch.empty()) line += state.startSwitch + " ";
    if (!state.startWithoutDocument) line += "\"" + document + "\"";
    // The program's own quiet start: no first-start questions, no update check.
    SetEnvironmentVariableA("CAELIX_QUIET_START", quiet ? "1" : "0");
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    const bool started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                                        &startup, &state.process) != FALSE;
    SetEnvironmentVariableA("CAELIX_QUIET_START", "1");
    if (!started) throw std::runtime_error("cannot start " + state.program);
    Log(state, std::string(quiet ? "started " : "started with the first start's questions ") + line);
}

void StartProgram(Driver::State& state, const std::function<void()>& whileStarting) {
    LaunchProgram(state, true);
    const DWORD start = GetTickCount();
    HWND sky = nullptr;
    while (GetTickCount() - start < DWORD(kStartMilliseconds)) {
        if (!ProgramRunning(state)) throw std::runtime_error("the program ended while it started");
        sky = FindSkyWindow(state.process.dwProcessId, state.skyTitle);
        if (sky != nullptr) break;
        if (whileStarting) whileStarting();
        else Sleep(200);
    }
    if (sky == nullptr) throw std::runtime_error("no sky window within 90 s of the start");
    char took[64];
    std::snprintf(took, sizeof took, "sky window after %.1f s", double(GetTickCount() - start) / 1000.0);
    Log(state, took);
}

void ForgetStartSwitch(Driver::State& state) {
    state.startSwitch.clear();
    state.startWithoutDocument = false;
    state.skyTitle = kPlainSkyTitle;
}

void EndProgram(Driver::State& state) {
    if (state.process.hProcess == nullptr) return;
    // The tour keeps nothing of a run: the program is ended, not asked to quit (a quit could
    // stop on a question about the modified document).
    if (ProgramRunning(state)) {
        TerminateProcess(state.process.hProcess, 1);
        WaitForSingleObject(state.process.hProcess, 10000);
    }
    CloseHandle(state.process.hProcess);
    CloseHandle(state.process.hThread);
    state.process = PROCESS_INFORMATION{};
}

}  // namespace tour
