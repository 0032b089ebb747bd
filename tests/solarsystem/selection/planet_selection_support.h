#pragma once
// A program's worth of solar system for the planet selection tests: the planet handler with
// the built-in "Planets" file loaded, in a handler list that new situations build their
// bodies from, plus user bodies of the kinds the built-in file lacks.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/elements/simple_single_stage_elements.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/clock_owner.h"
#include "scene/layers/handler_list.h"
#include "scene/situation/situation.h"
#include "solarsystem/planet_handler.h"
#include "tests/foundation/core/lstring_test_support.h"
#include "tests/scene/scene_test_support.h"
#include "tests/support/test_environment.h"
#include "toolbox/memory_handles.h"

namespace planet_selection_test {

constexpr int32_t kSun = 1, kEarth = 4, kMoon = 5, kMars = 6, kJupiter = 9, kSaturn = 17, kUranus = 28, kNeptune = 34;
// A moon of each giant planet in the built-in file.
constexpr int32_t kJupiterMoon = 10, kSaturnMoon = 18, kUranusMoon = 29, kNeptuneMoon = 35;
// The semi-major axis of a geostationary orbit, AU.
constexpr double kGeostationaryAxis = 0.0002818489314986883;

inline std::unique_ptr<LStream> PlanetsStream() {
    std::ifstream in(caelix_test::BuiltInPlanetsPath(), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    Handle h = NewMemoryHandle(int32_t(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), *h);
    return std::make_unique<LHandleStream>(h);
}

// The planet handler with the built-in bodies in a handler list that new situations use
// (with a star layer: a sky needs one); Stop puts the previous list back.
class TSolarSystemProgram {
public:
    void Start() {
        auto handler = std::make_unique<TPlanetLH>();
        mHandler = handler.get();
        std::unique_ptr<LStream> stream = PlanetsStream();
        mHandler->GetPlanetData().AddDataStream(stream);
        mHandler->GetPlanetData().LoadBodies();
        ASSERT_NE(Root(), nullptr);
        mList.AddHandler(std::move(handler), false);
        mList.AddHandler(std::make_unique<scene_test::TestLH>(kStarKindId, kStarKindId, "Stars"), false);
        mList.SetPlanetData(&mHandler->GetPlanetData());
        mPreviousList = GetHandlerList();
        SetHandlerList(&mList);
        mPreviousVersion = GetDocumentFileVersion();
    }
    void Stop() {
        SetHandlerList(mPreviousList);
        SetDocumentFileVersion(mPreviousVersion);
    }

    TStaticPlanet* Root() const { return mHandler->GetPlanetData().GetStaticRoot(); }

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
    TPlanetLH* mHandler = nullptr;
    TLHList mList;
    TLHList* mPreviousList = nullptr;
    int32_t mPreviousVersion = 33;
};

class SolarSystemProgram : public testing::Test {
protected:
    void SetUp() override { mProgram.Start(); }
    void TearDown() override { mProgram.Stop(); }
    TStaticPlanet* AddBody(int32_t code, int32_t parent, int32_t type, const char* name, double a = 1.0) {
        return mProgram.AddBody(code, parent, type, name, a);
    }

    TSolarSystemProgram mProgram;
};

}  // namespace planet_selection_test
