#pragma once
// An information line of the observer's place. It reads the place it was made for while
// that place lives, so its value follows the place; the place tells it when it dies, and
// the line is empty from then on.
#include "foundation/values/info_atoms.h"
#include "location/location.h"

class TLocationAtom : public TInfoAtom, public TLocationAssociationMixin {
public:
    // A null location gives an empty value.
    TLocationAtom(int32_t id, int32_t group, const LString& title, TLocation* location) : TInfoAtom(id, group, title) {
        SetLocation(location);
    }

    void GetValueText(LString& text, TClockScene*) const override {
        if (mLocation != nullptr) mLocation->FormatInfoField(GetId(), text);
    }
    bool IsDynamic() const override { return true; }
};
