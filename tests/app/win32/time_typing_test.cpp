// The time typed whole into the date and time field as a person types it: Ctrl+A, then
// "10:00:00 PM" and Return, with the clock running under the typing.
#include "tests/app/win32/time_controls_run.h"

#include <utility>

namespace {

class TimeTypingRun : public TimeControlsRun {
protected:
    template <class Part>
    TTimeField* PartOf() {
        for (TTimeField* field : editor->GetFields())
            if (dynamic_cast<Part*>(field) != nullptr) return field;
        return nullptr;
    }
    std::string ShownIn(TTimeField* field) {
        LStr255 text;
        field->FormatValue(text);
        return Text(text);
    }
    // Ctrl+A as the window hands it to the target: its control character, Ctrl already let go
    // as it may be by the time the key is read.
    void SelectAll() {
        auto* field = dynamic_cast<TField*>(LCommander::GetTarget());
        ASSERT_NE(field, nullptr);
        ToolboxEventRecord key{};
        key.what = 3;
        key.message = 1;
        key.modifiers = 0;
        EXPECT_TRUE(field->HandleKey(key));
        caelix_test::PumpPending();
    }
    // A second of the running clock: the flow's own step, as the sky's frames take it.
    void ClockRunsOn(double seconds) {
        clock->AdvanceTo(clock->GetJulianDay() + seconds / 86400.0);
        caelix_test::PumpPending();
    }
    // Told once the entry has ended.
    std::vector<std::string> Told() {
        AdvanceTicks(3 * 60);
        LPeriodical::RunIdlers(nullptr);
        return gSeams.alerts;
    }
    static bool TwelveHours() { return TDateFormat::Get().hourMode != kHourMode24; }
};

// Ctrl+A in a part of the time selects the whole time and the hour takes the keys, however
// soon after the click: "10:00:00 PM" typed from the second once read the "1" into it (59).
TEST_F(TimeTypingRun, CtrlAThenATimeTypedWholeReplacesTheTime) {
    SetDate(2026, 12, 31, 18);
    Focus(PartOf<TSecondField>());
    gSeams.alerts.clear();
    SelectAll();
    EXPECT_EQ(LCommander::GetTarget(), PartOf<THourField>());
    for (TTimeField* field : editor->GetFields())
        EXPECT_EQ(editor->IsFieldSelected(field) || field->IsTarget(),
                  TEditTimeView::IsTimePart(field) && field->EnabledAndVisible())
            << std::hex << field->GetPaneID();
    Type(TwelveHours() ? "10:00:00 PM" : "22:00:00");
    EXPECT_FALSE(editor->IsFieldSelected(PartOf<TMinuteField>())) << "the selection outlived the typing";
    Key(13);
    clock->ApplyPendingJump(nullptr);
    EXPECT_EQ(Shown().hour, 22);
    EXPECT_EQ(Shown().minute, 0);
    EXPECT_EQ(Shown().second, 0);
    EXPECT_EQ(Shown().day, 31);
    EXPECT_EQ(Told(), std::vector<std::string>{});
}

// Ctrl+A in a part of the date selects the date, its first part in the locale's order taking
// the keys.
TEST_F(TimeTypingRun, CtrlAInTheDateSelectsTheDate) {
    SetDate(2024, 6, 15);
    Focus(PartOf<TDayField>());
    SelectAll();
    const TField* target = dynamic_cast<TField*>(LCommander::GetTarget());
    ASSERT_NE(target, nullptr);
    EXPECT_FALSE(TEditTimeView::IsTimePart(target));
    int selected = 0;
    for (TTimeField* field : editor->GetFields()) {
        if (editor->IsFieldSelected(field)) ++selected;
        EXPECT_FALSE(editor->IsFieldSelected(field) && TEditTimeView::IsTimePart(field));
    }
    EXPECT_EQ(selected, 4);   // year, era, month, day
    static const char* kFirst[] = {"month", "day", "year", "month", "day", "year"};
    const std::string first = kFirst[TDateFormat::Get().dateOrder];
    EXPECT_EQ(target == PartOf<TMonthField>() ? "month" : target == PartOf<TDayField>() ? "day" : "year", first);
    Key(27);
}

// The running clock moves on while the time is typed: its seconds leave the typed parts
// alone (10:00:00 once became 10:01:03 under the typing) until Return writes them, and the
// field follows the clock again after it. A time set by a command still shows at once.
TEST_F(TimeTypingRun, TheRunningClockLeavesTheTypedTimeAlone) {
    SetDate(2026, 12, 31, 18);
    Focus(PartOf<THourField>());
    AdvanceTicks(3 * 60);
    Type("10:");
    ClockRunsOn(5);
    Type("00:");
    ClockRunsOn(61);
    Type("00");
    ClockRunsOn(3);
    EXPECT_EQ(ShownIn(PartOf<THourField>()), TwelveHours() ? "10" : "22");
    EXPECT_EQ(ShownIn(PartOf<TMinuteField>()), "00");
    EXPECT_EQ(ShownIn(PartOf<TSecondField>()), "00");
    Key(13);
    clock->ApplyPendingJump(nullptr);
    EXPECT_EQ(Shown().hour, 22);
    EXPECT_EQ(Shown().minute, 0);
    EXPECT_EQ(Shown().second, 0);
    ClockRunsOn(1);
    EXPECT_EQ(ShownIn(PartOf<TSecondField>()), "01") << "the field stopped following the clock";

    Focus(PartOf<THourField>());
    AdvanceTicks(3 * 60);
    Type("9");
    SetDate(2026, 12, 31, 3);
    EXPECT_EQ(ShownIn(PartOf<THourField>()), TwelveHours() ? "3" : "03") << "a time set while typing was hidden";
    Key(27);
}

// "PM" and "AM" typed whole: the letter after A or P is the word's and taken without a word
// (the M once brought the date's message), also when the half already shows; a letter of no
// word is still refused.
TEST_F(TimeTypingRun, TheHalfOfTheDayTakesItsWordWhole) {
    if (!TwelveHours()) GTEST_SKIP() << "a 24-hour clock has no half of the day";
    struct Case {
        int16_t hour;
        const char* typed;
        int16_t hourAfter;
        bool told;
    };
    for (const Case& c : {Case{10, "PM", 22, false}, Case{22, "am", 10, false}, Case{22, "PM", 22, false},
                          Case{10, "m", 10, false}, Case{10, "x", 10, true}}) {
        SetDate(2026, 12, 31, c.hour);
        Focus(PartOf<TAMPMField>());
        AdvanceTicks(3 * 60);
        gSeams.alerts.clear();
        Type(c.typed);
        EXPECT_EQ(LCommander::GetTarget(), PartOf<TAMPMField>()) << c.typed;
        Key(13);
        clock->ApplyPendingJump(nullptr);
        EXPECT_EQ(Shown().hour, c.hourAfter) << c.typed;
        EXPECT_EQ(Shown().month, 12) << c.typed << ": the M went on to the sky's keys";
        EXPECT_EQ(Told().size(), c.told ? 1u : 0u) << c.typed;
    }
}

// The era takes its letters in either case.
TEST_F(TimeTypingRun, TheEraTakesItsLettersInEitherCase) {
    for (const char* typed : {"b", "B"}) {
        SetDate(2024, 6, 15);
        Focus(PartOf<TBCADField>());
        AdvanceTicks(3 * 60);
        Type(typed);
        Key(13);
        EXPECT_LT(Shown().year, 0) << typed;
        Focus(PartOf<TBCADField>());
        AdvanceTicks(3 * 60);
        Type(typed[0] == 'b' ? "a" : "A");
        Key(13);
        EXPECT_GT(Shown().year, 0) << typed;
    }
}

// A search by a field's id finds that field: the minute's id, which the second and the
// half of the day carry too, finds the minute.
TEST_F(TimeTypingRun, EachFieldSearchedByItsIdIsThatField) {
    const std::pair<PaneIDT, TTimeField*> cases[] = {
        {kYearFieldID, PartOf<TYearField>()},  {kEraFieldID, PartOf<TBCADField>()},
        {kMonthFieldID, PartOf<TMonthField>()}, {kDayFieldID, PartOf<TDayField>()},
        {kHourFieldID, PartOf<THourField>()},  {kMinuteFieldID, PartOf<TMinuteField>()},
    };
    for (const auto& [id, field] : cases) {
        ASSERT_NE(field, nullptr) << std::hex << id;
        EXPECT_EQ(editor->FindPaneWithId(id), field) << std::hex << id;
    }
}

}  // namespace
