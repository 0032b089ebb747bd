/*
 * Keeps two shared vectors of bodies, gathered from the static tree by type and sorted, and ties
 * popup items to them by position. The vectors are cached together with the tree root and body
 * count they came from, and a request through either accessor rebuilds both when one of these
 * differs. Popups hold a pointer to a vector, not a copy, so item n and entry n - 1 have to stay
 * in step.
 */
#include "location/dialog/win32/planet_popup.h"

#include <algorithm>

#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/bodies/static_planet.h"
#include "foundation/core/lstring.h"
#include "solarsystem/planet_comparators.h"

namespace {

enum : int32_t { kBodyTypePlanet = 1, kBodyTypeMoon = 3, kBodyTypeSun = 7 };

std::vector<TStaticPlanet*> gBodies;
std::vector<TStaticPlanet*> gPlanets;
// The tree the lists were made from: a new tree (another run's) makes them again.
const TStaticPlanet* gBuiltFrom = nullptr;
int32_t gBuiltAtCount = -1;

// Without a root this is false, so a list asked for before the tree exists is built empty and
// tried again at the next request. The count catches bodies added or removed under the same root.
bool Current() { return gBuiltFrom != nullptr && gBuiltFrom == GetStaticTreeRoot() && gBuiltAtCount == TStaticPlanet::GetStaticBodyCount(); }

// Refills the vector in place, so pointers that popups hold to it stay valid. Without a tree it is
// left empty.
void Collect(std::vector<TStaticPlanet*>& list, bool planetsOnly) {
    list.clear();
    TStaticPlanet* root = GetStaticTreeRoot();
    if (root == nullptr) return;
    std::vector<TFamilyObject*> all;
    root->CollectDescendants(all);
    for (TFamilyObject* node : all) {
        auto* body = dynamic_cast<TStaticPlanet*>(node);
        if (body == nullptr || body->mDeleted) continue;
        const int32_t type = body->mBodyType;
        if (planetsOnly ? type == kBodyTypePlanet : (type == kBodyTypePlanet || type == kBodyTypeMoon || type == kBodyTypeSun))
            list.push_back(body);
    }
    // The stable sort leaves bodies that compare equal in the order the tree gave them.
    if (planetsOnly)
        std::stable_sort(list.begin(), list.end(), TPlanetOrder());
    else
        std::stable_sort(list.begin(), list.end(), TPlanetSemiMajorOrder());
}

}  // namespace

void BuildBodyMenus() {
    Collect(gBodies, false);
    Collect(gPlanets, true);
    gBuiltFrom = GetStaticTreeRoot();
    gBuiltAtCount = TStaticPlanet::GetStaticBodyCount();
}

void ForgetBodyMenus() {
    gBodies.clear();
    gPlanets.clear();
    // A null root alone makes Current() false, so the count need not be reset.
    gBuiltFrom = nullptr;
}

std::vector<TStaticPlanet*>& BodyPopupList() {
    if (!Current()) BuildBodyMenus();
    return gBodies;
}

std::vector<TStaticPlanet*>& PlanetPopupList() {
    if (!Current()) BuildBodyMenus();
    return gPlanets;
}

void TPlanetPopup::AppendBody(const TStaticPlanet& body) {
    LStr255 name;
    body.GetDisplayName(name);
    // A moon is indented under its planet.
    const bool moon = body.GetParentCode() != 0 && body.GetParentCode() != 1;
    LStr255 text(moon ? "    " : "");
    text.Append(name);
    AppendItem(text);
}

void TPlanetPopup::SetBodies(std::vector<TStaticPlanet*>* list) {
    mBodies = list;
    if (mBodies == nullptr) return;
    for (const TStaticPlanet* body : *mBodies) AppendBody(*body);
}

// Values start at 1: value 3 gives the entry at index 2, while 0 or a value past the end gives
// null.
TStaticPlanet* TPlanetPopup::GetSelectedBody() const {
    const int32_t n = GetNumericValue();
    if (mBodies == nullptr || n < 1 || size_t(n) > mBodies->size()) return nullptr;
    return (*mBodies)[size_t(n - 1)];
}

void TPlanetPopup::SelectBodyByCode(int32_t code) {
    if (mBodies == nullptr) return;
    auto it = std::find_if(mBodies->begin(), mBodies->end(),
                           [code](const TStaticPlanet* body) { return body->GetOwnCode() == code; });
    // When nothing matches, this is one past the last entry: 11 for a list of 10. If the tree has
    // no such body either, that number is still set and GetSelectedBody() returns null.
    int32_t index = int32_t(it - mBodies->begin()) + 1;
    if (it == mBodies->end() && index > ItemCount()) {
        TStaticPlanet* root = GetStaticTreeRoot();
        auto* body = root != nullptr ? dynamic_cast<TStaticPlanet*>(root->GetChild(code)) : nullptr;
        if (body != nullptr) {
            mBodies->push_back(body);
            AppendBody(*body);
            index = int32_t(mBodies->size());
        }
    }
    // The value message is 0 while the value is set and is put back afterwards, so a selection
    // made by code does not send the popup's own message.
    const int32_t message = GetValueMessage();
    SetValueMessage(0);
    SetNumericValue(index);
    SetValueMessage(message);
}
