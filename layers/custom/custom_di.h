#pragma once
// The data interface of one custom catalogue file: the header's descriptions (title, prefixes,
// field titles, type names and colours, sizes), the object names of the text block, and the
// two searches of the find panel, by name and by designation. Every reference the file makes
// (text entries to records, cells to runs) is checked before it is followed.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/lstring.h"
#include "foundation/values/rgb_color.h"
#include "layers/custom/custom_record.h"
#include "stars/catalogues/auxiliary_data.h"
#include "stars/chunks/chunked_di.h"

class TSearchQuery;
class TSelection;
class TSelectionList;
class TSituation;
class TChunker;

class TCustomDI : public TMetaChunkedDI {
public:
    TCustomDI(std::unique_ptr<LStream> file, const CustomHeader& header, std::string path);
    ~TCustomDI() override;

    void BeginPass() override;

    // Objects whose first text field matches the query (also with the query's blanks removed).
    void SearchByName(const TSearchQuery& query, TSelectionList& results, TSituation* owner);
    // A known prefix followed by digits: every object of that prefix whose number's decimal
    // text starts with those digits.
    void SearchByIdentifier(const TSearchQuery& query, TSelectionList& results, TSituation* owner);
    // The records of a cell that the shown test keeps, brightest first down to the faint
    // limit, each with its magnitude (the default for a record without one); records with
    // indexes outside the file are left out.
    template <class Shown, class Visit>
    void ForEachShownRecord(const unsigned char* first, uint32_t byteSize, int16_t faintLimit, Shown shown,
                            Visit visit) const {
        const uint32_t count = byteSize / kCustomObjectSize;
        for (uint32_t i = 0; i < count; ++i) {
            const unsigned char* bytes = first + size_t(i) * kCustomObjectSize;
            const CustomObjectRecord& record = CustomObjectRecord::At(bytes);
            // Brightest first: the first record past the limit ends the cell.
            if (record.GetMagnitudeField() > faintLimit) break;
            const int16_t magnitude = record.GetMagnitude(mDefaultMagnitude);
            if (record.HasValidIndexes() && shown(record, magnitude)) visit(bytes, record, magnitude);
        }
    }
    // A selection of the record (36 bytes in file order).
    virtual std::unique_ptr<TSelection> MakeSelection(const unsigned char* record) const;

    // The first text field of the object's entry, else its designation.
    void GetName(const CustomObjectRecord& record, LString& out) const;
    // Prefix, blank, number; the "no number" text for -999.
    void GetDesignation(const CustomObjectRecord& record, LString& out) const;
    // The whole text entry of the record ("" when it has none).
    void GetEntryText(const CustomObjectRecord& record, LString& out) const;

    int32_t GetKindId() const { return mKindId; }
    int32_t GetOrder() const { return mOrder; }
    uint32_t GetOptionsGroup() const { return mOptionsGroup; }
    int16_t GetDefaultMagnitude() const { return mDefaultMagnitude; }
    double GetDefaultSize() const { return mDefaultSize; }
    double GetLargestSize() const { return mLargestSize; }
    const LStr255& GetTitle() const { return mTitle; }
    const LStr255& GetPrefix(int32_t index) const { return mPrefixes[size_t(index)]; }
    const LStr255& GetFieldTitle(int32_t index) const { return mFieldTitles[size_t(index)]; }
    int32_t GetNameColumn() const { return mNameColumn; }
    int32_t GetLastTitledField() const { return mLastTitledField; }
    const LStr255& GetTypeName(int32_t type) const { return mTypeNames[size_t(type)]; }
    const TRGBColor& GetTypeColour(int32_t type) const { return mTypeColours[size_t(type)]; }
    TAuxillaryData* GetAuxiliaryData() const { return mAuxiliary.get(); }
    // What the description file named by a type's number says of every object of that type,
    // read once for the catalogue; empty without one or for a type outside 0..49.
    const std::u16string& GetTypeDescription(int32_t type) const;

private:
    class TIdentifierAction : public TChunkAction {
    public:
        explicit TIdentifierAction(TCustomDI& di) : mDI(di) {}
        void RunCell(const unsigned char* first, uint32_t byteSize, TChunkedLayer* layer) override;

    private:
        TCustomDI& mDI;
    };
    // The record an entry of the text block names, when its cell, run and offset hold one.
    const unsigned char* LocateEntryRecord(const TAuxEntryHeader& entry);
    TChunker& SearchChunker();

    std::unique_ptr<TAuxillaryData> mAuxiliary;
    int32_t mKindId;
    int32_t mOrder;
    uint32_t mOptionsGroup;
    int16_t mDefaultMagnitude;
    LStr255 mTitle;
    std::array<LStr255, kCustomKinds> mPrefixes;
    int32_t mNameColumn = -1;
    int32_t mLastTitledField = 0;
    std::array<LStr255, kCustomColumns> mFieldTitles;
    double mDefaultSize;
    double mLargestSize;
    std::array<LStr255, kCustomGroups> mTypeNames;
    std::array<TRGBColor, kCustomGroups> mTypeColours;
    mutable std::array<std::u16string, kCustomGroups> mTypeDescriptions;
    mutable std::array<bool, kCustomGroups> mTypeDescriptionRead{};

    // The identifier search in progress.
    TIdentifierAction mIdentifierAction{*this};
    const TSearchQuery* mQuery = nullptr;
    TSelectionList* mResults = nullptr;
    LStr255 mNumberText;
    int32_t mWantedIndex = -999;
    std::unique_ptr<TChunker> mSearchChunker;
};

// A counted text of a header field, its length cut to the field's room.
void CountedFieldText(const unsigned char* field, size_t fieldSize, LString& out);
