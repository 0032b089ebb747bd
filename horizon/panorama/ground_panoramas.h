#pragma once
// The ground's panoramas: one list over the program's panorama folder, read on first need.
// The Earth stands in the panorama the horizon options name (the list's first one when the
// name is unknown); any other body in the panorama named after it, else in the default of
// gas or solid bodies.
#include <cstdint>

#include "foundation/core/lstring.h"

class TPanoramaList;

constexpr int16_t kGroundPanoramaFolderItem = 37;
constexpr int16_t kGasBodyPanoramaItem = 8;     // of the horizon option keys
constexpr int16_t kSolidBodyPanoramaItem = 9;

// Null when the program's folders are not known yet.
TPanoramaList* GetGroundPanoramaList();
// Forgets the list: the next call reads the folder again (tests).
void ResetGroundPanoramaList();

// The Sun and the gas giants take the gas default.
bool IsGasBody(int32_t bodyCode);
// index is -1 when nothing matched; true when a panorama applies (always on the Earth).
bool FindGroundPanorama(const TPanoramaList& list, int32_t bodyCode, const LString& bodyName, const LString& chosenName,
                        int32_t& index);
// The altitude (radians) of the panorama's lower edge: its centre latitude less half its height.
double PanoramaLowestAltitude(const TPanoramaList& list, int32_t index);
