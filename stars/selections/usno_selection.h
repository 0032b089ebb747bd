#pragma once
// A star of the USNO catalogue as a selection: a copy of its in-memory record, which answers
// every query (direction, magnitude, designation, lookup key, rows) and is what is saved.
#include "stars/catalogues/usno_star_record.h"
#include "stars/selections/star_selection.h"

constexpr uint32_t kUSNOSelectionClassId = 'NSel';

class TUSNOSelection : public TStarSelection {
public:
    explicit TUSNOSelection(const USNOStarRecord& record);
    TUSNOSelection(const TUSNOSelection& other);
    explicit TUSNOSelection(LStream& stream);
    TUSNOSelection(const TValueList& list, int32_t n);
    // Saved USNO stars are read back with a document.
    static void Register();

    uint32_t GetClassId() const override { return kUSNOSelectionClassId; }
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<TUSNOSelection>(*this); }

    void BuildInfoAtoms(TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) override;
    void AddInfoAtom(int16_t id, TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) override;
    void GetDirection(TSituation*, TCartesian& out, double) const override { out = USNODirection(mRecord); }
    double GetVisualMagnitude(TSituation*) const override { return USNOLevel(mRecord.magnitudeWord) * 0.01; }
    void GetDesignation(LString& out, TSituation*) const override;
    void GetName(LString& out, TSituation* situation) const override;
    void GetDisplayName(LString& name, TSituation* situation, bool) const override { GetName(name, situation); }
    void GetTypeName(LString& out) const override;
    uint32_t GetLookupKey(TSituation*) const override { return USNOStarNumber(mRecord); }
    bool IsSameObject(const TSelection& other) const override;
    int32_t GetObjectClass() const { return 1; }
    void GetCatalogueName(LString& out) const;

    const USNOStarRecord& GetRecord() const { return mRecord; }

protected:
    void WriteData(LStream& stream) const override;
    void WriteValues(TValueList& list, int32_t n) const override;

private:
    USNOStarRecord mRecord;
};
