/*
 * Checks the record of a body: its place in the family tree, the messages its setters send, and
 * the values derived from its radius, orbit and rotation. Tree gives most cases a Sun, planet,
 * moon and submoon with known orbits, so the expected numbers follow from a few perihelia.
 * MessageLog listens to a body and keeps what it hears in order. Further cases cover copying,
 * searching by name, collecting unsaved changes and saving which bodies are expanded.
 */
#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/elements/single_stage_elements.h"
#include "foundation/values/value_list.h"
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

namespace {

// Notes the number of each message in the order heard. If given a body to watch, it also notes
// that body's deleted flag at that moment, which shows whether a message is sent before or after
// the change. The watched body is not owned.
class MessageLog : public LListener {
public:
    explicit MessageLog(TStaticPlanet* watched = nullptr) : mWatched(watched) {}
    void ReceiveMessage(TMessage* m) override {
        numbers.push_back(m->GetNumber());
        if (mWatched != nullptr) deletedWhenHeard.push_back(mWatched->mDeleted);
    }
    std::vector<int32_t> numbers;
    std::vector<bool> deletedWhenHeard;

private:
    TStaticPlanet* mWatched;
};

// An orbit with semi-major axis a and eccentricity e.
std::unique_ptr<TKeplerianElements> Orbit(double a, double e, double yearsPerTurn = 1.0) {
    auto set = std::make_unique<TSingleStageElements>();
    set->Set(TSingleStageElements::a0, a);
    set->Set(TSingleStageElements::e0, e);
    // 200π radians per century is 100 turns, or one turn a year; yearsPerTurn = 2 halves it.
    set->Set(TSingleStageElements::L1, 628.3185307179587 / yearsPerTurn);
    return set;
}

// The Sun owns a planet that owns a moon that owns a moon; released with the Sun.
struct Tree {
    TStaticSunPlanet* sun = new TStaticSunPlanet();
    TStaticPlanet* planet = new TStaticPlanet(3, 1);
    TStaticPlanet* moon = new TStaticPlanet(301, 3);
    TStaticPlanet* submoon = new TStaticPlanet(30101, 301);
    // Must stay below sun, as members are initialized in the order of their declaration. The other
    // three are reached through the Sun and need no owner here.
    std::unique_ptr<TStaticPlanet> owner{sun};
    Tree() {
        sun->SetCodes(1, 0);
        sun->mBodyType = kBodyTypeSun;
        planet->mBodyType = kBodyTypePlanet;
        planet->SetElements(Orbit(1.0, 0.5, 2.0));      // perihelion 0.5
        moon->SetElements(Orbit(0.002, 0.0, 0.1));       // perihelion 0.002
        submoon->SetElements(Orbit(0.0001, 0.0, 0.01));
        // The orbits are set before the bodies are joined because AddChild reads the child's orbit
        // to widen the parent's system radius.
        sun->AddChild(planet);
        planet->AddChild(moon);
        moon->AddChild(submoon);
    }
};

}  // namespace

TEST(StaticPlanet, ConstructionTakesTheNextSerialAndDefaults) {
    const int32_t before = TStaticPlanet::GetStaticBodyCount();
    TStaticPlanet a(4, 1), b(7, 1);
    EXPECT_EQ(a.GetSerial(), before);
    EXPECT_EQ(b.GetSerial(), before + 1);
    EXPECT_TRUE(a.mExpanded);    // the Earth
    EXPECT_FALSE(b.mExpanded);
    EXPECT_EQ(a.mMagnitudeSlope, 30.0);
    EXPECT_EQ(a.Name().Length(), 0);
}

TEST(StaticPlanet, SettersBroadcastTheirMessages) {
    TStaticPlanet body(5, 4);
    MessageLog log(&body);
    body.AttachListener(&log);
    LStr255 name;
    // A Pascal string: the first byte, written in octal, is the length and must match the text
    // after it.
    name.Assign(reinterpret_cast<const unsigned char*>("\004Moon"));
    body.SetName(name);
    body.SetDisplayName(&name);
    body.SetRadius(1e-5);
    body.SetAbsoluteMagnitude(100);
    body.SetPoleDirection(0.1, 0.2);
    body.SetRotationRate(3.0);
    body.SetRotationOffset(1.0);
    TRGBColor red(0xFFFF, 0, 0);
    body.SetOrbitColour(&red);
    body.NotifyChanged();
    body.MarkDeleted();
    // One number for each call, in the order of the calls. SetName and SetDisplayName share 10304.
    EXPECT_EQ(log.numbers, (std::vector<int32_t>{10304, 10304, 10306, 10307, 10308, 10309, 10310, 10311, 10303, 10314}));
    EXPECT_FALSE(log.deletedWhenHeard.back());   // heard before the flags change
    EXPECT_TRUE(body.mDeleted);
    EXPECT_TRUE(body.mDeletionPending);
    EXPECT_EQ(body.mPoleDeclination, 0.1);
    EXPECT_EQ(body.mPoleRightAscension, 0.2);
    // The body keeps the pointer it was given and not a copy of the colour, so the colour must
    // live as long as the body uses it.
    EXPECT_EQ(body.GetOrbitColour(), &red);
}

TEST(StaticPlanet, DestructionIsAnnounced) {
    // Declared outside the block so that it is still there to hear the body's destructor.
    MessageLog log;
    {
        TStaticPlanet body(5, 4);
        body.AttachListener(&log);
    }
    ASSERT_FALSE(log.numbers.empty());
    EXPECT_EQ(log.numbers.front(), 10305);   // before the broadcaster's own farewell
}

TEST(StaticPlanet, SetRadiusKeepsOneMetreAndDerivesMassAndSystemRadius) {
    TStaticPlanet body(5, 4);
    body.SetRadius(0.0);
    EXPECT_EQ(body.GetRadius(), kOneMetreAU);
    // The mass follows the cube of the diameter, taken from the raised radius: twice the radius
    // gives eight times the mass.
    EXPECT_DOUBLE_EQ(body.mMass, std::pow(2 * kOneMetreAU, 3) / 8.056030989265921e-07);
    EXPECT_EQ(body.mSystemRadius, kOneMetreAU);   // followed the radius

    body.mSystemRadius = 0.01;                     // a body with satellites
    body.SetRadius(0.001);
    EXPECT_EQ(body.mSystemRadius, 0.01);
    // Equality with the old radius is how SetRadius recognizes a body without a wider system; with
    // any larger value, as above, the system radius is kept.
    body.mSystemRadius = 0.001;                    // equal to the old radius: follows
    body.SetRadius(0.0005);
    EXPECT_EQ(body.mSystemRadius, 0.0005);
}

TEST(StaticPlanet, ShadowLengthUsesTheLargestPerihelionUpToTheSun) {
    Tree t;
    // Comes first because the planet's and the moon's shadow lengths below are worked out from the
    // Sun's radius.
    t.sun->SetRadius(kSunRadiusAU);
    EXPECT_EQ(t.sun->mShadowLength, 0.0);
    t.planet->SetRadius(1e-5);
    // The length is in proportion to the perihelion, 1.0 · (1 − 0.5) = 0.5.
    EXPECT_DOUBLE_EQ(t.planet->mShadowLength, 1.1 * 1e-5 * 0.5 / (kSunRadiusAU - 1e-5 + 1e-6));
    t.moon->SetRadius(1e-6);
    // The moon's own perihelion is only 0.002, but its distance from the Sun is the planet's, so
    // the search upwards has to find 0.5.
    EXPECT_DOUBLE_EQ(t.moon->mShadowLength, 1.1 * 1e-6 * 0.5 / (kSunRadiusAU - 1e-6 + 1e-6));
}

TEST(StaticPlanet, NoUmbraForABodyAsLargeAsTheSun) {
    Tree t;
    // The formula's divisor is the Sun's radius minus r plus 1e-6. At equal radii it is still 1e-6
    // and would give a huge length, at 1e-6 more it is about zero, and at 0.01 it is negative, so
    // the sizes have to be compared first.
    for (double r : {kSunRadiusAU - 5e-7, kSunRadiusAU, kSunRadiusAU + 1e-6, 0.01}) {
        t.planet->SetRadius(r);
        if (r < kSunRadiusAU) EXPECT_GT(t.planet->mShadowLength, 0.0) << r;
        else EXPECT_EQ(t.planet->mShadowLength, 0.0) << r;
    }
}

TEST(StaticPlanet, NotifyChangedSetsTheLightTimeFloor) {
    Tree t;
    t.planet->NotifyChanged();
    // The factor 0.5 is the planet's perihelion, the nearest it comes to the Sun.
    EXPECT_DOUBLE_EQ(t.planet->mLightTimeFloor, 0.5 * 1.581250732e-07);
}

TEST(StaticPlanet, AddChildWidensTheSystemRadiusToTheAphelion) {
    TStaticPlanet planet(5, 1), moon(501, 5);
    planet.SetRadius(1e-4);
    moon.SetElements(Orbit(0.01, 0.5));
    planet.AddChild(&moon);
    // The aphelion is 0.01 · (1 + 0.5) = 0.015, far more than the planet's own radius of 1e-4.
    EXPECT_DOUBLE_EQ(planet.mSystemRadius, 0.015);
    // The moon lives on the stack, so it is taken out of the tree again before the planet could
    // release it as a child.
    moon.SetParent(nullptr);
}

TEST(StaticPlanet, ParentPlanetFollowsTheLinkAndACopyTakesIt) {
    TStaticPlanet sun(1, 0), planet(5, 1), moon(501, 5), copy(0, 0);
    TFamilyObject plain(9, 0, 0);
    sun.AddChild(&planet);
    moon.SetParent(&planet);
    EXPECT_EQ(moon.GetParentPlanet(), &planet);
    moon.CopyDataTo(copy);
    EXPECT_EQ(copy.GetParentPlanet(), &planet);
    moon.SetParent(&plain);
    // A parent that is a family object but not a static planet counts as no parent planet, even
    // though the link is set.
    EXPECT_EQ(moon.GetParentPlanet(), nullptr);
    moon.SetParent(&sun);
    EXPECT_EQ(moon.GetParentPlanet(), &sun);
    moon.SetParent(nullptr);
    EXPECT_EQ(moon.GetParentPlanet(), nullptr);
    planet.SetParent(nullptr);
}

TEST(StaticPlanet, RotationPeriodAndSolarDay) {
    Tree t;
    const double turn = 6.283185307179586 * 36525.0;   // one turn a day, per century
    // No rate has been set here. The period then comes out as for 1e-05 radians per century, a
    // huge but finite number.
    EXPECT_NEAR(t.planet->GetRotationPeriodHours(0), 24.0 / (1e-05 / 6.283185307179586 / 36525.0), 1e-3);
    t.planet->SetRotationRate(-turn);
    // The sign only gives the sense of the turning, so a retrograde period is still positive.
    EXPECT_NEAR(t.planet->GetRotationPeriodHours(0), 24.0, 1e-12);
    EXPECT_EQ(t.sun->GetSolarDayHours(0), 0.0);
    // A moon's moon has no solar day worked out and gets 0, as the Sun does.
    EXPECT_EQ(t.submoon->GetSolarDayHours(0), 0.0);
    // Retrograde planet with a two-year orbit: Yh / (Yh / P + 1).
    const double yh = t.planet->GetElements()->GetPeriodYears(0) * 8766.0;
    // Two years are 17532 hours, so the day is 17532 / 731.5, about 23.97 hours. It is shorter
    // than the rotation because a retrograde body turns to meet the Sun.
    EXPECT_NEAR(t.planet->GetSolarDayHours(0), yh / (yh / 24.0 + 1.0), 1e-9);
    t.planet->SetElements(Orbit(1.0, 0.999999999));
    // With an orbit this close to a parabola the result is the marker −999 and not a length, so
    // callers have to test for it.
    EXPECT_EQ(t.planet->GetSolarDayHours(0), -999.0);
}

TEST(StaticPlanet, IconKindsAndPole) {
    TStaticPlanet earth(4, 1), mars(6, 1), sun(1, 0), moon(5, 4);
    earth.mBodyType = mars.mBodyType = kBodyTypePlanet;
    sun.mBodyType = kBodyTypeSun;
    moon.mBodyType = kBodyTypeMoon;
    // Both bodies have the planet type, so the separate icon must come from the code 4.
    EXPECT_EQ(earth.GetIconKind(), 4);
    EXPECT_EQ(mars.GetIconKind(), 3);
    EXPECT_EQ(sun.GetIconKind(), 2);
    EXPECT_EQ(moon.GetIconKind(), 0);
    mars.SetPoleDirection(0.5, 1.0);
    mars.mPoleRightAscensionRate = 0.1;
    mars.mPoleDeclinationRate = -0.2;
    const TSpherical pole = mars.GetPoleAt(2.0);
    // The rates count per unit of the time given: 1.0 + 0.1 · 2 = 1.2, and for the declination 0.5
    // − 0.2 · 2 = 0.1.
    EXPECT_DOUBLE_EQ(pole.longitude, 1.2);
    EXPECT_DOUBLE_EQ(pole.latitude, 0.1);
    EXPECT_EQ(pole.radius, 1.0);
}

TEST(StaticPlanet, FindByNameExactIgnoresCasePrefixDoesNot) {
    Tree t;
    LStr255 name;
    name.Assign(reinterpret_cast<const unsigned char*>("\006Europa"));
    t.moon->SetName(name);
    LStr255 query;
    query.Assign(reinterpret_cast<const unsigned char*>("\006EUROPA"));
    EXPECT_EQ(t.sun->FindByName(query, true), t.moon);
    EXPECT_EQ(t.sun->FindByName(query, false), nullptr);
    query.Assign(reinterpret_cast<const unsigned char*>("\003Eur"));
    EXPECT_EQ(t.sun->FindByName(query, false), t.moon);
    // Only SetName was called, so a body without a display name of its own is found by its plain
    // name.
    EXPECT_EQ(t.sun->FindByDisplayName(name, kAnyBodyType), t.moon);
    EXPECT_EQ(t.sun->FindByDisplayName(name, kBodyTypePlanet), nullptr);
}

TEST(StaticPlanet, UnsavedChangesAreCollectedDepthFirst) {
    Tree t;
    EXPECT_FALSE(t.sun->HasUnsavedChanges());
    t.submoon->mEdited = true;
    t.planet->MarkDeleted();
    EXPECT_TRUE(t.sun->HasUnsavedChanges());
    std::vector<TStaticPlanet*> deletions, edits;
    t.sun->CollectUnsaved(&deletions, &edits);
    EXPECT_EQ(deletions, std::vector<TStaticPlanet*>{t.planet});
    // The edited submoon hangs below the deleted planet, so the walk must go on beneath a body
    // that is marked as deleted.
    EXPECT_EQ(edits, std::vector<TStaticPlanet*>{t.submoon});
}

TEST(StaticPlanet, CopyDataToCopiesFieldsNotChildren) {
    Tree t;
    TRGBColor colour(1, 2, 3);
    t.planet->SetOrbitColour(&colour);
    t.planet->SetRadius(2e-5);
    TStaticUserPlanet scratch(0, 0);
    MessageLog log;
    scratch.AttachListener(&log);
    t.planet->CopyDataTo(scratch);
    EXPECT_EQ(scratch.GetOwnCode(), 3);
    EXPECT_EQ(scratch.GetParentCode(), 1);
    EXPECT_EQ(scratch.GetSerial(), t.planet->GetSerial());
    EXPECT_EQ(scratch.GetParent(), t.sun);
    // The copy points at the Sun as its parent, but the Sun does not list it, so the Sun will
    // neither visit nor release it.
    EXPECT_EQ(t.sun->GetChildren().size(), 1u);   // not one of the Sun's children
    EXPECT_TRUE(scratch.GetChildren().empty());
    EXPECT_EQ(scratch.GetOrbitColour(), &colour);
    EXPECT_EQ(scratch.GetRadius(), 2e-5);
    ASSERT_NE(scratch.GetElements(), nullptr);
    // The elements are cloned, while the orbit colour above is the same pointer in both bodies.
    EXPECT_NE(scratch.GetElements(), t.planet->GetElements());
    // Only the two name messages are sent. Radius, colour and the rest are copied silently, so a
    // listener hears nothing of them.
    EXPECT_EQ(log.numbers, (std::vector<int32_t>{10304, 10304}));
}

TEST(StaticPlanet, ExpandedFlagsOfBodiesWithChildrenRoundTripByName) {
    Tree t;
    LStr255 name;
    name.Assign("Sun", 3);
    t.sun->SetName(name);
    name.Assign("Venus", 5);
    t.planet->SetName(name);
    name.Assign("Moonlet", 7);
    t.submoon->SetName(name);
    t.sun->mExpanded = false;
    t.planet->mExpanded = true;
    t.submoon->mExpanded = true;   // no children: not saved
    TValueList list(nullptr);
    // Flags are stored under the names of the bodies, so a body has to bear the same name when
    // they are read back.
    t.sun->WriteViewState(list);

    Tree other;
    other.sun->SetName(t.sun->Name());
    other.planet->SetName(t.planet->Name());
    other.submoon->SetName(t.submoon->Name());
    // Set to the opposite of the saved flag, so the check below only passes if the value was
    // really read.
    other.sun->mExpanded = true;
    other.submoon->mExpanded = false;
    other.sun->ReadViewState(list);
    EXPECT_FALSE(other.sun->mExpanded);
    EXPECT_TRUE(other.planet->mExpanded);
    // Nothing was saved for the submoon, so it keeps the value set here rather than the true of
    // the first tree.
    EXPECT_FALSE(other.submoon->mExpanded);
}
