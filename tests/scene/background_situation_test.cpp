// The scratch situations that searches run on take every move of their clock at once, also
// after a move to a date the edition cannot reach, which the clock only clamps.
#include "scene/situation/background_situation.h"

#include <gtest/gtest.h>

#include "foundation/time/edition_limits.h"
#include "foundation/time/flowing_time.h"
#include "scene/layers/handler_list.h"
#include "scene/situation/situation.h"
#include "tests/support/scene_fields.h"

namespace {

void ExpectEveryMoveTakes(TSituation& situation) {
    TFlowingTime* clock = situation.GetTime();
    clock->SetJulianDay(-1.0, false);   // a row without a time
    EXPECT_EQ(clock->GetJulianDay(), GetEarliestJulianDay());
    const double evening = 2461405.25;
    clock->SetJulianDay(evening, false);
    EXPECT_EQ(clock->GetJulianDay(), evening);
    EXPECT_FALSE(clock->IsJumpPending());
}

TEST(BackgroundSituation, EveryMoveOfItsClockTakesAtOnce) {
    ExpectEveryMoveTakes(GetBackgroundSituation());
    // A scratch copy of the background situation itself is a situation of its own.
    TScratchSituation scratch(GetBackgroundSituation());
    ASSERT_NE(scratch.Get(), &GetBackgroundSituation());
    ExpectEveryMoveTakes(*scratch.Get());
    ReleaseBackgroundSituation();
}

// The background situation is made from the program's handler list: another list in the
// scene record makes it anew, the same list installed again keeps it.
TEST(BackgroundSituation, AnotherHandlerListInTheRecordMakesItAnew) {
    constexpr double kMarked = 2440000.5;
    GetBackgroundSituation().GetTime()->SetJulianDay(kMarked, false);
    InstallSceneServices(SceneServices());
    EXPECT_EQ(GetBackgroundSituation().GetTime()->GetJulianDay(), kMarked);
    TLHList list;
    { const TSceneField handlers(&TSceneServices::handlerList, &list); }
    EXPECT_NE(GetBackgroundSituation().GetTime()->GetJulianDay(), kMarked);
    ReleaseBackgroundSituation();
}

}  // namespace
