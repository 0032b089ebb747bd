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

    uint32_t GetClassId() const override;
    int16_t GetKindItem() const override { return 4; }
    std::unique_ptr<TLocation> Clone() const override;
    void WriteData(LStream& stream) const override;
    void ReadData(LStream& stream) override;
    void WriteToValueList(TValueList& list) const override;
    void ReadFromValueList(const TValueList& list) override;
    bool IsSameAs(const TLocation& other) const override;

    // Radians; metres.
    double longitude = 0.0;
    double latitude = 0.0;
    double elevation = 0.0;

private:
    int32_t mBodyCode;
};
