#include "scene/situation/background_situation.h"
#include "scene/situation/situation.h"

namespace {
TSituation* gBackground = nullptr;
}

void SetBackgroundSituation(TSituation* situation) { gBackground = situation; }

TScratchSituation::TScratchSituation(TSituation& source) {
    if (gBackground == nullptr || gBackground == &source) {
        mOwn = std::make_unique<TSituation>();
        mOwn->SetDocumentSituation(false);
    }
    mSituation = mOwn ? mOwn.get() : gBackground;
    mSituation->CopyFrom(source);
}

TScratchSituation::~TScratchSituation() = default;
