// The white-sky mode's exchange of option sets: the document's own sets are kept in memory
// while the print option file stands in, and put back when the mode ends.
#include <memory>

#include "app/documents/caelix_doc.h"
#include "app/preferences/preferences.h"
#include "app/product/product.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/timers.h"
#include "horizon/horizon_editing.h"
#include "scene/options/options_manager.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"

namespace {

// Ctrl asks for the exchange on the screen; printing asks when the preference says so.
bool ExchangesOptionSets(const TCaelixDoc& document) {
    if (IsControlKeyDownAtMessage()) return true;
    const TScene* scene = document.GetScene();
    return ApplicationPreferences().mPrPrFlag && scene != nullptr && scene->IsPrinting();
}

}  // namespace

void TCaelixDoc::EnterWhiteSky() {
    if (mSituation == nullptr) return;
    if (TFlowingTime* time = mSituation->GetTime()) time->SetRunning(kStopped);
    SetHorizonEditing(mSituation, false);
    UOptions* options = UOptions::Get();
    if (options == nullptr || !ExchangesOptionSets(*this)) return;
    options->CaptureFromSituation(*mSituation);
    // A second entry replaces the sets kept by the first.
    mSavedOptionSets = std::make_unique<TFastHandleStream>(kOptionSnapshotBlock);
    options->WriteOptionSets(*mSavedOptionSets, kSnapshotVersion);
    mSavedOptionSets->Seek(0, kStreamFromStart);
    options->ApplyNamedOptionsFile();
    options->ApplyToSituation(*mSituation, true);
}

void TCaelixDoc::LeaveWhiteSky() {
    UOptions* options = UOptions::Get();
    if (mSituation == nullptr || options == nullptr) return;
    if (ExchangesOptionSets(*this)) {
        const TProduct* edition = TProduct::Get(false);
        if (edition != nullptr && edition->HasAdvancedFeatures()) {
            // What was changed in the mode is there the next time.
            options->CaptureFromSituation(*mSituation);
            try {
                options->SaveNamedOptionsFile();
            } catch (...) {
                // The old file stays; the document's own sets still come back below.
                TellSaveFailed();
            }
        }
    }
    // Kept sets always come back, whatever keys are held when the mode ends.
    if (mSavedOptionSets == nullptr) return;
    std::unique_ptr<TFastHandleStream> saved = std::move(mSavedOptionSets);
    saved->Seek(0, kStreamFromStart);
    options->ReadOptionSets(*saved, kSnapshotVersion);
    options->ApplyToSituation(*mSituation, true);
}
