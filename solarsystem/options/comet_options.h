#pragma once
// The option set of the comets: their own switch, labels and dialog beside the planet set,
// the tail pictures and their brightness, and labels for comets too faint to be drawn.
#include <cstdint>
#include <span>

#include "solarsystem/options/solar_system_options.h"

constexpr int32_t kCometKind = 10002;

class TCometOptions : public TFieldedSolarOptions<TCometOptions> {
public:
    static const TSolarOptionsIdentity kIdentity;
    // The brightest tail picture: values above draw as this.
    static constexpr int32_t kBrightestTail = 65036;
    // The set's dialog panes; the group of the picture panes is enabled with the pictures.
    static constexpr int32_t kLabelFaintPane = 20810;
    static constexpr int32_t kTailPicturesPane = 20818;
    static constexpr int32_t kTailBrightnessPane = 20819;
    static constexpr int32_t kPicturePanesGroup = 20801;

    TCometOptions();

    void AttachPanes(LView& view) override;
    void UpdatePanes(LView& view) override;
    void ReceiveMessage(TMessage* message) override;
    void ResetToDefaults() override;
    // The set's own fields, after the label part.
    static std::span<const TOptionField<TCometOptions>> Fields();

    // The factor of the tail picture's colour (0: no picture).
    double GetTailFactor() const;

    bool showTailPictures;
    int32_t savedLong2;
    int32_t tailBrightness;
    bool labelFaintComets;
};
