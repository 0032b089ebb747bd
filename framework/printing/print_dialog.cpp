#include "framework/printing/print_dialog.h"

#include "framework/app/fpu_control.h"
#include "framework/windows/window_layering.h"

namespace {
PrintDialogRunner gRunner = nullptr;
}

void SetPrintDialogRunner(PrintDialogRunner runner) { gRunner = runner; }

bool RunSystemPrintDialog(PRINTDLGA& record) {
    SuspendWindowsForModal(nullptr);
    const bool confirmed = gRunner != nullptr ? gRunner(record) : PrintDlgA(&record) != FALSE;
    // Printer drivers may leave the floating-point unit as they like it.
    RestoreFPUControlWord();
    ResumeWindowsAfterModal();
    return confirmed;
}
