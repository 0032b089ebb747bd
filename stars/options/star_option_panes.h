#pragma once
// The pane ids of the star option set in its dialogs (which of them show a switch or a
// colour of the set is in the set's field table).
#include <cstdint>

namespace star_panes {

enum : int32_t {
    kOnOffPane = 20400,
    kReservedSwitch1Box = 20410,
    kApplyProperMotionBox = 20413,
    kShowShortVectorsBox = 20414,
    kVectorsSwitch = 20415,
    kVectorColourSwatch = 20416,
    kReservedColour1Swatch = 20417,
    kVectorScaleSlider = 20418,
    kBinaryColourSwatch = 20419,
    kReservedColour3Swatch = 20420,
    kNearStarLimitSlider = 20421,
    kHideFlatStarsBox = 20422,
    kBinariesBox = 20423,
    kVariablesBox = 20424,
    kExtrasolarBox = 20425,
    kReservedSwitch2 = 20426,
    kDistanceCutSwitch = 20470,
    kDistanceSlider = 20471,
    kLabelView = 20480,
    kLabelCountSlider = 20481,
    kLabelStylePopup = 20482,
    kOffsetSlider = 20458,
    kMagnitudeDefaults = 20459,
    kMagnitudeCutBox = 20460,
    kMagnitudeCutSlider = 20461,
};

}  // namespace star_panes
