/*
 * Holds the state of one pick and the rules for comparing hits; BeginSearch must run first, as the
 * distance, preference and result steps read what it stores.
 */
#include "stars/chunks/stellar_di.h"

#include "scene/find/search_query.h"
#include "scene/selection/selection_list.h"

void TStellarDIMixIn::BeginSearch(const TCartesian& direction, double pixelAngle, TSelectionList* results,
                                  double radius) {
    mPickDirection = direction;
    mPixelAngle = pixelAngle;
    mPickResults = results;
    mPickRadius = radius;
    mBestDistance = 1.0;
}

void TStellarDIMixIn::KeepPickHit(std::unique_ptr<TSelection> hit, double d) {
    hit->SetPickDistance(d);
    mPickResults->Append(std::move(hit));
}

double TStellarDIMixIn::PickDistanceOf(const TCartesian& position) const {
    // Directions a quarter turn or more away count as 1.0, the largest sine; nearer ones give the
    // sine of the separation, for unit vectors.
    if (TCartesian::Dot(position, mPickDirection) <= 0.0) return 1.0;
    TCartesian cross;
    cross.SetCross(position, mPickDirection);
    return cross.Length();
}

// Within two pixels a brighter star wins; otherwise only a star more than two pixels nearer.
bool TStellarDIMixIn::PrefersHit(double best, int16_t bestLevel, double d, int16_t level) const {
    if (best >= 1.0) return d < best;
    // With a pixel angle of 0.001 and a best of 0.010, a brighter star wins up to 0.012, a fainter
    // one only below 0.008.
    const double tolerance = 2.0 * mPixelAngle;
    return d < best + tolerance && (level < bestLevel || d < best - tolerance);
}

bool TStellarDIMixIn::PassesHorizon(const TSelection& selection, const TSearchQuery& query, TSituation* situation) {
    if (!query.GetHorizonFilter() || situation == nullptr) return true;
    TSpherical local;
    selection.GetPositionInSystem(local, situation);
    return local.latitude >= 0.0;
}
