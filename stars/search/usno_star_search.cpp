// The find panel's search of the USNO data sets by designation: the chunk around the
// designation's place is walked for the star of that name.
#include <cmath>
#include <optional>
#include <string>

#include "scene/find/search_query.h"
#include "scene/selection/selection_list.h"
#include "stars/catalogues/usno_chunked_di.h"
#include "stars/catalogues/usno_star_record.h"
#include "stars/selections/usno_selection.h"

namespace {

constexpr double kFindRadiusCosine = 0.99999999994240940;   // cos(70")

}  // namespace

// Called for each run of records in the walk. A star has to lie within the radius and also carry
// the sought designation.
void TUSNOChunkedDI::FindStar(const USNOStarRecord* records, uint32_t count) {
    for (uint32_t i = 0; i < count && !mFound; ++i) {
        const TCartesian d = USNODirection(records[i]);
        // Both directions have length 1, so the sum is the cosine of the angle between them: the
        // larger it is, the closer the star.
        if (d.x * mSoughtDirection.x + d.y * mSoughtDirection.y + d.z * mSoughtDirection.z <= kFindRadiusCosine)
            continue;
        // Overwritten by each star within the radius, matching or not, so the record means
        // something only once mFound is set.
        mFoundRecord = records[i];
        if (WithoutBlanks(USNODesignation(records[i])) == mSoughtDesignation) mFound = true;
    }
}

void TUSNOChunkedDI::FindStarsByIdentifier(const TSearchQuery& query, TSelectionList& results, TSituation* situation) {
    mFound = false;
    const std::string text = ToStdString(query.GetText());
    const std::optional<USNOPosition> position = ParseUSNODesignation(text);
    if (!position) return;
    mSoughtDesignation = WithoutBlanks(text);
    const double c = std::cos(position->declination);
    // The unit vector of the place: declination 0 and right ascension 0 give (1, 0, 0).
    mSoughtDirection = TCartesian(c * std::cos(position->rightAscension), c * std::sin(position->rightAscension),
                                  std::sin(position->declination));
    // The range is a single point, which confines the walk to the chunks wanted for that place.
    mSearchGrid->WantRange(position->declination, position->declination, position->rightAscension,
                           position->rightAscension);
    RunChunkAction(nullptr, mSearchGrid.get(), FindAction());
    mSearchGrid->ClearWanted();
    if (!mFound) return;
    auto star = std::make_unique<TUSNOSelection>(mFoundRecord);
    // With the filter on, a star below the horizon (negative altitude) is dropped; one at exactly
    // 0 stays.
    if (query.GetHorizonFilter() && situation != nullptr) {
        TSpherical local;
        star->GetPositionInSystem(local, situation);
        if (local.latitude < 0.0) return;
    }
    results.Append(std::move(star));
}
