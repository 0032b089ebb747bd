#pragma once
// The holder of what the program knows about the constellations: the names of the 89
// entries (string list 9500, first and alternate name, with their translations while the
// program starts), the official boundaries and the coarse lookup grid (resources 'CoD2').
// Any part of the program asks it which constellation holds a direction.
//
// 'CoD2' 1, the directory: 89 entries of 104 bytes (offset 0: the outline's byte offset
// in resource 0; 76: the reference direction, packed; 102: non-zero for the zodiac).
// 'CoD2' 0: at each offset a vertex count N and N packed boundary-frame directions.
// 'CoD2' 2: 60 x 45 cells of 6 bytes at (column x 45 + row) x 6: the number of tests n
// (16 bits), then four candidates. 'CoD2' 3 and 4 must be present; they are not read.
// Every offset, count and candidate is checked against the bytes there are.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/core/lstring.h"
#include "foundation/geometry/vectors.h"

#include "foundation/values/translator.h"

class LStream;
class TAsterism;
class TAsterismGroup;
class TSkyIllustration;
struct FSSpec;

constexpr uint32_t kConstellationResourceType = 0x436F4432;   // 'CoD2'
constexpr int16_t kConstellationNamesListID = 9500;
constexpr int16_t kConstellationLabelsListID = 10055;
constexpr uint32_t kFirstFigureSetId = 6013;
constexpr uint32_t kLastFigureSetCommand = 6043;

class TConstellationDI {
public:
    // The bytes of resource 'CoD2' id, locked for the holder's life; found false when missing.
    using TResourceSource = std::function<std::span<const uint8_t>(int16_t id, bool& found)>;
    // A table of count doubles, or null when there is no memory.
    using TTableAllocator = std::function<double*(size_t count)>;

    // From the program's resource file. Throws 'nilP' when 'CoD2' 1 or 2 is missing; a grid
    // table that cannot be allocated ends the program through the start-up reporter.
    explicit TConstellationDI(std::unique_ptr<TLanguageTranslator> translator = nullptr);
    TConstellationDI(TResourceSource source, std::unique_ptr<TLanguageTranslator> translator,
                     TTableAllocator allocator = nullptr);
    virtual ~TConstellationDI();
    TConstellationDI(const TConstellationDI&) = delete;
    TConstellationDI& operator=(const TConstellationDI&) = delete;

    // The entry (0..88) that holds a catalogue-frame direction; 100 when none does.
    uint8_t FindConstellationAt(const TCartesian& direction);
    // The exact boundary test; false for an entry above 88 or an outline that is not there.
    bool IsInsideConstellation(const TCartesian& direction, uint32_t index);
    // One lookup cell: zeros (and 100s) for a cell outside the grid or the resource.
    void GetCellCandidates(int column, int row, uint16_t& n, uint8_t& c1, uint8_t& c2, uint8_t& c3,
                           uint8_t& c4) const;

    // The translated name when there is one (true), else the name (false); empty above 88.
    bool GetConstellationName(uint32_t index, LString& out) const;
    bool GetConstellationAltName(uint32_t index, LString& out) const;
    void GetRawConstellationName(uint32_t index, LString& out) const;
    // The translation of text in context while the translator is kept.
    bool GetLocalizedName(const LString& context, const LString& text, LString& out) const;
    void ReleaseTranslator();

    // Column cosine, column sine, row sine, row cosine (61, 61, 46, 46 entries).
    void GetGridTables(const double* out[4]) const;
    // Loads 'CoD2' 3, 0 and 4 on first use ('nilP' when one is missing).
    void GetBoundaryResources(bool defaultSet, std::span<const uint8_t>& figureData,
                              std::span<const uint8_t>& polygonData);
    bool IsZodiac(uint32_t index) const;
    // The entry's reference direction (catalogue frame); false above 88.
    bool GetReferenceDirection(uint32_t index, TCartesian& out) const;
    // The outline of an entry in the boundary frame (resource 0 loaded on first use); false
    // above 88 or for an outline that is not there.
    bool GetOutline(uint32_t index, std::vector<TCartesian>& outline);

    // ---- figure sets ----
    // Every value-list text file of the figure-set folder (string list 10046 item 4 in the
    // data folder), in name order; nothing when the folder is missing.
    void LoadAsterismGroupFiles();
    void LoadAsterismGroupFolder(const std::string& path);
    // Takes the set and gives it the next id; a set whose name is taken is dropped (0).
    uint32_t AddFigureSet(std::unique_ptr<TAsterismGroup> set);
    const std::vector<std::unique_ptr<TAsterismGroup>>& GetFigureSets() const { return mFigureSets; }
    TAsterismGroup* GetFigureSet(uint32_t id) const;
    uint32_t FindFigureSetId(const LString& name) const;
    void GetFigureSetName(uint32_t id, LString& out) const;
    TAsterism* FindFigure(const LString& setName, const LString& figureName) const;
    // The first figure tied to the entry, in set and figure order, outside the zodiac and the
    // alternate sets; the names stay as they are when there is none.
    void FindFigureOfConstellation(uint8_t index, LString& setName, LString& figureName) const;
    uint32_t GetDefaultFigureSet() const { return mDefaultSet; }
    uint32_t GetZodiacFigureSet() const { return mZodiacSet; }
    uint32_t GetAlternateFigureSet() const { return mAlternateSet; }

    // The sets' items in every installed menu that holds the stick-figures command (6007):
    // a set's id is its command, so sets past the last one the commands reach (6043) get
    // none. An '&' in a name stays a character. Sets already listed are not added again.
    void AddFigureSetMenuItems() const;

    // ---- illustrations ----
    // Once per program: the 89 entries, each reading its placement from the artwork file
    // when there is one (the file is kept); a later call only drops its source. A short
    // file throws the stream's read error.
    void CreateIllustrations(std::unique_ptr<LStream> source);
    bool HasIllustrations() const { return !mIllustrations.empty(); }
    // Null above 88 or before the entries exist.
    TSkyIllustration* GetIllustration(uint32_t index) const;
    // The 89 records in entry order; nothing without the entries or a stream.
    void WriteIllustrations(LStream* stream) const;
    // The whole artwork file (kind byte, records, end marker) put in the file's place in one
    // step, so the file read at start is never left half written: 0, or the failure.
    int16_t WriteArtworkFile(const FSSpec& file) const;
    // Asks for a file name (the proposed one "Constellation Verrow") and writes the file
    // there; a cancel does nothing, a failure is thrown.
    void ExportArtworkFile() const;

    // The visible-in-this-frame marks, one per entry, kept apart from the resource.
    std::array<uint8_t, 89>& Marks() { return mMarks; }
    void AfterStartup() {}

private:
    struct TTable {
        double* values = nullptr;
        ~TTable() { delete[] values; }
    };
    void BuildGridTables(const TTableAllocator& allocator);
    void LoadNames();
    bool ReadOutline(uint32_t index, std::vector<TCartesian>& outline);

    TResourceSource mSource;
    std::span<const uint8_t> mDirectory;
    std::span<const uint8_t> mGrid;
    std::span<const uint8_t> mPolygons;
    std::span<const uint8_t> mFigures;
    std::span<const uint8_t> mDefaultFigures;
    bool mBoundariesLoaded = false;
    std::array<TTable, 4> mTables;
    std::array<std::array<std::unique_ptr<LStr255>, 89>, 4> mNames;   // first, translated, alternate, translated
    std::unique_ptr<TLanguageTranslator> mTranslator;
    std::array<uint8_t, 89> mMarks{};
    std::vector<TCartesian> mOutline;   // scratch of the boundary test
    std::vector<std::unique_ptr<TAsterismGroup>> mFigureSets;
    uint32_t mDefaultSet = 0;
    uint32_t mZodiacSet = 0;
    uint32_t mAlternateSet = 0;
    std::unique_ptr<LStream> mArtworkSource;
    std::vector<std::unique_ptr<TSkyIllustration>> mIllustrations;
};

// Item (index + 1) of string list 10055 below entry 76, item index from 76 on: the two
// parts of one constellation (75 and 76) share item 76.
void GetConstellationNameResource(uint32_t index, LString& out);

// The program's one data interface, made from the resource file on first use; null when
// the resources are missing.
TConstellationDI* GetConstellationDI();
// For tests: the data interface GetConstellationDI answers (null makes it look again).
void SetConstellationDI(std::unique_ptr<TConstellationDI> di);
