#pragma once
// The system's print dialog over a PRINTDLGA record, run as a modal phase of the program.
#include <windows.h>
#include <commdlg.h>
#include <string>
#include <vector>

// Test seam: a runner takes every print dialog in place of the system's. It fills the
// record (its hDC above all) and answers true, or false for a cancel.
using PrintDialogRunner = bool (*)(PRINTDLGA& record);
void SetPrintDialogRunner(PrintDialogRunner runner);

// The printers the system offers, and the name of its default one (empty when it has none).
struct PrinterInfo {
    std::string name;
    std::string port;
};
struct PrinterChoice {
    std::vector<PrinterInfo> printers;
    std::string defaultName;
};
// Test seam: the printers in place of the system's list. Null: the system's list, which is
// not looked at while a dialog runner stands in for the system.
using PrinterLister = PrinterChoice (*)();
void SetPrinterListerForTesting(PrinterLister lister);

// The printer to offer when the system has no default one: one that prints to a file (a PDF
// printer or the FILE: port) first, else the first listed. Null when none is listed.
const PrinterInfo* PrinterToOffer(const PrinterChoice& choice);

// True when there is a printer the dialog would offer.
bool HasPrinterToOffer();

// True when the user confirmed; the record then holds the printer's device context. Without
// any printer the user is told so and nothing else is shown; without a default printer the
// dialog opens on the printer PrinterToOffer picks.
bool RunSystemPrintDialog(PRINTDLGA& record);
