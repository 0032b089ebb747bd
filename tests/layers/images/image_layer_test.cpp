// When the image layer shows, how its pictures fade, how clicks on them score, the find
// panel's search, and image selections saved and read back.
#include "layers/images/image_layer.h"

#include <cmath>
#include <numbers>
#include <gtest/gtest.h>

#include "app/preferences/display_formats.h"
#include "foundation/io/memory_streams.h"
#include "foundation/values/info_atoms.h"
#include "foundation/values/value_list.h"
#include "layers/images/image_handler.h"
#include "layers/images/image_keys.h"
#include "layers/images/image_selection.h"
#include "scene/find/search_query.h"
#include "scene/layers/handler_list.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include "foundation/core/lstring_test_support.h"
#include "tests/support/scene_fields.h"

namespace {

// Checks the rules for showing, fading and clicking images with plain numbers, then the find
// panel's search and saved selections against a real image list. Install builds that list from
// names and adds its handler to the fixture's handler list, which SetUp has made the program's
// own. That matters because a selection is made from just a kind and an image number, and reaches
// its image through the program's list. The selection tests write to a value list, change the
// images, and read back to see which image is found.
std::vector<int16_t> gNotices;
// Keeps the item number and drops the detail text, which these tests do not look at.
void RecordNotice(int16_t item, const LString&) { gNotices.push_back(item); }

using caelix_test::Text;

// A handler list holding one image list of the kind, installed as the program's.
class ImageListInstalled : public ::testing::Test {
protected:
    // Builds a list with images numbered from 1 in the order of the names. Common names are paired
    // by position and may be fewer than the names; images beyond the last one get no fifth value.
    void Install(int32_t kind, std::initializer_list<const char*> names, std::initializer_list<const char*> common = {}) {
        TValueList list(nullptr);
        list.SetString(LStr255("Name"), LStr255("Test"), false);
        list.SetLong(LStr255("Kind"), kind, false);
        list.SetLong(LStr255("Count"), int32_t(names.size()), false);
        int32_t n = 0;
        auto c = common.begin();
        for (const char* name : names) {
            ++n;
            LStr255 key;
            TImageObject::MakeValueKey(n, 1, key);
            // The second number is the image's own, so no two images share the same first value.
            list.SetString(key, LStr255(("10, " + std::to_string(n) + ", 100").c_str()), false);
            TImageObject::MakeValueKey(n, 2, key);
            list.SetString(key, LStr255("30, 20, 0"), false);
            TImageObject::MakeValueKey(n, 3, key);
            list.SetString(key, LStr255((std::string(name) + ",Galaxy").c_str()), false);
            if (c != common.end()) {
                TImageObject::MakeValueKey(n, 5, key);
                list.SetString(key, LStr255(*c++), false);
            }
        }
        // The path is empty because these lists come from memory and not from a file.
        auto handler = std::make_unique<TImageLH>(list, std::string());
        // The plain pointer is taken before the move, which leaves the unique pointer empty. The
        // handler list owns the handler from then on.
        mHandler = handler.get();
        mHandlers.AddHandler(std::move(handler), false);
    }
    void SetUp() override {
        mSaved = GetHandlerList();
        PutSceneHandlerList(&mHandlers);
        SetImageListNotice(RecordNotice);
        gNotices.clear();
    }
    // The program's pointer has to go back to the earlier list here, because mHandlers is
    // destroyed with the fixture soon after and the pointer would be left dangling.
    void TearDown() override {
        SetImageListNotice(nullptr);
        PutSceneHandlerList(mSaved);
    }

    TLHList mHandlers;
    TLHList* mSaved = nullptr;
    // Not owned: valid as long as the handler stays in mHandlers.
    TImageLH* mHandler = nullptr;
};

// The level limit is exclusive, 700 hides and 701 shows, while the distance limit is inclusive,
// with exactly twenty light years still shown. The layer's own switch overrides both.
TEST(ImageLayerRules, ShownAboveLevel700AndWithinTwentyLightYears) {
    EXPECT_FALSE(IsImageLayerShown(true, 700, 0.0));
    EXPECT_TRUE(IsImageLayerShown(true, 701, 0.0));
    EXPECT_FALSE(IsImageLayerShown(false, 701, 0.0));
    EXPECT_TRUE(IsImageLayerShown(true, 701, 20 * 63239.734896953));
    EXPECT_FALSE(IsImageLayerShown(true, 701, 21 * 63239.734896953));
}

// Up to 30 degrees the alpha is unchanged, and beyond that it falls as 30 over the angle: 60
// degrees gives 60000 * 30 / 60 = 30000. At 120 degrees that would be 15000, so the floor of 0.3 *
// 60000 = 18000 applies.
TEST(ImageLayerRules, PicturesFadePastThirtyDegreesButNotBelowThreeTenths) {
    const double degree = std::numbers::pi / 180.0;
    EXPECT_EQ(FadedImageAlpha(60000, 30 * degree), 60000);
    EXPECT_EQ(FadedImageAlpha(60000, 60 * degree), 30000);
    EXPECT_EQ(FadedImageAlpha(60000, 120 * degree), 18000);
    EXPECT_EQ(FadedImageAlpha(60000, 179 * degree), 18000);
}

// On the picture the score moves in steps: up to 20 pixels from the centre it is 2 pixels, from
// there to just under 2000 it is 7, and from 2000 on it is the distance itself.
TEST(ImageLayerRules, ClicksOnAPictureScoreByTheirDistanceFromItsDirection) {
    const double p = 1e-4;   // radians per pixel
    // One radian is 10000 pixels at this scale, so the first four clicks all fall on the picture
    // and the steps alone decide.
    const double radius = 1.0;
    EXPECT_EQ(ImagePickScore(20 * p, radius, p), 2 * p);
    EXPECT_EQ(ImagePickScore(21 * p, radius, p), 7 * p);
    EXPECT_EQ(ImagePickScore(1999 * p, radius, p), 7 * p);
    EXPECT_EQ(ImagePickScore(2000 * p, radius, p), 2000 * p);
    EXPECT_EQ(ImagePickScore(5 * p, 4 * p, p), 5 * p);   // off the picture
}

TEST_F(ImageListInstalled, SearchFindsByNameAndMessierCommonNamesAndKeepsTheLimit) {
    Install(kMessierImageKind, {"M1", "M2", "M3", "M31"}, {"Crab Nebula", "", "", "Andromeda Galaxy"});
    TImageLayer layer(nullptr, mHandler);
    TSelectionList results;
    // The text matches "M31" in spite of its case. The name that matched leads the label and the
    // common name follows in brackets.
    TSearchQuery byName(LStr255("m31"), kMatchEqual, kAllCategories, 10);
    layer.SearchByName(byName, results);
    ASSERT_EQ(results.GetCount(), 1);
    LStr255 name;
    results.GetItem(0)->GetName(name, nullptr);
    EXPECT_EQ(Text(name), "M31 (Andromeda Galaxy)");

    TSelectionList common;
    // Here the common name is what matched, so it comes first and the Messier name goes in
    // brackets.
    TSearchQuery byCommon(LStr255("crab"), kMatchBeginsWith, kAllCategories, 10);
    layer.SearchByName(byCommon, common);
    ASSERT_EQ(common.GetCount(), 1);
    common.GetItem(0)->GetName(name, nullptr);
    EXPECT_EQ(Text(name), "Crab Nebula (M1)");

    TSelectionList limited;
    // Four names begin with "M", but the query's last argument allows two results.
    TSearchQuery all(LStr255("M"), kMatchBeginsWith, kAllCategories, 2);
    layer.SearchByName(all, limited);
    EXPECT_EQ(limited.GetCount(), 2);
    TSelectionList other;
    // The same text limited to category 1008 finds nothing, so the category is tested as well as
    // the name.
    TSearchQuery elsewhere(LStr255("M"), kMatchBeginsWith, 1008, 10);
    layer.SearchByName(elsewhere, other);
    EXPECT_EQ(other.GetCount(), 0);
}

TEST_F(ImageListInstalled, ASavedSelectionIsFoundAgainByNameAfterAnInsertion) {
    Install(4400, {"A", "B", "C", "D", "E"});
    TImageSelection selection(5, 4400);
    selection.SetName(LStr255("E"));
    TValueList list(nullptr);
    selection.WriteToValueList(list, 1);

    // An image inserted in front: the saved number now names "D".
    TImageObject inserted;
    // Copying an existing image gives the new one usable values throughout; only the name has to
    // differ.
    inserted.CopyFrom(*mHandler->GetImage(1));
    inserted.name.Assign(LStr255("Z"));
    // New images go to the end, so the list is now A, B, C, D, E, Z. Moving the other five behind
    // "Z" one at a time gives Z, A, B, C, D, E.
    mHandler->AddImageObject(inserted, nullptr);
    // Move "Z" to the front by deleting and re-adding the others behind it.
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        TImageObject copy;
        // The copy is made before the deletion removes the original. Images are looked up by name
        // on each pass because their numbers shift as the loop goes.
        copy.CopyFrom(*mHandler->GetImage(mHandler->FindImageByName(LStr255(name))));
        mHandler->DeleteImage(*mHandler->GetImage(mHandler->FindImageByName(LStr255(name))));
        mHandler->AddImageObject(copy, nullptr);
    }
    ASSERT_EQ(Text(mHandler->GetImage(1)->name), "Z");

    // The saved number 5 now belongs to "D", which does not match the saved name "E", so the name
    // decides and the selection takes number 6.
    TImageSelection fromList(list, 1);
    EXPECT_EQ(fromList.GetImageNumber(), 6);
    const TImageSelection sixth(6, 4400);
    EXPECT_TRUE(sixth.IsSameObject(fromList));
    // The lookup key is built from the kind and the corrected number, so it agrees with the image
    // actually found.
    EXPECT_EQ(fromList.GetLookupKey(nullptr), MakeImageObjectKey(4400, 6));
}

// A search names a Messier object by what matched first ("M31 (Andromeda Galaxy)" for
// "m31"): saved and read back, that name finds the same image, and after an insertion its
// new number.
TEST_F(ImageListInstalled, AFoundMessierObjectIsFoundAgainUnderTheNameTheSearchGaveIt) {
    Install(kMessierImageKind, {"M1", "M2", "M31"}, {"Crab Nebula", "", "Andromeda Galaxy"});
    TImageLayer layer(nullptr, mHandler);
    // Reading a selection back through the general reader depends on its class being registered
    // first.
    TImageSelection::Register();
    // The two texts match different names of one image, so the saved selections carry differently
    // ordered labels. Both must lead back to image 3.
    for (const char* typed : {"m31", "andromeda galaxy"}) {
        gNotices.clear();
        TSelectionList results;
        TSearchQuery query(LStr255(typed), kMatchEqual, kAllCategories, 10);
        layer.SearchByName(query, results);
        ASSERT_EQ(results.GetCount(), 1) << typed;
        TValueList list(nullptr);
        results.GetItem(0)->WriteToValueList(list, 1);
        std::unique_ptr<TSelection> read = ReadRegisteredObjectFromValueList(list, 1);
        ASSERT_NE(read, nullptr) << typed;
        EXPECT_TRUE(read->IsSameObject(TImageSelection(3, kMessierImageKind))) << typed;
        EXPECT_TRUE(gNotices.empty()) << typed;
    }
    TSelectionList results;
    TSearchQuery query(LStr255("m31"), kMatchEqual, kAllCategories, 10);
    layer.SearchByName(query, results);
    TValueList list(nullptr);
    results.GetItem(0)->WriteToValueList(list, 1);
    TImageObject first;
    first.CopyFrom(*mHandler->GetImage(1));
    // The order goes from M1, M2, M31 to M2, M31, M1. The saved number 3 now names "M1", so the
    // reader has to find "M31" from the combined label.
    mHandler->DeleteImage(*mHandler->GetImage(1));
    mHandler->AddImageObject(first, nullptr);   // M31 is now the second image
    std::unique_ptr<TSelection> moved = ReadRegisteredObjectFromValueList(list, 1);
    ASSERT_NE(moved, nullptr);
    EXPECT_TRUE(moved->IsSameObject(TImageSelection(2, kMessierImageKind)));
}

TEST_F(ImageListInstalled, ASelectionOfAGoneImageFailsAloneWithANotice) {
    Install(4401, {"A", "B"});
    TImageSelection selection(2, 4401);
    selection.SetName(LStr255("B"));
    TValueList list(nullptr);
    selection.WriteToValueList(list, 1);
    mHandler->DeleteImage(*mHandler->GetImage(2));
    TImageSelection::Register();
    // Neither the number nor the name leads to "B" any more, so the reader returns null and raises
    // a single notice instead of settling for "A".
    EXPECT_EQ(ReadRegisteredObjectFromValueList(list, 1), nullptr);
    ASSERT_EQ(gNotices.size(), 1u);
    EXPECT_EQ(gNotices[0], kImageSelectionLostItem);
}

TEST_F(ImageListInstalled, MessierNamesCombineTheCommonNameOtherListsDoNot) {
    Install(4402, {"N1"}, {"Thing"});
    TImageSelection plain(1, 4402);
    LStr255 name;
    plain.GetName(name, nullptr);
    // Kind 4402 is not the Messier kind, so the common name "Thing" is stored but left out of the
    // label.
    EXPECT_EQ(Text(name), "N1");
    LStr255 type;
    plain.GetTypeName(type);
    EXPECT_EQ(Text(type), "Galaxy");
    EXPECT_DOUBLE_EQ(plain.GetVisualMagnitude(nullptr), 10.0);
}

// The distance row of a picture's object follows the preference for far distances, as every
// other distance does.
TEST_F(ImageListInstalled, TheDistanceRowFollowsTheFarDistancePreference) {
    Install(4403, {"M31"});
    mHandler->GetImage(1)->distance = 2500000.0f;   // light years
    TImageSelection selection(1, 4403);
    // The preference is shared by the whole program, so its value is kept to be put back after the
    // cases.
    const bool saved = GetDistancesInParsecs();
    struct Case {
        bool parsecs;
        // One parsec is about 3.2616 light years, so 2500000 light years make about 766500
        // parsecs, shown as 0.7665 Mpc.
        const char* text;
    } cases[] = {{false, "2.5000 million ly"}, {true, "0.7665 Mpc"}};
    for (const Case& c : cases) {
        SetDistancesInParsecs(c.parsecs);
        std::vector<std::unique_ptr<TInfoAtom>> rows;
        // Asks for one kind of row by its number; the row is appended to the vector, which is new
        // for each case.
        selection.AddInfoAtom(1300, nullptr, rows);
        ASSERT_EQ(rows.size(), 1u);
        LStr255 value;
        rows[0]->GetValueText(value, nullptr);
        EXPECT_EQ(Text(value), c.text) << "parsecs " << c.parsecs;
    }
    SetDistancesInParsecs(saved);
}

}  // namespace
