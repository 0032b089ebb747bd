// The graph pane's text export into a file the user names.
#include <string>

#include "foundation/io/safe_save.h"
#include "foundation/time/flowing_time.h"
#include "framework/files/file_dialog.h"
#include "framework/files/file_error_alerts.h"
#include "framework/windows/alert.h"
#include "planner/graphs/graph_texts.h"
#include "planner/graphs/win32/graph_view.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "toolbox/result_codes.h"

namespace {

constexpr OSType kExportType = FourCC("TEXT");

}  // namespace

bool TGraphView::ExportText(const FSSpec* file) {
    TScene* scene = GetScene();
    if (scene == nullptr || scene->GetSituation() == nullptr) return false;
    FSSpec chosen{};
    if (file == nullptr) {
        FileDialogRecord dialog;
        dialog.SetFilterForType(kExportType);
        LStr255 name;
        if (!dialog.AskSave(chosen, name, LStr255(kGraphTextsListID, kGraphExportFileName), nullptr)) return false;
        file = &chosen;
    }
    const double now = scene->GetSituation()->GetTime()->GetJulianDay();
    const std::string text = mEngine->MakeExportText(now, mAppearance.quantity);
    // Written beside the target and swapped in: a failed write leaves the old file whole. Its
    // name tells its type, so no side record of the type is left beside it.
    if (const OSErr err = SaveFileSafely(*file, text.data(), int32_t(text.size()), 0, 0); err != noErr) {
        TellFileNotWritten(kGraphTextsListID, kGraphExportFailedMessage, kGraphExportFailedExplanation, err);
        return false;
    }
    return true;
}
