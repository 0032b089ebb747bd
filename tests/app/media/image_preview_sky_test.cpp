// The image editor's preview sky: what its situation shows and hides, and that absent
// layers are passed over.
#include "app/media/image_preview_sky.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "foundation/values/value_list.h"
#include "layers/background/background_layer.h"
#include "layers/images/image_handler.h"
#include "layers/info/info_layer.h"
#include "layers/info/info_options.h"
#include "scene/options/magnitude_options.h"
#include "stars/layer/star_handler.h"
#include "stars/options/star_options.h"
#include "tests/scene/scene_test_support.h"

namespace {

// The kind given to the fixture's image list and passed to PrepareImagePreviewSky as the images to
// show.
constexpr int32_t kPreviewKind = 7656;

// A catalogue layer whose options carry a magnitude offset, as the user catalogues' do.
class CatalogueLayer : public TLayer {
public:
    CatalogueLayer(TSituation* situation, TLayerHandler* handler) : TLayer(situation, handler) {
        auto options = std::make_unique<TMagnitudeOptions>();
        // Starts disabled, so that a layer found enabled afterwards was switched on by the
        // preview.
        options->SetEnabled(false);
        SetOptions(std::move(options));
    }
    void Draw(TScene*, intptr_t, bool) override {}
};

// Stands in for a catalogue of any kind and name. The kind serves for both numbers of the base
// handler, and the tests find the layer by it.
class CatalogueLH : public TLayerHandler {
public:
    CatalogueLH(int32_t kind, const char* name) : TLayerHandler(kind, kind) { SetName(LStr255(name)); }
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override {
        return std::make_unique<CatalogueLayer>(situation, this);
    }
};

// An image list made from values alone, with no file and no images; the preview needs only its
// layer.
std::unique_ptr<TImageLH> ImageList() {
    TValueList list(nullptr);
    list.SetString(LStr255("ListType"), LStr255("Image List"), false);
    list.SetString(LStr255("Name"), LStr255("Preview Fixture"), false);
    list.SetLong(LStr255("Kind"), kPreviewKind, false);
    return std::make_unique<TImageLH>(list, "");
}

class ImagePreviewSky : public testing::Test {
protected:
    void SetUp() override {
        program.list.AddHandler(std::make_unique<TBackgroundLH>(), false);
        program.list.AddHandler(std::make_unique<TInfoLH>(), false);
        program.list.AddHandler(std::make_unique<TStarLH>(), false);
        // These three handlers differ only in kind and name. The first two have "User" in their
        // names and are expected to be treated as the user's catalogues; "Comets" is not.
        program.list.AddHandler(std::make_unique<CatalogueLH>(20001, "My User Objects"), false);
        program.list.AddHandler(std::make_unique<CatalogueLH>(20002, "User Stars of 2020"), false);
        program.list.AddHandler(std::make_unique<CatalogueLH>(20003, "Comets"), false);
        AddImageHandler(program.list, ImageList());
        // Made last, when the handlers are in the list, so that FindLayer has a layer to find for
        // each of them.
        situation = std::make_unique<TSituation>();
    }
    template <class T>
    T& Options(int32_t kind) {
        // T must be the type the layer's options really have, and the layer must exist: a mismatch
        // dereferences null here instead of failing an expectation.
        return *dynamic_cast<T*>(situation->FindLayer(kind)->GetOptions());
    }

    // Declared before the situation and so destroyed after it: the layers are built with pointers
    // to handlers that this list owns.
    scene_test::ProgramHandlerList program;
    std::unique_ptr<TSituation> situation;
};

TEST_F(ImagePreviewSky, ADarkEquatorialSkyWithTheImagesAndBlackStars) {
    // White sky, running time, daylight and the disabled image layer are each the opposite of what
    // is expected below, so those checks cannot pass on defaults.
    situation->GetOptions().whiteSky = true;
    situation->GetTime()->SetRunning(1);
    auto& background = dynamic_cast<TBackgroundLayer&>(*situation->FindLayer(kBackgroundLayerKind));
    background.Options().SetDaylight(true);
    Options<TOptions>(kPreviewKind).SetEnabled(false);

    PrepareImagePreviewSky(*situation, kPreviewKind);

    EXPECT_FALSE(situation->GetOptions().whiteSky);
    EXPECT_EQ(situation->GetLocalizer()->GetMode(), cmd_OrientEquatorial) << "no ground in front of the image";
    EXPECT_EQ(situation->GetTime()->GetRunningMode(), kStopped);
    EXPECT_FALSE(background.Options().IsDaylight());
    EXPECT_TRUE(Options<TStarOptions>(kStarLayerKind).blackStars);
    EXPECT_TRUE(Options<TOptions>(kPreviewKind).IsEnabled());
}

TEST_F(ImagePreviewSky, TheOverlayShowsOnlyTheFieldAndArrowsSmallAndCyan) {
    // The reference is taken before the call and read after it, so the preview has to change these
    // options in place, not replace the object.
    auto& info = Options<TInfoOptions>(kInfoLayerKind);
    info.SetEnabled(false);
    // Every flag starts on. The six expected off must therefore have been cleared, while the three
    // expected on need only have been left alone.
    for (int flag = 0; flag < TInfoOptions::kFlagCount; ++flag) info.Set(TInfoOptions::Flag(flag), true);
    info.SetCorner(TInfoOptions::kBottomRight);
    info.GetTextStyle().SetName(LStr255("Courier"));
    info.GetTextStyle().size = 24;
    info.GetTextStyle().style = 1;

    PrepareImagePreviewSky(*situation, kPreviewKind);

    EXPECT_TRUE(info.IsEnabled());
    using F = TInfoOptions;
    for (F::Flag off : {F::kShowLocalTime, F::kShowUniversalTime, F::kShowJulianDay, F::kShowDirection,
                        F::kShowLocation, F::kShowCompass})
        EXPECT_FALSE(info.Get(off)) << off;
    for (F::Flag on : {F::kStoredFlag8, F::kShowFieldOfView, F::kShowDirectionArrows}) EXPECT_TRUE(info.Get(on)) << on;
    EXPECT_EQ(info.GetCorner(), F::kTopLeft);
    // The name is emptied along with the change of kind, so "Courier" does not linger beside the
    // default family.
    EXPECT_EQ(info.GetTextStyle().name.Length(), 0);
    EXPECT_EQ(info.GetTextStyle().kind, TLabelOptions::TextStyle::kDefaultFamily);
    EXPECT_EQ(info.GetTextStyle().style, 0);
    EXPECT_EQ(info.GetTextStyle().size, 9);
    // Channels are 16 bits wide, so 65535 is full strength: no red, full green and full blue make
    // cyan.
    EXPECT_EQ(info.GetLabelColour(), (TRGBColor{0, 65535, 65535}));
}

TEST_F(ImagePreviewSky, TheUserCataloguesAreShownDeeperAndOtherCataloguesLeftAlone) {
    PrepareImagePreviewSky(*situation, kPreviewKind);
    for (int32_t kind : {20001, 20002}) {
        EXPECT_TRUE(Options<TMagnitudeOptions>(kind).IsEnabled()) << kind;
        EXPECT_EQ(Options<TMagnitudeOptions>(kind).magnitudeOffset, 850) << kind;
    }
    // The catalogue that is not the user's keeps both its disabled state and its zero offset.
    EXPECT_FALSE(Options<TMagnitudeOptions>(20003).IsEnabled());
    EXPECT_EQ(Options<TMagnitudeOptions>(20003).magnitudeOffset, 0);
}

// Only the star handler is installed, so kPreviewKind names a layer that does not exist. The
// background, overlay and catalogue layers are missing too, and each must be skipped without
// stopping the remaining steps.
TEST(ImagePreviewSkyAlone, ASituationWithoutTheOtherLayersIsTurnedAndItsStarsBlack) {
    scene_test::ProgramHandlerList program;
    program.list.AddHandler(std::make_unique<TStarLH>(), false);
    TSituation situation;
    PrepareImagePreviewSky(situation, kPreviewKind);
    EXPECT_EQ(situation.GetLocalizer()->GetMode(), cmd_OrientEquatorial);
    EXPECT_TRUE(dynamic_cast<TStarOptions&>(*situation.FindLayer(kStarLayerKind)->GetOptions()).blackStars);
}

}  // namespace
