#pragma once
// TNembraAttribute: one value the objects of the three-dimensional catalogue share (a
// filament, a group, a morphological type or a family of filaments), with the statistics
// of its members gathered while the catalogue is read. A family also holds the ids of its
// member filaments; a state list keeps which ids are switched on.
#include "foundation/containers/array.h"
#include "foundation/core/lstring.h"
#include <cstdint>
#include <memory>

class LStream;
class TScene;
class TSpotSelection3D;

// The member ids of a family, ascending and each once.
struct TNembraMembers {
    TNembraMembers() : values(sizeof(int32_t)) {}
    LArray values;
};

class TNembraAttribute {
public:
    // Empty: no names, no members, an inverted box (maximum -1e99, minimum +1e99).
    TNembraAttribute();
    TNembraAttribute(int32_t id, const LString& name);
    // The stream form; a short read throws.
    explicit TNembraAttribute(LStream& stream);
    TNembraAttribute(const TNembraAttribute&) = delete;
    TNembraAttribute& operator=(const TNembraAttribute&) = delete;
    virtual ~TNembraAttribute();

    virtual void WriteToStream(LStream& stream) const;

    int32_t GetId() const { return mId; }
    void SetId(int32_t id) { mId = id; }
    // The key of the attribute's state: its id.
    int32_t GetValue() const { return mId; }
    // Null when the attribute has no such name.
    const LString* GetName() const { return mName.get(); }
    const LString* GetSecondName() const { return mSecondName.get(); }
    void SetName(const LString& name);
    void SetSecondName(const LString& name);

    // Null for every attribute but a family.
    const TNembraMembers* GetMembers() const { return mMembers.get(); }
    bool IsGroup() const { return mMembers != nullptr; }
    // Makes the attribute a family, of no members until some are added.
    void MakeGroup();
    // Adds a member filament id to a family (made one if needed); an id present stays once.
    void AddMemberId(int32_t id);

    // One more object at position p (light years) of absolute magnitude M.
    void AddMember(const double p[3], double magnitude);
    // True only when the box has extent on every axis.
    bool GetBounds(double maximum[3], double minimum[3]) const;
    // True when the members have any mass.
    bool GetMassCentre(double centre[3]) const;
    int32_t GetMemberCount() const { return mCount; }
    double GetTotalMass() const { return mTotalMass; }
    void GetMeanPosition(double mean[3]) const;

    // The display text: with the template (string list, item) both names fill its "@1" and
    // "@2" and the style becomes 0; otherwise one name alone and the style 16384.
    void FormatFamilyName(LString& out, uint16_t& style, bool useTemplate, int16_t templateList,
                          int16_t templateItem) const;
    // A point selection at the mass centre, named by the template; owned by the caller.
    TSpotSelection3D* MakeSpotSelection(TScene* scene) const;

private:
    std::unique_ptr<TNembraMembers> mMembers;
    int32_t mId = 0;
    std::unique_ptr<LStr255> mSecondName;
    std::unique_ptr<LStr255> mName;
    double mBoxMaximum[3] = {-1e99, -1e99, -1e99};
    double mBoxMinimum[3] = {1e99, 1e99, 1e99};
    double mMean[3] = {0.0, 0.0, 0.0};
    int32_t mCount = 0;
    double mMassCentre[3] = {0.0, 0.0, 0.0};
    double mTotalMass = 0.0;
};

// Where the display name's template lives.
constexpr int16_t kFamilyNameTemplateItem = 6;
// The mass of an object of absolute magnitude -21, in solar masses.
constexpr double kMassAtMagnitudeMinus21 = 600000000000.0;
