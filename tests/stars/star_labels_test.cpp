// Star labels of a frame of the built catalogue: the brightest stars of Orion ask for labels
// while the list has room, each anchored at its star's point, in the layer's label style;
// nothing is collected while the scene places no labels or the layer's labels are off.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "scene/labels/name_list.h"
#include "stars/catalogues/ht_star_names.h"
#include "stars/catalogues/packed_star_record.h"
#include "stars/layer/star_handler.h"
#include "stars/layer/star_layer.h"
#include "stars/star_test_support.h"
#include "support/test_environment.h"

namespace {

using namespace star_test;

struct Label {
    FPoint anchor;
    bool symbolFirst;
};

class StarLabels : public testing::Test {
protected:
    void SetUp() override {
        handler.AddDI(OpenCatalogue(caelix_test::ProgramFolder() + "Stars.dat", true));
        ASSERT_EQ(handler.CountCatalogues(), 1u);
        layer = std::make_unique<TStarLayer>(nullptr, &handler);
        layer->Options().SetLabelsShown(true);
        layer->Options().maxStarLabels = 3;
    }
    // One frame of Orion; the labels it handed over, by text.
    std::map<std::string, Label> DrawOrion(bool collect) {
        TStarFrame frame;
        frame.projection = &projection;
        frame.canvas = &canvas;
        frame.colours = &GetProgramStarColors();
        frame.view = projection.View();
        frame.levelLimit = 650;
        frame.sizeReference = 650;
        frame.collectLabels = collect;
        layer->DrawFrame(frame, false);
        std::map<std::string, Label> labels;
        taken = layer->TakeLabels();
        if (taken == nullptr) return labels;
        for (TNameDrawer* name = taken->GetFirst(); name != nullptr; name = name->next.get())
            labels[std::string(reinterpret_cast<const char*>(name->text.TextPtr()), name->text.Length())] =
                Label{name->anchor, name->symbolFirst};
        return labels;
    }
    FPoint Projected(double ra, double dec) {
        FPoint p;
        projection.ProjectFromFrame(4, Direction(ra, dec), p);
        return p;
    }

    TStarLH handler;
    std::unique_ptr<TStarLayer> layer;
    TTestProjection projection{83.8, 0, 40, 640, 480};
    TRecordingCanvas canvas;
    std::unique_ptr<TNameList> taken;
};

TEST_F(StarLabels, TheBrightestStarsAreLabelledByNameAtTheirPoints) {
    const std::map<std::string, Label> labels = DrawOrion(true);
    EXPECT_EQ(labels.size(), 3u);
    const struct {
        const char* name;
        double ra, dec;
    } expected[] = {{"Rigel", 78.6345, -8.2016}, {"Betelgeuse", 88.7929, 7.4071}};
    for (const auto& star : expected) {
        auto found = labels.find(star.name);
        ASSERT_NE(found, labels.end()) << star.name;
        const FPoint at = Projected(star.ra, star.dec);
        EXPECT_NEAR(found->second.anchor.h, at.h, 1.0) << star.name;
        EXPECT_NEAR(found->second.anchor.v, at.v, 1.0) << star.name;
        EXPECT_FALSE(found->second.symbolFirst);
    }
    // A faint star never made it into the full list.
    EXPECT_EQ(labels.count("Alnitak"), 0u);
}

TEST_F(StarLabels, TheStyleChoosesTheText) {
    layer->Options().labelStyle = 4;   // designation
    EXPECT_EQ(DrawOrion(true).count("HIP 27989"), 1u);
    layer->Options().labelStyle = 5;   // Bayer letter (symbol font) and constellation
    const std::map<std::string, Label> bayer = DrawOrion(true);
    ASSERT_FALSE(bayer.empty());
    for (const auto& [text, label] : bayer) {
        EXPECT_TRUE(label.symbolFirst) << text;
        EXPECT_EQ(text.substr(text.size() - 6), " Orion") << text;
    }
    layer->Options().labelStyle = 2;   // none
    EXPECT_TRUE(DrawOrion(true).empty());
}

TEST_F(StarLabels, NothingIsCollectedWhileTheSceneOrTheLayerPlacesNoLabels) {
    DrawOrion(false);
    EXPECT_EQ(taken, nullptr);
    layer->Options().SetLabelsShown(false);
    DrawOrion(true);
    EXPECT_EQ(taken, nullptr);
    EXPECT_GT(canvas.discs.size(), 100u);   // the stars are drawn all the same
}

// A name entry of the builder's form: proper name, Bayer (symbol-font letter), Flamsteed and
// constellation code, then the packed number (Hipparcos number above bit 14) and component.
LStr255 NameEntry(const std::string& fields, uint32_t hip) {
    std::string text = fields;
    const uint32_t packed = hip << 14;
    for (int shift : {24, 16, 8, 0}) text += char(packed >> shift & 0xFF);
    text += std::string("\0\0\0\1", 4);
    return LStr255(text.data(), uint8_t(text.size()));
}

TEST(StarLabelFormat, EachStyleTakesItsFieldWithTheConstellation) {
    const std::vector<HTStarRecord> records =
        ReadAllRecords(*OpenCatalogue(WriteTestFile(MakeTestCatalogue({{101.3, -16.7, 1012, 500, 0, 0, 32349}}), "format"), true));
    ASSERT_EQ(records.size(), 1u);
    const unsigned char* sirius = records[0].data();
    const std::string cma(1, char(99 + 14));   // the code of Canis Major
    const struct {
        std::string fields;
        int16_t style;
        const char* text;
        bool symbolFirst;
    } cases[] = {
        {"Sirius\ta\t9\t" + cma, 1, "Sirius", false},
        {"\ta\t9\t" + cma, 1, "a Great Dog", true},     // no proper name: the Bayer letter
        {"\t\t9\t" + cma, 1, "9 Great Dog", false},     // then the Flamsteed number
        {"\t\t\t", 1, "HIP 32349", false},       // then the designation
        {"Sirius\ta\t9\t" + cma, 2, "", false},
        {"Sirius\ta\t9\t" + cma, 3, "Sirius", false},
        {"Sirius\ta\t9\t" + cma, 4, "HIP 32349", false},
        {"Sirius\ta\t9\t" + cma, 5, "a Great Dog", true},
        {"Sirius\t\t9\t" + cma, 5, "", false},
        {"Sirius\ta\t9\t" + cma, 6, "9 Great Dog", false},
        {"Sirius\ta\t9\t" + cma, 7, "10.12", false},
        {"Sirius\ta\t9\t" + std::string(1, char(99 + 89)), 5, "a", true},   // no such constellation
        {"Sirius\ta\t9\t" + cma, 9, "", false},
    };
    for (const auto& c : cases) {
        LStr255 out;
        const bool symbolFirst = HTStarFormatLabel(sirius, out, c.style, NameEntry(c.fields, 32349), false);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.TextPtr()), out.Length()), c.text)
            << "style " << c.style << " of " << c.fields;
        EXPECT_EQ(symbolFirst, c.symbolFirst) << "style " << c.style << " of " << c.fields;
    }
}

TEST(StarLabelFormat, AStarWithoutAHipparcosNumberIsNamedByItsTychoNumber) {
    const std::vector<HTStarRecord> records =
        ReadAllRecords(*OpenCatalogue(WriteTestFile(MakeTestCatalogue({{10.0, 20.0, 1012}}), "tycho"), true));
    ASSERT_EQ(records.size(), 1u);
    LStr255 out;
    HTStarFormatLabel(records[0].data(), out, 1, LStr255(""), false);
    const std::string text(reinterpret_cast<const char*>(out.TextPtr()), out.Length());
    EXPECT_EQ(text, "TYC 0-" + std::to_string(StarRecordStarNumber(records[0].data())) + "-1");
    HTStarFormatLabel(records[0].data(), out, 7, LStr255(""), false);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.TextPtr()), out.Length()), "10.12");
}

}  // namespace
