#pragma once
// An observer on a body's surface: the location kind whose body the dynamic bodies compare
// with their own code (the observer stands on that body).
#include <cstdint>

#include "foundation/time/location_time.h"

class TPlanetLocation : public TLocation {
public:
    explicit TPlanetLocation(int32_t bodyCode) : mBodyCode(bodyCode) {}

    int32_t GetBodyCode() const { return mBodyCode; }
    void SetBodyCode(int32_t code) { mBodyCode = code; }
    bool IsOnEarth() const { return mBodyCode == 4; }

private:
    int32_t mBodyCode;
};
