#pragma once
// CPopupDialog: a dialog window that behaves like a popup: it hides itself as soon as
// another window becomes active, so a click anywhere else dismisses it. Its owner shows it
// again when needed.
#include "framework/windows/dialog_box.h"

class CPopupDialog : public LDialogBox {
public:
    explicit CPopupDialog(LStream* stream) : LDialogBox(stream) {}
    void DeactivatePane() override;
    void OnNativeDeactivate() override { DeactivatePane(); }
};

inline constexpr uint32_t kPopupDialogClassID = 0x50444C47;   // 'PDLG'
