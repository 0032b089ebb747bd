// Choosing an object below the ground in a sky window: the notice comes first and its
// answer decides (go to the rise, hide the horizon, or only be told); an object above the
// ground, or a choice that asks no check, is selected at once.
#include "tests/scene/win32/scene_input_support.h"

#include <optional>
#include <string>
#include <vector>

#include "ephemeris/dynamic/planet_layer_links.h"
#include "foundation/values/product_identity.h"
#include "framework/windows/alert.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/below_horizon_notice.h"
#include "tests/location/ground_layer.h"
#include "tests/scene/visibility_test_support.h"
#include "tests/solarsystem/selection/planet_selection_support.h"
#include "tests/support/foundation_swaps.h"
#include "tests/support/scene_fields.h"
#include "tests/support/stub_edition.h"

namespace {

using namespace scene_input;
using namespace visibility_test;
using location_test::GroundLayer;
using location_test::NoLayersHandler;

constexpr double kSixHours = 1.5707963267948966;   // radians of right ascension

class NoticeEdition : public test_support::StubEdition {
public:
    bool OffersHideHorizonChoice() const override { return extended; }
    bool extended = true;
};
NoticeEdition gEdition;
TProductIdentity* FindEdition(bool) { return &gEdition; }

std::vector<AlertRequest> gAsked;
uint32_t gAnswer = kAlertAnswerOther;
uint32_t Answer(const AlertRequest& request) {
    gAsked.push_back(request);
    return gAnswer;
}

uint8_t SolidGround(const TOptions&) { return 1; }

// A star that the selection knows again in its copies.
class Star : public TFixedStar {
public:
    Star(int32_t id, double rightAscension, double declination)
        : TFixedStar(rightAscension, declination), mId(id), mRightAscension(rightAscension), mDeclination(declination) {}
    std::unique_ptr<TSelection> Clone() const override {
        return std::make_unique<Star>(mId, mRightAscension, mDeclination);
    }
    bool IsSameObject(const TSelection& other) const override {
        auto* star = dynamic_cast<const Star*>(&other);
        return star != nullptr && star->mId == mId;
    }

private:
    int32_t mId;
    double mRightAscension, mDeclination;
};

class SceneTimedNotice : public SceneInputTest {
protected:
    void SetUp() override {
        SceneInputTest::SetUp();
        if (HasFatalFailure()) return;
        // The window shows a situation with the real Earth underfoot.
        delete scene;
        situation.reset();
        program.Start();
        situation = std::make_unique<TSituation>();
        StandOnEarth(*situation, 50.0, 0.0);
        situation->GetTime()->SetJulianDay(kSolsticeDay, false);
        situation->GetTime()->SetRunning(kStopped);
        ground = std::make_unique<GroundLayer>(situation.get(), &groundHandler);
        situation->SetPlanetLayer(ground.get());
        groundMode.emplace(&TSceneServices::groundMode, &SolidGround);
        scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, kWidth, kHeight), ViewRecord{}, situation.get(), -1.0, true);
        scene->CompleteCreation();
        scene->StopTimer();
        mPreviousFinder = test_support::SwapProductIdentityFinder(&FindEdition);
        SetAlertAnswerer(&Answer);
        gEdition.extended = true;
        gAsked.clear();
    }
    void TearDown() override {
        SetAlertAnswerer(nullptr);
        test_support::SwapProductIdentityFinder(mPreviousFinder);
        groundMode.reset();
        if (situation) situation->SetPlanetLayer(nullptr);
        SceneInputTest::TearDown();
        ground.reset();
        program.Stop();
    }
    void Choose(const TSelection& object, bool check = true) {
        scene->ShowTimedNotice(&object, 69, true, false, false, true, false, check, false);
    }
    bool Selected(const TSelection& object) { return situation->IsSelected(&object); }
    double Now() { return situation->GetTime()->GetJulianDay(); }

    planet_selection_test::TSolarSystemProgram program;
    NoLayersHandler groundHandler;
    std::unique_ptr<GroundLayer> ground;
    ProductIdentityFinder mPreviousFinder = nullptr;
    std::optional<TSceneField<decltype(TSceneServices::groundMode)>> groundMode;
};

// At midnight of the solstice, from 50 degrees north: 6 h, +20 degrees is 20 degrees down
// and rises before the morning; 18 h, +20 degrees is high in the south.
TEST_F(SceneTimedNotice, AnObjectAboveTheGroundOrUncheckedIsChosenAtOnce) {
    Star high(1, 3.0 * kSixHours, 20.0);
    Choose(high);
    EXPECT_TRUE(gAsked.empty());
    EXPECT_TRUE(Selected(high));
    Star low(2, kSixHours, 20.0);
    Choose(low, false);
    EXPECT_TRUE(gAsked.empty());
    EXPECT_TRUE(Selected(low));
    EXPECT_EQ(Now(), kSolsticeDay);
}

TEST_F(SceneTimedNotice, GoingToTheRiseMovesTheClockAndChoosesTheObject) {
    Star low(2, kSixHours, 20.0);
    gAnswer = kAlertAnswerOther;
    Choose(low);
    ASSERT_EQ(gAsked.size(), 1u);
    EXPECT_EQ(gAsked[0].stringListID, kCommonNamesListID);
    EXPECT_EQ(gAsked[0].okIndex, 8);
    EXPECT_EQ(gAsked[0].otherIndex, 10);
    EXPECT_GT(Now(), kSolsticeDay);
    EXPECT_LT(Now(), kSolsticeDay + 1.0);
    EXPECT_TRUE(Selected(low));
}

// At the rise it was sent to the object stands on the horizon, not a hair below the ground
// (a later notice, such as the daylight going off, told it was still below).
TEST_F(SceneTimedNotice, AtTheRiseGoneToTheObjectIsNoLongerHidden) {
    gAnswer = kAlertAnswerOther;
    int id = 10;
    for (const double declination : {-30.0, -10.0, 0.0, 20.0, 35.0}) {
        for (const double rightAscension : {0.5 * kSixHours, kSixHours, 2.5 * kSixHours}) {
            situation->GetTime()->SetJulianDay(kSolsticeDay, false);
            Star star(++id, rightAscension, declination);
            if (!situation->IsHiddenByGround(&star)) continue;
            gAsked.clear();
            Choose(star);
            ASSERT_EQ(gAsked.size(), 1u) << declination << " " << rightAscension;
            EXPECT_GT(Now(), kSolsticeDay) << declination << " " << rightAscension;
            EXPECT_FALSE(situation->IsHiddenByGround(&star)) << declination << " " << rightAscension;
        }
    }
}

TEST_F(SceneTimedNotice, HidingTheHorizonChoosesTheObjectWhereItIs) {
    Star low(2, kSixHours, 20.0);
    gAnswer = kAlertAnswerOK;
    Choose(low);
    ASSERT_EQ(gAsked.size(), 1u);
    EXPECT_EQ(Now(), kSolsticeDay);
    EXPECT_TRUE(Selected(low));
}

TEST_F(SceneTimedNotice, CancelOrAnObjectThatNeverRisesLeavesEverything) {
    Star low(2, kSixHours, 20.0);
    gAnswer = kAlertAnswerCancel;
    Choose(low);
    EXPECT_EQ(gAsked.size(), 1u);
    EXPECT_FALSE(Selected(low));
    // Where the horizon stays, a star that never rises is only reported.
    gEdition.extended = false;
    gAnswer = kAlertAnswerOK;
    Star south(3, kSixHours, -60.0);
    Choose(south);
    ASSERT_EQ(gAsked.size(), 2u);
    EXPECT_EQ(gAsked[1].cancelIndex, kAlertHideButton);
    EXPECT_FALSE(Selected(south));
    EXPECT_EQ(Now(), kSolsticeDay);
}

}  // namespace
