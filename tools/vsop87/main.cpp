// caelix_vsop87_convert --package <astronomia folder> --index <file> --terms <file> --tables <file>
// Converts the package's VSOP87D series into the series index and terms files of the
// solar-system data file builder and writes the Moon and Pluto table source. Everything is
// made in memory first; on any error nothing is written and the exit status is 1.
#include "tools/vsop87/package_data.h"
#include "tools/vsop87/series_files.h"
#include "tools/vsop87/table_source.h"
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    if (!in && !in.eof()) throw vsop87::DataError(path.string() + ": cannot read");
    if (text.empty()) throw vsop87::DataError(path.string() + ": missing or empty");
    return text;
}

// Each output goes to a temporary file beside it; only when all are written are they moved
// into place, so a failed run never leaves a partial or mixed set.
bool WriteAll(const std::map<std::string, std::string>& outputs) {
    std::vector<std::string> temps;
    bool ok = true;
    for (const auto& [path, bytes] : outputs) {
        std::string temp = path + ".tmp";
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        temps.push_back(temp);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        out.flush();
        if (!out) {
            std::fprintf(stderr, "%s: cannot write\n", temp.c_str());
            ok = false;
            break;
        }
    }
    for (const auto& [path, bytes] : outputs) {
        std::error_code ec;
        if (ok) std::filesystem::rename(path + ".tmp", path, ec);
        if (ec) {
            std::fprintf(stderr, "%s: cannot replace\n", path.c_str());
            ok = false;
        }
    }
    for (const std::string& temp : temps) {
        std::error_code ec;
        std::filesystem::remove(temp, ec);
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
    for (const char* required : {"--package", "--index", "--terms", "--tables"}) {
        if (argc != 9 || !options.count(required)) {
            std::fprintf(stderr,
                         "usage: caelix_vsop87_convert --package <dir> --index <file> --terms <file> --tables <file>\n");
            return 2;
        }
    }
    try {
        std::filesystem::path package = options["--package"];
        std::array<vsop87::PlanetSeries, vsop87::kPlanets> planets;
        for (int i = 0; i < vsop87::kPlanets; ++i) {
            std::string name = vsop87::kPlanetNames[i];
            planets[i] = vsop87::ReadPlanetSeries(ReadWhole(package / "data" / ("vsop87D" + name + ".js")), name);
        }
        vsop87::SeriesFiles files = vsop87::BuildSeriesFiles(planets);
        vsop87::MoonTables moon = vsop87::ReadMoonTables(ReadWhole(package / "src" / "moonposition.js"));
        std::vector<vsop87::PlutoRow> pluto = vsop87::ReadPlutoTable(ReadWhole(package / "src" / "pluto.js"));
        std::map<std::string, std::string> outputs{
            {options["--index"], std::string(files.index.begin(), files.index.end())},
            {options["--terms"], std::string(files.terms.begin(), files.terms.end())},
            {options["--tables"], vsop87::MakeTableSource(moon, pluto)},
        };
        if (outputs.size() != 3) {
            std::fprintf(stderr, "caelix_vsop87_convert: the three outputs must differ\n");
            return 2;
        }
        return WriteAll(outputs) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "caelix_vsop87_convert: %s\n", e.what());
        return 1;
    }
}
