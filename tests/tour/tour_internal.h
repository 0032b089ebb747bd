#pragma once
// What the tour's runner and driver share: the program's process, the folders, the running
// step and the log.
#include "tour/tour_driver.h"

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace tour {

// The title a plain start's sky windows start with.
constexpr const char* kPlainSkyTitle = "Caelix - ";

struct Driver::State {
    std::string program;        // Caelix.exe (a Windows path)
    std::string output;         // screenshots, log, user data folder and document
    PROCESS_INFORMATION process{};
    std::string stepOrder;
    std::string stepName;
    int shots = 0;              // screenshots of the running step
    std::ofstream log;
    // The start's switch (empty: none) and the title its sky windows start with.
    std::string startSwitch;
    bool startWithoutDocument = false;   // the switch is the whole command line
    std::string skyTitle = kPlainSkyTitle;
};

struct Step {
    std::string order;
    std::string name;
    StepFunction function;
};
std::vector<Step>& Steps();

// A Unix path (as CMake passes it) as wine's Windows path; a Windows path stays.
std::string WindowsPath(const std::string& path);
// A 32-bit top-down bitmap of the size, whose pixels `bits` gets (blue in the low byte).
HBITMAP NewPixelBitmap(HDC dc, int width, int height, void** bits);
// A menu or button text as a person reads it: without '&' and without the shortcut after the
// tab (which `shortcut` gets), an ellipsis character as "...".
void SplitMenuText(const std::string& raw, std::string& text, std::string& shortcut);
// A menu path as "View > Horizon".
std::string PathText(const std::vector<std::string>& path);
// Writes the picture as a PNG; false when it could not.
bool WritePng(const Picture& picture, const std::string& path);

// Starting and ending the program (tour_program.cpp).
// `whileStarting`, when given, is called between the looks for the sky window.
void StartProgram(Driver::State& state, const std::function<void()>& whileStarting = {});
// Starts the program with a new user folder and returns at once; `quiet` leaves out the
// first start's questions.
void LaunchProgram(Driver::State& state, bool quiet);
// Back to the plain start (no switch) for the next StartProgram.
void ForgetStartSwitch(Driver::State& state);
void EndProgram(Driver::State& state);
bool ProgramRunning(const Driver::State& state);
void Log(Driver::State& state, const std::string& line);

}  // namespace tour
