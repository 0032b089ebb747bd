/*
 * Carries one body through an edit, from opening to save or revert. Begin looks the body up,
 * copies its data unless it is new, and derives the edit permission and the distance limits. Save
 * then flags the body, while Revert restores the copy or marks a new body deleted. The placement
 * function at the end stands apart from the session.
 */
#include "solarsystem/editors/body_edit_session.h"

#include <algorithm>

#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/os/window_placement.h"
#include "solarsystem/planet_handler.h"

namespace {

constexpr double kNearestOrbit = 6.68458712405579e-08;   // AU, 10 km
constexpr int16_t kUnsetPlacement = -999;

TStaticPlanet* FindStaticBody(int32_t code) {
    TStaticPlanet* root = gPlanetHandler != nullptr ? gPlanetHandler->GetPlanetData().GetStaticRoot() : GetStaticTreeRoot();
    if (root == nullptr) return nullptr;
    return root->GetOwnCode() == code ? root : dynamic_cast<TStaticPlanet*>(root->GetChild(code));
}

}  // namespace

TEditorChoice EditorChoiceForType(int32_t bodyType) {
    if (bodyType == kBodyTypeComet) return {kCometForm, 0};
    if (bodyType == kBodyTypeEarthSatellite) return {kTwoLineForm, 5};
    return {kAsteroidForm, 0};
}

TBodyEditSession::TBodyEditSession() = default;
TBodyEditSession::~TBodyEditSession() = default;

int32_t TBodyEditSession::GetBodyCode() const { return mBody != nullptr ? mBody->GetOwnCode() : 0; }

bool TBodyEditSession::Begin(int32_t bodyCode, bool isNew) {
    TStaticPlanet* body = FindStaticBody(bodyCode);
    if (body == nullptr) return false;
    mBody = body;
    mIsNew = isNew;
    mBackup.reset();
    if (isNew) {
        mReadOnly = false;
    } else {
        mBackup = std::make_unique<TStaticUserPlanet>(0, 0);
        body->CopyDataTo(*mBackup);
        mReadOnly = !body->IsUserBody();
    }
    if (const TStaticPlanet* parent = body->GetParentPlanet()) {
        // The floor matters for tiny parents: a radius of 1e-9 AU gives 1.01e-9, so the minimum
        // becomes 6.68e-08, while the maximum is 5e-05.
        mMinDistance = std::max(1.01 * parent->GetRadius(), kNearestOrbit);
        mMaxDistance = 50000.0 * parent->GetRadius();
    } else {
        mMinDistance = 1.0;
        mMaxDistance = 2.0;
    }
    return true;
}

void TBodyEditSession::Save() {
    if (mBody != nullptr) mBody->mEdited = true;
}

// Call this at most once per Begin: the copy is used up here, and a body without a copy is taken
// for a new one and marked deleted.
void TBodyEditSession::Revert() {
    if (mBody == nullptr) return;
    if (mBackup) {
        mBackup->CopyDataTo(*mBody);
        mBackup.reset();
        mBody->NotifyChanged();
    } else {
        mBody->MarkDeleted();
    }
}

TPlacementRect ClampPlacementToWorkArea(TPlacementRect placement, TPlacementRect area) {
    // Both coordinates must be -999 to count as unset; a rectangle with just one of them is fitted
    // like any other.
    if (placement.top == kUnsetPlacement && placement.left == kUnsetPlacement) return placement;
    const QDRect fitted = FitContentInArea(QDRect{placement.top, placement.left, placement.bottom, placement.right},
                                           TFrameBorders{}, QDRect{area.top, area.left, area.bottom, area.right});
    return TPlacementRect{fitted.top, fitted.left, fitted.bottom, fitted.right};
}
