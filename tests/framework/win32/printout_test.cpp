// Printing: the page range, panels from pages in both orders, the page loop with copies,
// and a page the printer refuses, through printer calls that record what a job does.
#include "framework/printing/printout.h"
#include "framework/windows/alert.h"
#include "render/port/tavrin_gdi.h"
#include "tests/framework/win32/pane_test_support.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> gCalls;
int gFailStartPageAt = 0;   // the nth StartPage fails; 0: none
int gStartPages = 0;
// Handed back by StartDocRec as the job's start result; a value of zero or less means failure, as
// with the Windows StartDoc.
int gStartDocResult = 1;
int gAlerts = 0;

int StartDocRec(HDC, const DOCINFOA* info) {
    gCalls.push_back(std::string("doc:") + (info != nullptr && info->lpszDocName ? info->lpszDocName : ""));
    return gStartDocResult;
}
// The call is logged before its result is decided, so a refused page still leaves a "start" in the
// log. The counter goes up before the comparison, so the first call is number 1 and a setting of 0
// never matches.
int StartPageRec(HDC) {
    gCalls.push_back("start");
    return ++gStartPages == gFailStartPageAt ? -1 : 1;
}
int EndPageRec(HDC) {
    gCalls.push_back("end");
    return 1;
}
int EndDocRec(HDC) {
    gCalls.push_back("enddoc");
    return 1;
}
int AbortDocRec(HDC) {
    gCalls.push_back("abort");
    return 1;
}
// The last four functions share one signature, so a swapped pair would still compile and only show
// up as a wrong log.
const PrinterCalls kRecorder{StartDocRec, StartPageRec, EndPageRec, EndDocRec, AbortDocRec};

// Answers at once, so a test that raises an alert doesn't wait for a user.
uint32_t CountAlert(const AlertRequest&) {
    ++gAlerts;
    return kAlertAnswerOK;
}

// Content of a chosen number of panels that notes every panel it prints and the device
// context it was given.
class PanelContent : public LPane {
public:
    PanelContent(uint32_t across, uint32_t down)
        : LPane(pane_test::MakePaneRecord(1, 0, 0, 100, 100)), mAcross(across), mDown(down) {}
    void CountPrintPanels(uint32_t& across, uint32_t& down) override {
        across = mAcross;
        down = mDown;
    }
    // Notes a panel as column,row#page, with both indexes counted from 1: "2,1#2" is the second
    // column of the first row, printed as page 2. The device context is read during the draw,
    // since it may be a different one once the job is over.
    void PrintContent(const PanelSpec& panel) override {
        printed.push_back(std::to_string(panel.horizIndex) + "," + std::to_string(panel.vertIndex) + "#" +
                          std::to_string(panel.pageNumber));
        gCalls.push_back("draw");
        dcs.push_back(TTavrinGDI::Get().CurrentDC());
    }
    std::vector<std::string> printed;
    std::vector<HDC> dcs;

private:
    uint32_t mAcross;
    uint32_t mDown;
};

class Printing : public testing::Test {
protected:
    void SetUp() override {
        gCalls.clear();
        gFailStartPageAt = 0;
        gStartPages = 0;
        gStartDocResult = 1;
        gAlerts = 0;
        SetPrinterCallsForTesting(&kRecorder);
        SetAlertAnswerer(CountAlert);
        // A memory context compatible with the screen stands in for the printer, so the tests run
        // without one. The printouts are locals of the test bodies and are gone before TearDown
        // deletes it.
        printerDC = CreateCompatibleDC(nullptr);
        record.lStructSize = sizeof(record);
        record.hDC = printerDC;
        record.nCopies = 1;
        info.cbSize = sizeof(info);
        info.lpszDocName = "Sky";
    }
    void TearDown() override {
        SetPrinterCallsForTesting(nullptr);
        SetAlertAnswerer(nullptr);
        DeleteDC(printerDC);
    }
    // The printout is the default superview only while the content is constructed; the earlier
    // default is put back so that later panes don't land in a printout that has ended.
    PanelContent* AddContent(LPrintout& printout, uint32_t across, uint32_t down) {
        LView* saved = LPane::GetDefaultSuperView();
        LPane::SetDefaultSuperView(&printout);
        auto* content = new PanelContent(across, down);
        LPane::SetDefaultSuperView(saved);
        printout.SyncSubPaneState(content);   // shown inside the shown printout
        return content;
    }
    HDC printerDC = nullptr;
    PRINTDLGA record{};
    DOCINFOA info{};
};

// The inner block ends the printout's life before the last two checks, which need it destroyed.
TEST_F(Printing, TheFrameIsThePrintablePageAndThePrintoutIsCurrentWhileItLives) {
    {
        LPrintout printout(&record, &info, nullptr);
        QDRect frame;
        printout.GetFrameRectInWindow(frame);
        EXPECT_EQ(frame.right - frame.left, GetDeviceCaps(printerDC, HORZRES));
        EXPECT_EQ(frame.bottom - frame.top, GetDeviceCaps(printerDC, VERTRES));
        EXPECT_EQ(LPrintout::GetCurrent(), &printout);
        EXPECT_EQ(LPrintout::GetPrinterDC(), printerDC);
        EXPECT_EQ(printout.AcquireDC(), printerDC);
        EXPECT_TRUE(printout.IsVisible());
    }
    EXPECT_EQ(LPrintout::GetCurrent(), nullptr);
    EXPECT_EQ(LPrintout::GetPrinterDC(), nullptr);
}

// One job and the panels it should print, in order; from and to are used only when pageRange is
// set.
struct RangeCase {
    uint32_t across, down;
    bool pageRange;
    uint16_t from, to;
    uint32_t attributes;
    std::vector<std::string> printed;
};

class PrintRange : public Printing, public testing::WithParamInterface<RangeCase> {};

TEST_P(PrintRange, PrintsThePanelsOfThePagesAskedForOnePerPage) {
    const RangeCase& c = GetParam();
    if (c.pageRange) {
        record.Flags = PD_PAGENUMS;
        record.nFromPage = c.from;
        record.nToPage = c.to;
    }
    LPrintout printout(&record, &info, nullptr);
    printout.SetAttributes(c.attributes);
    PanelContent* content = AddContent(printout, c.across, c.down);
    printout.DoPrintJob();
    EXPECT_EQ(content->printed, c.printed);
    std::vector<std::string> expected{"doc:Sky"};
    // One start, draw, end triple per expected panel. Comparing the whole log also rules out a
    // draw outside a page, an extra page or an abort.
    for (size_t i = 0; i < c.printed.size(); ++i) expected.insert(expected.end(), {"start", "draw", "end"});
    expected.push_back("enddoc");
    EXPECT_EQ(gCalls, expected);
    for (HDC dc : content->dcs) EXPECT_EQ(dc, printerDC);
}

// With 3 rows printed down first, page 4 is the first one past column 1, hence "2,1#4". In the 2
// by 1 case both 7 and 9 come down to page 2, so one page prints rather than none; a first page of
// 0 starts at page 1.
INSTANTIATE_TEST_SUITE_P(
    Ranges, PrintRange,
    testing::Values(
        // Every panel, row by row.
        RangeCase{2, 2, false, 0, 0, 0, {"1,1#1", "2,1#2", "1,2#3", "2,2#4"}},
        // The last page is cut to the content; a first page past it to the last.
        RangeCase{2, 2, true, 3, 10, 0, {"1,2#3", "2,2#4"}},
        RangeCase{2, 1, true, 7, 9, 0, {"2,1#2"}},
        RangeCase{2, 2, true, 0, 1, 0, {"1,1#1"}},
        // Down the columns first: 2 columns of 3 rows.
        RangeCase{2, 3, true, 2, 4, kPrintDownFirst, {"1,2#2", "1,3#3", "2,1#4"}},
        // Content without panels of its own prints as one page.
        RangeCase{1, 1, false, 0, 0, 0, {"1,1#1"}}));

// Two panels in three copies give six pages: each copy is complete before the next begins, and
// page numbers start again at 1.
TEST_F(Printing, CopiesPrintTheWholeRangeInOrder) {
    record.nCopies = 3;
    LPrintout printout(&record, &info, nullptr);
    PanelContent* content = AddContent(printout, 2, 1);
    printout.DoPrintJob();
    EXPECT_EQ(content->printed,
              (std::vector<std::string>{"1,1#1", "2,1#2", "1,1#1", "2,1#2", "1,1#1", "2,1#2"}));
    EXPECT_EQ(gCalls.back(), "enddoc");
}

// Two copies of four panels would be eight pages. The second StartPage returns -1, so that page
// gets neither a draw nor an "end", the job closes with "abort" in place of "enddoc", and the
// second copy is never begun.
TEST_F(Printing, APageThePrinterRefusesAbortsTheJobAndTellsTheUser) {
    record.nCopies = 2;
    gFailStartPageAt = 2;
    LPrintout printout(&record, &info, nullptr);
    PanelContent* content = AddContent(printout, 2, 2);
    printout.DoPrintJob();
    EXPECT_EQ(content->printed, (std::vector<std::string>{"1,1#1"}));
    EXPECT_EQ(gCalls, (std::vector<std::string>{"doc:Sky", "start", "draw", "end", "start", "abort"}));
    EXPECT_EQ(gAlerts, 1);
    // Nothing keeps drawing into the printer's device context.
    EXPECT_NE(TTavrinGDI::Get().CurrentDC(), printerDC);
    EXPECT_EQ(LView::GetFocusedView(), nullptr);
}

// A start result of 0 stops the job before any page. Neither "enddoc" nor "abort" follows, and
// unlike a refused page it raises no alert.
TEST_F(Printing, AJobThatCannotStartPrintsNothingAndEndsNothing) {
    gStartDocResult = 0;
    LPrintout printout(&record, &info, nullptr);
    PanelContent* content = AddContent(printout, 1, 1);
    printout.DoPrintJob();
    EXPECT_TRUE(content->printed.empty());
    EXPECT_EQ(gCalls, (std::vector<std::string>{"doc:Sky"}));
    EXPECT_EQ(gAlerts, 0);
}

}  // namespace
