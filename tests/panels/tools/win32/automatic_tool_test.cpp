// The automatic tool over a sky view: the hand over empty sky and faint stars, selection
// within two pixels of an object or a bright star, horizon pieces only while the horizon is
// edited; the cursor follows and each update announces the tool in effect, unless a plug-in
// takes the cursor first or the Orlin edition shows its colour cursor.
#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include <optional>

#include "app/product/product.h"
#include "foundation/time/localizer.h"
#include "foundation/time/scenery_switch.h"
#include "panels/tools/tools.h"
#include "plugins/bridge/plugins_bridge_services.h"
#include "scene/layers/handler_list.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "scene/tracking/scene_tools.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/support/foundation_swaps.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"
#include "toolbox/win32/bitmap_info.h"
#include "tests/support/scene_fields.h"

namespace {

// Side in pixels of the square scene; the tests aim at its centre, (150, 150).
constexpr int16_t kSide = 300;

// An object of a chosen class and magnitude at a fixed direction.
class PlacedThing : public scene_test::TestSelection {
public:
    PlacedThing(uint32_t classId, double magnitude, TCartesian direction)
        : TestSelection(1, "thing"), mClassId(classId), mMagnitude(magnitude), mDirection(direction) {}
    // Builds a fresh object rather than copying this one, so the pick distance has to be carried
    // over by hand.
    std::unique_ptr<TSelection> Clone() const override {
        auto copy = std::make_unique<PlacedThing>(mClassId, mMagnitude, mDirection);
        copy->SetPickDistance(GetPickDistance());
        return copy;
    }
    uint32_t GetClassId() const override { return mClassId; }
    double GetVisualMagnitude(TSituation*) const override { return mMagnitude; }
    // Ignores the situation, which is why the layer below can ask for the direction with a null
    // one.
    void GetDirection(TSituation*, TCartesian& out, double) const override { out = mDirection; }

private:
    uint32_t mClassId;
    double mMagnitude;
    TCartesian mDirection;
};

// The star layer's kind with a limiting magnitude of 6.0, holding one object.
class StarLikeLayer : public scene_test::OptionedLayer {
public:
    using OptionedLayer::OptionedLayer;
    void Draw(TScene*, intptr_t, bool) override {}
    // In hundredths of a magnitude: 600 stands for 6.0.
    int16_t GetMagnitudeLimit() const override { return 600; }
    // Offers its object however far it lies from the point, and records the angle between them as
    // the pick distance. The decision on what is near enough is thus left to the code under test.
    TSelection* FindObjectAt(TScene* scene, int32_t v, int32_t h, bool, double) override {
        if (!object) return nullptr;
        TCartesian at, direction;
        // A point that has no direction in the sky finds nothing.
        if (!scene->GetProjector().UnprojectToFrame(kFrameJ2000, FPoint{float(v), float(h)}, at)) return nullptr;
        object->GetDirection(nullptr, direction, 0.0);
        auto found = object->Clone();
        found->SetPickDistance(AngleBetween(at, direction, false));
        // The caller gets a clone of its own; the layer keeps the original for the next search.
        return found.release();
    }
    std::unique_ptr<PlacedThing> object;
};
using StarLikeLH = scene_test::MadeLayerLH<StarLikeLayer, 9000>;

// Keeps the announced tools in the order they arrive, so a test can check both their number and
// their sequence. The message number is checked before the cast, since other messages are not tool
// messages.
class ToolListener : public LListener {
public:
    void ReceiveMessage(TMessage* message) override {
        if (message->GetNumber() == msg_ToolChanged) heard.push_back(static_cast<TToolMessage*>(message)->GetTool());
    }
    std::vector<uint8_t> heard;
};

// A shown scene over a situation whose star-like layer holds at most one object. Place puts that
// object near the centre and AtCentre asks which tool the automatic choice resolves to there. The
// tool starts out as the automatic one.
class AutomaticTool : public scene_test::SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        // A fatal assertion in the base only leaves the base's own SetUp, so it has to be checked
        // again here before the host is used.
        if (HasFatalFailure()) return;
        auto handler = std::make_unique<StarLikeLH>();
        // Taken before the move: the list owns the handler from the next line on, and the tests
        // still need to reach the layer it made.
        stars = handler.get();
        handlerList.AddHandler(std::move(handler), false);
        // The list is installed only around the construction of the situation and is taken out
        // again straight after.
        PutSceneHandlerList(&handlerList);
        situation = std::make_unique<TSituation>();
        PutSceneHandlerList(nullptr);
        LPane::SetDefaultSuperView(host.get());
        scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, kSide, kSide), ViewRecord{}, situation.get(), -1.0, true);
        scene->CompleteCreation();
        scene->StopTimer();
        ShowWindow(host->Window(), SW_SHOW);
        caelix_test::PumpPending();
        // Read before the automatic tool is set below, so that TearDown can put back the tool from
        // before the test.
        mSavedTool = GetCurrentSceneTool();
        palette.emplace(SceneServices, InstallSceneServices, &TSceneServices::toolPalette, &ToolsPalette());
        TTools::Get()->SetCurrentTool(kToolAutomaticChoice);
    }
    void TearDown() override {
        palette.reset();
        SetCurrentSceneTool(mSavedTool);
        // Ends horizon editing here rather than in the test that starts it, so it ends even when
        // an assertion there stops the test early.
        ApplySceneryToLocation(nullptr, false);
        // The scene was built on the situation's pointer, so it goes first and the situation last.
        delete scene;
        scene = nullptr;
        SceneWindowTest::TearDown();
        situation.reset();
    }
    // Puts an object of the class and magnitude the given pixels right of the centre.
    void Place(uint32_t classId, double magnitude, double pixelsOff) {
        TCartesian direction;
        // FPoint takes the vertical first, so the offset goes into the second value: 1.5 pixels
        // off gives (150, 151.5). Going through the scene's own projector makes the offset hold in
        // pixels at whatever scale the scene has.
        scene->GetProjector().UnprojectToFrame(kFrameJ2000, FPoint{kSide / 2.0f, float(kSide / 2.0 + pixelsOff)},
                                               direction);
        // Replaces the object placed before, so one object at most is in the sky. The layer must
        // exist by now.
        stars->last->object = std::make_unique<PlacedThing>(classId, magnitude, direction);
    }
    uint8_t AtCentre() { return TTools::ResolveAutomaticTool(*scene, QDPoint{kSide / 2, kSide / 2}); }

    TLHList handlerList;
    StarLikeLH* stars = nullptr;
    std::unique_ptr<TSituation> situation;
    TScene* scene = nullptr;
    int32_t mSavedTool = 0;
    std::optional<TScopedField<TSceneServices, TSceneToolPalette*>> palette;
};

TEST_F(AutomaticTool, ObjectsNearThePointChooseSelectionAndEmptySkyTheHand) {
    // Place writes through this pointer, so without a layer the test has to stop here.
    ASSERT_NE(stars->last, nullptr);
    EXPECT_EQ(AtCentre(), kToolGrab) << "empty sky";
    struct Case {
        const char* name;
        uint32_t classId;
        double magnitude, pixelsOff;
        uint8_t tool;
    };
    // The distances lie on both sides of the two-pixel reach: 1.5 selects, 4 does not. For stars
    // the limit of 6.0 less 1.5 gives 4.5, and a star must be brighter than that: 4.4 selects, 4.5
    // itself does not. The object of the first three cases is not held to a magnitude.
    const Case cases[] = {
        {"a planet-like object on the point", 'TSel', 0.0, 0.0, kToolSelect},
        {"an object 1.5 pixels off", 'TSel', 0.0, 1.5, kToolSelect},
        {"an object 4 pixels off", 'TSel', 0.0, 4.0, kToolGrab},
        {"a star more than 1.5 magnitudes brighter than the limit", 'HipS', 4.4, 0.0, kToolSelect},
        {"a star at the margin", 'HipS', 4.5, 0.0, kToolGrab},
        {"a faint guide star", 'HSel', 5.9, 0.0, kToolGrab},
        {"a bright guide star", 'HSel', 1.0, 1.0, kToolSelect},
    };
    for (const Case& c : cases) {
        Place(c.classId, c.magnitude, c.pixelsOff);
        EXPECT_EQ(AtCentre(), c.tool) << c.name;
    }
}

TEST_F(AutomaticTool, WhileTheHorizonIsEditedOnlyItsPiecesAreSelected) {
    ApplySceneryToLocation(nullptr, true);
    ASSERT_TRUE(IsHorizonEditing());
    // The same object on the point chooses selection when the horizon is not being edited.
    Place('TSel', 0.0, 0.0);
    EXPECT_EQ(AtCentre(), kToolGrab);
    // Three pixels is beyond the two that an ordinary object is allowed, so horizon pieces have a
    // wider reach.
    Place('PrSe', 0.0, 3.0);   // a horizon node, a little off: still selected
    EXPECT_EQ(AtCentre(), kToolSelect);
    Place('ElSe', 0.0, 0.0);   // a horizon picture
    EXPECT_EQ(AtCentre(), kToolSelect);
}

TEST_F(AutomaticTool, EachCursorUpdateAnnouncesTheToolInEffect) {
    ToolListener listener;
    // Attached after SetUp has chosen the automatic tool, so that change is not among those heard.
    TTools::Get()->AttachListener(&listener);
    QDPoint centre{kSide / 2, kSide / 2};
    // The event wants screen coordinates, so the centre goes from the scene to the window and then
    // to the screen. QDPoint holds the vertical first and POINT the horizontal, hence the swapped
    // order on the way in and out.
    scene->LocalPointToWindow(centre);
    POINT screen{centre.h, centre.v};
    ClientToScreen(host->Window(), &screen);
    ToolboxEventRecord event{};
    event.where = QDPoint{int16_t(screen.y), int16_t(screen.x)};
    TTools::Get()->SetToolCursor(event, scene);
    Place('TSel', 0.0, 0.0);
    TTools::Get()->SetToolCursor(event, scene);
    // The chosen tool stays automatic while the announced one follows the point.
    EXPECT_EQ(TTools::Get()->GetCurrentTool(), kToolAutomaticChoice);
    TTools::Get()->SetCurrentTool(kToolNone);   // ignored
    TTools::Get()->SetCurrentTool(kToolZoom);
    // The listener is a local object and must be detached before it goes out of scope.
    TTools::Get()->DetachListener(&listener);
    // The hand comes from the update over empty sky, selection from the update over the object,
    // and zoom from choosing the tool directly. The ignored choice leaves no entry.
    EXPECT_EQ(listener.heard, (std::vector<uint8_t>{kToolGrab, kToolSelect, kToolZoom}));
    EXPECT_EQ(TTools::Get()->GetCurrentTool(), kToolZoom);
}

// A plug-in's answer to the cursor offer, and where it was offered.
bool gPluginTakesCursor = false;
std::vector<QDPoint> gCursorOffers;
// The offer passes the horizontal first, while QDPoint stores the vertical first.
bool OfferedCursor(TScene*, short h, short v, unsigned short) {
    gCursorOffers.push_back(QDPoint{v, h});
    return gPluginTakesCursor;
}

// Null until a test picks an edition, so the plug-in test runs with no edition found.
TProductIdentity* gEdition = nullptr;
TProductIdentity* FindEdition(bool) { return gEdition; }

// Adds to the scene a listener, an event at the centre in screen coordinates, and a finder that
// answers with the test's edition. The cursor starts as the system arrow, so a change of cursor
// shows as a different handle.
class ToolCursor : public AutomaticTool {
protected:
    void SetUp() override {
        AutomaticTool::SetUp();
        if (HasFatalFailure()) return;
        TTools::Get()->AttachListener(&listener);
        QDPoint centre{kSide / 2, kSide / 2};
        scene->LocalPointToWindow(centre);
        POINT screen{centre.h, centre.v};
        ClientToScreen(host->Window(), &screen);
        event.where = QDPoint{int16_t(screen.y), int16_t(screen.x)};
        arrow = LoadCursorA(nullptr, IDC_ARROW);
        SetCursor(arrow);
        // These globals outlive a test, so each one starts by clearing them.
        gCursorOffers.clear();
        gPluginTakesCursor = false;
        previousFinder = test_support::SwapProductIdentityFinder(FindEdition);
    }
    void TearDown() override {
        test_support::SwapProductIdentityFinder(previousFinder);
        gEdition = nullptr;
        receiver.reset();
        TTools::Get()->DetachListener(&listener);
        AutomaticTool::TearDown();
    }
    // The colour of a pixel of the cursor's colour picture (black without one).
    static COLORREF CursorPixel(HCURSOR cursor, int x, int y) {
        // GetIconInfo makes new bitmaps for the caller, so both are deleted below.
        ICONINFO info{};
        // CLR_INVALID has its top byte set and so equals no colour made by RGB.
        if (!GetIconInfo(cursor, &info)) return CLR_INVALID;
        COLORREF colour = RGB(0, 0, 0);
        if (info.hbmColor != nullptr) {
            BITMAPINFO format = TopDownBitmapInfo(GetSystemMetrics(SM_CXCURSOR), GetSystemMetrics(SM_CYCURSOR));
            // A top-down bitmap has a negative height, so it is negated wherever a count of rows
            // is needed.
            std::vector<uint32_t> pixels(size_t(format.bmiHeader.biWidth) * size_t(-format.bmiHeader.biHeight));
            HDC screen = GetDC(nullptr);
            GetDIBits(screen, info.hbmColor, 0, UINT(-format.bmiHeader.biHeight), pixels.data(), &format, DIB_RGB_COLORS);
            ReleaseDC(nullptr, screen);
            // Rows run from the top: with a cursor 32 pixels wide, (3, 7) is entry 7 * 32 + 3 =
            // 227.
            const uint32_t p = pixels[size_t(y * format.bmiHeader.biWidth + x)];
            // The bitmap holds red in the third byte and COLORREF holds it in the lowest, so the
            // parts are taken out and put together again: 0x00D02828 becomes RGB(0xD0, 0x28,
            // 0x28).
            colour = RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
            DeleteObject(info.hbmColor);
        }
        if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
        return colour;
    }

    ToolListener listener;
    ToolboxEventRecord event{};
    HCURSOR arrow = nullptr;
    ProductIdentityFinder previousFinder = nullptr;
    std::optional<TScopedField<TPluginsBridgeServices, TPluginEventReceiver>> receiver;
};

TEST_F(ToolCursor, APlugInIsOfferedTheCursorFirstAndOneThatTakesItLeavesItAlone) {
    TPluginEventReceiver offers;
    offers.cursor = OfferedCursor;
    receiver.emplace(PluginsBridgeServices, InstallPluginsBridgeServices, &TPluginsBridgeServices::eventReceiver, offers);
    gPluginTakesCursor = true;
    TTools::Get()->SetToolCursor(event, scene);
    ASSERT_EQ(gCursorOffers.size(), 1u);
    // The event carried screen coordinates, so getting the centre back shows they were converted
    // before the offer.
    EXPECT_EQ(gCursorOffers[0].h, kSide / 2) << "offered in the scene's own coordinates";
    EXPECT_EQ(gCursorOffers[0].v, kSide / 2);
    EXPECT_EQ(GetCursor(), arrow);
    EXPECT_TRUE(listener.heard.empty());
    // Declined: the tool sets its cursor (the hand over empty sky) and announces itself.
    gPluginTakesCursor = false;
    TTools::Get()->SetToolCursor(event, scene);
    // The plug-in is asked anew at each update, whatever it answered before.
    EXPECT_EQ(gCursorOffers.size(), 2u);
    EXPECT_NE(GetCursor(), arrow);
    EXPECT_EQ(listener.heard, std::vector<uint8_t>{kToolGrab});
}

TEST_F(ToolCursor, TheOrlinEditionShowsItsColourCursorWhateverTheTool) {
    TOrlinProduct orlin;
    gEdition = &orlin;
    TTools::Get()->SetToolCursor(event, scene);
    const HCURSOR colour = GetCursor();
    ASSERT_NE(colour, arrow);
    // Checked before the zoom tool is chosen below, as that choice makes an announcement of its
    // own.
    EXPECT_TRUE(listener.heard.empty()) << "the colour cursor announces no tool";
    EXPECT_EQ(CursorPixel(colour, 3, 7), RGB(0xD0, 0x28, 0x28)) << "the arrow's red body";
    EXPECT_EQ(CursorPixel(colour, 2, 3), RGB(0xF0, 0xD0, 0x20)) << "its yellow tip";
    TTools::Get()->SetCurrentTool(kToolZoom);
    // With the arrow back in place, the next check can pass only if the update sets the colour
    // cursor again. It also expects the same handle as before, although the tool is now zoom.
    SetCursor(arrow);
    TTools::Get()->SetToolCursor(event, scene);
    EXPECT_EQ(GetCursor(), colour);
    // Another edition shows the tool's own cursor, black and white.
    TFerrowProduct ferrow(false);
    gEdition = &ferrow;
    TTools::Get()->SetToolCursor(event, scene);
    EXPECT_NE(GetCursor(), colour);
    EXPECT_NE(GetCursor(), arrow);
}

}  // namespace
