#pragma once
// TSceneScroller ('SSce'): the scroller around the sky window's scene. Its bars do not
// scroll an image, they turn the view: the vertical bar is the view's latitude, the
// horizontal bar 360 degrees less its longitude. A bar gesture (press to release) is one
// undoable step. Command 7003 slides the bars (and the bottom strip's displays) out of the
// window or back; the scroller follows the side panels' strip and, when narrow, narrows
// the time and location displays of the bottom strip so the horizontal bar stays usable.
// In the window's command chain it sits between the scene and the situation.
#include <cstdint>
#include <memory>

#include "foundation/geometry/vectors.h"
#include "framework/commander/commander.h"
#include "framework/views/scroller_view.h"
#include "scene/scene_commands.h"

class TScene;
class TSelection;

constexpr uint32_t kSceneScrollerClassID = 0x53536365;   // 'SSce'
constexpr PaneIDT kSceneScrollerPaneID = 0x53635363;     // 'ScSc'
constexpr PaneIDT kScrolledScenePaneID = 0x536B7956;     // 'SkyV'
constexpr PaneIDT kTimeDisplayPaneID = 0x54696D44;       // 'TimD'
constexpr PaneIDT kLocationDisplayPaneID = 0x4C6F6344;   // 'LocD'

// The scroll-bar preference: the application's (the scene services' field) or, without
// one, the scrollers' own. New windows start from it, 7003 changes it.
bool& ScrollBarPreference();

class TSceneScroller : public LScrollerView, public LCommander {
public:
    explicit TSceneScroller(LStream* stream);
    ~TSceneScroller() override;

    // Called once the window's panes exist: the scene becomes the scrolled view and the
    // bars start in the state the preference asks for.
    void AttachScene();

    void GrowFrameBy(int16_t dw, int16_t dh, bool refresh) override;
    void DrawContent() override;
    void AdjustScrollBars() override;
    void ReceiveMessage(TMessage* message) override;
    void ScrollVerticallyByPart(int16_t part) override;
    void ScrollHorizontallyByPart(int16_t part) override;
    void ScrollToBarValue(LScrollBar* bar, int32_t value) override;
    bool HandleCommand(CommandT command, void* parameter) override;
    void GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                          unsigned char* itemText) override;

    bool AreBarsShown() const { return mBarsShown; }
    TScene* GetScene() const { return mScene; }

private:
    void TurnByPart(int16_t part, bool vertical);
    void DrawInteractive(LScrollBar* bar);
    void BeginGesture();
    void EndGesture();
    void FollowSidePanel(TMessage* message);
    void ToggleBars();
    void SlideBars(int sign);
    void SetBarsAndDisplaysVisible(bool visible);
    void SetResizeBox(bool on);
    void LayOutBottomStrip();

    bool mBarsShown = false;
    TSpherical mSavedGaze{0.0, 0.0, 1.0};
    std::unique_ptr<TSelection> mSavedSelection;
    bool mGestureStarted = false;
    QDRect mHeldRect{};
    TScene* mScene = nullptr;
};
