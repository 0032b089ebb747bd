// The shipped galaxy catalogue as the program meets it: the first start reads the text, the
// end writes its compiled copy into the user's folder, the next start reads that copy and
// finds the same galaxies.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "foundation/io/find_data_file.h"
#include "layers/attributes/attribute_lists.h"
#include "layers/universe3d/data_interface.h"
#include "layers/universe3d/object_record.h"
#include "layers/universe3d/universe_handler.h"
#include "scene/layers/handler_list.h"
#include "tests/support/test_environment.h"

namespace real_catalogue_test {

namespace fs = std::filesystem;

// Points the data and preferences folders at the shipped galaxies and at a scratch folder, then
// runs two starts over them. Look reduces a loaded catalogue to its object count and one galaxy's
// values, so the two starts can be compared after the first handler is gone. The fixture holds the
// loaded handlers through list: resetting it ends a run, and a pointer returned by Start is good
// until then.
constexpr TDataKindEntry kKinds[] = {{kUniverseDataKind, 20, LoadUniverseDataFile, MakeUniverseFromText}};
const THandlerRegistry kRegistry{.dataKinds = kKinds};

struct Found {
    int32_t objects = 0;
    float x = 0, y = 0, z = 0, magnitude = 0;
    bool andromeda = false;
};

// The record named "M 31" and the count.
Found Look(T3dLayerHandler& handler) {
    Found f;
    T3dDataInterface& data = *handler.GetDataInterface();
    f.objects = data.GetObjectCount();
    // The break below leaves one cell's records; the flag in this condition then ends the walk
    // over the cells.
    for (int32_t i = 0; i < data.GetCellCount() && !f.andromeda; ++i) {
        T3dObject* records = nullptr;
        int32_t count = 0;
        data.GetCell(i, records, count);
        for (int32_t k = 0; k < count; ++k) {
            LStr255 name;
            uint8_t style = kShowName;
            records[k].GetDisplayName(handler.GetTextPool(), name, style, true);
            if (std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()) == "M 31") {
                f.andromeda = true;
                f.x = records[k].x;
                f.y = records[k].y;
                f.z = records[k].z;
                f.magnitude = records[k].absoluteMagnitude;
                break;
            }
        }
    }
    return f;
}

class RealGalaxyCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        FolderKindLocation(kDataFolderKind, mOldData, mOldDataStatus);
        FolderKindLocation(kPreferencesFolderKind, mOldUser, mOldUserStatus);
        mData = caelix_test::ProgramFolder() + "galaxies";
        mUser = caelix_test::MakeScratchFolder("real-galaxies");
        // mData has no closing slash, because the scan and the tests' paths use it that way, so
        // the folder kind gets one added here.
        SetFolderKindLocation(kDataFolderKind, mData + "/");
        SetFolderKindLocation(kPreferencesFolderKind, mUser);
        ClearAttributeLists();
    }
    void TearDown() override {
        // The list goes while the folder kinds still point at the scratch folder, since ending a
        // handler made from text writes its copy.
        list.reset();
        ClearAttributeLists();
        SetFolderKindLocation(kDataFolderKind, mOldData, mOldDataStatus);
        SetFolderKindLocation(kPreferencesFolderKind, mOldUser, mOldUserStatus);
    }
    T3dLayerHandler* Start() {
        list = std::make_unique<TLHList>();
        list->LoadDataFolder(kRegistry, mData);
        list->LoadDataFolder(kRegistry, mUser);
        // The cast gives null when the handler found is of another class, so callers test the
        // pointer before using it.
        return dynamic_cast<T3dLayerHandler*>(list->FindHandler(2500));
    }

    std::string mData, mUser;
    std::unique_ptr<TLHList> list;

private:
    std::string mOldData, mOldUser;
    int16_t mOldDataStatus = 0, mOldUserStatus = 0;
};

TEST_F(RealGalaxyCatalogue, LoadsFromTextThenFromTheCopyWrittenAtTheEnd) {
    ASSERT_TRUE(fs::exists(mData + "/Galaxies_3D.txt"));
    T3dLayerHandler* handler = Start();
    ASSERT_NE(handler, nullptr);
    ASSERT_TRUE(handler->IsMadeFromText());
    ASSERT_NE(handler->GetDataInterface(), nullptr);
    // Found holds plain values, so text stays usable after the list is reset below.
    const Found text = Look(*handler);
    EXPECT_GT(text.objects, 60000);
    EXPECT_LT(text.objects, 75000);
    ASSERT_TRUE(text.andromeda);
    // M 31 at 2.54 million light years, about -20 in absolute magnitude.
    EXPECT_NEAR(std::sqrt(double(text.x) * text.x + double(text.y) * text.y + double(text.z) * text.z), 2.54e6, 0.03e6);
    EXPECT_NEAR(text.magnitude, -20.1, 0.5);
    EXPECT_GT(gGroupList.GetCount(), 80u);
    list.reset();   // the end of the run
    ASSERT_TRUE(fs::exists(mUser + "Galaxies_3DName.txt"));
    EXPECT_FALSE(fs::exists(mData + "/Galaxies_3DName.txt"));

    handler = Start();
    ASSERT_NE(handler, nullptr);
    EXPECT_FALSE(handler->IsMadeFromText());
    const Found copy = Look(*handler);
    EXPECT_EQ(copy.objects, text.objects);
    ASSERT_TRUE(copy.andromeda);
    // Compared without tolerance: the copy has to give back the same floats that the text
    // produced.
    EXPECT_EQ(copy.x, text.x);
    EXPECT_EQ(copy.y, text.y);
    EXPECT_EQ(copy.z, text.z);
    EXPECT_EQ(copy.magnitude, text.magnitude);
}

}  // namespace real_catalogue_test
