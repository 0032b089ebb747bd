#include "scene/situation/background_situation.h"

#include "scene/situation/situation.h"

namespace {

std::unique_ptr<TSituation>& Held() {
    static std::unique_ptr<TSituation> situation;
    return situation;
}

std::unique_ptr<TSituation> MakeScratch() {
    auto situation = std::make_unique<TSituation>();
    situation->SetDocumentSituation(false);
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
