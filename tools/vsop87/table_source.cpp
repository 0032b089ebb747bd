#include "tools/vsop87/table_source.h"
#include <cstdio>

namespace vsop87 {

namespace {

// Table coefficients are whole numbers of their units; printed as such, they are exact.
std::string Whole(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

const char* kHead = R"(// Generated at build time by caelix_vsop87_convert from the astronomia package
// (src/moonposition.js, src/pluto.js). Do not edit.
#pragma once
#include <array>
#include <cstdint>

namespace ephemeris_tables {

// Moon, truncated ELP-2000/82: multipliers of D, M, M', F; longitude coefficient (sine) in
// 1e-6 degree and distance coefficient (cosine) in 0.001 km.
struct MoonLongitudeDistanceRow {
    std::int32_t d, m, mPrime, f, longitude, distance;
};
// Multipliers of D, M, M', F; latitude coefficient (sine) in 1e-6 degree.
struct MoonLatitudeRow {
    std::int32_t d, m, mPrime, f, latitude;
};
// Pluto: multipliers of J, S, P.
struct PlutoArgumentRow {
    std::int16_t j, s, p;
};
// Sine (A) and cosine (B) coefficients: longitude and latitude in 1e-6 degree, radius in 1e-7 AU.
struct PlutoCoefficientRow {
    double longitudeA, longitudeB, latitudeA, latitudeB, radiusA, radiusB;
};
)";

}  // namespace

std::string MakeTableSource(const MoonTables& moon, const std::vector<PlutoRow>& pluto) {
    std::string s = kHead;
    char line[200];
    s += "\ninline constexpr std::array<MoonLongitudeDistanceRow, " + std::to_string(moon.longitudeDistance.size()) +
         "> kMoonLongitudeDistanceRows{{\n";
    for (const auto& r : moon.longitudeDistance) {
        std::snprintf(line, sizeof line, "    {%d, %d, %d, %d, %d, %d},\n", int(r.d), int(r.m), int(r.mPrime),
                      int(r.f), int(r.longitude), int(r.distance));
        s += line;
    }
    s += "}};\n\ninline constexpr std::array<MoonLatitudeRow, " + std::to_string(moon.latitude.size()) +
         "> kMoonLatitudeRows{{\n";
    for (const auto& r : moon.latitude) {
        std::snprintf(line, sizeof line, "    {%d, %d, %d, %d, %d},\n", int(r.d), int(r.m), int(r.mPrime), int(r.f),
                      int(r.latitude));
        s += line;
    }
    s += "}};\n\ninline constexpr std::array<PlutoArgumentRow, " + std::to_string(pluto.size()) +
         "> kPlutoArgumentRows{{\n";
    for (const auto& r : pluto) {
        std::snprintf(line, sizeof line, "    {%d, %d, %d},\n", int(r.j), int(r.s), int(r.p));
        s += line;
    }
    s += "}};\n\ninline constexpr std::array<PlutoCoefficientRow, " + std::to_string(pluto.size()) +
         "> kPlutoCoefficientRows{{\n";
    for (const auto& r : pluto) {
        s += "    {" + Whole(r.longitudeA) + ", " + Whole(r.longitudeB) + ", " + Whole(r.latitudeA) + ", " +
             Whole(r.latitudeB) + ", " + Whole(r.radiusA) + ", " + Whole(r.radiusB) + "},\n";
    }
    s += "}};\n\n}  // namespace ephemeris_tables\n";
    return s;
}

}  // namespace vsop87
