// A body as its elements window edits it: built-in bodies only shown, the user's own kept
// for revert, new ones deleted by a revert, the orbit limits about the parent, and the
// refusal of a code no body has.
#include "solarsystem/editors/body_edit_session.h"

#include <gtest/gtest.h>

#include "ephemeris/dynamic/dynamic_planet.h"
#include "tests/solarsystem/selection/planet_selection_support.h"

using namespace planet_selection_test;

namespace {

// Counts a static body's deletion messages.
class DeletionCounter : public LListener {
public:
    void ReceiveMessage(TMessage* message) override {
        if (message->GetNumber() == msg_BodyDeleted) ++deleted;
    }
    int deleted = 0;
};

using BodyEditSession = SolarSystemProgram;

TEST_F(BodyEditSession, ACodeNoBodyHasIsRefused) {
    TBodyEditSession session;
    // A refused session keeps nothing of the request: its code reads 0 afterwards, not the -12345
    // that was asked for.
    EXPECT_FALSE(session.Begin(-12345, false));
    EXPECT_EQ(session.GetBody(), nullptr);
    EXPECT_EQ(session.GetBodyCode(), 0);
}

TEST_F(BodyEditSession, BuiltInBodiesAreOnlyShownAndUserBodiesEdited) {
    TBodyEditSession mars, comet;
    // Neither body is opened as new here, so the difference in read-only state comes from the
    // bodies themselves: Mars is built in, the comet was added by the user.
    ASSERT_TRUE(mars.Begin(kMars, false));
    EXPECT_TRUE(mars.IsReadOnly());
    AddBody(900020, kSun, kBodyTypeComet, "Kept");
    ASSERT_TRUE(comet.Begin(900020, false));
    EXPECT_FALSE(comet.IsReadOnly());
    // Around the Sun: the limits run from 1.01 solar radii to 50000.
    const double sun = mProgram.Root()->GetRadius();
    // Both limits scale with the radius of the body at the centre, so they are computed from the
    // root's radius here and not written as fixed distances.
    EXPECT_DOUBLE_EQ(comet.GetMinDistance(), 1.01 * sun);
    EXPECT_DOUBLE_EQ(comet.GetMaxDistance(), 50000.0 * sun);
}

TEST_F(BodyEditSession, RevertGivesAUserBodyItsOldValuesBack) {
    TStaticPlanet* body = AddBody(900021, kSun, kBodyTypeAsteroid, "Before", 2.5);
    TBodyEditSession session;
    // The values to go back to are those the body holds at Begin, so it must come before the
    // changes below. Those go straight to the body, not through the session.
    ASSERT_TRUE(session.Begin(900021, false));
    body->SetName(caelix_test::Str("After"));
    body->SetRadius(3e-9);
    body->GetElements()->SetInclination(1.0);
    session.Revert();
    EXPECT_EQ(caelix_test::Bytes(body->Name()), "Before");
    EXPECT_DOUBLE_EQ(body->GetRadius(), 1e-8);
    EXPECT_DOUBLE_EQ(body->GetElements()->GetInclinationAt(0.0), 0.0);
    EXPECT_NEAR(body->GetElements()->GetSemiMajorAxis(), 2.5, 1e-12);
    // The session was begun with false, as for a body that existed already, so its revert restores
    // the body and does not delete it.
    EXPECT_FALSE(body->mDeleted);
}

TEST_F(BodyEditSession, ANewBodyIsDeletedByARevertAndKeptModifiedByASave) {
    TStaticPlanet* dropped = AddBody(900022, kSun, kBodyTypeComet, "Dropped");
    TStaticPlanet* kept = AddBody(900023, kSun, kBodyTypeComet, "Kept");
    DeletionCounter counter;
    dropped->AttachListener(&counter);
    TBodyEditSession first, second;
    // With true the session treats the body as just made. Revert then has no earlier state worth
    // going back to and deletes the body, where the test above got its old values back.
    ASSERT_TRUE(first.Begin(900022, true));
    ASSERT_TRUE(second.Begin(900023, true));
    EXPECT_FALSE(first.IsReadOnly());
    first.Revert();
    // The counter is a local object, so it is taken off the body before it goes out of scope.
    dropped->DetachListener(&counter);
    EXPECT_TRUE(dropped->mDeleted);
    EXPECT_EQ(counter.deleted, 1);
    second.Save();
    EXPECT_TRUE(kept->mEdited);
    EXPECT_FALSE(kept->mDeleted);
}

TEST(EditorChoice, EachTypeStartsInItsForm) {
    EXPECT_EQ(EditorChoiceForType(2).form, kCometForm);
    EXPECT_EQ(EditorChoiceForType(4).form, kTwoLineForm);
    EXPECT_EQ(EditorChoiceForType(4).plane, 5);
    for (int32_t type : {1, 3, 5, 6, 7}) {
        EXPECT_EQ(EditorChoiceForType(type).form, kAsteroidForm) << type;
        EXPECT_EQ(EditorChoiceForType(type).plane, 0) << type;
    }
}

TEST(WindowPlacement, SavedPlacesAreKeptInsideTheWorkArea) {
    const TPlacementRect area{0, 0, 1000, 1600};
    // A place that hangs over an edge is moved with its size kept: {900, 1500, 1300, 1900} is 400
    // by 400 and shifts back by 300 both ways. One larger than the area is cut down to it. The
    // last case ends before it starts, so it is no real rectangle and comes back unchanged.
    const struct {
        TPlacementRect saved, expected;
    } cases[] = {
        {{100, 200, 500, 800}, {100, 200, 500, 800}},
        {{-300, -50, 100, 350}, {0, 0, 400, 400}},
        {{900, 1500, 1300, 1900}, {600, 1200, 1000, 1600}},
        {{10, 10, 3000, 3000}, {0, 0, 1000, 1600}},
        {{-999, -999, -1000, -1000}, {-999, -999, -1000, -1000}},
    };
    for (const auto& c : cases) {
        const TPlacementRect got = ClampPlacementToWorkArea(c.saved, area);
        EXPECT_EQ(got.top, c.expected.top);
        EXPECT_EQ(got.left, c.expected.left);
        EXPECT_EQ(got.bottom, c.expected.bottom);
        EXPECT_EQ(got.right, c.expected.right);
    }
}

}  // namespace
