// The information rows that describe a scene's view, and the inset frame and overlay
// object it offers its overlays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "scene/pane/scene.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/scene_window_support.h"
#include "foundation/core/lstring_test_support.h"
#include "tests/support/scene_fields.h"

namespace {

using namespace scene_test;

using caelix_test::Text;

// The star kind, with a limiting magnitude of 12.50.
class LimitLayer : public TLayer {
public:
    using TLayer::TLayer;
    // Draws nothing, since the tests read the layer's limit and not its pixels.
    void Draw(TScene*, intptr_t, bool) override {}
    // The limit is in hundredths of a magnitude, so 1250 comes back as "12.5" in the row's text.
    int16_t GetMagnitudeLimit() const override { return 1250; }
};

// Supplies LimitLayer under the star kind's id, which is how the limiting magnitude row gets a
// known value.
class LimitLH : public TLayerHandler {
public:
    LimitLH() : TLayerHandler(kStarKindId, 5000) {}
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override {
        return std::make_unique<LimitLayer>(situation, this);
    }
};

// Counts the living overlays in a test's local variable. The overlay must be gone before that test
// body returns, or its destructor would write to a dead variable.
class CountedOverlay : public TSceneOverlayObject {
public:
    explicit CountedOverlay(int& alive) : mAlive(alive) { ++mAlive; }
    ~CountedOverlay() override { --mAlive; }

private:
    int& mAlive;
};

class SceneInfo : public SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it is checked here
        // before the host is used.
        if (HasFatalFailure()) return;
        handlers.AddHandler(std::make_unique<LimitLH>(), false);
        // The list is in place only while the situation is constructed, and is taken away again
        // straight after.
        PutSceneHandlerList(&handlers);
        situation = std::make_unique<TSituation>();
        PutSceneHandlerList(nullptr);
        LPane::SetDefaultSuperView(host.get());
        scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, 200, 120), ViewRecord{}, situation.get(), -1.0, true);
        scene->CompleteCreation();
        // Keeps timer ticks from coming between the steps of a test.
        scene->StopTimer();
    }
    void TearDown() override {
        // The scene goes first, as it was built on the host view and holds the situation's
        // pointer. It may already be null, which delete accepts.
        delete scene;
        SceneWindowTest::TearDown();
        situation.reset();
    }
    std::string Value(int32_t id) {
        LStr255 text;
        // The preset text shows whether the scene wrote anything: an id it does not know leaves
        // "unchanged" in place.
        text.AssignRaw("unchanged", 9);
        scene->GetAtomValueText(id, text);
        return Text(text);
    }

    // Declared before the situation and so destroyed after it, because the layers are made with a
    // pointer to their handler.
    TLHList handlers;
    std::unique_ptr<TSituation> situation;
    TScene* scene = nullptr;
};

TEST_F(SceneInfo, TheRowsComeInTheirOrderWithTheirGroups) {
    std::vector<std::unique_ptr<TSceneAtom>> rows;
    scene->BuildInfoAtoms(rows);
    const std::vector<std::pair<int32_t, int16_t>> expected = {{6400, 7}, {6401, 7}, {6410, 7}, {6411, 7},
                                                               {6450, 7}, {6760, 8}, {6770, 8}, {6700, 8}};
    // Fatal, because the loop and the fixed indexes below would run past the end of a shorter
    // list.
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->GetId(), expected[i].first);
        EXPECT_EQ(rows[i]->GetGroup(), expected[i].second);
        EXPECT_TRUE(rows[i]->IsSceneRow());
    }
    LStr255 title;
    rows[1]->GetTitle(title);
    EXPECT_EQ(title.Length(), 0);   // the altitude row has no label
    // A row asks its scene for its text.
    LStr255 fromRow;
    // Index 4 is the row with id 6450.
    rows[4]->GetValueText(fromRow);
    EXPECT_EQ(Text(fromRow), "12.5");
}

TEST_F(SceneInfo, ValuesOfTheViewAndTheTime) {
    TLocalizer* localizer = situation->GetLocalizer();
    scene->GetProjector().SetGazeLongitude(localizer->CurrentFrame(), 0.0, true);
    // Looking at longitude 0 is an azimuth of a whole turn.
    EXPECT_NE(Value(kAtomViewDirection).find("360"), std::string::npos) << Value(kAtomViewDirection);
    // A field wider than half the sky is reported as 180 degrees.
    scene->GetProjector().SetScale(200.0 / 4.0, false);
    // At a scale of 200 / 4 = 50 the 200 pixel wide pane spans four units of scale, enough to
    // reach the cap.
    EXPECT_NE(Value(kAtomFieldWidth).find("180"), std::string::npos) << Value(kAtomFieldWidth);
    EXPECT_EQ(Value(kAtomLimitingMagnitude), "12.5");
    situation->GetTime()->SetJulianDay(2451545.123456, false);
    // Five decimals, rounded and not cut off: .123456 becomes .12346, where truncation would give
    // .12345.
    EXPECT_EQ(Value(kAtomJulianDay), "2451545.12346");
    EXPECT_EQ(Value(1234), "unchanged");
}

TEST_F(SceneInfo, TheInsetFrameAndTheOwnedOverlay) {
    QDRect frame;
    scene->GetInsetFrame(frame);
    // The inset is 10 pixels on each side of the 200 by 120 pane, so the bottom is 120 - 10 = 110
    // and the right 200 - 10 = 190.
    EXPECT_EQ(frame.top, 10);
    EXPECT_EQ(frame.left, 10);
    EXPECT_EQ(frame.bottom, 110);
    EXPECT_EQ(frame.right, 190);

    int alive = 0;
    EXPECT_TRUE(scene->SetOverlayObject(std::make_unique<CountedOverlay>(alive)));
    // The new overlay is built before the call, so the count reaches 2 and only deleting the first
    // brings it back to 1.
    EXPECT_TRUE(scene->SetOverlayObject(std::make_unique<CountedOverlay>(alive)));
    EXPECT_EQ(alive, 1);   // the first was deleted
    delete scene;
    // Cleared so that TearDown does not delete the scene a second time.
    scene = nullptr;
    EXPECT_EQ(alive, 0);   // the scene deletes the one it holds
}

// 5075 reaches the situation from the scene, as a menu choice does, and removes the object.
TEST_F(SceneInfo, RemovingTheOverlayObjectFromTheMenuDeletesIt) {
    // Queries the scene afresh at each call. The flag starts false, so a query that leaves it
    // alone counts as disabled.
    auto enabled = [this] {
        bool on = false, usesMark = false;
        uint16_t mark = 0;
        unsigned char text[256] = {0};
        scene->QueryCommandStatus(5075, on, usesMark, mark, text);
        return on;
    };
    EXPECT_FALSE(enabled()) << "nothing to remove";
    int alive = 0;
    // Fatal, since the removal below proves nothing unless the scene took the overlay.
    ASSERT_TRUE(scene->SetOverlayObject(std::make_unique<CountedOverlay>(alive)));
    EXPECT_TRUE(enabled());
    EXPECT_TRUE(scene->DispatchCommand(5075, nullptr));
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(scene->HasOverlayObject());
    EXPECT_FALSE(enabled());
    // A second time finds nothing and changes nothing.
    EXPECT_TRUE(scene->DispatchCommand(5075, nullptr));
    EXPECT_FALSE(scene->HasOverlayObject());
}

// The option is changed after the scene was built and without telling it, so the scene has to read
// the situation's current value at each call.
TEST_F(SceneInfo, TheDocumentFlagIsTheWhiteSkySwitch) {
    EXPECT_FALSE(scene->IsDocumentFlagSet());
    situation->GetOptions().whiteSky = true;
    EXPECT_TRUE(scene->IsDocumentFlagSet());
}

}  // namespace
