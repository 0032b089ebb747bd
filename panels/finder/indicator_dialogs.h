#pragma once
// The finder indicators' dialogs. TAddIndicatorDialog ('AdIn', layout 10100) makes an
// indicator of the chosen kind and opens its edit dialog; TEditIndicatorDialog ('EdIn',
// layouts 10101-10104) edits a working copy and carries it back at OK. A dialog of a listed
// indicator closes itself when that indicator is destroyed (Delete in another dialog, the
// end of the program); one of a new indicator owns it until OK lists it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/geometry/vectors.h"
#include "framework/windows/dialog_box.h"
#include "layers/finder/indicator.h"
#include "layers/finder/indicator_dialog_port.h"
#include "scene/options/scene_association.h"
#include "toolbox/result_codes.h"

class LEditText;
class TIndicator;
class TScene;
class TSituation;

inline constexpr uint32_t kAddIndicatorDialogClassID = FourCC("AdIn");
inline constexpr uint32_t kEditIndicatorDialogClassID = FourCC("EdIn");
inline constexpr int16_t kAddIndicatorLayout = 10100;

class TAddIndicatorDialog : public LDialogBox, public TSceneAssociationMixin {
public:
    explicit TAddIndicatorDialog(LStream* stream) : LDialogBox(stream) {}
    ~TAddIndicatorDialog() override;

    // A dialog whose scene goes closes.
    void SetScene(TSceneAssociationHost* scene) override;
    void ReceiveMessage(TMessage* message) override;

    // Where the new indicator goes: centred with the offsets, or fixed at the direction.
    void SetCentred(int16_t dv, int16_t dh);
    void SetFixed(const TCartesian& direction, int32_t frame, int16_t dv, int16_t dh);

private:
    void CreateIndicator();

    bool mCentred = true;
    int16_t mVerticalOffset = 0;
    int16_t mHorizontalOffset = 0;
    bool mHasFixedPosition = false;
    TCartesian mFixedPosition{0.0, 0.0, 1.0};
    int32_t mFrame = 4;
    bool mClosing = false;
};

class TEditIndicatorDialog : public LDialogBox, public TSceneAssociationMixin, public TIndicatorDialogPort {
public:
    explicit TEditIndicatorDialog(LStream* stream) : LDialogBox(stream) {}
    ~TEditIndicatorDialog() override;

    // Builds the placement panels and takes a working copy. A new indicator (not yet in
    // the finder list) is handed over with its ownership.
    void SetIndicator(TIndicator* listed);
    void SetIndicator(std::unique_ptr<TIndicator> created);
    void SetScene(TSceneAssociationHost* scene) override;
    void ReceiveMessage(TMessage* message) override;

    TIndicator* GetIndicator() const { return mIndicator; }
    TIndicator* GetWorkingCopy() const { return mWorkingCopy.get(); }
    TScene* GetScene() const;

    // ---- what the indicators' edit protocol reaches of the dialog ----
    bool HasControl(uint32_t paneId) const override;
    void GetText(uint32_t paneId, LString& out) const override;
    void SetText(uint32_t paneId, const LString& text) override;
    int32_t GetValue(uint32_t paneId) const override;
    void SetValue(uint32_t paneId, int32_t value) override;
    bool GetColour(uint32_t paneId, TRGBColor& colour) const override;
    void SetColour(uint32_t paneId, const TRGBColor& colour) override;
    void SetEnabled(uint32_t paneId, bool enabled) override;
    void ShowControl(uint32_t paneId) override;
    void Listen(uint32_t paneId) override;
    void SelectAndTarget(uint32_t paneId) override;
    bool SetListening(bool on) override;
    bool EditsListedIndicator() const override { return mOwned == nullptr; }
    void OpenCalculator(TIndicator& indicator) override;

private:
    void TakeIndicator(TIndicator* indicator);
    void CheckAngleFieldsWhenLeft();
    // An angle field left: what its rule refuses is told (the field named) and goes back.
    void LeaveAngleField(uint32_t paneId);
    // The first angle field whose text is refused, told and put back; 0 when none is.
    uint32_t RefuseUnreadableAngleField();
    void TellRefusedAngle(uint32_t paneId);
    // The field shows the text it had before the user typed, and the copy its former values.
    void RestoreAngleField(uint32_t paneId);
    // The copy's values before the user began typing in a field.
    void NoteTypingIn(uint32_t paneId);
    void ForgetTyping();
    void Keep();
    void Delete();
    void Close();
    TSituation* GetSituation() const;

    TIndicator* mIndicator = nullptr;            // listed (not owned) or mOwned
    std::unique_ptr<TIndicator> mOwned;          // the new indicator until OK lists it
    std::unique_ptr<TIndicator> mWorkingCopy;    // every change goes here first
    std::vector<LEditText*> mCheckedFields;      // the angle fields with a leave action
    std::map<uint32_t, std::string> mShownText;  // the text each field had when it was last filled or taken
    uint32_t mTypedPane = 0;                     // the field being typed in, since it was entered
    std::unique_ptr<TIndicator> mBeforeTyping;   // the copy as it was before that
    bool mClosing = false;
};

// Opens the add dialog for the scene's view centre; null when the layout makes none.
TAddIndicatorDialog* OpenAddIndicatorDialog(TScene* scene);
// Opens it for an indicator fixed at the direction (J2000 equatorial frame), dv and dh the
// pixel offsets of the aimed-at point from the view centre.
TAddIndicatorDialog* OpenAddIndicatorDialogAt(TScene* scene, const TCartesian& direction, int16_t dv, int16_t dh);
// Opens the edit dialog of the indicator's kind, filled; null when its layout makes none.
TEditIndicatorDialog* OpenIndicatorEditDialog(TIndicator* listed, TScene* scene);
TEditIndicatorDialog* OpenNewIndicatorEditDialog(std::unique_ptr<TIndicator> created, TScene* scene);
