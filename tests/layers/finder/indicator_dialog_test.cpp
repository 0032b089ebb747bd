// The indicators' edit protocol against a dialog of plain controls: what it fills, and what
// each control's message changes in the working copy.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <map>
#include <set>
#include <string>

#include "layers/finder/indicator.h"
#include "layers/finder/indicator_dialog_port.h"
#include "foundation/core/lstring_test_support.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;

using caelix_test::Text;

// Holds a dialog's texts, values and states in maps keyed by four-character control ids, so the
// indicators' dialog code runs without a window. FillDialog writes into the maps, a test then
// changes a text, and ApplyDialogMessage or FirstUnreadableIndicatorField reads it back through
// the same port. Listening has to be off while controls are being connected, and Listen fails the
// test if it is not.
class Controls : public TIndicatorDialogPort {
public:
    // Each id counts as present, so code that asks first is never turned away and its writes land
    // in the maps.
    bool HasControl(uint32_t id) const override { return true; }
    // A control that was never written reads as empty text; find() is used because the method is
    // const and must not add an entry.
    void GetText(uint32_t id, LString& out) const override {
        auto it = text.find(id);
        out.Assign(LStr255(it == text.end() ? "" : it->second.c_str()));
    }
    void SetText(uint32_t id, const LString& t) override { text[id] = Text(t); }
    int32_t GetValue(uint32_t id) const override { return value.count(id) ? value.at(id) : 0; }
    void SetValue(uint32_t id, int32_t v) override { value[id] = v; }
    // One colour serves for all ids, so a test can check only the last colour set.
    bool GetColour(uint32_t, TRGBColor& c) const override {
        c = colour;
        return true;
    }
    void SetColour(uint32_t, const TRGBColor& c) override { colour = c; }
    void SetEnabled(uint32_t id, bool on) override { enabled[id] = on; }
    void ShowControl(uint32_t id) override { shown.insert(id); }
    // A control connected while messages are on could answer its own filling with a message and
    // change the indicator being shown.
    void Listen(uint32_t id) override {
        EXPECT_FALSE(listening) << "listens while filling";
        listened.insert(id);
    }
    void SelectAndTarget(uint32_t id) override { target = id; }
    // Returns the former state, so that the caller can restore it instead of switching listening
    // on blindly.
    bool SetListening(bool on) override {
        const bool was = listening;
        listening = on;
        return was;
    }
    bool EditsListedIndicator() const override { return listed; }
    void OpenCalculator(TIndicator&) override { ++calculators; }

    std::map<uint32_t, std::string> text;
    std::map<uint32_t, int32_t> value;
    std::map<uint32_t, bool> enabled;
    std::set<uint32_t> shown, listened;
    TRGBColor colour;
    uint32_t target = 0;
    // Starts on, so FillDialog has to switch it off itself before its first Listen call.
    bool listening = true;
    // Whether the indicator is already in the list; the filling test shows that this decides if
    // 'Dele' appears.
    bool listed = false;
    int calculators = 0;
};

}  // namespace

TEST(IndicatorDialog, FillingShowsTheFixedPlaceInItsFrame) {
    TRectangleIndicator rectangle(3 * kDegree, 2 * kDegree);
    rectangle.SetIndicatorName(LStr255("Camera"));
    rectangle.SetCentred(false);
    // SetOffsets takes the vertical offset first: -4 must arrive in 'DelV' and 12 in 'DelH'.
    rectangle.SetOffsets(-4, 12);
    // The z component is the sine of the altitude, and sqrt(0.5) gives 45 degrees; equal x and y
    // give the azimuth of 45.
    rectangle.SetFixedPosition(TCartesian(0.5, 0.5, std::sqrt(0.5)), kHorizonFrame);   // alt 45, az 45
    Controls dialog;
    dialog.listed = true;
    rectangle.FillDialog(dialog, nullptr);
    EXPECT_TRUE(dialog.listening);   // back on afterwards
    EXPECT_EQ(dialog.text['Name'], "Camera");
    EXPECT_EQ(dialog.target, uint32_t('Name'));
    // 'Posi' is 1 for a centred indicator, 2 for a place fixed in the equatorial frame and 3 for
    // one fixed in the horizon frame.
    EXPECT_EQ(dialog.value['Posi'], 3);
    EXPECT_EQ(dialog.text['DelH'], "12");
    EXPECT_EQ(dialog.text['DelV'], "-4");
    // Looks for the digits only, so the test does not depend on how an angle is laid out as text.
    EXPECT_NE(dialog.text['Alti'].find("45"), std::string::npos) << dialog.text['Alti'];
    EXPECT_NE(dialog.text['Azim'].find("45"), std::string::npos) << dialog.text['Azim'];
    EXPECT_NE(dialog.text['Widt'].find('3'), std::string::npos) << dialog.text['Widt'];
    // Roll has a meaning only for an aligned rectangle, and this one is not aligned.
    EXPECT_FALSE(dialog.enabled['Roll']);
    EXPECT_TRUE(dialog.shown.count('Dele'));
    // The equatorial fields are connected too, although the place is fixed in the horizon frame,
    // because the user may change the placement while the dialog is open.
    for (uint32_t id : {'Dele', 'Colo', 'DelH', 'DelV', 'Alti', 'Azim', 'Righ', 'Decl'})
        EXPECT_TRUE(dialog.listened.count(id)) << id;

    Controls fresh;   // a new indicator offers no Delete, and a centred one shows 'Posi' 1
    TCircleIndicator circle(1 * kDegree);
    circle.FillDialog(fresh, nullptr);
    EXPECT_FALSE(fresh.shown.count('Dele'));
    EXPECT_EQ(fresh.value['Posi'], 1);
}

TEST(IndicatorDialog, ControlMessagesChangeOnlyWhatParses) {
    TCircleIndicator circle(1 * kDegree);
    circle.SetCentred(false);
    circle.SetFixedPosition(TCartesian(1, 0, 0), kEquatorialFrame);
    Controls dialog;
    dialog.listening = false;
    struct Step {
        uint32_t id;
        const char* text;
    };
    // The steps act on one indicator in turn. Declination 30 is taken, then "north" and "95" must
    // leave it at 30; width 2.5 survives "wide"; the offset 40000 is clamped to the 16-bit limit
    // 32767.
    for (const Step s : {Step{'Decl', "30"}, Step{'Decl', "north"}, Step{'Decl', "95"}, Step{'Widt', "2.5"}, Step{'Widt', "wide"},
                         Step{'DelH', "40000"}, Step{'DelV', "-12"}, Step{'Name', "Eyepiece"}}) {
        dialog.text[s.id] = s.text;
        circle.ApplyDialogMessage(s.id, 0, nullptr, dialog);
    }
    TSpherical at;
    at.SetFromCartesian(circle.GetFixedPosition());
    EXPECT_NEAR(at.latitude, 30 * kDegree, 1e-9);
    // Changing the declination turns the vector without stretching it: (1, 0, 0) becomes about
    // (0.866, 0, 0.5).
    EXPECT_NEAR(circle.GetFixedPosition().Length(), 1.0, 1e-12);
    EXPECT_NEAR(circle.GetSize(), 2.5 * kDegree, 1e-12);
    EXPECT_EQ(circle.GetHorizontalOffset(), 32767);
    EXPECT_EQ(circle.GetVerticalOffset(), -12);
    EXPECT_EQ(Text(circle.GetIndicatorName()), "Eyepiece");
    circle.ApplyDialogMessage('Calc', 1, nullptr, dialog);
    EXPECT_EQ(dialog.calculators, 1);

    TRectangleIndicator rectangle(3 * kDegree, 2 * kDegree);
    rectangle.ApplyDialogMessage('Alig', 1, nullptr, dialog);
    EXPECT_TRUE(rectangle.IsAligned());
    EXPECT_TRUE(dialog.enabled['Roll']);
    // A number that parses can still be refused: a negative height leaves the 2 degrees in place.
    dialog.text['Heig'] = "-1";
    rectangle.ApplyDialogMessage('Heig', 0, nullptr, dialog);
    EXPECT_NEAR(rectangle.GetHeight(), 2 * kDegree, 1e-15);
    rectangle.ApplyDialogMessage('Alig', 0, nullptr, dialog);
    EXPECT_FALSE(dialog.enabled['Roll']);
}

// OK refuses an angle field the messages could not read (they skip it, keeping the former
// value): the first such field among those the placement and the kind show, none when the
// fields hold the texts the dialog itself wrote.
TEST(IndicatorDialog, OkFindsTheFirstShownAngleThatDoesNotReadWhole) {
    TRectangleIndicator aligned(3 * kDegree, 2 * kDegree);
    aligned.SetAlignment(true, 20 * kDegree);
    aligned.SetCentred(false);
    aligned.SetFixedPosition(TCartesian(0.5, 0.5, std::sqrt(0.5)), kHorizonFrame);
    TCircleIndicator circle(1.25 * kDegree);
    circle.SetCentred(false);
    // This is right ascension 135 degrees, or 9h, and declination -45, so a negative angle is also
    // written and read back.
    circle.SetFixedPosition(TCartesian(-0.5, 0.5, -std::sqrt(0.5)), kEquatorialFrame);
    TRectangleIndicator centred(3 * kDegree, 2 * kDegree);   // not aligned
    // An untouched dialog must pass for each placement and kind; otherwise OK would refuse texts
    // the user never edited.
    for (TIndicator* indicator : std::initializer_list<TIndicator*>{&aligned, &circle, &centred}) {
        Controls dialog;
        indicator->FillDialog(dialog, nullptr);
        EXPECT_EQ(FirstUnreadableIndicatorField(*indicator, dialog), 0u)
            << dialog.text['Widt'] << " | " << dialog.text['Roll'] << " | " << dialog.text['Righ'] << " | "
            << dialog.text['Decl'] << " | " << dialog.text['Alti'] << " | " << dialog.text['Azim'];
    }
    // One field is spoilt in a dialog that is otherwise filled correctly. The answer depends on
    // the indicator: 'Righ' with "abc" passes for the aligned rectangle, whose place is in the
    // horizon frame, while 'Decl' with "north" is refused for the circle in the equatorial frame.
    struct Case {
        TIndicator* indicator;
        uint32_t pane;
        const char* text;
        uint32_t refused;   // 0: taken, or a field this placement or kind does not show
    } cases[] = {
        {&aligned, 'Alti', "12x", 'Alti'},  {&aligned, 'Azim', "", 'Azim'},     {&aligned, 'Righ', "abc", 0},
        {&aligned, 'Widt', "0", 'Widt'},    {&aligned, 'Heig', "-2", 'Heig'},   {&aligned, 'Heig', "1d 30'", 0},
        {&aligned, 'Roll', "1.2.3x", 'Roll'}, {&aligned, 'Widt', "400", 'Widt'},
        // Past a pole an altitude or a declination folded over it; a quarter turn is taken.
        {&aligned, 'Alti', "95", 'Alti'},   {&aligned, 'Alti', "-90", 0},      {&circle, 'Decl', "-90.5", 'Decl'},
        {&circle, 'Decl', "90", 0},         {&aligned, 'Azim', "95", 0},
        {&circle, 'Decl', "north", 'Decl'}, {&circle, 'Righ', "5h 30m", 0},    {&circle, 'Widt', "wide", 'Widt'},
        {&circle, 'Alti', "abc", 0},        {&circle, 'Widt', "-1", 0},
        {&centred, 'Righ', "abc", 0},       {&centred, 'Roll', "abc", 0},     {&centred, 'Heig', "tall", 'Heig'},
    };
    for (const Case& c : cases) {
        // A new dialog for each case keeps one case's spoilt text out of the next.
        Controls dialog;
        c.indicator->FillDialog(dialog, nullptr);
        // The text is changed without sending a message, so the indicator keeps its former value
        // and the check has to judge the text itself.
        dialog.text[c.pane] = c.text;
        EXPECT_EQ(FirstUnreadableIndicatorField(*c.indicator, dialog), c.refused) << c.pane << " \"" << c.text << "\"";
    }
}
