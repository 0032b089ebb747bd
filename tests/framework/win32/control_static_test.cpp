// Static text, group boxes and separator lines on real windows: what their drawing leaves
// in the window's pixels, where the group box's native window goes, and which native
// windows a layout makes around them.
#include "framework/controls/buttons.h"
#include "framework/controls/group_box.h"
#include "framework/controls/separator_line.h"
#include "framework/controls/static_text.h"
#include "framework/drawing/text_drawing.h"
#include "framework/drawing/text_traits.h"
#include "framework/drawing/toolbox_globals.h"
#include "framework/registry/framework_registrations.h"
#include "framework/registry/layout_creation.h"
#include "control_test_support.h"
#include "pane_test_support.h"
#include "tests/foundation/core/lstring_test_support.h"
#include "toolbox/win32/bitmap_info.h"
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using caelix_test::Bytes;

using pane_test::PaneTest;

constexpr int16_t kStaticLayout = 29921;
constexpr int16_t kGroupLayout = 29922;
constexpr int16_t kGroupTraits = 29924;   // a 12-point face

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kOlive = RGB(128, 128, 0);

// The host window's client area, copied once into memory.
class Snapshot {
public:
    explicit Snapshot(HWND window) {
        GdiFlush();
        RECT client{};
        GetClientRect(window, &client);
        width = client.right;
        height = client.bottom;
        pixels.assign(size_t(width) * height, 0);
        HDC dc = GetDC(window);
        HDC memory = CreateCompatibleDC(dc);
        const BITMAPINFO info = TopDownBitmapInfo(width, height);
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, dc, 0, 0, SRCCOPY);
        GdiFlush();
        const auto* source = static_cast<const uint32_t*>(bits);
        for (size_t i = 0; i < pixels.size(); ++i) {
            const uint32_t p = source[i];   // 0x00RRGGBB
            pixels[i] = RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        }
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(window, dc);
    }
    COLORREF At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
};

// Columns of the pixels that are not background in a band of rows; empty when none.
struct InkSpan {
    int left = 1 << 30;
    int right = -1;
    bool Empty() const { return right < left; }
};

InkSpan InkInRows(const Snapshot& shot, int x0, int x1, int y0, int y1, COLORREF background) {
    InkSpan span;
    for (int y = std::max(y0, 0); y < std::min(y1, shot.height); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, shot.width); ++x)
            if (shot.At(x, y) != background) {
                span.left = std::min(span.left, x);
                span.right = std::max(span.right, x);
            }
    return span;
}

bool HasColour(const Snapshot& shot, const QDRect& r, COLORREF colour) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (shot.At(x, y) == colour) return true;
    return false;
}

COLORREF DarkestInk(const Snapshot& shot, const QDRect& r) {
    COLORREF darkest = kWhite;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF p = shot.At(x, y);
            if (GetRValue(p) + GetGValue(p) + GetBValue(p) < GetRValue(darkest) + GetGValue(darkest) + GetBValue(darkest))
                darkest = p;
        }
    return darkest;
}

void FillHost(HWND window, COLORREF colour) {
    HDC dc = GetDC(window);
    RECT all{0, 0, 400, 300};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    ReleaseDC(window, dc);
}

class ControlStaticTest : public PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        RegisterFrameworkClasses(registry);
    }
    LPane* Build(int16_t layout) {
        LPane* root = CreatePaneFromLayout(layout, host.get(), nullptr, registry);
        EXPECT_NE(root, nullptr);
        return root;
    }
    void DrawAll(COLORREF background) {
        FillHost(host->Window(), background);
        host->RestorePortState();
        host->DrawPane(nullptr, true, true);
    }
    template <class T>
    T* Find(LPane* root, const char (&id)[5]) {
        return dynamic_cast<T*>(root->FindPaneWithId(FourCC(id)));
    }

    LayoutClassRegistry registry;
};

// ---- static text -------------------------------------------------------------------------

TEST_F(ControlStaticTest, StaticTextDrawsItsTitleWrappedAndJustifiedInItsTraits) {
    // Traits colour the text only once start-up has seen the drawing system.
    const bool hadColour = HasEnvironmentFeature(1);
    SetEnvironmentFeature(1, true);
    LPane* root = Build(kStaticLayout);
    ASSERT_NE(root, nullptr);
    DrawAll(kWhite);
    const Snapshot shot(host->Window());
    SetEnvironmentFeature(1, hadColour);

    struct Case {
        const char id[5];
        int16_t justification;
        COLORREF colour;
    };
    const Case cases[] = {
        {"rite", teFlushRight, RGB(255, 0, 0)},
        {"cent", teCenter, RGB(0, 0, 255)},
        {"left", teFlushLeft, RGB(0, 128, 0)},
    };
    for (const Case& c : cases) {
        auto* text = Find<LStaticText>(root, c.id);
        ASSERT_NE(text, nullptr) << c.id;
        QDRect frame;
        text->GetFrameRectInWindow(frame);
        const std::string title = Bytes(text->GetTitle());

        // Where the lines should go, measured in the traits' font.
        host->RestorePortState();
        ApplyTextStyleById(text->GetTextTraitsID());
        const GdiTextMeasurer measure;
        const TextFontMetrics metrics = measure.Metrics();
        const std::vector<PlacedTextLine> lines =
            LayoutJustifiedText(measure, title.data(), int32_t(title.size()), frame, c.justification);
        ASSERT_GE(lines.size(), 2u) << c.id << ": the title must wrap";

        EXPECT_TRUE(HasColour(shot, frame, c.colour)) << c.id << " " << std::hex << DarkestInk(shot, frame);
        // Nothing outside the frame.
        EXPECT_TRUE(InkInRows(shot, frame.right, frame.right + 8, frame.top, frame.bottom, kWhite).Empty()) << c.id;
        EXPECT_TRUE(InkInRows(shot, frame.left - 8, frame.left, frame.top, frame.bottom, kWhite).Empty()) << c.id;
        for (const PlacedTextLine& line : lines) {
            ASSERT_TRUE(line.h.has_value());
            const int width = measure.Width(title.data() + line.start, line.count);
            const InkSpan ink = InkInRows(shot, frame.left, frame.right, line.baseline - metrics.ascent,
                                          line.baseline + metrics.descent, kWhite);
            const std::string where = std::string(c.id) + " line " + title.substr(line.start, line.count);
            ASSERT_FALSE(ink.Empty()) << where;
            EXPECT_GE(ink.left, *line.h - 1) << where;
            EXPECT_LE(ink.left, *line.h + 3) << where;
            EXPECT_LE(ink.right, *line.h + width) << where;
            EXPECT_GE(ink.right, *line.h + width - 5) << where;
            if (c.justification == teFlushRight) {
                EXPECT_GE(ink.right, frame.right - 5) << where;
            } else if (c.justification == teFlushLeft) {
                EXPECT_LE(ink.left, frame.left + 2) << where;
            } else {
                EXPECT_LE(std::abs((ink.left + ink.right + 1) - (frame.left + frame.right)), 5) << where;
            }
        }
    }
}

TEST_F(ControlStaticTest, CaptionIsTheTitleAndSettingItRedrawsTheFrame) {
    LStr255 title("Rising");
    LStaticText text(pane_test::MakePaneRecord(FourCC("cap "), 30, 40, 100, 20), title, 29921);
    text.CompleteCreation();
    EXPECT_EQ(text.GetTextTraitsID(), 29921);
    EXPECT_EQ(text.GetValueMessage(), 0);
    EXPECT_EQ(text.GetNumericValue(), 0);
    EXPECT_EQ(text.GetMinValue(), 0);
    EXPECT_EQ(text.GetMaxValue(), 0);
    EXPECT_EQ(text.GetOwnNativeWindow(), nullptr);

    LStr255 read;
    EXPECT_EQ(Bytes(text.GetCaption(read)), "Rising");
    host->ClearUpdate();
    text.SetCaption(LStr255("Setting"));
    EXPECT_EQ(Bytes(text.GetCaption(read)), "Setting");
    const QDRect update = host->UpdateBounds();
    EXPECT_LE(update.left, 30);
    EXPECT_LE(update.top, 40);
    EXPECT_GE(update.right, 130);
    EXPECT_GE(update.bottom, 60);

    // The longest title is kept whole.
    const std::string longest(255, 'x');
    text.SetCaption(LStr255(longest.data(), uint8_t(255)));
    EXPECT_EQ(Bytes(text.GetCaption(read)), longest);

    // Drawn with the new title, the old one is gone from the pixels.
    text.SetCaption(LStr255(""));
    FillHost(host->Window(), kWhite);
    host->RestorePortState();
    text.DrawPane(nullptr, true, true);
    EXPECT_TRUE(InkInRows(Snapshot(host->Window()), 30, 130, 40, 60, kWhite).Empty());
}

// ---- separator line ----------------------------------------------------------------------

TEST_F(ControlStaticTest, SeparatorDrawsTwoLinesAcrossItsLongerSide) {
    LPane* root = Build(kStaticLayout);
    ASSERT_NE(root, nullptr);
    DrawAll(kOlive);
    const Snapshot shot(host->Window());
    const COLORREF shade = ColorRefFromRGB(TRGBColor(53456, 51400, 45232)) & 0xFFFFFF;
    ASSERT_NE(shade, kWhite);

    // Lying 100 x 2 at (20, 150): a shaded row over a white one.
    for (int x : {20, 70, 119}) {
        EXPECT_EQ(shot.At(x, 150), shade) << x;
        EXPECT_EQ(shot.At(x, 151), kWhite) << x;
        EXPECT_EQ(shot.At(x, 152), kOlive) << x;
    }
    EXPECT_EQ(shot.At(19, 150), kOlive);
    EXPECT_EQ(shot.At(120, 150), kOlive);

    // Square 2 x 2 at (20, 170) counts as standing: a shaded column, then a white one.
    EXPECT_EQ(shot.At(20, 170), shade);
    EXPECT_EQ(shot.At(20, 171), shade);
    EXPECT_EQ(shot.At(21, 170), kWhite);
    EXPECT_EQ(shot.At(21, 171), kWhite);
    EXPECT_EQ(shot.At(22, 170), kOlive);
    EXPECT_EQ(shot.At(20, 172), kOlive);

    // Standing 2 x 60 at (60, 170).
    for (int y : {170, 200, 229}) {
        EXPECT_EQ(shot.At(60, y), shade) << y;
        EXPECT_EQ(shot.At(61, y), kWhite) << y;
        EXPECT_EQ(shot.At(62, y), kOlive) << y;
    }
    EXPECT_EQ(shot.At(60, 230), kOlive);
    EXPECT_EQ(shot.At(60, 169), kOlive);
}

// ---- group box ---------------------------------------------------------------------------

using control_test::PlaceInParent;

// Ascent + descent + leading of the traits' native font, measured on the screen.
int LineHeightOfTraits(int16_t traits) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, GetTraitsFont(traits));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return metrics.tmAscent + metrics.tmDescent + metrics.tmExternalLeading;
}

TEST_F(ControlStaticTest, GroupBoxWindowSitsAboveItsFrameAndHoldsNoNativeControls) {
    LPane* root = Build(kGroupLayout);
    ASSERT_NE(root, nullptr);
    auto* titled = Find<LTextGroupBox>(root, "titl");
    auto* bare = Find<LTextGroupBox>(root, "bare");
    ASSERT_TRUE(titled && bare);
    const int lineHeight = LineHeightOfTraits(kGroupTraits);
    ASSERT_GT(lineHeight, 10);

    struct Case {
        LTextGroupBox* box;
        int left, top;   // the frame in the host window
        int raise;
        const char* text;
    };
    const Case cases[] = {
        {titled, 20, 30, 3, "Options"},
        {bare, 200, 30, 3 + lineHeight / 2, ""},
    };
    for (const Case& c : cases) {
        HWND window = c.box->GetOwnNativeWindow();
        ASSERT_NE(window, nullptr) << c.text;
        EXPECT_EQ(GetParent(window), host->Window());
        const RECT r = PlaceInParent(window);
        EXPECT_EQ(r.left, c.left) << c.text;
        EXPECT_EQ(r.top, c.top - c.raise) << c.text;
        EXPECT_EQ(r.right - r.left, 150) << c.text;
        EXPECT_EQ(r.bottom - r.top, 100) << c.text;
        EXPECT_EQ(GetDlgCtrlID(window), 0);
        EXPECT_EQ(GetWindowLongPtrA(window, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(static_cast<LPane*>(c.box)));
        const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
        EXPECT_EQ(style & BS_TYPEMASK, BS_GROUPBOX) << c.text;
        EXPECT_EQ(style & (WS_DISABLED | WS_TABSTOP), 0) << c.text;   // the disabled one too
        EXPECT_TRUE(style & WS_CLIPSIBLINGS);
        EXPECT_TRUE(GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TRANSPARENT);
        EXPECT_TRUE(IsWindowVisible(window)) << c.text;
        char text[64] = {};
        GetWindowTextA(window, text, sizeof(text));
        EXPECT_STREQ(text, c.text);
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)), GetTraitsFont(kGroupTraits));
    }
    EXPECT_FALSE(bare->IsEnabled());

    // Inside a group box a check box gets no window; beside it, it does, in its traits' font.
    auto* inside = Find<LCheckBox>(root, "inch");
    auto* outside = Find<LCheckBox>(root, "outs");
    ASSERT_TRUE(inside && outside);
    EXPECT_EQ(inside->GetSuperView(), titled);
    EXPECT_EQ(inside->GetOwnNativeWindow(), nullptr);
    ASSERT_NE(outside->GetOwnNativeWindow(), nullptr);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(outside->GetOwnNativeWindow(), WM_GETFONT, 0, 0)),
              GetTraitsFont(kGroupTraits));

    // A second call makes nothing new.
    HWND first = titled->GetOwnNativeWindow();
    titled->CreateNativeParts();
    EXPECT_EQ(titled->GetOwnNativeWindow(), first);
    EXPECT_EQ(inside->GetOwnNativeWindow(), nullptr);
}

TEST(ControlStaticGroupBox, RaiseIsThreePixelsAndHalfTheLineWhenUntitled) {
    struct Case {
        bool empty;
        int16_t ascent, descent, leading;
        int32_t raise;
    };
    const Case cases[] = {
        {false, 12, 3, 0, 3},
        {true, 12, 3, 0, 3 + 7},   // 15 / 2 drops the half
        {true, 11, 3, 2, 3 + 8},
        {true, 0, 0, 0, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GroupBoxRaise(c.empty, c.ascent, c.descent, c.leading), c.raise)
            << c.ascent << "+" << c.descent << "+" << c.leading;
}

}  // namespace
