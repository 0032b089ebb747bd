#pragma once
// The kinds of static record without series: the Sun, the Galilean moons and the user's
// own bodies. (Their dynamic bodies come with the position code.)
#include "ephemeris/bodies/static_planet.h"
#include <functional>

class TStaticSunPlanet : public TStaticPlanet {
public:
    TStaticSunPlanet() : TStaticPlanet(0, 0) {}
    explicit TStaticSunPlanet(LStream& stream) : TStaticPlanet(stream) {}
    uint8_t GetDataFileTag() const override { return 1; }
};

class TStaticGalileanMoon : public TStaticPlanet {
public:
    TStaticGalileanMoon() : TStaticPlanet(0, 0) {}
    explicit TStaticGalileanMoon(LStream& stream) : TStaticPlanet(stream) {}
    uint8_t GetDataFileTag() const override { return 8; }
};

class TStaticUserPlanet : public TStaticPlanet {
public:
    static constexpr double kMinMass = 3.707683344611238e-16;   // solar masses
    static constexpr double kMinRadius = 6.68458712405579e-08;  // 10 km
    static constexpr double kMinOrbit = 6.68458712405579e-07;   // 100 km
    static constexpr int16_t kMagnitudeStep = 1200;             // hundredths, user moons

    TStaticUserPlanet(int32_t ownCode, int32_t parentCode) : TStaticPlanet(ownCode, parentCode) {}
    explicit TStaticUserPlanet(LStream& stream) : TStaticPlanet(stream) {}
    // A new hidden user body under the parent (none: the root of the static tree, see
    // SetStaticTreeRoot), with a fresh positive code that no body of the tree has.
    explicit TStaticUserPlanet(TStaticPlanet* parent);
    // The same, with the codes already taken known to the caller (many bodies made at once
    // and attached later); taken answers whether a code is in use.
    TStaticUserPlanet(TStaticPlanet* parent, const std::function<bool(int32_t)>& taken);

    bool IsUserBody() const override { return true; }
    uint8_t GetDataFileTag() const override { return 9; }
};

// The root of the program's static tree (the Sun), where new user bodies without a parent
// go and whose codes they avoid. Not owned.
void SetStaticTreeRoot(TStaticPlanet* root);
TStaticPlanet* GetStaticTreeRoot();

// The pseudo-random 16-bit values behind new user-body codes (-32767..32767). Tests install
// their own source; null restores the program's generator.
using RandomSource = std::function<int16_t()>;
void SetUserBodyRandomSource(RandomSource source);
int16_t NextUserBodyRandom();
