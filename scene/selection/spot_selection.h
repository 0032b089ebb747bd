#pragma once
// A bare sky direction as a selection: the spot under a right click, a look direction, the
// centre a deep zoom follows. It belongs to no layer.
#include "scene/selection/selection.h"

constexpr uint32_t kSpotSelectionClassId = 'SpSe';

class TSpotSelection : public TSelection {
public:
    // direction in the J2000 equatorial frame; it is normalised.
    explicit TSpotSelection(const TCartesian& direction);

    uint32_t GetClassId() const override { return kSpotSelectionClassId; }
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<TSpotSelection>(mDirection); }
    void GetDirection(TSituation*, TCartesian& out, double) const override { out = mDirection; }
    void GetDisplayName(LString& name, TSituation*, bool) const override;
    bool IsSameObject(const TSelection& other) const override;

protected:
    void WriteData(LStream& stream) const override;

private:
    TCartesian mDirection;
};
