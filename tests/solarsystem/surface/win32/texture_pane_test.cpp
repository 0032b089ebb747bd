// Texture panes from a compiled layout: a picture of the textures folder stretched over the
// frame or drawn at its own size from the top-left corner, clipped by the pane; a missing
// picture, or a name that reaches out of the folder, leaves the pane empty.
#include "support/win32/window_pixels.h"
#include "tests/framework/win32/control_test_support.h"
#include "tests/framework/win32/theme_texture_folder.h"
#include "solarsystem/surface/win32/texture_pane.h"
#include <windows.h>

namespace {

constexpr int16_t kTexturePanesLayout = 29985;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr uint32_t kCardLeft = 0x2060C0, kCardRight = 0xC06020, kBig = 0x30A050;

class TexturePanes : public control_test::ControlLayoutTest {
protected:
    TexturePanes() : ControlLayoutTest(kTexturePanesLayout) {}
    void SetUp() override {
        // The folder first: its services answer the panes' look-ups.
        folder = std::make_unique<theme_test::TextureFolder>();
        // 20 x 10, its left half blue and its right half orange; 30 x 30 green.
        folder->WriteNamed("Card.png", theme_test::Picture(20, 10, [](int h, int) { return h < 10 ? kCardLeft : kCardRight; }));
        folder->WriteNamed("Big.png", theme_test::Solid(30, 30, kBig));
        registry.Register(kTexturePaneClassID,
                          [](LStream& s) -> std::unique_ptr<LayoutObject> { return std::make_unique<TTexturePane>(&s); });
        ControlLayoutTest::SetUp();
        LPane::SetDefaultSuperView(host.get());
        caelix_test::PaintWindowArea(host->Window(), RECT{0, 0, 400, 300}, kWhite);
    }
    void TearDown() override {
        ControlLayoutTest::TearDown();
        folder.reset();
    }
    COLORREF Pixel(int x, int y) { return caelix_test::WindowPixel(host->Window(), x, y); }
    TTexturePane* Drawn(const char (&id)[5]) {
        auto* pane = Find<TTexturePane>(id);
        EXPECT_NE(pane, nullptr) << id;
        if (pane == nullptr) return nullptr;
        host->RestorePortState();
        pane->DrawPane(nullptr, true, true);
        return pane;
    }

    std::unique_ptr<theme_test::TextureFolder> folder;
};

TEST_F(TexturePanes, AFillingPaneStretchesThePictureOverItsFrame) {
    ASSERT_NE(Drawn("fill"), nullptr);
    // The frame is 40 x 30 at (10, 10): each half of the card covers 20 x 30.
    EXPECT_EQ(Pixel(12, 12), theme_test::AsColorRef(kCardLeft));
    EXPECT_EQ(Pixel(27, 37), theme_test::AsColorRef(kCardLeft));
    EXPECT_EQ(Pixel(33, 37), theme_test::AsColorRef(kCardRight));
    EXPECT_EQ(Pixel(48, 38), theme_test::AsColorRef(kCardRight));
    EXPECT_EQ(Pixel(51, 20), kWhite);
}

TEST_F(TexturePanes, APaneThatDoesNotFillKeepsThePicturesOwnSize) {
    TTexturePane* pane = Drawn("own ");
    ASSERT_NE(pane, nullptr);
    const QDRect r = pane->PictureRect();
    EXPECT_EQ(r.right - r.left, 20);
    EXPECT_EQ(r.bottom - r.top, 10);
    // At (100, 10), 20 x 10 from the frame's top-left corner; the rest of the frame stays.
    EXPECT_EQ(Pixel(105, 15), theme_test::AsColorRef(kCardLeft));
    EXPECT_EQ(Pixel(115, 15), theme_test::AsColorRef(kCardRight));
    EXPECT_EQ(Pixel(105, 25), kWhite);
    EXPECT_EQ(Pixel(125, 15), kWhite);
}

TEST_F(TexturePanes, APictureLargerThanItsFrameIsClippedByThePane) {
    TTexturePane* pane = Drawn("clip");
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->PictureRect().right - pane->PictureRect().left, 30) << "drawn at its full size";
    EXPECT_EQ(Pixel(205, 15), theme_test::AsColorRef(kBig));
    EXPECT_EQ(Pixel(209, 19), theme_test::AsColorRef(kBig));
    EXPECT_EQ(Pixel(212, 15), kWhite) << "beyond the frame";
    EXPECT_EQ(Pixel(205, 22), kWhite);
}

TEST_F(TexturePanes, AMissingPictureOrAFolderInTheNameLeavesThePaneEmpty) {
    ASSERT_NE(Drawn("miss"), nullptr);
    ASSERT_NE(Drawn("path"), nullptr);
    for (int x : {252, 260, 268, 302, 310, 318})
        for (int y : {12, 20, 28}) EXPECT_EQ(Pixel(x, y), kWhite) << x << "," << y;
}

}  // namespace
