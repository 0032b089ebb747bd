#include <gtest/gtest.h>

#include <functional>

#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "foundation/time/clock_owner.h"
#include "foundation/time/location_time.h"
#include "foundation/time/master_clock.h"
#include "foundation/os/event_record.h"
#include "location/home_location.h"
#include "location/location_io.h"
#include "location/planet_location.h"
#include "location/stationary_location.h"
#include "tests/scene/scene_test_support.h"
#include "tests/support/message_recorder.h"

using namespace scene_test;
using caelix_test::MessageRecorder;

namespace {

// Records the numbers of a situation's messages and the objects selection messages carry.
class SelectionRecorder : public LListener {
public:
    void ReceiveMessage(TMessage* message) override {
        numbers.push_back(message->GetNumber());
        if (auto* s = dynamic_cast<TSelectionMessage*>(message)) {
            // A dying object is no longer of its own class.
            auto* object = dynamic_cast<TestSelection*>(s->GetSelection());
            objects.push_back(object ? object->GetName() : "-");
            pointers.push_back(s->GetSelection());
            situations.push_back(s->GetSituation());
        }
    }
    std::vector<int32_t> numbers;
    std::vector<std::string> objects;
    std::vector<TSituation*> situations;
    std::vector<const TSelection*> pointers;
};

struct Relay {
    const char* what;
    std::function<void(TSituation&)> act;
    std::vector<int32_t> heard;
    uint32_t countRise;
};

TEST(Situation, RelaysAndCountsWhatItHears) {
    const Relay cases[] = {
        {"location changed", [](TSituation& s) { TMessage m(9600); s.ReceiveMessage(&m); }, {9600}, 1},
        {"latitude changed", [](TSituation& s) { TMessage m(9601); s.ReceiveMessage(&m); }, {9601}, 1},
        {"range changed", [](TSituation& s) { TMessage m(9602); s.ReceiveMessage(&m); }, {9602}, 1},
        {"time changed", [](TSituation& s) { TMessage m(9700); s.ReceiveMessage(&m); }, {9700}, 1},
        {"daylight saving", [](TSituation& s) { TMessage m(10114); s.ReceiveMessage(&m); }, {10114}, 1},
        {"running state", [](TSituation& s) { TMessage m(10011); s.ReceiveMessage(&m); }, {10011}, 0},
        {"location notice", [](TSituation& s) { TMessage m(10021); s.ReceiveMessage(&m); }, {10021}, 0},
        {"something else", [](TSituation& s) { TMessage m(10500); s.ReceiveMessage(&m); }, {}, 0},
        {"refresh", [](TSituation& s) { s.BroadcastRefresh(false); }, {10199}, 0},
        {"full refresh", [](TSituation& s) { s.BroadcastRefresh(true); }, {10200}, 0},
        {"new location", [](TSituation& s) { s.SetLocation(std::make_unique<TPlanetLocation>(4)); }, {9600, 9501}, 1},
        {"clock steps", [](TSituation& s) { s.GetTime()->StoreJulianDay(2451545.0, true); }, {9700}, 1},
        {"frame mode command", [](TSituation& s) { s.HandleCommand(4807, nullptr); }, {4807}, 0},
        {"feet command", [](TSituation& s) { s.HandleCommand(6005, nullptr); }, {10199}, 0},
    };
    for (const Relay& c : cases) {
        TSituation situation;
        MessageRecorder recorder;
        situation.AttachListener(&recorder);
        const uint32_t before = situation.GetChangeCount();
        c.act(situation);
        EXPECT_EQ(recorder.numbers, c.heard) << c.what;
        EXPECT_EQ(situation.GetChangeCount() - before, c.countRise) << c.what;
    }
}

TEST(Situation, ForgetsALocationThatAnnouncesItsEndOnlyWhenItIsItsOwn) {
    TSituation situation;
    situation.SetLocation(std::make_unique<TPlanetLocation>(4));
    TPlanetLocation other(4);
    TLocationMessage foreign(9720, &other);
    situation.ReceiveMessage(&foreign);
    EXPECT_NE(situation.GetLocation(), nullptr);
    std::unique_ptr<TLocation> own(situation.GetLocation());
    TLocationMessage dying(9720, own.get());
    situation.ReceiveMessage(&dying);
    EXPECT_EQ(situation.GetLocation(), nullptr);
    EXPECT_EQ(situation.GetPlanetPlace(), nullptr);
}

TEST(Situation, ThePlaceOnABodyFollowsTheLocation) {
    TSituation situation;
    auto surface = std::make_unique<TPlanetLocation>(4);
    TPlanetLocation* place = surface.get();
    situation.SetLocation(std::move(surface));
    EXPECT_EQ(situation.GetPlanetPlace(), place);
    situation.SetLocation(std::make_unique<TStationaryLocation>());
    EXPECT_EQ(situation.GetPlanetPlace(), nullptr);
    situation.SetLocation(nullptr);
    EXPECT_EQ(situation.GetPlanetPlace(), nullptr);
}

TEST(Situation, NewLocationMarksModifiedAndNamesItself) {
    TSituation situation;
    situation.SetModified(false);
    struct Hear : LListener {
        void ReceiveMessage(TMessage* m) override {
            if (auto* l = dynamic_cast<TLocationMessage*>(m)) named = l->GetLocation();
        }
        TLocation* named = nullptr;
    } hear;
    situation.AttachListener(&hear);
    auto location = std::make_unique<TPlanetLocation>(6);
    TLocation* raw = location.get();
    situation.SetLocation(std::move(location));
    EXPECT_TRUE(situation.IsModified());
    EXPECT_EQ(hear.named, raw);
    EXPECT_EQ(raw->GetSituation(), &situation);
}

TEST(Situation, LayersAndOptionSets) {
    ProgramHandlerList program;
    program.Add(9000, 9000, "Stars");
    program.Add(10, 1000, "Planets", 0, 1000);
    program.Add(20, 500, "Images", 0, 3000);
    TSituation situation;
    ASSERT_EQ(situation.CountLayers(), 3);
    EXPECT_EQ(situation.FindLayer(20), situation.GetLayer(0));
    EXPECT_EQ(situation.FindLayer(31337), nullptr);
    LStr255 part;
    part.AssignRaw("mag", 3);
    EXPECT_EQ(situation.FindLayerByName(part), situation.FindLayer(20));
    part.AssignRaw("MAG", 3);
    EXPECT_EQ(situation.FindLayerByName(part), nullptr);   // names compare case and all
    // The search list: planets 1000, images 3000, stars 4000.
    const auto& search = situation.GetSearchList();
    ASSERT_EQ(search.size(), 3u);
    EXPECT_EQ(search[0]->GetKindId(), 10);
    EXPECT_EQ(search[1]->GetKindId(), 20);
    EXPECT_EQ(search[2]->GetKindId(), 9000);
    // Its own set first, then each layer's in layer order.
    const TOptionsList& sets = situation.GetOptionsList();
    ASSERT_EQ(sets.size(), 4u);
    EXPECT_EQ(sets[0], &situation.GetOptions());
    EXPECT_EQ(sets[1], situation.GetLayer(0)->GetOptions());
    EXPECT_EQ(sets[3], situation.GetLayer(2)->GetOptions());
}

TEST(Situation, WithoutAStarLayerAlertsAndEndsTheProgram) {
    ProgramHandlerList program;
    program.Add(1000, 1000);
    RecordingReporter reporter;
    TSituation situation;
    ASSERT_EQ(reporter.alerts.size(), 1u);
    EXPECT_EQ(reporter.alerts[0], "No star catalogue was found. Please reinstall the program.");
    EXPECT_EQ(reporter.exits, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}}));
}

TEST(Situation, ModifiedFlagAsksForOneMenuRefreshPerChange) {
    TSituation situation;
    FlagCommandStatusRefresh(false);
    situation.SetModified(true);
    EXPECT_TRUE(gCommandStatusRefreshFlagged);
    FlagCommandStatusRefresh(false);
    situation.SetModified(true);
    EXPECT_FALSE(gCommandStatusRefreshFlagged);
}

TEST(Situation, PrivateSituationsKeepTheirSelection) {
    TestSelection moon(5, "Moon");
    TSituation document;
    TSituation scratch;
    scratch.SetDocumentSituation(false);
    document.SetSelection(&moon);
    scratch.SetSelection(&moon);
    TSituation::ClearDocumentSelections();
    EXPECT_FALSE(document.HasSelection());
    EXPECT_TRUE(scratch.HasSelection());
}

TEST(Situation, AForgottenObjectLeavesTheSelectionOfEverySituation) {
    TestSelection image(7, "Image"), other(8, "Other");
    TSituation document;
    TSituation scratch;
    scratch.SetDocumentSituation(false);
    document.AddToSelection(&image, false, false);
    document.AddToSelection(&other, false, false);
    scratch.SetSelection(&image);
    SelectionRecorder r;
    document.AttachListener(&r);
    TSituation::ForgetObject(&image);
    EXPECT_EQ(SelectedNames(document), (std::vector<std::string>{"Other"}));
    EXPECT_FALSE(scratch.HasSelection());
    EXPECT_EQ(r.numbers, (std::vector<int32_t>{10204, 10202, 10601}));   // announced, not quiet
    EXPECT_EQ(r.objects, (std::vector<std::string>{"Image"}));
}

// ---- selection ----

TEST(SituationSelection, SettingNothingOnAnEmptySelection) {
    TSituation situation;
    SelectionRecorder r;
    situation.AttachListener(&r);
    const uint32_t before = situation.GetChangeCount();
    situation.SetSelection(nullptr);
    EXPECT_EQ(r.numbers, (std::vector<int32_t>{10202, 10600, 10601}));
    EXPECT_EQ(r.objects, (std::vector<std::string>{"-"}));
    EXPECT_EQ(r.situations, (std::vector<TSituation*>{&situation}));
    EXPECT_EQ(situation.GetChangeCount(), before + 1);
}

TEST(SituationSelection, SettingAnObjectOverTwoAnnouncesEachLeavingFirst) {
    TSituation situation;
    TestSelection a(1, "A"), b(2, "B"), c(3, "C");
    situation.AddToSelection(&a, false, false);
    situation.AddToSelection(&b, false, false);
    SelectionRecorder r;
    situation.AttachListener(&r);
    situation.GetSelectionList().AttachListener(&r);
    situation.SetSelection(&c);
    EXPECT_EQ(r.numbers, (std::vector<int32_t>{10204, 10204, 10202, 'SeRe', 'SeRe', 'SeIn', 10203, 10600, 10601}));
    EXPECT_EQ(r.objects, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(r.situations, (std::vector<TSituation*>{nullptr, nullptr, &situation}));
    EXPECT_EQ(SelectedNames(situation), (std::vector<std::string>{"C"}));
    // The list holds its own copy.
    EXPECT_NE(situation.GetSingleSelection(), &c);
}

TEST(SituationSelection, AddingAndRemoving) {
    TSituation situation;
    TestSelection a(1, "A"), b(2, "B"), invalid(3, "X", false);
    SelectionRecorder r;
    situation.AttachListener(&r);

    situation.AddToSelection(&a, false, false);
    EXPECT_EQ(r.numbers, (std::vector<int32_t>{10203, 10600, 10601}));
    r.numbers.clear();
    const uint32_t count = situation.GetChangeCount();
    situation.AddToSelection(&a, false, false);   // already selected
    situation.AddToSelection(&invalid, false, false);
    situation.AddToSelection(nullptr, false, false);
    EXPECT_TRUE(r.numbers.empty());
    EXPECT_EQ(situation.GetChangeCount(), count);

    situation.AddToSelection(&b, true, true);   // quiet, at the front
    EXPECT_EQ(r.numbers, (std::vector<int32_t>{10600, 10601}));
    EXPECT_EQ(SelectedNames(situation), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(situation.GetSingleSelection(), nullptr);

    r.numbers.clear();
    TestSelection stranger(9, "Z");
    situation.Deselect(&stranger, false);
    EXPECT_TRUE(r.numbers.empty());
    situation.Deselect(&a, false);
    EXPECT_EQ(r.numbers, (std::vector<int32_t>{10204, 10202, 10601}));
    r.numbers.clear();
    situation.Deselect(&b, true);
    EXPECT_EQ(r.numbers, (std::vector<int32_t>{10601}));
    EXPECT_FALSE(situation.HasSelection());
}

TEST(SituationSelection, FindingAndReplacing) {
    TSituation situation;
    TestSelection a(1, "A"), b(2, "B");
    TSelection* item = &a;
    EXPECT_FALSE(situation.FindSelected(nullptr, item));
    EXPECT_EQ(item, nullptr);
    situation.AddToSelection(&a, false, true);
    EXPECT_TRUE(situation.FindSelected(&a, item));
    EXPECT_TRUE(item->IsSameObject(a));
    EXPECT_FALSE(situation.IsSelected(&b));

    auto copy = situation.CopySelectionList();
    situation.AddToSelection(&b, false, true);
    SelectionRecorder r;
    situation.AttachListener(&r);
    situation.ReplaceSelectionList(std::move(copy));
    EXPECT_EQ(r.numbers, (std::vector<int32_t>{10202, 10202, 10600}));
    EXPECT_EQ(SelectedNames(situation), (std::vector<std::string>{"A"}));
}

TEST(SituationSelection, ComparatorPutsAPrefixFirst) {
    TestSelection shorter(1, "Io"), longer(2, "Ion"), other(3, "Europa");
    const auto& comparator = GetSelectionListComparator();
    EXPECT_LT(comparator.Compare(shorter, longer), 0);
    EXPECT_GT(comparator.Compare(longer, shorter), 0);
    EXPECT_GT(comparator.Compare(shorter, other), 0);
    EXPECT_EQ(comparator.Compare(shorter, shorter), 0);
}

TEST(SituationSelection, ADyingSelectionAnnouncesItself) {
    SelectionRecorder r;
    const TSelection* address = nullptr;
    {
        TestSelection a(1, "A");
        address = &a;
        a.AttachListener(&r);
    }
    // 10400 naming the object comes before the broadcaster's own 202.
    EXPECT_EQ(r.numbers, (std::vector<int32_t>{10400, 202}));
    EXPECT_EQ(r.pointers, (std::vector<const TSelection*>{address}));
}

}  // namespace

namespace {

std::unique_ptr<TPlanetLocation> Place(double longitude) {
    auto place = std::make_unique<TPlanetLocation>(4);
    place->SetLongitude(longitude, false, false);
    return place;
}

std::vector<double> RecentLongitudes() {
    std::vector<double> longitudes;
    for (const auto& l : GetRecentLocations()) longitudes.push_back(static_cast<TPlanetLocation*>(l.get())->GetLongitude());
    return longitudes;
}

TEST(SituationLocations, RecentLocationsKeepTheNewestDistinctPlaces) {
    ClearRecentLocations();
    const TSceneField limit(&TSceneServices::recentLocationsLimit, std::optional<int32_t>(3));
    auto home = Place(0.0);
    SetHomeLocation(*home);
    TSituation situation;
    situation.SetLocation(Place(0.0));
    situation.SetLocation(Place(0.1), true);   // leaving home: not remembered
    EXPECT_TRUE(RecentLongitudes().empty());
    for (double l : {0.2, 0.3, 0.4, 0.5}) situation.SetLocation(Place(l), true);
    EXPECT_EQ(RecentLongitudes(), (std::vector<double>{0.4, 0.3, 0.2}));
    // A place already listed keeps its position.
    situation.SetLocation(Place(0.3), true);   // leaves 0.5
    situation.SetLocation(Place(0.9), true);   // leaves 0.3, already listed
    EXPECT_EQ(RecentLongitudes(), (std::vector<double>{0.5, 0.4, 0.3}));
    // Without remember nothing is kept.
    situation.SetLocation(Place(1.0));
    EXPECT_EQ(RecentLongitudes(), (std::vector<double>{0.5, 0.4, 0.3}));
    ForgetHomeLocation();
    ClearRecentLocations();
}

TEST(SituationLocations, CopyFromTakesThePlaceAndTheInstant) {
    TSituation source;
    source.SetLocation(Place(0.7));
    source.GetTime()->StoreJulianDay(2455000.5, true);
    TSituation copy;
    copy.CopyFrom(source);
    auto* place = dynamic_cast<TPlanetLocation*>(copy.GetLocation());
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->GetLongitude(), 0.7);
    EXPECT_NE(copy.GetLocation(), source.GetLocation());
    EXPECT_EQ(copy.GetTime()->GetJulianDay(), 2455000.5);
}

}  // namespace

namespace {

JulianDay ClockNow() { return GetClockJulianDay(); }

struct FakeClockScene : TClockScene {
    TClockOwner* GetClockOwner() override { return nullptr; }
    bool IsFullRedrawPending() const override { return false; }
};

}  // namespace

TEST(SituationClock, ANewSkyStartsAtThePresentAndFlowsInRealTime) {
    TSituation situation;
    EXPECT_NEAR(situation.GetTime()->GetJulianDay(), ClockNow(), 2.0 / 86400.0);
    EXPECT_TRUE(situation.GetTime()->IsRealTime());
}

TEST(SituationClock, ASharedClockIsSetToThePresentOnlyByTheFirstSky) {
    SetSharedClockMode(true);
    TFlowingTime* master = GetMasterClock();
    const uint8_t mode = master->GetRunningMode();
    master->SetRunning(kStopped);
    master->SetJulianDay(2451545.0, false);
    FakeClockScene existing;
    SetCurrentClockScene(&existing);
    {
        TSituation second;
        EXPECT_EQ(second.GetTime(), master);
        EXPECT_EQ(master->GetJulianDay(), 2451545.0);   // a window is open: its time holds
    }
    SetCurrentClockScene(nullptr);
    {
        TSituation first;
        EXPECT_NEAR(master->GetJulianDay(), ClockNow(), 2.0 / 86400.0);
    }
    master->SetRunning(mode);
    SetSharedClockMode(false);
}
