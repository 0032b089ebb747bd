// The value-list form of matrices: the text, round trips, and reads of short or missing text.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/geometry/matrices.h"
#include "foundation/geometry/shared_constants.h"
#include "foundation/values/value_list.h"
#include "tests/foundation/containers/container_test_support.h"
#include "tests/foundation/values/value_list_test_support.h"
#include "tests/foundation/core/lstring_test_support.h"

namespace {

using caelix_test::Bytes;

// Keys are addressed by this list id and an index that starts at 1: index 1 is "Frame" and 2 is
// "Other". The scratch resource and the calls below must use the same id.
constexpr int16_t kKeyList = 30131;

// The marker keeps a missing key apart from a key stored with empty text.
std::string Stored(const TValueList& list, const char* key) {
    LStr255 value;
    return list.GetString(LStr255(key), value) ? Bytes(value) : "<absent>";
}

class MatrixValueListTest : public caelix_test::MediaLayerRunning {
protected:
    void SetUp() override {
        // The base set-up runs first, before the resource file and the list that rely on it are
        // created.
        MediaLayerRunning::SetUp();
        mResources = std::make_unique<caelix_test::ScratchResourceFile>(
            "matrix-io-keys",
            std::vector<caelix_test::ScratchResourceFile::Resource>{
                {FourCC("STR#"), kKeyList, caelix_test::StringListData({"Frame", "Other"})}});
        mListOwner = std::make_unique<TValueList>(nullptr);
    }
    // Releases in the reverse order of SetUp. Left to the member destructors, the list and the
    // resource file would outlive the base TearDown.
    void TearDown() override {
        mListOwner.reset();
        mResources.reset();
        MediaLayerRunning::TearDown();
    }

    std::unique_ptr<caelix_test::ScratchResourceFile> mResources;
    std::unique_ptr<TValueList> mListOwner;
    // Usable only between SetUp and TearDown, while the owner holds a list.
    TValueList& List() { return *mListOwner; }
};

// Gives the target a known starting value, so that elements a read leaves alone can be told from
// those it sets.
TMatrix3x3 Filled(double value) {
    return TMatrix3x3(value, value, value, value, value, value, value, value, value);
}

TEST_F(MatrixValueListTest, TextFormHasTwelveDigitsAfterThePointRowByRow) {
    kGalacticToEquatorial.WriteToValueList(List(), kKeyList, 1);
    EXPECT_EQ(Stored(List(), "Frame"),
              "-5.487554755750e-02, 4.941104974100e-01, -8.676655389680e-01, "
              "-8.734371326270e-01, -4.448293184140e-01, -1.980768973930e-01, "
              "-4.838349462880e-01, 7.469817179940e-01, 4.559847039430e-01");

    TMatrix3x3 read = Filled(7);
    read.ReadFromValueList(List(), kKeyList, 1);
    for (int i = 0; i < 3; ++i) {
        // Exact equality is possible because the stored elements have at most twelve significant
        // digits and the text carries thirteen.
        for (int j = 0; j < 3; ++j) EXPECT_EQ(read.m[i][j], kGalacticToEquatorial.m[i][j]) << i << j;
    }
}

TEST_F(MatrixValueListTest, RandomRotationsRoundTripWithinTheirDigits) {
    uint32_t seed = 5;
    for (int n = 0; n < 100; ++n) {
        TMatrix3x3 rotation;
        rotation.SetRotationAbout(TCartesian(RandomUnit(seed) - 0.5, RandomUnit(seed) - 0.5, RandomUnit(seed) - 0.5),
                                  RandomUnit(seed) * 6.283185307179586);
        // Every round writes to the same key, so the read below also shows that a write replaces
        // the previous text.
        rotation.WriteToValueList(List(), kKeyList, 1);
        TMatrix3x3 read = Filled(7);
        read.ReadFromValueList(List(), kKeyList, 1);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                // With twelve digits after the point the rounding error is at most half a unit in
                // the last one, a relative 5e-13, which lies inside the 1e-12 allowed. The tiny
                // constant keeps the bound above zero for an element that is 0.
                EXPECT_NEAR(read.m[i][j], rotation.m[i][j], std::fabs(rotation.m[i][j]) * 1e-12 + 1e-300);
            }
        }
    }
}

TEST_F(MatrixValueListTest, ShortTextSetsTheLeadingElementsOnly) {
    List().SetString(kKeyList, 1, LStr255("1, 2, 3, 4"), false);
    TMatrix3x3 read = Filled(7);
    read.ReadFromValueList(List(), kKeyList, 1);
    const double expected[9] = {1, 2, 3, 4, 7, 7, 7, 7, 7};
    // k counts row by row: k = 5 is row 1, column 2. The four fields fill the first row and one
    // element of the second.
    for (int k = 0; k < 9; ++k) EXPECT_EQ(read.m[k / 3][k % 3], expected[k]) << k;
}

TEST_F(MatrixValueListTest, DamagedFieldsAndExtraFields) {
    // The unreadable fifth field becomes NaN and still takes up its place, so 6 lands in the sixth
    // element. Fields after the ninth are ignored.
    List().SetString(kKeyList, 1, LStr255("1,2,3,4,oops,6,7,8,9,10,11"), false);
    TMatrix3x3 read = Filled(7);
    read.ReadFromValueList(List(), kKeyList, 1);
    const double expected[9] = {1, 2, 3, 4, NAN, 6, 7, 8, 9};
    for (int k = 0; k < 9; ++k) {
        // NaN is unequal to itself, so this element needs its own test.
        if (std::isnan(expected[k])) {
            EXPECT_TRUE(std::isnan(read.m[k / 3][k % 3])) << k;
        } else {
            EXPECT_EQ(read.m[k / 3][k % 3], expected[k]) << k;
        }
    }
}

TEST_F(MatrixValueListTest, MissingKeyChangesNothing) {
    // The list holds a matrix under key 1, so the read of key 2 shows that a missing key does not
    // fall back to another entry.
    kIdentityMatrix.WriteToValueList(List(), kKeyList, 1);
    TMatrix3x3 read = Filled(7);
    read.ReadFromValueList(List(), kKeyList, 2);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(read.m[k / 3][k % 3], 7.0) << k;
    // The failed read must not have created the entry either.
    EXPECT_EQ(Stored(List(), "Other"), "<absent>");
}

}  // namespace
