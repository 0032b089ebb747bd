// An observer fixed in space that takes a new point to be centred on keeps the view: the
// object at the view's centre stays there and the sky around it does not turn, in every
// orientation mode of the view.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "foundation/geometry/vectors.h"
#include "foundation/time/localizer.h"
#include "location/stationary_location.h"
#include "scene/view/projector.h"
#include "tests/foundation/time/fake_situation.h"

namespace {

// The situation passes on what its location tells of itself, as the program's does.
class Relay : public LListener {
public:
    explicit Relay(LBroadcaster& to) : mTo(to) {}
    void ReceiveMessage(TMessage* message) override { mTo.SendToListeners(message); }

private:
    LBroadcaster& mTo;
};

TCartesian Towards(const TCartesian& from, const TCartesian& to) {
    TCartesian d{to.x - from.x, to.y - from.y, to.z - from.z};
    d.Normalize();
    return d;
}

TEST(FixedObserverView, ANewCentrePointKeepsTheObjectAndTheSkyAroundItInPlace) {
    const TCartesian observer{0.0, 0.0, 1.0};
    const TCartesian where{2.0, 1.0, 1.5};
    const TCartesian object = Towards(observer, where);
    const TCartesian beside = Towards(observer, TCartesian{2.0, 1.2, 1.45});
    for (int32_t mode : {cmd_OrientLocal, cmd_OrientEquatorial, cmd_OrientEcliptic, cmd_OrientGalactic}) {
        SCOPED_TRACE(mode);
        clock_test::FakeSituation<TStationaryLocation> situation;
        Relay relay(situation.broadcaster);
        situation.location.AttachListener(&relay);
        situation.location.SetPositionFrom(nullptr, kFrameJ2000, observer);
        TLocalizer localizer(&situation);
        localizer.SetMode(mode);
        auto projector = MakeProjector(kProjectionFlat, VPoint{540, 745}, 0.2, 1.0, 2000.0, &localizer);
        projector->SetGazeDirection(kFrameJ2000, object, true);
        TCartesian gaze;
        projector->GetGazeInFrame(kFrameJ2000, gaze);
        ASSERT_LT(AngleBetween(gaze, object, false), 1e-8);
        FPoint centreBefore, besideBefore;
        projector->ProjectFromFrame(kFrameJ2000, object, centreBefore);
        projector->ProjectFromFrame(kFrameJ2000, beside, besideBefore);

        situation.location.SetCentrePosition(projector.get(), kFrameJ2000, where);
        EXPECT_TRUE(situation.location.GetTarget().IsApproxEqual(where));
        projector->GetGazeInFrame(kFrameJ2000, gaze);
        EXPECT_LT(AngleBetween(gaze, object, false), 1e-8);
        FPoint centreAfter, besideAfter;
        projector->ProjectFromFrame(kFrameJ2000, object, centreAfter);
        projector->ProjectFromFrame(kFrameJ2000, beside, besideAfter);
        // The sky around the object keeps its place relative to it, within a tenth of a pixel:
        // in the local view the axis sits lower as the gaze comes down to the horizon, which
        // bends the flat projection a little.
        EXPECT_NEAR(besideAfter.h - centreAfter.h, besideBefore.h - centreBefore.h, 0.1);
        EXPECT_NEAR(besideAfter.v - centreAfter.v, besideBefore.v - centreBefore.v, 0.1);
        situation.location.DetachListener(&relay);
    }
}

}  // namespace
