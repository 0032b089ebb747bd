#pragma once
// TCXToolbarView ('CXTo'): the sky window's toolbar, bound to one scene. It gives its
// controls their help texts, hands the scene to its scene-bound controls, keeps the place
// name and the status word up to date, takes typed elevations, opens the Moon-phase date
// popup, and hides or shows itself (command 4490). TTimeToolbar ('TiTo') also keeps its
// centre group centred and its left edge against the side tab strip.
#include <memory>
#include <optional>
#include <vector>

#include "foundation/messaging/broadcaster.h"
#include "panels/panel_commands.h"
#include "panels/toolbar/toolbar_view.h"
#include "scene/options/scene_association.h"

class LControl;
class LDialogBox;
class TCalendar;
class TFastHandleStream;
class TScene;

inline constexpr uint32_t kSceneToolbarClassID = 0x4358546F;   // 'CXTo'
inline constexpr uint32_t kTimeToolbarClassID = 0x5469546F;    // 'TiTo'
inline constexpr PaneIDT kToolbarPaneID = 0x546F6C42;          // 'TolB'

class TCXToolbarView : public TToolbarView, public TSceneAssociationMixin, public LListener {
public:
    explicit TCXToolbarView(LStream* stream);
    ~TCXToolbarView() override;

    void OnCreationComplete() override;
    void ToggleSlide() override;
    void SlideStep() override;
    bool HandleCommand(CommandT command, void* parameter) override;
    // Return, Enter or Tab in the typed elevation leave it, so that it is read whole.
    bool HandleKey(const ToolboxEventRecord& event) override;
    void GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                          unsigned char* itemText) override;
    void SetScene(TSceneAssociationHost* scene) override;
    void ReceiveMessage(TMessage* message) override;

    void UpdateLocationName();
    void UpdateStatusWord();
    void OpenCalendarPopup();
    void HideCalendarPopup();

    TScene* GetScene() const;
    LDialogBox* GetCalendarPopup() const { return mCalendarPopup; }
    TCalendar* GetCalendarControl() const { return mCalendarControl; }

private:
    void SendToScene(int32_t number);
    void TakeTypedElevation();
    // The typed elevation is left: a text the place does not take is told and goes back.
    void LeaveTypedElevation();
    TLocation* CurrentLocation() const;
    void SetLocalDateFromCalendar(bool wholeDateAndTime);
    void SetTodayKeepingTime();
    void ZoomGraph(bool inwards);

    LControl* mStatusControl = nullptr;   // not owned
    LDialogBox* mCalendarPopup = nullptr;  // owned
    TCalendar* mCalendarControl = nullptr; // owned by the popup
    // The field shows the place's elevation; it follows the place unless it is being typed in.
    void ShowElevation();
    void FollowElevation();
    std::optional<double> mElevationBeforeTyping;   // the place's, while its field is typed in
    std::unique_ptr<TFastHandleStream> mElevationSnapshot;   // the document before that typing
};

class TTimeToolbar : public TCXToolbarView {
public:
    explicit TTimeToolbar(LStream* stream) : TCXToolbarView(stream) {}

    void OnCreationComplete() override;
    void GrowFrameBy(int16_t dw, int16_t dh, bool refresh) override;
    void ReceiveMessage(TMessage* message) override;

    // The pages of a row too narrow for its controls: the chevron 'More' at the row's end
    // turns to the next (after the last, the first again).
    void ShowNextPage();
    int32_t GetPageOffset() const { return mPageOffset; }
    // The controls the row hides for want of room on this page.
    const std::vector<LPane*>& GetCutControls() const { return mCutControls; }

private:
    // A control that would be cut by the toolbar's (or the window's) right edge is hidden
    // until the toolbar is wide enough for the whole of it, or its page is turned to; a row
    // that fits shows from its start, as does one asked to.
    void ShowWholeControlsOnly(bool nextPage = false, bool fromStart = false);
    std::vector<LPane*> mCutControls;   // hidden here, not by their owners
    int32_t mPageOffset = 0;            // how far the row is shifted left
};
