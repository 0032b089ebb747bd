// A batch of stars drawn one point each against the sprite quads the points replace: the same
// pixels for faint and bright stars, anti-aliased and fast, added to a black sky and darkening a
// white one, at the frame's edges and beyond the largest point; and the star itself as a user
// sees it: a faint star visible, a bright one of its size and colour.
#include "opengl_fixture.h"
#include "render/opengl/star_points.h"
#include <GL/glext.h>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace gl_test {
namespace {

struct StarLook {
    const char* name;
    bool fast;
    bool darkOnLight;
};

class StarPointsTest : public OpenGLTest, public ::testing::WithParamInterface<StarLook> {
protected:
    void SetUp() override {
        OpenGLTest::SetUp();
        UseStarSprite();
        services.fastStars = GetParam().fast;
    }
    void TearDown() override {
        gStarPointsAllowed = true;
        OpenGLTest::TearDown();
    }

    // The frame after the stars, drawn as points or as quads, on black (or white for dark stars).
    std::vector<uint32_t> Draw(const std::vector<TStarSprite>& stars, bool points) {
        gStarPointsAllowed = points;
        drawer->BeginFrame();
        const float sky = GetParam().darkOnLight ? 1.0f : 0.0f;
        drawer->Clear(TFloatColour(sky, sky, sky, 1));
        drawer->DrawStars(stars, GetParam().darkOnLight);
        std::vector<uint32_t> frame = drawer->ReadBackPixels(FrameVRect());
        drawer->EndFrame();
        return frame;
    }
    uint32_t Sky() const { return GetParam().darkOnLight ? 0xFFFFFFu : 0u; }
    // How far the pixel is from the sky, summed over its channels.
    int Light(uint32_t pixel) const {
        int sum = 0;
        for (int shift : {16, 8, 0}) sum += std::abs(int(pixel >> shift & 0xFF) - int(Sky() >> shift & 0xFF));
        return sum;
    }
    static uint32_t At(const std::vector<uint32_t>& frame, int h, int v) { return frame[size_t(v) * 200 + size_t(h)]; }
    int LightAround(const std::vector<uint32_t>& frame, int h, int v) const {
        int sum = 0;
        for (int dv = -2; dv <= 2; ++dv)
            for (int dh = -2; dh <= 2; ++dh)
                if (h + dh >= 0 && h + dh < 200 && v + dv >= 0 && v + dv < 100) sum += Light(At(frame, h + dh, v + dv));
        return sum;
    }
};

// Each channel within 3 levels: the quads round the frame once per quad, the point once.
void ExpectSameFrame(const std::vector<uint32_t>& points, const std::vector<uint32_t>& quads) {
    ASSERT_EQ(points.size(), quads.size());
    int differing = 0;
    size_t first = 0;
    for (size_t i = 0; i < points.size(); ++i)
        if (!ColourNear(points[i], quads[i], 3) && differing++ == 0) first = i;
    EXPECT_EQ(differing, 0) << "first at h " << first % 200 << ", v " << first / 200 << ": " << std::hex << points[first]
                            << " against " << quads[first];
}

TEST_P(StarPointsTest, PointsLookLikeTheSpriteQuads) {
    ASSERT_NE(TStarPointShaders::Get(), nullptr) << "llvmpipe builds the point shaders";
    const std::vector<TStarSprite> stars = {
        {FPoint{20.6f, 30.3f}, 0.05f, TFloatColour(1, 1, 1, 1)},     // the faintest: its colour at 6 %
        {FPoint{20.2f, 50.7f}, 0.5f, TFloatColour(0.6f, 0.8f, 1, 1)},
        {FPoint{20.5f, 70.5f}, 1.0f, TFloatColour(1, 1, 1, 0.7f)},
        {FPoint{50.9f, 30.1f}, 2.0f, TFloatColour(1, 0.9f, 0.7f, 1)},
        {FPoint{50.0f, 100.0f}, 10.0f, TFloatColour(1, 0.2f, 0.1f, 1)},   // bright and red, 18 pixels
        {FPoint{50.4f, 160.6f}, 4.0f, TFloatColour(1, 1, 1, 1)},
        {FPoint{50.0f, -1.5f}, 4.0f, TFloatColour(1, 1, 1, 1)},     // centre left of the frame
        {FPoint{80.0f, 199.6f}, 4.0f, TFloatColour(1, 1, 1, 1)},    // centre inside, sprite beyond the right
        {FPoint{-1.0f, 120.3f}, 4.0f, TFloatColour(1, 1, 1, 1)},    // centre above the frame
        {FPoint{100.5f, 60.0f}, 4.0f, TFloatColour(1, 1, 1, 1)},    // centre below the frame
    };
    const std::vector<uint32_t> points = Draw(stars, true), quads = Draw(stars, false);
    ExpectSameFrame(points, quads);
    // Every star shows, including the clipped ones' parts inside the frame.
    for (auto [h, v] : {std::pair{30, 21}, {70, 21}, {160, 50}, {0, 50}, {199, 80}, {120, 0}, {60, 99}})
        EXPECT_GT(LightAround(points, h, v), 6) << h << ", " << v;
}

TEST_P(StarPointsTest, AFaintStarStaysVisible) {
    // A star of size 0.05 keeps the smallest sprite at 6 % of its colour.
    const std::vector<uint32_t> frame = Draw({{FPoint{40.3f, 60.6f}, 0.05f, TFloatColour(1, 1, 1, 1)}}, true);
    EXPECT_GT(LightAround(frame, 60, 40), 6);
    EXPECT_EQ(LightAround(frame, 66, 40), 0);
}

TEST_P(StarPointsTest, ABrightStarHasItsSizeAndColour) {
    // Size 10: an 18-pixel sprite (25 on white), red.
    const std::vector<uint32_t> frame = Draw({{FPoint{50, 100}, 10.0f, TFloatColour(1, 0.2f, 0.1f, 1)}}, true);
    const bool dark = GetParam().darkOnLight;
    const int half = dark ? 12 : 9;
    const uint32_t centre = At(frame, 100, 50);
    if (dark) {
        // Red's complement: red taken away most.
        EXPECT_LT(int(centre >> 16 & 0xFF), 100);
        EXPECT_GT(int(centre >> 8 & 0xFF), int(centre >> 16 & 0xFF) + 60);
    } else {
        EXPECT_GT(int(centre >> 16 & 0xFF), 200);
        EXPECT_GT(int(centre >> 16 & 0xFF), 3 * int(centre >> 8 & 0xFF));
    }
    // Lit most of the way to the rim in every direction, untouched just beyond it.
    for (auto [dh, dv] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        EXPECT_GT(Light(At(frame, 100 + dh * (half - 3), 50 + dv * (half - 3))), 0) << dh << ", " << dv;
        EXPECT_EQ(Light(At(frame, 100 + dh * (half + 2), 50 + dv * (half + 2))), 0) << dh << ", " << dv;
    }
}

TEST_P(StarPointsTest, AStarTooBigForAPointIsStillDrawn) {
    GLfloat range[2] = {0, 0};
    drawer->PrepareFrame();
    glGetFloatv(GL_ALIASED_POINT_SIZE_RANGE, range);
    drawer->EndFrame();
    // Its sprite is wider than the largest point (and the view): the quads draw it.
    const float size = range[1] / 1.8f + 5.0f;
    const std::vector<TStarSprite> stars = {{FPoint{50.3f, 100.6f}, size, TFloatColour(0.5f, 0.5f, 0.5f, 1)}};
    const std::vector<uint32_t> points = Draw(stars, true);
    EXPECT_GT(Light(At(points, 100, 50)), 30);
    ExpectSameFrame(points, Draw(stars, false));
}

INSTANTIATE_TEST_SUITE_P(Looks, StarPointsTest,
                         ::testing::Values(StarLook{"AntiAliased", false, false}, StarLook{"Fast", true, false},
                                           StarLook{"AntiAliasedOnWhite", false, true},
                                           StarLook{"FastOnWhite", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gl_test
