#pragma once
// The selection of one solar-system body, known only by its body code: the body is looked
// up when asked, in the static tree or in a situation's family.
#include <cstdint>

#include "scene/selection/selection.h"

class TDynamicPlanet;

constexpr uint32_t kPlanetSelectionClassId = 'PSel';

class TPlanetSelection : public TSelection {
public:
    explicit TPlanetSelection(TDynamicPlanet* body);
    TPlanetSelection(const TPlanetSelection& other);

    uint32_t GetClassId() const override { return kPlanetSelectionClassId; }
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<TPlanetSelection>(*this); }
    void GetDisplayName(LString& name, TSituation* situation, bool full) const override;
    uint32_t GetLookupKey(TSituation*) const override { return uint32_t(mBodyCode); }
    bool IsSolarSystemBody() const override { return true; }
    bool IsSameObject(const TSelection& other) const override;
    int32_t GetBodyCode() const { return mBodyCode; }

private:
    int32_t mBodyCode = 0;
};
