// The event search against published instants: seasons, a full Moon, total solar and
// lunar eclipses (greatest eclipse, universal time), an opposition, a great conjunction,
// and its lines read back as events.
#include "planner/events/event_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "foundation/time/calendar.h"
#include "planner/events/interesting_event.h"
#include "tests/solarsystem/planet_layer_support.h"
#include "support/angle_units.h"

namespace {

constexpr double kMinute = 1.0 / 1440.0;
using caelix_test::kDegree;

double UT(int year, int month, int day, int hour, int minute, int second = 0) {
    return CalendarToJulianDay(year, month, day, hour, minute, second);
}

class EventSky : public testing::Test {
protected:
    void SetUp() override {
        handlers = std::make_unique<planet_layer_test::SolarSystemHandlers>();
        situation = handlers->MakeSituation(2451545.0);
        search = std::make_unique<TEventSearch>(*situation);
    }
    void TearDown() override {
        search.reset();
        situation.reset();
        handlers.reset();
    }
    // The one event of the kind in the span.
    static const TFoundEvent* Only(const std::vector<TFoundEvent>& events, int32_t kind) {
        const TFoundEvent* found = nullptr;
        for (const TFoundEvent& e : events) {
            if (e.kind != kind) continue;
            EXPECT_EQ(found, nullptr) << "a second event of kind " << kind;
            found = &e;
        }
        return found;
    }

    std::unique_ptr<planet_layer_test::SolarSystemHandlers> handlers;
    std::unique_ptr<TSituation> situation;
    std::unique_ptr<TEventSearch> search;
};

TEST_F(EventSky, SeasonsAndPhasesOfTwentyTwentyFour) {
    const auto seasons = search->FindSeasons(UT(2024, 1, 1, 0, 0), UT(2025, 1, 1, 0, 0));
    ASSERT_EQ(seasons.size(), 4u);
    EXPECT_EQ(seasons[0].kind, kEventMarchEquinox);
    EXPECT_NEAR(seasons[0].julianDay, UT(2024, 3, 20, 3, 6), kMinute);
    EXPECT_EQ(seasons[1].kind, kEventJuneSolstice);
    EXPECT_NEAR(seasons[1].julianDay, UT(2024, 6, 20, 20, 51), kMinute);
    EXPECT_EQ(seasons[2].kind, kEventSeptemberEquinox);
    EXPECT_EQ(seasons[3].kind, kEventDecemberSolstice);

    const auto phases = search->FindMoonPhases(UT(2024, 1, 20, 0, 0), UT(2024, 1, 30, 0, 0));
    const TFoundEvent* full = Only(phases, kEventFullMoon);
    ASSERT_NE(full, nullptr);
    EXPECT_NEAR(full->julianDay, UT(2024, 1, 25, 17, 54), kMinute);
    // A year holds 12 or 13 of each phase, in their order.
    const auto year = search->FindMoonPhases(UT(2024, 1, 1, 0, 0), UT(2025, 1, 1, 0, 0));
    ASSERT_GE(year.size(), 48u);
    ASSERT_LE(year.size(), 52u);
    for (size_t i = 1; i < year.size(); ++i)
        EXPECT_EQ(year[i].kind - kEventNewMoon, (year[i - 1].kind - kEventNewMoon + 1) % 4) << i;
}

TEST_F(EventSky, EclipsesAtTheirGreatestAndOfTheirKind) {
    struct Case {
        const char* what;
        double from, to, expected;
        int32_t kind;
    };
    const Case cases[] = {
        {"2017 total solar", UT(2017, 8, 15, 0, 0), UT(2017, 9, 1, 0, 0), UT(2017, 8, 21, 18, 25, 32),
         kEventTotalSolarEclipse},
        {"2024 total solar", UT(2024, 4, 1, 0, 0), UT(2024, 4, 15, 0, 0), UT(2024, 4, 8, 18, 17),
         kEventTotalSolarEclipse},
        {"2022 total lunar", UT(2022, 11, 1, 0, 0), UT(2022, 11, 15, 0, 0), UT(2022, 11, 8, 10, 59, 11),
         kEventTotalLunarEclipse},
        {"2023 annular", UT(2023, 10, 10, 0, 0), UT(2023, 10, 20, 0, 0), UT(2023, 10, 14, 18, 0), kEventAnnularSolarEclipse},
        {"2023 hybrid", UT(2023, 4, 15, 0, 0), UT(2023, 4, 25, 0, 0), UT(2023, 4, 20, 4, 17), kEventHybridSolarEclipse},
        {"2023 partial lunar", UT(2023, 10, 25, 0, 0), UT(2023, 11, 1, 0, 0), UT(2023, 10, 28, 20, 14),
         kEventPartialLunarEclipse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto events = search->FindEclipses(c.from, c.to);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].kind, c.kind);
        EXPECT_NEAR(events[0].julianDay, c.expected, kMinute);
    }
    // The 2017 eclipse is greatest over Kentucky.
    const auto america = search->FindEclipses(UT(2017, 8, 15, 0, 0), UT(2017, 9, 1, 0, 0));
    ASSERT_TRUE(america[0].hasPlace);
    EXPECT_NEAR(america[0].latitude, 37.0, 0.5);
    EXPECT_NEAR(america[0].longitude, -87.7, 0.5);
    // A month without an eclipse.
    EXPECT_TRUE(search->FindEclipses(UT(2024, 5, 1, 0, 0), UT(2024, 6, 1, 0, 0)).empty());
}

TEST_F(EventSky, PlanetsAtOppositionAndInConjunction) {
    const auto oppositions = search->FindOppositions(UT(2020, 9, 1, 0, 0), UT(2020, 11, 1, 0, 0));
    const TFoundEvent* mars = Only(oppositions, kEventMarsOpposition);
    ASSERT_NE(mars, nullptr);
    EXPECT_NEAR(mars->julianDay, UT(2020, 10, 13, 23, 20), 30 * kMinute);
    EXPECT_EQ(mars->object, "Mars");

    const auto conjunctions = search->FindConjunctions(UT(2020, 12, 1, 0, 0), UT(2021, 1, 1, 0, 0), 1.0 * kDegree);
    const TFoundEvent* great = Only(conjunctions, kEventConjunctionBase + 6);
    ASSERT_NE(great, nullptr);
    EXPECT_NEAR(great->julianDay, UT(2020, 12, 21, 18, 20), 60 * kMinute);
    EXPECT_EQ(great->title.substr(0, 20), "Jupiter and Saturn 0");

    const auto elongations = search->FindGreatestElongations(UT(2020, 3, 1, 0, 0), UT(2020, 4, 1, 0, 0));
    const TFoundEvent* venus = Only(elongations, kEventVenusElongation);
    ASSERT_NE(venus, nullptr);
    EXPECT_NEAR(venus->julianDay, UT(2020, 3, 24, 22, 0), 0.5);
}

TEST_F(EventSky, LinesReadBackAsTheSameEvents) {
    TFoundEvent eclipse{.julianDay = UT(2017, 8, 21, 18, 25, 32), .kind = kEventTotalSolarEclipse};
    eclipse.hasPlace = true;
    eclipse.latitude = 36.97;
    eclipse.longitude = -87.67;
    eclipse.object = "Sun";
    eclipse.fieldOfView = 3.0;
    const std::string line = TEventSearch::FormatLine(eclipse);
    EXPECT_EQ(line, "2017-08-21 18:25:32\t4\t36.97,-87.67,Earth\t\tSun\t3");
    TInterestingEvent event;
    event.ReadFromLine(LStr255(line.c_str()));
    EXPECT_NEAR(event.julianDay, eclipse.julianDay, 1e-5);
    EXPECT_EQ(event.kind, kEventTotalSolarEclipse);
    EXPECT_NEAR(event.latitude, 36.97 * kDegree, 1e-6);
    EXPECT_NEAR(event.longitude, -87.67 * kDegree, 1e-6);
    EXPECT_EQ(event.fieldOfView, 3.0);
    // A bare event ends after its kind.
    EXPECT_EQ(TEventSearch::FormatLine(TFoundEvent{.julianDay = UT(1900, 1, 1, 0, 0), .kind = kEventNewMoon}), "1900-01-01 00:00:00\t100");
}

// Made twice, from two situations, the files are the same bytes.
TEST_F(EventSky, TheFilesComeOutTheSameEachTime) {
    const double from = UT(2017, 8, 1, 0, 0), to = UT(2017, 9, 1, 0, 0);
    const auto first = MakeEventFiles(*search, from, to);
    std::unique_ptr<TSituation> other = handlers->MakeSituation(2440000.0);
    TEventSearch again(*other);
    EXPECT_EQ(MakeEventFiles(again, from, to), first);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_NE(first[2].second.find("2017-08-21 18:25:"), std::string::npos) << first[2].second;
}

// The builder searches its centuries in spans: spans joined give the files of the whole, an
// eclipse, phases and a conjunction on either side of the seam included.
TEST_F(EventSky, SpansJoinedGiveTheWholeSpansFiles) {
    const double from = UT(2017, 8, 1, 0, 0), seam = UT(2017, 9, 1, 0, 0), to = UT(2018, 1, 1, 0, 0);
    const auto whole = MakeEventFiles(*search, from, to);
    std::vector<std::pair<std::string, std::string>> joined;
    ASSERT_TRUE(JoinEventFiles({MakeEventFiles(*search, from, seam), MakeEventFiles(*search, seam, to)}, joined));
    EXPECT_EQ(joined, whole);
    // Spans that name other files are not joined.
    auto renamed = whole;
    renamed[1].first = "Other.txt";
    EXPECT_FALSE(JoinEventFiles({whole, renamed}, joined));
    EXPECT_FALSE(JoinEventFiles({}, joined));
}

// The Moon's file and the eclipses' file come from one search of the phases, made a day
// wider than the span: each file still holds its own span only.
TEST_F(EventSky, TheMoonAndEclipseFilesHoldTheirSpanOnly) {
    // From between the greatest eclipse of 2017 August 21 (18:25:32) and its new Moon (18:30),
    // to minutes before the full Moon of September 6 (07:03).
    const double from = UT(2017, 8, 21, 18, 27), to = UT(2017, 9, 6, 7, 0);
    const auto files = MakeEventFiles(*search, from, to);
    ASSERT_EQ(files.size(), 4u);
    const std::string &moon = files[1].second, &eclipses = files[2].second;
    EXPECT_NE(moon.find("\n2017-08-21 18:30:"), std::string::npos) << moon;
    EXPECT_NE(moon.find("\n2017-08-29 08:1"), std::string::npos) << moon;
    EXPECT_EQ(std::count(moon.begin(), moon.end(), '\n'), 3) << moon;   // the heading and two phases
    EXPECT_EQ(std::count(eclipses.begin(), eclipses.end(), '\n'), 1) << eclipses;   // the heading only
    // Given or found afresh, the phases give the same eclipses.
    const double wideFrom = UT(2017, 8, 1, 0, 0), wideTo = UT(2017, 9, 1, 0, 0);
    const auto alone = search->FindEclipses(wideFrom, wideTo);
    const auto given = search->FindEclipses(wideFrom, wideTo, search->FindMoonPhases(wideFrom - 1.0, wideTo + 1.0));
    ASSERT_EQ(alone.size(), 2u);
    ASSERT_EQ(given.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(given[i].kind, alone[i].kind);
        EXPECT_EQ(given[i].julianDay, alone[i].julianDay);
    }
}

}  // namespace
