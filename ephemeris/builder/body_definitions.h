#pragma once
// The 34 built-in bodies: one definition routine per body fills a record that the builder
// has just constructed with its kind's build-time constructor. Each definition sets the
// body's place in the tree, name (string list 10011), colours, physical data, pole and
// rotation, magnitudes, orbit interval and element set.
#include <cstdint>
#include <span>

class TStaticPlanet;
class TStaticSunPlanet;
class TStaticVSOP87Planet;
class TStaticSaturn;
class TStaticUranus;
class TStaticNeptune;
class TStaticChaprontPlanet;
class TStaticGoffinPlanet;
class TStaticGalileanMoon;

// The series index table (little-endian 16-bit start and count pairs) and the offset of
// the VSOP87 term block in the file being written.
struct TSeriesIndexInput {
    uint32_t termsOffset = 0;
    std::span<const unsigned char> table;
};

void DefineSun(TStaticSunPlanet& record);
void DefineMercury(TStaticVSOP87Planet& record, const TSeriesIndexInput& series);
void DefineVenus(TStaticVSOP87Planet& record, const TSeriesIndexInput& series);
void DefineEarth(TStaticVSOP87Planet& record, const TSeriesIndexInput& series);
void DefineMoon(TStaticChaprontPlanet& record, int32_t blockOffset);
void DefineMars(TStaticVSOP87Planet& record, const TSeriesIndexInput& series);
void DefinePhobos(TStaticPlanet& record);
void DefineDeimos(TStaticPlanet& record);
void DefineJupiter(TStaticVSOP87Planet& record, const TSeriesIndexInput& series);
void DefineIo(TStaticGalileanMoon& record);
void DefineEuropa(TStaticGalileanMoon& record);
void DefineGanymede(TStaticGalileanMoon& record);
void DefineCallisto(TStaticGalileanMoon& record);
void DefineSaturn(TStaticSaturn& record, const TSeriesIndexInput& series);
void DefineMimas(TStaticPlanet& record);
void DefineEnceladus(TStaticPlanet& record);
void DefineTethys(TStaticPlanet& record);
void DefineDione(TStaticPlanet& record);
void DefineRhea(TStaticPlanet& record);
void DefineTitan(TStaticPlanet& record);
void DefineHyperion(TStaticPlanet& record);
void DefineIapetus(TStaticPlanet& record);
void DefinePhoebe(TStaticPlanet& record);
void DefineUranus(TStaticUranus& record, const TSeriesIndexInput& series);
void DefineMiranda(TStaticPlanet& record);
void DefineAriel(TStaticPlanet& record);
void DefineUmbriel(TStaticPlanet& record);
void DefineTitania(TStaticPlanet& record);
void DefineOberon(TStaticPlanet& record);
void DefineNeptune(TStaticNeptune& record, const TSeriesIndexInput& series);
void DefineTriton(TStaticPlanet& record);
void DefineNereid(TStaticPlanet& record);
void DefinePluto(TStaticGoffinPlanet& record, int32_t blockOffset);
void DefineCharon(TStaticPlanet& record);
