// The Messier picture list built from the real sources: every object in Messier order, the
// photographs' corners kept to a tenth of an arc second, their centres on the catalogue's
// positions; and the lenient reading of the photographs' corner file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/io/memory_streams.h"
#include "layers/images/image_handler.h"
#include "tools/messier/messier_sources.h"

namespace {

constexpr double kDegree = 0.017453292519943295;
constexpr double kArcsecond = kDegree / 3600.0;

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TCartesian Direction(double raDegrees, double decDegrees) {
    TCartesian v;
    v.SetFromSpherical(TSpherical(raDegrees * kDegree, decDegrees * kDegree, 1.0));
    return v;
}

double Angle(const TCartesian& a, const TCartesian& b) { return AngleBetween(a, b, false); }

std::unique_ptr<TImageLH> BuiltList() {
    const std::string bytes = ReadText(std::string(CAELIX_MESSIER_LIST) + "/Messier.dat");
    if (bytes.size() < 2 || bytes[0] != char(kImageDataFileKind)) return nullptr;
    LHandleStream stream;
    stream.WriteOrThrow(bytes.data(), int32_t(bytes.size()));
    stream.Seek(1, kStreamFromStart);
    return std::make_unique<TImageLH>(stream, std::string());
}

}  // namespace

TEST(MessierSources, CornersAreReadFromTheLenientCornerFile) {
    const char* json = R"({ "subTiles" : [
        { "imageUrl" : "m2.png", "worldCoords" : [[[323.4989,-.9794], [323.22,-.9794], [323.2201,-.6994], [323.499,-.6994]]] },
        { "imageUrl" : "m2-other.png", "worldCoords" : [[[1,1], [2,1], [2,2], [1,2]]] },
        { "imageUrl" : "ngc253.png", "worldCoords" : [[[1,1], [2,1], [2,2], [1,2]]] },
        { "imageUrl" : "m51-vasey.png", "worldCoords" : [[[202.6,47.1], [202.3,47.1], [202.3,47.3], [202.6,47.3]]] } ] })";
    const auto photographs = messier::ReadPhotographs(json);
    ASSERT_EQ(photographs.size(), 2u);
    EXPECT_EQ(photographs.at(2).file, "m2.png");
    EXPECT_DOUBLE_EQ(photographs.at(2).corners[0][1], -0.9794);
    EXPECT_DOUBLE_EQ(photographs.at(2).corners[3][0], 323.499);
    EXPECT_EQ(photographs.at(51).file, "m51-vasey.png");
    EXPECT_THROW(messier::ReadPhotographs(R"({ "imageUrl" : "m3.png", "worldCoords" : [[[1,2], [3)"),
                 messier::SourceError);
}

TEST(MessierSources, CatalogueRowsGiveDesignationsCommonNamesAndTypes) {
    const auto rows = messier::ReadCatalogueRows(
        "31\t8\t10.6847916\t41.2690556\t4.36\tNGC0224\tAndromeda Galaxy, PGC 2557\t177.83\t69.66\t35.0\r\n"
        "110\t8\t10.092\t41.6853056\t8.92\tNGC0205\tPGC 2429, UGC 426\t16.22\t9.59\t170.0\n"
        "8\t5\t270.9\t-24.38\t\tNGC6523\tLagoon Nebula\t90\t\t\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].designation, "NGC 224");
    EXPECT_EQ(rows[0].commonName, "Andromeda Galaxy");
    EXPECT_EQ(rows[1].commonName, "");
    EXPECT_EQ(rows[2].magnitude, 99.0);
    EXPECT_EQ(rows[2].minor, 90.0);
    EXPECT_EQ(messier::ImageTypeOf(rows[0]), 7);
    EXPECT_EQ(messier::ImageTypeOf(rows[2]), 4);   // shown as a cluster with nebula
    EXPECT_THROW(messier::ReadCatalogueRows("31\t8\t1\n"), messier::SourceError);
}

TEST(MessierList, EveryObjectInMessierOrderWithItsPhotographsCorners) {
    std::unique_ptr<TImageLH> list = BuiltList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetKindId(), kMessierImageKind);
    ASSERT_EQ(list->GetImageCount(), 110);
    for (int32_t n = 1; n <= 110; ++n) {
        char name[8];
        list->GetImage(n)->name.ToCString(name);
        EXPECT_EQ(std::string(name), "M" + std::to_string(n));
    }
    EXPECT_NE(list->GetImage(31)->commonName.Length(), 0);
    EXPECT_EQ(list->GetImage(31)->type, 7);

    const auto photographs = messier::ReadPhotographs(ReadText(std::string(CAELIX_MESSIER_SOURCES) + "/textures.json"));
    EXPECT_GE(photographs.size(), 100u);
    const int order[4] = {3, 2, 0, 1};   // the image's corners 1..4 among the photograph's
    for (const auto& [number, photograph] : photographs) {
        const TImageObject& image = *list->GetImage(number);
        for (int i = 0; i < 4; ++i) {
            const auto& c = photograph.corners[size_t(order[i])];
            EXPECT_LT(Angle(image.Corner(i + 1), Direction(c[0], c[1])), 0.1 * kArcsecond) << "M" << number;
        }
        EXPECT_TRUE(std::filesystem::exists(std::string(CAELIX_MESSIER_LIST) + "/" + PictureFolderNameFor(LStr255("Messier")) +
                                            "/M" + std::to_string(number) + ".jpg"));
    }

    // Every photograph shows its object, and most are centred on it: about a fifth (M8, M60,
    // M105 among them) are framed on a wider field around it.
    const auto rows = messier::ReadCatalogueRows(ReadText(std::string(CAELIX_MESSIER_SOURCES) + "/messier.tsv"));
    int pictured = 0, centred = 0;
    for (const messier::CatalogueRow& row : rows) {
        if (photographs.count(row.messier) == 0) continue;
        const TImageObject& image = *list->GetImage(row.messier);
        const double offset = Angle(image.Centre(), Direction(row.ra, row.dec));
        ++pictured;
        if (offset <= 2.0 * 60.0 * kArcsecond) ++centred;
        EXPECT_LT(offset, image.AngularRadius()) << "M" << row.messier << " lies off its picture";
    }
    EXPECT_GE(centred, pictured * 3 / 4);
}
