#pragma once
// The second base of the star catalogues' data interfaces: what a star catalogue adds to the
// chunked passes (its own blocks drawn after the chunks), its largest proper motion, the pick
// state of a hit test and the searches of the find panel.
#include <cstdint>
#include <memory>

#include "foundation/core/lstring.h"
#include "foundation/geometry/vectors.h"
#include "scene/selection/selection.h"
#include "stars/chunks/chunked_di.h"

class TSearchQuery;
class TSelectionList;
class TSituation;

class TStellarDIMixIn {
public:
    virtual ~TStellarDIMixIn() = default;
    // Milliarcseconds per year.
    virtual double GetMaxProperMotion() const { return 0.0; }
    // Runs the action over the catalogue's own blocks after the chunks.
    virtual void SecondPassAction(TChunkedLayer* layer, TChunkerBase* chunker, TChunkAction* action) {}

    // ---- picks ----
    // Starts a hit test toward the direction: the best hit only (results null), or every star
    // nearer than the radius (radians) into the results. pixelAngle sets the ranking tolerance.
    void BeginSearch(const TCartesian& direction, double pixelAngle, TSelectionList* results, double radius);
    // A new selection of the best hit of the last pick, its pick distance set; null without one.
    virtual std::unique_ptr<TSelection> MakeSelectionFromBestHit() { return nullptr; }
    void EndSearch() { mPickResults = nullptr; }

    // ---- searches (results owned by the caller; the situation may be null) ----
    virtual void FindStarsByName(const TSearchQuery& query, TSelectionList& results, TSituation* situation) {}
    virtual void FindStarsByIdentifier(const TSearchQuery& query, TSelectionList& results, TSituation* situation) {}

    // Takes a Greek letter name (and the digits after it) and a constellation name out of an
    // upper-case search text: the letter's symbol-font character with its digits, and the
    // constellation's code (99 + its item, 0 for none). The text is left trimmed.
    static void ParseDesignation(LString& text, LString& designation, uint8_t& constellationCode);

    // False when the query keeps only objects above the horizon, a situation is given and the
    // selection lies below its horizon there.
    static bool PassesHorizon(const TSelection& selection, const TSearchQuery& query, TSituation* situation);

protected:
    // The pick distance of a direction: the sine of its angle from the pick direction, 1.0
    // when it lies at or behind the right angle.
    double PickDistanceOf(const TCartesian& position) const;
    // Whether a star at distance d and level replaces the best hit (distance best, level).
    bool PrefersHit(double best, int16_t bestLevel, double d, int16_t level) const;
    // A hit of the every-star pick, at its pick distance, into the results.
    void KeepPickHit(std::unique_ptr<TSelection> hit, double d);

    TCartesian mPickDirection;
    double mBestDistance = 1.0;
    double mPickRadius = 0.0;
    double mPixelAngle = 0.0;
    TSelectionList* mPickResults = nullptr;   // not owned; null in best-only mode
};
