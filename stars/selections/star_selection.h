#pragma once
// The base of every selectable catalogue star: it belongs to the star layer (kind 9000),
// names the constellation it stands in (row 400), and starts its label beyond the disc the
// star layer draws for its magnitude.
#include <cstdint>

#include "scene/selection/selection.h"

constexpr int16_t kStarSelectionKind = 2003;
constexpr int32_t kStarSelectionLabelOrder = 9500;
constexpr int32_t kInfoConstellation = 400;

class TStarLayer;
class TStarOptions;

class TStarSelection : public TSelection {
public:
    TStarSelection();
    TStarSelection(const TStarSelection& other);
    explicit TStarSelection(LStream& stream);
    TStarSelection(const TValueList& list, int32_t n);

    void BuildInfoAtoms(TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) override;
    void AddInfoAtom(int16_t id, TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) override;
    void FormatInfoField(int32_t id, TClockScene* scene, LString& text) const override;
    bool GetLabelAnchor(TScene* scene, FPoint& anchor, float& offset) const override;

    // The star layer of the situation; null when it has none.
    static TStarLayer* StarLayerOf(TSituation* situation);
    // Its star options; null when it has no star layer.
    static const TStarOptions* StarOptionsOf(TSituation* situation);
    // The name of the constellation that holds the star's direction in the situation; empty
    // when the program knows no constellations.
    void GetConstellationName(TSituation* situation, LString& out) const;
    // How far beyond the star's point its label starts: the disc the star layer draws for
    // its magnitude; 0 without a star layer or a magnitude.
    float GetLabelOffset(TSituation* situation) const;
};

// The level of a magnitude for the star layer's disc sizes: hundredths, truncated and kept
// within 16 bits; a magnitude that is not a number has none (false).
bool StarLevelOfMagnitude(double magnitude, int16_t& level);
