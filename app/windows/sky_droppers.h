#pragma once
// The sky window's drop targets. TSkyDropper takes drags over the sky: plug-ins are asked
// about them and told of drops, and the sky object under the pointer can become the
// selection. TDocDropper takes dropped files first: a document opens into the window's
// document, a view-option file is applied as one undoable change, both after the drop.
#include <memory>
#include <string>

#include "framework/dragdrop/drop_area.h"
#include "toolbox/file_spec.h"

class TCaelixDoc;
class TScene;
class TSelection;
class TSituation;

class TSkyDropper : public LDragAndDrop {
public:
    TSkyDropper(LPane* window, TSituation* situation);
    ~TSkyDropper() override;

    // The window's sky pane, once its layout is complete.
    void SetScene(TScene* scene) { mScene = scene; }
    TSelection* GetTrackedObject() const { return mTracked.get(); }

    void HiliteDropArea(DragReference drag) override;
    void UnhiliteDropArea(DragReference drag) override;
    bool ItemIsAcceptable(DragReference drag, uint32_t item) override;
    void EnterDropArea(DragReference drag, bool mayHilite) override;
    void LeaveDropArea(DragReference drag) override;
    void InsideDropArea(DragReference drag) override;
    void ReceiveDragItem(DragReference drag, uint32_t item, uint32_t flavorFlags, const QDRect& rect) override;

protected:
    TSituation* mSituation;
    TScene* mScene = nullptr;

private:
    void ShowHighlight(bool on);
    // The pointer's place in the scene's own coordinates.
    QDPoint PointerInScene() const;
    std::unique_ptr<TSelection> ObjectUnderPointer();

    bool mTracking = false;
    std::unique_ptr<TSelection> mTracked;
};

class TDocDropper : public TSkyDropper {
public:
    TDocDropper(LPane* window, TCaelixDoc* document);
    ~TDocDropper() override;

    bool ItemIsAcceptable(DragReference drag, uint32_t item) override;
    void ReceiveDragItem(DragReference drag, uint32_t item, uint32_t flavorFlags, const QDRect& rect) override;

private:
    // True when the drop was a file this dropper takes; it is opened or applied from the
    // main loop, once the drag source has its answer.
    bool ReceiveFile(DragReference drag);

    TCaelixDoc* mDocument;
};

// The first file of a shell file drop, when its path converts into a file specification.
bool GetDroppedFile(DragReference drag, FSSpec& spec);
