#pragma once
// The sceneries a planet location can stand in. The scenery manager lives above the
// locations and installs itself here at start-up; without it no location has a scenery.
#include "foundation/core/lstring.h"

class TScenery3File;
class T3DHorizonDrawer;

class TSceneryCatalogue {
public:
    virtual ~TSceneryCatalogue() = default;
    // Exact bytes, letter case counting; null when none has the name.
    virtual TScenery3File* FindScenery(const LString& name) const = 0;
    virtual T3DHorizonDrawer* DrawerOf(TScenery3File* scenery) const = 0;
    virtual void NameOf(const TScenery3File* scenery, LString& out) const = 0;
};

TSceneryCatalogue* GetSceneryCatalogue();
// Gives the catalogue that was installed (null puts none).
TSceneryCatalogue* SetSceneryCatalogue(TSceneryCatalogue* catalogue);
