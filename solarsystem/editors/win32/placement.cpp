// The saved placement of the orbital-elements windows.
#include "solarsystem/editors/win32/placement.h"
#include "toolbox/hook_list.h"

#include <windows.h>

#include "foundation/os/window_placement.h"
#include "framework/windows/window.h"
#include "solarsystem/editors/body_edit_session.h"

namespace {

TWindowPlacement gRunPlacement;
TWindowPlacement* gPlacement = &gRunPlacement;
const THookName kElementsPlaceHook("solarsystem/editors: elements window placement",
                                    [] { return gPlacement != &gRunPlacement; });

TPlacementRect WorkArea() {
    RECT area{0, 0, 1024, 768};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return TPlacementRect{int16_t(area.top), int16_t(area.left), int16_t(area.bottom), int16_t(area.right)};
}

}  // namespace

void SetElementsWindowPlacement(TWindowPlacement* placement) {
    gPlacement = placement != nullptr ? placement : &gRunPlacement;
}

void PlaceElementsWindow(LWindow& window) {
    if (!gPlacement->IsSet()) return;
    const TPlacementRect saved{gPlacement->top, gPlacement->left, gPlacement->bottom, gPlacement->right};
    const TPlacementRect placed = ClampPlacementToWorkArea(saved, WorkArea());
    window.MoveToGlobal(QDPoint{placed.top, placed.left});
    const int16_t width = int16_t(placed.right - placed.left), height = int16_t(placed.bottom - placed.top);
    if (width > 0 && height > 0) window.ResizeContentTo(width, height);
}

void StoreElementsWindowPlacement(const QDRect& content) {
    gPlacement->top = content.top;
    gPlacement->left = content.left;
    gPlacement->bottom = content.bottom;
    gPlacement->right = content.right;
    gPlacement->firstFlag = false;
}
