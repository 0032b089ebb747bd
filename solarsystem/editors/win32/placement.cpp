// The saved placement of the orbital-elements windows.
#include "solarsystem/editors/win32/placement.h"
#include "solarsystem/editors/win32/solarsystem_editors_services.h"

#include <windows.h>

#include "foundation/os/window_placement.h"
#include "framework/windows/window.h"
#include "solarsystem/editors/body_edit_session.h"

namespace {

// The preferences' placement the windows read and write, else one kept for the run.
TWindowPlacement gRunPlacement;

// The services are asked at each call, so a placement installed later is used from then on. Reads
// and writes go through the same reference.
TWindowPlacement& Placement() {
    TWindowPlacement* kept = SolarSystemEditorsServices().elementsPlacement;
    return kept != nullptr ? *kept : gRunPlacement;
}

TPlacementRect WorkArea() {
    // The preset 1024 by 768 area stands in when the system call fails. RECT lists left before top
    // and TPlacementRect top before left, so a 1920 by 1040 area becomes {0, 0, 1040, 1920}.
    RECT area{0, 0, 1024, 768};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return TPlacementRect{int16_t(area.top), int16_t(area.left), int16_t(area.bottom), int16_t(area.right)};
}

}  // namespace

void PlaceElementsWindow(LWindow& window) {
    const TWindowPlacement& placement = Placement();
    if (!placement.IsSet()) return;
    const TPlacementRect saved{placement.top, placement.left, placement.bottom, placement.right};
    const TPlacementRect placed = ClampPlacementToWorkArea(saved, WorkArea());
    window.MoveToGlobal(QDPoint{placed.top, placed.left});
    const int16_t width = int16_t(placed.right - placed.left), height = int16_t(placed.bottom - placed.top);
    // A placement without a positive width and height only moves the window, which then keeps its
    // layout's size.
    if (width > 0 && height > 0) window.ResizeContentTo(width, height);
}

void StoreElementsWindowPlacement(const QDRect& content) {
    Placement().Keep(content);
}
