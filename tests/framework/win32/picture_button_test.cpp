// Framework-drawn buttons and radio groups: a compiled layout of picture radios kept one-on by
// a group, push, toggle and text buttons driven through their clicks, their looks read back
// from the window's pixels, and a radio group view of native radio buttons.
#include "support/win32/window_pixels.h"
#include "control_test_support.h"
#include "theme_texture_folder.h"
#include "framework/controls/buttons.h"
#include "framework/controls/picture_buttons.h"
#include "framework/controls/radio_group.h"
#include "framework/views/radio_group_view.h"
#include "framework/registry/layout_creation.h"
#include <windows.h>

namespace {

using control_test::Heard;
using control_test::Recorder;
using pane_test::MakePaneRecord;

constexpr int16_t kButtonsLayout = 29960;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kOlive = RGB(128, 128, 0);

intptr_t Self(LControl* control) { return reinterpret_cast<intptr_t>(control); }

class PictureButtonTest : public control_test::ControlLayoutTest {
protected:
    PictureButtonTest() : ControlLayoutTest(kButtonsLayout) {}
    template <class T>
    T* Listen(const char (&id)[5]) {
        auto* found = ControlLayoutTest::Find<T>(id);
        if (found != nullptr) found->AttachListener(&recorder);
        return found;
    }
    void Paint(COLORREF colour) {
        caelix_test::PaintWindowArea(host->Window(), RECT{0, 0, 400, 300}, colour);
    }
    COLORREF Pixel(int x, int y) {
        return caelix_test::WindowPixel(host->Window(), x, y);
    }
    void Draw(LPane* pane) {
        host->RestorePortState();
        pane->DrawPane(nullptr, true, true);
    }
    // Panes made in code go into the host, not into the view the layout read last.
    void SetUp() override {
        ControlLayoutTest::SetUp();
        LPane::SetDefaultSuperView(host.get());
    }
    static std::vector<int32_t> Values(std::initializer_list<LControl*> controls) {
        std::vector<int32_t> values;
        for (LControl* c : controls) values.push_back(c->GetNumericValue());
        return values;
    }

    Recorder recorder;
};

TEST_F(PictureButtonTest, TheLayoutsGroupKeepsTheRadioThatWasOnAndPassesOverUnknownIds) {
    auto* ra1 = Listen<TRadioButton>("ra1 ");
    auto* ra2 = Listen<TRadioButton>("ra2 ");
    auto* ra3 = Listen<TRadioButton>("ra3 ");
    ASSERT_TRUE(ra1 && ra2 && ra3);
    // The first added turned on, then the second, already on, took over.
    EXPECT_EQ(Values({ra1, ra2, ra3}), (std::vector<int32_t>{0, 1, 0}));
}

TEST_F(PictureButtonTest, ClickingARadioTurnsTheOtherOffAndAnnouncesOnce) {
    auto* ra2 = Listen<TRadioButton>("ra2 ");
    auto* ra3 = Listen<TRadioButton>("ra3 ");
    auto* ra1 = Listen<TRadioButton>("ra1 ");
    ra3->FakeClickOnPart(kControlPartForKeys);
    EXPECT_EQ(Values({ra1, ra2, ra3}), (std::vector<int32_t>{0, 0, 1}));
    // The group hears the turn-on first and turns the old radio off inside it.
    EXPECT_EQ(recorder.heard, (std::vector<Heard>{{6103, 1, Self(ra3)}, {6102, 0, Self(ra2)},
                                                  {msg_ControlClicked, 1, Self(ra3)}}));
    recorder.heard.clear();
    ra3->FakeClickOnPart(kControlPartForKeys);   // on already: said again, the value not
    EXPECT_EQ(recorder.heard, (std::vector<Heard>{{msg_ControlClicked, 1, Self(ra3)}}));
    EXPECT_EQ(Values({ra1, ra2, ra3}), (std::vector<int32_t>{0, 0, 1}));
}

TEST_F(PictureButtonTest, ARadioActingAsPushAnnouncesItsValueAndKeepsIt) {
    auto* ra1 = Listen<TRadioButton>("ra1 ");
    ra1->SetUserValue(kRadioActsAsPush);
    ra1->FakeClickOnPart(kControlPartForKeys);
    EXPECT_EQ(ra1->GetNumericValue(), 0);
    EXPECT_EQ(recorder.heard, (std::vector<Heard>{{6101, 0, Self(ra1)}}));
}

TEST_F(PictureButtonTest, APushPictureButtonAnnouncesEveryClickWithoutChanging) {
    auto* push = Listen<LButton>("push");
    ASSERT_NE(push, nullptr);
    push->FakeClickOnPart(kControlPartForKeys);
    push->FakeClickOnPart(kControlPartForKeys);
    EXPECT_EQ(push->GetNumericValue(), 0);
    EXPECT_EQ(recorder.heard, (std::vector<Heard>{{6104, 0, Self(push)}, {6104, 0, Self(push)}}));
}

TEST_F(PictureButtonTest, TheDefaultLookIsTheOutlinedGreyPattern) {
    auto* push = Find<LButton>("push");   // window frame 16,64 .. 56,88
    Paint(kOlive);
    Draw(push);
    EXPECT_EQ(Pixel(16, 64), kBlack) << "outline";
    EXPECT_EQ(Pixel(55, 87), kBlack) << "outline";
    // Rows alternate 0x88 and 0x22 from the port's origin.
    EXPECT_EQ(Pixel(20, 66), kBlack);
    EXPECT_EQ(Pixel(21, 66), kWhite);
    EXPECT_EQ(Pixel(18, 67), kBlack);
    EXPECT_EQ(Pixel(20, 67), kWhite);
    EXPECT_EQ(Pixel(57, 70), kOlive) << "nothing outside the frame";
}

// The themed look: the push-button strip in the on or off state group, and the button's own
// picture (numbered by its normal or pushed id) centred at its size.
TEST_F(PictureButtonTest, ARadioShowsItsPushedLookWhileOn) {
    const theme_test::TextureFolder folder;
    folder.Write(kThemePushButtonItem, theme_test::Strip(30, 5, 24));
    constexpr uint32_t kNormalPicture = 0x40A040, kPushedPicture = 0xA04040;
    folder.WriteNamed("1.png", theme_test::Solid(10, 8, kNormalPicture));
    folder.WriteNamed("2.png", theme_test::Solid(10, 8, kPushedPicture));
    auto* ra1 = Find<TRadioButton>("ra1 ");   // off, frame 16,16 .. 56,40
    auto* ra2 = Find<TRadioButton>("ra2 ");   // on,  frame 64,16 .. 104,40
    Paint(kOlive);
    Draw(ra1);
    Draw(ra2);
    auto looks = [&](int left, int group, uint32_t picture) {
        EXPECT_EQ(Pixel(left + 2, 28), theme_test::AsColorRef(theme_test::CellColour(5 * group))) << left;
        EXPECT_EQ(Pixel(left + 8, 28), theme_test::AsColorRef(theme_test::CellColour(5 * group + 3))) << left;
        // The picture, 10 x 8, centred: columns 15 to 24 and rows 8 to 15 of the frame.
        EXPECT_EQ(Pixel(left + 15, 24), theme_test::AsColorRef(picture)) << left;
        EXPECT_EQ(Pixel(left + 24, 31), theme_test::AsColorRef(picture)) << left;
        EXPECT_EQ(Pixel(left + 25, 28), theme_test::AsColorRef(theme_test::CellColour(5 * group + 3))) << left;
    };
    looks(16, 0, kNormalPicture);
    looks(64, 1, kPushedPicture);
    // The same button, turned on, now looks like the other.
    ra1->SetNumericValue(1);
    Draw(ra1);
    Draw(ra2);   // turned off by the group
    looks(16, 1, kPushedPicture);
    looks(64, 0, kNormalPicture);
    // Inactive, the off and on groups of the dimmed state.
    host->DeactivatePane();
    Draw(ra1);
    Draw(ra2);
    EXPECT_EQ(Pixel(16 + 8, 28), theme_test::AsColorRef(theme_test::CellColour(5 * 3 + 3)));
    EXPECT_EQ(Pixel(64 + 8, 28), theme_test::AsColorRef(theme_test::CellColour(5 * 2 + 3)));
    // New ids take their own pictures, not those loaded for the old ones.
    constexpr uint32_t kOtherPicture = 0x4040A0;
    folder.WriteNamed("3.png", theme_test::Solid(10, 8, kOtherPicture));
    ra2->ChangeGraphicIds(3, 2);
    Draw(ra2);
    EXPECT_EQ(Pixel(64 + 15, 24), theme_test::AsColorRef(kOtherPicture));
}

TEST_F(PictureButtonTest, WithoutItsPicturesAThemedButtonShowsItsBackgroundOnly) {
    auto* ra1 = Find<TRadioButton>("ra1 ");
    Paint(kOlive);
    Draw(ra1);
    EXPECT_NE(Pixel(36, 28), kOlive) << "the background is filled";
    EXPECT_EQ(Pixel(36, 28), Pixel(17, 17)) << "and nothing is drawn over it";
}

TEST_F(PictureButtonTest, ATextButtonIsInvertedExactlyWhileTheMouseIsInside) {
    auto* text = Listen<LTextButton>("text");   // frame 112,64 .. 192,84
    Paint(kWhite);
    host->RestorePortState();
    text->OnPartTracking(1, true, false);
    EXPECT_EQ(Pixel(113, 65), kBlack);
    text->OnPartTracking(1, true, true);   // no change of inside: nothing
    EXPECT_EQ(Pixel(113, 65), kBlack);
    text->OnPartTracking(1, false, true);
    EXPECT_EQ(Pixel(113, 65), kWhite);
    text->OnPartClicked(1);
    EXPECT_EQ(recorder.heard, (std::vector<Heard>{{6106, 1, Self(text)}, {msg_ControlClicked, 1, Self(text)}}));
    recorder.heard.clear();
    text->OnPartClicked(1);   // selected already: listeners are not told again
    EXPECT_TRUE(recorder.heard.empty());
}

TEST_F(PictureButtonTest, AToggleFlipsOnEveryClick) {
    auto* toggle = Listen<LToggleButton>("togl");
    ASSERT_NE(toggle, nullptr);
    toggle->FakeClickOnPart(kControlPartForKeys);
    toggle->FakeClickOnPart(kControlPartForKeys);
    EXPECT_EQ(recorder.heard, (std::vector<Heard>{{6105, 1, Self(toggle)}, {6105, 0, Self(toggle)}}));
    toggle->SetNumericValue(0);   // equal: nothing
    EXPECT_EQ(recorder.heard.size(), 2u);
}

TEST_F(PictureButtonTest, AToggleThatIsOnButDisabledShowsItsOffPressedLook) {
    LToggleButton::Graphics graphics;
    graphics.on = kNoGraphic;   // the pattern
    graphics.offPressed = 5;    // a missing icon: nothing drawn
    graphics.off = 6;
    auto* toggle = new LToggleButton(MakePaneRecord(1, 200, 200, 40, 24), 0, 1, kGraphicIconList, graphics);
    toggle->CompleteCreation();
    Paint(kOlive);
    Draw(toggle);
    EXPECT_EQ(Pixel(200, 200), kBlack);
    toggle->DisablePane();
    Paint(kOlive);
    Draw(toggle);
    EXPECT_EQ(Pixel(200, 200), kOlive);
    delete toggle;
}

TEST_F(PictureButtonTest, ATransitionLookIsShownBeforeTheToggleTakesItsState) {
    LToggleButton::Graphics graphics;
    graphics.transition = 7;
    auto* toggle = new LToggleButton(MakePaneRecord(1, 200, 200, 40, 24), 0, 0, kGraphicIconList, graphics);
    toggle->CompleteCreation();
    const DWORD start = GetTickCount();
    toggle->OnPartClicked(1);
    EXPECT_GE(GetTickCount() - start, 90u) << "six ticks of the clock";
    EXPECT_EQ(toggle->GetNumericValue(), 1);
    delete toggle;
}

// ---- groups built in code -----------------------------------------------------------------

class WatchedGroup : public LRadioGroup {
public:
    explicit WatchedGroup(bool& gone) : mGone(gone) {}
    ~WatchedGroup() override { mGone = true; }

private:
    bool& mGone;
};

TRadioButton* CodeRadio(PaneIDT id, int32_t message) {
    auto* radio = new TRadioButton(MakePaneRecord(id, 10, 10 + 30 * int16_t(id), 40, 24), message, FourCC("thme"), 1, 2);
    radio->CompleteCreation();
    return radio;
}

TEST_F(PictureButtonTest, AddingRadiosOnOffOnLeavesTheSecondCurrent) {
    bool gone = false;
    auto* group = new WatchedGroup(gone);
    TRadioButton* a = CodeRadio(1, 11);
    TRadioButton* b = CodeRadio(2, 12);
    TRadioButton* c = CodeRadio(3, 13);
    b->SetNumericValue(1);
    group->AddRadio(nullptr);
    EXPECT_EQ(group->GetCurrentRadioId(), 0);
    group->AddRadio(a);
    EXPECT_EQ(group->GetCurrentRadioId(), 1);
    group->AddRadio(b);
    group->AddRadio(c);
    EXPECT_EQ(group->GetCurrentRadioId(), 2);
    EXPECT_EQ(Values({a, b, c}), (std::vector<int32_t>{0, 1, 0}));
    // A 203 naming a control outside the group changes nothing.
    TRadioButton* stranger = CodeRadio(4, 14);
    TMessage foreign(msg_ControlClicked, 1, Self(stranger));
    group->ReceiveMessage(&foreign);
    EXPECT_EQ(group->GetCurrentRadioId(), 2);
    delete stranger;
    delete b;   // the current one goes: no radio is current
    EXPECT_EQ(group->GetCurrentRadioId(), 0);
    delete a;
    EXPECT_FALSE(gone);
    delete c;   // the last one takes the group with it
    EXPECT_TRUE(gone);
}

TEST_F(PictureButtonTest, AGroupOfNoRadiosIsHandedToTheCaller) {
    LRadioGroup group;
    EXPECT_EQ(group.LayoutOwner(), nullptr);
    TRadioButton* a = CodeRadio(1, 11);
    group.AddRadio(a);
    EXPECT_EQ(group.LayoutOwner(), &group) << "owns itself while it has radios";
    group.StopListening();
    a->DetachListener(&group);
    delete a;
}

// ---- the radio group view -----------------------------------------------------------------

bool Checked(LPane* pane) { return SendMessageA(pane->GetOwnNativeWindow(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

TEST_F(PictureButtonTest, ARadioGroupViewKeepsOneNativeRadioOn) {
    auto* view = Find<LRadioGroupView>("grpv");
    auto* nat1 = Listen<LRadioButton>("nat1");
    auto* nat2 = Listen<LRadioButton>("nat2");
    ASSERT_TRUE(view && nat1 && nat2);
    // Creation added them in order: the first turned on, then the second took over.
    EXPECT_EQ(view->GetCurrentRadioId(), PaneIDT(FourCC("nat2")));
    EXPECT_FALSE(Checked(nat1));
    EXPECT_TRUE(Checked(nat2));
    view->SetCurrentRadio(FourCC("zzzz"));
    EXPECT_EQ(view->GetCurrentRadioId(), PaneIDT(FourCC("nat2")));
    view->SetCurrentRadio(FourCC("nat1"));
    EXPECT_EQ(view->GetCurrentRadioId(), PaneIDT(FourCC("nat1")));
    EXPECT_TRUE(Checked(nat1));
    EXPECT_FALSE(Checked(nat2));
    recorder.heard.clear();
    SendMessageA(nat2->GetOwnNativeWindow(), BM_CLICK, 0, 0);   // a user's click
    EXPECT_EQ(view->GetCurrentRadioId(), PaneIDT(FourCC("nat2")));
    EXPECT_FALSE(Checked(nat1));
    EXPECT_EQ(nat1->GetNumericValue(), 0);
}

}  // namespace
