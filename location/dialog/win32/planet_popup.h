#pragma once
// TPlanetPopup: a popup of bodies whose item n names entry n of a body list shared by every
// body popup of the run, so a body added to one shows in all of them.
#include <cstdint>
#include <vector>

#include "framework/controls/popup_button.h"

class TStaticPlanet;

inline constexpr uint32_t kPlanetPopupClassID = 0x506C506F;   // 'PlPo'

// The shared lists: the Sun, the planets and the moons (each moon after its planet), and
// the planets alone. Made once from the static tree when first asked for.
std::vector<TStaticPlanet*>& BodyPopupList();
std::vector<TStaticPlanet*>& PlanetPopupList();
// Builds both lists from the static tree; nothing without one.
void BuildBodyMenus();
// Forgets both lists (the static tree is going).
void ForgetBodyMenus();

class TPlanetPopup : public LPopupButton {
public:
    explicit TPlanetPopup(LStream* stream) : LPopupButton(stream) {}

    // Fills the popup from the list (moons indented), which it shares.
    void SetBodies(std::vector<TStaticPlanet*>* list);
    // Entry n for the value n; null beyond the list.
    TStaticPlanet* GetSelectedBody() const;
    // Shows that body; a body missing from the list is looked up in the static tree and
    // appended to the shared list first. A code no body has names no entry.
    void SelectBodyByCode(int32_t code);

private:
    void AppendBody(const TStaticPlanet& body);

    std::vector<TStaticPlanet*>* mBodies = nullptr;   // shared, not owned
};
