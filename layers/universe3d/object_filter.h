#pragma once
// T3dObjectArrayFilter: which objects of the three-dimensional catalogue are drawn and
// picked (a window of absolute magnitudes), how far the layer looks, and which objects are
// highlighted (by filament, group or morphological type). It lives inside the universe's
// option set and is saved, read and copied with it.
#include "foundation/values/rgb_color.h"
#include "scene/options/state_list.h"
#include <cstdint>

class LStream;
class TOptions;
class TValueList;
struct T3dObject;

class T3dObjectArrayFilter {
public:
    enum : int32_t { kByFilament = 1, kByFilamentName = 2, kByFilamentFamily = 3, kByGroup = 4, kByType = 5 };

    T3dObjectArrayFilter();
    virtual ~T3dObjectArrayFilter();

    void ResetToDefaults();

    // Inside the magnitude window, or any object while the window is off.
    bool Passes(const T3dObject* record) const;
    // A highlighted object takes the highlight pixel and grows by one pixel (sizes in
    // 1/256 pixel), at least to one pixel.
    bool ApplyHighlight(const T3dObject* record, uint32_t& pixel, int32_t& size) const;

    // Keys are the option set's own (its name and an item of string list 10130).
    void WriteToValueList(TValueList& list, const TOptions& options) const;
    void ReadFromValueList(const TValueList& list, const TOptions& options);
    // Without the highlight colour, which a read keeps.
    void WriteToStream(LStream& stream) const;
    void ReadFromStream(LStream& stream);
    // Everything but the highlight colour and pixel.
    void CopyFrom(const T3dObjectArrayFilter& other);

    double viewDepth = 250000000.0;   // light years
    bool windowOn = false;
    double brightest = -20.0;
    double faintest = -15.0;
    bool highlightOn = true;
    int32_t highlightMode = kByFilament;
    TRGBColor highlightColour{65535, 65535, 0};
    uint32_t highlightPixel = 0;   // refreshed by the layer for its screen
    TStateList filaments;
    TStateList types;
    TStateList groups;
};
