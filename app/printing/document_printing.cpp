#include "app/printing/document_printing.h"

#include <string>

#include "app/app_services.h"
#include "app/documents/caelix_doc.h"
#include "app/preferences/preferences.h"
#include "app/printing/print_geometry.h"
#include "app/program/run_program.h"
#include "app/windows/sky_window.h"
#include "foundation/time/timers.h"
#include "foundation/io/file_utilities.h"
#include "framework/files/file_dialog.h"
#include "framework/printing/print_dialog.h"
#include "framework/printing/printout.h"
#include "framework/views/place_holder.h"
#include "layers/info/info_layer.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"

namespace {

constexpr PaneIDT kPlaceHolderID = 1;
constexpr int32_t kPlaceHolderUserValue = 0x706C6163;   // 'plac'

PRINTDLGA gRecord{};
bool gRecordMade = false;

TPreferences* Preferences() {
    auto* application = dynamic_cast<TXApplication*>(gApplication);
    return application != nullptr ? &application->GetPreferences() : nullptr;
}

// The printer's device context belongs to one job: it goes when the job is over.
void ForgetPrinterDC() {
    if (gRecord.hDC != nullptr) DeleteDC(gRecord.hDC);
    gRecord.hDC = nullptr;
}

// Whether the job goes into a file: the dialog's print-to-file box, or a printer whose port
// is the FILE: port. The system would then write a file named "FILE:" in the working folder.
bool JobGoesToFile(const PRINTDLGA& record) {
    if ((record.Flags & PD_PRINTTOFILE) != 0) return true;
    if (record.hDevNames == nullptr) return false;
    const auto* names = static_cast<const DEVNAMES*>(GlobalLock(record.hDevNames));
    if (names == nullptr) return false;
    const bool toFile = _stricmp(reinterpret_cast<const char*>(names) + names->wOutputOffset, "FILE:") == 0;
    GlobalUnlock(record.hDevNames);
    return toFile;
}

// The file the job is to go into, asked in a save dialog; false when the user cancels.
bool AskOutputFile(TCaelixDoc& document, std::string& path) {
    LStr255 name;
    document.GetName(name);
    std::string suggested(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
    if (const size_t dot = suggested.rfind('.'); dot != std::string::npos && dot > 0) suggested.resize(dot);
    suggested += ".prn";
    FileDialogRecord dialog;
    dialog.SetFilterForType(kPrintFileType);
    FSSpec spec{};
    LStr255 chosen;
    if (!dialog.AskSave(spec, chosen, LStr255(suggested.c_str()), nullptr)) return false;
    path = NativePathOfSpec(spec);
    return !path.empty();
}

// Puts the scene back in its window, whatever the job did.
struct SceneOnPage {
    TScene& scene;
    HWND window;
    int16_t width;
    int16_t height;
    double scale;
    ~SceneOnPage() {
        scene.SetNativeWindow(window);
        scene.SetFrameSize(width, height, false);
        scene.PositionInSuperFrame(0, 0, true);
        scene.GetProjector().SetScale(scale, false);
        scene.SetImageSize(width, height, false);
    }
};

bool RunJob(TCaelixDoc& document, TScene& scene, const PrintGeometry& geometry, int32_t pageWidth,
            int32_t pageHeight, bool keepProportions, const std::string& outputFile) {
    LStr255 name;
    document.GetName(name);
    const std::string docName(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
    DOCINFOA info{};
    info.cbSize = sizeof(info);
    info.lpszDocName = docName.c_str();
    info.lpszOutput = outputFile.empty() ? nullptr : outputFile.c_str();

    int16_t width = 0;
    int16_t height = 0;
    scene.CopyFrameSize(width, height);
    const double scale = scene.GetProjector().GetScale();
    const double viewWidth = width / scale;
    LPrintout printout(&gRecord, &info, gRecord.hwndOwner);
    PaneRecord pane;
    pane.paneID = kPlaceHolderID;
    pane.width = int16_t(keepProportions ? geometry.placeWidth : pageWidth);
    pane.height = int16_t(keepProportions ? geometry.placeHeight : pageHeight);
    pane.visible = 1;
    pane.enabled = 0;
    pane.bindings[0] = pane.bindings[1] = pane.bindings[2] = pane.bindings[3] = 1;
    pane.userValue = kPlaceHolderUserValue;
    ViewRecord view;
    view.scrollUnits[0] = view.scrollUnits[1] = 16;
    LView* savedDefault = LPane::GetDefaultSuperView();
    LPane::SetDefaultSuperView(&printout);
    auto* place = new LPlaceHolder(pane, view, 0);
    LPane::SetDefaultSuperView(savedDefault);
    place->CompleteCreation();
    printout.SyncSubPaneState(place);   // shown inside the shown printout

    SceneOnPage restore{scene, scene.GetOwnNativeWindow(), width, height, scale};
    place->InstallOccupant(&scene, 0);
    int16_t placedWidth = 0;
    int16_t placedHeight = 0;
    scene.CopyFrameSize(placedWidth, placedHeight);
    scene.GetProjector().SetScale(placedWidth / viewWidth, false);
    SelectObject(gRecord.hDC, GetStockObject(BLACK_BRUSH));
    scene.SetNativeWindow(nullptr);
    // What each view shows of the page, now that the scene stands in it.
    printout.CalcRevealedRect();
    place->CalcRevealedRect();
    scene.CalcRevealedRect();
    TTavrinGDI::Get().SetTarget(nullptr, gRecord.hDC);
    bool printed = false;
    try {
        printout.DoPrintJob();
        printed = printout.JobPrinted();
    } catch (...) {
        // The job ends; the scene goes back all the same.
    }
    scene.SetNativeWindow(restore.window);
    place->RemoveOccupant();
    scene.CalcRevealedRect();
    return printed;
}

}  // namespace

bool RunPrintDialog(TCaelixDoc& document) {
    LWindow* window = document.GetWindow();
    HWND owner = window != nullptr ? window->GetNativeWindow() : nullptr;
    if (owner == nullptr) return false;
    if (!gRecordMade) {
        gRecord = PRINTDLGA{};
        gRecord.lStructSize = sizeof(gRecord);
        gRecord.Flags = PD_RETURNDC | PD_COLLATE | PD_NOSELECTION;
        gRecord.nCopies = 1;
        gRecordMade = true;
    }
    // The window that asks owns the dialog, not the first one that ever did.
    gRecord.hwndOwner = owner;
    ForgetPrinterDC();
    return RunSystemPrintDialog(gRecord);
}

PrintOutcome PrintSelf(TCaelixDoc& document, bool ask) {
    TScene* scene = document.GetScene();
    TSituation* situation = document.GetSituation();
    TPreferences* preferences = Preferences();
    if (scene == nullptr || situation == nullptr) return PrintOutcome::kFailed;
    const bool savedProportions = preferences != nullptr && preferences->mFiPaFlag;
    const bool keepProportions = savedProportions && !IsShiftKeyDownAtMessage();
    if (ask && !RunPrintDialog(document)) return PrintOutcome::kCancelled;
    if (gRecord.hDC == nullptr) return PrintOutcome::kFailed;
    std::string outputFile;
    if (JobGoesToFile(gRecord) && !AskOutputFile(document, outputFile)) {
        ForgetPrinterDC();
        return PrintOutcome::kCancelled;
    }

    const PrintStyleHooks style = AppServices().printStyle;
    const bool styleWasOn = style.isOn != nullptr && style.isOn(document);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetSolidFills(true);
    scene->SetPrinting(true);
    if (!styleWasOn && style.enter != nullptr) style.enter(document);

    const PrintPage page{GetDeviceCaps(gRecord.hDC, HORZRES), GetDeviceCaps(gRecord.hDC, VERTRES),
                         GetDeviceCaps(gRecord.hDC, LOGPIXELSX)};
    // The information block is measured in the letters it prints with: the printer's points.
    const double perPoint = page.dotsPerInch / 72.0;
    scene->SetPrintScales(perPoint, perPoint);
    int32_t infoHeight = 0;
    if (auto* info = dynamic_cast<TInfoLayer*>(situation->FindLayer(kInfoLayerKind)))
        infoHeight = info->BeginTextBlock(scene);
    int16_t width = 0;
    int16_t height = 0;
    scene->CopyFrameSize(width, height);
    const PrintGeometry geometry = ComputePrintGeometry(page, infoHeight, width, height, keepProportions, false);
    const int32_t pageHeight = infoHeight > 0 && infoHeight < page.height ? page.height - infoHeight : page.height;
    scene->SetPrintScales(geometry.printScale, geometry.resolutionFactor);
    const bool printed = RunJob(document, *scene, geometry, page.width, pageHeight, keepProportions, outputFile);

    if (!styleWasOn && style.leave != nullptr) {
        scene->SetPrinting(true);
        style.leave(document);
    }
    scene->SetPrinting(false);
    gdi.SetSolidFills(false);
    gdi.ResetPen();
    ForgetPrinterDC();
    if (TBaseWindow* window = document.GetBaseWindow()) {
        window->ResizeContentBy(0, 1);
        window->ResizeContentBy(0, -1);
        window->InvalidateFrame();
    }
    return printed ? PrintOutcome::kPrinted : PrintOutcome::kFailed;
}

void ReleasePrintRecord() {
    ForgetPrinterDC();
    if (gRecord.hDevMode != nullptr) GlobalFree(gRecord.hDevMode);
    if (gRecord.hDevNames != nullptr) GlobalFree(gRecord.hDevNames);
    gRecord = PRINTDLGA{};
    gRecordMade = false;
}
