#include "panels/calendar/popup_dialog.h"

void CPopupDialog::DeactivatePane() {
    LDialogBox::DeactivatePane();
    HidePane();
}
