// Labels of a scene in a real window: a layer's label source placed without overlap and
// drawn over everything the layers drew, kept across frames and rebuilt when the
// situation changes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/time/flowing_time.h"
#include "foundation/values/rgb_color.h"
#include "render/port/font_face.h"
#include "render/port/tavrin_gdi.h"
#include "scene/labels/win32/port_labels.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/support/scene_fields.h"

namespace {

using namespace scene_test;

LStr255 Text(const char* text) {
    LStr255 s;
    s.AssignRaw(text, std::char_traits<char>::length(text));
    return s;
}

struct Name {
    float v, h;
    const char* text;
    int32_t rank;
    bool mayMove;
};

// Fills a rectangle of the frame with its colour; with names, adds them as a label source
// whenever the scene collects sources.
class PaintLayer : public TLayer {
public:
    PaintLayer(TSituation* situation, TLayerHandler* handler, TRGBColor colour, FRect rect, std::vector<Name> names)
        : TLayer(situation, handler), mColour(colour), mRect(rect), mNames(std::move(names)) {}
    void Draw(TScene* scene, intptr_t, bool) override {
        TTavrinGDI::Get().SetDrawColor(&mColour);
        TTavrinGDI::Get().FillRectNoOutline(mRect);
        if (mNames.empty() || !scene->IsCollectingLabelSources()) return;
        ++built;
        TFontFace face;
        face.SetSize(12);
        auto list = std::make_unique<TNameList>(10, LabelFontOf(face), TRGBColor(65535, 65535, 65535), true,
                                                GetOrder(), 0);
        for (const Name& n : mNames) list->AddName(n.v, n.h, Text(n.text), n.rank, false, 2.0f, uint32_t(n.rank), 0, n.mayMove);
        scene->AddLabelSource(list);
        offerLate = scene->IsCollectingLabelSources();
    }
    int built = 0;
    bool offerLate = false;

private:
    TRGBColor mColour;
    FRect mRect;
    std::vector<Name> mNames;
};

class PaintLH : public TLayerHandler {
public:
    PaintLH(int32_t order, TRGBColor colour, FRect rect, std::vector<Name> names = {})
        : TLayerHandler(order, order), mColour(colour), mRect(rect), mNames(std::move(names)) {}
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override {
        auto layer = std::make_unique<PaintLayer>(situation, this, mColour, mRect, mNames);
        last = layer.get();
        return layer;
    }
    PaintLayer* last = nullptr;

private:
    TRGBColor mColour;
    FRect mRect;
    std::vector<Name> mNames;
};

const TRGBColor kBlue{0, 0, 0xFFFF};

class SceneLabels : public SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        // A black sky, the labelling layer, and a later layer that paints a blue band
        // across where the first label lies.
        handlers.AddHandler(std::make_unique<PaintLH>(1000, kBlackRGB, FRect{0, 0, 120, 200}), false);
        auto labelled = std::make_unique<PaintLH>(
            5000, kBlackRGB, FRect{},
            std::vector<Name>{{40, 20, "WWWW", 1, true}, {42, 30, "WWWW", 2, true}, {40, 24, "WWWW", 3, false}});
        labelHandler = labelled.get();
        handlers.AddHandler(std::move(labelled), false);
        handlers.AddHandler(std::make_unique<PaintLH>(9000, kBlackRGB, FRect{}), false);   // the star kind
        handlers.AddHandler(std::make_unique<PaintLH>(12000, kBlue, FRect{30, 0, 50, 200}), false);
        PutSceneHandlerList(&handlers);
        situation = std::make_unique<TSituation>();
        PutSceneHandlerList(nullptr);
        LPane::SetDefaultSuperView(host.get());
        scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, 200, 120), ViewRecord{}, situation.get(), -1.0, true);
        scene->CompleteCreation();
        scene->StopTimer();
        ShowWindow(host->Window(), SW_SHOW);
        caelix_test::PumpPending();
    }
    void TearDown() override {
        delete scene;
        SceneWindowTest::TearDown();
        situation.reset();
    }

    // Light pixels inside the rectangle: the labels' white ink (neither the sky nor the band).
    int WhiteIn(const FRect& rect) {
        int count = 0;
        for (int y = int(rect.top); y < int(rect.bottom); ++y)
            for (int x = int(rect.left); x < int(rect.right); ++x)
                if (const COLORREF c = PixelAt(x, y); GetRValue(c) > 180 && GetGValue(c) > 180) ++count;
        return count;
    }
    std::vector<TNameDrawer*> Names() {
        std::vector<TNameDrawer*> names;
        TLabelSources& sources = scene->GetLabelSources();
        for (int32_t i = 0; i < sources.CountSources(); ++i)
            for (TNameDrawer* n = sources.GetSource(i).GetFirst(); n != nullptr; n = n->next.get()) names.push_back(n);
        return names;
    }

    TLHList handlers;
    PaintLH* labelHandler = nullptr;
    std::unique_ptr<TSituation> situation;
    TScene* scene = nullptr;
};

TEST_F(SceneLabels, NamesArePlacedWithoutOverlapAndDrawnOverTheLaterLayers) {
    scene->DrawNow();
    const std::vector<TNameDrawer*> names = Names();
    ASSERT_EQ(names.size(), 3u);
    TNameDrawer* first = names[0];
    TNameDrawer* moved = names[1];
    TNameDrawer* dropped = names[2];
    ASSERT_EQ(first->rank, 1);
    EXPECT_TRUE(first->visible);
    EXPECT_TRUE(moved->visible);
    EXPECT_FALSE(dropped->visible);   // may not move: not drawn
    EXPECT_FALSE(LabelRectsOverlap(first->rect, moved->rect));
    EXPECT_GT(moved->rect.top, first->rect.bottom);   // moved below the first
    // Both visible labels show their white text, the first one over the blue band that a
    // later layer painted.
    EXPECT_EQ(PixelAt(150, 35), RGB(0, 0, 255));
    EXPECT_GT(WhiteIn(first->rect), 0);
    EXPECT_GT(WhiteIn(moved->rect), 0);
    // Nothing white right of the labels.
    EXPECT_EQ(WhiteIn(FRect{0, std::max(first->rect.right, moved->rect.right) + 2, 120, 200}), 0);
}

TEST_F(SceneLabels, SourcesAreKeptAcrossFramesUntilTheSituationChanges) {
    situation->GetTime()->SetRunning(kStopped);   // a running clock changes the situation every frame
    PaintLayer* layer = labelHandler->last;
    scene->DrawNow();
    EXPECT_EQ(layer->built, 1);
    EXPECT_TRUE(layer->offerLate);   // collecting lasts the frame
    EXPECT_FALSE(scene->IsCollectingLabelSources());
    const FRect first = Names()[0]->rect;

    scene->DrawNow();
    EXPECT_EQ(layer->built, 1);   // reused, and still drawn
    EXPECT_EQ(scene->GetLabelSources().CountSources(), 1);
    EXPECT_GT(WhiteIn(first), 0);

    situation->IncrementChangeCount();   // a time step or a new selection does this
    scene->DrawNow();
    EXPECT_EQ(layer->built, 2);
    EXPECT_EQ(scene->GetLabelSources().CountSources(), 1);
    EXPECT_GT(WhiteIn(first), 0);
}

// Labels follow the view: turning the gaze or zooming rebuilds the sources in the next frame,
// so the layers give their names at the new places.
TEST_F(SceneLabels, AViewMoveRebuildsTheSources) {
    situation->GetTime()->SetRunning(kStopped);
    PaintLayer* layer = labelHandler->last;
    scene->DrawNow();
    scene->DrawNow();
    EXPECT_EQ(layer->built, 1);
    TSpherical gaze;
    scene->GetProjector().GetGazeInMainFrame(gaze);
    gaze.longitude += 0.1;
    scene->GetProjector().SetGazeSpherical(scene->GetProjector().GetGazeFrame(), gaze, true);
    scene->DrawNow();
    EXPECT_EQ(layer->built, 2);
    scene->DrawNow();
    EXPECT_EQ(layer->built, 2);
    scene->GetProjector().SetScale(scene->GetProjector().GetScale() * 2.0, true);
    scene->DrawNow();
    EXPECT_EQ(layer->built, 3);
    EXPECT_GT(WhiteIn(Names()[0]->rect), 0);
}

// An object leaving the selection (message 10204) takes its name out of its kind's source;
// another kind's object, or one of another key, takes nothing.
TEST_F(SceneLabels, AnObjectLeavingTheSelectionTakesItsNameOut) {
    situation->GetTime()->SetRunning(kStopped);
    scene->DrawNow();
    ASSERT_EQ(scene->GetLabelSources().CountSources(), 1);
    const TNameList& source = scene->GetLabelSources().GetSource(0);
    ASSERT_EQ(source.GetCount(), 3);
    struct Keyed : scene_test::TestSelection {
        Keyed(int32_t kind, uint32_t key) : TestSelection(1, "x"), mKey(key) { SetLayerKind(kind); }
        uint32_t GetLookupKey(TSituation*) const override { return mKey; }
        uint32_t mKey;
    };
    for (const auto& [kind, key, left] : {std::tuple{7000, 2u, 3}, std::tuple{5000, 9u, 3}, std::tuple{5000, 2u, 2}}) {
        Keyed leaving(kind, key);
        TSelectionMessage message(msg_SelectionLeaving, &leaving, nullptr);
        scene->ReceiveMessage(&message);
        EXPECT_EQ(source.GetCount(), left) << kind << " " << key;
    }
}

TEST_F(SceneLabels, AReservedLabelAreaIsLeftToTheCallerWhilePlacementIsOff) {
    scene->DrawNow();
    std::unique_ptr<TSelection> label = std::make_unique<TestSelection>(1, "Vega");
    EXPECT_FALSE(scene->ReserveLabelArea(10.0f, 10.0f, 1.0, label));
    EXPECT_NE(label, nullptr);
}

// A selected object labels itself in the highlight colour, as a source of its own; once it
// leaves the selection its label goes.
TEST_F(SceneLabels, SelectedObjectsLabelThemselvesInTheHighlightColour) {
    situation->GetTime()->SetRunning(kStopped);
    struct Anchored : scene_test::TestSelection {
        Anchored() : TestSelection(7, "MMMM") { SetLayerKind(5000); }
        std::unique_ptr<TSelection> Clone() const override { return std::make_unique<Anchored>(); }
        bool GetLabelAnchor(TScene*, FPoint& anchor, float& offset) const override {
            anchor = FPoint{90.0f, 100.0f};
            offset = 2.0f;
            return true;
        }
    };
    struct KeepPreferences {
        TSceneFramePreferences saved = GetSceneFramePreferences();
        ~KeepPreferences() { GetSceneFramePreferences() = saved; }
    } keep;
    GetSceneFramePreferences().highlightColour = TRGBColor(0, 0xFFFF, 0);
    auto labelOf = [&]() -> TNameDrawer* {
        for (TNameDrawer* n : Names())
            if (n->text.Length() == 4 && std::memcmp(n->text.TextPtr(), "MMMM", 4) == 0) return n;
        return nullptr;
    };
    Anchored object;
    situation->SetSelection(&object);
    scene->DrawNow();
    TNameDrawer* label = labelOf();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->visible);
    EXPECT_GE(label->rect.left, 100.0f);
    int green = 0;
    for (int y = int(label->rect.top); y < int(label->rect.bottom); ++y)
        for (int x = int(label->rect.left); x < int(label->rect.right); ++x)
            if (const COLORREF c = PixelAt(x, y); GetGValue(c) > 180 && GetRValue(c) < 80 && GetBValue(c) < 80) ++green;
    EXPECT_GT(green, 0);

    situation->SetSelection(nullptr);
    scene->DrawNow();
    EXPECT_EQ(labelOf(), nullptr);
}

}  // namespace
