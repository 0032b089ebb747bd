#pragma once
// A star of the Hipparcos-Tycho catalogue as a selection: a copy of its 28-byte record and
// of its name entry (tabs and binary tail included), so that it lives on without the
// catalogue's chunks. It gives the star's names, position, distance and physical values,
// its information rows, a generated description and the travel to the star.
#include <cstdint>

#include "stars/catalogues/ht_star_record.h"
#include "stars/selections/star_selection.h"

constexpr uint32_t kHTSelectionClassId = 'HipS';
// The texts of the star rows (titles and value templates).
constexpr int16_t kStarRowTextsListID = 10152;

class THTSelection : public TStarSelection {
public:
    THTSelection(const HTStarRecord& record, const LString& nameText);
    THTSelection(const THTSelection& other);
    explicit THTSelection(LStream& stream);
    THTSelection(const TValueList& list, int32_t n);
    static void Register();

    uint32_t GetClassId() const override { return kHTSelectionClassId; }
    std::unique_ptr<TSelection> Clone() const override;

    void GetDirection(TSituation* situation, TCartesian& out, double) const override;
    bool GetPosition(TCartesian& out, TSituation*) const override;
    double GetDistanceFromObserver(TSituation* situation) const override;
    double GetVisualMagnitude(TSituation*) const override { return StarRecordMagnitude(mRecord.data()) * 0.01; }
    void GetDisplayName(LString& name, TSituation* situation, bool full) const override;
    void GetDesignation(LString& out, TSituation*) const override;
    void GetName(LString& out, TSituation* situation) const override;
    void GetTypeName(LString& out) const override;
    int32_t GetCategoryIndex() const override { return GetObjectClass(); }
    uint32_t GetLookupKey(TSituation*) const override { return HTStarLookupPoint(mRecord.data()); }
    bool IsSameObject(const TSelection& other) const override;

    void BuildInfoAtoms(TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) override;
    void AddInfoAtom(int16_t id, TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) override;
    void FormatInfoField(int32_t id, TClockScene* scene, LString& text) const override;
    void AddContextMenuItems(TScene* scene, TSituation* situation, QDPoint point,
                             std::vector<TContextualMenuItem>& items, bool listRow) const override;
    void MoveObserverTo(TSituation* situation) override;
    bool HasDescription(TSituation* situation) override;

    // The name in a label style (the star layer's, style 1 without one); true when it begins
    // with the Bayer letter left in its symbol-font form (spellGreek false).
    bool FormatName(LString& out, TSituation* situation, bool spellGreek) const;
    // 1 single, 2 double or multiple, 3 of a special variability class, 4 both.
    int32_t GetObjectClass() const;
    // Luminosity and radius (solar units) and absolute magnitude; false without a colour
    // index or a usable parallax.
    bool GetPhysicalValues(double& luminosity, double& radius, double& absoluteMagnitude) const;
    // Where the travel command puts the observer (astronomical units from the Sun, J2000);
    // false for a star without parallax.
    bool GetTravelPoint(TCartesian& out) const;

    const HTStarRecord& GetRecord() const { return mRecord; }
    const LStr255& GetNameText() const { return mNameText; }

protected:
    void WriteData(LStream& stream) const override;
    void WriteValues(TValueList& list, int32_t n) const override;

private:
    HTStarRecord mRecord;
    LStr255 mNameText;
};
