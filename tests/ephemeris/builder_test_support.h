#pragma once
// The real inputs of the solar-system data file builder (copied next to the tests by the
// build) and the file built from them once per run.
#include "ephemeris/builder/solar_system_builder.h"
#include "ephemeris/datafile/solar_system_data_file.h"
#include "foundation/io/memory_streams.h"
#include "tests/support/test_environment.h"
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace builder_test {

inline std::vector<unsigned char> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

struct RealInputs {
    std::vector<unsigned char> index;
    std::vector<unsigned char> terms;
    TBuilderInputs Inputs() const { return TBuilderInputs{index, terms}; }
};

inline const RealInputs& Inputs() {
    static const RealInputs inputs{ReadFileBytes(caelix_test::ProgramFolder() + "vsop87d-series-index.bin"),
                                   ReadFileBytes(caelix_test::ProgramFolder() + "vsop87d-terms.bin")};
    return inputs;
}

struct BuiltFile {
    std::vector<unsigned char> bytes;
    TBuiltFileLayout layout;
};

inline const BuiltFile& Built() {
    static const BuiltFile built = [] {
        BuiltFile b;
        b.bytes = BuildSolarSystemData(Inputs().Inputs(), &b.layout);
        return b;
    }();
    return built;
}

// The records of a file's bytes, read as the program reads them. The stream must outlive
// the records (their term blocks load from it).
struct ReadBack {
    std::vector<unsigned char> bytes;
    std::unique_ptr<LDataStream> stream;
    std::vector<std::unique_ptr<TStaticPlanet>> records;
    TDataFileReadReport report;
    bool ok = false;

    explicit ReadBack(std::vector<unsigned char> fileBytes) : bytes(std::move(fileBytes)) {
        stream = std::make_unique<LDataStream>(bytes.data(), int32_t(bytes.size()));
        ok = TPlanetDI::ReadBodies(*stream, records, true, report);
    }
    TStaticPlanet* ByCode(int32_t code) const {
        for (const auto& r : records)
            if (r != nullptr && r->GetOwnCode() == code) return r.get();
        return nullptr;
    }
};

inline const ReadBack& BuiltRecords() {
    static const ReadBack read(Built().bytes);
    return read;
}

}  // namespace builder_test
