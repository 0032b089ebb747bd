#pragma once
// The option set of the star layer: which catalogue stars are drawn (classes, magnitude and
// distance cuts, the flat stars seen from away from the Sun), how (proper motion, black stars),
// their marks and vectors, and the star labels. Values read from documents are clamped to
// ranges the drawing can use.
#include <array>
#include <cstdint>

#include "foundation/values/rgb_color.h"
#include "scene/options/magnitude_options.h"

constexpr int32_t kStarLayerKind = 9000;
constexpr int16_t kStarOptionKeysListID = 10110;

class TStarOptions : public TMagnitudeOptions {
public:
    TStarOptions();

    uint32_t GetClassId() const override { return 'StOp'; }
    void ReadFromValueList(const TValueList& list) override;
    void WriteToValueList(TValueList& list) const override;
    void CopyFrom(const TOptions& other) override;
    void ResetToDefaults() override;
    void SetStarDefaults();
    void SetMagnitudeDefaults();

    std::array<bool, 6> showClass{};
    bool reservedSwitch1 = true;
    bool showFlatStarsAway = false;
    int32_t nearStarFaintLimit = 500;
    bool distanceCutOn = false;
    int32_t farParallaxLimit = 217;
    int32_t nearParallaxLimit = 326163;
    int16_t maxStarLabels = 14;
    int16_t labelStyle = 1;
    bool applyProperMotion = true;
    bool hideShortVectors = true;
    int32_t shortestVector = 5;
    bool properMotionVectorsOn = false;
    double vectorScale = 0.03;
    TRGBColor vectorColour{0x6666, 0x5555, 0x4444};
    TRGBColor reservedColour1{0x6666, 0x5555, 0x4444};
    bool markExtrasolar = false;
    TRGBColor planetHostMarkColour{0xFFFF, 0x4444, 0x2222};
    bool blackStars = false;
    bool reservedSwitch2 = true;
    bool markVariables = false;
    bool markBinaries = false;
    TRGBColor binaryMarkColour{0xBBBB, 0x9999, 0x8000};
    TRGBColor reservedColour3{0, 0, 0};
};
