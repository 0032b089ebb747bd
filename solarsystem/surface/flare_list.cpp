#include "solarsystem/surface/flare_list.h"

#include <algorithm>

#include "foundation/geometry/comma_fields.h"
#include "foundation/values/value_list.h"

TFlareImageSpec ParseFlareValue(const LString& value) {
    TFlareImageSpec spec;
    if (value.Length() <= 3) return spec;
    ForEachCommaField(value, 5, [&](int index, const LString& field) {
        if (field.Length() == 0) return;
        switch (index) {
        case 0: spec.name.Assign(field); break;
        case 1: spec.position = std::clamp(field.ToDouble(), -1.0, 3.0); break;
        case 2: spec.intensity = std::clamp(field.ToDouble(), 0.0, 1.0); break;
        case 3: spec.brightness = std::clamp(field.ToDouble(), 0.0, 1.0); break;
        default: spec.tinted = (field.ToLong() & 0xFF) != 0; break;
        }
    });
    return spec;
}

std::vector<TFlareImageSpec> ReadFlareList(const TValueList& list, const LString& stem) {
    std::vector<TFlareImageSpec> images;
    for (int32_t n = 0;; ++n) {
        LStr255 key(stem), index, value;
        index.AssignLong(n);
        key.Append(index);
        if (!list.GetString(key, value) || value.Length() == 0) break;
        images.push_back(ParseFlareValue(value));
    }
    return images;
}

FPoint FlareImageCentre(FPoint sun, FPoint viewCentre, double position) {
    return FPoint{float(sun.v + position * (double(viewCentre.v) - sun.v)),
                  float(sun.h + position * (double(viewCentre.h) - sun.h))};
}

bool FlareWanted(const TFlareConditions& c) {
    if (!c.lensFlareEnabled) return false;
    if (c.glareMode == 1) return false;
    if (c.glareMode == 3 && !c.skyGlow) return false;
    if (!c.planetsShown || !c.sunOnScreen) return false;
    if (c.sunRadiusPixels > 20.0) return false;
    if (c.fieldOfView < 0.17453292519943295) return false;
    if (c.observerDistance > 70.0) return false;
    return !c.sunHiddenByGround && !c.sunHiddenByMoon;
}

bool SunBelowHorizon(double sunAltitude, double sunAngularRadius, double horizonDip) {
    return sunAltitude + sunAngularRadius < horizonDip;
}

double GroundTopAltitude(double horizonDip, double skylineAltitude) {
    return skylineAltitude > horizonDip ? skylineAltitude : horizonDip;
}

bool FlareImageOverGround(double centreAltitude, double angularHalfSize, double horizonDip) {
    return !(centreAltitude - angularHalfSize >= horizonDip);   // a direction not known counts as ground
}
