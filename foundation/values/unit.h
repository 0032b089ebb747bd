#pragma once
// TUnit: a named unit of measure (a length in days for time steps, or whatever a unit list
// measures), kept in value lists under a base key and a suffix.
#include "foundation/containers/comparator.h"
#include "foundation/core/lstring.h"

class TValueList;

class TUnit {
public:
    TUnit() = default;
    TUnit(const TUnit& other) = default;
    TUnit& operator=(const TUnit& other) = default;
    virtual ~TUnit() = default;

    // Keys: base key + Length + suffix and base key + Name + suffix (string list 10090).
    // An absent key, or an empty name, leaves its field as it was. Reading answers true only
    // when both keys are present; writing always answers true.
    virtual bool ReadFromValueList(TValueList& list, const LString& baseKey, const LString& suffix);
    virtual bool WriteToValueList(TValueList& list, const LString& baseKey, const LString& suffix) const;

    double GetUnitLength() const { return mUnitLength; }
    void SetUnitLength(double length) { mUnitLength = length; }
    const LStr255& GetName() const { return mName; }
    LStr255& GetName() { return mName; }
    void SetName(const LString& name) { mName = name; }

protected:
    double mUnitLength = 0.0;
    LStr255 mName;
};

// Orders TUnit pointers by size; sizes that do not compare (NaN) are equal.
class TUnitComparator : public LComparator {
public:
    int32_t Order(const void* a, const void* b, uint32_t sizeA, uint32_t sizeB) const override;
    std::unique_ptr<LComparator> Duplicate() const override;
    static int32_t Compare(const TUnit& a, const TUnit& b);
    static LComparator* GetDefault();
};

