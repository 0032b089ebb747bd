// The program's entry.
#include "app/program/run_program.h"
#include "framework/app/program_entry.h"
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    return StartProgram(instance, commandLine != nullptr ? commandLine : "", RunProgram);
}
