/*
 * Prints a tree of panes as a spooled document, one panel to a page. DoPrintJob turns the dialog's
 * page range into first and last panels, and PrintDocument opens the spool job and then ends or
 * aborts it. Between those, PrintPages repeats the range for each copy and PrintOneCopy drives the
 * single pages. A failure inside a page travels as an exception up to PrintPages, which turns it
 * into a false result. The current printout and its device context are static, set by the
 * constructor and cleared by the destructor.
 */
#include "framework/printing/printout.h"
#include "foundation/core/exceptions.h"
#include "framework/app/fpu_control.h"
#include "framework/files/file_dialog.h"
#include "framework/windows/alert.h"
#include "render/port/tavrin_gdi.h"
#include <algorithm>

namespace {

LPrintout* gCurrentPrintout = nullptr;
HDC gPrinterDC = nullptr;
const PrinterCalls* gCalls = nullptr;


int CallStartDoc(HDC dc, const DOCINFOA* info) {
    return gCalls != nullptr ? gCalls->startDoc(dc, info) : StartDocA(dc, info);
}
int CallStartPage(HDC dc) { return gCalls != nullptr ? gCalls->startPage(dc) : StartPage(dc); }
int CallEndPage(HDC dc) { return gCalls != nullptr ? gCalls->endPage(dc) : EndPage(dc); }
int CallEndDoc(HDC dc) { return gCalls != nullptr ? gCalls->endDoc(dc) : EndDoc(dc); }
int CallAbortDoc(HDC dc) { return gCalls != nullptr ? gCalls->abortDoc(dc) : AbortDoc(dc); }

}  // namespace

void SetPrinterCallsForTesting(const PrinterCalls* calls) { gCalls = calls; }
LPrintout* LPrintout::GetCurrent() { return gCurrentPrintout; }
HDC LPrintout::GetPrinterDC() { return gPrinterDC; }

LPrintout::LPrintout(PRINTDLGA* record, DOCINFOA* documentInfo, HWND owner)
    : mRecord(record), mDocumentInfo(documentInfo), mOwner(owner) {
    // Registered even without a record; such a printout gets no page size and no printer context.
    gCurrentPrintout = this;
    StoreVisibleState(triState_On);
    if (mRecord == nullptr) return;
    HDC dc = mRecord->hDC;
    // The frame size is passed as int16_t, so a page 40000 units wide is held at 32767 instead of
    // wrapping to a negative width.
    const int width = std::clamp(GetDeviceCaps(dc, HORZRES), 0, 32767);
    const int height = std::clamp(GetDeviceCaps(dc, VERTRES), 0, 32767);
    SetFrameSize(int16_t(width), int16_t(height), false);
    SetImageSize(width, height, false);
    PositionInSuperview(0, 0, false);
    CalcRevealedRect();
    gPrinterDC = dc;
}

LPrintout::~LPrintout() {
    // Subpanes go first, while the port, the focus and the static printer context still exist for
    // their destructors.
    DeleteAllSubPanes();
    // mPrintPort points at a member of this object, so it must stop being the current port before
    // the object dies.
    if (GetCurrentPort() == mPrintPort && mPrintPort != nullptr) SetCurrentPort(nullptr);
    if (LView::GetFocusedView() == this) LView::ClearFocusedView(nullptr);
    DisposeRegion(mPrinterPort.clip);
    mPrinterPort.clip = nullptr;
    mPrintPort = nullptr;
    // The drawing layer is told to forget the context; the context itself is not deleted here.
    if (gPrinterDC != nullptr) TTavrinGDI::Get().ForgetDC(gPrinterDC);
    if (gCurrentPrintout == this) gCurrentPrintout = nullptr;
    gPrinterDC = nullptr;
}

HDC LPrintout::AcquireDC() { return mRecord != nullptr ? mRecord->hDC : nullptr; }
HWND LPrintout::GetNativeWindow() { return mRecord != nullptr ? mRecord->hwndOwner : nullptr; }

bool LPrintout::RestorePortState() {
    // False until BeginPrintPort has set up the port, so drawing before the first page finds no
    // port to restore.
    if (mPrintPort == nullptr) return false;
    if (GetCurrentPort() != mPrintPort) TTavrinGDI::Get().SelectToolboxPort(mPrintPort);
    return true;
}

void LPrintout::ApplyWindowColours() {
    TTavrinGDI::Get().SetDrawColor(&mForeColor);
    TTavrinGDI::Get().SetBackgroundColor(mBackColor);
}

void LPrintout::SetWindowColours(const TRGBColor& fore, const TRGBColor& back) {
    mForeColor = fore;
    mBackColor = back;
}

void LPrintout::CountPrintPanels(uint32_t& across, uint32_t& down) {
    // Both counts start at 1 and only grow here, so PanelFromPage never divides by zero. A
    // printout without subpanes still has one page.
    mAcross = 1;
    mDown = 1;
    TArrayIterator<LPane*> it(mSubPanes);
    for (LPane* pane = nullptr; it.Advance(pane);) {
        uint32_t h = 1, v = 1;
        pane->CountPrintPanels(h, v);
        mAcross = std::max(mAcross, h);
        mDown = std::max(mDown, v);
    }
    across = mAcross;
    down = mDown;
}

void LPrintout::PrintOnePanel(const PanelSpec& panel, RgnHandle clip) {
    // The focus must be on the printout before its own content is drawn; the subpanes then print
    // the same panel over it.
    EstablishFocus(nullptr);
    PrintContent(panel);
    TArrayIterator<LPane*> it(mSubPanes);
    for (LPane* pane = nullptr; it.Advance(pane);) pane->PrintOnePanel(panel, clip);
}

void LPrintout::PanelFromPage(uint32_t page, PanelSpec& panel) {
    // With 3 panels across and 2 down, page 4 has index 3: across first gives column 1, row 2;
    // down first gives column 2, row 2. Page 0 maps to the first panel but keeps its number 0.
    const uint32_t index = page > 0 ? page - 1 : 0;
    if (HasAttribute(kPrintDownFirst)) {
        panel.horizIndex = index / mDown + 1;
        panel.vertIndex = index % mDown + 1;
    } else {
        panel.horizIndex = index % mAcross + 1;
        panel.vertIndex = index / mAcross + 1;
    }
    panel.pageNumber = page;
}

void LPrintout::GetPrintRange(PanelSpec& first, PanelSpec& last, uint16_t& copies) {
    uint32_t firstPage = 1;
    uint32_t lastPage = 32767;
    copies = 1;
    if (mRecord != nullptr) {
        if (mRecord->Flags & PD_PAGENUMS) {
            firstPage = std::max<uint32_t>(mRecord->nFromPage, 1);
            lastPage = std::max<uint32_t>(mRecord->nToPage, 1);
        }
        copies = mRecord->nCopies;
    }
    uint32_t across = 1, down = 1;
    // Must run before PanelFromPage, which divides by the counts this call stores.
    CountPrintPanels(across, down);
    // Six panels and a request for pages 8 to 10 give page 6 alone, and a reversed request for 5
    // to 2 gives page 2.
    lastPage = std::min(lastPage, across * down);
    firstPage = std::min(firstPage, lastPage);
    PanelFromPage(firstPage, first);
    PanelFromPage(lastPage, last);
}

void LPrintout::DoPrintJob() {
    PanelSpec first, last;
    uint16_t copies = 1;
    GetPrintRange(first, last, copies);
    PrintDocument(first, last, copies);
}

void LPrintout::PrintDocument(const PanelSpec& first, const PanelSpec& last, uint16_t copies) {
    // Cleared first, so every early exit leaves the job marked as not printed.
    mJobPrinted = false;
    HDC dc = AcquireDC();
    const int started = CallStartDoc(dc, mDocumentInfo);
    RestoreFPUControlWord();
    // No document was opened, so there is nothing to end or abort, and no alert is shown here.
    if (started <= 0) return;
    // A page the printer refused abandons the job: the spooler drops what it has.
    const bool whole = PrintPages(first, last, copies);
    if (whole)
        mJobPrinted = CallEndDoc(dc) > 0;
    else
        CallAbortDoc(dc);
    RestoreFPUControlWord();
    // Done after the document is closed or aborted and before the alert, so the drawing layer has
    // let go of the context when the message appears.
    TTavrinGDI::Get().ForgetDC(dc);
    if (!whole) ShowListNoteAlert(kFileAlertTexts, 5, 6);
}

bool LPrintout::BeginPrintPort() {
    // The port is built once from the record's context; later copies select the same port again.
    if (mPrintPort == nullptr) {
        if (mRecord == nullptr || mRecord->hDC == nullptr) return false;
        mPrinterPort = GrafPort{};
        mPrinterPort.dc = mRecord->hDC;
        mPrintPort = &mPrinterPort;
    }
    TTavrinGDI::Get().SelectToolboxPort(mPrintPort);
    // The port clips nothing while pages print.
    ClipPortToRect(QDRect{-10000, -10000, 10000, 10000});
    return true;
}

void LPrintout::PrintOneCopy(const PanelSpec& first, const PanelSpec& last) {
    HDC dc = AcquireDC();
    PanelSpec panel = first;
    // The page number ends the loop, not the panel indices, so an override of PanelFromPage must
    // store the page it is given.
    while (panel.pageNumber <= last.pageNumber) {
        int result = CallStartPage(dc);
        RestoreFPUControlWord();
        if (result < 0) ThrowLException(kAssertCode);
        if (mPrintPort != nullptr) {
            // Set again for each page, so a clip left by the panes of the previous page does not
            // cut this one.
            ClipPortToRect(QDRect{-10000, -10000, 10000, 10000});
            PrintOnePanel(panel, nullptr);
        }
        result = CallEndPage(dc);
        RestoreFPUControlWord();
        if (result < 0) ThrowLException(kAssertCode);
        // The next number is computed before the call, so handing over the same panel as the
        // output does no harm.
        PanelFromPage(panel.pageNumber + 1, panel);
    }
}

bool LPrintout::PrintPages(const PanelSpec& first, const PanelSpec& last, uint16_t copies) {
    try {
        for (uint16_t copy = 1; copy <= copies; ++copy) {
            if (!BeginPrintPort()) continue;
            // Dropping the focus makes the first pane of the copy establish it anew in the print
            // port.
            LView::ClearFocusedView(nullptr);
            PrintOneCopy(first, last);
        }
    } catch (...) {
        LView::ClearFocusedView(nullptr);
        return false;
    }
    LView::ClearFocusedView(nullptr);
    return true;
}
