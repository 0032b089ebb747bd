/*
 * Tests of the bodies of a situation's tree: how each follows the record of fixed data it listens
 * to, how switches for labels, paths and orbits spread through the tree, and how those switches
 * are saved and read back. Most tests build a fresh SolarSystem, hang bodies under its root with
 * Add and check fields directly or count the messages that a MessageLog receives. The situation's
 * change count is the shared clock: changes raise it, and a stamp equal to it marks a body's
 * values as current. The saving tests write from the root, alter the switches, then read back, so
 * that what returns can only come from the stored form.
 */
#include "dynamic_test_support.h"

#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "solarsystem/planet_handler.h"
#include "ephemeris/dynamic/planet_path.h"

#include <gtest/gtest.h>

using namespace dynamic_test;

namespace {
// The key of a body's entry in a value list: a prefix from the string list followed by the body's
// name. Bodies must therefore be named before their switches are written or read.
LStr255 SwitchKey(const char* name) {
    LStr255 key;
    key.AssignStringListItem(10107, 29);
    key.Append(LStr255(name));
    return key;
}
}  // namespace

TEST(DynamicBody, ConstructionState) {
    SolarSystem s;
    TStaticPlanet* record = s.MakeRecord(3, 1, 1);
    // Read after the record is made, so that the rise by one belongs to the body's constructor
    // alone.
    const int32_t before = s.situation.GetChangeCount();
    TDynamicPlanet body(record, 3, 1, &s.situation);
    EXPECT_EQ(s.situation.GetChangeCount(), before + 1);
    EXPECT_EQ(body.GetSerial(), record->GetSerial());
    // The three times start at the value that also marks a position as invalid in the next test,
    // so a new body counts as not yet computed.
    EXPECT_EQ(body.positionTime, -1e25);
    EXPECT_EQ(body.orientationTime, -1e25);
    EXPECT_EQ(body.orbitTime, -1e25);
    EXPECT_EQ(body.achievedAccuracy, 999999999999.9);
    EXPECT_EQ(body.requestedAccuracy, 999999999999.9);
    EXPECT_EQ(body.labelMode, 3);
    EXPECT_EQ(body.cachedMagnitude, 0x7FFF);
    EXPECT_EQ(body.viewVector.z, 3.342293562027897e-11);
    EXPECT_EQ(body.positionStamp, -1);
    EXPECT_EQ(body.sizeFactor, 1.0);
    EXPECT_EQ(body.localizer, nullptr);
    EXPECT_TRUE(record->ContainsListener(&body));
}

TEST(DynamicBody, StaticBodyMessages) {
    struct Case { int32_t number; int countRise; bool invalidates; int32_t refresh; };
    // Each row gives the message from the record, the rise of the change count, whether the
    // position is invalidated, and the message the situation then sends (0 for none). So 10303
    // raises the count by one, resets the position time and sends 10200, while 10311 sends 10199
    // and leaves the count alone.
    const Case cases[] = {{10303, 1, true, 10200}, {10304, 1, false, 10200}, {10305, 0, false, 0},
                          {10306, 1, false, 10200}, {10310, 1, false, 10200}, {10311, 0, false, 10199}};
    for (const Case& c : cases) {
        SolarSystem s;
        TDynamicPlanet* body = s.Add(s.root, 3, 1);
        // A value other than -1e25, so that a reset of the position time can be told from one left
        // alone.
        body->positionTime = 0.5;
        MessageLog situationLog, bodyLog;
        s.situation.AttachListener(&situationLog);
        body->AttachListener(&bodyLog);
        // Adding the body has already raised the count, so the starting value is taken only now.
        const int32_t before = s.situation.GetChangeCount();
        TMessage message(c.number);
        body->GetStaticBody()->SendToListeners(&message);
        EXPECT_EQ(s.situation.GetChangeCount(), before + c.countRise) << c.number;
        EXPECT_EQ(body->positionTime == -1e25, c.invalidates) << c.number;
        EXPECT_EQ(situationLog.numbers.size(), c.refresh != 0 ? 1u : 0u) << c.number;
        if (c.refresh != 0 && !situationLog.numbers.empty()) {
            EXPECT_EQ(situationLog.numbers[0], c.refresh);
        }
        ASSERT_EQ(bodyLog.numbers.size(), 1u);   // passed on unchanged
        EXPECT_EQ(bodyLog.numbers[0], c.number);
    }
}

TEST(DynamicBody, SwapMessageReplacesTheStaticBody) {
    SolarSystem s;
    TDynamicPlanet* body = s.Add(s.root, 3, 1);
    TStaticPlanet* old = body->GetStaticBody();
    TStaticPlanet* replacement = s.MakeRecord(3, 1, 1);
    TSwapMessage swap(replacement);
    // The old record itself announces its successor. When the send returns, the body must have
    // moved its listening too, or it would miss the changes of the new record.
    old->SendToListeners(&swap);
    EXPECT_EQ(body->GetStaticBody(), replacement);
    EXPECT_FALSE(old->ContainsListener(body));
    EXPECT_TRUE(replacement->ContainsListener(body));
}

TEST(DynamicBody, ForgetsAStaticBodyThatDies) {
    SolarSystem s;
    TDynamicPlanet* body = s.Add(s.root, 3, 1);
    // The last record is the one Add has just made for this body. Destroying it while the body
    // lives must clear the body's pointer, which would otherwise dangle.
    s.records.back().reset();
    EXPECT_EQ(body->GetStaticBody(), nullptr);
}

TEST(DynamicBody, DestroyingTheRootClearsTheSituationsRoot) {
    SolarSystem s;
    s.Add(s.root, 3, 1);
    MessageLog log;
    s.root->AttachListener(&log);
    // The situation keeps a pointer to its root, so a dying root has to clear it as well as tell
    // its own listeners, once, with 9730.
    delete s.root;
    EXPECT_EQ(s.situation.GetRoot(), nullptr);
    EXPECT_EQ(log.Count(9730), 1);
}

TEST(DynamicBody, FindByCodeDepthFirst) {
    SolarSystem s;
    TDynamicPlanet* earth = s.Add(s.root, 4, 1);
    TDynamicPlanet* moon = s.Add(earth, 5, 3);
    TDynamicPlanet* mars = s.Add(s.root, 6, 1);
    EXPECT_EQ(s.root->FindBodyByCode(5), moon);
    EXPECT_EQ(s.root->FindBodyByCode(6), mars);
    EXPECT_EQ(s.root->FindBodyByCode(1), s.root);
    EXPECT_EQ(s.root->FindBodyByCode(99), nullptr);
    // The moon was added with type 3 under the Earth, while Mars has no children. The search above
    // starts at the root itself, which has code 1.
    EXPECT_TRUE(earth->HasChildOfType3());
    EXPECT_FALSE(mars->HasChildOfType3());
}

// The parent body is kept at hand; it must follow the link whichever way the link changes,
// and a parent node that is not a body gives none.
TEST(DynamicBody, ParentBodyFollowsEveryChangeOfTheLink) {
    SolarSystem s;
    TDynamicPlanet* earth = s.Add(s.root, 3, 1);
    TDynamicPlanet* mars = s.Add(s.root, 4, 1);
    TDynamicPlanet* moon = s.Add(earth, 301, 3);
    EXPECT_EQ(moon->GetParentBody(), earth);
    moon->SetParent(mars);
    EXPECT_EQ(moon->GetParentBody(), mars);
    moon->SetParent(nullptr);
    EXPECT_EQ(moon->GetParentBody(), nullptr);
    // A family node that is no body: it can be a parent in the tree, so GetParent answers it while
    // GetParentBody must answer null rather than a wrongly cast pointer.
    auto* plain = new TFamilyObject(9, 1, 0);
    s.root->AddChild(plain);
    moon->SetParent(plain);
    EXPECT_EQ(moon->GetParent(), plain);
    EXPECT_EQ(moon->GetParentBody(), nullptr);
    moon->SetParent(earth);
    EXPECT_EQ(moon->GetParentBody(), earth);
    EXPECT_EQ(s.root->GetParentBody(), nullptr);
}

TEST(DynamicBody, LabelsForAGroupStopAfterTwentyOne) {
    SolarSystem s;
    TDynamicPlanet* earth = s.Add(s.root, 4, 1);
    // The logs are attached by address, so each is allocated on its own; stored directly in the
    // vector they would move when it grows.
    std::vector<std::unique_ptr<MessageLog>> logs;
    for (int k = 0; k < 30; ++k) {
        TDynamicPlanet* satellite = s.Add(earth, 1000 + k, kBodyTypeEarthSatellite);
        logs.push_back(std::make_unique<MessageLog>());
        satellite->AttachListener(logs.back().get());
    }
    MessageLog earthLog;
    earth->AttachListener(&earthLog);
    earth->SetShowLabel(true, true, kBodyTypeEarthSatellite);
    int childMessages = 0, labelled = 0;
    for (size_t k = 0; k < logs.size(); ++k) {
        childMessages += logs[k]->Count(10300);
        const auto* child = static_cast<TDynamicPlanet*>(earth->GetChildren()[k]);
        labelled += child->labelShown;
        // Children stand in the order they were added, so k = 0 to 20 get labels and k = 21 to 29
        // get neither label nor message.
        EXPECT_EQ(child->labelShown, k < 21) << k;
    }
    EXPECT_EQ(childMessages, 21);
    EXPECT_EQ(labelled, 21);
    EXPECT_EQ(earthLog.Count(10300), 0);   // the Earth is not of the group
    EXPECT_FALSE(earth->labelShown);
}

TEST(DynamicBody, LabelsOnReachChildrenOffReachTheSubtree) {
    SolarSystem s;
    TDynamicPlanet* earth = s.Add(s.root, 4, 1);
    TDynamicPlanet* moon = s.Add(earth, 5, 3);
    TDynamicPlanet* grandchild = s.Add(moon, 501, 3);
    TDynamicPlanet* hidden = s.Add(earth, 502, 3);
    // A body whose record is marked deleted is passed over when labels are switched on for the
    // children.
    hidden->GetStaticBody()->mDeleted = true;
    earth->SetShowLabel(true, true, kAllBodyGroups);
    EXPECT_TRUE(earth->labelShown);
    EXPECT_TRUE(moon->labelShown);
    EXPECT_FALSE(grandchild->labelShown);
    EXPECT_FALSE(hidden->labelShown);
    // Switching on from the Earth stops at its children, so the grandchild is labelled by itself
    // here to give the switching off something to clear two levels down.
    grandchild->SetShowLabel(true, false, kAllBodyGroups);
    earth->SetShowLabel(false, true, kAllBodyGroups);
    EXPECT_FALSE(moon->labelShown);
    EXPECT_FALSE(grandchild->labelShown);
}

TEST(DynamicBody, PathStartsWithTheCurrentDirectionOnly) {
    SolarSystem s;
    TPlanetLH handler;
    handler.SetTrailCapacity(7);
    // The length of a new path comes from the handler, which a body reaches through the
    // situation's planet layer; hence the 7 expected below.
    TPlanetLayerLinks layer;
    layer.SetHandler(&handler);
    s.situation.SetPlanetLayer(&layer);
    s.root->CacheSituationLinks();
    TDynamicPlanet* mars = s.Add(s.root, 6, 1);
    MessageLog log;
    mars->AttachListener(&log);
    mars->SetShowPath(true, false, kAllBodyGroups);
    ASSERT_NE(mars->GetPath(), nullptr);
    EXPECT_EQ(mars->GetPath()->GetCount(), 0);   // stale view vector
    EXPECT_EQ(mars->GetPath()->GetCapacity(), 7);
    mars->SetShowPath(false, false, kAllBodyGroups);
    EXPECT_EQ(mars->GetPath(), nullptr);
    // With the stamp equal to the change count the view direction is current, and a new path takes
    // it as its first point. The earlier path stayed empty because the stamp was out of date.
    mars->viewStamp = s.situation.GetChangeCount();
    mars->viewDirection.Set(0, 1, 0);
    mars->SetShowPath(true, false, kAllBodyGroups);
    ASSERT_EQ(mars->GetPath()->GetCount(), 1);
    EXPECT_EQ(mars->GetPath()->GetPoint(0).direction.y, 1.0);
    mars->SetShowLocalPath(true, false, kAllBodyGroups);
    EXPECT_EQ(mars->GetLocalPath()->GetCount(), 1);
    // Path on, off and on again make three messages 10301; the local path has its own number,
    // 10302, and was switched once.
    EXPECT_EQ(log.Count(10301), 3);
    EXPECT_EQ(log.Count(10302), 1);
    s.root->SetShowPath(true, true, kAllBodyGroups);
    // Clearing from the root empties the paths below it too but keeps the path objects, so the
    // bodies still count as showing a path.
    s.root->ClearPaths();
    EXPECT_EQ(mars->GetPath()->GetCount(), 0);
    EXPECT_NE(s.root->GetPath(), nullptr);
}

TEST(DynamicBody, TrailRingSkipsRepeatsAndOverwritesTheOldest) {
    TPlanetPath trail(nullptr, 3);
    // The second day 1 is skipped, days 1, 2 and 3 fill the three places, and day 4 overwrites day
    // 1. Days 2, 3 and 4 remain, with index 0 the oldest.
    for (double day : {1.0, 1.0, 2.0, 3.0, 4.0}) trail.AddPoint(TCartesian(day, 0, 0), day);
    ASSERT_EQ(trail.GetCount(), 3);
    EXPECT_EQ(trail.GetPoint(0).julianDay, 2.0);
    EXPECT_EQ(trail.GetPoint(2).julianDay, 4.0);
    trail.Clear();
    EXPECT_EQ(trail.GetCount(), 0);
}

TEST(DynamicBody, OrbitColour) {
    SolarSystem s;
    TDynamicPlanet* body = s.Add(s.root, 3, 1);
    TRGBColor colour;
    EXPECT_EQ(body->GetOrbitColour(colour, false), TRGBColor(65535, 65535, 65535));
    const TRGBColor red(65535, 0, 0);
    body->GetStaticBody()->SetOrbitColour(&red);
    // True asks for the complement, 65535 minus each channel, so red comes back as cyan. Once the
    // orbit is tinted, the tint replaces the record's colour. A record without a colour gives
    // white.
    EXPECT_EQ(body->GetOrbitColour(colour, true), TRGBColor(0, 65535, 65535));
    body->orbitTinted = true;
    EXPECT_EQ(body->GetOrbitColour(colour, true), TRGBColor(0x3333, 0x6666, 0x9999));
}

TEST(DynamicBody, ValueListEntryWithTheSatelliteWord) {
    SolarSystem s;
    TDynamicPlanet* earth = s.Add(s.root, 4, 1);
    earth->GetStaticBody()->SetName(LStr255("Earth"));
    std::vector<TDynamicPlanet*> satellites;
    for (int k = 0; k < 5; ++k) satellites.push_back(s.Add(earth, 100 + k, kBodyTypeEarthSatellite));
    TDynamicPlanet* moon = s.Add(earth, 5, 3);
    // Switched on first, so that the "No" in the second field has a path to remove.
    earth->SetShowPath(true, false, kAllBodyGroups);
    TValueList list(nullptr);
    // The fields are label, path and local path, then a group word. The word labels every other
    // satellite, k = 0, 2 and 4 of the five, and passes over the moon, which is of another type.
    list.SetString(SwitchKey("Earth"), LStr255("Yes, No, Yes, allSatellites"), false);
    s.root->ReadShowFlagsFromValueList(list);
    EXPECT_TRUE(earth->labelShown);
    EXPECT_EQ(earth->GetPath(), nullptr);
    EXPECT_NE(earth->GetLocalPath(), nullptr);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(satellites[k]->labelShown, k % 2 == 0) << k;
    EXPECT_FALSE(moon->labelShown);
}

TEST(DynamicBody, ValueListRoundTripAndShortEntries) {
    SolarSystem s;
    TDynamicPlanet* mars = s.Add(s.root, 6, 1);
    mars->GetStaticBody()->SetName(LStr255("Mars"));
    TDynamicPlanet* venus = s.Add(s.root, 3, 1);
    venus->GetStaticBody()->SetName(LStr255("Venus"));
    mars->SetShowLabel(true, false, kAllBodyGroups);
    mars->SetShowLocalPath(true, false, kAllBodyGroups);
    TValueList list(nullptr);
    s.root->WriteShowFlagsToValueList(list);
    LStr255 value;
    ASSERT_TRUE(list.GetString(SwitchKey("Mars"), value));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(value.TextPtr()), value.Length()), "Yes, No, Yes");
    // A body with every switch off gets no entry at all.
    EXPECT_FALSE(list.GetString(SwitchKey("Venus"), value));
    // An entry of one field changes only the label.
    venus->SetShowPath(true, false, kAllBodyGroups);
    list.SetString(SwitchKey("Venus"), LStr255("Yes"), false);
    mars->SetShowLabel(false, false, kAllBodyGroups);
    s.root->ReadShowFlagsFromValueList(list);
    EXPECT_TRUE(mars->labelShown);
    EXPECT_TRUE(venus->labelShown);
    EXPECT_NE(venus->GetPath(), nullptr);
}

TEST(DynamicBody, StreamFormByVersion) {
    struct Case { int32_t version; size_t bytesPerEntry; };
    for (const Case c : {Case{2, 4u}, Case{3, 7u}}) {
        SolarSystem s;
        TDynamicPlanet* mars = s.Add(s.root, 6, 1);
        TDynamicPlanet* moon = s.Add(mars, 101, 3);   // one byte holds codes up to 127
        mars->SetShowLabel(true, false, kAllBodyGroups);
        moon->SetShowPath(true, false, kAllBodyGroups);
        LHandleStream stream;
        s.root->WriteShowFlagsToStream(stream, c.version);
        // An entry is the code, one byte in version 2 and four in version 3, plus three switches
        // of one byte. Two entries make 8 or 14 bytes, so the root, with nothing shown, writes
        // none and the writer adds no end mark.
        EXPECT_EQ(static_cast<size_t>(stream.Size()), 2 * c.bytesPerEntry) << c.version;
        // An unknown code is skipped with its switches; the list ends with code 0.
        if (c.version <= 2)
            stream.WriteByte(77);
        else
            stream.WriteLong(77777);
        stream.WriteBoolean(true);
        stream.WriteBoolean(true);
        stream.WriteBoolean(true);
        if (c.version <= 2)
            stream.WriteByte(0);
        else
            stream.WriteLong(0);
        // Everything is switched off in the whole tree, so whatever is on afterwards was read from
        // the stream.
        s.root->SetShowLabel(false, true, kAllBodyGroups);
        s.root->SetShowPath(false, true, kAllBodyGroups);
        stream.Seek(0, kStreamFromStart);
        s.root->ReadShowFlagsFromStream(stream, c.version);
        EXPECT_TRUE(mars->labelShown);
        EXPECT_EQ(mars->GetPath(), nullptr);
        EXPECT_NE(moon->GetPath(), nullptr);
        EXPECT_FALSE(moon->labelShown);
        // The reader must take the unknown entry and the end mark whole, 13 bytes in all for
        // version 2 and 25 for version 3, or whatever follows in a stream would be read out of
        // step.
        EXPECT_EQ(stream.Tell(), stream.Size());
    }
}

static std::string EntryText(const TValueList& list, const char* name) {
    LStr255 value;
    if (!list.GetString(SwitchKey(name), value)) return "(none)";
    return std::string(reinterpret_cast<const char*>(value.TextPtr()), value.Length());
}

TEST(DynamicBody, ShownOrbitSurvivesTheValueList) {
    SolarSystem s;
    TDynamicPlanet* halley = s.Add(s.root, 1001, kBodyTypeComet);
    halley->GetStaticBody()->SetName(LStr255("Halley"));
    TDynamicPlanet* mars = s.Add(s.root, 6, 1);
    mars->GetStaticBody()->SetName(LStr255("Mars"));
    halley->SetShowOrbit(true, false, kAllBodyGroups);
    mars->SetShowLabel(true, false, kAllBodyGroups);
    TValueList list(nullptr);
    s.root->WriteShowFlagsToValueList(list);
    // The fourth field is written only for a shown orbit; other entries keep their three fields.
    EXPECT_EQ(EntryText(list, "Halley"), "No, No, No, Yes");
    EXPECT_EQ(EntryText(list, "Mars"), "Yes, No, No");   // without an orbit, as ever

    SolarSystem reopened;
    TDynamicPlanet* halley2 = reopened.Add(reopened.root, 1001, kBodyTypeComet);
    halley2->GetStaticBody()->SetName(LStr255("Halley"));
    TDynamicPlanet* mars2 = reopened.Add(reopened.root, 6, 1);
    mars2->GetStaticBody()->SetName(LStr255("Mars"));
    // Switched on before reading, to show that a three-field entry does not switch the orbit off.
    mars2->SetShowOrbit(true, false, kAllBodyGroups);
    reopened.root->ReadShowFlagsFromValueList(list);
    EXPECT_TRUE(halley2->orbitShown);
    EXPECT_FALSE(halley2->labelShown);
    EXPECT_TRUE(mars2->labelShown);
    EXPECT_TRUE(mars2->orbitShown);   // three fields leave the orbit as it is
    // A fourth "No" switches it off; a group word there leaves it.
    list.SetString(SwitchKey("Mars"), LStr255("Yes, No, No, No"), false);
    list.SetString(SwitchKey("Halley"), LStr255("No, No, No, allComets"), false);
    reopened.root->ReadShowFlagsFromValueList(list);
    EXPECT_FALSE(mars2->orbitShown);
    EXPECT_TRUE(halley2->orbitShown);
}

TEST(DynamicBody, SnapshotStreamsCarryTheOrbitDocumentStreamsDoNot) {
    struct Case { int32_t version; size_t bytes; bool orbitBack; };
    // Only the orbit is shown. Version 20 has no place for it and writes no entry, so the orbit
    // stays off after reading; version 33 writes 4 bytes of code, three switches and the orbit, 8
    // in all.
    for (const Case c : {Case{20, 0u, false}, Case{33, 8u, true}}) {
        SolarSystem s;
        TDynamicPlanet* halley = s.Add(s.root, 1001, kBodyTypeComet);
        halley->SetShowOrbit(true, false, kAllBodyGroups);
        LHandleStream stream;
        s.root->WriteShowFlagsToStream(stream, c.version);
        EXPECT_EQ(static_cast<size_t>(stream.Size()), c.bytes) << c.version;
        stream.WriteLong(0);
        s.root->SetShowOrbit(false, true, kAllBodyGroups);
        stream.Seek(0, kStreamFromStart);
        s.root->ReadShowFlagsFromStream(stream, c.version);
        EXPECT_EQ(halley->orbitShown, c.orbitBack) << c.version;
        EXPECT_EQ(stream.Tell(), stream.Size()) << c.version;
    }
}

TEST(DynamicBody, SituationLinksReachTheWholeTree) {
    SolarSystem s;
    TDynamicPlanet* earth = s.Add(s.root, 4, 1);
    TDynamicPlanet* moon = s.Add(earth, 5, 3);
    TPlanetLH handler;
    TPlanetLayerLinks layer;
    layer.SetHandler(&handler);
    s.situation.SetPlanetLayer(&layer);
    // The layer is set after the bodies were added, so one call at the root has to carry the links
    // down to the moon, two levels below.
    s.root->CacheSituationLinks();
    EXPECT_EQ(moon->planetLayer, &layer);
    EXPECT_EQ(moon->planetHandler, &handler);
    EXPECT_EQ(moon->localizer, s.situation.GetLocalizer());
}
