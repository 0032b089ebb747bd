/*
 * Creates bodies added by the user, with starting values scaled from the parent. The constructor
 * draws a code that is free in the parent's whole tree, then sets colours, mass, radius,
 * magnitudes, pole and a first orbit, and last the rotation, which needs the orbit's period. The
 * tree root, the random source and the seed are shared by all callers; the root stands in as
 * parent when none is given, so it has to be set before such a call.
 */
#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/elements/simple_single_stage_elements.h"
#include <algorithm>
#include <cmath>

namespace {
TStaticPlanet* gStaticRoot = nullptr;
RandomSource gRandomSource;
// With the starting seed of 1 every run draws the same sequence: 16807, then 15089. The seed must
// not become 0, since the generator would stay there.
uint32_t gRandomSeed = 1;

// The toolbox generator: a multiplicative congruential step (16807, 2^31 - 1), its low
// 16 bits as a signed value with -32768 mapped to 0.
int16_t ToolboxRandom() {
    // The product needs 64 bits, as 16807 times a 31-bit seed does not fit in 32.
    gRandomSeed = uint32_t((uint64_t(gRandomSeed) * 16807u) % 2147483647u);
    const auto value = int16_t(uint16_t(gRandomSeed & 0xFFFF));
    return value == -32768 ? int16_t(0) : value;
}

TStaticPlanet* TopAncestor(TStaticPlanet* node) {
    while (node != nullptr && node->GetParentPlanet() != nullptr) node = node->GetParentPlanet();
    return node;
}

// A positive code that is not taken (by default: that no body below root has). Codes are
// drawn again on every collision; a source that keeps colliding ends in the first free code
// above the tree's largest.
int32_t DrawUserBodyCode(TStaticPlanet* root, const std::function<bool(int32_t)>& inUse) {
    // Zero and negative codes count as taken whatever the caller's test says. With 40 static
    // bodies a draw of -100 gives -60 and is rejected, while 16807 gives 16847.
    auto taken = [&](int32_t c) {
        return c <= 0 || (inUse ? inUse(c) : root != nullptr && root->GetChild(c) != nullptr);
    };
    for (int attempt = 0; attempt < 100000; ++attempt) {
        const int32_t c = int32_t(NextUserBodyRandom()) + TStaticPlanet::GetStaticBodyCount();
        if (!taken(c)) return c;
    }
    int32_t c = 1;
    if (root != nullptr) {
        std::vector<TFamilyObject*> all;
        root->CollectDescendants(all);
        for (TFamilyObject* node : all) c = std::max(c, node->GetOwnCode());
    }
    while (taken(c)) ++c;
    return c;
}
}  // namespace

void SetStaticTreeRoot(TStaticPlanet* root) { gStaticRoot = root; }
TStaticPlanet* GetStaticTreeRoot() { return gStaticRoot; }

// An empty source switches back to the built-in generator, which goes on from its current seed.
void SetUserBodyRandomSource(RandomSource source) { gRandomSource = std::move(source); }

int16_t NextUserBodyRandom() { return gRandomSource ? gRandomSource() : ToolboxRandom(); }

TStaticUserPlanet::TStaticUserPlanet(TStaticPlanet* parent) : TStaticUserPlanet(parent, nullptr) {}

TStaticUserPlanet::TStaticUserPlanet(TStaticPlanet* parent, const std::function<bool(int32_t)>& taken)
    : TStaticPlanet(0, 0) {
    SetParentLink(nullptr);
    TStaticPlanet* p = parent != nullptr ? parent : gStaticRoot;
    const int32_t code = DrawUserBodyCode(TopAncestor(p), taken);
    // Code 16847 gives 11000 + 6847 = 17847. The range 11000 to 20999 fits 16 bits, but codes
    // 10000 apart share a number.
    mObjectNumber = int16_t(11000 + int32_t(uint32_t(code) % 10000u));
    SetCodes(code, p != nullptr ? p->GetOwnCode() : 0);
    const bool aroundSun = p == nullptr || p->GetOwnCode() == kSunCode;

    mBodyColour = aroundSun ? TRGBColor(0xDDDD, 0xDDDD, 0xFFFF) : p->mBodyColour;
    SetOwnedOrbitColour(TRGBColor(0xFFFF, 0, 0));
    mBodyType = kBodyTypeMoon;
    mMass = std::max(aroundSun ? kMinMass : p->mMass * 1e-06, kMinMass);
    const double radius = std::max(aroundSun ? kMinRadius : p->GetRadius() * 0.01, kMinRadius);
    SetRadius(radius);
    mMass = std::max(aroundSun ? kMinMass : p->mMass * 1e-06, kMinMass);   // SetRadius derived one
    mSystemRadius = radius;
    SetAbsoluteMagnitude(aroundSun ? 600 : int16_t(p->GetAbsoluteMagnitude() + kMagnitudeStep));
    mBrightestMagnitude = aroundSun ? 0 : int16_t(p->mBrightestMagnitude + kMagnitudeStep);
    if (p != nullptr) {
        mPoleRightAscension = p->mPoleRightAscension;
        mPoleDeclination = p->mPoleDeclination;
    }
    mOrbitRefreshInterval = 100000.0;
    mKindNumber = mObjectNumber;
    mDeleted = true;

    LStr255 name;
    name.AssignStringListItem(10042, 3);
    SetName(name);

    OrbitElementRecord parentOrbit;
    if (!aroundSun && p->GetElements() != nullptr) p->GetElements()->ComputeElementsAt(parentOrbit, 0.0);
    const double parentMass = p != nullptr ? p->mMass : 1.0;
    // Each user child already counted moves the start outwards by a tenth: with a parent of one
    // solar mass and three children the axis is 1.3. The limits below keep the orbit outside the
    // parent's body.
    double a = (double(p != nullptr ? p->mUserChildCount : 0) * 0.1 + 1.0) * std::sqrt(parentMass);
    a = std::max(a, kMinOrbit);
    if (p != nullptr) a = std::max(a, 1.2 * p->GetRadius());
    SetElements(std::make_unique<TSimpleSingleStageElements>(0.0, a, 90.0, 0.0,
                                                             parentOrbit.inclination / kDegreesToRadians,
                                                             2451545.0, parentMass));
    NotifyChanged();
    const double years = GetElements()->GetPeriodYears(0.0);
    // The numerator is 100 turns in radians, so the body turns once per orbit, in radians per
    // century: a period of 12 years gives about 52.36. Without a usable period it does not rotate.
    SetRotationRate(years == -999.0 || !(years > 0.0) ? 0.0 : 628.3185307179587 / years);
}
