#include "scene/situation/background_situation.h"

#include <memory>

#include "scene/situation/situation.h"

namespace {

std::unique_ptr<TSituation>& Held() {
    static std::unique_ptr<TSituation> situation;
    return situation;
}

}  // namespace

TSituation& GetBackgroundSituation() {
    auto& held = Held();
    if (!held) {
        held = std::make_unique<TSituation>();
        held->SetDocumentSituation(false);
    }
    return *held;
}

void ReleaseBackgroundSituation() { Held().reset(); }
