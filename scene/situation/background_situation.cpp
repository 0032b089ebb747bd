#include "scene/situation/background_situation.h"

#include "foundation/time/flowing_time.h"
#include "scene/situation/situation.h"

namespace {

std::unique_ptr<TSituation>& Held() {
    static std::unique_ptr<TSituation> situation;
    return situation;
}

std::unique_ptr<TSituation> MakeScratch() {
    auto situation = std::make_unique<TSituation>();
    situation->SetDocumentSituation(false);
    // Searches read the sky right after each move of the clock: a move held back for the
    // screen's sake (a date beyond the edition's range) would hold back every later one too.
    situation->GetTime()->DisableDeferredJumps();
    return situation;
}

}  // namespace

TSituation& GetBackgroundSituation() {
    auto& held = Held();
    if (!held) held = MakeScratch();
    return *held;
}

void ReleaseBackgroundSituation() { Held().reset(); }

TScratchSituation::TScratchSituation(TSituation& source) {
    TSituation& background = GetBackgroundSituation();
    if (&background == &source) mOwn = MakeScratch();
    mSituation = mOwn ? mOwn.get() : &background;
    mSituation->CopyFrom(source);
}

TScratchSituation::~TScratchSituation() = default;
