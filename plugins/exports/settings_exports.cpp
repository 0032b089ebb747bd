// Documents and their view settings for plug-ins: new, opened and saved documents, option
// files, and single settings read and written as the text keys of the document file.
#include "plugins/exports/export_context.h"

#include "app/documents/caelix_doc.h"
#include "app/printing/document_printing.h"
#include "app/program/run_program.h"
#include "foundation/core/lstring.h"
#include "foundation/io/stream.h"
#include "scene/scene_commands.h"
#include "toolbox/result_codes.h"
#include <algorithm>
#include "foundation/values/value_list.h"
#include "plugins/bridge/plugin_ids.h"
#include "plugins/builtin_links/links_plugin.h"
#include "plugins/hrdiagram/hr_diagram_plugin.h"
#include "scene/options/options_manager.h"
#include "scene/situation/situation.h"
#include "toolbox/file_spec.h"

using namespace PluginExports;

namespace {

TXApplication* Application() { return dynamic_cast<TXApplication*>(gApplication); }

int32_t Reference(TCaelixDoc* document) {
    return document != nullptr ? int32_t(GetPluginIds().IdFor(document, TPluginIdKind::kDocument)) : 0;
}

bool Named(const unsigned char* name) { return name != nullptr && name[0] != 0; }

FSSpec SpecOf(int16_t volume, int32_t directory, const unsigned char* name) {
    FSSpec spec;
    MakeFileSpec(volume, directory, name, spec);   // a file that does not exist yet is fine
    return spec;
}

TSituation* SituationOf(CxObjectId id) {
    TCaelixDoc* document = FindDocument(id);
    return document != nullptr ? document->GetSituation() : nullptr;
}

// The situation hands one of its option commands up its chain; -1 without one.
int32_t SituationCommand(CxObjectId id, int32_t command) {
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        TSituation* situation = SituationOf(id);
        if (situation == nullptr) return kCxFailed;
        situation->DispatchCommand(command, nullptr);
        return kCxOK;
    });
}
}  // namespace

extern "C" {

CX_EXPORT int32_t cx_NewWindow(CxObjectId* document) {
    if (document == nullptr) return kCxNullPointer;
    *document = 0;
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        TXApplication* application = Application();
        TCaelixDoc* made = application != nullptr ? application->NewDocument() : nullptr;
        if (made == nullptr) return kCxFailed;
        *document = CxObjectId(Reference(made));
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_OpenWindow(CxObjectId* document, int16_t volume, int32_t directory, const unsigned char* name) {
    if (document == nullptr) return kCxNullPointer;
    *document = 0;
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        TXApplication* application = Application();
        if (application == nullptr) return kCxFailed;
        TCaelixDoc* opened = Named(name) ? application->OpenFileByType(SpecOf(volume, directory, name))
                                         : application->ChooseAndOpenDocument();
        if (opened == nullptr) return kCxFailed;
        *document = CxObjectId(Reference(opened));
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_SaveWindow(CxObjectId id) {
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        TCaelixDoc* document = FindDocument(id);
        if (document == nullptr) return kCxFailed;
        // A document with a file is written straight away, so that a failure is told;
        // one without asks the user where, as the Save command does.
        if (document->HasFile()) document->SaveFile();
        else document->DispatchCommand(cmd_Save, nullptr);
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_SaveAsWindow(CxObjectId id, int16_t volume, int32_t directory, const unsigned char* name) {
    if (name == nullptr) return kCxNullPointer;
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        TCaelixDoc* document = FindDocument(id);
        if (document == nullptr) return kCxFailed;
        // The file is replaced only once the new one is written whole.
        if (Named(name)) document->SaveAs(SpecOf(volume, directory, name), FourCC("xDOC"));
        else document->DispatchCommand(cmd_SaveAs, nullptr);
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_SaveSettings(CxObjectId id, int16_t volume, int32_t directory, const unsigned char* name) {
    if (name == nullptr) return kCxNullPointer;
    if (!Named(name)) return SituationCommand(id, cmd_SaveViewOptionsAs);
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        TSituation* situation = SituationOf(id);
        UOptions* options = UOptions::Get();
        if (situation == nullptr || options == nullptr) return kCxFailed;
        options->CaptureFromSituation(*situation);
        options->WriteOptionsFile(SpecOf(volume, directory, name), 2);
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_SaveSettingsAsDefault(CxObjectId id) { return SituationCommand(id, cmd_SaveViewOptionsAsDefault); }
CX_EXPORT int32_t cx_UseDefaultSettings(CxObjectId id) { return SituationCommand(id, cmd_DefaultOptions); }

CX_EXPORT int32_t cx_UseOtherSettings(CxObjectId id, int16_t volume, int32_t directory, const unsigned char* name) {
    if (name == nullptr) return kCxNullPointer;
    if (!Named(name)) return SituationCommand(id, cmd_ApplyOtherOptions);
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        TSituation* situation = SituationOf(id);
        UOptions* options = UOptions::Get();
        if (situation == nullptr || options == nullptr) return kCxFailed;
        if (!options->ApplyFile(SpecOf(volume, directory, name), true)) return kCxFailed;
        options->ApplyToSituation(*situation, true);
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_PrintDocument(CxObjectId id, CxBoolean showDialog) {
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        TCaelixDoc* document = FindDocument(id);
        if (document == nullptr) return kCxFailed;
        // A cancelled dialog is the user's answer, not a failure.
        return PrintSelf(*document, showDialog != 0) == PrintOutcome::kFailed ? kCxFailed : kCxOK;
    });
}

// One forced redraw of the front view writes a line per object drawn; the file is whole
// or, when anything fails, left as it was.
CX_EXPORT int32_t cx_ExportSkyData(int16_t volume, int32_t directory, const unsigned char* name) {
    if (name == nullptr) return kCxNullPointer;
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        THRDiagramPlugin* diagram = THRDiagramPlugin::Get();
        if (diagram == nullptr) return kCxNoDiagram;
        if (!Named(name)) return kCxFailed;
        TScene* scene = SceneOfDocument(FindDocument(0));
        if (scene == nullptr) return kCxFailed;
        return diagram->ExportSkyData(scene, FileSpecPath(SpecOf(volume, directory, name))) == 0 ? kCxOK : kCxFailed;
    });
}

// The page of links into the named file, whole or not at all; no name asks the user.
CX_EXPORT int32_t cx_ExportBookmarks(int16_t volume, int32_t directory, const unsigned char* name) {
    if (name == nullptr) return kCxNullPointer;
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        if (!Named(name)) {
            if (gApplication != nullptr) gApplication->HandleCommand(cmd_ExportBookmarks, nullptr);
            return kCxOK;
        }
        TSorvelPlugin* links = TSorvelPlugin::Get();
        if (links == nullptr) return kCxOK;   // no links: nothing to write
        return links->ExportBookmarks(FileSpecPath(SpecOf(volume, directory, name))) == 0 ? kCxOK : kCxFailed;
    });
}

CX_EXPORT int32_t cx_GetWindowSetting(CxObjectId id, const unsigned char* key, unsigned char* value) {
    if (value == nullptr) return kCxNullPointer;
    return Boundary([&] {
        TSituation* situation = SituationOf(id);
        UOptions* options = UOptions::Get();
        if (situation == nullptr || options == nullptr) return kCxFailed;
        options->CaptureFromSituation(*situation);
        TValueList text(nullptr);
        options->WriteToValueList(text);
        LStr255 found;
        if (!text.GetString(LStr255(key != nullptr ? key : reinterpret_cast<const unsigned char*>("")), found))
            return kCxNoSetting;
        // An empty value leaves the caller's default in the buffer.
        if (found.Length() > 0) std::copy_n(found.TextPtr() - 1, found.Length() + 1, value);
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_SetWindowSetting(CxObjectId id, const unsigned char* key, const unsigned char* value) {
    return Boundary([&] {
        TSituation* situation = SituationOf(id);
        UOptions* options = UOptions::Get();
        if (situation == nullptr || options == nullptr) return kCxFailed;
        // This document's own settings are the ones the pair changes, not those of
        // whichever document the options were last taken from.
        options->CaptureFromSituation(*situation);
        TValueList pair(nullptr);
        const unsigned char none[1] = {0};
        pair.SetString(LStr255(key != nullptr ? key : none), LStr255(value != nullptr ? value : none), false);
        options->ReadFromValueList(pair);
        options->ApplyToSituation(*situation, false);
        return kCxOK;
    });
}

}  // extern "C"
