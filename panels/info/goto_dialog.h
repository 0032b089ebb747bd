#pragma once
// TGotoDialog ('Goto'): the modeless dialog that turns the current scene's view to typed
// coordinates. A tab control chooses the coordinate panel (equatorial or local); switching
// panels carries the typed point over; 'Anti' replaces it by the opposite point; Go centres
// the view on it as one undoable step and closes the dialog. A point that cannot be read
// keeps the dialog open with the typed text. The dialog opens where it was last closed.
#include "foundation/os/window_placement.h"
#include "framework/views/multi_panel_view.h"
#include "framework/windows/dialog_box.h"

class TGotoPanelBase;
class TSpotSelection;

inline constexpr uint32_t kGotoDialogClassID = 0x476F746F;      // 'Goto'
inline constexpr uint32_t kGotoMultipaneClassID = 0x476F4D75;   // 'GoMu'
inline constexpr int16_t kGotoDialogLayout = 3063;
inline constexpr PaneIDT kGotoTabsPaneID = 0x476F746F;          // 'Goto'
inline constexpr PaneIDT kGotoPanelsPaneID = 0x4D756C74;        // 'Mult'
inline constexpr PaneIDT kGotoAnimatePaneID = 0x50616E46;       // 'PanF'
inline constexpr int16_t kGotoUndoTextItem = 53;
inline constexpr int16_t kGotoSound = 9090;
inline constexpr int16_t kGotoCancelSound = 9052;

class TGotoMultipane : public LMultiPanelView {
public:
    explicit TGotoMultipane(LStream* stream) : LMultiPanelView(stream) {}
    // The point of the panel shown so far is carried over to the panel brought forward.
    void BringPanelForward(uint16_t index, bool deleteOld) override;
    // The go-to panel of the panel shown now, or null.
    TGotoPanelBase* CurrentGotoPanel() const;
};

class TGotoDialog : public LDialogBox {
public:
    explicit TGotoDialog(LStream* stream);

    void OnCreationComplete() override;
    void OnHide() override;
    void ReceiveMessage(TMessage* message) override;

    // ---- own operations ----
    // The current panel shows the current scene's view centre.
    virtual void FillFromView();
    // Centres the current scene on the panel's point: 900 when done (or nothing to do
    // without a scene), 901 when the point could not be read and the dialog stays.
    virtual int32_t Go();

    TGotoMultipane* GetPanels() const;

    // Opens a new dialog with the application as its supercommander; null when the layout
    // gives none.
    static TGotoDialog* Open();
    // Where the dialog stood when last hidden (unset at first).
    static TWindowPlacement& Placement();

private:
    void StoreLastTab();
    void ShowLastTab();
    void Close();
    bool mPlacementStored = false;
};

// Opens the dialog for the situation's go-to command (for the scene services).
void OpenGotoDialog();
// The layout classes of the dialog and its panels.
void RegisterGotoDialogClasses();
