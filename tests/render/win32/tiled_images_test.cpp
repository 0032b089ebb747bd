// Tiled images from a small generated folder: levels by scale, tiles loaded only when
// asked for, user pictures added and removed.
#include "opengl_fixture.h"
#include "foundation/values/value_list_text.h"
#include "render/opengl/tiled_images.h"
#include <filesystem>
#include <fstream>

namespace gl_test {
namespace {

// Builds a small folder of tiled images on disk, scans it into a TTiledImageList and checks the
// list through its public calls. SetUp runs before each test, so a test may add, replace or delete
// pictures without affecting the next one.
class TiledImagesTest : public OpenGLTest {
protected:
    void SetUp() override {
        OpenGLTest::SetUp();
        TTextureBudgetList::Get().ResetForTesting();
        tiles = folder + "tiles\\";
        std::filesystem::create_directories(tiles + "Mars\\Mars1");
        std::filesystem::create_directories(tiles + "Venus");
        std::filesystem::create_directories(tiles + "Broken");
        // The second field of a level is its scale, the fourth and fifth its columns and rows:
        // Mars1 has scale 400 and 4 by 2 tiles.
        Describe("Mars", {{"Mars0", "0, 100, 1, 1, 1, .png"}, {"Mars1", "0, 400, 1, 4, 2, .png"}});
        WriteSolidImage(tiles + "Mars\\Mars0.png", 64, 32, 0xFF0000);
        // Only tiles 7 and 1 of the eight get a file; the missing-tile checks rely on the gaps.
        WriteSolidImage(tiles + "Mars\\Mars1\\Mars1_7.png", 32, 32, 0x00FF00);
        WriteSolidImage(tiles + "Mars\\Mars1\\Mars1_1.png", 32, 32, 0x0000FF);
        // Listed out of order on purpose: choosing a level by scale works only if the scan has
        // sorted them 0, 1, 2. Venus has no pictures, so it serves only for level choice.
        Describe("Venus", {{"Venus2", "0, 1600"}, {"Venus0", "0, 100"}, {"Venus1", "0, 400"}});
        Describe("Broken", {{"Broken1", "0, 100"}});
        WriteSolidImage(tiles + "Moon.png", 16, 16, 0xFFFFFF);
        std::ofstream(tiles + "junk.dat") << "not a picture";
        // Comes last because the scan reads what is on disk at this moment.
        list.ScanFolder(tiles, false);
    }
    void TearDown() override {
        // The list is emptied first, while the budget list and the OpenGL fixture are still up.
        list = TTiledImageList{};
        TTextureBudgetList::Get().ResetForTesting();
        OpenGLTest::TearDown();
    }
    // Writes name\name.txt, one pair per level; the folder must already exist. Returns void
    // because ASSERT_EQ needs that.
    void Describe(const std::string& name, std::initializer_list<std::pair<const char*, const char*>> levels) {
        TValueList values(nullptr);
        for (auto [key, value] : levels) values.SetCStringPair(key, value);
        FSSpec spec;
        MakeFileSpecFromPath((tiles + name + "\\" + name + ".txt").c_str(), &spec);
        ASSERT_EQ(TValueListText::WriteToFile(values, &spec), noErr);
    }

    // Ends with a backslash, so file names are appended directly.
    std::string tiles;
    TTiledImageList list;
};

TEST_F(TiledImagesTest, ScanKeepsImagesWithLevelsSortedByName) {
    // Mars, Venus and Moon; Broken and junk.dat are left out.
    EXPECT_EQ(list.Count(), 3u);
    ASSERT_NE(list.FindImage("Mars"), nullptr);
    ASSERT_NE(list.FindImage("Moon"), nullptr);
    EXPECT_EQ(list.FindImage("Broken"), nullptr) << "a description without level 0 has no levels";
    EXPECT_EQ(list.FindImage("junk"), nullptr);
    EXPECT_EQ(list.FindImage("Mars")->LevelCount(), 2u);
    EXPECT_EQ(list.FindImage("Moon")->LevelCount(), 1u);
}

TEST_F(TiledImagesTest, LevelsAreChosenByScale) {
    TMipMappedTiledImage* venus = list.FindImage("Venus");
    ASSERT_NE(venus, nullptr);
    EXPECT_EQ(venus->FindLevel(400, false)->Scale(), 1600);   // strictly greater
    EXPECT_EQ(venus->FindLevel(5000, false)->Scale(), 1600);  // none greater: the last
    EXPECT_EQ(venus->FindLevel(50, false)->Scale(), 100);
    TMipMappedTiledImage* mars = list.FindImage("Mars");
    // Scale 100 is not greater than 200, and the next level has 8 tiles, so the last single-tile
    // level is kept.
    EXPECT_EQ(mars->FindLevel(200, true)->Scale(), 100);      // the multi-tile level stops the walk
    EXPECT_EQ(mars->FindLevel(50, true)->Scale(), 100);
    EXPECT_EQ(mars->FindLevel(200, false)->Scale(), 400);
}

TEST_F(TiledImagesTest, OnlyTheTilesAskedForLoadAndMissingOnesAreRemembered) {
    // 100 is not greater than 200 but 400 is, so this is Mars1.
    TSegmentedImage* level = list.FindImage("Mars")->FindLevel(200, false);
    ASSERT_EQ(level->Columns(), 4);
    std::string path;
    // Columns and rows count from 1, column first, and tiles are numbered along the rows: (2 - 1)
    // * 4 + 3 = 7.
    ASSERT_TRUE(level->GetTileSpec(3, 2, path));
    EXPECT_EQ(std::filesystem::path(path).filename().string(), "Mars1_7.png");
    drawer->BeginFrame();
    // Choosing a level and asking for a tile's path load nothing.
    EXPECT_EQ(level->LoadedTileCount(), 0);
    TTexture* tile = level->GetTileTexture(3, 2);
    ASSERT_NE(tile, nullptr);
    EXPECT_NE(tile->GetGLTexture(), 0u);
    EXPECT_EQ(level->LoadedTileCount(), 1);
    EXPECT_EQ(level->GetTileTexture(2, 1), nullptr);   // no such file
    // Tile (2, 1) is number 2, so this file is the one just missed.
    WriteSolidImage(tiles + "Mars\\Mars1\\Mars1_2.png", 32, 32, 0x00FF00);
    EXPECT_EQ(level->GetTileTexture(2, 1), nullptr) << "a missing tile is not looked for again";
    EXPECT_EQ(level->LoadedTileCount(), 1);
    EXPECT_EQ(GetTiledImageTexture(list, "Mars", 200)->GetGLTexture() != 0, true);   // tile (1, 1) of level 400
    EXPECT_EQ(GetTiledImageTexture(list, "Pluto", 200), nullptr);
    drawer->EndFrame();
}

TEST_F(TiledImagesTest, WithoutOpenGLOnlySingleTileLevelsAreUsed) {
    services.openGL = false;
    // With multi-tile levels allowed, 5000 would give the last level, 400; here the walk stops at
    // 100, whose picture is 64 wide against 32 for a tile.
    TTexture* texture = GetTiledImageTexture(list, "Mars", 5000);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetGLTexture(), 0u);
    EXPECT_EQ(texture->GetBounds().right, 64) << "the single-tile level's picture, held for GDI";
}

TEST_F(TiledImagesTest, UserPicturesStayInsideTheFolderAndReplaceSafely) {
    const std::string source = WriteSolidImage(folder + "user.png", 8, 8, 0x123456);
    std::string path;
    // A climb out of the folder, a subfolder, the bare parent and an empty name.
    for (const char* bad : {"..\\escape.png", "a/b.png", "..", ""}) {
        EXPECT_FALSE(list.MakeSpecForName(bad, path)) << bad;
        EXPECT_FALSE(list.AddFromFile(source, bad)) << bad;
    }
    // Where "..\escape.png" would land if it were joined to the tiles folder.
    EXPECT_FALSE(std::filesystem::exists(folder + "escape.png"));
    // A failed copy leaves the earlier picture of that name in place.
    EXPECT_FALSE(list.AddFromFile(folder + "missing.png", "Moon.png"));
    EXPECT_NE(list.FindImage("Moon"), nullptr);
    EXPECT_TRUE(std::filesystem::exists(tiles + "Moon.png"));
    ASSERT_TRUE(list.AddFromFile(source, "Moon.png"));
    // The name was already listed, so the picture is replaced and the count stays.
    EXPECT_EQ(list.Count(), 3u);
    // Equal sizes show that the 8 by 8 source took the place of the 16 by 16 picture on disk.
    EXPECT_EQ(std::filesystem::file_size(tiles + "Moon.png"), std::filesystem::file_size(source));
    list.RemoveImage("Mars");   // several levels: stays
    EXPECT_NE(list.FindImage("Mars"), nullptr);
    // A single-level picture leaves the list and its file is deleted too.
    list.RemoveImage("Moon");
    EXPECT_EQ(list.FindImage("Moon"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(tiles + "Moon.png"));
}

}  // namespace
}  // namespace gl_test
