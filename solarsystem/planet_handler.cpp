/*
 * Holds the program-wide side of the solar-system layer: it makes the option sets, registers their
 * classes, creates a layer for a situation and claims element files at start-up. The constructor
 * publishes the object as gPlanetHandler, which the layer and the frame painter read for their
 * preferences. Preferences live in three places, mPreferences, the rasteriser and the surface
 * mapper, and the methods for defaults, reading and writing keep these together.
 */
#include "solarsystem/planet_handler.h"

#include <string>

#include "foundation/io/file_stream.h"
#include "foundation/values/product_identity.h"
#include "render/pixels/rasteriser.h"
#include "scene/layers/handler_list.h"
#include "scene/scene_string_lists.h"
#include "solarsystem/options/comet_options.h"
#include "solarsystem/options/minor_body_options.h"
#include "solarsystem/options/planet_options.h"
#include "solarsystem/planet_layer.h"
#include "solarsystem/selection/planet_selection.h"
#include "solarsystem/solar_system_string_lists.h"
#include "solarsystem/surface/planet_mapper.h"

TPlanetLH* gPlanetHandler = nullptr;

namespace {
// The layer's display name.
constexpr int16_t kSolarDataProgressItem = 19;
constexpr uint32_t kHorizonOptionsClass = 'HoOp';
// Documents and option files name the sets by class.
void RegisterSolarOptionClasses() {
    // A static local is initialised once, so a second handler does not register the classes again.
    static const bool registered = [] {
        RegisterOptionsClass('PlOp', [] { return std::make_unique<TPlanetOptions>(); });
        RegisterOptionsClass('CmOp', [] { return std::make_unique<TCometOptions>(); });
        RegisterOptionsClass('AsOp', [] { return std::make_unique<TAsteroidOptions>(); });
        RegisterOptionsClass('SaOp', [] { return std::make_unique<TSatelliteOptions>(); });
        TPlanetSelection::Register();
        return true;
    }();
    (void)registered;
}
}  // namespace

TPlanetLH::TPlanetLH() : TLayerHandler(kPlanetKindId, kPlanetKindId) {
    SetOptionSets(std::make_unique<TPlanetOptions>(), std::make_unique<TPlanetOptions>());
    for (auto& set : mComets) set = std::make_unique<TCometOptions>();
    for (auto& set : mAsteroids) set = std::make_unique<TAsteroidOptions>();
    for (auto& set : mSatellites) set = std::make_unique<TSatelliteOptions>();
    // This class is not among those registered below, so it has to be in the registry before the
    // constructor runs, or both sets stay null.
    for (auto& set : mHorizon) set = CreateOptionsFromRegistry(kHorizonOptionsClass);
    RegisterSolarOptionClasses();
    SetName(LStr255(kLayerNamesListID, 8));
    gPlanetHandler = this;
}

std::unique_ptr<TLayer> TPlanetLH::CreateLayer(TSituation* situation) {
    return std::make_unique<TPlanetLayer>(situation, this);
}

// The stream leaves the caller only when true is returned; on a refusal it is untouched and can be
// offered elsewhere.
bool TPlanetLH::HandleDataFile(std::unique_ptr<LStream>& stream) {
    auto* file = dynamic_cast<LFileStream*>(stream.get());
    if (file == nullptr) return false;
    GetStartupReporter().ShowProgress(kStartupProgressListID, kSolarDataProgressItem);
    // The name is a Pascal string with its length in the first byte: 3, 'a', 'b', 'c' gives "abc".
    const unsigned char* path = file->Spec().name;
    std::string name(reinterpret_cast<const char*>(path + 1), path[0]);
    // Only the part after the last separator is compared, so "data/abc" is matched as "abc".
    if (const size_t slash = name.find_last_of("/\\"); slash != std::string::npos) name.erase(0, slash + 1);
    // Items of the file names, in the order of the data interface's slots.
    static constexpr int16_t kItems[TPlanetDataStreams::kElementFileSlots] = {9, 11, 10, 14, 16, 15};
    for (int32_t slot = 0; slot < TPlanetDataStreams::kElementFileSlots; ++slot) {
        // The items do not run in slot order: slot 1 looks for item 11 and slot 2 for item 10.
        const LStr255 wanted(kSolarSystemWordsListID, kItems[slot]);
        // An empty list entry matches nothing, not even an empty file name.
        if (wanted.Length() == 0 || name.size() != wanted.Length() ||
            name.compare(0, name.size(), reinterpret_cast<const char*>(wanted.TextPtr()), wanted.Length()) != 0)
            continue;
        mPlanetData.SetElementFile(slot, std::move(stream));
        return true;
    }
    return false;
}

void TPlanetLH::AddMenuEntries(std::vector<TFindMenuEntry>& entries) {
    static constexpr struct {
        int16_t list, item;
        int32_t category;
    } kEntries[] = {
        {10004, 8, kFindSolarSystem}, {10004, 5, kFindPlanetsAndMoons}, {10049, 4, kFindSatellites},
        {10049, 5, kFindAsteroids},   {10049, 2, kFindComets},
    };
    for (const auto& e : kEntries) {
        TFindMenuEntry entry;
        entry.name.AssignStringListItem(e.list, e.item);
        entry.category = e.category;
        entries.push_back(entry);
    }
}

TPlanetLH::~TPlanetLH() {
    // A handler made later has taken the pointer over, and destroying the older one must not clear
    // it.
    if (gPlanetHandler == this) gPlanetHandler = nullptr;
}

void TPlanetLH::SetDefaultPreferences() {
    const TProductIdentity* edition = GetProductIdentity(false);
    // With no product identity the defaults are those without extended data.
    mPreferences.SetDefaults(edition != nullptr && edition->HasExtendedData());
    TPlanetMapper::SetSurfaceContrast(TSolarSystemPreferences::kDefaultSurfaceContrast);
    SetRasterAmbient(TSolarSystemPreferences::kDefaultRasterAmbient);
}

void TPlanetLH::ReadPreferences(const TValueList& preferences) {
    // These two values are not kept in mPreferences, so they travel through locals. Starting from
    // the defaults means that a value Read leaves alone becomes the default, not the level in
    // force before.
    double ambient = TSolarSystemPreferences::kDefaultRasterAmbient;
    double contrast = TSolarSystemPreferences::kDefaultSurfaceContrast;
    mPreferences.Read(preferences, ambient, contrast);
    SetRasterAmbient(ambient);
    TPlanetMapper::SetSurfaceContrast(contrast);
}

void TPlanetLH::WritePreferences(TValueList& preferences) const {
    // The levels are fetched from their live owners, so a change made there directly is saved too.
    mPreferences.Write(preferences, GetRasterAmbient(), TPlanetMapper::GetSurfaceContrast());
}
