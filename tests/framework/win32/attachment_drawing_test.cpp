// Drawing attachments on real panes: what reaches the window's pixels, what the host still
// draws, and that the drawing state is left as it was.
#include "../layout_test_support.h"
#include "foundation/io/memory_streams.h"
#include "framework/attachments/drawing_attachments.h"
#include "framework/drawing/toolbox_globals.h"
#include "pane_test_support.h"

namespace {

using pane_test::PaneTest;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// It differs from both black and white, so a pixel that is still olive was not drawn on by either.
constexpr COLORREF kOlive = RGB(128, 128, 0);   // what the test paints first

class AttachmentDrawingTest : public PaneTest {
protected:
    void SetUp() override {
        // The base sets up first because the painting below needs the host's window. It goes
        // straight to the window with GDI, past the drawing object, so the test's ground leaves no
        // colour or pen behind there.
        PaneTest::SetUp();
        HDC dc = GetDC(host->Window());
        RECT all{0, 0, 400, 300};
        HBRUSH olive = CreateSolidBrush(kOlive);
        FillRect(dc, &all, olive);
        DeleteObject(olive);
        ReleaseDC(host->Window(), dc);
    }

    COLORREF Pixel(int x, int y) {
        // GDI may hold back drawing calls in a batch for the thread; the flush makes them reach
        // the window before the pixel is read.
        GdiFlush();
        HDC dc = GetDC(host->Window());
        COLORREF c = GetPixel(dc, x, y);
        ReleaseDC(host->Window(), dc);
        return c;
    }

    void Draw(LPane* pane) {
        host->RestorePortState();
        pane->DrawPane(nullptr, true, true);
    }

    // A pane at (100, 50), 60 x 40, in window coordinates.
    LPane* Target() {
        LPane* pane = AddPane("p", 100, 50, 60, 40);
        // Drops whatever adding the pane has logged, so the journal then holds only what the test
        // causes.
        journal.Clear();
        return pane;
    }
};

// Builds the part common to the attachment records: the message as a long, one byte for continuing
// to the host, one byte of 1, then the fields of the class itself.
std::vector<uint8_t> AttachmentStream(int32_t message, bool continueToHost, const std::vector<uint8_t>& rest) {
    layout_test::Bytes bytes;
    bytes.Long(message).Raw({uint8_t(continueToHost ? 1 : 0), 1}).Append(rest);
    return bytes.data;
}

TEST_F(AttachmentDrawingTest, EraseThatStopsTheHostLeavesOnlyTheBackground) {
    LPane* pane = Target();
    pane->Attach(new LEraseAttachment(false));
    Draw(pane);
    EXPECT_EQ(journal.Text(), "");   // the pane's own drawing did not run
    EXPECT_EQ(Pixel(100, 50), kWhite);
    // The pane starts at (100, 50) and measures 60 x 40, so its last pixel is (159, 89). Column
    // 160 and column 99 lie just outside.
    EXPECT_EQ(Pixel(159, 89), kWhite);
    EXPECT_EQ(Pixel(160, 89), kOlive);   // the frame and nothing more
    EXPECT_EQ(Pixel(99, 50), kOlive);

    journal.Clear();
    pane->Attach(new LEraseAttachment(true), nullptr);
    Draw(pane);
    EXPECT_EQ(journal.Text(), "");   // one attachment that stops is enough
}

TEST_F(AttachmentDrawingTest, EraseThatGoesOnLetsTheHostDraw) {
    LPane* pane = Target();
    pane->Attach(new LEraseAttachment(true));
    Draw(pane);
    EXPECT_EQ(journal.Text(), "p.draw");
}

TEST_F(AttachmentDrawingTest, DefaultBorderIsOneBlackPixelAndRestoresPenAndColours) {
    LPane* pane = Target();
    pane->Attach(new LBorderAttachment(nullptr, nullptr, nullptr));
    // Draw is not used here because its RestorePortState would come after the colours and pen are
    // set and could replace them. The order is port first, then the state to preserve, then the
    // drawing.
    host->RestorePortState();
    TTavrinGDI& gdi = TTavrinGDI::Get();
    TRGBColor red(0xFFFF, 0, 0), green(0, 0xFFFF, 0);
    gdi.SetDrawColor(&red);
    gdi.SetBackgroundColor(green);
    ToolboxPenState pen;
    // Points are given as v, h, so this pen is 4 high and 5 wide. Unequal sides let the later
    // check notice a swap.
    pen.size = QDPoint{4, 5};
    pen.mode = 10;
    gdi.ApplyPenState(pen);
    pane->DrawPane(nullptr, true, true);

    for (auto [x, y] : {std::pair{100, 50}, {159, 50}, {100, 89}, {159, 89}, {130, 50}, {100, 70}})
        EXPECT_EQ(Pixel(x, y), kBlack) << x << "," << y;
    EXPECT_EQ(Pixel(101, 51), kOlive);   // one pixel wide
    EXPECT_EQ(Pixel(158, 88), kOlive);
    EXPECT_EQ(Pixel(160, 50), kOlive);

    // The border draws in black with a pen of one pixel, so finding red, green and the 4 x 5 pen
    // afterwards means that it put back what it had changed.
    TRGBColor draw, back;
    gdi.GetDrawColor(draw);
    gdi.GetBackgroundColor(back);
    EXPECT_EQ(draw, red);
    EXPECT_EQ(back, green);
    ToolboxPenState after = gdi.ReadPenState();
    EXPECT_EQ(after.size.h, 5);
    EXPECT_EQ(after.size.v, 4);
    EXPECT_EQ(after.mode, 10);
}

TEST_F(AttachmentDrawingTest, PaintFillsTheFrameInsetByThePenSize) {
    LPane* pane = Target();
    ToolboxPenState pen;
    pen.size = QDPoint{2, 2};
    TRGBColor blue(0, 0, 0xFFFF);
    pane->Attach(new LPaintAttachment(&pen, &blue, nullptr));
    Draw(pane);
    // The 2 x 2 pen moves each edge in by two pixels: the fill starts at (102, 52) and ends at
    // (157, 87), with the olive ground left around it.
    EXPECT_EQ(Pixel(101, 51), kOlive);
    EXPECT_EQ(Pixel(102, 52), RGB(0, 0, 255));
    EXPECT_EQ(Pixel(157, 87), RGB(0, 0, 255));
    EXPECT_EQ(Pixel(158, 88), kOlive);
    EXPECT_EQ(journal.Text(), "p.draw");
}

TEST_F(AttachmentDrawingTest, ColourEraseUsesItsOwnPairAndPutsTheColoursBack) {
    LPane* pane = Target();
    // The second colour is the background, and that is the one an erase fills with, so cyan is
    // expected on screen and not black or the port's yellow.
    pane->Attach(new LColorEraseAttachment(TRGBColor(0, 0, 0), TRGBColor(0, 0xFFFF, 0xFFFF)));
    host->RestorePortState();
    TRGBColor red(0xFFFF, 0, 0);
    TTavrinGDI::Get().SetDrawColor(&red);
    TTavrinGDI::Get().SetBackgroundColor(TRGBColor(0xFFFF, 0xFFFF, 0));
    pane->DrawPane(nullptr, true, true);
    EXPECT_EQ(Pixel(130, 70), RGB(0, 255, 255));
    TRGBColor draw, back;
    TTavrinGDI::Get().GetDrawColor(draw);
    TTavrinGDI::Get().GetBackgroundColor(back);
    EXPECT_EQ(draw, red);
    EXPECT_EQ(back, TRGBColor(0xFFFF, 0xFFFF, 0));
}

TEST_F(AttachmentDrawingTest, StreamBorderWithPatternTwoDrawsGrey) {
    LPane* pane = Target();
    // pen 3 x 3, copy, pattern 2 (grey), black on white
    layout_test::Bytes record;
    record.Short(3).Short(3).Short(8).Short(2).Short(0).Short(0).Short(0).Short(0xFFFF).Short(0xFFFF).Short(0xFFFF);
    std::vector<uint8_t> data = AttachmentStream(812, true, record.data);
    LDataStream stream(data.data(), int32_t(data.size()));
    // The default host has to be set before the attachment is built: the stream constructor takes
    // it from there and attaches itself, so no Attach call follows.
    LAttachable::SetDefaultHost(pane);
    auto* border = new LBorderAttachment(&stream);
    ASSERT_EQ(border->GetHost(), pane);
    EXPECT_EQ(border->GetTriggerMessage(), msg_DrawOrPrint);   // not the record's 812
    // The record holds only the pattern number; the pen state has to hold the eight bytes of that
    // standard pattern.
    EXPECT_TRUE(std::equal(border->GetPenState().pattern, border->GetPenState().pattern + 8, StandardPattern(2)));
    Draw(pane);
    // The grey pattern alternates black and white along each row of the 3-pixel edge.
    int black = 0, white = 0;
    // Row 51 is the middle of the top edge, which covers rows 50 to 52. Eight pixels are one full
    // pattern width, so four of each colour are found wherever the pattern starts, and the
    // neighbour test rules out solid runs.
    for (int x = 110; x < 118; ++x) {
        COLORREF c = Pixel(x, 51);
        black += c == kBlack;
        white += c == kWhite;
        EXPECT_NE(c, Pixel(x + 1, 51)) << x;
    }
    EXPECT_EQ(black, 4);
    EXPECT_EQ(white, 4);
    EXPECT_EQ(Pixel(130, 70), kOlive);   // inside the outline
}

TEST_F(AttachmentDrawingTest, StreamRecordsOfEachClassAndAShortRecord) {
    LPane* pane = Target();
    LAttachable::SetDefaultHost(pane);
    layout_test::Bytes colours;
    // Six different channel values, so a swapped channel or a swapped pair of colours shows up.
    colours.Short(1).Short(2).Short(3).Short(4).Short(5).Short(6);
    std::vector<uint8_t> data = AttachmentStream(0, false, colours.data);
    LDataStream stream(data.data(), int32_t(data.size()));
    auto* erase = new LColorEraseAttachment(&stream);
    EXPECT_EQ(erase->GetForeColor(), TRGBColor(1, 2, 3));
    EXPECT_EQ(erase->GetBackColor(), TRGBColor(4, 5, 6));
    EXPECT_FALSE(erase->GetContinueToHost());
    EXPECT_EQ(erase->GetTriggerMessage(), msg_DrawOrPrint);

    layout_test::Bytes pen;
    // In order: pen height 2, width 5, mode 8, pattern 3, then the two colours, 9 8 7 and 6 5 4.
    pen.Short(2).Short(5).Short(8).Short(3).Short(9).Short(8).Short(7).Short(6).Short(5).Short(4);
    // This replaces the bytes under the first stream, which is not read again after this point.
    // Each later record needs a stream of its own.
    data = AttachmentStream(0, true, pen.data);
    LDataStream paintStream(data.data(), int32_t(data.size()));
    auto* paint = new LPaintAttachment(&paintStream);
    EXPECT_EQ(paint->GetPenState().size.v, 2);   // in point order
    EXPECT_EQ(paint->GetPenState().size.h, 5);
    EXPECT_EQ(paint->GetForeColor(), TRGBColor(9, 8, 7));
    EXPECT_EQ(paint->GetBackColor(), TRGBColor(6, 5, 4));

    // The same pointer is used again at the end, where it must show the third attachment, so the
    // pane adds to its list in place.
    const TArray<LAttachment*>* attached = pane->GetAttachments();
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(attached->GetCount(), 2u);

    // A record cut short takes what is there: the missing channels are 0.
    data = AttachmentStream(0, true, {0, 1, 0, 2});
    LDataStream shortStream(data.data(), int32_t(data.size()));
    auto* cut = new LColorEraseAttachment(&shortStream);
    EXPECT_EQ(cut->GetForeColor(), TRGBColor(1, 2, 0));
    EXPECT_EQ(cut->GetBackColor(), TRGBColor(0, 0, 0));
    EXPECT_EQ(attached->GetCount(), 3u);
}

}  // namespace
