// The faint stars of an OpenGL frame added as the software frame's dots: the frame shows the
// very pixels the software plotter gives, on black and added to a lit sky, and a frame after
// them starts without them, whether it plots dots of its own or none; each whether the dots
// are copied in with the frame's rows or drawn as a rectangle.
#include "opengl_fixture.h"
#include "render/opengl/frame_rows_copy.h"
#include "render/opengl/star_dot_layer.h"
#include "render/pixels/pixel_formats.h"
#include <algorithm>
#include <string>
#include <vector>

namespace gl_test {
namespace {

struct Dot {
    FPoint centre;
    float size;
    uint32_t colour;
};

const std::vector<Dot> kDots = {
    {FPoint{10.3f, 12.6f}, 0.5f, 0xFFC080}, {FPoint{50.5f, 100.5f}, 0.8f, 0x80A0FF},
    {FPoint{50.9f, 101.2f}, 0.7f, 0},       // overlapping the one before; 0 plots white
    {FPoint{0.2f, 0.3f}, 0.8f, 0xFFFFFF},   // at the frame's corner
    {FPoint{99.6f, 199.7f}, 0.6f, 0x40FF40},
};

// The software frame's pixels of the dots on black (0x00RRGGBB).
std::vector<uint32_t> SoftwareDots(const std::vector<Dot>& dots = kDots) {
    std::vector<uint32_t> pixels(200 * 100, 0);
    TPixelBlock block;
    block.base = reinterpret_cast<uint8_t*>(pixels.data());
    block.rowBytes = 200 * 4;
    block.width = 200;
    block.height = 100;
    block.pixelShift = 2;
    block.format = kPixelFormatBGRA;
    TStarLevelTable levels;
    for (const Dot& dot : dots)
        TStarDotPlotter(block, levels)
            .PlotStarDot(int32_t(dot.size * 256.0f), int32_t(dot.centre.v * 256.0f), int32_t(dot.centre.h * 256.0f),
                         dot.colour);
    for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
}

uint32_t AddSaturated(uint32_t a, uint32_t b) {
    uint32_t sum = 0;
    for (int shift : {0, 8, 16}) sum |= std::min(((a >> shift) & 0xFFu) + ((b >> shift) & 0xFFu), 0xFFu) << shift;
    return sum;
}

// The frame's bottom rows from `row` down lit with a colour of their own before the dots come.
struct Band {
    int32_t row = 100;
    TFloatColour colour;
};

class StarDotsTest : public OpenGLTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        OpenGLTest::SetUp();
        gFrameRowCopiesAllowed = GetParam();
    }
    void TearDown() override {
        gFrameRowCopiesAllowed = true;
        OpenGLTest::TearDown();
    }
    std::vector<uint32_t> Frame(TFloatColour sky, bool withDots, const std::vector<Dot>& plotted = kDots,
                                Band band = {}) {
        drawer->BeginFrame();
        drawer->Clear(sky);
        if (band.row < 100) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, 200, 100 - band.row);
            glClearColor(band.colour.red, band.colour.green, band.colour.blue, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            glDisable(GL_SCISSOR_TEST);
        }
        if (withDots)
            for (const Dot& dot : plotted) dots.Plot(dot.centre, dot.size, dot.colour, 200, 100);
        dots.Draw(*drawer);
        std::vector<uint32_t> frame = drawer->ReadBackPixels(FrameVRect());
        drawer->EndFrame();
        return frame;
    }
    TStarDotLayer dots;
};

TEST_P(StarDotsTest, TheFrameShowsTheSoftwareDotsAddedToTheSky) {
    const std::vector<uint32_t> expected = SoftwareDots();
    ASSERT_NE(std::count(expected.begin(), expected.end(), 0u), ptrdiff_t(expected.size()));
    EXPECT_EQ(Frame(TFloatColour(0, 0, 0, 1), true), expected);
    // 0x20 in each channel (0.125 x 255 rounds to 32).
    const std::vector<uint32_t> lit = Frame(TFloatColour(0.125f, 0.125f, 0.125f, 1), true);
    ASSERT_EQ(lit.size(), expected.size());
    int wrong = 0;
    for (size_t i = 0; i < lit.size(); ++i) wrong += lit[i] != AddSaturated(expected[i], 0x202020) ? 1 : 0;
    EXPECT_EQ(wrong, 0);
}

TEST_P(StarDotsTest, AFrameAfterTheDotsStartsWithoutThem) {
    Frame(TFloatColour(0, 0, 0, 1), true);
    EXPECT_TRUE(dots.IsEmpty());
    const std::vector<uint32_t> after = Frame(TFloatColour(0, 0, 0, 1), false);
    EXPECT_EQ(std::count(after.begin(), after.end(), 0u), ptrdiff_t(after.size()));
    // Other dots, on rows the first frame used: only they show.
    const std::vector<Dot> others = {{FPoint{51.2f, 60.4f}, 0.8f, 0x2040FF}, {FPoint{97.5f, 30.5f}, 0.6f, 0}};
    EXPECT_EQ(Frame(TFloatColour(0, 0, 0, 1), true, others), SoftwareDots(others));
    EXPECT_EQ(dots.PixelAt(60, 51), SoftwareDots(others)[51 * 200 + 60]);
}

// A sky lit differently below a row shows whether each dot lands on its own row of the sky.
TEST_P(StarDotsTest, EachDotIsAddedToTheSkyOfItsOwnRow) {
    const std::vector<uint32_t> expected = SoftwareDots();
    const std::vector<uint32_t> frame = Frame(TFloatColour(0, 0, 0, 1), true, kDots, Band{60, TFloatColour(64.0f / 255.0f, 0, 128.0f / 255.0f, 1)});
    ASSERT_EQ(frame.size(), expected.size());
    int wrong = 0;
    for (size_t i = 0; i < frame.size(); ++i)
        wrong += frame[i] != AddSaturated(expected[i], i / 200 >= 60 ? 0x400080u : 0u) ? 1 : 0;
    EXPECT_EQ(wrong, 0);
}

// Through the software rasteriser the rows are copied, unless a test in force would keep
// drawing's pixels from a copy's.
using FrameRowsCopyTest = OpenGLTest;

TEST_F(FrameRowsCopyTest, RowsAreCopiedOnlyWhereACopyGivesWhatDrawingWould) {
    drawer->BeginFrame();
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (renderer == nullptr || std::string(renderer).find("llvmpipe") == std::string::npos) {
        drawer->EndFrame();
        GTEST_SKIP() << "not a software rasteriser";
    }
    EXPECT_TRUE(TFrameRowsCopy::Usable());
    for (GLenum test : {GL_SCISSOR_TEST, GL_STENCIL_TEST}) {
        glEnable(test);
        EXPECT_FALSE(TFrameRowsCopy::Usable()) << test;
        glDisable(test);
    }
    gFrameRowCopiesAllowed = false;
    EXPECT_FALSE(TFrameRowsCopy::Usable());
    gFrameRowCopiesAllowed = true;
    drawer->EndFrame();
}

INSTANTIATE_TEST_SUITE_P(CopiedAndDrawn, StarDotsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "CopiedWithTheRows" : "DrawnAsARectangle");
                         });

}  // namespace
}  // namespace gl_test
