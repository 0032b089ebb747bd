#pragma once
// The system's print dialog over a PRINTDLGA record, run as a modal phase of the program.
#include <windows.h>
#include <commdlg.h>

// Test seam: a runner takes every print dialog in place of the system's. It fills the
// record (its hDC above all) and answers true, or false for a cancel.
using PrintDialogRunner = bool (*)(PRINTDLGA& record);
void SetPrintDialogRunner(PrintDialogRunner runner);

// True when the user confirmed; the record then holds the printer's device context.
bool RunSystemPrintDialog(PRINTDLGA& record);
