// The program's drawn buttons: the three behaviours of the base button (a radio that is on
// stays on and says so twice, a check box flips, a push button announces), the grey face and
// caption placed by its formula, the two-picture button, and the choice button's skin and
// image, each read back from the window where it shows the fault.
#include "../../framework/win32/control_test_support.h"
#include "../../framework/win32/theme_texture_folder.h"
#include "framework/registry/layout_creation.h"
#include "panels/widgets/drawn_buttons.h"
#include "support/win32/window_pixels.h"
#include <windows.h>

namespace {

using control_test::Heard;
using control_test::Recorder;

constexpr int16_t kButtonsLayout = 29992;
constexpr uint32_t kOnColour = 0x20C040, kOffColour = 0xC02020, kImageColour = 0x2040D0;

intptr_t Self(LControl* control) { return reinterpret_cast<intptr_t>(control); }

bool Near(COLORREF pixel, uint32_t rgb) {
    const COLORREF want = theme_test::AsColorRef(rgb);
    return std::abs(int(GetRValue(pixel)) - int(GetRValue(want))) <= 8 &&
           std::abs(int(GetGValue(pixel)) - int(GetGValue(want))) <= 8 &&
           std::abs(int(GetBValue(pixel)) - int(GetBValue(want))) <= 8;
}

// The skin's state group whose cell drawn at the pixel is the given place in the group, or -1.
int GroupAt(COLORREF pixel, int place) {
    for (int group = 0; group < 6; ++group)
        if (Near(pixel, theme_test::CellColour(5 * group + place))) return group;
    return -1;
}

bool IsSkin(COLORREF pixel) {
    for (int cell = 0; cell < 30; ++cell)
        if (Near(pixel, theme_test::CellColour(cell))) return true;
    return false;
}

class DrawnButtonTest : public control_test::ControlLayoutTest {
protected:
    DrawnButtonTest() : ControlLayoutTest(kButtonsLayout) {}
    void SetUp() override {
        textures = std::make_unique<theme_test::TextureFolder>();
        textures->Write(30, theme_test::Strip(30, 10, 22));
        textures->WriteNamed("TestImage.png", theme_test::Solid(12, 10, kImageColour));
        textures->WriteNamed("On.png", theme_test::Solid(9, 9, kOnColour));
        textures->WriteNamed("Off.png", theme_test::Solid(9, 9, kOffColour));
        registry.Register(kBasicTextButtonClassID, [](LStream& s) -> std::unique_ptr<LayoutObject> {
            return std::make_unique<ZBasicTextButton>(&s);
        });
        registry.Register(kChoiceButtonClassID, [](LStream& s) -> std::unique_ptr<LayoutObject> {
            return std::make_unique<TChoiceButton>(&s);
        });
        ControlLayoutTest::SetUp();
        LPane::SetDefaultSuperView(host.get());
    }
    void TearDown() override {
        ControlLayoutTest::TearDown();
        textures.reset();
    }
    COLORREF Pixel(int x, int y) { return caelix_test::WindowPixel(host->Window(), x, y); }
    void Draw(LPane* pane) {
        host->RestorePortState();
        pane->DrawPane(nullptr, true, true);
    }
    std::unique_ptr<theme_test::TextureFolder> textures;
    Recorder recorder;
};

TEST_F(DrawnButtonTest, ARadioThatIsOnStaysOnAndSaysSoTwiceAndACheckBoxFlipsBack) {
    auto* radio = Find<TChoiceButton>("labl");
    auto* check = Find<ZBasicTextButton>("capt");
    ASSERT_TRUE(radio && check);
    radio->AttachListener(&recorder);
    check->AttachListener(&recorder);
    radio->SetNumericValue(1);
    recorder.heard.clear();
    radio->OnPartClicked(kControlPartForKeys);
    EXPECT_EQ(recorder.heard, (std::vector<Heard>{{203, 1, Self(radio)}, {203, 1, Self(radio)}}));
    recorder.heard.clear();
    check->OnPartClicked(kControlPartForKeys);
    check->OnPartClicked(kControlPartForKeys);
    EXPECT_EQ(recorder.heard, (std::vector<Heard>{{7101, 1, Self(check)}, {7101, 0, Self(check)}}));
    recorder.heard.clear();
    check->SetNumericValue(0);   // the value it has: nothing said
    EXPECT_TRUE(recorder.heard.empty());
}

TEST_F(DrawnButtonTest, TheGreyFaceHasALightEdgeAndTheCaptionIsCentredByItsWidth) {
    auto* check = Find<ZBasicTextButton>("capt");
    ASSERT_NE(check, nullptr);
    Draw(check);
    EXPECT_EQ(Pixel(10, 10), RGB(0, 0, 0));                                   // outline
    EXPECT_EQ(Pixel(11, 20), RGB(255, 255, 255));                             // lit left edge
    EXPECT_EQ(Pixel(80, 14), caelix_test::DrawnColour(0xAAAA, 0xAAAA, 0xAAAA));   // face
    // A caption wider than its button starts left of it, by the same formula.
    const QDRect frame{0, 0, 22, 20};
    EXPECT_EQ(ZBasicTextButton::CaptionPen(frame, 60).h, -20);
    EXPECT_EQ(ZBasicTextButton::CaptionPen(frame, 60).v, 18);
    EXPECT_EQ(ZBasicTextButton::CaptionPen(QDRect{0, 0, 22, 81}, 7).h, 37);   // 40 - 3, truncated
}

TEST_F(DrawnButtonTest, ATexturedButtonShowsItsOnPictureWhileOnOrPressed) {
    PaneRecord pane = pane_test::MakePaneRecord(FourCC("tex "), 300, 150, 30, 30);
    auto* button = new TTextureButton(pane, 7106, 0, kCheckKind, LStr255("On.png"), LStr255("Off.png"), false);
    button->CompleteCreation();
    Draw(button);
    EXPECT_TRUE(Near(Pixel(315, 165), kOffColour));
    EXPECT_FALSE(Near(Pixel(309, 159), kOffColour));   // its own size, centred
    button->SetNumericValue(1);
    Draw(button);
    EXPECT_TRUE(Near(Pixel(315, 165), kOnColour));
    button->SetNumericValue(0);
    Draw(button);
    host->RestorePortState();
    button->OnPartTracking(kControlPartForKeys, true, false);   // pressed
    EXPECT_TRUE(Near(Pixel(315, 165), kOnColour));
}

TEST_F(DrawnButtonTest, AChoiceButtonWithoutALabelShowsItsImageOverTheSkin) {
    auto* image = Find<TChoiceButton>("imag");
    auto* fits = Find<TChoiceButton>("fits");
    ASSERT_TRUE(image && fits);
    Draw(image);
    // The image centred one pixel high: 12 x 10 in 60 x 30 from (10, 60).
    EXPECT_TRUE(Near(Pixel(40, 74), kImageColour));
    EXPECT_TRUE(Near(Pixel(34, 69), kImageColour));
    EXPECT_FALSE(Near(Pixel(34, 79), kImageColour));
    // Beside it, the skin's cells of an off state: its start cap, then the stretched middle.
    const int off = GroupAt(Pixel(30, 75), 3);
    EXPECT_TRUE(off == 0 || off == 2) << off;
    EXPECT_EQ(GroupAt(Pixel(13, 75), 0), off);
    image->SetNumericValue(1);
    Draw(image);
    EXPECT_EQ(GroupAt(Pixel(30, 75), 3), off + 1);   // the on row of the same state
    // A label fitted: the face ends 26 pixels past the label's width, far inside 200.
    Draw(fits);
    EXPECT_TRUE(IsSkin(Pixel(15, 120)));
    EXPECT_FALSE(IsSkin(Pixel(180, 120)));
}

}  // namespace
