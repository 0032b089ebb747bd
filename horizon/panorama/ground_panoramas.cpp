/*
 * Builds one shared panorama list on the first successful call and chooses an entry of it for a
 * body. The list that GetGroundPanoramaList returns is what the lookups work on:
 * FindGroundPanorama gives a 1-based index into it, and PanoramaLowestAltitude turns such an index
 * into an angle.
 */
#include "horizon/panorama/ground_panoramas.h"

#include <memory>
#include <string>

#include "ephemeris/bodies/static_planet.h"
#include "foundation/geometry/unit_factors.h"
#include "foundation/io/program_folders.h"
#include "horizon/horizon_options.h"
#include "horizon/panorama/panorama.h"
#include "scene/scene_string_lists.h"

namespace {


std::unique_ptr<TPanoramaList>& GroundList() {
    static std::unique_ptr<TPanoramaList> list;
    return list;
}

}  // namespace

TPanoramaList* GetGroundPanoramaList() {
    std::unique_ptr<TPanoramaList>& list = GroundList();
    if (list == nullptr) {
        std::string path;
        // Nothing is stored on failure, so a later call tries the folder again.
        if (!ResolveFolderInProgramFolder(LStr255(kSolarSystemPreferenceKeysListID, kGroundPanoramaFolderItem), path))
            return nullptr;
        list = std::make_unique<TPanoramaList>(path);
    }
    return list.get();
}

void ResetGroundPanoramaList() { GroundList().reset(); }

bool IsGasBody(int32_t code) { return code == 1 || code == 9 || code == 17 || code == 28 || code == 34; }

bool FindGroundPanorama(const TPanoramaList& list, int32_t bodyCode, const LString& bodyName, const LString& chosenName,
                        int32_t& index) {
    index = -1;
    if (bodyCode == kEarthCode) {
        // The answer is not needed: a miss leaves -1, which the list's GetPanorama takes as its
        // first entry.
        list.FindPanorama(chosenName, index);
        return true;
    }
    if (list.FindPanorama(bodyName, index)) return true;
    return list.FindPanorama(LStr255(kHorizonKeysListID, IsGasBody(bodyCode) ? kGasBodyPanoramaItem : kSolidBodyPanoramaItem),
                             index);
}

double PanoramaLowestAltitude(const TPanoramaList& list, int32_t index) {
    const TPanorama* panorama = list.GetPanorama(index);
    if (panorama == nullptr) return 0.0;
    // A centre latitude of 5 and a height of 20 degrees give -5 degrees, about -0.087 radians.
    return (panorama->centreLatitude - panorama->height / 2.0) * kRadiansPerDegree;
}
