#pragma once
// Drop areas: panes that accept drags from outside. A program-wide list keeps every area
// with the key of its window; the tracker finds the area under a drag, tells areas when the
// drag enters, moves inside and leaves them, and gives a drop to the area that accepts it.
// The drag reference every operation gets is the drag's OLE data object.
#include "foundation/geometry/points_rects.h"
#include <cstdint>

class LPane;
struct IDataObject;
using DragReference = IDataObject*;
// Identifies the window of an area or under a drag.
using DropWindowKey = uintptr_t;

// A drop no area accepted; a flavour the data does not carry.
inline constexpr int16_t kDropNotAccepted = -1857;
inline constexpr int16_t kFlavorNotFound = -1852;

class LDropArea {
public:
    explicit LDropArea(DropWindowKey key);
    virtual ~LDropArea();
    LDropArea(const LDropArea&) = delete;
    LDropArea& operator=(const LDropArea&) = delete;

    virtual bool PointInDropArea(QDPoint screenPoint) = 0;
    virtual void FocusDropArea() {}
    virtual void HiliteDropArea(DragReference drag) {}
    virtual void UnhiliteDropArea(DragReference drag) {}
    virtual bool DragIsAcceptable(DragReference drag);
    virtual bool ItemIsAcceptable(DragReference drag, uint32_t item) { return false; }
    virtual void EnterDropArea(DragReference drag, bool mayHilite);
    virtual void LeaveDropArea(DragReference drag);
    virtual void InsideDropArea(DragReference drag) {}
    virtual void ReceiveDragAndDrop(DragReference drag);
    virtual void ReceiveDragItem(DragReference drag, uint32_t item, uint32_t flavorFlags, const QDRect& rect) {}

    DropWindowKey GetWindowKey() const { return mWindowKey; }
    bool CanAccept() const { return mCanAccept != 0; }
    void SetCanAccept(bool on) { mCanAccept = on ? 1 : 0; }
    bool IsHilited() const { return mHilited != 0; }

private:
    DropWindowKey mWindowKey;
    uint8_t mCanAccept = 0;
    uint8_t mHilited = 0;
};

// A drop area over a pane's frame.
class LDragAndDrop : public LDropArea {
public:
    LDragAndDrop(DropWindowKey key, LPane* pane);
    bool PointInDropArea(QDPoint screenPoint) override;
    void FocusDropArea() override;
    LPane* GetPane() const { return mPane; }

private:
    LPane* mPane;
};

// The key of the pane's window.
DropWindowKey DropWindowKeyOf(LPane* pane);

// ---- the tracker ----
LDropArea* FindDropArea(DropWindowKey key, QDPoint screenPoint, DragReference drag);
void TrackDragOver(DropWindowKey key, DragReference drag, QDPoint screenPoint);
int16_t ReceiveDrop(DropWindowKey key, DragReference drag);
void LeaveDragWindow(DragReference drag);
LDropArea* GetCurrentDropArea();
// Back to the state of a new run (no current area, no drag has left an area yet).
void ResetDragTracking();
