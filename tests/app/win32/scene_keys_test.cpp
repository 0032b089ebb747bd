// The sky view's single keys in a running program: the date keys as a table (Shift going
// back, the date record carrying into the month before), the clock keys, Tab to the Sun's
// next rising or setting, the menus' modifiers, and what each edition leaves out.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/time/flowing_time.h"
#include "foundation/time/long_date.h"
#include "location/location.h"
#include "plugins/hud/hud_settings.h"
#include "plugins/plugins_services.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"
#include "tests/app/win32/program_run_support.h"
#include "toolbox/hook_list.h"

namespace {

using namespace program_test;

constexpr uint16_t kShift = 0x0200;
constexpr uint16_t kControl = 0x1800;

ToolboxEventRecord Key(uint8_t character, uint16_t modifiers = 0, uint8_t keyCode = 0) {
    ToolboxEventRecord event;
    event.what = 3;   // key down
    event.message = character | (uint32_t(keyCode) << 8);
    event.modifiers = modifiers;
    return event;
}

class SceneKeys : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        Start();
        ASSERT_FALSE(Docs().empty());
        scene = Docs()[0]->GetScene();
        ASSERT_NE(scene, nullptr);
        situation = scene->GetSituation();
        clock = situation->GetTime();
        clock->SetRunning(kStopped);
    }
    void SetLocalDate(const DateTimeRecord& date) { ASSERT_FALSE(situation->GetLocation()->SetLocalDate(date, false)); }
    DateTimeRecord LocalDate() {
        DateTimeRecord date;
        situation->GetLocation()->GetLocalDate(date);
        return date;
    }
    TScene* scene = nullptr;
    TSituation* situation = nullptr;
    TFlowingTime* clock = nullptr;
};

bool SameMinute(const DateTimeRecord& a, const DateTimeRecord& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute;
}

TEST_F(SceneKeys, TheDateKeysStepEachFieldAndShiftGoesBack) {
    // The first day of a month at noon, local time.
    const DateTimeRecord start{2021, 3, 1, 12, 0, 0, 0};
    struct Case {
        uint8_t key;
        uint16_t modifiers;
        DateTimeRecord expected;
    } cases[] = {
        {'Y', 0, {2022, 3, 1, 12, 0}},      {'y', kShift, {2020, 3, 1, 12, 0}},
        {'M', 0, {2021, 4, 1, 12, 0}},      {'M', kShift, {2021, 2, 1, 12, 0}},
        {'d', 0, {2021, 3, 2, 12, 0}},      {'D', kShift, {2021, 2, 28, 12, 0}},
        {'H', 0, {2021, 3, 1, 13, 0}},      {'h', kShift, {2021, 3, 1, 11, 0}},
        {'T', 0, {2021, 3, 1, 12, 1}},      {'T', kShift, {2021, 3, 1, 11, 59}},
        {'D', kControl, {2021, 3, 1, 12, 0}},   // the menus' keys are not the view's
    };
    for (const Case& c : cases) {
        SetLocalDate(start);
        const bool handled = scene->HandleKey(Key(c.key, c.modifiers));
        const DateTimeRecord now = LocalDate();
        EXPECT_TRUE(SameMinute(now, c.expected))
            << c.key << " " << c.modifiers << ": " << now.year << "-" << now.month << "-" << now.day << " "
            << now.hour << ":" << now.minute;
        if (c.modifiers != kControl) {
            EXPECT_TRUE(handled) << c.key;
        }
    }
}

TEST_F(SceneKeys, TheClockKeysChangeTheStepStepAndRun) {
    TTimeStep hour;
    hour.SetUnitLength(1.0 / 24.0);
    hour.SetMultiplier(1.0);
    clock->SetStep(hour);
    const double t = clock->GetJulianDay();

    EXPECT_TRUE(scene->HandleKey(Key('P')));
    EXPECT_EQ(clock->GetStep().GetMultiplier(), 2.0);
    EXPECT_EQ(clock->GetJulianDay(), t);
    EXPECT_TRUE(scene->HandleKey(Key('u')));   // one step of two hours
    EXPECT_NEAR(clock->GetJulianDay(), t + 2.0 / 24.0, 1e-6);
    EXPECT_EQ(clock->GetRunningMode(), kStopped);
    EXPECT_TRUE(scene->HandleKey(Key('U', kShift)));
    EXPECT_NEAR(clock->GetJulianDay(), t, 1e-6);
    EXPECT_TRUE(scene->HandleKey(Key('P', kShift)));
    EXPECT_EQ(clock->GetStep().GetMultiplier(), 1.0);

    // Shift+R: the step's rate back to one, running forward.
    scene->HandleKey(Key('P'));
    scene->HandleKey(Key('P'));
    EXPECT_TRUE(scene->HandleKey(Key('R', kShift)));
    EXPECT_EQ(clock->GetStep().GetMultiplier(), 1.0);
    EXPECT_EQ(clock->GetRunningMode(), kRunForward);
    clock->SetRunning(kStopped);

    // R: now.
    clock->SetJulianDay(2451545.0, false);
    EXPECT_TRUE(scene->HandleKey(Key('r')));
    DateTimeRecord today;
    GetNowDateTime(&today);
    EXPECT_GT(clock->GetJulianDay(), 2459000.0);
    EXPECT_NEAR(clock->GetJulianDay(), DateToJulianDay(today), 1.0);
}

TEST_F(SceneKeys, TabMovesTheClockToTheSunsNextRisingOrSettingAndGoesOn) {
    TSelection* sun = situation->GetRootSelection();
    ASSERT_NE(sun, nullptr);
    clock->SetJulianDay(2459386.5 + 0.3, false);
    const double t = clock->GetJulianDay();
    // The edition moves the clock but leaves the key to the scene's own Tab handling.
    EXPECT_FALSE(TProduct::Get(false)->HandleSceneKey(*scene, Key(9)));
    const double event = clock->GetJulianDay();
    EXPECT_GT(event, t);
    EXPECT_LT(event, t + 1.0);
    // The Sun stands at its rise-and-set level then (within about a quarter of a degree),
    // and ten minutes either side it is on opposite sides of it.
    TSituation probe;
    probe.CopyFrom(*situation);
    const double level = sun->GetRiseSetAltitude(&probe);
    EXPECT_NEAR(sun->ComputeVisibility(&probe, event), level, 0.005);
    const double before = sun->ComputeVisibility(&probe, event - 10.0 / 1440.0) - level;
    const double after = sun->ComputeVisibility(&probe, event + 10.0 / 1440.0) - level;
    EXPECT_LT(before * after, 0.0);
}

TEST_F(SceneKeys, TheHeadsUpDisplayKeyTogglesItsSwitch) {
    THUDSettings settings;
    const TScopedField<TPluginsServices, THUDSettings*> running(PluginsServices, InstallPluginsServices,
                                                                 &TPluginsServices::runningHUDSettings, &settings);
    EXPECT_TRUE(scene->HandleKey(Key('i')));
    EXPECT_FALSE(settings.show);
    EXPECT_TRUE(scene->HandleKey(Key('I')));
    EXPECT_TRUE(settings.show);
}

// A letter with Alt opens a menu and one with Ctrl is a menu's shortcut: neither turns,
// zooms or moves the clock, while the same letter alone does.
TEST_F(SceneKeys, KeysWithAltOrCtrlLeaveTheViewAndTheClock) {
    constexpr uint16_t kAlt = 0x0100;
    TProjector& projector = scene->GetProjector();
    const auto gaze = [&] {
        TSpherical g;
        projector.GetGazeInMainFrame(g);
        return g;
    };
    scene->HandleKey(Key('n'));
    const TSpherical north = gaze();
    const double scale = projector.GetScale();
    const double t = clock->GetJulianDay();
    for (const uint16_t modifiers : {kAlt, kControl, uint16_t(kAlt | kShift)}) {
        for (const uint8_t c : {'e', 'E', 'w', 's', 'z', '+', '-', 'h', 'H', 'd', 'p', 'b', 'l'}) {
            scene->HandleKey(Key(c, modifiers));
            const TSpherical now = gaze();
            EXPECT_NEAR(now.longitude, north.longitude, 1e-9) << c << " " << modifiers;
            EXPECT_NEAR(now.latitude, north.latitude, 1e-9) << c << " " << modifiers;
            EXPECT_EQ(projector.GetScale(), scale) << c << " " << modifiers;
            EXPECT_EQ(clock->GetJulianDay(), t) << c << " " << modifiers;
        }
        scene->HandleKey(Key(0, modifiers, 0x7B));   // left arrow
        EXPECT_NEAR(gaze().longitude, north.longitude, 1e-9) << modifiers;
    }
    // The plain keys still act.
    EXPECT_TRUE(scene->HandleKey(Key('e')));
    EXPECT_GT(std::abs(gaze().longitude - north.longitude), 1.0);
    EXPECT_TRUE(scene->HandleKey(Key('h')));
    EXPECT_NE(clock->GetJulianDay(), t);
}

TEST_F(SceneKeys, EachEditionAnswersItsOwnKeys) {
    TTaviskProduct tavisk(false);
    TOrlinProduct orlin;
    TNembraProduct nembra(false);
    const double t = clock->GetJulianDay();
    struct Case {
        TProduct* edition;
        ToolboxEventRecord key;
        bool handled;
    } cases[] = {
        {&tavisk, Key('F'), false},
        {&tavisk, Key('o'), false},
        {&tavisk, Key(0x10, 0, 0x62), true},   // F7: handled without effect
        {&tavisk, Key(0x10, 0, 0x7A), false},  // F1 is not the view's
        {&nembra, Key('D'), false},
        {&nembra, Key('+'), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.edition->HandleSceneKey(*scene, c.key), c.handled)
            << c.edition->GetEditionLetter() << " " << (c.key.message & 0xFF);
    }
    // None of them, the function key included, moved the clock.
    EXPECT_EQ(clock->GetJulianDay(), t);
    // The fuller editions step to the Moon's rising or setting.
    EXPECT_TRUE(orlin.HandleSceneKey(*scene, Key('O', kShift)));
    EXPECT_LT(clock->GetJulianDay(), t);
    // The Ferrow edition (the program's own here) leaves B to the scene.
    EXPECT_FALSE(TProduct::Get(false)->HandleSceneKey(*scene, Key('b')));
}

}  // namespace
