// The finder indicators' panel and dialogs in the running program, driven through their
// controls: adding a circle lists it only at OK, Delete takes the row, the list entry and
// every other open dialog of the indicator, the calculator sizes a circle, a new indicator
// shows in every open panel, and the list outlives a quit and a new start.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "app/windows/sky_window.h"
#include "foundation/text/angle_text.h"
#include "framework/controls/control.h"
#include "framework/views/multi_panel_view.h"
#include "layers/finder/indicator.h"
#include "layers/finder/telrad_handler.h"
#include "panels/finder/calculator_dialog.h"
#include "panels/finder/indicator_dialogs.h"
#include "panels/finder/indicator_item.h"
#include "panels/finder/indicator_panel.h"
#include "panels/panel_string_lists.h"
#include "panels/tabs/scene_tabs.h"
#include "panels/tabs/vertical_tab_button.h"
#include "scene/pane/scene.h"
#include "tests/app/win32/sky_window_run.h"
#include "support/angle_units.h"

namespace {

using namespace program_test;

using caelix_test::kDegree;

template <class T>
std::vector<T*> OpenWindows() {
    std::vector<T*> found;
    for (LWindow* w : LWindow::GetWindowList())
        if (auto* window = dynamic_cast<T*>(w)) found.push_back(window);
    return found;
}

template <class T>
T* OnlyWindow() {
    const std::vector<T*> windows = OpenWindows<T>();
    EXPECT_EQ(windows.size(), 1u);
    return windows.size() == 1 ? windows[0] : nullptr;
}

// Clicks the button as the user would, through its native window.
void Press(LView* window, PaneIDT id) {
    LPane* button = window->FindPaneWithId(id);
    ASSERT_NE(button, nullptr) << id;
    SendMessageA(button->GetNativeWindow(), BM_CLICK, 0, 0);
    caelix_test::PumpPending();
}

void Type(LView* window, PaneIDT id, const char* text) {
    LPane* field = window->FindPaneWithId(id);
    ASSERT_NE(field, nullptr) << id;
    field->SetCaption(LStr255(text));
    caelix_test::PumpPending();
}

std::string FieldText(LView* window, PaneIDT id) {
    LStr255 text;
    if (LPane* field = window->FindPaneWithId(id)) field->GetCaption(text);
    return Text(text);
}

class IndicatorPanelRun : public SkyWindowRun {
protected:
    void SetUp() override {
        SkyWindowRun::SetUp();
        StartWithPanel();
    }
    // The start, and the panel of the first document's window, its tab brought forward.
    void StartWithPanel() {
        StartSkyWindow();
        if (HasFatalFailure()) return;
        panel = OpenSidePanel<TIndicatorPanel>(*window, "Indicators");
        ASSERT_NE(panel, nullptr);
        handler = GetTelradHandler();
        ASSERT_NE(handler, nullptr);
    }
    // The calculator of a listed indicator, opened from its edit dialog's button.
    TCalculatorDialog* OpenCalculator(TIndicator* indicator, TEditIndicatorDialog*& edit) {
        panel->FindRow(indicator)->OpenEditDialog();
        edit = OnlyWindow<TEditIndicatorDialog>();
        if (edit == nullptr) return nullptr;
        Press(edit, FourCC("Calc"));
        return OnlyWindow<TCalculatorDialog>();
    }
    static std::vector<TIndicator*> Rows(TIndicatorPanel* of) {
        std::vector<TIndicator*> rows;
        const BrowserRowList& list = of->GetBrowser()->GetRows();
        for (ArrayIndexT i = 1; i <= list.GetCount(); ++i)
            if (auto* row = dynamic_cast<TIndicatorItem*>(list.ItemAt(i))) rows.push_back(row->GetIndicator());
        return rows;
    }
    TIndicator* List(std::unique_ptr<TIndicator> indicator) {
        TIndicator* listed = indicator.get();
        handler->AppendIndicator(std::move(indicator));
        return listed;
    }
    // The add dialog's OK with the kind chosen: the new indicator's edit dialog.
    TEditIndicatorDialog* AddThroughThePanel(PaneIDT kind) {
        Press(panel, kAddIndicatorButtonID);
        auto* add = OnlyWindow<TAddIndicatorDialog>();
        if (add == nullptr) return nullptr;
        Press(add, kind);
        Press(add, 900);
        EXPECT_TRUE(OpenWindows<TAddIndicatorDialog>().empty());
        return OnlyWindow<TEditIndicatorDialog>();
    }

    TIndicatorPanel* panel = nullptr;
    TTelradLH* handler = nullptr;
};

TEST_F(IndicatorPanelRun, ACircleAddedFromThePanelIsListedOnlyAtOK) {
    ASSERT_EQ(handler->CountIndicators(), 0u);
    TEditIndicatorDialog* edit = AddThroughThePanel(FourCC("Circ"));
    ASSERT_NE(edit, nullptr);
    auto* circle = dynamic_cast<TCircleIndicator*>(edit->GetIndicator());
    ASSERT_NE(circle, nullptr);
    EXPECT_NEAR(circle->GetSize(), 5 * kDegree, 1e-12);
    EXPECT_TRUE(circle->IsCentred());
    EXPECT_EQ(edit->FindPaneWithId(FourCC("Dele"))->IsVisible(), false);   // nothing to delete yet
    EXPECT_TRUE(Rows(panel).empty());
    EXPECT_EQ(handler->CountIndicators(), 0u);
    Type(edit, FourCC("Name"), "Plossl 25");
    Type(edit, FourCC("Widt"), "0.8");
    Press(edit, 900);
    EXPECT_TRUE(OpenWindows<TEditIndicatorDialog>().empty());
    ASSERT_EQ(handler->CountIndicators(), 1u);
    TIndicator* listed = handler->GetIndicator(0);
    EXPECT_EQ(Text(listed->GetIndicatorName()), "Plossl 25");
    EXPECT_NEAR(listed->GetSize(), 0.8 * kDegree, 1e-9);
    EXPECT_EQ(Rows(panel), std::vector<TIndicator*>{listed});

    // Cancel in the edit dialog of the next one leaves no trace.
    edit = AddThroughThePanel(FourCC("Telr"));
    ASSERT_NE(edit, nullptr);
    Press(edit, 901);
    EXPECT_TRUE(OpenWindows<TEditIndicatorDialog>().empty());
    EXPECT_EQ(handler->CountIndicators(), 1u);
    EXPECT_EQ(Rows(panel).size(), 1u);
}

TEST_F(IndicatorPanelRun, EditingChangesTheListedIndicatorOnlyAtOK) {
    TIndicator* telrad = List(std::make_unique<TTelradIndicator>());
    ASSERT_EQ(Rows(panel), std::vector<TIndicator*>{telrad});
    auto* row = panel->FindRow(telrad);
    ASSERT_NE(row, nullptr);
    row->ReceiveNotification(kRowDoubleClicked);
    TEditIndicatorDialog* edit = OnlyWindow<TEditIndicatorDialog>();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->FindPaneWithId(FourCC("Dele"))->IsVisible());
    EXPECT_EQ(FieldText(edit, FourCC("Name")), "Finder");
    Type(edit, FourCC("Name"), "Main finder");
    Type(edit, FourCC("DelH"), "40");
    EXPECT_EQ(Text(telrad->GetIndicatorName()), "Finder");   // the copy takes the changes
    Press(edit, 900);
    EXPECT_EQ(Text(telrad->GetIndicatorName()), "Main finder");
    EXPECT_EQ(telrad->GetHorizontalOffset(), 40);
    EXPECT_EQ(Rows(panel), std::vector<TIndicator*>{telrad});
}

TEST_F(IndicatorPanelRun, DeleteTakesTheRowTheEntryAndEveryOtherDialogOfIt) {
    TIndicator* kept = List(std::make_unique<TRigelQuickfinderIndicator>());
    TIndicator* doomed = List(std::make_unique<TCircleIndicator>(1 * kDegree));
    ASSERT_EQ(Rows(panel).size(), 2u);
    panel->FindRow(doomed)->OpenEditDialog();
    panel->FindRow(doomed)->OpenEditDialog();
    panel->FindRow(kept)->OpenEditDialog();
    std::vector<TEditIndicatorDialog*> edits = OpenWindows<TEditIndicatorDialog>();
    ASSERT_EQ(edits.size(), 3u);
    TEditIndicatorDialog* first = nullptr;
    for (TEditIndicatorDialog* e : edits)
        if (e->GetIndicator() == doomed && first == nullptr) first = e;
    ASSERT_NE(first, nullptr);
    Press(first, FourCC("Calc"));
    ASSERT_EQ(OpenWindows<TCalculatorDialog>().size(), 1u);
    Press(first, FourCC("Dele"));
    EXPECT_EQ(handler->CountIndicators(), 1u);
    EXPECT_FALSE(handler->IsListed(doomed));
    EXPECT_EQ(Rows(panel), std::vector<TIndicator*>{kept});
    // The second dialog of the deleted circle and the calculator went with it.
    edits = OpenWindows<TEditIndicatorDialog>();
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0]->GetIndicator(), kept);
    EXPECT_TRUE(OpenWindows<TCalculatorDialog>().empty());
    Press(edits[0], 901);
}

TEST_F(IndicatorPanelRun, CalculatorOKGivesTheCircleTheTrueField) {
    TIndicator* circle = List(std::make_unique<TCircleIndicator>(3 * kDegree));
    TEditIndicatorDialog* edit = nullptr;
    TCalculatorDialog* calculator = OpenCalculator(circle, edit);
    ASSERT_NE(calculator, nullptr);
    // 50 degrees through 1000 mm and 25 mm: 40 times, 1.25 degrees.
    EXPECT_EQ(FieldText(calculator, FourCC("Magn")).rfind("40", 0), 0u);
    // A zero eyepiece changes nothing; a usable one works on.
    Type(calculator, FourCC("EyFo"), "0");
    EXPECT_EQ(FieldText(calculator, FourCC("Magn")).rfind("40", 0), 0u);
    Type(calculator, FourCC("EyFo"), "25");
    Press(calculator, 900);
    EXPECT_TRUE(OpenWindows<TCalculatorDialog>().empty());
    bool ok = false;
    const double shown = ParseAngleText(LStr255(FieldText(edit, FourCC("Widt")).c_str()), ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(shown, 1.25 * kDegree, 1e-6);
    EXPECT_NEAR(edit->GetWorkingCopy()->GetSize(), 1.25 * kDegree, 1e-12);
    Press(edit, 900);
    EXPECT_NEAR(circle->GetSize(), 1.25 * kDegree, 1e-12);
    // The values outlast the calculator.
    EXPECT_DOUBLE_EQ(GetCalculatorValues()[3], 40.0);
}

// An angle that reads as none is refused on OK with a message: the dialog stays, showing the
// value kept (the edit dialog kept its former width, and the calculator its apparent field,
// without a word).
TEST_F(IndicatorPanelRun, OkRefusesAnAngleThatReadsAsNoneWithAMessage) {
    TIndicator* circle = List(std::make_unique<TCircleIndicator>(3 * kDegree));
    panel->FindRow(circle)->OpenEditDialog();
    TEditIndicatorDialog* edit = OnlyWindow<TEditIndicatorDialog>();
    ASSERT_NE(edit, nullptr);
    const std::string shown = FieldText(edit, FourCC("Widt"));
    gSeams.alerts.clear();
    Type(edit, FourCC("Widt"), "wide");
    Press(edit, 900);
    ASSERT_EQ(OpenWindows<TEditIndicatorDialog>().size(), 1u) << "closed on an unreadable width";
    EXPECT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_EQ(FieldText(edit, FourCC("Widt")), shown);

    Press(edit, FourCC("Calc"));
    TCalculatorDialog* calculator = OnlyWindow<TCalculatorDialog>();
    ASSERT_NE(calculator, nullptr);
    gSeams.alerts.clear();
    Type(calculator, FourCC("EyFi"), "50x");
    Press(calculator, 900);
    ASSERT_EQ(OpenWindows<TCalculatorDialog>().size(), 1u) << "closed on an unreadable apparent field";
    EXPECT_EQ(gSeams.alerts.size(), 1u);
    bool ok = false;
    EXPECT_NEAR(ParseAngleText(LStr255(FieldText(calculator, FourCC("EyFi")).c_str()), ok), 50 * kDegree, 1e-9);
    Press(calculator, 900);
    EXPECT_TRUE(OpenWindows<TCalculatorDialog>().empty());
    Press(edit, 900);
    EXPECT_TRUE(OpenWindows<TEditIndicatorDialog>().empty());
    EXPECT_NEAR(circle->GetSize(), 1.25 * kDegree, 1e-9);
}

// The named refusal of an angle field: the list's item with the field's label put in.
std::string NamedRefusal(int16_t item, const char* label) {
    std::string named = Text(LStr255(kFieldRefusalsListID, item));
    named.replace(named.find("^0"), 2, label);
    return named;
}

// Typed into as a person does: the field has the keyboard, then its text changes.
void TypeWithKeyboard(LView* window, PaneIDT id, const char* text) {
    LPane* field = window->FindPaneWithId(id);
    ASSERT_NE(field, nullptr) << id;
    SetFocus(field->GetOwnNativeWindow());
    caelix_test::PumpPending();
    Type(window, id, text);
}

// Left for another field, and the program idle again: what the leaving refused is told.
HWND LeaveFor(LView* window, PaneIDT next) {
    LPane* to = window->FindPaneWithId(next);
    if (to == nullptr) return nullptr;
    SetFocus(to->GetOwnNativeWindow());
    caelix_test::PumpPending();
    LPeriodical::RunIdlers(nullptr);
    caelix_test::PumpPending();
    return GetFocus();
}

// An angle field left with a text its indicator does not take is told then, not only at OK,
// named by its label; it shows its text again, the copy goes back to the value it had before
// the typing ("12 75" had been read on the way as 13° 15'), and the field has the keyboard
// back from the field the user went on to (Diameter "abc" passed until OK, told as "The
// field must hold an angle").
TEST_F(IndicatorPanelRun, AnAngleFieldLeftWithATextItDoesNotTakeIsToldByNameAndGoesBack) {
    struct Case {
        bool rectangle;
        PaneIDT pane;
        const char* typed;
        int16_t item;
        const char* label;
    };
    const Case cases[] = {
        {false, FourCC("Widt"), "abc", kNamedAngleItem, "Diameter"},
        {false, FourCC("Widt"), "12 75", kNamedAngleItem, "Diameter"},
        {true, FourCC("Heig"), "0", kNamedAngleAboveZeroItem, "Height"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::unique_ptr<TIndicator> made;
        if (c.rectangle)
            made = std::make_unique<TRectangleIndicator>(3 * kDegree, 2 * kDegree);
        else
            made = std::make_unique<TCircleIndicator>(3 * kDegree);
        TIndicator* listed = List(std::move(made));
        panel->FindRow(listed)->OpenEditDialog();
        TEditIndicatorDialog* edit = OnlyWindow<TEditIndicatorDialog>();
        ASSERT_NE(edit, nullptr);
        const std::string shown = FieldText(edit, c.pane);
        HWND field = edit->FindPaneWithId(c.pane)->GetOwnNativeWindow();
        gSeams.alerts.clear();
        TypeWithKeyboard(edit, c.pane, c.typed);
        const HWND focus = LeaveFor(edit, FourCC("Name"));
        EXPECT_EQ(gSeams.alerts, (std::vector<std::string>{NamedRefusal(c.item, c.label)}));
        EXPECT_EQ(FieldText(edit, c.pane), shown);
        const double kept = c.rectangle ? dynamic_cast<TRectangleIndicator*>(edit->GetWorkingCopy())->GetHeight()
                                        : edit->GetWorkingCopy()->GetSize();
        EXPECT_NEAR(kept, (c.rectangle ? 2 : 3) * kDegree, 1e-12);
        EXPECT_EQ(focus, field) << "the refused field did not get the keyboard back";
        // A good angle is taken when left, and OK keeps it.
        gSeams.alerts.clear();
        TypeWithKeyboard(edit, c.pane, "1.5");
        LeaveFor(edit, FourCC("Name"));
        EXPECT_TRUE(gSeams.alerts.empty());
        Press(edit, 900);
        ASSERT_TRUE(OpenWindows<TEditIndicatorDialog>().empty());
        const double taken = c.rectangle ? dynamic_cast<TRectangleIndicator*>(listed)->GetHeight() : listed->GetSize();
        EXPECT_NEAR(taken, 1.5 * kDegree, 1e-9);
    }
}

// The calculator's apparent field is checked when left as well, named, and gets the keyboard
// back; the number fields beside it tell and give it back as they do in every dialog.
TEST_F(IndicatorPanelRun, TheCalculatorsFieldsRefusedWhenLeftGetTheKeyboardBack) {
    TIndicator* circle = List(std::make_unique<TCircleIndicator>(3 * kDegree));
    TEditIndicatorDialog* edit = nullptr;
    TCalculatorDialog* calculator = OpenCalculator(circle, edit);
    ASSERT_NE(calculator, nullptr);
    const std::string shown = FieldText(calculator, FourCC("EyFi"));
    for (PaneIDT pane : {FourCC("EyFi"), FourCC("TeFo")}) {
        SCOPED_TRACE(pane);
        HWND field = calculator->FindPaneWithId(pane)->GetOwnNativeWindow();
        gSeams.alerts.clear();
        TypeWithKeyboard(calculator, pane, "50x");
        const HWND focus = LeaveFor(calculator, pane == FourCC("EyFi") ? FourCC("TeFo") : FourCC("EyFi"));
        ASSERT_EQ(gSeams.alerts.size(), 1u);
        if (pane == FourCC("EyFi")) {
            EXPECT_EQ(gSeams.alerts[0], NamedRefusal(kNamedAngleItem, "Apparent field"));
            EXPECT_EQ(FieldText(calculator, pane), shown);
        }
        EXPECT_EQ(focus, field) << "the refused field did not get the keyboard back";
    }
    Press(calculator, 901);
    Press(edit, 901);
}

// An altitude or a declination past a pole is refused on OK with its range, the field named
// by its label: the dialog stays, showing the value kept, and the indicator stays where it was
// (95 was taken and the indicator folded over the zenith).
TEST_F(IndicatorPanelRun, OkRefusesAnAltitudeOrDeclinationPastAPole) {
    struct Case {
        int32_t frame;
        PaneIDT pane;
        const char* label;
    };
    for (const Case& c : {Case{kHorizonFrame, FourCC("Alti"), "Altitude"}, Case{kEquatorialFrame, FourCC("Decl"), "Dec."}}) {
        auto made = std::make_unique<TCircleIndicator>(3 * kDegree);
        made->SetCentred(false);
        made->SetFixedPosition(TCartesian(0.5, 0.5, std::sqrt(0.5)), c.frame);
        TIndicator* circle = List(std::move(made));
        const TCartesian before = circle->GetFixedPosition();
        panel->FindRow(circle)->OpenEditDialog();
        TEditIndicatorDialog* edit = OnlyWindow<TEditIndicatorDialog>();
        ASSERT_NE(edit, nullptr);
        const std::string shown = FieldText(edit, c.pane);
        gSeams.alerts.clear();
        Type(edit, c.pane, "95");
        Press(edit, 900);
        ASSERT_EQ(OpenWindows<TEditIndicatorDialog>().size(), 1u) << c.label << " 95 closed the dialog";
        std::string named = Text(LStr255(kFieldRefusalsListID, kNamedPoleAngleItem));
        named.replace(named.find("^0"), 2, c.label);
        EXPECT_EQ(gSeams.alerts, (std::vector<std::string>{named}));
        EXPECT_EQ(FieldText(edit, c.pane), shown);
        Press(edit, 900);
        EXPECT_TRUE(OpenWindows<TEditIndicatorDialog>().empty());
        const TCartesian after = circle->GetFixedPosition();
        EXPECT_NEAR(after.x, before.x, 1e-9);
        EXPECT_NEAR(after.y, before.y, 1e-9);
        EXPECT_NEAR(after.z, before.z, 1e-9);
    }
}

// OK clicked with a focal length that is no number whole is refused with a message and the
// calculator stays, as Return refuses it ("500x" was worked out as 500 without a word).
TEST_F(IndicatorPanelRun, CalculatorOKChecksItsNumberFieldsAsReturnDoes) {
    TIndicator* circle = List(std::make_unique<TCircleIndicator>(3 * kDegree));
    TEditIndicatorDialog* edit = nullptr;
    TCalculatorDialog* calculator = OpenCalculator(circle, edit);
    ASSERT_NE(calculator, nullptr);
    gSeams.alerts.clear();
    Type(calculator, FourCC("TeFo"), "500x");
    Press(calculator, 900);
    EXPECT_EQ(OpenWindows<TCalculatorDialog>().size(), 1u) << "closed on an unreadable focal length";
    EXPECT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_NEAR(circle->GetSize(), 3 * kDegree, 1e-9);
    Press(calculator, 901);
    Press(edit, 901);
}

TEST_F(IndicatorPanelRun, EyepieceWorkedOutWhenItsButtonIsOn) {
    TIndicator* circle = List(std::make_unique<TCircleIndicator>(3 * kDegree));
    TEditIndicatorDialog* edit = nullptr;
    TCalculatorDialog* calculator = OpenCalculator(circle, edit);
    ASSERT_NE(calculator, nullptr);
    Press(calculator, FourCC("EyRa"));
    EXPECT_FALSE(calculator->FindPaneWithId(FourCC("EyFo"))->IsEnabled());
    EXPECT_TRUE(calculator->FindPaneWithId(FourCC("Magn"))->IsEnabled());
    Type(calculator, FourCC("Magn"), "50");
    EXPECT_EQ(FieldText(calculator, FourCC("EyFo")).rfind("20", 0), 0u) << FieldText(calculator, FourCC("EyFo"));
    // Closing the edit dialog closes its calculator.
    Press(edit, 901);
    EXPECT_TRUE(OpenWindows<TCalculatorDialog>().empty());
}

TEST_F(IndicatorPanelRun, ANewIndicatorShowsInEveryOpenWindowsPanel) {
    application->HandleCommand(cmd_New, nullptr);
    caelix_test::PumpPending();
    ASSERT_EQ(Docs().size(), 2u);
    auto* secondWindow = dynamic_cast<TSkyWindow*>(Docs()[1]->GetWindow());
    ASSERT_NE(secondWindow, nullptr);
    TIndicatorPanel* second = OpenSidePanel<TIndicatorPanel>(*secondWindow, "Indicators");
    ASSERT_NE(second, nullptr);
    TIndicator* telrad = List(std::make_unique<TTelradIndicator>());
    EXPECT_EQ(Rows(panel), std::vector<TIndicator*>{telrad});
    EXPECT_EQ(Rows(second), std::vector<TIndicator*>{telrad});
}

TEST_F(IndicatorPanelRun, TheListOutlivesAQuitAndANewStart) {
    auto circle = std::make_unique<TCircleIndicator>(0.7 * kDegree);
    circle->SetIndicatorName(LStr255("Eyepiece"));
    List(std::move(circle));
    auto telrad = std::make_unique<TTelradIndicator>();
    telrad->SetShown(false);
    List(std::move(telrad));
    application.reset();
    StartWithPanel();
    ASSERT_EQ(handler->CountIndicators(), 2u);
    EXPECT_EQ(Text(handler->GetIndicator(0)->GetIndicatorName()), "Eyepiece");
    EXPECT_NEAR(handler->GetIndicator(0)->GetSize(), 0.7 * kDegree, 1e-15);
    EXPECT_EQ(handler->GetIndicator(1)->GetClassId(), kTelradClassId);
    EXPECT_FALSE(handler->GetIndicator(1)->IsShown());
    EXPECT_EQ(Rows(panel).size(), 2u);
}

}  // namespace
