// Text on the OpenGL path: bitmap-font lists through the port, text textures and their caches.
#include "opengl_fixture.h"
#include "render/opengl/opengl_text.h"
#include "render/port/tavrin_gdi.h"
#include <set>

namespace gl_test {
namespace {

class OpenGLTextTest : public OpenGLTest {
protected:
    void SetUp() override {
        OpenGLTest::SetUp();
        ResetTextTextureCaches();
    }
    void TearDown() override {
        ResetTextTextureCaches();
        OpenGLTest::TearDown();
    }
    int LitIn(int left, int top, int right, int bottom) {
        int lit = 0;
        for (int v = top; v < bottom; ++v)
            for (int h = left; h < right; ++h) lit += Pixel(h, v) != 0;
        return lit;
    }
};

TEST(OpenGLFontTable, OrdersBySizeThenStyleThenName) {
    const TOpenGLFontTableEntry a{"Arial", 0, 10, 0}, b{"Arial", 1, 9, 0}, c{"Arial", 0, 9, 0}, d{"Ari", 0, 9, 0};
    EXPECT_TRUE(TOpenGLFontComparator(b, a));   // size first
    EXPECT_TRUE(TOpenGLFontComparator(c, b));   // then style
    EXPECT_TRUE(TOpenGLFontComparator(d, c));   // a shorter prefix first
    EXPECT_FALSE(TOpenGLFontComparator(c, c));
}

TEST(OpenGLTextCaches, WideOrTallTextGoesToTheLargeCache) {
    EXPECT_FALSE(UsesLargeTextCache(128, 20, 12));
    EXPECT_TRUE(UsesLargeTextCache(129, 20, 12));
    EXPECT_TRUE(UsesLargeTextCache(100, 21, 12));
}

TEST_F(OpenGLTextTest, PortTextDrawsWithFontListsMadeOnce) {
    BeginBlackFrame();
    TTavrinGDI& port = TTavrinGDI::Get();
    LStr255 name;
    name.AssignRaw("Arial", 5);
    port.SetFontName(name);
    port.SetTextSize(16);
    port.SetTextStyle(0);
    const TRGBColor white(0xFFFF, 0xFFFF, 0xFFFF);
    port.SetDrawColor(&white);
    const QDRect frame = [&] {
        QDRect r;
        view->GetFrameRectLocal(r);
        return r;
    }();
    port.MovePenTo(int16_t(frame.left + 10), int16_t(frame.top + 40));
    const size_t fonts = FontTableSize();
    const unsigned char text[] = "\x04MMMM";
    port.DrawPString(text);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "font building leaves no error behind";
    EXPECT_GT(LitIn(8, 24, 80, 44), 20);
    EXPECT_EQ(LitIn(100, 0, 200, 100), 0);
    const size_t afterFirst = FontTableSize();
    EXPECT_LE(afterFirst, fonts + 1);
    port.DrawPString(text);
    EXPECT_EQ(FontTableSize(), afterFirst);
    uint32_t base = 99;
    EXPECT_TRUE(GetFontLists("", 0, 0, base));   // the initial last-used entry
    drawer->EndFrame();
}

TEST_F(OpenGLTextTest, TextureTextIsDrawnAtItsAnchorAndRoundedToWholePixels) {
    BeginBlackFrame();
    const std::string font = "Arial";
    ASSERT_TRUE(DrawTextWithTextureFont(font, 20, 18, 5, 0, "Test", 60, FPoint{50.4f, 20.6f},
                                        TFloatColour(1, 1, 1, 1), 0.0));
    // The anchor lies two thirds of the ascent below the top: text spans v 38..56.
    EXPECT_GT(LitIn(21, 38, 80, 58), 20);
    EXPECT_EQ(LitIn(21, 0, 80, 36), 0);
    EXPECT_EQ(LitIn(100, 0, 200, 100), 0);
    drawer->EndFrame();
    EXPECT_FALSE(DrawTextWithTextureFont(font, 20, 18, 5, 0, "Test", 60, FPoint{50, 20}, TFloatColour(1, 1, 1, 1), 0));
}

// A measure shorter than the face draws (as Wine's ran for the movie strip's status text):
// the glyphs past it are still drawn, not cut at the measured width.
TEST_F(OpenGLTextTest, TextureTextIsDrawnToItsInkNotCutAtTheMeasure) {
    BeginBlackFrame();
    ASSERT_TRUE(DrawTextWithTextureFont("Arial", 20, 18, 5, 0, "Test", 12, FPoint{50, 20}, TFloatColour(1, 1, 1, 1), 0.0));
    EXPECT_GT(LitIn(36, 38, 80, 58), 20) << "the glyphs right of the measured 12 pixels";
    EXPECT_EQ(LitIn(100, 0, 200, 100), 0);
    drawer->EndFrame();
}

TEST_F(OpenGLTextTest, TurnedTextTurnsAboutItsAnchor) {
    BeginBlackFrame();
    ASSERT_TRUE(DrawTextWithTextureFont("Arial", 20, 18, 5, 0, "IIIIIIII", 70, FPoint{90, 100},
                                        TFloatColour(1, 1, 1, 1), 3.14159265 / 2));
    // A quarter turn: the text runs upwards from the anchor, not to its right.
    EXPECT_EQ(LitIn(130, 80, 190, 100), 0);
    EXPECT_GT(LitIn(95, 25, 125, 95), 20);
    drawer->EndFrame();
}

// Texts whose parts add up to the same sum must not share an entry.
TEST_F(OpenGLTextTest, DifferentTextsNeverShareACacheEntry) {
    BeginBlackFrame();
    TTextTextureEntry* ab = GetTextTexture("Arial", 12, 10, 3, 0, "ab", 20);
    ASSERT_NE(ab, nullptr);
    const uint32_t abTexture = ab->texture;
    TTextTextureEntry* ba = GetTextTexture("Arial", 12, 10, 3, 0, "ba", 20);
    ASSERT_NE(ba, nullptr);
    EXPECT_NE(ba, ab);
    EXPECT_NE(ba->texture, abTexture);
    EXPECT_EQ(GetTextTexture("Arial", 12, 10, 3, 0, "ab", 20), ab);
    EXPECT_NE(GetTextTexture("Arial", 13, 10, 3, 0, "ab", 20), ab);
    drawer->EndFrame();
}

TEST_F(OpenGLTextTest, TheFiftyFirstTextReplacesTheOneUsedLongestAgo) {
    BeginBlackFrame();
    std::vector<TTextTextureEntry*> entries;
    for (int i = 0; i < kSmallTextEntries; ++i) {
        services.frame = uint32_t(10 + i);
        entries.push_back(GetTextTexture("Arial", 12, 10, 3, 0, "t" + std::to_string(i), 20));
        ASSERT_NE(entries.back(), nullptr);
    }
    EXPECT_EQ(std::set<TTextTextureEntry*>(entries.begin(), entries.end()).size(), size_t(kSmallTextEntries));
    services.frame = 100;
    GetTextTexture("Arial", 12, 10, 3, 0, "t0", 20);   // t0 used again: t1 is now the oldest
    TTextTextureEntry* fresh = GetTextTexture("Arial", 12, 10, 3, 0, "new", 20);
    EXPECT_EQ(fresh, entries[1]);
    EXPECT_EQ(fresh->text, "new");
    EXPECT_EQ(GetTextTexture("Arial", 12, 10, 3, 0, "t0", 20), entries[0]);
    drawer->EndFrame();
}

TEST_F(OpenGLTextTest, NoDrawerNoTextTexture) {
    EXPECT_EQ(GetTextTexture("Arial", 12, 10, 3, 0, "x", 20), nullptr);
}

}  // namespace
}  // namespace gl_test
