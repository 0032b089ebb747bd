// A Messier object without a picture of its own in the running program, with the deep-sky
// catalogue as well: the catalogue's object of the same designation marks it while the
// catalogue shows that object, and the Messier list marks it again when the catalogue does not.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "layers/custom/custom_layer.h"
#include "layers/custom/custom_options.h"
#include "layers/custom/custom_record.h"
#include "layers/custom/custom_selection.h"
#include "layers/images/image_layer.h"
#include "layers/images/image_object.h"
#include "layers/images/image_selection.h"
#include "foundation/time/flowing_time.h"
#include "scene/find/find_search.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/sky_window_run.h"
#include "tests/stars/star_test_support.h"
#include "tests/support/test_environment.h"

namespace {

using namespace program_test;

class MessierTwinsRun : public SkyWindowRun {
protected:
    void SetUp() override {
        SkyWindowRun::SetUp();
        std::filesystem::copy_file(caelix_test::ProgramFolder() + "NGC and IC Objects.dat",
                                   DataFolder() + "NGC and IC Objects.dat");
        std::filesystem::copy_file(caelix_test::ProgramFolder() + "messier/Messier.dat", DataFolder() + "Messier.dat");
        StartSkyWindow();
        ASSERT_NE(situation, nullptr);
        images = dynamic_cast<TImageLayer*>(situation->FindLayer(kMessierImageKind));
        for (int32_t i = 0; i < situation->CountLayers() && catalogue == nullptr; ++i)
            catalogue = dynamic_cast<TCustomLayer*>(situation->GetLayer(i));
        ASSERT_NE(images, nullptr);
        ASSERT_NE(catalogue, nullptr);
        situation->GetTime()->SetRunning(kStopped);
        situation->GetTime()->SetJulianDay(2451545.5, false);   // a night
        DrawField(7.0);
        ASSERT_TRUE(catalogue->IsShown()) << "the catalogue is hidden at level " << catalogue->LevelLimit();
    }
    // A frame of the field (degrees) about M31: the layers keep its magnitude limits.
    void DrawField(double degrees) {
        scene->SetFieldOfView(degrees * 3.141592653589793 / 180.0, false);
        scene->GetProjector().SetGazeDirection(4, star_test::Direction(10.68, 41.27), true);
        scene->ForceFullRedraw();
        scene->DrawNow();
    }
    // The catalogue's object that the Messier object's picture entry names.
    std::unique_ptr<TSelection> TwinOf(int32_t messier) {
        TImageSelection picture(messier, kMessierImageKind);
        return FindCatalogueTwin(picture, situation->GetSearchList());
    }

    TImageLayer* images = nullptr;
    TCustomLayer* catalogue = nullptr;
};

// M110 is NGC 205 and M32 NGC 221 (not NGC 2050 or 2210, whose numbers begin alike).
TEST_F(MessierTwinsRun, APictureEntryFindsItsCatalogueObject) {
    const struct {
        int32_t messier;
        const char* designation;
    } cases[] = {{110, "NGC 205"}, {32, "NGC 221"}, {31, "NGC 224"}};
    for (const auto& c : cases) {
        std::unique_ptr<TSelection> twin = TwinOf(c.messier);
        ASSERT_NE(twin, nullptr) << "M" << c.messier;
        EXPECT_NE(dynamic_cast<TCustomSelection*>(twin.get()), nullptr) << "M" << c.messier;
        LStr255 designation;
        twin->GetDesignation(designation, situation);
        LStr255 packed(designation);
        packed.RemoveAll(' ');
        LStr255 wanted(c.designation);
        wanted.RemoveAll(' ');
        EXPECT_EQ(ToStdString(packed), ToStdString(wanted)) << "M" << c.messier;
    }
}

// The catalogue marks M110 while it shows NGC 205: not when it is off, nor with its galaxies
// switched off, nor in a field too wide for so faint a galaxy; then the Messier list draws its
// own outline again.
TEST_F(MessierTwinsRun, TheCatalogueMarksTheObjectOnlyWhileItShowsIt) {
    std::unique_ptr<TSelection> twin = TwinOf(110);
    ASSERT_NE(twin, nullptr);
    CustomObjectRecord record;
    static_cast<TCustomSelection&>(*twin).GetObjectRecord(record);
    EXPECT_TRUE(catalogue->ShowsObject(*twin, scene));
    EXPECT_TRUE(images->IsDrawnByAnotherLayer(110, scene));
    EXPECT_TRUE(images->IsDrawnByAnotherLayer(32, scene));

    catalogue->Options().SetTypeShown(record.GetType(), false);
    EXPECT_FALSE(catalogue->ShowsObject(*twin, scene));
    EXPECT_FALSE(images->IsDrawnByAnotherLayer(110, scene));
    catalogue->Options().SetTypeShown(record.GetType(), true);

    catalogue->Options().SetEnabled(false);
    EXPECT_FALSE(images->IsDrawnByAnotherLayer(110, scene));
    catalogue->Options().SetEnabled(true);
    EXPECT_TRUE(images->IsDrawnByAnotherLayer(110, scene));

    // In a wide field the catalogue leaves out the faint galaxy: the Messier list marks it.
    DrawField(100.0);
    EXPECT_FALSE(images->IsDrawnByAnotherLayer(110, scene));
    DrawField(7.0);
    EXPECT_TRUE(images->IsDrawnByAnotherLayer(110, scene));

    // A picture entry is not its own catalogue's twin.
    TImageSelection picture(110, kMessierImageKind);
    EXPECT_FALSE(catalogue->ShowsObject(picture, scene));
}

}  // namespace
