// Comets and asteroids from the built element files in a real sky window: each is drawn at
// the screen point its position projects to, and the sky beside it stays dark.
#include "tests/solarsystem/win32/planet_layer_frame_support.h"

namespace {

using namespace planet_layer_test;

constexpr double kApril2024 = 2460401.5;   // 12P/Pons-Brooks near its perihelion

class ElementBodiesFrame : public PlanetLayerFrame {
protected:
    // Enough of the brightest of each file for Ceres (the tenth asteroid) and 12P.
    ElementBodiesFrame() : PlanetLayerFrame(WithElementFiles(40, 20, 10)) {}

    int32_t CodeOf(const char* name, int32_t type) {
        TStaticPlanet* body = handlers.handler->GetPlanetData().GetStaticRoot()->FindByDisplayName(LStr255(name), type);
        EXPECT_NE(body, nullptr) << name;
        return body != nullptr ? body->GetOwnCode() : 0;
    }
};

TEST_F(ElementBodiesFrame, StartUpGivesTheLimitedNumberOfEachKind) {
    std::vector<TFamilyObject*> all;
    handlers.handler->GetPlanetData().GetStaticRoot()->CollectDescendants(all);
    int counts[8] = {};
    for (TFamilyObject* node : all)
        if (auto* body = dynamic_cast<TStaticPlanet*>(node); body != nullptr && body->mBodyType < 8) ++counts[body->mBodyType];
    EXPECT_EQ(counts[2], 40);
    EXPECT_EQ(counts[5], 20);
    EXPECT_EQ(counts[4], 10);
}

struct SmallBody {
    const char* name;
    int32_t type;
    double day;
};

constexpr double kMarch1997 = 2450532.5;   // C/1995 O1 (Hale-Bopp) a week before its perihelion
// Ceres shines at about magnitude 8.3 in January 2024: within the limit of a field of a few
// degrees (3000 pixels a radian: 9.3), beyond that of a field of thirty (600: 6.3).
constexpr double kNarrowField = 3000.0;
constexpr double kWideView = 600.0;

class SmallBodiesInTheSky : public ElementBodiesFrame, public testing::WithParamInterface<SmallBody> {};

TEST_P(SmallBodiesInTheSky, DrawnWhereItsPositionProjects) {
    const int32_t code = CodeOf(GetParam().name, GetParam().type);
    ASSERT_NE(code, 0);
    RiseHigh(code, GetParam().day);
    if (HasFatalFailure()) return;
    DrawLookingAt(code, kNarrowField);
    const FPoint p = ScreenPointOf(code);
    EXPECT_NEAR(p.v, kSide / 2.0, 2.0);
    EXPECT_NEAR(p.h, kSide / 2.0, 2.0);
    EXPECT_GT(BrightestAround(p, 2), 60) << GetParam().name;
    EXPECT_EQ(BrightestAround(FPoint{p.v + 25.0f, p.h + 25.0f}, 1), 0) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(ElementFiles, SmallBodiesInTheSky,
                         testing::Values(SmallBody{"Ceres", 5, kJanuary2024}, SmallBody{"C/1995 O1 (Hale-Bopp)", 2, kMarch1997}),
                         [](const testing::TestParamInfo<SmallBody>& info) {
                             return std::string(info.param.type == 5 ? "Ceres" : "HaleBopp");
                         });

// A body fainter than the field's limit is left out: Ceres shows in a narrow field only.
TEST_F(ElementBodiesFrame, CeresIsTooFaintForAWideField) {
    const int32_t code = CodeOf("Ceres", 5);
    ASSERT_NE(code, 0);
    RiseHigh(code, kJanuary2024);
    if (HasFatalFailure()) return;
    DrawLookingAt(code, kWideView);
    EXPECT_EQ(BrightestAround(ScreenPointOf(code), 2), 0);
}

}  // namespace
