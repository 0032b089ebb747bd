#pragma once
// A small family tree (the Sun and the Earth) for the element-file readers, and element
// lines and records built field by field at their columns.
#include <memory>
#include <string>
#include <vector>

#include "ephemeris/bodies/static_planet.h"
#include "foundation/io/memory_streams.h"
#include "solarsystem/data/element_files.h"
#include "solarsystem/solar_system_preferences.h"

namespace element_files_test {

inline constexpr double kEarthRadius = 4.2635212653763e-05;
inline constexpr double kEarthMass = 3.0030358117424573e-06;
inline constexpr double kNow = 2460000.5;

struct Tree {
    std::unique_ptr<TStaticPlanet> sun = std::make_unique<TStaticPlanet>(1, 0);
    TStaticPlanet* earth = nullptr;
    TSolarSystemPreferences limits;

    Tree() {
        sun->mBodyType = 7;
        sun->SetRadius(0.0046524);
        sun->mMass = 1.0;
        auto planet = std::make_unique<TStaticPlanet>(4, 1);
        planet->mBodyType = 1;
        planet->SetRadius(kEarthRadius);
        planet->mMass = kEarthMass;
        earth = planet.release();
        earth->SetParent(sun.get());
        limits.maxComets = limits.maxAsteroids = limits.maxSatellites = 100;
    }
    // Bodies of the type under the parent, in child order.
    std::vector<TStaticPlanet*> Kind(TStaticPlanet& parent, int32_t type) const {
        std::vector<TStaticPlanet*> out;
        for (TFamilyObject* child : parent.GetChildren())
            if (auto* p = dynamic_cast<TStaticPlanet*>(child); p != nullptr && p->mBodyType == type) out.push_back(p);
        return out;
    }
    TStaticPlanet* Find(const char* name, int32_t type) { return sun->FindByDisplayName(LStr255(name), type); }
};

// A stream over its own copy of the text.
class TextStream {
public:
    explicit TextStream(std::string text) : mText(std::move(text)), mStream(mText.data(), int32_t(mText.size())) {}
    LStream& operator*() { return mStream; }

private:
    std::string mText;
    LDataStream mStream;
};

// Puts text at columns first.. (from 1), growing the line with blanks.
inline void At(std::string& line, int first, const std::string& text) {
    if (line.size() < size_t(first - 1 + text.size())) line.resize(size_t(first - 1 + text.size()), ' ');
    line.replace(size_t(first - 1), text.size(), text);
}

// A comet line of 130 characters with the fields of 2P/Encke.
inline std::string CometLine(const std::string& name = "2P/Encke") {
    std::string line(130, ' ');
    At(line, 6, name);
    At(line, 35, "15.4");
    At(line, 49, "0.8483395");
    At(line, 59, "0.335949507");
    At(line, 71, "334.5677848");
    At(line, 83, "186.54728");
    At(line, 93, "11.781418");
    At(line, 103, "2457822.536684");
    At(line, 118, "2457296.5");
    return line;
}

// An asteroid record of 266 characters (the line end is the caller's) with Ceres' fields.
inline std::string AsteroidRecord(const std::string& name = "Ceres") {
    std::string record(266, ' ');
    At(record, 7, name);
    At(record, 42, "3.33");
    At(record, 59, "469.7");
    At(record, 106, "20220809");
    At(record, 115, "334.327170");
    At(record, 126, "73.5316252");
    At(record, 137, "80.2664361");
    At(record, 148, "10.586795");
    At(record, 158, "0.07863576");
    At(record, 171, "2.76661904");
    return record;
}

}  // namespace element_files_test
