/*
 * Areas enter a shared list when constructed and leave it when destroyed, and one drag at a time
 * runs over that list through two file-level variables. TrackDragOver searches the list, marks the
 * found area able to accept and makes it current. ReceiveDrop does no search: it uses the area and
 * flag that tracking left, so a drop must follow a track call.
 */
#include "framework/dragdrop/drop_area.h"
#include "foundation/core/exceptions.h"
#include "framework/panes/pane.h"
#include "framework/views/view.h"
#include "framework/windows/window.h"
#include "toolbox/win32/ports.h"
#include <algorithm>
#include <vector>

namespace {

struct AreaItem {
    LDropArea* area;
    DropWindowKey key;
};

std::vector<AreaItem>& Areas() {
    static std::vector<AreaItem> areas;
    return areas;
}

LDropArea* gCurrentArea = nullptr;
// Passed on as mayHilite, so an area entered first, as when a drag starts inside it, is not
// hilited until the drag has left an area or been over none.
bool gHasLeft = false;

}  // namespace

LDropArea::LDropArea(DropWindowKey key) : mWindowKey(key) { Areas().push_back({this, key}); }

LDropArea::~LDropArea() {
    auto& areas = Areas();
    auto it = std::find_if(areas.begin(), areas.end(), [this](const AreaItem& i) { return i.area == this; });
    if (it != areas.end()) areas.erase(it);
    if (gCurrentArea == this) gCurrentArea = nullptr;
}

// Asks about item 0 only. The base ItemIsAcceptable refuses, so a subclass must override one of
// the two to get drags.
bool LDropArea::DragIsAcceptable(DragReference drag) {
    FocusDropArea();
    return ItemIsAcceptable(drag, 0);
}

void LDropArea::EnterDropArea(DragReference drag, bool mayHilite) {
    if (!mayHilite) return;
    FocusDropArea();
    mHilited = 1;
    HiliteDropArea(drag);
}

void LDropArea::LeaveDropArea(DragReference drag) {
    if (mHilited) {
        FocusDropArea();
        mHilited = 0;
        UnhiliteDropArea(drag);
    }
    // Cleared even without a hilite, so ReceiveDrop refuses this area until tracking marks it
    // again.
    mCanAccept = 0;
}

void LDropArea::ReceiveDragAndDrop(DragReference drag) {
    FocusDropArea();
    ReceiveDragItem(drag, 0, 0, QDRect{});
}

DropWindowKey DropWindowKeyOf(LPane* pane) {
    return pane != nullptr ? reinterpret_cast<DropWindowKey>(pane->GetOwnerWindow()) : 0;
}

LDragAndDrop::LDragAndDrop(DropWindowKey key, LPane* pane) : LDropArea(key), mPane(pane) {
    if (mPane != nullptr) mPane->GetDropTarget();
}

bool LDragAndDrop::PointInDropArea(QDPoint screenPoint) {
    if (mPane == nullptr) return false;
    mPane->ScreenPointToWindow(screenPoint);
    return mPane->AcceptsHitAt(screenPoint.h, screenPoint.v);
}

void LDragAndDrop::FocusDropArea() {
    if (mPane != nullptr) mPane->EstablishFocus(nullptr);
}

LDropArea* FindDropArea(DropWindowKey key, QDPoint screenPoint, DragReference drag) {
    // Copied: an area's hooks may add or remove areas. The latest area wins.
    const std::vector<AreaItem> areas = Areas();
    // The tests run in order: DragIsAcceptable is asked only of an area with the right key that
    // contains the point.
    for (auto it = areas.rbegin(); it != areas.rend(); ++it) {
        it->area->FocusDropArea();
        if (it->key == key && it->area->PointInDropArea(screenPoint) && it->area->DragIsAcceptable(drag))
            return it->area;
    }
    return nullptr;
}

void TrackDragOver(DropWindowKey key, DragReference drag, QDPoint screenPoint) {
    LDropArea* area = FindDropArea(key, screenPoint, drag);
    if (area == nullptr) {
        if (gCurrentArea != nullptr) gCurrentArea->LeaveDropArea(drag);
        gCurrentArea = nullptr;
        gHasLeft = true;
        return;
    }
    area->SetCanAccept(true);
    if (area != gCurrentArea) {
        if (gCurrentArea != nullptr) {
            gCurrentArea->LeaveDropArea(drag);
            gHasLeft = true;
        }
        gCurrentArea = area;
        // Sent only when the area changes; InsideDropArea follows on each call, this one included.
        area->EnterDropArea(drag, gHasLeft);
    }
    area->InsideDropArea(drag);
}

int16_t ReceiveDrop(DropWindowKey, DragReference drag) {
    if (gCurrentArea == nullptr || !gCurrentArea->CanAccept()) return kDropNotAccepted;
    GrafPtr saved = GetCurrentPort();
    LView::ClearFocusedView(nullptr);
    int16_t result = 0;
    try {
        gCurrentArea->ReceiveDragAndDrop(drag);
    } catch (const LException& e) {
        result = int16_t(e.GetErrorCode());
        // Zero means success to the caller, so an exception whose code narrows to 0 must be turned
        // into a failure.
        if (result == 0) result = kDropNotAccepted;
    } catch (...) {
        result = kDropNotAccepted;
    }
    // Both catch clauses fall through to here, so the port is put back after a failed drop too.
    SetCurrentPort(saved);
    LView::ClearFocusedView(nullptr);
    return result;
}

void LeaveDragWindow(DragReference drag) {
    if (gCurrentArea != nullptr) {
        gCurrentArea->LeaveDropArea(drag);
        gHasLeft = true;
    }
    gCurrentArea = nullptr;
}

LDropArea* GetCurrentDropArea() { return gCurrentArea; }

// Sends no LeaveDropArea: a current area keeps its hilite and accept flags.
void ResetDragTracking() {
    gCurrentArea = nullptr;
    gHasLeft = false;
}
