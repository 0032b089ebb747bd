#include "stars/options/star_options.h"

#include <algorithm>
#include <cmath>

#include "foundation/values/value_list.h"

namespace {

constexpr int32_t kLargestParallaxCode = 16383 * 20;   // beyond 0.01 light years nothing is nearer

}  // namespace

TStarOptions::TStarOptions() : TMagnitudeOptions(3000) {
    LStr255 name;
    name.AssignStringListItem(kOptionNamesListID, 17);
    SetIdentity(kStarLayerKind, name);
    SetStarDefaults();
}

void TStarOptions::SetMagnitudeDefaults() {
    SetDefaults();
    distanceCutOn = false;
    farParallaxLimit = 217;
    nearParallaxLimit = 326163;
}

void TStarOptions::SetStarDefaults() {
    SetMagnitudeDefaults();
    showClass = {true, true, true, false, false, false};
    reservedSwitch1 = true;
    showFlatStarsAway = false;
    nearStarFaintLimit = 500;
    maxStarLabels = 14;
    labelStyle = 1;
    applyProperMotion = true;
    hideShortVectors = true;
    shortestVector = 5;
    properMotionVectorsOn = false;
    vectorScale = 0.03;
    vectorColour = reservedColour1 = TRGBColor(0x6666, 0x5555, 0x4444);
    markExtrasolar = false;
    planetHostMarkColour = TRGBColor(0xFFFF, 0x4444, 0x2222);
    blackStars = false;
    reservedSwitch2 = true;
    markVariables = markBinaries = false;
    binaryMarkColour = TRGBColor(0xBBBB, 0x9999, 0x8000);
    reservedColour3 = TRGBColor(0, 0, 0);
}

void TStarOptions::ResetToDefaults() {
    TMagnitudeOptions::ResetToDefaults();
    SetLabelsShown(false);
    SetStarDefaults();
}

void TStarOptions::ReadFromValueList(const TValueList& list) {
    TMagnitudeOptions::ReadFromValueList(list);
    LStr255 key;
    auto k = [&](int16_t item) -> const LStr255& {
        MakeKey(kStarOptionKeysListID, item, key);
        return key;
    };
    int16_t s = 0;
    int32_t l = 0;
    double d = 0;
    if (list.GetShort(k(2), s)) labelStyle = std::clamp<int16_t>(s, 1, 7);
    if (list.GetShort(k(3), s)) maxStarLabels = std::clamp<int16_t>(s, 0, 1000);
    list.GetBoolean(k(4), applyProperMotion);
    list.GetBoolean(k(25), hideShortVectors);
    if (list.GetLong(k(26), l)) shortestVector = std::clamp(l, 0, 100000);
    list.GetBoolean(k(5), showFlatStarsAway);
    if (list.GetLong(k(6), l)) nearStarFaintLimit = std::clamp(l, -3000, 23000);
    list.GetBoolean(k(7), distanceCutOn);
    // Parallax limits: at least 1 (a limit of 0 would keep stars of unknown distance) and in order.
    if (list.GetLong(k(8), l)) farParallaxLimit = std::clamp(l, 1, kLargestParallaxCode);
    if (list.GetLong(k(9), l)) nearParallaxLimit = std::clamp(l, 1, kLargestParallaxCode);
    if (nearParallaxLimit < farParallaxLimit) std::swap(nearParallaxLimit, farParallaxLimit);
    for (int16_t i = 0; i < 6; ++i) {
        bool on = showClass[size_t(i)];
        if (list.GetBoolean(k(int16_t(10 + i)), on)) showClass[size_t(i)] = on;
    }
    list.GetBoolean(k(16), blackStars);
    list.GetBoolean(k(17), reservedSwitch2);
    list.GetBoolean(k(18), markVariables);
    list.GetBoolean(k(19), markBinaries);
    list.GetBoolean(k(1), properMotionVectorsOn);
    if (list.GetDouble(k(20), d)) vectorScale = std::isfinite(d) ? std::clamp(d, 0.0, 100.0) : 0.03;
    list.GetRGBColor(k(21), vectorColour);
    list.GetRGBColor(k(22), reservedColour1);
    list.GetRGBColor(k(23), binaryMarkColour);
    list.GetRGBColor(k(24), reservedColour3);
    list.GetBoolean(k(27), markExtrasolar);
    list.GetRGBColor(k(28), planetHostMarkColour);
    MakeKey(kOptionKeysListID, 2, key);
    list.GetBoolean(key, reservedSwitch1);
}

void TStarOptions::WriteToValueList(TValueList& list) const {
    TMagnitudeOptions::WriteToValueList(list);
    LStr255 key;
    auto k = [&](int16_t item) -> const LStr255& {
        MakeKey(kStarOptionKeysListID, item, key);
        return key;
    };
    list.SetShort(k(2), labelStyle, false);
    list.SetShort(k(3), maxStarLabels, false);
    list.SetBoolean(k(4), applyProperMotion, false);
    list.SetBoolean(k(25), hideShortVectors, false);
    list.SetLong(k(26), shortestVector, false);
    list.SetBoolean(k(5), showFlatStarsAway, false);
    list.SetLong(k(6), nearStarFaintLimit, false);
    list.SetBoolean(k(7), distanceCutOn, false);
    list.SetLong(k(8), farParallaxLimit, false);
    list.SetLong(k(9), nearParallaxLimit, false);
    for (int16_t i = 0; i < 6; ++i) list.SetBoolean(k(int16_t(10 + i)), showClass[size_t(i)], false);
    list.SetBoolean(k(16), blackStars, false);
    list.SetBoolean(k(17), reservedSwitch2, false);
    list.SetBoolean(k(18), markVariables, false);
    list.SetBoolean(k(19), markBinaries, false);
    list.SetBoolean(k(1), properMotionVectorsOn, false);
    list.SetDouble(k(20), vectorScale, 1, 6, false);
    list.SetRGBColor(k(21), vectorColour, false);
    list.SetRGBColor(k(22), reservedColour1, false);
    list.SetRGBColor(k(23), binaryMarkColour, false);
    list.SetRGBColor(k(24), reservedColour3, false);
    list.SetBoolean(k(27), markExtrasolar, false);
    list.SetRGBColor(k(28), planetHostMarkColour, false);
    MakeKey(kOptionKeysListID, 2, key);
    list.SetBoolean(key, reservedSwitch1, false);
}

void TStarOptions::CopyFrom(const TOptions& other) {
    TMagnitudeOptions::CopyFrom(other);
    const auto* o = dynamic_cast<const TStarOptions*>(&other);
    if (o == nullptr) return;
    showClass = o->showClass;
    reservedSwitch1 = o->reservedSwitch1;
    showFlatStarsAway = o->showFlatStarsAway;
    nearStarFaintLimit = o->nearStarFaintLimit;
    distanceCutOn = o->distanceCutOn;
    farParallaxLimit = o->farParallaxLimit;
    nearParallaxLimit = o->nearParallaxLimit;
    maxStarLabels = o->maxStarLabels;
    labelStyle = o->labelStyle;
    applyProperMotion = o->applyProperMotion;
    hideShortVectors = o->hideShortVectors;
    shortestVector = o->shortestVector;
    properMotionVectorsOn = o->properMotionVectorsOn;
    vectorScale = o->vectorScale;
    vectorColour = o->vectorColour;
    reservedColour1 = o->reservedColour1;
    markExtrasolar = o->markExtrasolar;
    planetHostMarkColour = o->planetHostMarkColour;
    blackStars = o->blackStars;
    reservedSwitch2 = o->reservedSwitch2;
    markVariables = o->markVariables;
    markBinaries = o->markBinaries;
    binaryMarkColour = o->binaryMarkColour;
    reservedColour3 = o->reservedColour3;
}
