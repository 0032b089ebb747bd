#pragma once
// The option sets of the asteroids and of the Earth satellites: their own switches, labels
// and dialogs, a brightness offset of their point images (never below magnitude 0) and
// labels for bodies too faint to be drawn; the satellite set keeps two values more.
#include <cstdint>
#include <span>

#include "solarsystem/options/solar_system_options.h"

constexpr int32_t kAsteroidKind = 10004;
constexpr int32_t kSatelliteKind = 10003;

// A magnitude in hundredths less the set's offset, not below 0.
int16_t ApplyPointBrightnessOffset(int16_t magnitude, int16_t offset);

class TAsteroidOptions : public TFieldedSolarOptions<TAsteroidOptions> {
public:
    static const TSolarOptionsIdentity kIdentity;
    static constexpr int32_t kOffsetPane = 20610;
    static constexpr int32_t kLabelFaintPane = 20611;

    TAsteroidOptions();

    void AttachPanes(LView& view) override;
    void UpdatePanes(LView& view) override;
    void ResetToDefaults() override;
    // The set's own fields, after the label part.
    static std::span<const TOptionField<TAsteroidOptions>> Fields();

    int16_t pointBrightnessOffset;
    bool labelFaintAsteroids;
};

class TSatelliteOptions : public TFieldedSolarOptions<TSatelliteOptions> {
public:
    static const TSolarOptionsIdentity kIdentity;
    static constexpr int32_t kOffsetPane = 20701;
    static constexpr int32_t kLabelFaintPane = 20710;

    TSatelliteOptions();

    void AttachPanes(LView& view) override;
    void UpdatePanes(LView& view) override;
    void ResetToDefaults() override;
    // The set's own fields, after the label part.
    static std::span<const TOptionField<TSatelliteOptions>> Fields();

    bool savedFlag1;
    int32_t savedLong2;
    int16_t pointBrightnessOffset;
    bool labelFaintSatellites;
};
