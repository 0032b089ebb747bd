#pragma once
// Two star selections that documents may hold: a guide star (its 16-byte packed record) and
// a star of the SAO catalogue (its 36-byte record and name entry). No catalogue of the
// program makes SAO stars any more; they come back from saved views and are copied.
#include <array>
#include <cstdint>

#include "stars/selections/star_selection.h"

constexpr uint32_t kGuideStarSelectionClassId = 'HSel';
constexpr uint32_t kSAOSelectionClassId = 'SSel';
constexpr int32_t kSAORecordSize = 36;

class THubbleSelection : public TStarSelection {
public:
    explicit THubbleSelection(const unsigned char* record);
    THubbleSelection(const THubbleSelection& other);
    explicit THubbleSelection(LStream& stream);
    THubbleSelection(const TValueList& list, int32_t n);

    uint32_t GetClassId() const override { return kGuideStarSelectionClassId; }
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<THubbleSelection>(*this); }
    void GetDirection(TSituation*, TCartesian& out, double) const override;
    double GetVisualMagnitude(TSituation*) const override;
    void GetDisplayName(LString& name, TSituation* situation, bool full) const override;
    void GetDesignation(LString& out, TSituation*) const override;
    void GetTypeName(LString& out) const override;
    // By class code: 0 a star (1), 1 and 3 (14), 2 and 4 (15), 5 (16); other codes 0.
    int32_t GetCategoryIndex() const override;
    uint32_t GetLookupKey(TSituation*) const override;
    bool IsSameObject(const TSelection& other) const override;
    void BuildInfoAtoms(TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) override;
    void AddInfoAtom(int16_t id, TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) override;

    const std::array<unsigned char, 16>& GetRecord() const { return mRecord; }

protected:
    void WriteData(LStream& stream) const override;
    void WriteValues(TValueList& list, int32_t n) const override;

private:
    std::array<unsigned char, 16> mRecord{};
};

class TSAOSelection : public TStarSelection {
public:
    TSAOSelection(const unsigned char* record, const LString& name);
    TSAOSelection(const TSAOSelection& other);
    // Streams of file version 5 and older hold no readable SAO star ('asrt').
    explicit TSAOSelection(LStream& stream);
    TSAOSelection(const TValueList& list, int32_t n);

    uint32_t GetClassId() const override { return kSAOSelectionClassId; }
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<TSAOSelection>(*this); }
    void GetDirection(TSituation*, TCartesian& out, double) const override;
    double GetVisualMagnitude(TSituation*) const override;
    void GetDisplayName(LString& name, TSituation* situation, bool full) const override;
    void GetName(LString& out, TSituation* situation) const override;
    void GetTypeName(LString& out) const override;
    uint32_t GetLookupKey(TSituation*) const override;
    bool IsSameObject(const TSelection& other) const override;
    void BuildInfoAtoms(TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) override;
    void AddInfoAtom(int16_t id, TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) override;
    void FormatInfoField(int32_t id, TClockScene* scene, LString& text) const override;

    // The label in a style (1 best available ... 7 magnitude); true when it begins with the
    // Bayer letter left in its symbol-font form (spellGreek false).
    bool FormatLabel(LString& out, int16_t style, bool spellGreek) const;
    const std::array<unsigned char, kSAORecordSize>& GetRecord() const { return mRecord; }
    const LStr255& GetNameText() const { return mName; }

protected:
    void WriteData(LStream& stream) const override;
    void WriteValues(TValueList& list, int32_t n) const override;

private:
    std::array<unsigned char, kSAORecordSize> mRecord{};
    LStr255 mName;
};

// The type text of a spectral code (two characters; two blanks from 180 on; "?" and the digit
// for the codes that name no letter) and the description item of string list 10043 (0: none).
void DecodeSpectralCode(uint8_t code, char type[3], int16_t& descriptionItem);

void RegisterGuideAndSAOSelections();
