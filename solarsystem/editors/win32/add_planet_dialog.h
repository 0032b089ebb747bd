#pragma once
// TAddPlanetDialog ('AdDP'): the user picks the type and name of a new body of their own
// and, for moons and Earth satellites, its parent; OK adds it and opens its elements window.
#include "framework/windows/dialog_box.h"

inline constexpr uint32_t kAddPlanetDialogClassID = 0x41644450;   // 'AdDP'
constexpr int16_t kAddPlanetDialogLayout = 2310;

class TPlanetPopup;

class TAddPlanetDialog : public LDialogBox {
public:
    explicit TAddPlanetDialog(LStream* stream) : LDialogBox(stream) {}
    ~TAddPlanetDialog() override;

    void OnCreationComplete() override;
    void ReceiveMessage(TMessage* message) override;

private:
    int32_t GetKind();
    // Moons and satellites name their parent in the popup; OK waits for one.
    void ShowParentForKind();
    void UpdateOK();
    void AddAndClose();
};

// Opens the dialog, modeless; null when its layout cannot be made.
TAddPlanetDialog* OpenAddPlanetDialog();
