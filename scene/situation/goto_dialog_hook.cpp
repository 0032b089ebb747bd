/*
 * Holds one program-wide function pointer, null until an opener is set.
 */
#include "scene/situation/goto_dialog_hook.h"

namespace {
TGotoDialogOpener gOpener = nullptr;
}

void SetGotoDialogOpener(TGotoDialogOpener opener) { gOpener = opener; }
TGotoDialogOpener GetGotoDialogOpener() { return gOpener; }
