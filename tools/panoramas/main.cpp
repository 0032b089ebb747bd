// Turns a one-picture spherical landscape (a landscape.ini of [landscape] and [location]
// keys) into a panorama description beside a copy of its picture: the picture wraps the
// whole turn around the zenith of the local horizon frame, from maptex_bottom (default -90)
// to maptex_top (default 90) degrees of altitude, its centre column at azimuth
// 270 + angle_rotatez. Such pictures run with increasing azimuth to the right, so the span
// is written negative. Their transparent sky is kept as drawn; they lie at infinity.
// Usage: caelix_panorama_builder --ini <landscape.ini> --out-folder <folder>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

namespace {

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return std::string();
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// "section.key" -> value.
std::map<std::string, std::string> ReadIni(const std::string& path) {
    std::map<std::string, std::string> values;
    std::ifstream in(path);
    std::string line, section;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        const size_t eq = line.find('=');
        if (eq != std::string::npos) values[section + "." + Trim(line.substr(0, eq))] = Trim(line.substr(eq + 1));
    }
    return values;
}

// A name that stays inside the output folder.
bool IsBareName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\:") == std::string::npos && name.find("..") == std::string::npos;
}

double Number(const std::map<std::string, std::string>& ini, const std::string& key, double fallback) {
    const auto it = ini.find(key);
    if (it == ini.end()) return fallback;
    char* end = nullptr;
    const double value = std::strtod(it->second.c_str(), &end);
    return end != it->second.c_str() && std::isfinite(value) ? value : fallback;
}

std::string Entry(const char* key, const std::string& value) {
    return std::string("<entry key=\"") + key + "\" value=\"" + value + "\">\n";
}

std::string Fixed(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    std::string iniPath, outFolder;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--ini") == 0) iniPath = argv[i + 1];
        else if (std::strcmp(argv[i], "--out-folder") == 0) outFolder = argv[i + 1];
    }
    if (iniPath.empty() || outFolder.empty()) {
        std::cerr << "usage: caelix_panorama_builder --ini <landscape.ini> --out-folder <folder>\n";
        return 2;
    }
    const auto ini = ReadIni(iniPath);
    const auto type = ini.find("landscape.type"), name = ini.find("landscape.name"), picture = ini.find("landscape.maptex");
    if (type == ini.end() || type->second != "spherical" || name == ini.end() || picture == ini.end() ||
        !IsBareName(name->second) || !IsBareName(picture->second)) {
        std::cerr << "caelix_panorama_builder: " << iniPath << " is not a one-picture spherical landscape\n";
        return 1;
    }
    const double top = Number(ini, "landscape.maptex_top", 90.0), bottom = Number(ini, "landscape.maptex_bottom", -90.0);
    if (!(top > bottom) || top > 90.0 || bottom < -90.0) {
        std::cerr << "caelix_panorama_builder: " << iniPath << " has no usable picture band\n";
        return 1;
    }
    const double centre = std::fmod(270.0 + Number(ini, "landscape.angle_rotatez", 0.0) + 720.0, 360.0);
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(outFolder, ec);
    const fs::path source = fs::path(iniPath).parent_path() / picture->second;
    fs::copy_file(source, fs::path(outFolder) / picture->second, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        std::cerr << "caelix_panorama_builder: cannot copy " << source << "\n";
        return 1;
    }
    const std::string text = Entry("Picture", picture->second) + Entry("Name", name->second) + Entry("Frame", "1") +
                             Entry("CentreLongitude", Fixed(centre)) + Entry("CentreLatitude", Fixed((top + bottom) / 2)) +
                             Entry("AxisLongitude", "0") + Entry("AxisLatitude", "90") + Entry("Span", "-360") +
                             Entry("Height", Fixed(top - bottom)) + Entry("KeepPictureAlpha", "Yes") +
                             Entry("RenderPreset", "4") + Entry("TopDistance", "0") + Entry("BottomDistance", "0");
    std::ofstream out(fs::path(outFolder) / (name->second + ".txt"), std::ios::binary);
    out << text;
    return out.good() ? 0 : 1;
}
