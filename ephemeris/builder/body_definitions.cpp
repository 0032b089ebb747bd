// One definition per built-in body. Each runs the shared steps with the body's values and
// the orbit interval from the rate the body's orbit turns at, read from its element set
// while that is still in degrees.
#include "ephemeris/builder/body_definitions.h"
#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/bodies/static_data_planet.h"
#include "ephemeris/builder/body_definitions_common.h"
#include "ephemeris/builder/builder_tables.h"
#include "ephemeris/builder/built_in_elements.h"
#include "ephemeris/elements/major_planet_elements.h"
#include "ephemeris/elements/simple_single_stage_elements.h"
#include "ephemeris/elements/single_stage_elements.h"

using namespace builtin_bodies;

namespace {

// For sets that are already in radians: OrbitIntervalFromRate is given degrees throughout, so
// their rate is converted back before the call.
constexpr double kRadiansToDegrees = 57.29577951308232;

// One number from 1 to 8 selects both the series and the element set; it is not the body's code.
// The codes are set ahead of the series index, and SetTreeAndLooks sets the same ones again.
void DefineVSOP87Planet(TStaticVSOP87Planet& record, Body body, int seriesBody, const TSeriesIndexInput& series) {
    const BodyFacts& facts = FactsOf(body);
    record.SetCodes(facts.code, facts.parent);
    record.SetSeriesIndex(uint8_t(seriesBody), series.termsOffset, series.table);
    SetTreeAndLooks(record, facts);
    SetShapeAndRotation(record, facts);
    auto set = MakeMajorPlanetElements(seriesBody);
    // The perihelion longitude's rate, referred to the equinox of date.
    const double rate = set->GetCoefficient(TMajorPlanetElements::kPeri + 1);
    // The rate has to be in a local by now: the set is moved away in this call, and FinishBody
    // then scales its angles to radians, after which the same coefficient would no longer be in
    // degrees.
    FinishBody(record, facts, std::move(set), OrbitIntervalFromRate(rate), true);
}

// Phobos to Iapetus and Nereid: the orbit turns at the pericentre rate plus the node rate.
void DefineMoonWithTurningOrbit(TStaticPlanet& record, Body body, std::unique_ptr<TSingleStageElements> set) {
    const BodyFacts& facts = FactsOf(body);
    SetTreeAndLooks(record, facts);
    SetShapeAndRotation(record, facts);
    // Both rates are read while the set still belongs to this function and is still in degrees;
    // the next statement ends both conditions.
    const double rate = set->Get(TSingleStageElements::peri1) + set->Get(TSingleStageElements::node1);
    FinishBody(record, facts, std::move(set), OrbitIntervalFromRate(rate), true);
}

// The moons of Uranus: elements in radians, the orbit turning at the pericentre rate less
// the node rate.
void DefineUranusMoon(TStaticPlanet& record, Body body, DoubleStageMoon moon) {
    const BodyFacts& facts = FactsOf(body);
    SetTreeAndLooks(record, facts);
    SetShapeAndRotation(record, facts);
    auto set = MakeDoubleStageMoonElements(moon);
    const double rate =
        (set->Get(TSingleStageElements::peri1) - set->Get(TSingleStageElements::node1)) * kRadiansToDegrees;
    // The last argument is false because these angles are in radians already; scaling them again
    // would make them about 57.3 times too small.
    FinishBody(record, facts, std::move(set), OrbitIntervalFromRate(rate), false);
}

void DefineGalileanMoon(TStaticGalileanMoon& record, Body body, int moon) {
    const BodyFacts& facts = FactsOf(body);
    SetTreeAndLooks(record, facts);
    SetShapeAndRotation(record, facts);
    // The four moons share one constant rate in place of one read from their sets, so there is
    // nothing to read before the set is handed over.
    FinishBody(record, facts, MakeGalileanElements(moon), OrbitIntervalFromRate(-0.09052), true);
}

}  // namespace

// The Sun follows the same three steps, but its interval is a fixed number, no rate being
// involved, and its element angles are left unscaled.
void DefineSun(TStaticSunPlanet& record) {
    const BodyFacts& facts = FactsOf(Body::Sun);
    SetTreeAndLooks(record, facts);
    SetShapeAndRotation(record, facts);
    FinishBody(record, facts, MakeSunElements(), 1000000.0, false);
}

// The numbers count the planets outwards from 1, while the codes in the facts table also count
// moons: Earth is series 3 but code 4, and Mars series 4 but code 6. Passing a code here would
// select another planet's series and elements.
void DefineMercury(TStaticVSOP87Planet& r, const TSeriesIndexInput& s) { DefineVSOP87Planet(r, Body::Mercury, 1, s); }
void DefineVenus(TStaticVSOP87Planet& r, const TSeriesIndexInput& s) { DefineVSOP87Planet(r, Body::Venus, 2, s); }
void DefineEarth(TStaticVSOP87Planet& r, const TSeriesIndexInput& s) { DefineVSOP87Planet(r, Body::Earth, 3, s); }
void DefineMars(TStaticVSOP87Planet& r, const TSeriesIndexInput& s) { DefineVSOP87Planet(r, Body::Mars, 4, s); }
void DefineJupiter(TStaticVSOP87Planet& r, const TSeriesIndexInput& s) { DefineVSOP87Planet(r, Body::Jupiter, 5, s); }
void DefineSaturn(TStaticSaturn& r, const TSeriesIndexInput& s) { DefineVSOP87Planet(r, Body::Saturn, 6, s); }
void DefineUranus(TStaticUranus& r, const TSeriesIndexInput& s) { DefineVSOP87Planet(r, Body::Uranus, 7, s); }
void DefineNeptune(TStaticNeptune& r, const TSeriesIndexInput& s) { DefineVSOP87Planet(r, Body::Neptune, 8, s); }

// The caller says where the Moon's tables lie, but their size is the constant, so the block
// written at that offset must have just that length.
void DefineMoon(TStaticChaprontPlanet& record, int32_t blockOffset) {
    record.mBlockOffset = blockOffset;
    record.mBlockSize = kMoonTablesSize;
    const BodyFacts& facts = FactsOf(Body::Moon);
    SetTreeAndLooks(record, facts);
    SetShapeAndRotation(record, facts);
    auto set = MakeMoonElements();
    // Only the pericentre rate counts here; unlike for the moons from Phobos to Iapetus, the node
    // rate is not added.
    const double rate = set->Get(TSingleStageElements::peri1);
    FinishBody(record, facts, std::move(set), OrbitIntervalFromRate(rate), true);
}

// Built like the Moon, with a block of its own and the interval taken from the pericentre rate
// alone.
void DefinePluto(TStaticGoffinPlanet& record, int32_t blockOffset) {
    record.mBlockOffset = blockOffset;
    record.mBlockSize = kPlutoTablesSize;
    const BodyFacts& facts = FactsOf(Body::Pluto);
    SetTreeAndLooks(record, facts);
    SetShapeAndRotation(record, facts);
    auto set = MakePlutoElements();
    const double rate = set->Get(TSingleStageElements::peri1);
    FinishBody(record, facts, std::move(set), OrbitIntervalFromRate(rate), true);
}

void DefinePhobos(TStaticPlanet& r) {
    DefineMoonWithTurningOrbit(r, Body::Phobos, MakeDoubleStageMoonElements(DoubleStageMoon::Phobos));
}
void DefineDeimos(TStaticPlanet& r) {
    DefineMoonWithTurningOrbit(r, Body::Deimos, MakeDoubleStageMoonElements(DoubleStageMoon::Deimos));
}

// The last argument is the moon's index from 0, in order outwards from Jupiter; it picks the
// element set and has to agree with the body named beside it.
void DefineIo(TStaticGalileanMoon& r) { DefineGalileanMoon(r, Body::Io, 0); }
void DefineEuropa(TStaticGalileanMoon& r) { DefineGalileanMoon(r, Body::Europa, 1); }
void DefineGanymede(TStaticGalileanMoon& r) { DefineGalileanMoon(r, Body::Ganymede, 2); }
void DefineCallisto(TStaticGalileanMoon& r) { DefineGalileanMoon(r, Body::Callisto, 3); }

void DefineMimas(TStaticPlanet& r) {
    DefineMoonWithTurningOrbit(r, Body::Mimas, MakeDoubleStageMoonElements(DoubleStageMoon::Mimas));
}
void DefineEnceladus(TStaticPlanet& r) {
    DefineMoonWithTurningOrbit(r, Body::Enceladus, MakeDoubleStageMoonElements(DoubleStageMoon::Enceladus));
}
void DefineTethys(TStaticPlanet& r) {
    DefineMoonWithTurningOrbit(r, Body::Tethys, MakeDoubleStageMoonElements(DoubleStageMoon::Tethys));
}
void DefineDione(TStaticPlanet& r) {
    DefineMoonWithTurningOrbit(r, Body::Dione, MakeDoubleStageMoonElements(DoubleStageMoon::Dione));
}
// From Rhea outwards Saturn's moons take their sets from MakeSaturnMoonElements, while Mimas to
// Dione use the double-stage sets. Both kinds arrive in degrees, so the shared routine serves them
// alike.
void DefineRhea(TStaticPlanet& r) { DefineMoonWithTurningOrbit(r, Body::Rhea, MakeSaturnMoonElements(SaturnMoon::Rhea)); }
void DefineTitan(TStaticPlanet& r) {
    DefineMoonWithTurningOrbit(r, Body::Titan, MakeSaturnMoonElements(SaturnMoon::Titan));
}
void DefineHyperion(TStaticPlanet& r) {
    DefineMoonWithTurningOrbit(r, Body::Hyperion, MakeSaturnMoonElements(SaturnMoon::Hyperion));
}
void DefineIapetus(TStaticPlanet& r) {
    DefineMoonWithTurningOrbit(r, Body::Iapetus, MakeSaturnMoonElements(SaturnMoon::Iapetus));
}

// Written out in full because Phoebe uses the pericentre rate alone, where the shared routine for
// Saturn's other moons would add the node rate.
void DefinePhoebe(TStaticPlanet& record) {
    const BodyFacts& facts = FactsOf(Body::Phoebe);
    SetTreeAndLooks(record, facts);
    SetShapeAndRotation(record, facts);
    auto set = MakeSaturnMoonElements(SaturnMoon::Phoebe);
    const double rate = set->Get(TSingleStageElements::peri1);
    FinishBody(record, facts, std::move(set), OrbitIntervalFromRate(rate), true);
}

// Each moon is named twice, once for its facts and once for its elements. The two enumerations are
// separate, so the compiler does not notice a mismatched pair.
void DefineMiranda(TStaticPlanet& r) { DefineUranusMoon(r, Body::Miranda, DoubleStageMoon::Miranda); }
void DefineAriel(TStaticPlanet& r) { DefineUranusMoon(r, Body::Ariel, DoubleStageMoon::Ariel); }
void DefineUmbriel(TStaticPlanet& r) { DefineUranusMoon(r, Body::Umbriel, DoubleStageMoon::Umbriel); }
void DefineTitania(TStaticPlanet& r) { DefineUranusMoon(r, Body::Titania, DoubleStageMoon::Titania); }
void DefineOberon(TStaticPlanet& r) { DefineUranusMoon(r, Body::Oberon, DoubleStageMoon::Oberon); }

// Triton's interval follows the node rate alone, so neither shared moon routine fits; Nereid,
// below, uses the sum of both rates again.
void DefineTriton(TStaticPlanet& record) {
    const BodyFacts& facts = FactsOf(Body::Triton);
    SetTreeAndLooks(record, facts);
    SetShapeAndRotation(record, facts);
    auto set = MakeDoubleStageMoonElements(DoubleStageMoon::Triton);
    const double rate = set->Get(TSingleStageElements::node1);
    FinishBody(record, facts, std::move(set), OrbitIntervalFromRate(rate), true);
}

void DefineNereid(TStaticPlanet& r) {
    DefineMoonWithTurningOrbit(r, Body::Nereid, MakeDoubleStageMoonElements(DoubleStageMoon::Nereid));
}

// Charon's interval is fixed, as is the Sun's, but its angles do need scaling. It is also the one
// moon whose table row gives a light-time floor, so FinishBody does not derive one from the orbit.
void DefineCharon(TStaticPlanet& record) {
    const BodyFacts& facts = FactsOf(Body::Charon);
    SetTreeAndLooks(record, facts);
    SetShapeAndRotation(record, facts);
    FinishBody(record, facts, MakeCharonElements(), 100000.0, true);
}
