// The pictures the surface tool makes from models: the light of Saturn's ring bands from
// their optical depth, the comet tail's outflow, the satellite; the pictures read back from
// the files the tool writes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "tools/surfaces/body_pictures.h"
#include "tools/surfaces/picture_files.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own for the pictures, removed afterwards.
class PictureFolder {
public:
    PictureFolder() : path(fs::temp_directory_path() / ("caelix-body-pictures-" + std::to_string(getpid()))) {
        fs::create_directories(path);
    }
    ~PictureFolder() { fs::remove_all(path); }
    fs::path path;
};

struct Pixel {
    int r, g, b;
    int Sum() const { return r + g + b; }
};

Pixel At(const Image& image, int x, int y) {
    const uint8_t* p = image.rgb.data() + (size_t(y) * image.width + x) * 3;
    return {p[0], p[1], p[2]};
}

// A ring scatters at most the light it stops: neither face sends out more than the fraction
// 1 - e^-tau it intercepts. A thin ring looks alike from both faces; an opaque one is dark
// from the unlit face, and the unlit face is brightest at depth 1.
// A picture laid over the sky must end in black: a grey field fades to black at its border
// (square or round) and keeps its colour inside; the sky's level at the border goes first.
TEST(PictureEdges, FadeToBlackAtTheBorderAndKeepTheInside) {
    auto grey = [](int level) {
        Image image;
        image.width = image.height = 40;
        image.rgb.assign(40 * 40 * 3, uint8_t(level));
        return image;
    };
    Image square = grey(200);
    FadeEdgesToBlack(square, 0.25);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {20, 0}, {0, 20}, {39, 20}, {20, 39}})
        EXPECT_EQ(At(square, x, y).Sum(), 0) << x << "," << y;
    EXPECT_EQ(At(square, 20, 20).r, 200);
    EXPECT_LT(At(square, 5, 20).r, At(square, 9, 20).r);   // a smooth fade, not a step
    EXPECT_GT(At(square, 5, 20).r, 0);

    Image round = grey(200);
    FadeToBlackOutsideCircle(round, 0.3);
    EXPECT_EQ(At(round, 3, 3).Sum(), 0);     // a corner, outside the circle
    EXPECT_EQ(At(round, 20, 0).Sum(), 0);    // the circle's top
    EXPECT_EQ(At(round, 20, 20).r, 200);

    Image sky = grey(30);
    for (int y = 15; y < 25; ++y)
        for (int x = 15; x < 25; ++x) std::fill_n(sky.rgb.begin() + (y * 40 + x) * 3, 3, uint8_t(130));
    SubtractBorderLevel(sky);
    EXPECT_EQ(At(sky, 0, 0).Sum(), 0);
    EXPECT_EQ(At(sky, 8, 8).Sum(), 0);
    EXPECT_EQ(At(sky, 20, 20).r, 100);
}

TEST(BodyPictureModels, RingFacesFollowTheOpticalDepth) {
    EXPECT_EQ(RingLitFraction(0.0), 0.0);
    EXPECT_EQ(RingUnlitFraction(0.0), 0.0);
    EXPECT_EQ(RingLitFraction(-1.0), 0.0) << "no negative depth";
    for (double tau : {0.05, 0.3, 1.0, 2.0, 5.0}) {
        const double stopped = 1.0 - std::exp(-tau);
        EXPECT_LE(RingLitFraction(tau), stopped + 1e-15) << tau;
        EXPECT_LE(RingUnlitFraction(tau), stopped) << tau;
        EXPECT_GT(RingLitFraction(tau), RingLitFraction(tau * 0.9)) << "thicker rings reflect more";
    }
    EXPECT_GT(RingUnlitFraction(0.05) / RingLitFraction(0.05), 0.95) << "a thin ring (C) looks alike";
    EXPECT_LT(RingUnlitFraction(5.0) / RingLitFraction(5.0), 0.05) << "an opaque one (B) is dark behind";
    EXPECT_GT(RingUnlitFraction(1.0), RingUnlitFraction(0.8));
    EXPECT_GT(RingUnlitFraction(1.0), RingUnlitFraction(1.2));
}

// The tail fades along its length and spreads as it goes: at the tip the edge keeps more of
// the axis's light than near the head. Sunward of the head only the small coma shows.
TEST(BodyPictureModels, CometTailFadesAndSpreads) {
    for (double s : {0.1, 0.3, 0.6}) {
        EXPECT_GT(CometTailBrightness(s, 0.0), CometTailBrightness(s + 0.2, 0.0)) << s;
        EXPECT_GT(CometTailBrightness(s, 0.0), CometTailBrightness(s, 0.2)) << s;
        EXPECT_DOUBLE_EQ(CometTailBrightness(s, 0.3), CometTailBrightness(s, -0.3)) << "symmetric";
    }
    const double nearHead = CometTailBrightness(0.1, 0.2) / CometTailBrightness(0.1, 0.0);
    const double nearTip = CometTailBrightness(0.9, 0.2) / CometTailBrightness(0.9, 0.0);
    EXPECT_GT(nearTip, nearHead);
    EXPECT_LT(CometTailBrightness(0.0, 0.5), 1e-3) << "no tail sunward of the head";
    for (double s = 0.0; s <= 1.0; s += 0.05)
        for (double y = -1.0; y <= 1.0; y += 0.25) EXPECT_LE(CometTailBrightness(s, y), 1.0);
}

TEST(BodyPictureModels, TheTailPictureIsABlueWhiteStreak) {
    PictureFolder folder;
    ASSERT_TRUE(BuildCometTailPicture(folder.path));
    Image tail;
    ASSERT_TRUE(ReadJpeg((folder.path / "CometTail.jpg").string(), tail));
    ASSERT_EQ(tail.width, 256);
    ASSERT_EQ(tail.height, 64);
    const int axis = tail.height / 2;
    const Pixel head = At(tail, 8, axis), middle = At(tail, 128, axis), tip = At(tail, 250, axis);
    EXPECT_GT(head.Sum(), middle.Sum());
    EXPECT_GT(middle.Sum(), tip.Sum());
    EXPECT_GE(middle.b, middle.r) << "blue-white";
    EXPECT_LT(At(tail, 128, 1).Sum(), middle.Sum() / 2) << "narrower than the picture";
}

TEST(BodyPictureModels, TheSatelliteIsAGoldBoxBetweenBlueWings) {
    PictureFolder folder;
    ASSERT_TRUE(BuildSatellitePicture(folder.path));
    Image satellite;
    ASSERT_TRUE(ReadJpeg((folder.path / "Satellite.jpg").string(), satellite));
    ASSERT_EQ(satellite.width, 64);
    const Pixel box = At(satellite, 32, 32), wing = At(satellite, 10, 30), corner = At(satellite, 2, 2);
    EXPECT_GT(box.r, box.b + 80) << "gold";
    EXPECT_GT(wing.b, wing.r + 60) << "a blue wing";
    EXPECT_LT(corner.Sum(), 30) << "black round it, clear when drawn";
}

// From the real ring profile: band B, the thickest, is the brightest from its lit face and
// darker than band C from its unlit face, through which the thin C ring shows almost as lit.
TEST(BodyPictureModels, RingBandsFromTheProfile) {
    const fs::path sources = CAELIX_SURFACE_SOURCES;
    if (!fs::exists(sources / "saturn_rings_radial.png")) GTEST_SKIP() << "the surface sources are not fetched";
    PictureFolder folder;
    ASSERT_TRUE(BuildRingPictures(sources, folder.path));
    auto middle = [&](const char* name) {
        Image band;
        EXPECT_TRUE(ReadJpeg((folder.path / name).string(), band));
        int sum = 0;
        for (int y = band.height / 4; y < 3 * band.height / 4; ++y) sum += At(band, band.width / 2, y).Sum();
        return double(sum) / (band.height / 2);
    };
    const double aLit = middle("RingALit.jpg"), bLit = middle("RingBLit.jpg"), cLit = middle("RingCLit.jpg");
    const double bUnlit = middle("RingBUnlit.jpg"), cUnlit = middle("RingCUnlit.jpg");
    EXPECT_GT(bLit, aLit);
    EXPECT_GT(aLit, cLit);
    EXPECT_LT(bUnlit, bLit / 2);
    EXPECT_GT(cUnlit, cLit * 0.6);
}

}  // namespace
