#pragma once
// TLocationDialog: the window in which the user chooses where the observer stands. It edits
// a working copy of a location held by a private situation; OK hands a copy of it to the
// document's scene as one undoable view change, Cancel and closing leave the document as
// it was. The same class with another layout edits the home location.
#include <memory>

#include "framework/framework_messages.h"
#include "framework/windows/dialog_box.h"
#include "location/dialog/location_dialog_messages.h"
#include "location/location.h"

class LView;
class TPlanetPopup;
class TScene;
class TSituation;

// Layouts of the dialog and of its field groups.
enum : int16_t {
    kLocationDialogLayout = 2000,
    kHomeLocationDialogLayout = 2003,
    kSurfaceFieldsLayout = 2020,
    kCentreFieldsLayout = 2021,
    kFixedAnchorFieldsLayout = 2022,
    kOrbitAnchorFieldsLayout = 2023,
    kSpaceFieldsLayout = 2030,
    kSpaceShipFieldsLayout = 2035,
    kNoFieldsLayout = 32767,
};

// Pane ids and messages the dialog answers.
enum : int32_t {
    kUndoLocationText = 68,
};
inline constexpr PaneIDT kBodyPopupID = 0x506C506F;     // 'PlPo'
inline constexpr PaneIDT kKindPopupID = 0x4C6F4B69;     // 'LoKi'
inline constexpr PaneIDT kSpacePopupID = 0x4865506F;    // 'HePo'
inline constexpr PaneIDT kNiceCaptionID = 0x4E696365;   // 'Nice'
inline constexpr PaneIDT kGoHomeID = 0x47657453;        // 'GetS'
inline constexpr uint32_t kLocationDialogClassID = 0x4C6F4469;   // 'LoDi'

// The layout of the field group that edits a location of that kind and state.
int16_t DialogPaneIdOf(const TLocation& location);

class TLocationDialog : public LDialogBox, public TLocationAssociationMixin {
public:
    explicit TLocationDialog(LStream* stream);
    ~TLocationDialog() override;

    void OnCreationComplete() override;
    void ReceiveMessage(TMessage* message) override;

    // Opens on a copy of the situation's location; OK applies to that situation.
    void SetupFromSituation(TSituation* situation);
    // Opens on a copy of a bare location (the home location): no situation to apply to.
    void SetupFromLocation(const TLocation& location);
    // The sky window drawn before a change is applied.
    void SetOwnerWindow(LWindow* window) { mOwnerWindow = window; }
    // The scene that shows the document's situation, or null.
    TScene* FindScene() const;

    TLocation* GetWorkingLocation() const { return mWorkingLocation; }
    TSituation* GetWorkingSituation() const { return mWorkingSituation.get(); }
    TSituation* GetDocumentSituation() const { return mDocumentSituation; }
    LPane* GetFieldGroup() const { return mFieldGroup; }

    // Kind popup items: 1 surface, 2 centre, 3 fixed in space above, 4 in the orbit frame,
    // 6 in space; others change nothing.
    void ChooseKind(int32_t item);

private:
    void SetWorkingLocation(TLocation* location);
    // The working situation takes the location, which becomes the working one.
    void AdoptWorkingLocation(std::unique_ptr<TLocation> location);
    void HandOutWorkingLocation(LView& parent);
    void RebuildFieldGroup();
    // A dialog grown past the bottom of the screen moves up, so its buttons stay reachable.
    void KeepOnScreen();
    void ShowKindInPopups(int16_t paneId);
    void ShowDescription();
    // Names typed into the place list and not yet taken are taken (the row they name is
    // selected) before OK or Set Home reads the place; false, the user told, when no row is named.
    bool SettlePlaceTyping();
    // Whatever was typed is taken before OK or Set Home, or refused with the dialog open.
    bool TakeTypedPlace();
    bool MakeSurfaceLocation();
    void MakeSpaceLocation();
    // Whether OK flies to the place: never between bodies unless the preferences allow it.
    bool AnimatesTo(const TLocation& working) const;
    void ApplyAndClose();
    void GoHome();
    void MakeHome();

    TPlanetPopup* mBodyPopup = nullptr;
    LPane* mFieldGroup = nullptr;                    // a sub-pane: the view hierarchy owns it
    std::unique_ptr<TSituation> mWorkingSituation;   // holds the working location
    TLocation* mWorkingLocation = nullptr;
    TSituation* mDocumentSituation = nullptr;        // not owned
    LWindow* mOwnerWindow = nullptr;                 // not owned
};

// Command 4002: the dialog on the situation's location, modeless; the sky window is drawn
// before OK applies. Null when the layout cannot be made.
TLocationDialog* OpenLocationDialog(TSituation* situation, LWindow* skyWindow);
// Command 4017: the home location dialog, modeless.
TLocationDialog* OpenHomeLocationDialog();
// The first start's question: the home location dialog, run modally until a button ends
// it. True when a home location was set through it.
bool AskHomeLocation();
// Test seam: called once the dialog is shown, before the modal run, so that a test can fill
// its fields and post the clicks of its buttons; null leaves the answer to the user.
using HomeDialogDriver = void (*)(TLocationDialog& dialog);
void SetHomeDialogDriver(HomeDialogDriver driver);

void RegisterLocationDialogClasses();
