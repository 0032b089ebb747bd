#pragma once
// A sky view in a real window that takes real input: mouse presses, the wheel and keys
// posted to the host window reach the scene as the framework's window procedures hand them
// on. The mouse button and modifier keys are held through the key-state seam, and a drag
// walks the pointer along a path (SetCursorPos) while the button is held, then queues the
// release that ends the drag loop.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <cmath>
#include <memory>
#include <set>
#include <vector>
#include <windows.h>

#include "foundation/geometry/vectors.h"
#include "foundation/messaging/command_status.h"
#include "foundation/os/event_record.h"
#include "foundation/os/windows_os.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "framework/panes/pane_types.h"
#include "framework/winproc/window_procs.h"
#include "render/port/tavrin_gdi.h"
#include "scene/layers/handler_list.h"
#include "scene/options/options.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "scene/tracking/scene_tools.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/support/win32/pointer_moves.h"
#include "toolbox/win32/system_events.h"
#include "support/angle_units.h"
#include "tests/support/scene_fields.h"

namespace scene_input {

using caelix_test::kDegree;
constexpr int16_t kWidth = 400;
constexpr int16_t kHeight = 300;

// The keys and buttons the seam reports held, and the pointer path of a drag.
struct HeldInput {
    std::set<int> keys;
    std::vector<POINT> path;   // screen points, one per poll of the button
    size_t next = 0;
    HWND releaseTo = nullptr;
    bool releasePosted = false;
};
inline HeldInput gHeld;

using caelix_test::MovePointer;

// Polls of the button that still find it held, the pointer kept at the path's end: the
// display may report an earlier place late, and the last point must be read before the
// release is queued.
constexpr size_t kPollsHeldAtTheEnd = 6;

inline bool HeldKey(int key) {
    if (key == VK_LBUTTON && !gHeld.path.empty()) {
        if (gHeld.next < gHeld.path.size()) {
            MovePointer(gHeld.path[gHeld.next]);
            ++gHeld.next;
        } else if (gHeld.next < gHeld.path.size() + kPollsHeldAtTheEnd) {
            MovePointer(gHeld.path.back());   // a late report of an earlier place may have moved it back
            ++gHeld.next;
        } else if (!gHeld.releasePosted) {
            const POINT last = gHeld.path.back();
            POINT client = last;
            ScreenToClient(gHeld.releaseTo, &client);
            PostMessageA(gHeld.releaseTo, WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
            gHeld.releasePosted = true;
        }
        return true;   // only the queued release ends the drag
    }
    return gHeld.keys.count(key) != 0;
}

using CountingLayer = scene_test::FillLayer;
using CountingLH = scene_test::FillLH;

using scene_test::PlacedObject;

// A layer holding one known object, found by a point within its pick distance.
class ObjectLayer : public scene_test::OptionedLayer {
public:
    using OptionedLayer::OptionedLayer;
    void Draw(TScene*, intptr_t, bool) override {}
    TSelection* FindObjectAt(TScene* scene, int32_t v, int32_t h, bool, double) override {
        if (!object) return nullptr;
        TCartesian at;
        if (!scene->GetProjector().UnprojectToFrame(kFrameJ2000, FPoint{float(v), float(h)}, at)) return nullptr;
        TCartesian direction;
        object->GetDirection(nullptr, direction, 0.0);
        auto found = object->Clone();
        found->SetPickDistance(AngleBetween(at, direction, false));
        return found.release();
    }
    // The object and the others, each within the radius (radians) of the point.
    void ForEachObjectInView(TSelectionList& list, TScene* scene, float x, float y, double radius) override {
        TCartesian at;
        if (!scene->GetProjector().UnprojectToFrame(kFrameJ2000, FPoint{y, x}, at)) return;
        std::vector<const PlacedObject*> all;
        if (object) all.push_back(object.get());
        for (const auto& other : others) all.push_back(other.get());
        for (const PlacedObject* candidate : all) {
            TCartesian direction;
            candidate->GetDirection(nullptr, direction, 0.0);
            if (AngleBetween(at, direction, false) <= radius) list.Append(candidate->Clone());
        }
    }
    // Records each offer of the cursor; takes it when asked to.
    bool AdjustCursor(TScene*, int32_t v, int32_t h) override {
        cursorOffers.push_back(QDPoint{int16_t(v), int16_t(h)});
        return takesCursor;
    }
    std::unique_ptr<PlacedObject> object;
    std::vector<std::unique_ptr<PlacedObject>> others;
    std::vector<QDPoint> cursorOffers;
    bool takesCursor = false;
};

using ObjectLH = scene_test::MadeLayerLH<ObjectLayer, 9100>;

// A sky object whose direction (frame 4) turns about the pole with the situation's time:
// 10 degrees a day along the equator.
class MovingSelection : public TSelection {
public:
    explicit MovingSelection(double startDay) : mStartDay(startDay) {}
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<MovingSelection>(mStartDay); }
    void GetDirection(TSituation* situation, TCartesian& out, double) const override {
        const double days = situation->GetTime()->GetJulianDay() - mStartDay;
        out.SetFromSpherical(TSpherical(1.0 + days * 10.0 * kDegree, 0.3, 1.0));
    }
    void GetDisplayName(LString& name, TSituation*, bool) const override { name.AssignRaw("mover", 5); }
    bool IsSameObject(const TSelection& other) const override {
        return dynamic_cast<const MovingSelection*>(&other) != nullptr;
    }

private:
    double mStartDay;
};

class SceneInputTest : public scene_test::SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        mSavedPreferences = GetScenePreferences();
        GetCursorPos(&mSavedCursor);
        GetScenePreferences().animate = false;
        gHeld = HeldInput{};
        SetKeyDownSource(&HeldKey);
        auto handler = std::make_unique<CountingLH>();
        layers = handler.get();
        handlerList.AddHandler(std::move(handler), false);
        auto objectHandler = std::make_unique<ObjectLH>();
        objectLayers = objectHandler.get();
        handlerList.AddHandler(std::move(objectHandler), false);
        PutSceneHandlerList(&handlerList);
        // The situation keeps its own undo history: a second undoer would own its actions too.
        situation = std::make_unique<TSituation>();
        PutSceneHandlerList(nullptr);
        SetCurrentSceneTool(kToolSelect);
        LPane::SetDefaultSuperView(host.get());
        scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, kWidth, kHeight), ViewRecord{}, situation.get(), -1.0, true);
        scene->CompleteCreation();
        scene->StopTimer();
        // The host window hands its input on as the framework's windows do.
        SetWindowLongPtrA(host->Window(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(host.get()));
        mHostProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(host->Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&InputProc)));
        gFixture = this;
        ShowWindow(host->Window(), SW_SHOW);
        caelix_test::PumpPending();
    }
    void TearDown() override {
        SetKeyDownSource(nullptr);
        if (host) SetWindowLongPtrA(host->Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(mHostProc));
        gFixture = nullptr;
        delete scene;
        scene = nullptr;
        SetCurrentSceneTool(kToolSelect);
        SceneWindowTest::TearDown();
        situation.reset();
        GetScenePreferences() = mSavedPreferences;
        // Later tests find the pointer where it was, also after a late report of a drag's place.
        MovePointer(mSavedCursor);
        caelix_test::PumpPending();
        MovePointer(mSavedCursor);
    }

    static LRESULT CALLBACK InputProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        SceneInputTest* self = gFixture;
        switch (message) {
            case WM_LBUTTONDOWN:
            case WM_RBUTTONDOWN:
            case WM_LBUTTONUP:
                return LViewClassProc(window, message, wParam, lParam);
            case WM_MOUSEWHEEL: {
                POINT p{int16_t(LOWORD(lParam)), int16_t(HIWORD(lParam))};
                ScreenToClient(window, &p);
                self->host->HandleMouseWheel(QDPoint{int16_t(p.y), int16_t(p.x)}, TWindowsOS::GetModifierFlags(),
                                             kWheelAxisVertical, int32_t(int16_t(HIWORD(wParam))) / WHEEL_DELTA);
                return 0;
            }
            case WM_KEYDOWN:
            case WM_CHAR: {
                if (self->scene != nullptr) self->scene->DispatchKey(gToolboxEventRecord);
                return 0;
            }
            case WM_APP:   // sent from another thread while an animation runs
                delete self->scene;
                self->scene = nullptr;
                return 0;
            default:
                return CallWindowProcA(self->mHostProc, window, message, wParam, lParam);
        }
    }

    // Dispatches what is queued, each message's event record made first as the main loop does.
    void Pump() {
        MSG message{};
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            MakeEventRecordFromMessage(message, gToolboxEventRecord);
            if (message.message == WM_KEYDOWN && (message.wParam < VK_LEFT || message.wParam > VK_DOWN)) continue;
            DispatchMessageA(&message);
        }
    }

    POINT ScreenPoint(int h, int v) const {
        POINT p{h, v};
        ClientToScreen(host->Window(), &p);
        return p;
    }

    // A press at from, the pointer walked to to in steps, the release queued at the end.
    void Drag(POINT from, POINT to, int steps) {
        gHeld.path.clear();
        for (int i = 1; i <= steps; ++i)
            gHeld.path.push_back(ScreenPoint(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps));
        gHeld.next = 0;
        gHeld.releaseTo = host->Window();
        gHeld.releasePosted = false;
        MovePointer(ScreenPoint(from.x, from.y));
        PostMessageA(host->Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        Pump();
        gHeld.path.clear();
        Pump();
    }

    void Wheel(int h, int v, int notches) {
        const POINT p = ScreenPoint(h, v);
        MovePointer(p);
        PostMessageA(host->Window(), WM_MOUSEWHEEL, MAKEWPARAM(0, int16_t(notches * WHEEL_DELTA)), MAKELPARAM(p.x, p.y));
        Pump();
    }

    // The direction under a pane point, in frame 4, and where a frame-4 direction is drawn.
    TCartesian DirectionAt(int h, int v) {
        TCartesian d;
        EXPECT_TRUE(scene->GetProjector().UnprojectToFrame(kFrameJ2000, FPoint{float(v), float(h)}, d));
        return d;
    }
    FPoint PointOf(const TCartesian& direction) {
        FPoint p;
        scene->GetProjector().ProjectFromFrame(kFrameJ2000, direction, p);
        return p;
    }
    TSpherical LocalGaze() {
        TSpherical s;
        scene->GetProjector().GetGazeInMainFrame(s);
        return s;
    }
    TCartesian GazeDirection() {
        TCartesian d;
        scene->GetProjector().GetGazeInFrame(kFrameJ2000, d);
        return d;
    }
    void Undo() { situation->DispatchCommand(cmd_Undo, nullptr); }
    void Redo() { situation->DispatchCommand(cmd_Redo, nullptr); }

    // A key as the window gets it: a character, or the key-down of an arrow.
    void Key(WPARAM key, bool character = true) {
        PostMessageA(host->Window(), character ? WM_CHAR : WM_KEYDOWN, key, 0);
        Pump();
    }
    // A press and release at a pane point with the button let go at once.
    void Click(int h, int v) {
        MovePointer(ScreenPoint(h, v));
        gHeld.path.clear();
        PostMessageA(host->Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(h, v));
        PostMessageA(host->Window(), WM_LBUTTONUP, 0, MAKELPARAM(h, v));
        Pump();
    }
    // A click with a modifier held (VK_SHIFT with MK_SHIFT, VK_CONTROL with MK_CONTROL), as
    // the press reports it.
    void ClickWith(int key, WPARAM flag, int h, int v) {
        gHeld.keys = {key};
        MovePointer(ScreenPoint(h, v));
        gHeld.path.clear();
        PostMessageA(host->Window(), WM_LBUTTONDOWN, MK_LBUTTON | flag, MAKELPARAM(h, v));
        PostMessageA(host->Window(), WM_LBUTTONUP, flag, MAKELPARAM(h, v));
        Pump();
        gHeld.keys.clear();
    }
    bool CommandEnabled(CommandT command) {
        bool enabled = false;
        bool usesMark = false;
        uint16_t mark = 0;
        unsigned char text[256] = {0};
        scene->GetCommandStatus(command, enabled, usesMark, mark, text);
        return enabled;
    }

    TLHList handlerList;
    CountingLH* layers = nullptr;
    ObjectLH* objectLayers = nullptr;
    std::unique_ptr<TSituation> situation;
    TScene* scene = nullptr;
    TScenePreferences mSavedPreferences;
    WNDPROC mHostProc = nullptr;
    POINT mSavedCursor{};
    static inline SceneInputTest* gFixture = nullptr;
};

inline double AngleBetweenDirections(const TCartesian& a, const TCartesian& b) { return AngleBetween(a, b, false); }

}  // namespace scene_input
