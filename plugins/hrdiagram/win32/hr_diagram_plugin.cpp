/*
 * Feeds a scene's HR diagram from the host's plug-in calls and uses the same object pass to write
 * the sky data to a text file. FrameHook decides at the start of a pass whether objects are
 * gathered and into which data set, and ObjectHook then takes them one record at a time. An export
 * is such a pass forced from outside: ExportSkyData sets the export members, redraws the scene and
 * saves what the hook wrote. The hooks receive no instance, so both reach the shared state through
 * gDiagram.
 */
#include "plugins/hrdiagram/hr_diagram_plugin.h"

#include "framework/files/file_dialog.h"
#include "framework/windows/alert.h"
#include "plugins/bridge/plugin_ids.h"
#include "plugins/host/plugin_manager.h"
#include "plugins/hrdiagram/hr_diagram_pane.h"
#include "plugins/host/plugin_records.h"
#include "plugins/host/plugin_window.h"
#include "plugins/hrdiagram/hr_settings.h"
#include "plugins/hrdiagram/sky_data_export.h"
#include "scene/pane/scene.h"
#include "solarsystem/solar_system_string_lists.h"
#include "toolbox/file_spec.h"

namespace {
// Not owned. The constructor sets it, and both hooks return early while it is null.
THRDiagramPlugin* gDiagram = nullptr;
constexpr int32_t kDiagramLayerOrder = 60500;
constexpr int16_t kPromptItem = 7, kNameItem = 9, kFailedItem = 10, kFailedMoreItem = 11;
constexpr uint32_t kTextFileType = 0x54455854;   // 'TEXT'
}  // namespace

THRDiagramPlugin::THRDiagramPlugin() { gDiagram = this; }

THRDiagramPlugin::~THRDiagramPlugin() {
    DoOperation(kSelUnload, nullptr);
    // If another plug-in was constructed meanwhile, the pointer is that one's and has to stay.
    if (gDiagram == this) gDiagram = nullptr;
}

THRDiagramPlugin* THRDiagramPlugin::Get() { return gDiagram; }

namespace {

TScene* SceneOf(CxObjectId id) { return static_cast<TScene*>(GetPluginIds().Find(id, TPluginIdKind::kScene)); }

// Null when there is no scene, no pane, or a pane of another class, so callers need just one test.
THRDiagramPane* DiagramPaneOf(const TScene* scene) {
    return scene != nullptr ? dynamic_cast<THRDiagramPane*>(scene->GetHRDiagramPane()) : nullptr;
}

void MarkOnDiagram(const PluginObjectRecord* record) {
    if (record == nullptr) return;
    if (THRDiagramPane* pane = DiagramPaneOf(SceneOf(record->scene))) pane->MarkObject(*record);
}

}  // namespace

int32_t THRDiagramPlugin::DoOperation(int32_t selector, void* param) {
    switch (selector) {
        case kSelOpen:
            FillBuiltInOpenRecord(param, kDiagramLayerOrder);
            break;
        case kSelRegisterHooks:
            if (auto* record = static_cast<PluginHookRegistration*>(param)) {
                record->hook = &THRDiagramPlugin::ObjectHook;
                record->predicate = &THRDiagramPlugin::FrameHook;
                record->flagged = 1;
            }
            break;
        case kSelSelectionChanged:
            MarkOnDiagram(static_cast<const PluginObjectRecord*>(param));
            break;
        case kSelObjectUnderMouse:
            // The null test comes first because the address of a member is taken here, before
            // MarkOnDiagram could test anything.
            if (param != nullptr) MarkOnDiagram(&static_cast<const PluginMouseObjectRecord*>(param)->object);
            break;
        case kSelAfterDraw:
            // The scene's frame is still being drawn offscreen here: drawn now, the diagram
            // went into that frame and never reached the window. It is drawn as soon as the
            // frame is shown.
            if (THRDiagramPane* pane = DiagramPaneOf(UPlugins::GetSceneBeingFinished()); pane != nullptr && pane->IsVisible())
                pane->InvalidateFrame();
            break;
        default:
            break;
    }
    return 0;
}

// Returns 1 only when a data set has really started gathering for this frame's scene. The
// gathering state is cleared first and set again last, so each early return leaves ObjectHook
// refusing records.
uint8_t THRDiagramPlugin::FrameHook(PluginFrameRecord* frame) {
    THRDiagramPlugin* self = gDiagram;
    if (self == nullptr || frame == nullptr) return 0;
    // The last target may have gone with its pane: it is only forgotten.
    self->mTarget = nullptr;
    // Zero matches no record, since ObjectHook turns away scene 0.
    self->mGatheringScene = 0;
    self->mSet.SetGathering(false);
    TScene* scene = SceneOf(frame->scene);
    if (scene == nullptr) return 0;
    THRDiagramPane* pane = DiagramPaneOf(scene);
    if (pane != nullptr) pane->GetDataSet().SetGathering(false);
    // Compared by scene, so another scene drawn during an export still follows the rule for
    // visible diagrams.
    const bool exporting = self->mExport != nullptr && scene == self->mExportScene;
    // A hidden diagram keeps its last set; the export gathers into the pane's set too.
    if (!(exporting || (pane != nullptr && pane->IsVisible())) || scene->IsPrinting() || !scene->IsCollectingLabelSources())
        return 0;
    if (exporting) {
        frame->textRequested = 1;
        // Set only after the printing and collecting tests, so that ExportSkyData can tell a
        // refused pass from a pass that met no objects.
        self->mExportPassRan = true;
    }
    // Without a pane only an export gets this far, and its points go into the plug-in's own set.
    self->mTarget = pane != nullptr ? &pane->GetDataSet() : &self->mSet;
    self->mTarget->BeginGathering();
    self->mGatheringScene = frame->scene;
    return self->mTarget->IsGathering() ? 1 : 0;
}

void THRDiagramPlugin::ObjectHook(PluginHookRecord* record) {
    THRDiagramPlugin* self = gDiagram;
    // Records of a scene other than the one FrameHook accepted last are dropped here.
    if (self == nullptr || record == nullptr || record->scene == 0 || record->scene != self->mGatheringScene) return;
    if (record->catalogue == kHTHookKind && self->mTarget != nullptr)
        self->mTarget->AddDataPoint(*record, GetHRDiagramSettings().absoluteMagnitudes);
    // A record whose layer formats no line carries an empty text.
    if (self->mExport != nullptr && record->text != nullptr && record->text[0] != 0) self->mExport->WriteLine(record->text);
}

// Returns -1 for a null scene, an empty path, an export already under way or a pass that did not
// run, otherwise the result of Save.
int32_t THRDiagramPlugin::ExportSkyData(TScene* scene, const std::string& path) {
    if (scene == nullptr || path.empty() || mExport != nullptr) return -1;
    TSkyDataExport out;
    mExport = &out;
    mExportScene = scene;
    // Declared after out and therefore destroyed before it, so mExport is reset on every way out
    // while the object it points to still exists.
    struct Clear {
        THRDiagramPlugin* self;
        ~Clear() {
            self->mExport = nullptr;
            self->mExportScene = nullptr;
            self->mGatheringScene = 0;
            self->mTarget = nullptr;
        }
    } clear{this};
    mExportPassRan = false;
    scene->ForceFullRedraw();
    // The hooks have to run inside this redraw, because mExportPassRan is read right after it.
    scene->Update(true);
    // A view that could not be drawn wrote no lines: that is no empty sky.
    if (!mExportPassRan) return -1;
    return out.Save(path);
}

void THRDiagramPlugin::AskAndExportSkyData(TScene* scene) {
    if (scene == nullptr) return;
    FileDialogRecord dialog;
    dialog.SetFilterForType(kTextFileType);
    dialog.SetTitle(LStr255(kPluginDataLinesListID, kPromptItem));
    FSSpec spec{};
    LStr255 name;
    // Cancelling the dialog ends quietly; the alert is kept for a failed export.
    if (!dialog.AskSave(spec, name, LStr255(kPluginDataLinesListID, kNameItem), nullptr)) return;
    if (ExportSkyData(scene, FileSpecPath(spec)) != 0)
        ShowListNoteAlert(kPluginDataLinesListID, kFailedItem, kFailedMoreItem);
}
