// Colour swatches from a compiled layout, picked through the colour picker seam: the colour
// message and its colour, cancels, unchanged colours and silent swatches, releases outside,
// the looks of each state read back from pixels, and the colour table's grid.
#include "support/win32/window_pixels.h"
#include "control_test_support.h"
#include "framework/controls/colour_swatches.h"
#include "toolbox/win32/colour_picker.h"
#include "foundation/values/rgb_color.h"
#include <windows.h>

namespace {

// A colour as the drawing object puts it on the screen.
COLORREF Drawn(uint16_t red, uint16_t green, uint16_t blue) {
    // The expected value passes through the same 16-bit to 8-bit conversion as the drawing, so
    // channels such as 0x7FFF need no rounding by hand.
    return COLORREF(ColorRefFromRGB(TRGBColor(red, green, blue)) & 0x00FFFFFF);   // without the palette flag
}

constexpr int16_t kSwatchesLayout = 29974;

struct Pick {
    std::string prompt;
    TRGBColor initial;
};
// One entry for each time a swatch opens the picker, so its size also shows when a click or
// release did not open it.
std::vector<Pick> gPicks;
bool gConfirm = true;
TRGBColor gAnswer(0, 0xFFFF, 0);

// Stands in for the colour dialog. The prompt is a Pascal string, with its length in the first
// byte. The answer is written even when the pick is cancelled, so a swatch that takes it without
// looking at the result is caught.
bool Picker(const unsigned char* prompt, const TRGBColor& initial, TRGBColor& chosen) {
    gPicks.push_back({std::string(reinterpret_cast<const char*>(prompt + 1), prompt[0]), initial});
    chosen = gAnswer;
    return gConfirm;
}

// The defaulted comparison lets a whole list of announcements be checked in one expectation, which
// covers their number and order too.
struct HeardColour {
    int32_t number;
    intptr_t control;
    uint16_t red, green, blue;
    bool operator==(const HeardColour&) const = default;
};

class ColourListener : public LListener {
public:
    void ReceiveMessage(TMessage* message) override {
        // Other kinds of message are passed over, so the list counts colour announcements alone.
        // The values are copied out, and nothing refers to the message after the call.
        if (auto* colour = dynamic_cast<TColourMessage*>(message)) {
            const TRGBColor& c = colour->GetColour();
            heard.push_back({message->GetNumber(), message->GetSecondValue(), c.Red(), c.Green(), c.Blue()});
        }
    }
    std::vector<HeardColour> heard;
};

class SwatchTest : public control_test::ControlLayoutTest {
protected:
    SwatchTest() : ControlLayoutTest(kSwatchesLayout) {}
    void SetUp() override {
        gPicks.clear();
        gConfirm = true;
        gAnswer = TRGBColor(0, 0xFFFF, 0);
        // The seam is set before any click, so no real dialog can open and wait for a user.
        SetColourPicker(Picker);
        ControlLayoutTest::SetUp();
        LPane::SetDefaultSuperView(host.get());
        HDC dc = GetDC(host->Window());
        RECT all{0, 0, 400, 300};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        ReleaseDC(host->Window(), dc);
    }
    void TearDown() override {
        SetColourPicker(nullptr);
        ControlLayoutTest::TearDown();
    }
    COLORREF Pixel(int x, int y) {
        return caelix_test::WindowPixel(host->Window(), x, y);
    }
    void Draw(LPane* pane) {
        host->RestorePortState();
        pane->DrawPane(nullptr, true, true);
    }
    // A press and release inside: no button is down, so the click ends at once inside.
    void Click(LControl* swatch) {
        // The click is aimed from the frame in window coordinates, five pixels in from its corner,
        // so it follows the swatch if the layout moves it.
        QDRect frame;
        swatch->GetFrameRectInWindow(frame);
        SMouseDownEvent click = pane_test::MakeClick(int16_t(frame.left + 5), int16_t(frame.top + 5), 100);
        host->RestorePortState();
        swatch->OnClick(click);
    }
    // A colour message carries its control's address as the second value; this gives the same
    // number to compare with.
    static intptr_t Self(LControl* c) { return reinterpret_cast<intptr_t>(c); }
    ColourListener listener;
};

TEST_F(SwatchTest, AConfirmedPickIsTakenDrawnAndAnnouncedOnce) {
    auto* swatch = Find<TColourSwatchControl>("bevl");
    ASSERT_NE(swatch, nullptr);
    swatch->AttachListener(&listener);
    Click(swatch);
    ASSERT_EQ(gPicks.size(), 1u);
    EXPECT_EQ(gPicks[0].prompt, "Line colour");
    // The picker is opened with the swatch's present colour, red, before the answer replaces it.
    EXPECT_EQ(gPicks[0].initial.Red(), 0xFFFF);
    TRGBColor now;
    swatch->GetSwatchColour(now);
    EXPECT_EQ(now.Green(), 0xFFFF);
    EXPECT_FALSE(swatch->IsPressed());
    EXPECT_EQ(listener.heard, (std::vector<HeardColour>{{6401, Self(swatch), 0, 0xFFFF, 0}}));
    EXPECT_EQ(Pixel(20 + 15, 20 + 10), RGB(0, 255, 0));   // drawn at once
    // The same colour again: nothing announced.
    Click(swatch);
    // The picker answers green again and the swatch is already green, so the count stays at the
    // one from the first click.
    EXPECT_EQ(listener.heard.size(), 1u);
}

TEST_F(SwatchTest, CancelsReleasesOutsideAndSilentSwatchesSendNothing) {
    auto* swatch = Find<LGAColorSwatchControl>("flat");
    ASSERT_NE(swatch, nullptr);
    swatch->AttachListener(&listener);
    gConfirm = false;
    Click(swatch);
    EXPECT_EQ(gPicks.size(), 1u);
    TRGBColor now;
    swatch->GetSwatchColour(now);
    // The cancelled pick had already written green to its output, so blue here shows that the
    // swatch dropped the answer.
    EXPECT_EQ(now.Blue(), 0xFFFF);
    swatch->SetPressed(true);
    // The false marks a release outside the part. The swatch comes up again, and the pick count
    // stays at the one from the click above.
    swatch->ReleasePart(1, false);
    EXPECT_EQ(gPicks.size(), 1u);
    EXPECT_FALSE(swatch->IsPressed());
    EXPECT_TRUE(listener.heard.empty());

    auto* mute = Find<TColourSwatchControl>("mute");
    mute->AttachListener(&listener);
    // Confirms again, so that the silence checked below comes from the swatch and not from a
    // cancelled pick.
    gConfirm = true;
    Click(mute);
    mute->GetSwatchColour(now);
    EXPECT_EQ(now.Green(), 0xFFFF);
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(SwatchTest, LooksOfTheStates) {
    auto* red = Find<TColourSwatchControl>("bevl");
    auto* black = Find<TColourSwatchControl>("mute");
    auto* flat = Find<LGAColorSwatchControl>("flat");
    Draw(red);
    EXPECT_EQ(Pixel(20 + 15, 20 + 10), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(20 + 2, 20 + 2), RGB(0, 0, 0));   // the outline
    black->SetPressed(true);
    // No Draw call comes before this read, so SetPressed itself has to repaint the face.
    EXPECT_EQ(Pixel(140 + 15, 20 + 10), RGB(255, 255, 255));   // a pressed black face is white
    red->DisablePane();
    Draw(red);
    // Disabling moves each channel halfway to white: red is already full, while green and blue go
    // from 0 to 0x7FFF.
    EXPECT_EQ(Pixel(20 + 15, 20 + 10), Drawn(0xFFFF, 0x7FFF, 0x7FFF));   // lighter, grey outline
    EXPECT_EQ(Pixel(20 + 2, 20 + 2), Drawn(0x8888, 0x8888, 0x8888));
    Draw(flat);
    EXPECT_EQ(Pixel(80 + 15, 20 + 10), RGB(0, 0, 255));
    EXPECT_EQ(Pixel(80 + 0, 20 + 0), RGB(0, 0, 0));   // the face sits one pixel up and left
}

TEST_F(SwatchTest, TheColourTablePaintsItsEntriesInASixteenBySixteenGrid) {
    auto* table = Find<TColourTableView>("tabl");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetTableID(), 1000);
    Draw(table);
    struct Case {
        int index;
        COLORREF colour;
    };
    const Case cases[] = {{0, RGB(0, 0, 0)}, {5, RGB(0, 0, 255)}, {180, RGB(255, 0, 0)}, {215, RGB(255, 255, 255)},
                          {255, Drawn(63937, 63937, 63937)}};
    for (const Case& c : cases)
        EXPECT_EQ(Pixel(20 + (c.index % 16) * 9 + 4, 60 + (c.index / 16) * 9 + 4), c.colour) << c.index;
    // Multiples of 9 from the left edge fall on the lines between cells. 144 is 16 x 9, the line
    // that closes the last column.
    EXPECT_EQ(Pixel(20 + 9 * 7, 60 + 50), RGB(0, 0, 0));     // a grid line
    EXPECT_EQ(Pixel(20 + 144, 60 + 100), RGB(0, 0, 0));     // the last one
}

}  // namespace
