// The dialog of what is drawn of a highlighted constellation, built from its layout and driven
// by its own controls: the boxes show the preferences and change them at once, OK is enabled
// while any part is drawn, the swatch sets the colour, OK keeps everything and Cancel puts the
// five values back as they were when the dialog opened.
#include <gtest/gtest.h>

#include <vector>

#include "app/program/program_classes.h"
#include "framework/controls/colour_swatches.h"
#include "framework/controls/control.h"
#include "layers/constellations/win32/const_tool_options.h"
#include "scene/pane/scene_frame_parts.h"
#include "tests/scene/win32/scene_window_support.h"
#include "toolbox/sound.h"

namespace {

// Each test sets global preferences to known values, opens the dialog and drives its controls by
// pane id. After every step it reads the preferences back, then sends message 900 or 901 and looks
// the dialog up again to see that it has gone. The fixture saves both the constellation highlight
// and the scene frame's highlight colour, because the swatch writes both. Sound ids gather in this
// global, since the player callback is a lambda without captures, and SetUp empties it before each
// test.
std::vector<int16_t> gSounds;

class ConstToolDialog : public scene_test::SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterProgramClasses();
        saved = ConstellationHighlight();
        savedRings = GetSceneFramePreferences().highlightColour;
        gSounds.clear();
        SetSoundPlayer([](int16_t id) { gSounds.push_back(id); });
        // A mix of parts on and off, so that a box tied to the wrong field shows up. The order is
        // label, boundary, figure, illustration.
        ConstellationHighlight() = TConstellationHighlight{true, false, false, true, TRGBColor(0xDDDD, 0, 0)};
    }
    void TearDown() override {
        // A test that stops at a failed ASSERT leaves its dialog open. It is deleted before the
        // preferences are restored, so the saved values are written last.
        if (TConstToolOptions* dialog = Open()) delete dialog;
        SetSoundPlayer(nullptr);
        ConstellationHighlight() = saved;
        GetSceneFramePreferences().highlightColour = savedRings;
        SceneWindowTest::TearDown();
    }
    static TConstToolOptions* Open() {
        // The window list is searched by dynamic type, so null means that no such dialog is open.
        // The tests rely on this after OK and Cancel.
        for (LWindow* window : LWindow::GetWindowList())
            if (auto* dialog = dynamic_cast<TConstToolOptions*>(window)) return dialog;
        return nullptr;
    }
    static LControl* Control(TConstToolOptions* dialog, PaneIDT id) {
        // Gives null for a missing pane or one that is not an LControl. The tests dereference the
        // result directly, so an id passed here must name a control in the layout.
        return dynamic_cast<LControl*>(dialog->FindPaneWithId(id));
    }
    static bool OKEnabled(TConstToolOptions* dialog) { return dialog->FindPaneWithId(900)->IsEnabled(); }

    static constexpr PaneIDT kName = 0x4E616D65, kBoundary = 0x426F756E, kFigure = 0x53746963, kPicture = 0x50696374,
                             kSwatch = 0x53436F6C;
    TConstellationHighlight saved;
    TRGBColor savedRings;
};

TEST_F(ConstToolDialog, BoxesShowAndChangeThePreferencesAndOKNeedsOnePart) {
    TConstToolOptions* dialog = OpenConstToolOptions(nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Control(dialog, kName)->GetNumericValue(), 1);
    EXPECT_EQ(Control(dialog, kBoundary)->GetNumericValue(), 0);
    EXPECT_EQ(Control(dialog, kFigure)->GetNumericValue(), 0);
    EXPECT_EQ(Control(dialog, kPicture)->GetNumericValue(), 1);
    auto* swatch = dynamic_cast<LColourSwatchBase*>(dialog->FindPaneWithId(kSwatch));
    ASSERT_NE(swatch, nullptr);
    TRGBColor shown;
    swatch->GetSwatchColour(shown);
    EXPECT_EQ(shown, TRGBColor(0xDDDD, 0, 0));

    Control(dialog, kBoundary)->SetNumericValue(1);
    EXPECT_TRUE(ConstellationHighlight().boundary) << "a box changes the preference at once";
    // The figure was off from the start, so clearing these three leaves all four parts off.
    for (PaneIDT id : {kName, kBoundary, kPicture}) Control(dialog, id)->SetNumericValue(0);
    EXPECT_FALSE(OKEnabled(dialog)) << "nothing would be drawn";
    swatch->SetSwatchColour(TRGBColor(0, 0x8000, 0));
    EXPECT_EQ(ConstellationHighlight().colour, TRGBColor(0, 0x8000, 0));
    EXPECT_EQ(GetSceneFramePreferences().highlightColour, TRGBColor(0, 0x8000, 0)) << "the rings follow";
    EXPECT_FALSE(OKEnabled(dialog)) << "the colour alone leaves OK as it was";
    Control(dialog, kFigure)->SetNumericValue(1);
    EXPECT_TRUE(OKEnabled(dialog));
    EXPECT_TRUE(ConstellationHighlight().figure);

    TMessage ok(900);
    // The dialog leaves the window list while handling this, so the pointer is not used again and
    // Open() does the checking.
    dialog->ReceiveMessage(&ok);
    EXPECT_EQ(Open(), nullptr);
    // Comparing the whole vector checks the count too: one sound for OK, and none from the boxes
    // or the swatch.
    EXPECT_EQ(gSounds, std::vector<int16_t>{9090});
    const TConstellationHighlight& kept = ConstellationHighlight();
    EXPECT_TRUE(!kept.label && !kept.boundary && kept.figure && !kept.illustration);
    EXPECT_EQ(kept.colour, TRGBColor(0, 0x8000, 0));
}

TEST_F(ConstToolDialog, CancelPutsBackTheFiveValuesAsTheyWereAtOpening) {
    // Every part off before opening: OK is not judged until a box changes.
    ConstellationHighlight() = TConstellationHighlight{false, false, false, false, TRGBColor(1, 2, 3)};
    TConstToolOptions* dialog = OpenConstToolOptions(nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(OKEnabled(dialog));
    for (PaneIDT id : {kName, kBoundary, kFigure, kPicture}) Control(dialog, id)->SetNumericValue(1);
    dynamic_cast<LColourSwatchBase*>(dialog->FindPaneWithId(kSwatch))->SetSwatchColour(TRGBColor(9, 9, 9));
    TMessage cancel(901);
    dialog->ReceiveMessage(&cancel);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(gSounds, std::vector<int16_t>{9052});
    const TConstellationHighlight& back = ConstellationHighlight();
    EXPECT_TRUE(!back.label && !back.boundary && !back.figure && !back.illustration);
    EXPECT_EQ(back.colour, TRGBColor(1, 2, 3));
    // The test never sets the ring colour itself. The swatch made it 9, 9, 9, and Cancel gives it
    // the constellation colour held at opening.
    EXPECT_EQ(GetSceneFramePreferences().highlightColour, TRGBColor(1, 2, 3));
}

}  // namespace
