// The built-in Messier table and the image data file built from it.
#include "app/media/messier_table.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <fstream>
#include <gtest/gtest.h>
#include <numbers>
#include <sstream>

#include "foundation/io/memory_streams.h"
#include "layers/images/image_handler.h"
#include "support/test_environment.h"
#include "foundation/core/lstring_test_support.h"
#include "support/angle_units.h"

namespace {
using caelix_test::kDegree;
using caelix_test::Text;

double Latitude(const TCartesian& v) { return std::asin(v.z / v.Length()) / kDegree; }

std::unique_ptr<TImageLH> ReadBack(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.empty() || bytes[0] != kImageDataFileKind) return nullptr;
    LHandleStream stream;
    stream.WriteOrThrow(bytes.data(), int32_t(bytes.size()));
    stream.Seek(1, kStreamFromStart);
    return std::make_unique<TImageLH>(stream, path);
}
}  // namespace

TEST(MessierTable, HoldsTheHundredAndTenObjectsInOrder) {
    const auto& table = GetMessierTable();
    ASSERT_EQ(table.size(), 110u);
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].number, int16_t(i + 1));
    std::vector<TMessierEntry> rows;
    EXPECT_FALSE(ParseMessierTable("1\t1952\t78\t5\t34.5\t22\t1\t9\t6\t4\t0\n", rows));   // a field short
    EXPECT_FALSE(ParseMessierTable("1\t1952\t78\t5\t34.5\t22\t1\tnine\t6\t4\t0\t6\n", rows));
}

TEST(MessierTable, TheBuiltFileReadsBackAsTheMessierList) {
    const std::string path = caelix_test::MakeScratchFolder("messier-build") + "Messier";
    std::ofstream(path) << "an older file";
    ASSERT_EQ(WriteMessierImageFile(path), 0);
    auto handler = ReadBack(path);
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->GetKindId(), kMessierImageKind);
    ASSERT_EQ(handler->GetImageCount(), 110);

    const TImageObject* m2 = handler->GetImage(2);
    EXPECT_EQ(Text(m2->name), "M2");
    EXPECT_NEAR(Latitude(m2->Centre()), -0.81667, 1e-4);
    EXPECT_NEAR(Latitude(handler->GetImage(77)->Centre()), -0.01667, 1e-4);
    EXPECT_EQ(handler->GetImage(25)->magnitude, 490);
    EXPECT_EQ(Text(handler->GetImage(25)->designation), "I4725");
    EXPECT_EQ(handler->GetImage(45)->magnitude, 140);
    EXPECT_EQ(handler->GetImage(40)->distance, 0.0f);
    EXPECT_EQ(Text(handler->GetImage(40)->designation), "none");
    EXPECT_EQ(handler->GetImage(31)->distance, 2.2e6f);
    EXPECT_EQ(handler->GetImage(31)->constellation, 0);
    EXPECT_EQ(handler->GetImage(1)->type, 0);
    EXPECT_EQ(Text(handler->GetImage(110)->name), "M110");
    // Half the catalogue's 178 arc minutes, as a chord.
    EXPECT_NEAR(handler->GetImage(31)->Width(), 2.0 * std::sin(89.0 / 60.0 * kDegree / 2.0), 2e-5);
}

#ifdef CAELIX_MESSIER_SOURCES
namespace {

// Minutes of arc between two directions.
double Separation(const TCartesian& a, const TCartesian& b) {
    return std::acos(std::clamp(TCartesian::Dot(a, b) / a.Length() / b.Length(), -1.0, 1.0)) / kDegree * 60.0;
}

}  // namespace

// Every row against OpenNGC. A centre lies within 2' plus half the object's width of
// OpenNGC's (the centres of large clusters and nebulae differ between catalogues); the
// table's visual magnitudes lie within 3.5 of OpenNGC's, which are blue for many galaxies.
// M24's row is the cluster NGC 6603 inside the star cloud that OpenNGC lists as M24, and
// OpenNGC gives M15 a magnitude of 3.0, which no other catalogue does.
TEST(MessierTable, RowsAgreeWithOpenNGC) {
    std::ifstream in(std::string(CAELIX_MESSIER_SOURCES) + "/messier.tsv");
    ASSERT_TRUE(in) << "the OpenNGC rows were not fetched";
    std::map<int, std::pair<TCartesian, std::string>> reference;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string number, type, ra, dec, magnitude;
        std::getline(fields, number, '\t');
        std::getline(fields, type, '\t');
        std::getline(fields, ra, '\t');
        std::getline(fields, dec, '\t');
        std::getline(fields, magnitude, '\t');
        TCartesian v;
        v.SetFromSpherical(TSpherical(std::stod(ra) * kDegree, std::stod(dec) * kDegree, 1.0));
        reference[std::stoi(number)] = {v, magnitude};
    }
    int checked = 0;
    for (const TMessierEntry& row : GetMessierTable()) {
        auto found = reference.find(row.number);
        if (found == reference.end()) continue;
        TImageObject image;
        SetImageFromMessierEntry(row, image);
        EXPECT_LT(Separation(image.Centre(), found->second.first), 2.0 + row.width / 2.0) << "M" << row.number;
        if (!found->second.second.empty() && row.number != 24 && row.number != 15)
            EXPECT_LT(std::fabs(row.magnitude - std::stod(found->second.second)), 3.5) << "M" << row.number;
        ++checked;
    }
    EXPECT_GE(checked, 109);
}
#endif
