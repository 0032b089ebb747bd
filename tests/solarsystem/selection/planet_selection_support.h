#pragma once
// A program's worth of solar system for the planet selection tests: the planet handler with
// the built-in "Planets" file loaded, in a handler list that new situations build their
// bodies from, plus user bodies of the kinds the built-in file lacks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/elements/simple_single_stage_elements.h"
#include "foundation/time/clock_owner.h"
#include "tests/foundation/core/lstring_test_support.h"
#include "tests/solarsystem/planet_layer_support.h"
#include "tests/support/scene_fields.h"

namespace planet_selection_test {

using planet_layer_test::kEarth;
using planet_layer_test::kJupiter;
using planet_layer_test::kMars;
using planet_layer_test::kMoon;
using planet_layer_test::kSaturn;
using planet_layer_test::kSun;
// A moon of each giant planet in the built-in file.
constexpr int32_t kJupiterMoon = 10, kSaturnMoon = 18, kUranusMoon = 29, kNeptuneMoon = 35;
// The semi-major axis of a geostationary orbit, AU.
constexpr double kGeostationaryAxis = 0.0002818489314986883;

// The handlers stay the program's list while the test runs; Stop puts the previous one back.
class TSolarSystemProgram {
public:
    void Start(const std::function<void(TPlanetLH&)>& beforeLoad = {}) {
        mHandlers = std::make_unique<planet_layer_test::SolarSystemHandlers>(beforeLoad);
        ASSERT_NE(Root(), nullptr);
        mPreviousList = GetHandlerList();
        PutSceneHandlerList(&mHandlers->list);
        mPreviousVersion = GetDocumentFileVersion();
    }
    void Stop() {
        PutSceneHandlerList(mPreviousList);
        SetDocumentFileVersion(mPreviousVersion);
    }

    TStaticPlanet* Root() const { return mHandlers->handler->GetPlanetData().GetStaticRoot(); }

    // A user body under the parent, owned by the tree.
    TStaticPlanet* AddBody(int32_t code, int32_t parent, int32_t type, const char* name, double a = 1.0) {
        auto* parentBody = dynamic_cast<TStaticPlanet*>(Root()->GetChild(parent));
        EXPECT_NE(parentBody, nullptr);
        auto* body = new TStaticUserPlanet(code, parent);
        body->SetName(caelix_test::Str(name));
        body->mBodyType = type;
        body->mKindNumber = int16_t(11000 + code % 1000);
        body->mObjectNumber = int16_t(12000 + code % 1000);
        auto elements = std::make_unique<TSimpleSingleStageElements>();
        elements->a = a;
        body->SetElements(std::move(elements));
        body->SetRadius(1e-8);
        parentBody->AddChild(body);
        return body;
    }

private:
    std::unique_ptr<planet_layer_test::SolarSystemHandlers> mHandlers;
    TLHList* mPreviousList = nullptr;
    int32_t mPreviousVersion = 33;
};

class SolarSystemProgram : public testing::Test {
protected:
    void SetUp() override { mProgram.Start(beforeLoad); }
    void TearDown() override { mProgram.Stop(); }
    TStaticPlanet* AddBody(int32_t code, int32_t parent, int32_t type, const char* name, double a = 1.0) {
        return mProgram.AddBody(code, parent, type, name, a);
    }

    TSolarSystemProgram mProgram;
    // Set by a fixture's constructor, e.g. to read element files at the start.
    std::function<void(TPlanetLH&)> beforeLoad;
};

}  // namespace planet_selection_test
