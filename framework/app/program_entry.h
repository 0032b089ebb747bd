#pragma once
// The program's start: one instance only, the process prepared for the framework, the
// toolbox layer and the resource file opened, the window classes registered and the
// hidden frame window made; then the main body; then the orderly end.
#include <cstdint>
#include <string>
#include <string_view>
#include <windows.h>

using RunProgramProc = void (*)();

// WinMain's work: 1 after a hand-over to a running instance, 0 otherwise (a normal end and
// every start-up failure, which is shown with the stop alert first).
int StartProgram(HINSTANCE instance, std::string_view commandLine, RunProgramProc runProgram);

// The instance every resource of the program file and every window is made with.
extern HINSTANCE gProgramInstance;
// The command line as given, whole (any length).
extern std::string gProgramCommandLine;

// The media layer's major version: 0 when the query fails or it is older than 4.0.3.
int QuickTimeMajorVersion();
// True from version 6 on; otherwise shows the version message and answers false.
bool CheckQuickTimeVersion();
void StartQuickTimeMovies();
bool IsQuickTimeReady();

// The four window classes (frame, "LWindowClass", "LViewClass", "LDialogClass").
void RegisterFrameworkWindowClasses(HINSTANCE instance);
// The hidden frame window; null when it could not be made.
HWND CreateFrameWindow(HINSTANCE instance);

// The program's resource file: the program file itself, else "Win32Data.qtr" (string 6)
// in the program folder; -1 when neither opens.
int16_t OpenProgramResourceFile();

// A string of the program file's string table ("" when missing).
std::string LoadProgramString(UINT id);

// Test seam: the program file's path in place of the running module's; null restores it.
void SetProgramPathForTesting(const char* path);
