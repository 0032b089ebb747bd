/*
 * Finds the constellation index through the data interface, then its name; an index above 88 or an
 * empty name counts as none.
 */
#include "layers/constellations/constellation_namer.h"

#include "layers/constellations/constellation_di.h"

bool NameConstellationFromBoundaries(const TCartesian& direction, LString& name) {
    TConstellationDI* di = GetConstellationDI();
    if (di == nullptr) return false;
    const uint8_t index = di->FindConstellationAt(direction);
    if (index > 88) return false;
    di->GetConstellationName(index, name);
    return name.Length() > 0;
}
