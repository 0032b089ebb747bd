#pragma once
// What a drawn solar-system body hands to the plug-ins' draw hooks: the hook record (its
// direction, identity, magnitude, distance and place on the screen) and, when a plug-in asks
// for text, its data line of ten values.
#include "plugins/sdk/caelix_plugin.h"
#include "foundation/geometry/points_rects.h"
#include <cstdint>

class LString;
class TDynamicPlanet;
class TSituation;

// Writes the body's fields; the others keep what InitHookRecord gave them. The screen point
// goes vertical first (offset 64), horizontal second (offset 66).
void FillBodyHookRecord(const TDynamicPlanet& body, FPoint centre, CxObjectId scene, PluginHookRecord& record);
// viewDistance in units of 0.0001 AU, truncated, kept inside the 32-bit range.
int32_t HookDistanceUnits(double distanceAU);
// A screen coordinate as the record keeps it: truncated, kept inside 16 bits.
int16_t HookScreenCoordinate(float value);

// The ten values, each followed by the separator.
void MakeBodyHookLine(TDynamicPlanet& body, TSituation* situation, LString& line);
// The line into the host's 256-byte buffer as a length-prefixed text.
void CopyHookLine(const LString& line, unsigned char* buffer);

// The draw-list step: a drawn body whose centre lies in the view (width × height pixels)
// goes through the hooks, with its data line when a plug-in asked for text.
void OfferBodyToHooks(TDynamicPlanet& body, TSituation* situation, CxObjectId scene, int16_t width, int16_t height);
