/*
 * Supplies the tests with the real planetary series from the built-in planets file. The first
 * request reads the whole file into memory and parses its records, which then stay for the rest of
 * the process. Lookups by body code go through those records, and the VSOP87 and Pluto term blocks
 * are copied from them into plain arrays that tests can sum directly. When a body cannot be found,
 * the series accessors record a test failure and hand back an empty series.
 */
#include "tests/ephemeris/theory_test_support.h"
#include "ephemeris/datafile/solar_system_data_file.h"
#include "foundation/io/memory_streams.h"
#include "tests/support/test_environment.h"
#include <cstring>
#include <fstream>
#include <iterator>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace theory_test {
namespace {

// The stream is built over the buffer of bytes, so the two are kept together; moving the struct
// leaves that buffer at the same address.
struct BuiltInFile {
    std::vector<unsigned char> bytes;
    std::unique_ptr<LDataStream> stream;
    std::vector<std::unique_ptr<TStaticPlanet>> records;
    bool present = false;
};

BuiltInFile& File() {
    static BuiltInFile file = [] {
        BuiltInFile f;
        std::ifstream in(caelix_test::BuiltInPlanetsPath(), std::ios::binary);
        if (!in) return f;
        f.bytes.assign(std::istreambuf_iterator<char>(in), {});
        if (f.bytes.empty()) return f;
        f.stream = std::make_unique<LDataStream>(f.bytes.data(), int32_t(f.bytes.size()));
        TDataFileReadReport report;
        f.present = TPlanetDI::ReadBodies(*f.stream, f.records, false, report);
        return f;
    }();
    return file;
}

PlanetSeries FromBuiltIn(int32_t code) {
    PlanetSeries out;
    auto* body = dynamic_cast<TStaticVSOP87Planet*>(BuiltInBody(code));
    if (body == nullptr) return out;
    const unsigned char* block = body->LoadSeries();
    const int32_t size = body->GetSeriesBlock()->Size();
    // A term is three doubles, 24 bytes, so a block of 240 bytes holds 10 terms.
    out.terms.resize(size_t(size / 24));
    std::memcpy(out.terms.data(), block, out.terms.size() * 24);
    out.columns = vsop87_series::ColumnsOf(out.terms);
    for (int k = 0; k < 18; ++k) out.series[size_t(k)] = {body->mSeries[size_t(k)].first, body->mSeries[size_t(k)].count};
    out.loaded = true;
    return out;
}

}  // namespace

bool BuiltInFileExists() { return File().present; }

// The pointer belongs to the cached file; callers must not delete it.
TStaticPlanet* BuiltInBody(int32_t code) {
    for (auto& record : File().records)
        if (record && record->GetOwnCode() == code) return record.get();
    return nullptr;
}

// References into a map survive later insertions, so a returned series stays valid. A failed
// lookup is cached too, and is reported just once per code.
const PlanetSeries& SeriesOf(int32_t code) {
    static std::map<int32_t, PlanetSeries> cache;
    auto found = cache.find(code);
    if (found != cache.end()) return found->second;
    PlanetSeries series = FromBuiltIn(code);
    EXPECT_TRUE(series.loaded) << "no series for body " << code << " in " << caelix_test::BuiltInPlanetsPath();
    return cache.emplace(code, std::move(series)).first->second;
}

vsop87_series::Counts PlanetSeries::FullCounts() const {
    vsop87_series::Counts counts{};
    // Series are stored by coordinate, then by power of T: coordinate 1, power 2 is series 8.
    for (int c = 0; c < 3; ++c)
        for (int p = 0; p < 6; ++p) counts[size_t(c)][size_t(p)] = series[size_t(c * 6 + p)].count;
    return counts;
}

TSpherical PlanetSeries::Evaluate(double T) const {
    TSpherical position(0.0, 0.0, 0.0);
    vsop87_series::AddTerms(position, T, columns, series, vsop87_series::Counts{}, FullCounts());
    return position;
}

const PlutoSeries& PlutoTerms() {
    static const PlutoSeries series = [] {
        PlutoSeries s;
        auto* pluto = dynamic_cast<TStaticGoffinPlanet*>(BuiltInBody(37));
        EXPECT_NE(pluto, nullptr) << "no Pluto in " << caelix_test::BuiltInPlanetsPath();
        if (pluto == nullptr) return s;
        const unsigned char* block = pluto->LoadSeries();
        s.multipliers.resize(43 * 3);
        s.coefficients.resize(43 * 6);
        std::memcpy(s.multipliers.data(), block, 43 * 3 * 2);
        // The multipliers fill 43 × 3 × 2 = 258 bytes, and the coefficients follow without
        // padding. That offset is no multiple of 8, so they are copied as bytes, not read as
        // doubles in place.
        std::memcpy(s.coefficients.data(), block + 258, 43 * 6 * 8);
        return s;
    }();
    return series;
}

}  // namespace theory_test
