#pragma once
// TNembraAttribute: one attribute value of the three-dimensional catalogue (a family, a
// type, a group of families...). Its value is the key that state lists keep; a group
// carries the values of its members.
#include "foundation/containers/array.h"
#include "foundation/core/lstring.h"
#include <cstdint>
#include <memory>

// The members of a group: their 32-bit values.
struct TNembraMembers {
    TNembraMembers() : values(sizeof(int32_t)) {}
    LArray values;
};

class TNembraAttribute {
public:
    TNembraAttribute(int32_t value, const LString& name) : mValue(value), mName(name) {}
    virtual ~TNembraAttribute() = default;

    int32_t GetValue() const { return mValue; }
    // Null for a single value.
    const TNembraMembers* GetMembers() const { return mMembers.get(); }
    bool IsGroup() const { return mMembers != nullptr; }
    // Makes the attribute a group, of no members until some are added.
    void MakeGroup();
    void AddMember(int32_t value);

    // The display name: word is given as 0x4000 by the caller; the template comes from the
    // string list and item given.
    void FormatFamilyName(LString& out, uint16_t& word, bool nameFlag, int16_t templateList, int16_t templateItem) const;

private:
    int32_t mValue;
    LStr255 mName;
    std::unique_ptr<TNembraMembers> mMembers;
};

// Where the display name's template lives.
constexpr int16_t kFamilyNameTemplateList = 10131;
constexpr int16_t kFamilyNameTemplateItem = 6;
