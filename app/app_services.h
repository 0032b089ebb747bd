#pragma once
// What the preferences window, the image editor and printing ask of the application, in one
// record: the program's start fills the print style, the application the rest while it lasts.
#include "app/printing/document_printing.h"
#include "toolbox/result_codes.h"

struct TWindowPlacement;

struct TAppServices {
    // What closing the preferences window does to save the preferences; its answer is the
    // save's result (a failure is told to the user).
    OSErr (*savePreferences)() = nullptr;
    // The application's own reset that the factory-defaults button runs between its steps.
    void (*resetToFactory)() = nullptr;
    // The shared place of the preferences and options windows (null: the layout's place).
    TWindowPlacement* preferencePlacement = nullptr;
    // The preferences' placement whose size new image editors take and in which every editor
    // keeps its own (null: one kept for the run).
    TWindowPlacement* imageEditorPlacement = nullptr;
    // The white sky that documents print in.
    PrintStyleHooks printStyle;
};

void InstallAppServices(const TAppServices& services);
const TAppServices& AppServices();
