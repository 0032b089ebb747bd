#include "layers/attributes/nembra_attribute.h"

void TNembraAttribute::MakeGroup() {
    if (mMembers == nullptr) mMembers = std::make_unique<TNembraMembers>();
}

void TNembraAttribute::AddMember(int32_t value) {
    MakeGroup();
    mMembers->values.AppendItem(&value, sizeof(value));
}

void TNembraAttribute::FormatFamilyName(LString& out, uint16_t&, bool, int16_t, int16_t) const { out.Assign(mName); }
