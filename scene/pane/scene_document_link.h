#pragma once
// What a scene needs of the document that shows its situation: the snapshot of the whole
// document taken before an undoable change, and the undoable step that puts it back. The
// documents provide it; without them (or without a document) changes are not undoable.
#include <cstdint>
#include <memory>
#include <string>

class LAction;
class LStream;
class TFastHandleStream;
class TSituation;

class TSceneDocumentLink {
public:
    virtual ~TSceneDocumentLink() = default;
    // False when no open document shows the situation.
    virtual bool HasDocument(TSituation& situation) = 0;
    // The situation and every scene showing it, in the undo snapshots' version.
    virtual void WriteSnapshot(TSituation& situation, LStream& stream) = 0;
    // The step that restores the snapshot; its text is the item of the undo texts. A step
    // that set the time puts the clock back too (clockBack); others leave a running clock.
    virtual std::unique_ptr<LAction> MakeSnapshotAction(TSituation& situation,
                                                        std::unique_ptr<TFastHandleStream> snapshot,
                                                        int16_t textItem, bool clockBack) = 0;
    // The edition's default document read into the situation's document, when it has one.
    virtual void ReadDefaultDocument(TSituation& situation) = 0;
    // A saved document file read into the situation's document. When it cannot be read the
    // document is put back from the snapshot (rewound first) and the answer is false.
    virtual bool ReadDocumentFile(TSituation& /*situation*/, const std::string& /*path*/, LStream& /*snapshot*/) {
        return false;
    }
};

// The scene services' link, or null.
TSceneDocumentLink* GetSceneDocumentLink();
