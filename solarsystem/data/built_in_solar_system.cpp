/*
 * Loads a solar-system file into a situation and answers where one body appears from another. File
 * bytes feed a stream, the stream a static tree, and the static tree the dynamic bodies handed to
 * the situation. This object keeps the first three, so the dynamic bodies must go before them.
 */
#include "solarsystem/data/built_in_solar_system.h"

#include "ephemeris/bodies/static_data_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/flowing_time.h"
#include "solarsystem/data/planet_data_interface.h"
#include "scene/situation/situation.h"

TBuiltInSolarSystem::TBuiltInSolarSystem() = default;

TBuiltInSolarSystem::~TBuiltInSolarSystem() {
    // Runs before the members are destroyed, while the static bodies still exist.
    if (mSituation != nullptr) mSituation->SetRoot(nullptr);
}

bool TBuiltInSolarSystem::Load(TSituation& situation, std::vector<unsigned char> fileBytes) {
    // The previous situation may be a different one from the new, so both lose their bodies before
    // the static tree and its bytes are replaced. Every failure below therefore leaves the new
    // situation without a root.
    if (mSituation != nullptr) mSituation->SetRoot(nullptr);
    mSituation = &situation;
    situation.SetRoot(nullptr);
    mDetached.clear();
    mStaticRoot.reset();
    mBytes = std::move(fileBytes);
    if (mBytes.empty()) return false;
    InitSeriesTables();
    mStream = std::make_unique<LDataStream>(mBytes.data(), int32_t(mBytes.size()));
    TStaticTree tree = ReadStaticTree({mStream.get()});
    if (!tree.droppedFiles.empty() || tree.root == nullptr) return false;
    mStaticRoot = std::move(tree.root);
    mDetached = std::move(tree.detached);
    std::unique_ptr<TDynamicPlanet> root = MakeDynamicFamily(mStaticRoot.get(), &situation);
    if (root == nullptr) return false;
    situation.SetRoot(std::move(root));
    return true;
}

bool TBuiltInSolarSystem::GetApparentVector(int32_t code, int32_t observerCode, double accuracy, TCartesian& out) {
    TDynamicPlanet* root = mSituation != nullptr ? mSituation->GetRoot() : nullptr;
    if (root == nullptr) return false;
    TDynamicPlanet* body = root->FindBodyByCode(code);
    TDynamicPlanet* observer = root->FindBodyByCode(observerCode);
    if (body == nullptr || observer == nullptr) return false;
    const double T = mSituation->GetTime()->GetJulianCenturiesTT();
    TCartesian place;
    // The observer's place is found first, for the same time and accuracy, because the apparent
    // vector is taken from it. When the answer is false, out is left untouched.
    observer->GetSystemPosition(place, T, mSituation->GetChangeCount(), accuracy);
    body->GetApparentVector(accuracy, place, T, out);
    return true;
}
