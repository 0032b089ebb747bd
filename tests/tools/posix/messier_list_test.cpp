// The Messier picture list built from the real sources: every object in Messier order, the
// photographs' corners kept to a tenth of an arc second, their centres on the catalogue's
// positions; the bright stars of sparse open clusters on their pictures, where a turned or
// mirrored picture would miss them; and the lenient reading of the photographs' corner file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/io/memory_streams.h"
#include "layers/images/image_handler.h"
#include "stars/catalogues/packed_star_record.h"
#include "stars/star_test_support.h"
#include "support/test_environment.h"
#include "tools/messier/messier_sources.h"
#include "tools/surfaces/picture_files.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;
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

// The sky direction of a point of an image's picture (0..1 across, 0..1 down), as the layer
// hangs it: corner 1 takes the picture's top-left, 2 its top-right, 3 its bottom-left, 4 its
// bottom-right.
TCartesian PictureDirection(const TImageObject& image, double across, double down) {
    TCartesian top, bottom, v;
    top.SetLerp(1.0 - across, image.Corner(1), image.Corner(2));
    bottom.SetLerp(1.0 - across, image.Corner(3), image.Corner(4));
    v.SetLerp(1.0 - down, top, bottom);
    v.Normalize();
    return v;
}

struct PicturePoint {
    double across, down;   // 0..1
};

struct Blob {
    double x, y;   // pixels
};

// The brightest blobs of a picture, brightest first, each the weighted centre of the light
// around a peak; a peak within `apart` pixels of a brighter one belongs to it.
std::vector<Blob> BrightestBlobs(const Image& picture, size_t count, int apart) {
    const int w = picture.width, h = picture.height;
    std::vector<int> light(size_t(w) * size_t(h));
    for (size_t i = 0; i < light.size(); ++i)
        light[i] = picture.rgb[i * 3] + picture.rgb[i * 3 + 1] + picture.rgb[i * 3 + 2];
    std::vector<size_t> order(light.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return light[a] > light[b]; });
    std::vector<Blob> peaks, blobs;
    for (size_t i : order) {
        if (peaks.size() == count) break;
        const double x = double(i % size_t(w)), y = double(i / size_t(w));
        bool taken = false;
        for (const Blob& p : peaks) taken = taken || std::hypot(p.x - x, p.y - y) < apart;
        if (!taken) peaks.push_back({x, y});
    }
    const int r = std::max(2, apart / 4);
    for (const Blob& p : peaks) {
        double sum = 0, sx = 0, sy = 0;
        for (int y = std::max(0, int(p.y) - r); y <= std::min(h - 1, int(p.y) + r); ++y)
            for (int x = std::max(0, int(p.x) - r); x <= std::min(w - 1, int(p.x) + r); ++x) {
                const double l = light[size_t(y) * size_t(w) + size_t(x)];
                sum += l, sx += l * x, sy += l * y;
            }
        blobs.push_back({sx / sum, sy / sum});
    }
    return blobs;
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
        const std::string path = std::string(CAELIX_MESSIER_LIST) + "/" + PictureFolderNameFor(LStr255("Messier")) +
                                 "/M" + std::to_string(number) + ".jpg";
        // Its sky is black out to a border that ends in black: no box round the object.
        Image picture;
        ASSERT_TRUE(ReadJpeg(path, picture)) << path;
        int brightest = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; x += (y == 0 || y == picture.height - 1) ? 1 : std::max(1, picture.width - 1)) {
                const uint8_t* p = picture.rgb.data() + (size_t(y) * picture.width + x) * 3;
                brightest = std::max(brightest, p[0] + p[1] + p[2]);
            }
        EXPECT_LE(brightest, 24) << "M" << number << "'s border";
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

namespace {

// The catalogue's stars to magnitude 11 on and around an image's picture.
struct CatalogueStar {
    TCartesian direction;
    int16_t magnitude;
};

std::vector<CatalogueStar> StarsNear(const std::vector<HTStarRecord>& records, const TImageObject& image) {
    std::vector<CatalogueStar> near;
    for (const HTStarRecord& r : records) {
        TCartesian v;
        StarRecordDirection(r.data(), v);
        if (StarRecordMagnitude(r.data()) <= 1100 && Angle(v, image.Centre()) <= image.AngularRadius() * 1.2)
            near.push_back({v, StarRecordMagnitude(r.data())});
    }
    return near;
}

// The eight ways a picture can lie on its corners: as built (0), mirrored across or down,
// turned, or with its axes swapped.
PicturePoint Transformed(PicturePoint p, int form) {
    if (form & 4) std::swap(p.across, p.down);
    if (form & 1) p.across = 1.0 - p.across;
    if (form & 2) p.down = 1.0 - p.down;
    return p;
}

// How many of the picture's eight brightest blobs lie within 20 arc seconds (a few of the
// pictures' pixels) of a catalogue star, with the picture laid in the form.
int BlobsOnStars(const TImageObject& image, const Image& picture, const std::vector<CatalogueStar>& stars, int form) {
    const std::vector<Blob> blobs = BrightestBlobs(picture, 8, std::max(picture.width, picture.height) / 40);
    int count = 0;
    for (const Blob& b : blobs) {
        const PicturePoint p = Transformed({b.x / picture.width, b.y / picture.height}, form);
        const TCartesian at = PictureDirection(image, p.across, p.down);
        for (const CatalogueStar& s : stars)
            if (Angle(at, s.direction) < 20.0 * kArcsecond) {
                ++count;
                break;
            }
    }
    return count;
}

}  // namespace

// Open clusters whose bright stars stand apart: most of the brightest blobs of each picture
// fall on catalogue stars as the picture hangs, and hardly any once it is mirrored or turned.
// (In M7's dense field and M44's wide one blobs and stars are too many or too few to tell.)
TEST(MessierList, SparseClustersBrightestStarsLieOnCatalogueStarsOnlyAsTheyHang) {
    std::unique_ptr<TImageLH> list = BuiltList();
    ASSERT_NE(list, nullptr);
    std::unique_ptr<THTStarsDI> catalogue = star_test::OpenCatalogue(caelix_test::ProgramFolder() + "Stars.dat", true);
    ASSERT_NE(catalogue, nullptr);
    const std::vector<HTStarRecord> records = star_test::ReadAllRecords(*catalogue);
    for (const int number : {6, 41, 47}) {
        const TImageObject& image = *list->GetImage(number);
        Image picture;
        const std::string path = std::string(CAELIX_MESSIER_LIST) + "/" + PictureFolderNameFor(LStr255("Messier")) + "/M" +
                                 std::to_string(number) + ".jpg";
        ASSERT_TRUE(ReadJpeg(path, picture)) << path;
        const std::vector<CatalogueStar> stars = StarsNear(records, image);
        EXPECT_GE(BlobsOnStars(image, picture, stars, 0), 5) << "M" << number;
        for (int form = 1; form < 8; ++form)
            EXPECT_LE(BlobsOnStars(image, picture, stars, form), 2) << "M" << number << " laid in form " << form;
    }
}
