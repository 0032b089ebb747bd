/*
 * Takes drags over the sky, offering them to plug-ins and, in a document window, also accepting
 * files. ItemIsAcceptable notes in mTracking whether a plug-in wants the object under the pointer
 * followed; InsideDropArea then holds that object in mTracked, and ReceiveDragItem passes it to
 * the plug-ins and selects it. TDocDropper tries files first when dropped, unless Shift is down.
 * Its drop just checks and queues the file; the main loop later opens the document or applies the
 * options.
 */
#include "app/windows/sky_droppers.h"

#include <algorithm>
#include <vector>
#include <windows.h>

#include "app/documents/caelix_doc.h"
#include "app/documents/document_texts.h"
#include "app/documents/snapshot_action.h"
#include "framework/files/file_error_alerts.h"
#include "framework/framework_string_lists.h"
#include "scene/layers/handler_list.h"
#include "foundation/io/memory_streams.h"
#include "foundation/os/file_types.h"
#include "framework/app/main_loop_work.h"
#include "framework/dragdrop/drag_data.h"
#include "layers/constellations/constellation_options.h"
#include "plugins/host/plugin_manager.h"
#include "scene/layers/layer.h"
#include "scene/options/options_manager.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "scene/situation/situation.h"
#include "toolbox/file_spec.h"
#include "toolbox/sound.h"
#include "toolbox/win32/system_events.h"

namespace {

constexpr int16_t kDragEnterSound = 9021;
constexpr int16_t kDragLeaveSound = 9022;
constexpr int16_t kFileDropSound = 9023;
constexpr double kConstellationPickPixels = 7.0;
constexpr int16_t kApplyOptionsUndoItem = 49;
constexpr int32_t kDropSnapshotBlockSize = 2000;
constexpr OSType kTextFileType = 0x54455854;     // 'TEXT'
constexpr OSType kOptionFileType = 0x784F5054;   // 'xOPT'

bool IsShiftDown() { return IsKeyHeldDown(VK_SHIFT); }

void OpenDroppedDocument(TCaelixDoc& document, const FSSpec& spec) {
    // The dropped file replaces the document: changes are offered for saving first.
    if (!document.MayReplaceContents()) return;
    bool read = false;
    int32_t code = 0;
    try {
        read = document.OpenFile(spec, false);
    } catch (...) {
        // An exception and a plain false both lead to the alert below; a plain false reports code
        // 0.
        code = FailureCode(std::current_exception());
    }
    if (!read) TellDocumentNotOpened(&spec, code);
}

void ApplyDroppedOptionFile(TCaelixDoc& document, const FSSpec& spec) {
    UOptions* options = UOptions::Get();
    if (options == nullptr) return;
    // Taken before anything is applied, since undo would otherwise bring back the new state. If
    // the file fails, the unique_ptr frees the stream.
    auto before = std::make_unique<TFastHandleStream>(kDropSnapshotBlockSize);
    document.WriteSnapshot(*before, kSnapshotVersion);
    // A file that cannot be applied leaves the view and the undo history alone.
    if (!options->ApplyFile(spec, true)) return;
    options->ApplyToSituation(*document.GetSituation(), true);
    document.GetSituation()->SubmitUndoableAction(new TUberAction(std::move(before), &document, kApplyOptionsUndoItem));
}

}  // namespace

bool GetDroppedFile(DragReference drag, FSSpec& spec) {
    std::vector<std::string> paths;
    if (!GetDroppedFiles(drag, paths) || paths.empty()) return false;
    const std::string& first = paths.front();   // the others of the drop are ignored
    // Passes 3 to 259 characters: more than a bare drive such as "C:", and few enough to fit 260
    // with a terminator.
    if (first.size() <= 2 || first.size() >= 260) return false;
    const OSErr made = MakeFileSpecFromPath(first.c_str(), &spec);
    // By the File Manager's convention, fnfErr still comes with a usable spec, for a file that
    // does not exist.
    return made == noErr || made == fnfErr;
}

// ---- the sky ----

TSkyDropper::TSkyDropper(LPane* window, TSituation* situation)
    : LDragAndDrop(DropWindowKeyOf(window), window), mSituation(situation) {}

TSkyDropper::~TSkyDropper() = default;

void TSkyDropper::ShowHighlight(bool on) {
    if (mScene == nullptr) return;
    mScene->SetDropHover(on);
    mScene->ForceFullRedraw();
}

void TSkyDropper::HiliteDropArea(DragReference) { ShowHighlight(true); }
void TSkyDropper::UnhiliteDropArea(DragReference) { ShowHighlight(false); }

// Needs a scene, which callers check first. A pointer at (500, 300) with the client corner at
// (200, 100) gives h 300 and v 200.
QDPoint TSkyDropper::PointerInScene() const {
    POINT pointer{};
    GetCursorPos(&pointer);
    const QDRect client = mScene->GetClientScreenRect();
    QDPoint local;
    local.h = int16_t(pointer.x - client.left);
    local.v = int16_t(pointer.y - client.top);
    return local;
}

bool TSkyDropper::ItemIsAcceptable(DragReference drag, uint32_t item) {
    bool accept = false;
    // Cleared first, so an earlier drag's answer does not linger when there are no plug-ins. A
    // request for tracking is enough to accept the item.
    mTracking = false;
    if (mScene != nullptr)
        if (UPlugins* plugins = UPlugins::Get())
            plugins->SendDropPoint(drag, item, *mScene, PointerInScene(), accept, mTracking);
    // The private object-reference format is not taken: nothing in the program makes it,
    // and any process could supply the reference.
    return accept || mTracking;
}

void TSkyDropper::EnterDropArea(DragReference drag, bool mayHilite) {
    LDragAndDrop::EnterDropArea(drag, mayHilite);
    PlaySoundResource(kDragEnterSound);
}

void TSkyDropper::LeaveDropArea(DragReference drag) {
    LDragAndDrop::LeaveDropArea(drag);
    // Forgotten here, so that a later drop does not select an object found before the pointer
    // left.
    mTracked.reset();
    PlaySoundResource(kDragLeaveSound);
}

std::unique_ptr<TSelection> TSkyDropper::ObjectUnderPointer() {
    const QDPoint local = PointerInScene();
    FPoint at;
    at.h = float(local.h);
    at.v = float(local.v);
    if (!mScene->GetProjector().IsInsideRim(at)) return nullptr;
    double distance = 0.0;
    std::unique_ptr<TSelection> object = mScene->FindObjectAt(at.h, at.v, distance, false);
    // Constellations are tried when nothing else is hit in a wide field. The layer's call takes v
    // before h, unlike the scene's, and its reach is an angle: 7 pixels at 0.001 radians each make
    // 0.007.
    if (!object && mScene->IsWideField())
        if (TLayer* layer = mSituation->FindLayer(kConstellationLayerKind))
            object.reset(layer->FindObjectAt(mScene, local.v, local.h, true,
                                             kConstellationPickPixels * mScene->GetProjector().GetRadiansPerPixel()));
    return object;
}

void TSkyDropper::InsideDropArea(DragReference) {
    if (!mTracking || mScene == nullptr) return;
    std::unique_ptr<TSelection> object = ObjectUnderPointer();
    // Over the same object the one already held is kept. Moving to empty sky stores null, so
    // nothing is selected on a drop there.
    if (object && mTracked && mTracked->IsSameObject(*object)) return;
    mTracked = std::move(object);
}

void TSkyDropper::ReceiveDragItem(DragReference drag, uint32_t item, uint32_t, const QDRect&) {
    // The plug-ins are told while mTracked still holds the object; they get null when none is
    // under the pointer.
    if (UPlugins* plugins = UPlugins::Get()) plugins->SendDropObject(drag, item, mScene, mTracked.get());
    if (mTracked) {
        mSituation->SetSelection(mTracked.get());
        mTracked.reset();
    }
}

// ---- files ----

TDocDropper::TDocDropper(LPane* window, TCaelixDoc* document)
    : TSkyDropper(window, document->GetSituation()), mDocument(document) {}

TDocDropper::~TDocDropper() = default;

bool TDocDropper::ItemIsAcceptable(DragReference drag, uint32_t item) {
    // The base call also resets mTracking, so it has to run for files too. A file the plug-ins
    // decline is judged by the type its name gives.
    if (TSkyDropper::ItemIsAcceptable(drag, item)) return true;
    FSSpec spec;
    if (!GetDroppedFile(drag, spec)) return false;
    const OSType type = GetFileTypeFromName(spec, nullptr);
    return type == kDocumentFileType || type == kTextFileType || type == kOptionFileType;
}

void TDocDropper::ReceiveDragItem(DragReference drag, uint32_t item, uint32_t flavorFlags, const QDRect& rect) {
    // With Shift down ReceiveFile is not called at all, and the plug-ins get the drop. They also
    // get it when ReceiveFile finds no file of a type it takes.
    if (!IsShiftDown() && ReceiveFile(drag)) return;
    TSkyDropper::ReceiveDragItem(drag, item, flavorFlags, rect);
}

bool TDocDropper::ReceiveFile(DragReference drag) {
    FSSpec spec;
    if (!GetDroppedFile(drag, spec)) return false;
    const OSType type = GetFileTypeFromName(spec, nullptr);
    PlaySoundResource(kFileDropSound);
    const bool document = type == kDocumentFileType || type == kTextFileType;
    if (!document && type != kOptionFileType) return false;
    // The drag source waits for the drop's answer and holds the pointer meanwhile: the file
    // is taken once it has its answer, where a question about it can be answered.
    TCaelixDoc* target = mDocument;
    // Copies are captured and not this dropper, which may be gone when the work runs.
    PostMainLoopWork([target, spec, document] {
        const auto& open = TCaelixDoc::GetDocuments();
        // The pointer is compared with the open documents before it is followed, as the document
        // may have been destroyed.
        if (std::find(open.begin(), open.end(), target) == open.end()) return;   // closed meanwhile
        if (document) OpenDroppedDocument(*target, spec);
        else ApplyDroppedOptionFile(*target, spec);
    });
    // True means that the file was queued, not that it was opened or applied.
    return true;
}

