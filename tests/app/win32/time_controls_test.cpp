// The time controls under the sky window of a running document: the flow buttons with their
// undo steps, the date and time field typed and stepped with real key messages and a fake
// clock standing in for the typing pause, the time step's keys and popup, and the field's
// highlight and separators read back from the window.
#include "tests/app/win32/time_controls_run.h"

namespace {

TEST_F(TimeControlsRun, FlowButtonsChangeTheModeShowItAndUndoInOneStep) {
    struct Case {
        uint8_t from;
        PaneIDT button;
        uint8_t to;
        double daysMoved;   // in steps
        bool posts;
        int16_t sound;
    };
    const Case cases[] = {
        {kStopped, kRunBackwardButtonID, kRunBackward, 0, true, 9007},
        {kStopped, kRunForwardButtonID, kRunForward, 0, true, 9009},
        {kRunForward, kRunForwardButtonID, kRunForward, 0, false, 9009},
        {kRunForward, kStopButtonID, kStopped, 0, true, 9008},
        {kRunForward, kStepForwardButtonID, kStopped, 1, true, 9010},
        {kRunBackward, kStepBackButtonID, kStopped, -1, true, 9006},
    };
    for (const Case& c : cases) {
        clock->SetRunning(c.from);
        const double day = clock->GetJulianDay();
        const double step = clock->GetStep().GetStepDays();
        gSounds.clear();
        Click(Button(c.button));
        EXPECT_EQ(clock->GetRunningMode(), c.to) << c.button;
        EXPECT_NEAR(clock->GetJulianDay(), day + c.daysMoved * step, 1e-9) << c.button;
        EXPECT_EQ(gSounds, std::vector<int16_t>{c.sound});
        // Exactly the run button of the mode is lit; the step buttons never are.
        EXPECT_EQ(Button(kRunBackwardButtonID)->GetNumericValue(), c.to == kRunBackward ? 1 : 0);
        EXPECT_EQ(Button(kStopButtonID)->GetNumericValue(), c.to == kStopped ? 1 : 0);
        EXPECT_EQ(Button(kRunForwardButtonID)->GetNumericValue(), c.to == kRunForward ? 1 : 0);
        EXPECT_EQ(Button(kStepForwardButtonID)->GetNumericValue(), 0);
        if (!c.posts) continue;
        clock->SetRunning(c.to);
        Undo();
        EXPECT_EQ(clock->GetRunningMode(), c.from) << "undo of " << c.button;
        EXPECT_NEAR(clock->GetJulianDay(), day, 1e-9);
    }
}

// One step of the clock is one frame of the sky: the click asks for a single redraw.
TEST_F(TimeControlsRun, AStepClickAsksForOneRedraw) {
    TScene* scene = window->GetScene();
    ASSERT_NE(scene, nullptr);
    scene->StopTimer();   // no frame of the timer's in between
    for (const PaneIDT id : {kStepForwardButtonID, kStepBackButtonID}) {
        scene->DrawNow();   // nothing pending before the click
        ASSERT_FALSE(scene->IsFullRedrawPending());
        const double before = clock->GetJulianDay();
        const int32_t asked = scene->GetFullRedrawsAsked();
        Click(Button(id));
        EXPECT_NE(clock->GetJulianDay(), before);
        EXPECT_EQ(scene->GetFullRedrawsAsked(), asked + 1) << "button " << id;
    }
}

TEST_F(TimeControlsRun, TheButtonsFollowAModeChangedElsewhere) {
    clock->SetRunning(kRunBackward);
    EXPECT_EQ(Button(kRunBackwardButtonID)->GetNumericValue(), 1);
    EXPECT_EQ(Button(kRunForwardButtonID)->GetNumericValue(), 0);
}

TEST_F(TimeControlsRun, TheDaylightButtonTurnsDaylightSavingOnAndOffAndTheHourFollows) {
    TTextureButton* button = editor->GetDaylightButton();
    ASSERT_NE(button, nullptr);
    TLocation* location = situation->GetLocation();
    ASSERT_TRUE(location->UsesCivilTime(nullptr));   // the first document stands on the Earth
    location->SetDaylightSaving(false);
    SetDate(2024, 6, 15, 10);
    const double day = clock->GetJulianDay();
    EXPECT_TRUE(button->IsVisible());
    EXPECT_EQ(button->GetNumericValue(), 0);
    // It stands clear of the fields, at the editor's left.
    int32_t buttonLeft = 0, buttonTop = 0;
    button->CopyFrameLocation(buttonLeft, buttonTop);
    for (TTimeField* field : editor->GetFields()) {
        int32_t left = 0, top = 0;
        field->CopyFrameLocation(left, top);
        if (field->IsVisible()) {
            EXPECT_GE(left, buttonLeft + 15);
        }
    }
    Click(button);
    bool on = false;
    location->UsesCivilTime(&on);
    EXPECT_TRUE(on);
    EXPECT_EQ(button->GetNumericValue(), 1);
    EXPECT_EQ(Shown().hour, 11);   // the same instant, one hour later on the clock
    EXPECT_EQ(clock->GetJulianDay(), day);
    Click(button);
    location->UsesCivilTime(&on);
    EXPECT_FALSE(on);
    EXPECT_EQ(Shown().hour, 10);
    // A flag set elsewhere shows on the button.
    location->SetDaylightSaving(true);
    caelix_test::PumpPending();
    EXPECT_EQ(button->GetNumericValue(), 1);
}

// The flag is the document's: a click on the button is a change to save and one step that
// Undo takes back, hour and button with it (it was neither).
TEST_F(TimeControlsRun, TheDaylightButtonIsOneUndoStepThatTheDocumentKeeps) {
    TTextureButton* button = editor->GetDaylightButton();
    ASSERT_NE(button, nullptr);
    TLocation* location = situation->GetLocation();
    location->SetDaylightSaving(false);
    SetDate(2024, 12, 15, 10);
    doc->SetModified(false);
    Click(button);
    EXPECT_TRUE(situation->GetLocation()->IsDaylightSaving());
    EXPECT_EQ(Shown().hour, 11);
    EXPECT_TRUE(doc->IsModified());
    Undo();
    EXPECT_FALSE(situation->GetLocation()->IsDaylightSaving());
    EXPECT_EQ(Shown().hour, 10);
    EXPECT_EQ(button->GetNumericValue(), 0);
    situation->DispatchCommand(cmd_Redo, nullptr);
    caelix_test::PumpPending();
    EXPECT_TRUE(situation->GetLocation()->IsDaylightSaving());
    EXPECT_EQ(button->GetNumericValue(), 1);
}

TEST_F(TimeControlsRun, DigitsWithinThePauseAreOneEntryAndAPauseStartsAnother) {
    SetDate(2024, 6, 15);
    Focus(Field(kYearFieldID));
    Type("1999");
    EXPECT_EQ(Shown().year, 1999);
    Type("1");
    AdvanceTicks(2 * 60);
    Type("9");   // a new entry
    EXPECT_EQ(Shown().year, 9);
    EXPECT_EQ(Shown().month, 6);
    EXPECT_EQ(Shown().day, 15);
}

TEST_F(TimeControlsRun, EverythingEditedBetweenFocusAndLeavingIsOneUndoStep) {
    SetDate(2024, 6, 15);
    const double start = clock->GetJulianDay();
    Focus(Field(kMonthFieldID));
    Type("3");
    Key(kKeyUp);
    Focus(Field(kYearFieldID));
    Type("1990");
    Key(27);   // Escape ends the edit
    EXPECT_EQ(Shown().year, 1990);
    EXPECT_EQ(Shown().month, 4);
    EXPECT_NE(LCommander::GetTarget(), static_cast<LCommander*>(Field(kYearFieldID)));
    Undo();
    EXPECT_NEAR(clock->GetJulianDay(), start, 1e-9);
    Undo();   // nothing of the edit is left to undo
    EXPECT_NEAR(clock->GetJulianDay(), start, 1e-9);
}

// The arrows as the keyboard sends them (key downs that type no character) step the field a
// click chose, also when a text field had the keyboard before the click.
TEST_F(TimeControlsRun, KeyboardArrowsStepTheClickedFieldThatTookTheKeysFromATextField) {
    SetDate(2024, 6, 15);
    HWND text = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 60, 20, window->GetWindowHandle(), nullptr,
                                nullptr, nullptr);
    SetFocus(text);
    ASSERT_EQ(GetFocus(), text);
    Focus(Field(kYearFieldID));
    EXPECT_EQ(GetFocus(), window->GetWindowHandle()) << "the text field kept the keyboard";
    const auto press = [&](WPARAM key) {
        PostMessageA(GetFocus(), WM_KEYDOWN, key, 1);
        PostMessageA(GetFocus(), WM_KEYUP, key, LPARAM(0xC0000001));
        for (MSG m{}; PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE);) application->ProcessNextMessage();
    };
    press(VK_DOWN);
    EXPECT_EQ(Shown().year, 2023);
    press(VK_UP);
    press(VK_UP);
    EXPECT_EQ(Shown().year, 2025);
    EXPECT_EQ(GetWindowTextLengthA(text), 0);
    Key(27);
    DestroyWindow(text);
}

TEST_F(TimeControlsRun, LeavingWithoutAChangePostsNothing) {
    SetDate(2024, 6, 15);
    const double start = clock->GetJulianDay();
    Click(Button(kStepForwardButtonID));   // an earlier step to undo
    ASSERT_NE(clock->GetJulianDay(), start);
    Focus(Field(kDayFieldID));
    Key(kKeyUp);
    Key(kKeyDown);
    Key(27);
    Undo();   // undoes the step, not an empty date change
    EXPECT_NEAR(clock->GetJulianDay(), start, 1e-9);
}

TEST_F(TimeControlsRun, MonthKeysMoveThirtyDaysPastTheYearsEnd) {
    SetDate(2023, 12, 15);
    const double start = clock->GetJulianDay();
    Focus(Field(kMonthFieldID));
    Key(kKeyUp);
    EXPECT_NEAR(clock->GetJulianDay(), start + 30.0, 1e-9);
    Key(27);
}

TEST_F(TimeControlsRun, ATypedYearBeyondTheEditionIsPulledIn) {
    TypeYearOn15June2024("999999");
    LPeriodical::RunIdlers(nullptr);
    EXPECT_TRUE(gSeams.alerts.empty()) << "told while the entry goes on";
    Key(13);
    clock->ApplyPendingJump(nullptr);
    EXPECT_LE(clock->GetJulianDay(), GetLatestJulianDay());
    EXPECT_EQ(Shown().month, 6);
    EXPECT_EQ(Shown().day, 15);
    // The user hears of it once the entry ends, with the first and the last date taken.
    LPeriodical::RunIdlers(nullptr);
    EXPECT_EQ(gSeams.alerts,
              (std::vector<std::string>{"The date must lie from 1/1/4713 BC to 1/1/10000, the dates this edition shows."}));
    LPeriodical::RunIdlers(nullptr);
    EXPECT_EQ(gSeams.alerts.size(), 1u);
}

// A typed year the edition does not show is pulled in and told once the entry ends, also when
// the limit's own year holds the typed day (5000 BC became 4713 BC without a word); a step
// past the limit does nothing and tells nothing.
TEST_F(TimeControlsRun, EveryTypedYearPulledInIsToldOnceAndAStepPastTheLimitIsNot) {
    struct Case {
        const char* typed;
        int32_t year;   // where it is pulled in to, on 15 June
    };
    for (const Case c : {Case{"5000b", -4713}, Case{"10000", 9999}, Case{"20000", 9999}}) {
        TypeYearOn15June2024(c.typed);
        LPeriodical::RunIdlers(nullptr);
        EXPECT_TRUE(gSeams.alerts.empty()) << c.typed << ": told while the entry goes on";
        AdvanceTicks(3 * 60);
        LPeriodical::RunIdlers(nullptr);
        LPeriodical::RunIdlers(nullptr);
        clock->ApplyPendingJump(nullptr);
        EXPECT_EQ(Shown().year, c.year) << c.typed;
        EXPECT_EQ(gSeams.alerts, (std::vector<std::string>{Text(EditionDateRefusal())})) << c.typed;
        Leave();
    }
    SetDate(9999, 6, 15);
    Focus(Field(kYearFieldID));
    gSeams.alerts.clear();
    Key(kKeyUp);
    AdvanceTicks(3 * 60);
    LPeriodical::RunIdlers(nullptr);
    EXPECT_EQ(Shown().year, 9999);
    EXPECT_TRUE(gSeams.alerts.empty()) << gSeams.alerts.front();
}

// Zeros typed as the year are no year: the year stays and the user is told, once the pause
// ends the entry ("0000" became 1000). Leading zeros count as nothing.
TEST_F(TimeControlsRun, ZerosTypedAsTheYearAreRefusedWithAMessage) {
    TypeYearOn15June2024("0000");
    EXPECT_EQ(Shown().year, 2024);
    AdvanceTicks(3 * 60);
    LPeriodical::RunIdlers(nullptr);
    EXPECT_EQ(gSeams.alerts, (std::vector<std::string>{Text(LStr255(10186, 4))}));
    EXPECT_EQ(gSeams.explanations.back(), Text(LStr255(10186, 10)));
    gSeams.alerts.clear();
    Type("01999");
    Key(13);
    clock->ApplyPendingJump(nullptr);
    EXPECT_EQ(Shown().year, 1999);
    LPeriodical::RunIdlers(nullptr);
    EXPECT_TRUE(gSeams.alerts.empty());
}

// A minus typed into the year, or the era's letters typed after its digits, give a year before
// Christ without a word: the minus stepped the year down, so that "-500" became AD 500.
TEST_F(TimeControlsRun, AMinusOrTheErasLettersTypedIntoTheYearGiveABCYear) {
    for (const char* typed : {"-500", "500-", "500BC", "500 BC", "500bc"}) {
        TypeYearOn15June2024(typed);
        Key(13);
        clock->ApplyPendingJump(nullptr);
        EXPECT_EQ(Shown().year, -500) << typed;
        EXPECT_EQ(Shown().month, 6) << typed;
        EXPECT_EQ(Shown().day, 15) << typed;
        AdvanceTicks(3 * 60);
        LPeriodical::RunIdlers(nullptr);
        EXPECT_TRUE(gSeams.alerts.empty()) << typed << ": " << (gSeams.alerts.empty() ? "" : gSeams.alerts[0]);
    }
    // "AD" typed after a year before Christ turns it back.
    TypeYearOn15June2024("-500");
    Type("AD");
    Key(13);
    clock->ApplyPendingJump(nullptr);
    EXPECT_EQ(Shown().year, 500);
}

// 29 February is kept only in a year that has it: a year typed, stepped or whose era flips
// into a common year is refused with a message and the date goes back (2026 made 1 March).
TEST_F(TimeControlsRun, TwentyNinthOfFebruaryInAYearWithoutOneIsRefused) {
    struct Case {
        PaneIDT field;
        const char* typed;   // or null: a step up
    };
    for (const Case& c : {Case{kYearFieldID, "2026"}, Case{kYearFieldID, nullptr}, Case{kEraFieldID, nullptr}}) {
        SetDate(c.field == kEraFieldID ? 1204 : 2024, 2, 29);
        const double before = clock->GetJulianDay();
        Focus(Field(c.field));
        AdvanceTicks(3 * 60);
        gSeams.alerts.clear();
        gSeams.explanations.clear();
        if (c.typed != nullptr)
            Type(c.typed);
        else
            Key(kKeyUp);
        AdvanceTicks(3 * 60);
        LPeriodical::RunIdlers(nullptr);
        clock->ApplyPendingJump(nullptr);
        const std::string name = c.typed != nullptr ? c.typed : c.field == kEraFieldID ? "era step" : "year step";
        EXPECT_NEAR(clock->GetJulianDay(), before, 1e-9) << name;
        EXPECT_EQ(Shown().month, 2) << name;
        EXPECT_EQ(Shown().day, 29) << name;
        ASSERT_EQ(gSeams.alerts.size(), 1u) << name;
        EXPECT_NE(gSeams.alerts[0].find("There is no date"), std::string::npos) << gSeams.alerts[0];
        EXPECT_EQ(gSeams.explanations.back(), Text(LStr255(10186, 10))) << name;
        Key(27);
    }
    // A year that has the day takes it.
    SetDate(2024, 2, 29);
    Focus(Field(kYearFieldID));
    AdvanceTicks(3 * 60);
    gSeams.alerts.clear();
    Type("2028");
    AdvanceTicks(3 * 60);
    LPeriodical::RunIdlers(nullptr);
    clock->ApplyPendingJump(nullptr);
    EXPECT_EQ(Shown().year, 2028);
    EXPECT_EQ(Shown().day, 29);
    EXPECT_TRUE(gSeams.alerts.empty());
    Key(27);
}

// A refused year changes nothing, undo history included: "0000" and Return left an undo step
// of the time's fraction of a second, which Undo then took back without anything to see.
TEST_F(TimeControlsRun, ARefusedYearLeavesNoUndoStep) {
    SetDate(2024, 6, 15);
    clock->SetJulianDay(clock->GetJulianDay() + 0.4 / 86400.0, false);
    const double start = clock->GetJulianDay();
    Click(Button(kStepForwardButtonID));   // an earlier step to undo
    const double stepped = clock->GetJulianDay();
    ASSERT_NE(stepped, start);
    for (const char* typed : {"0000", "00"}) {
        Focus(Field(kYearFieldID));
        AdvanceTicks(3 * 60);
        Type(typed);
        Key(13);
        clock->ApplyPendingJump(nullptr);
        EXPECT_EQ(clock->GetJulianDay(), stepped) << typed;
        AdvanceTicks(3 * 60);
        LPeriodical::RunIdlers(nullptr);
    }
    Undo();   // undoes the step, not an empty date change
    EXPECT_NEAR(clock->GetJulianDay(), start, 1e-9);
}

// Only a change typed into the view makes a step: a running clock moves on by itself while the
// year has the focus, and retyping the shown year (or typing nothing) and Return left an
// "Undo Date" of the seconds it had run, clearing Redo.
TEST_F(TimeControlsRun, TheSameYearOrNothingTypedWhileTheClockMovesLeavesNoUndoStep) {
    SetDate(2024, 6, 15);
    const double start = clock->GetJulianDay();
    Click(Button(kStepForwardButtonID));   // an earlier step to undo
    ASSERT_NE(clock->GetJulianDay(), start);
    for (const char* typed : {"2024", ""}) {
        Focus(Field(kYearFieldID));
        AdvanceTicks(3 * 60);
        Type(typed);
        Key(13);
        clock->ApplyPendingJump(nullptr);
        clock->SetJulianDay(clock->GetJulianDay() + 3.0 / 86400.0, false);   // as the running clock does
        AdvanceTicks(3 * 60);
        LPeriodical::RunIdlers(nullptr);
        Leave();
    }
    Undo();   // undoes the step, not the seconds the clock ran
    EXPECT_NEAR(clock->GetJulianDay(), start, 1e-9);
}

// A date typed whole with its separators fills its parts in the locale's order; typed as
// 01/01/0000 its year of zeros is refused with a message (the separators went to the sky and
// every digit into the first part, so that the date was dropped without a word).
TEST_F(TimeControlsRun, ADateTypedWithItsSeparatorsFillsEachPart) {
    static const char* kOrders[] = {"MDY", "DMY", "YMD", "MYD", "DYM", "YDM"};
    const std::string order = kOrders[TDateFormat::Get().dateOrder];
    const PaneIDT firstField = order[0] == 'M' ? kMonthFieldID : order[0] == 'D' ? kDayFieldID : kYearFieldID;
    auto typed = [&](const char* year, const char* month, const char* day, const char* separator) {
        std::string text;
        for (char part : order) {
            if (!text.empty()) text += separator;
            text += part == 'Y' ? year : part == 'M' ? month : day;
        }
        return text;
    };
    for (const char* separator : {"/", ".", " "}) {
        SetDate(2024, 6, 15);
        Focus(Field(firstField));
        AdvanceTicks(3 * 60);
        gSeams.alerts.clear();
        Type(typed("1999", "03", "04", separator).c_str());
        Key(13);
        clock->ApplyPendingJump(nullptr);
        EXPECT_EQ(Shown().year, 1999) << separator;
        EXPECT_EQ(Shown().month, 3) << separator;
        EXPECT_EQ(Shown().day, 4) << separator;
        AdvanceTicks(3 * 60);
        LPeriodical::RunIdlers(nullptr);
        EXPECT_TRUE(gSeams.alerts.empty()) << separator << ": " << (gSeams.alerts.empty() ? "" : gSeams.alerts[0]);
    }
    SetDate(2024, 6, 15);
    Focus(Field(firstField));
    AdvanceTicks(3 * 60);
    gSeams.alerts.clear();
    Type(typed("0000", "01", "01", "/").c_str());
    EXPECT_EQ(Shown().year, 2024);
    AdvanceTicks(3 * 60);
    LPeriodical::RunIdlers(nullptr);
    EXPECT_EQ(gSeams.alerts, (std::vector<std::string>{Text(LStr255(10186, 4))}));
}

// A whole date is read in the locale's order whichever part of it was clicked, and a date
// that does not exist is refused whole with a message naming it ("2/30/2026" typed after a
// click on the day once became 12/2/30 AD).
TEST_F(TimeControlsRun, AWholeDateTypedIntoAnyPartIsReadInTheLocalesOrder) {
    static const char* kOrders[] = {"MDY", "DMY", "YMD", "MYD", "DYM", "YDM"};
    const std::string order = kOrders[TDateFormat::Get().dateOrder];
    auto typed = [&](const char* year, const char* month, const char* day) {
        std::string text;
        for (char part : order) {
            if (!text.empty()) text += "/";
            text += part == 'Y' ? year : part == 'M' ? month : day;
        }
        return text;
    };
    for (PaneIDT id : {kMonthFieldID, kDayFieldID, kYearFieldID}) {
        for (const bool exists : {true, false}) {
            SetDate(2024, 6, 15);
            Focus(Field(id));
            AdvanceTicks(3 * 60);
            gSeams.alerts.clear();
            const std::string text = typed("2026", "2", exists ? "28" : "30");
            Type(text.c_str());
            Key(13);
            clock->ApplyPendingJump(nullptr);
            EXPECT_EQ(Shown().year, exists ? 2026 : 2024) << text << " " << std::hex << id;
            EXPECT_EQ(Shown().month, exists ? 2 : 6) << text << " " << std::hex << id;
            EXPECT_EQ(Shown().day, exists ? 28 : 15) << text << " " << std::hex << id;
            AdvanceTicks(3 * 60);
            LPeriodical::RunIdlers(nullptr);
            const std::vector<std::string> told =
                exists ? std::vector<std::string>{} : std::vector<std::string>{"There is no date " + text +
                                                                               ": its day lies past the end of its month."};
            EXPECT_EQ(gSeams.alerts, told) << text << " " << std::hex << id;
        }
    }
}

// A whole date whose month is not 1 to 12 is refused whole with the month's range, and the
// date stays, also when the program idles between the keys ("13/1/2027" once told only that
// the month was pulled in to 12, swallowed the rest and left 12/15/500 BC; "0/5/2027" gave
// 1/31/2026).
TEST_F(TimeControlsRun, AWholeDateWithoutSuchAMonthIsRefusedAndTheDateStays) {
    static const char* kOrders[] = {"MDY", "DMY", "YMD", "MYD", "DYM", "YDM"};
    const std::string order = kOrders[TDateFormat::Get().dateOrder];
    auto typed = [&](const char* month) {
        std::string text;
        for (char part : order) {
            if (!text.empty()) text += "/";
            text += part == 'Y' ? "2027" : part == 'M' ? month : "1";
        }
        return text;
    };
    struct Start {
        int32_t year;
        int16_t month, day;
    };
    const PaneIDT first = order[0] == 'M' ? kMonthFieldID : order[0] == 'D' ? kDayFieldID : kYearFieldID;
    for (const Start start : {Start{-500, 3, 15}, Start{2026, 12, 31}}) {
        for (const char* month : {"13", "0", "99"}) {
            for (const bool selectAll : {false, true}) {
                SetDate(start.year, start.month, start.day);
                Focus(Field(first));
                AdvanceTicks(3 * 60);
                gSeams.alerts.clear();
                if (selectAll) Key(1);
                const std::string text = typed(month);
                for (const char c : text) {
                    Key(uint8_t(c));
                    LPeriodical::RunIdlers(nullptr);   // the program idles between the keys
                }
                Key(13);
                clock->ApplyPendingJump(nullptr);
                AdvanceTicks(3 * 60);
                LPeriodical::RunIdlers(nullptr);
                const std::string name = text + " from " + std::to_string(start.year) + (selectAll ? " after Ctrl+A" : "");
                EXPECT_EQ(Shown().year, start.year) << name;
                EXPECT_EQ(Shown().month, start.month) << name;
                EXPECT_EQ(Shown().day, start.day) << name;
                EXPECT_EQ(gSeams.alerts, (std::vector<std::string>{Text(LStr255(10186, 5))})) << name;
            }
        }
    }
}

// A minus before or after the year of a date typed whole is its era, whichever part had the
// focus and after Ctrl+A ("3/15/-5000" stepped the day down and gave 5000 AD); a year before
// the edition's first is pulled in and told, a year 0 refused; a whole date past the edition's
// last day is pulled to the latest year in which its month and day fit.
TEST_F(TimeControlsRun, AMinusInAWholeDateIsItsEraAndADatePastTheLimitIsPulledIn) {
    static const char* kOrders[] = {"MDY", "DMY", "YMD", "MYD", "DYM", "YDM"};
    const std::string order = kOrders[TDateFormat::Get().dateOrder];
    auto typed = [&](const std::string& year, const char* month, const char* day) {
        std::string text;
        for (char part : order) {
            if (!text.empty()) text += "/";
            text += part == 'Y' ? year : part == 'M' ? month : day;
        }
        return text;
    };
    // Universal time on the clock, so that the last day shown is the edition's own (1/1/10000).
    situation->GetLocation()->SetTimeZoneOffset(0);
    situation->GetLocation()->SetDaylightSaving(false);
    DateTimeRecord last;
    JulianDayToDate(GetLatestJulianDay(), &last);
    ASSERT_EQ(last.month, 1);
    ASSERT_EQ(last.day, 1);
    struct Case {
        std::string year;
        int32_t shown;   // the year taken on 3/15; 0: the year before the edition's last, on 1/2
        int16_t told;    // the refusal told: 0 none, 7 the edition's dates, 4 no year
    };
    const Case cases[] = {
        {"-500", -500, 0},
        {"500-", -500, 0},
        {"-5000", -4713, 7},
        {"-0", 2024, 4},
        {std::to_string(last.year), 0, 7},   // typed on 1/2, the day after the last
    };
    const PaneIDT first = order[0] == 'M' ? kMonthFieldID : order[0] == 'D' ? kDayFieldID : kYearFieldID;
    for (const Case& c : cases) {
        for (const bool selectAll : {false, true}) {
            SetDate(2024, 6, 15);
            Focus(Field(first));
            AdvanceTicks(3 * 60);
            gSeams.alerts.clear();
            if (selectAll) Key(1);
            const std::string text = c.shown == 0 ? typed(c.year, "1", "2") : typed(c.year, "3", "15");
            Type(text.c_str());
            Key(13);
            clock->ApplyPendingJump(nullptr);
            AdvanceTicks(3 * 60);
            LPeriodical::RunIdlers(nullptr);
            const std::string name = text + (selectAll ? " after Ctrl+A" : "");
            if (c.shown == 0) {
                EXPECT_EQ(Shown().year, last.year - 1) << name;
                EXPECT_EQ(Shown().month, 1) << name;
                EXPECT_EQ(Shown().day, 2) << name;
            } else {
                EXPECT_EQ(Shown().year, c.shown) << name;
                EXPECT_EQ(Shown().month, c.told == 4 ? 6 : 3) << name;
                EXPECT_EQ(Shown().day, 15) << name;
            }
            const std::vector<std::string> told =
                c.told == 0 ? std::vector<std::string>{}
                            : std::vector<std::string>{Text(c.told == 7 ? EditionDateRefusal() : LStr255(10186, 4))};
            EXPECT_EQ(gSeams.alerts, told) << name;
        }
    }
}

// A letter typed into a part of the date or time is refused, and the user is told once the
// entry ends (it went on to the sky's keys, or nowhere, without a word), in the words of the
// date or of the time (a time's part once told of the date's separators and its era); the era
// and the half of the day take their own letters.
TEST_F(TimeControlsRun, LettersTypedIntoTheDateAreRefusedWithAMessage) {
    const int16_t timeText = TDateFormat::Get().hourMode != kHourMode24 ? 36 : 37;
    for (PaneIDT id : {kYearFieldID, kMonthFieldID, kDayFieldID, kHourFieldID}) {
        const int16_t text = id == kHourFieldID ? timeText : 16;
        SetDate(2024, 6, 15);
        Focus(Field(id));
        AdvanceTicks(3 * 60);
        gSeams.alerts.clear();
        Type("1x");
        EXPECT_EQ(LCommander::GetTarget(), Field(id)) << "the letter moved the keyboard";
        LPeriodical::RunIdlers(nullptr);
        EXPECT_TRUE(gSeams.alerts.empty()) << "told while the entry goes on";
        AdvanceTicks(3 * 60);
        LPeriodical::RunIdlers(nullptr);
        EXPECT_EQ(gSeams.alerts, (std::vector<std::string>{Text(LStr255(10186, text))})) << std::hex << id;
        Key(27);
    }
    SetDate(2024, 6, 15);
    Focus(Field(kEraFieldID));
    gSeams.alerts.clear();
    Type("a");   // the era shown: nothing changes, nothing to tell
    Type("b");
    AdvanceTicks(3 * 60);
    LPeriodical::RunIdlers(nullptr);
    EXPECT_LT(Shown().year, 0);
    EXPECT_TRUE(gSeams.alerts.empty());
    Key(27);
}

// A day past the month's end is pulled in to the month's last day and told ("30" in
// February once became the 1st without a word); the month past December alike.
TEST_F(TimeControlsRun, ADayPastTheMonthsEndIsPulledInWithAMessage) {
    struct Case {
        PaneIDT field;
        const char* typed;
        int16_t month, day;
        int32_t high;
    };
    const Case cases[] = {{kDayFieldID, "30", 2, 28, 28}, {kDayFieldID, "31", 4, 30, 30}, {kMonthFieldID, "13", 12, 15, 12}};
    for (const Case& c : cases) {
        SetDate(2026, c.field == kDayFieldID ? c.month : 6, 15);
        Focus(Field(c.field));
        AdvanceTicks(3 * 60);
        gSeams.alerts.clear();
        Type(c.typed);
        clock->ApplyPendingJump(nullptr);
        EXPECT_EQ(Shown().month, c.month) << c.typed;
        EXPECT_EQ(Shown().day, c.day) << c.typed;
        LPeriodical::RunIdlers(nullptr);
        EXPECT_TRUE(gSeams.alerts.empty()) << "told while the entry goes on";
        AdvanceTicks(3 * 60);
        LPeriodical::RunIdlers(nullptr);
        EXPECT_EQ(gSeams.alerts, (std::vector<std::string>{Text(WholeNumberRefusal(1, c.high))})) << c.typed;
        Key(27);
    }
}

// A lone 0 where the part has none shows as 1 and is told once the entry ends, as a number
// past the part's end is ("0" in a 12-hour hour became 1 without a word); a digit after the 0
// makes the number ("05" is May, untold) and "00" is still a lone 0 (it read October).
TEST_F(TimeControlsRun, ALoneZeroInAPartWithoutOneIsToldAndADigitAfterItMakesTheNumber) {
    struct Case {
        PaneIDT field;
        const char* typed;
        int16_t shown;
        int32_t high;   // of the range told; 0: nothing told
    };
    std::vector<Case> cases = {{kMonthFieldID, "0", 1, 12}, {kDayFieldID, "0", 1, 30},
                               {kMonthFieldID, "05", 5, 0}, {kDayFieldID, "05", 5, 0},
                               {kMonthFieldID, "00", 1, 12}};
    const bool twelve = editor->GetHourClock().UsesTwelve();
    if (twelve) cases.insert(cases.end(), {{kHourFieldID, "0", 1, 12}, {kHourFieldID, "09", 9, 0}});
    for (const Case& c : cases) {
        SetDate(2026, 6, 15);
        Focus(Field(c.field));
        AdvanceTicks(3 * 60);
        gSeams.alerts.clear();
        Type(c.typed);
        clock->ApplyPendingJump(nullptr);
        const DateTimeRecord shown = Shown();
        EXPECT_EQ(c.field == kMonthFieldID ? shown.month : c.field == kDayFieldID ? shown.day : shown.hour, c.shown)
            << c.typed << " " << std::hex << c.field;
        LPeriodical::RunIdlers(nullptr);
        EXPECT_TRUE(gSeams.alerts.empty()) << "told while the entry goes on";
        AdvanceTicks(3 * 60);
        LPeriodical::RunIdlers(nullptr);
        const std::vector<std::string> told =
            c.high == 0 ? std::vector<std::string>{} : std::vector<std::string>{Text(WholeNumberRefusal(1, c.high))};
        EXPECT_EQ(gSeams.alerts, told) << c.typed << " " << std::hex << c.field;
        Key(27);
    }
    if (!twelve) GTEST_SKIP() << "a 24-hour clock: its hour takes 0";
}

TEST_F(TimeControlsRun, TheDateFieldsStandInTheLocalesOrder) {
    const TDateFormat& format = TDateFormat::Get();
    int32_t year = 0, month = 0, day = 0, top = 0;
    Field(kYearFieldID)->CopyFrameLocation(year, top);
    Field(kMonthFieldID)->CopyFrameLocation(month, top);
    Field(kDayFieldID)->CopyFrameLocation(day, top);
    int32_t hour = 0;
    Field(kHourFieldID)->CopyFrameLocation(hour, top);
    std::vector<std::pair<int32_t, char>> order = {{year, 'Y'}, {month, 'M'}, {day, 'D'}};
    std::sort(order.begin(), order.end());
    std::string seen;
    for (auto& item : order) seen += item.second;
    static const char* kOrders[] = {"MDY", "DMY", "YMD", "MYD", "DYM", "YDM"};
    EXPECT_EQ(seen, kOrders[format.dateOrder]);
    EXPECT_GT(hour, std::max({year, month, day}));   // the time stands right of the date
}

// The theme font the date's digits are drawn in.
constexpr uint16_t kDigitsFont = 999;

// The era stands the same gap after the year's digits whatever their count (a year as wide
// as its field left no room before "AD", a shorter one left a digit's room), and inside the
// editor; AM and PM stand as far after the seconds.
TEST_F(TimeControlsRun, TheEraStandsOneGapAfterTheYearOfAnyLength) {
    QDRect editorFrame;
    editor->GetFrameRectInWindow(editorFrame);
    std::vector<int32_t> gaps;
    for (int32_t year : {7, 312, 2026, 9999}) {
        SetDate(year, 12, 29);
        editor->RefreshFromValue();
        QDRect yearFrame, eraFrame;
        Field(kYearFieldID)->GetFrameRectInWindow(yearFrame);
        Field(kEraFieldID)->GetFrameRectInWindow(eraFrame);
        LStr255 shown;
        static_cast<TTimeField*>(Field(kYearFieldID))->FormatValue(shown);
        int16_t baseline = 0;
        const int32_t digits = ThemeGetTextHeight(shown.PStringPtr(), baseline, kDigitsFont, 1).h;
        gaps.push_back(eraFrame.left - yearFrame.left - digits);
        EXPECT_LE(eraFrame.right, editorFrame.right) << year;
        QDRect hourFrame;
        Field(kHourFieldID)->GetFrameRectInWindow(hourFrame);
        EXPECT_LE(eraFrame.right, hourFrame.left) << year << ": the era runs into the time";
    }
    EXPECT_GE(gaps[0], 2);
    for (int32_t gap : gaps) EXPECT_EQ(gap, gaps[0]) << "the gap after the year differs with its length";
    // The time's AM or PM stands as far after its seconds ("3:00:00AM").
    QDRect secondFrame, halfDayFrame;
    for (TTimeField* field : editor->GetFields())
        if (dynamic_cast<TSecondField*>(field) != nullptr) field->GetFrameRectInWindow(secondFrame);
        else if (dynamic_cast<TAMPMField*>(field) != nullptr) field->GetFrameRectInWindow(halfDayFrame);
    EXPECT_EQ(halfDayFrame.left - secondFrame.right, gaps[0]) << "the gap before AM differs from the one before AD";
}

// A one-digit month or day takes only its digit's width: each date part then stands one
// separator's width after the part before it, as a two-digit one does ("2/ 6/2027" showed a
// digit's room before the day), and the date keeps its right end.
TEST_F(TimeControlsRun, AOneDigitMonthOrDayStandsAgainstItsSeparators) {
    auto textLeftAndRight = [&](PaneIDT id) {
        QDRect frame;
        Field(id)->GetFrameRectInWindow(frame);
        LStr255 shown;
        static_cast<TTimeField*>(Field(id))->FormatValue(shown);
        int16_t baseline = 0;
        const int32_t width = ThemeGetTextHeight(shown.PStringPtr(), baseline, kDigitsFont, 1).h;
        // Digits stand at the frame's right end unless the frame is left-justified (the year).
        return id == kYearFieldID ? std::pair<int32_t, int32_t>{frame.left, frame.left + width}
                                  : std::pair<int32_t, int32_t>{frame.right - width, frame.right};
    };
    std::vector<std::pair<int32_t, PaneIDT>> order;
    std::vector<int32_t> gaps;
    int32_t lastEnd = 0;
    for (const auto& [month, day] : {std::pair{12, 29}, std::pair{2, 6}, std::pair{11, 6}, std::pair{2, 16}}) {
        SetDate(2027, int16_t(month), int16_t(day));
        editor->RefreshFromValue();
        order.clear();
        for (PaneIDT id : {kMonthFieldID, kDayFieldID, kYearFieldID}) order.emplace_back(textLeftAndRight(id).first, id);
        std::sort(order.begin(), order.end());
        for (size_t i = 1; i < order.size(); ++i)
            gaps.push_back(textLeftAndRight(order[i].second).first - textLeftAndRight(order[i - 1].second).second);
        QDRect last;
        Field(order.back().second)->GetFrameRectInWindow(last);
        if (lastEnd == 0) lastEnd = last.right;
        EXPECT_EQ(last.right, lastEnd) << month << "/" << day << ": the date's right end moved";
    }
    for (size_t i = 0; i < gaps.size(); ++i) EXPECT_EQ(gaps[i], gaps[i % 2]) << "gap " << i;
    EXPECT_EQ(gaps[0], gaps[1]);
}

// The toolbar moves the field along its row (a page turned by the chevron, the side panels
// opening): the date's parts go with it and keep their places in the field as the clock
// refreshes them, or the field showed its separators alone ("  /  /  ") with nothing to type into.
TEST_F(TimeControlsRun, TheDatePartsMoveWithTheFieldAlongTheRow) {
    auto placesInField = [&] {
        QDRect field;
        editor->GetFrameRectInWindow(field);
        std::vector<std::pair<int32_t, int32_t>> places;
        for (PaneIDT id : {kMonthFieldID, kDayFieldID, kYearFieldID}) {
            QDRect part;
            Field(id)->GetFrameRectInWindow(part);
            EXPECT_GE(part.left, field.left) << std::hex << id;
            EXPECT_LE(part.right, field.right) << std::hex << id;
            places.emplace_back(part.left - field.left, part.right - field.left);
        }
        return places;
    };
    for (const auto& [month, day] : {std::pair{12, 18}, std::pair{3, 5}}) {
        SetDate(2027, int16_t(month), int16_t(day));
        editor->RefreshFromValue();
        const auto before = placesInField();
        for (int16_t shift : {-180, 40, 140}) {
            editor->ShiftFrameBy(shift, 0, false);
            SetDate(2027, int16_t(month), int16_t(day), 11);
            editor->RefreshFromValue();
            EXPECT_EQ(placesInField(), before) << month << "/" << day << " with the field moved by " << shift;
        }
    }
}

// A pixel of the window's client area. The window's own DC keeps the origin and clip of
// the pane drawn last (the graph's list, under the scene): a cache DC has neither.
COLORREF ClientPixel(HWND window, int x, int y) {
    GdiFlush();
    HDC dc = GetDCEx(window, nullptr, DCX_CACHE);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return c;
}

TEST_F(TimeControlsRun, TheFocusedFieldIsHighlightedAndTheDateSeparatorsAreGrey) {
    Focus(Field(kDayFieldID));
    window->GetScene()->InvalidateFrame();
    editor->InvalidateFrame();
    UpdateWindow(window->GetWindowHandle());
    caelix_test::PumpPending();
    QDRect frame;
    Field(kDayFieldID)->GetFrameRectInWindow(frame);
    const COLORREF focused = ClientPixel(window->GetWindowHandle(), frame.left + 1, frame.top + 1);
    const TRGBColor highlight = SystemColour(COLOR_HIGHLIGHT);
    EXPECT_EQ(focused, caelix_test::DrawnColour(highlight.Red(), highlight.Green(), highlight.Blue()));
    Field(kMonthFieldID)->GetFrameRectInWindow(frame);
    EXPECT_EQ(ClientPixel(window->GetWindowHandle(), frame.left + 1, frame.top + 1), RGB(255, 255, 255));
    // Some pixel of a date separator is the medium grey, none of a time separator is.
    const COLORREF grey = caelix_test::DrawnColour(0x9999, 0x9999, 0x9999);
    auto hasGrey = [&](PaneIDT left, PaneIDT right) {
        QDRect a, b;
        Field(left)->GetFrameRectInWindow(a);
        Field(right)->GetFrameRectInWindow(b);
        const int x0 = std::min(a.right, b.right), x1 = std::max(a.left, b.left);
        for (int x = std::min(x0, x1); x < std::max(x0, x1); ++x)
            for (int y = a.top; y < a.bottom; ++y)
                if (ClientPixel(window->GetWindowHandle(), x, y) == grey) return true;
        return false;
    };
    const int32_t order = TDateFormat::Get().dateOrder;
    const bool monthFirst = order == 0 || order == 3;
    EXPECT_TRUE(monthFirst ? hasGrey(kMonthFieldID, kDayFieldID) || hasGrey(kMonthFieldID, kYearFieldID)
                           : hasGrey(kDayFieldID, kMonthFieldID) || hasGrey(kDayFieldID, kYearFieldID));
    EXPECT_FALSE(hasGrey(kHourFieldID, kMinuteFieldID));
    Key(27);
}

TEST_F(TimeControlsRun, TheStepCountTakesDigitsAndStepsAndLeavingUndoesInOneStep) {
    TTimeStep step = clock->GetStep();
    step.SetMultiplier(1);
    clock->SetStep(step);
    auto* count = dynamic_cast<TField*>(stepControl->FindPaneWithId(kMultiplierFieldID));
    Focus(count);
    Type("7352");
    EXPECT_EQ(clock->GetStep().GetMultiplier(), 352.0);
    AdvanceTicks(3 * 60);
    Type("19");
    Key(kKeyUp);
    EXPECT_EQ(clock->GetStep().GetMultiplier(), 20.0);
    Key(kKeyUp);
    EXPECT_EQ(clock->GetStep().GetMultiplier(), 30.0);
    Key(27);
    Undo();
    EXPECT_EQ(clock->GetStep().GetMultiplier(), 1.0);
}

// A count typed past three digits keeps its last three, and a 0 becomes 1: either is told
// once the entry ends (both were taken without a word); a count typed as it stands is not.
TEST_F(TimeControlsRun, AStepCountNotTakenAsTypedIsToldOnceTheEntryEnds) {
    auto* count = dynamic_cast<TField*>(stepControl->FindPaneWithId(kMultiplierFieldID));
    struct Case {
        const char* typed;
        double count;
        bool told;
    };
    for (const Case c : {Case{"7352", 352, true}, Case{"0", 1, true}, Case{"1000", 1, true}, Case{"999", 999, false},
                         Case{"25", 25, false}}) {
        Focus(count);
        AdvanceTicks(3 * 60);
        gSeams.alerts.clear();
        Type(c.typed);
        LPeriodical::RunIdlers(nullptr);
        EXPECT_TRUE(gSeams.alerts.empty()) << c.typed << ": told while the entry goes on";
        EXPECT_EQ(clock->GetStep().GetMultiplier(), c.count) << c.typed;
        AdvanceTicks(3 * 60);
        LPeriodical::RunIdlers(nullptr);
        LPeriodical::RunIdlers(nullptr);
        const std::vector<std::string> told = {Text(WholeNumberRefusal(1, 999))};
        EXPECT_EQ(gSeams.alerts, c.told ? told : std::vector<std::string>{}) << c.typed;
        Leave();
    }
}

std::vector<std::string> gMenuTexts;
int32_t gChoice = 0;
int32_t ReadMenuAndChoose(HMENU menu) {
    gMenuTexts.clear();
    char text[256];
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        GetMenuStringA(menu, UINT(i), text, sizeof text, MF_BYPOSITION);
        gMenuTexts.emplace_back(text);
    }
    return gChoice;
}

TEST_F(TimeControlsRun, ARateFromThePopupStartsAStoppedClockAndAUnitStopsARunningOne) {
    SetPopupMenuChooser(&ReadMenuAndChoose);
    clock->SetRunning(kStopped);
    gChoice = cmd_RealTimeRate1 + 3;   // 3000 x real time
    stepControl->OpenUnitPopup();
    ASSERT_GE(gMenuTexts.size(), 6u);
    EXPECT_EQ(gMenuTexts.size(), 6u + 1u + GetTimeStepList().size() + 1u);
    EXPECT_EQ(clock->GetStep().GetMultiplier(), 3.0);
    EXPECT_TRUE(clock->GetStep().IsSecondsStep());
    EXPECT_NEAR(clock->GetStep().GetUnitLength(), 1000.0 / 86400.0, 1e-15);
    EXPECT_EQ(clock->GetRunningMode(), kRunForward);
    // The field reads the rate as chosen, not as three of the 1000-second unit.
    LStr255 count, unit;
    DescribeTimeStep(stepControl->GetWorkingStep(), count, unit);
    EXPECT_EQ(Text(count), "3000");
    EXPECT_EQ(Text(unit), "\xD7 real time");

    clock->SetRunning(kRunBackward);
    stepControl->OpenUnitPopup();
    EXPECT_EQ(clock->GetRunningMode(), kRunBackward);   // a running clock keeps its direction

    ASSERT_FALSE(GetTimeStepList().empty());
    gChoice = cmd_FirstTimeUnit + 3;   // the third unit of the list
    stepControl->OpenUnitPopup();
    EXPECT_EQ(clock->GetRunningMode(), kStopped);
    EXPECT_EQ(clock->GetStep().GetUnitLength(), GetTimeStepList()[2]->GetUnitLength());
    Undo();
    EXPECT_EQ(clock->GetRunningMode(), kRunBackward);
    EXPECT_EQ(clock->GetStep().GetMultiplier(), 3.0);
}

}  // namespace

namespace {

class JulianDialogRun : public TimeControlsRun {
protected:
    void TearDown() override {
        TJulianDialog::SetRememberedPlace(QDPoint{-999, -999});
        TimeControlsRun::TearDown();
    }
    void TypeInto(TFloatField* field, const char* text) {
        field->SetText(text, int32_t(std::strlen(text)));
        caelix_test::PumpPending();
    }
    void Press(TJulianDialog* dialog, int32_t message) {
        TMessage pressed(message);
        dialog->ReceiveMessage(&pressed);
        caelix_test::PumpPending();
    }
};

TEST_F(JulianDialogRun, OkSetsTheTypedDayAsOneUndoStepAndCancelChangesNothing) {
    clock->SetJulianDay(2451545.25, false);
    TJulianDialog* dialog = TJulianDialog::Open(window->GetScene());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->GetField(), nullptr);
    EXPECT_EQ(dialog->GetField()->GetTextString(), "2451545.25000");
    EXPECT_EQ(LCommander::GetTarget(), static_cast<LCommander*>(dialog->GetField()));
    TypeInto(dialog->GetField(), "2299160.5");
    gSounds.clear();
    Press(dialog, 900);
    EXPECT_EQ(clock->GetJulianDay(), 2299160.5);
    EXPECT_EQ(gSounds, std::vector<int16_t>{kJulianDaySetSound});
    Undo();
    EXPECT_EQ(clock->GetJulianDay(), 2451545.25);

    dialog = TJulianDialog::Open(window->GetScene());
    ASSERT_NE(dialog, nullptr);
    TypeInto(dialog->GetField(), "1000000");
    Press(dialog, 901);
    EXPECT_EQ(clock->GetJulianDay(), 2451545.25);
}

TEST_F(JulianDialogRun, ALoneDotOrMinusIsNoNumberAndKeepsTheShownDay) {
    for (const char* text : {".", "-", "abc"}) {
        clock->SetJulianDay(2451545.0, false);
        TJulianDialog* dialog = TJulianDialog::Open(window->GetScene());
        ASSERT_NE(dialog, nullptr);
        TypeInto(dialog->GetField(), text);
        Press(dialog, 900);
        EXPECT_EQ(clock->GetJulianDay(), 2451545.0) << text;
    }
}

// A day outside the edition's years is told, and the nearest day it shows is taken: the
// dialog moved the time to the edition's first or last day without a word.
TEST_F(JulianDialogRun, ADayOutsideTheEditionsYearsIsToldAndTheNearestTaken) {
    struct Case {
        const char* typed;
        double taken;
        bool told;
    };
    const Case cases[] = {
        {"-1000000", GetEarliestJulianDay(), true},
        {"900000000", GetLatestJulianDay(), true},
        {"2299160.5", 2299160.5, false},
    };
    for (const Case& c : cases) {
        clock->SetJulianDay(2451545.0, false);
        TJulianDialog* dialog = TJulianDialog::Open(window->GetScene());
        ASSERT_NE(dialog, nullptr);
        TypeInto(dialog->GetField(), c.typed);
        gSeams.alerts.clear();
        Press(dialog, 900);
        EXPECT_EQ(clock->GetJulianDay(), c.taken) << c.typed;
        ASSERT_EQ(gSeams.alerts.size(), c.told ? 1u : 0u) << c.typed;
        if (c.told) {
            EXPECT_NE(gSeams.alerts[0].find("edition"), std::string::npos) << gSeams.alerts[0];
            EXPECT_NE(gSeams.explanations[0].find("inside"), std::string::npos) << gSeams.explanations[0];
        }
        Undo();
        EXPECT_EQ(clock->GetJulianDay(), 2451545.0) << "one undoable change: " << c.typed;
    }
}

// Return with a text that is no number tells of it while the dialog still shows the day put
// back, and the dialog stays; the next Return sets that day (the dialog closed first and the
// message came after it).
// Return, or a click on OK, with a text that is no number: told while the dialog stays (a click
// on OK read "1.2.3" as a day and closed without a word).
TEST_F(JulianDialogRun, ReturnOrOKWithATextThatIsNoNumberIsToldWhileTheDialogStays) {
    for (const bool byReturn : {true, false}) {
        clock->SetJulianDay(2451545.0, false);
        TJulianDialog* dialog = TJulianDialog::Open(window->GetScene());
        ASSERT_NE(dialog, nullptr);
        HWND native = dialog->GetField()->GetOwnNativeWindow();
        const auto confirm = [&] {
            if (byReturn)
                SendMessageA(native, WM_CHAR, WPARAM(char_Return), 1);
            else
                Press(dialog, 900);
            caelix_test::PumpPending();
        };
        TypeInto(dialog->GetField(), "1.2.3");
        gSeams.alerts.clear();
        confirm();
        ASSERT_EQ(gSeams.alerts.size(), 1u) << (byReturn ? "Return" : "OK");
        auto open = [] {
            for (LWindow* w : LWindow::GetWindowList())
                if (dynamic_cast<TJulianDialog*>(w) != nullptr) return true;
            return false;
        };
        ASSERT_TRUE(open()) << "the dialog went with the refusal";
        EXPECT_EQ(clock->GetJulianDay(), 2451545.0);
        EXPECT_EQ(dialog->GetField()->GetTextString(), "2451545.00000");
        confirm();
        EXPECT_EQ(gSeams.alerts.size(), 1u);
        EXPECT_FALSE(open());
        EXPECT_EQ(clock->GetJulianDay(), 2451545.0);
    }
}

TEST_F(JulianDialogRun, TheNextDialogOpensWhereTheLastOneClosed) {
    TJulianDialog* dialog = TJulianDialog::Open(window->GetScene());
    ASSERT_NE(dialog, nullptr);
    dialog->MoveToGlobal(QDPoint{150, 170});
    const QDRect before = dialog->GetClientScreenRect();
    Press(dialog, 901);
    dialog = TJulianDialog::Open(window->GetScene());
    ASSERT_NE(dialog, nullptr);
    const QDRect after = dialog->GetClientScreenRect();
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.left, before.left);
    Press(dialog, 901);
}

int32_t gPopupChoice = 0;
std::vector<int32_t> gPopupCommands;
int32_t ReadCommandsAndChoose(HMENU menu) {
    gPopupCommands.clear();
    for (int i = 0; i < GetMenuItemCount(menu); ++i) gPopupCommands.push_back(int32_t(GetMenuItemID(menu, i)));
    return gPopupChoice;
}

TEST_F(JulianDialogRun, ThePopupSetsTheSunriseItFoundWhenItWasBuilt) {
    SetPopupMenuChooser(&ReadCommandsAndChoose);
    SetDate(2024, 3, 20, 12);
    gPopupChoice = cmd_SunRise;
    SMouseDownEvent click{};
    QDRect frame;
    editor->GetFrameRectLocal(frame);
    click.whereLocal = QDPoint{int16_t(frame.top + 10), int16_t(frame.right - 4)};
    const double before = clock->GetJulianDay();
    editor->OnClick(click);
    ASSERT_FALSE(gPopupCommands.empty());
    EXPECT_EQ(gPopupCommands[0], cmd_TimeNow);
    EXPECT_EQ(gPopupCommands[1], cmd_DatePicker);
    ASSERT_NE(std::find(gPopupCommands.begin(), gPopupCommands.end(), cmd_SunRise), gPopupCommands.end());
    EXPECT_NE(clock->GetJulianDay(), before);
    EXPECT_LT(std::fabs(clock->GetJulianDay() - before), 1.0);
}

}  // namespace

namespace {

class TimeWindowRun : public TimeControlsRun {
protected:
    void TearDown() override {
        for (TTimeWindow* w : windows) delete w;
        SetSharedClockMode(mSharedBefore);
        TimeControlsRun::TearDown();
    }
    TTimeWindow* OpenTimeWindow() {
        auto* made = dynamic_cast<TTimeWindow*>(LWindow::CreateFromLayout(29981, gApplication));
        if (made != nullptr) windows.push_back(made);
        return made;
    }
    static LControl* Sync(TTimeWindow* w) { return dynamic_cast<LControl*>(w->FindPaneWithId(kSyncBoxID)); }

    std::vector<TTimeWindow*> windows;
    bool mSharedBefore = IsSharedClockMode();
};

TEST_F(TimeWindowRun, SyncFollowsTheSharedClockInEveryTimeWindow) {
    SetSharedClockMode(false);
    TTimeWindow* first = OpenTimeWindow();
    TTimeWindow* second = OpenTimeWindow();
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(Sync(first) && Sync(second));
    EXPECT_EQ(Sync(first)->GetNumericValue(), 0);
    Sync(first)->SetNumericValue(1);   // ticked by the user
    EXPECT_TRUE(IsSharedClockMode());
    EXPECT_EQ(Sync(second)->GetNumericValue(), 1);
    SetSharedClockMode(false);   // switched elsewhere
    EXPECT_EQ(Sync(first)->GetNumericValue(), 0);
    EXPECT_EQ(Sync(second)->GetNumericValue(), 0);
}

TEST_F(TimeWindowRun, TheWindowGivesItsControlsTheCurrentSceneAndTheirButtonsActOnIt) {
    TTimeWindow* w = OpenTimeWindow();
    ASSERT_NE(w, nullptr);
    TScene::SetCurrentScene(nullptr);
    TScene::SetCurrentScene(window->GetScene());
    EXPECT_EQ(w->GetAssociatedScene(), window->GetScene());
    auto* forward = dynamic_cast<TTimeController*>(w->FindPaneWithId(kRunForwardButtonID));
    ASSERT_NE(forward, nullptr);
    EXPECT_EQ(forward->GetAssociatedScene(), window->GetScene());
    clock->SetRunning(kStopped);
    Click(forward);
    EXPECT_EQ(clock->GetRunningMode(), kRunForward);
    EXPECT_EQ(forward->GetNumericValue(), 1);
    EXPECT_TRUE(w->FindPaneWithId(kSetJulianButtonID)->IsEnabled());
    w->SetScene(nullptr);   // without a scene there is no time to set
    EXPECT_FALSE(w->FindPaneWithId(kSetJulianButtonID)->IsEnabled());
}

}  // namespace
