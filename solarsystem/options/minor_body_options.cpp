/*
 * Defines the option tables of the asteroids and the Earth satellites, and the shift that a
 * brightness offset applies to a magnitude. Each set resets its label part first and then its own
 * fields from its table. The two differ in how construction relates to a reset, because only the
 * satellites' reset also switches the labels off itself.
 */
#include "solarsystem/options/minor_body_options.h"

#include <array>

#include "scene/options/option_values.h"

namespace {

constexpr int16_t kAsteroidKeys = 10098;
constexpr int16_t kSatelliteKeys = 10106;

}  // namespace

int16_t ApplyPointBrightnessOffset(int16_t magnitude, int16_t offset) {
    // The offset is subtracted, so a positive one makes a point brighter: 600 with offset 200
    // gives 400. The 32-bit difference cannot overflow, and the clamp brings it back into range,
    // so 100 with offset 200 gives 0.
    const int32_t shifted = int32_t(magnitude) - offset;
    return int16_t(ClampLong(shifted, 0, INT16_MAX));
}

// ---- asteroids ----

const TSolarOptionsIdentity TAsteroidOptions::kIdentity{'AsOp', kAsteroidKind, 21, 17, 1104, 5100, 5128, 5210, 65, 64, 20600, 20612};

std::span<const TOptionField<TAsteroidOptions>> TAsteroidOptions::Fields() {
    using S = TAsteroidOptions;
    static const std::array<TOptionField<S>, 2> fields{{
        {&S::pointBrightnessOffset, {.listID = kAsteroidKeys, .item = 1, .versions = FromVersion(21),
                                     .paneId = kOffsetPane, .pane = TOptionPane::kTruncatedSlider}},
        {&S::labelFaintAsteroids, {.listID = kAsteroidKeys, .item = 2, .versions = FromVersion(21),
                                   .paneId = kLabelFaintPane, .pane = TOptionPane::kCheckBox}},
    }};
    return fields;
}

// Inside a constructor this call runs this class's own reset, even for an object of a derived
// class.
TAsteroidOptions::TAsteroidOptions() : TFieldedSolarOptions(kIdentity) { ResetToDefaults(); }

void TAsteroidOptions::ResetToDefaults() {
    ResetLabelPart();
    ResetOptionFields(*this, Fields());
}

// ---- Earth satellites ----

const TSolarOptionsIdentity TSatelliteOptions::kIdentity{'SaOp', kSatelliteKind, 20, 15, 1105, 5109, 5127, 5207, 61, 60, 20700, 20712};

std::span<const TOptionField<TSatelliteOptions>> TSatelliteOptions::Fields() {
    using S = TSatelliteOptions;
    // The table is built once, at the first call, and lives on, so the returned span stays valid.
    // The first two entries name no pane, unlike the offset and the faint labels.
    static const std::array<TOptionField<S>, 4> fields{{
        {&S::savedFlag1, {.listID = kSatelliteKeys, .item = 1, .defaultValue = 1}},
        {&S::savedLong2, {.listID = kSatelliteKeys, .item = 2, .defaultValue = 3}},
        {&S::pointBrightnessOffset, {.listID = kSatelliteKeys, .item = 3, .paneId = kOffsetPane,
                                     .pane = TOptionPane::kTruncatedSlider}},
        {&S::labelFaintSatellites, {.listID = kSatelliteKeys, .item = 4, .versions = FromVersion(21),
                                    .paneId = kLabelFaintPane, .pane = TOptionPane::kCheckBox}},
    }};
    return fields;
}

TSatelliteOptions::TSatelliteOptions() : TFieldedSolarOptions(kIdentity) {
    // Repeats two steps of ResetToDefaults instead of calling it, which would add the
    // SetLabelsShown call.
    ResetLabelPart();
    ResetOptionFields(*this, Fields());
}

void TSatelliteOptions::ResetToDefaults() {
    ResetLabelPart();
    SetLabelsShown(false);   // a reset tells the labels switch twice, the constructor once
    ResetOptionFields(*this, Fields());
}

