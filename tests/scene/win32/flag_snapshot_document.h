#pragma once
// A document for the scene's undoable steps whose snapshot is one byte: a flag of the test,
// read when the snapshot is taken. Each step it is asked to record keeps that byte and its
// undo text; the step itself does nothing.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/io/memory_streams.h"
#include "foundation/messaging/action.h"
#include "scene/pane/scene_document_link.h"

namespace scene_test {

class FlagSnapshotDocument : public TSceneDocumentLink {
public:
    explicit FlagSnapshotDocument(std::function<bool()> flag) : mFlag(std::move(flag)) {}
    bool HasDocument(TSituation&) override { return true; }
    void ReadDefaultDocument(TSituation&) override {}
    void WriteSnapshot(TSituation&, LStream& stream) override {
        ++written;
        stream.WriteByte(mFlag() ? 1 : 0);
    }
    std::unique_ptr<LAction> MakeSnapshotAction(TSituation&, std::unique_ptr<TFastHandleStream> snapshot,
                                                int16_t textItem, bool) override {
        steps.push_back({snapshot->ReadByte() != 0, textItem});
        return std::make_unique<NoStep>(textItem);
    }
    struct Step {
        bool flag;       // as it was when the snapshot was taken
        int16_t text;    // the undo text's item
    };
    int written = 0;
    std::vector<Step> steps;

private:
    class NoStep : public LAction {
    public:
        explicit NoStep(int16_t text) : LAction(11000, text, true) {}
        void PerformRedo() override {}
        void PerformUndo() override {}
    };
    std::function<bool()> mFlag;
};

}  // namespace scene_test
