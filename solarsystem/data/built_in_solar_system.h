#pragma once
// The bodies of a solar-system data file in a situation, without a window: the static tree
// read and linked, one dynamic body for each static body in the same shape, and the
// observer-relative vector of any body at the situation's clock.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/geometry/vectors.h"

class LDataStream;
class TSituation;
class TStaticPlanet;

class TBuiltInSolarSystem {
public:
    TBuiltInSolarSystem();
    // Takes the situation's bodies away first: they listen to the static ones. The
    // situation must outlive this object.
    ~TBuiltInSolarSystem();
    TBuiltInSolarSystem(const TBuiltInSolarSystem&) = delete;
    TBuiltInSolarSystem& operator=(const TBuiltInSolarSystem&) = delete;

    // Reads the file's bodies (the bytes stay here: term blocks load from them later) and
    // makes them the situation's body tree. False, with the situation left without bodies,
    // when the file is damaged or holds no Sun.
    bool Load(TSituation& situation, std::vector<unsigned char> fileBytes);

    // The vector from the centre of the body with observerCode to the body with code, in AU,
    // equator and equinox of the date, light time applied, at the situation's clock and
    // the accuracy (radians; 0 the complete theories). False when either body is missing.
    bool GetApparentVector(int32_t code, int32_t observerCode, double accuracy, TCartesian& out);

private:
    TSituation* mSituation = nullptr;
    std::vector<unsigned char> mBytes;
    std::unique_ptr<LDataStream> mStream;
    std::unique_ptr<TStaticPlanet> mStaticRoot;
    std::vector<std::unique_ptr<TStaticPlanet>> mDetached;
};
