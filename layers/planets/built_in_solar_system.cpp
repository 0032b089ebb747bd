/*
 * Builds a situation's tree of moving bodies from the bytes of a planet file and answers where one
 * body appears from another. Load reads a static tree, makes a dynamic body for each usable record
 * and hands the finished tree to the situation. This object keeps the bytes, the stream and the
 * static records, while the situation owns the dynamic bodies. GetApparentVector works through the
 * situation's root, so it needs a successful Load first.
 */
#include "layers/planets/built_in_solar_system.h"

#include "ephemeris/bodies/static_data_planet.h"
#include "ephemeris/dynamic/dynamic_body_factory.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/flowing_time.h"
#include "layers/planets/planet_data_interface.h"
#include "scene/situation/situation.h"

namespace {

// Dynamic bodies under parent for every static child of staticParent, depth first.
void AddDynamicChildren(TDynamicPlanet& parent, TStaticPlanet& staticParent, TSituation& situation) {
    for (TFamilyObject* child : staticParent.GetChildren()) {
        auto* record = dynamic_cast<TStaticPlanet*>(child);
        // A child that is skipped, here or for want of a body, takes its whole subtree with it.
        if (record == nullptr) continue;
        std::unique_ptr<TDynamicPlanet> body = NewDynamicBody(record, &situation);
        if (body == nullptr) continue;
        TDynamicPlanet* raw = body.release();
        parent.AddChild(raw);   // the parent owns it from here
        AddDynamicChildren(*raw, *record, situation);
    }
}

}  // namespace

TBuiltInSolarSystem::TBuiltInSolarSystem() = default;

TBuiltInSolarSystem::~TBuiltInSolarSystem() {
    // The dynamic bodies were made from records in mStaticRoot, so they go before the members do.
    // The situation must still exist at this point.
    if (mSituation != nullptr) mSituation->SetRoot(nullptr);
}

bool TBuiltInSolarSystem::Load(TSituation& situation, std::vector<unsigned char> fileBytes) {
    // Both the earlier situation and the new one lose their root before the static records are
    // released. Any failure below therefore leaves the situation without bodies.
    if (mSituation != nullptr) mSituation->SetRoot(nullptr);
    mSituation = &situation;
    situation.SetRoot(nullptr);
    mStaticRoot.reset();
    mBytes = std::move(fileBytes);
    if (mBytes.empty()) return false;
    InitSeriesTables();
    // The stream reads from mBytes by pointer, so the bytes must not be changed or resized while
    // it is in use.
    mStream = std::make_unique<LDataStream>(mBytes.data(), int32_t(mBytes.size()));
    std::vector<LStream*> files{mStream.get()};
    const bool whole = ReadStaticTree(files, mStaticRoot);
    if (!whole || mStaticRoot == nullptr) return false;
    std::unique_ptr<TDynamicPlanet> root = NewDynamicBody(mStaticRoot.get(), &situation);
    if (root == nullptr) return false;
    AddDynamicChildren(*root, *mStaticRoot, situation);
    // The tree is handed over only once complete, and ownership passes to the situation.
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
    // Observer and body use the same time T and accuracy; out is not written when either is
    // missing.
    observer->GetSystemPosition(place, T, mSituation->GetChangeCount(), accuracy);
    body->GetApparentVector(accuracy, place, T, out);
    return true;
}
