#pragma once
// Printing a document's sky on one page: the print dialog (one record for the whole run,
// owned by the window that asks each time), and the job that moves the scene onto the page
// with the same field of view, in the print style, and back into its window.
class TCaelixDoc;

// The print style around a job: whether the document shows it already, and entering and
// leaving it (the application services'). Unset hooks print in the document's own style.
struct PrintStyleHooks {
    bool (*isOn)(TCaelixDoc& document) = nullptr;
    void (*enter)(TCaelixDoc& document) = nullptr;
    void (*leave)(TCaelixDoc& document) = nullptr;

    explicit operator bool() const { return isOn != nullptr && enter != nullptr && leave != nullptr; }
};

// True when the user confirmed the print dialog; false without a document window.
bool RunPrintDialog(TCaelixDoc& document);
enum class PrintOutcome { kPrinted, kCancelled, kFailed };
// Prints the sky, after the dialog when ask is set. Shift held fits the page. Without the
// dialog a printer chosen before is used; with none, or a job the printer refused, the
// outcome is a failure.
PrintOutcome PrintSelf(TCaelixDoc& document, bool ask);
// The printer settings the dialog kept, freed at the end of the run.
void ReleasePrintRecord();
