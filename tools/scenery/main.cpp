// Builds the shipped scenery files: the default scenery (its far horizon only) and, from a
// skyline of "azimuth altitude" lines in degrees ('#' comments), one smooth profile at a
// distance with each node's height d·tan(altitude).
// Usage: caelix_scenery_builder --out <file> [--skyline <file> --distance <metres>]
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr double kDegrees = 3.14159265358979323846 / 180.0;
constexpr const char* kHeader = "// Caelix scenery horizon: far horizon, profiles with their nodes, pictures\r\n\r\n";
constexpr const char* kFarHorizon = "FarHorizon : 0, 17476, 0 : 0, 4369, 0 : \r\n\r\n\r\n";
constexpr const char* kProfileColours = "40000, 30000, 20000 : 12000, 9000, 6000";   // brown earth

bool AppendSkyline(const char* path, double distance, std::string& text) {
    std::ifstream in(path);
    if (!in) return false;
    char line[128];
    std::snprintf(line, sizeof line, "\r\n\r\nProfile : %s : %.0f : Smooth\r\n", kProfileColours, distance);
    text += line;
    std::string row;
    int nodes = 0;
    while (std::getline(in, row)) {
        if (const size_t hash = row.find('#'); hash != std::string::npos) row.erase(hash);
        std::istringstream fields(row);
        double azimuth = 0.0;
        double altitude = 0.0;
        if (!(fields >> azimuth >> altitude)) continue;
        if (!std::isfinite(azimuth) || !std::isfinite(altitude) || std::fabs(altitude) >= 89.0) return false;
        std::snprintf(line, sizeof line, "Node : %.3f, %.3f\r\n", azimuth, distance * std::tan(altitude * kDegrees));
        text += line;
        ++nodes;
    }
    text += "\r\n\r\n";
    return nodes > 0;
}

}  // namespace

int main(int argc, char** argv) {
    const char* out = nullptr;
    const char* skyline = nullptr;
    double distance = 2000.0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
        else if (std::strcmp(argv[i], "--skyline") == 0) skyline = argv[i + 1];
        else if (std::strcmp(argv[i], "--distance") == 0) distance = std::atof(argv[i + 1]);
    }
    if (out == nullptr || !(distance > 0.0)) {
        std::cerr << "usage: caelix_scenery_builder --out <file> [--skyline <file> --distance <metres>]\n";
        return 2;
    }
    std::string text = std::string(kHeader) + kFarHorizon;
    if (skyline != nullptr && !AppendSkyline(skyline, distance, text)) {
        std::cerr << "caelix_scenery_builder: " << skyline << " holds no usable skyline\n";
        return 1;
    }
    std::ofstream file(out, std::ios::binary);
    file << text;
    return file.good() ? 0 : 1;
}
