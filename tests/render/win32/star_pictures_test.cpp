// The stamps of the brightest stars from the program's resource file: the picture chosen by
// kind, centred on the point at its own size, and nothing drawn while a picture is missing.
#include "render/surface/star_pictures.h"
#include "surface_fixture.h"

namespace render_test {
namespace {

class StarPictureTest : public DrawingSurfaceTest {
protected:
    void SetUp() override {
        DrawingSurfaceTest::SetUp();
        LoadStarPictures();
    }
    void TearDown() override {
        ReleaseStarPictures();
        DrawingSurfaceTest::TearDown();
    }
    uint8_t Level(int16_t h, int16_t v) { return uint8_t(At(h, v) & 0xFF); }
};

TEST_F(StarPictureTest, EachKindStampsItsPictureCentredOnThePoint) {
    const struct {
        int16_t kind;
        int16_t side;
    } cases[] = {{-3, 13}, {0, 13}, {7, 13}, {8, 17}, {9, 21}, {10, 25}, {11, 31}, {40, 31}};
    for (const auto& c : cases) {
        Begin(80, 80);
        surface.EraseToBlack();
        ASSERT_EQ(GetStarPicture(StarPictureIndex(c.kind)).side, c.side) << c.kind;
        surface.DrawStarPicture(QDPoint{40, 40}, c.kind);
        const int16_t half = int16_t(c.side / 2);
        EXPECT_EQ(Level(40, 40), 255) << c.kind;
        // A quarter of the side out the glow still shows; one pixel beyond the picture, nothing.
        for (auto [dh, dv] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            EXPECT_GT(Level(int16_t(40 + dh * c.side / 4), int16_t(40 + dv * c.side / 4)), 0) << c.kind;
            EXPECT_EQ(Level(int16_t(40 + dh * (half + 1)), int16_t(40 + dv * (half + 1))), 0) << c.kind;
        }
        surface.FinishDrawing();
    }
}

TEST_F(StarPictureTest, AMissingPictureStampsNothing) {
    ReleaseStarPictures();
    Begin(40, 40);
    surface.EraseToBlack();
    surface.DrawStarPicture(QDPoint{20, 20}, 9);
    EXPECT_EQ(Level(20, 20), 0);
    EXPECT_EQ(GetStarPicture(2).picture, nullptr);
}

}  // namespace
}  // namespace render_test
