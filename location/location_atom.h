#pragma once
// An information line of the observer's place. It keeps its own copy of the place, so a
// change of place while the list still shows the line cannot leave it reading a freed one.
#include <memory>

#include "foundation/values/info_atoms.h"
#include "location/location.h"

class TLocationAtom : public TInfoAtom {
public:
    // A null location gives an empty value.
    TLocationAtom(int32_t id, int32_t group, const LString& title, const TLocation* location)
        : TInfoAtom(id, group, title), mLocation(location != nullptr ? location->Clone() : nullptr) {}

    void GetValueText(LString& text, TClockScene*) const override {
        if (mLocation) mLocation->FormatInfoField(GetId(), text);
    }
    bool IsDynamic() const override { return true; }
    const TLocation* GetLocation() const { return mLocation.get(); }

private:
    std::unique_ptr<TLocation> mLocation;
};
