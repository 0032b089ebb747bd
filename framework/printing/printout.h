#pragma once
// LPrintout: a view the size of one printer page that prints its subpanes page by page into
// the printer's device context. Content larger than a page is cut into panels, one per page.
#include "framework/views/view.h"
#include "toolbox/win32/ports.h"
#include <cstdint>
#include <windows.h>
#include <commdlg.h>

// Pages run down the columns first.
inline constexpr uint32_t kPrintDownFirst = 0x80000000u;

// The printer calls a job makes; a test puts its own in place of the system's.
struct PrinterCalls {
    int (*startDoc)(HDC dc, const DOCINFOA* info) = nullptr;
    int (*startPage)(HDC dc) = nullptr;
    int (*endPage)(HDC dc) = nullptr;
    int (*endDoc)(HDC dc) = nullptr;
    int (*abortDoc)(HDC dc) = nullptr;
};
// Null: the system's calls.
void SetPrinterCallsForTesting(const PrinterCalls* calls);

class LPrintout : public LView {
public:
    LPrintout(PRINTDLGA* record, DOCINFOA* documentInfo, HWND owner);
    ~LPrintout() override;

    // The printout that exists (printing is in progress), else null; and its printer DC.
    static LPrintout* GetCurrent();
    static HDC GetPrinterDC();

    virtual void DoPrintJob();
    // Whether the last job reached the printer whole.
    bool JobPrinted() const { return mJobPrinted; }
    virtual void PrintDocument(const PanelSpec& first, const PanelSpec& last, uint16_t copies);
    virtual void PanelFromPage(uint32_t page, PanelSpec& panel);
    virtual void GetPrintRange(PanelSpec& first, PanelSpec& last, uint16_t& copies);
    // False when a page failed: the job is to be abandoned.
    virtual bool PrintPages(const PanelSpec& first, const PanelSpec& last, uint16_t copies);

    HDC AcquireDC() override;
    HWND GetNativeWindow() override;
    GrafPtr GetOwnerPort() override { return mPrintPort; }
    GrafPtr GetFocusPort() override { return mPrintPort; }
    bool RestorePortState() override;
    void ApplyWindowColours() override;
    void SetWindowColours(const TRGBColor& fore, const TRGBColor& back) override;
    void CountPrintPanels(uint32_t& across, uint32_t& down) override;
    void PrintOnePanel(const PanelSpec& panel, RgnHandle clip) override;

    bool HasAttribute(uint32_t mask) const { return (mAttributes & mask) != 0; }
    void SetAttributes(uint32_t attributes) { mAttributes = attributes; }
    uint32_t GetPanelsAcross() const { return mAcross; }
    uint32_t GetPanelsDown() const { return mDown; }

private:
    bool BeginPrintPort();
    void PrintOneCopy(const PanelSpec& first, const PanelSpec& last);

    PRINTDLGA* mRecord = nullptr;
    bool mJobPrinted = false;
    DOCINFOA* mDocumentInfo = nullptr;
    HWND mOwner = nullptr;
    GrafPtr mPrintPort = nullptr;
    GrafPort mPrinterPort;
    uint32_t mAttributes = 0;
    uint32_t mAcross = 1;
    uint32_t mDown = 1;
    TRGBColor mForeColor{0, 0, 0};
    TRGBColor mBackColor{0xFFFF, 0xFFFF, 0xFFFF};
};
