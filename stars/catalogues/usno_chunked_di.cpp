/*
 * Turns the file records of a cell into in-memory records when a chunk is loaded, then walks them
 * to draw, pick and describe stars. Drawing and picking first ask for the level limits and do
 * nothing when these rule the catalogue out. Both rely on the records being sorted brightest
 * first, since they stop at the first level found too faint. Shown stars carry a pointer to their
 * record, through which the label, hook and selection methods get back to it.
 */
#include "stars/catalogues/usno_chunked_di.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "foundation/io/file_stream.h"
#include "foundation/values/value_list_text.h"
#include "stars/catalogues/plugin_star_line.h"
#include "stars/options/star_options.h"
#include "stars/selections/usno_selection.h"

namespace {

constexpr int16_t kCatalogueFolderItem = 10;

}  // namespace

TUSNOChunkedDI::TUSNOChunkedDI(const std::string& catalogueFolder, const std::string& name,
                               const ChunkedHeader& header, bool isCache)
    : TChunkActions(catalogueFolder, name, header, isCache) {
    // The size set is that of the converted record, not of the record in the file.
    SetRecordSize(int32_t(sizeof(USNOStarRecord)));
    TGridTables tables;
    GetTables(tables);
    mSearchGrid = std::make_unique<TChunker>(4, GetColumns(), GetRows(), &tables, this);
}

TUSNOChunkedDI::~TUSNOChunkedDI() = default;

// A single record out of range rejects the whole chunk, as does a trailing partial record; an
// empty chunk passes.
bool TUSNOChunkedDI::IsUsableChunkFile(const std::vector<unsigned char>& bytes) const {
    if (bytes.size() % kUSNOFileRecordSize != 0) return false;
    for (size_t i = 0; i < bytes.size(); i += kUSNOFileRecordSize)
        if (!USNOFileRecordInRange(bytes.data() + i)) return false;
    return true;
}

bool TUSNOChunkedDI::ConvertChunkData(std::vector<unsigned char>& data) {
    if (!IsUsableChunkFile(data)) return false;
    const size_t n = data.size() / kUSNOFileRecordSize;
    std::vector<unsigned char> converted(n * sizeof(USNOStarRecord));
    for (size_t i = 0; i < n; ++i) {
        const USNOStarRecord record = USNORecordFromFile(data.data() + i * kUSNOFileRecordSize);
        std::memcpy(converted.data() + i * sizeof record, &record, sizeof record);
    }
    // The swap comes after the last record is converted, so a refused chunk leaves the caller's
    // bytes as they were.
    data.swap(converted);
    return true;
}

// The two limits are set only when the result is true, so callers must return on false before
// reading them. The pass must carry its options. With the limits off, the bright limit is the
// lowest 16-bit value and cuts nothing.
bool TUSNOChunkedDI::Limits(const TStarPass& pass, int32_t& bright, int32_t& faint) const {
    const TStarOptions& options = *pass.options;
    if (pass.farFromSun && !options.showFlatStarsAway) return false;
    if (options.distanceCutOn) return false;   // no distances here
    bright = options.limitsOn ? options.brightLimit : -32768;
    faint = pass.levelLimit;
    return true;
}

namespace {

void SetShownStar(const USNOStarRecord& record, int32_t sizeReference, TShownStar& star) {
    // The shown star refers to the record without copying it, so it is good only while the cell's
    // records stay in memory.
    star.record = reinterpret_cast<const unsigned char*>(&record);
    star.direction = USNODirection(record);
    star.level = star.recordLevel = USNOLevel(record.magnitudeWord);
    // Stars fainter than the reference keep the smallest disc: level 1200 with a reference of 650
    // is sized as 650.
    star.sizeLevel = std::min(star.level, sizeReference);
    star.colourIndex = int16_t(USNOColourValue(record.magnitudeWord).value_or(0));
}

const USNOStarRecord& RecordOf(const TShownStar& star) {
    return *reinterpret_cast<const USNOStarRecord*>(star.record);
}

}  // namespace

int32_t TUSNOChunkedDI::DrawStars(const USNOStarRecord* records, uint32_t count, TStarVisitor& visitor) {
    const TStarPass pass = visitor.Pass();
    int32_t bright, faint;
    if (!Limits(pass, bright, faint)) return 0;
    // When the limits enclose the catalogue's whole range of levels, no record's level needs
    // testing.
    const bool whole = faint > GetLastLevel() && bright < GetFirstLevel();
    int32_t sample = 0, visited = 0;
    TShownStar star;
    for (uint32_t i = 0; i < count; ++i) {
        const USNOStarRecord& record = records[i];
        if (!whole) {
            // Records 0, 100, 200 and so on are tested for the hundred they start. With a faint
            // limit of 1200, a sample of 1195 at record 100 lets records 100 to 199 through, even
            // those a little past the limit; a sample of 1210 at record 200 ends the cell.
            if (i % 100 == 0) sample = USNOLevel(record.magnitudeWord);
            if (sample > faint) break;
            if (sample < bright) continue;
        }
        ++visited;
        SetShownStar(record, pass.sizeReference, star);
        visitor.DrawShownStar(*this, star);
    }
    return visited;
}

int32_t TUSNOChunkedDI::DrawStarsWhiteSky(const USNOStarRecord* records, uint32_t count, TStarVisitor& visitor) {
    const TStarPass pass = visitor.Pass();
    int32_t bright, faint;
    if (!Limits(pass, bright, faint)) return 0;
    int32_t visited = 0;
    TShownStar star;
    for (uint32_t i = 0; i < count; ++i) {
        const USNOStarRecord& record = records[i];
        const int32_t level = USNOLevel(record.magnitudeWord);
        // Here the level of each record is tested, so the limits hold exactly, without the
        // sampling used in DrawStars.
        if (level > faint) break;
        if (level < bright) continue;
        ++visited;
        SetShownStar(record, pass.sizeReference, star);
        // Replaces the size level capped at the reference, so faint stars go to the visitor with
        // their true level.
        star.sizeLevel = level;
        visitor.DrawShownStarWhiteSky(*this, star);
    }
    return visited;
}

void TUSNOChunkedDI::LabelStar(const TShownStar& star, const TStarOptions& options, TStarLabel& label) {
    const std::string text = USNOLabelText(RecordOf(star), options.labelStyle);
    // The text is cut to 255 bytes, the most a string with a single length byte can hold.
    label.text.AssignRaw(text.data(), std::min<size_t>(text.size(), 255));
    label.key = USNOStarNumber(RecordOf(star));
}

void TUSNOChunkedDI::StarHookFields(const TShownStar& star, TStarHookFields& fields) {
    fields.catalogue = FourCC("USNO");
    fields.catalogueNumber = int32_t(USNOStarNumber(RecordOf(star)));
}

void TUSNOChunkedDI::StarInfoLine(const TShownStar& star, const TStarOptions& options, LString& out) {
    USNOPluginLine(RecordOf(star), options.labelStyle, out);
}

std::unique_ptr<TSelection> TUSNOChunkedDI::MakeStarSelection(const TShownStar& star) {
    return std::make_unique<TUSNOSelection>(RecordOf(star));
}

void TUSNOChunkedDI::PickStars(const USNOStarRecord* records, uint32_t count, TStarVisitor& visitor) {
    int32_t bright, faint;
    if (!Limits(visitor.Pass(), bright, faint)) return;
    int32_t sample = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const USNOStarRecord& record = records[i];
        if (i == 0 || i % 100 == 98) sample = USNOLevel(record.magnitudeWord);
        if (sample > faint) break;
        if (sample < bright) continue;
        const double d = PickDistanceOf(USNODirection(record));
        // With a result list, each star inside the pick radius is kept; otherwise one best hit is
        // held. A best distance of 1.0 means nothing is held yet, so the first candidate is taken
        // without comparing it to the found record; later ones compete by distance and level.
        if (mPickResults != nullptr) {
            if (d < mPickRadius) KeepPickHit(std::make_unique<TUSNOSelection>(record), d);
        } else if (mBestDistance == 1.0 || PrefersHit(mBestDistance, USNOLevel(mFoundRecord.magnitudeWord), d,
                                                      USNOLevel(record.magnitudeWord))) {
            // The record is copied, so the hit does not depend on the cell staying loaded.
            mFoundRecord = record;
            mBestDistance = d;
        }
    }
}

std::unique_ptr<TSelection> TUSNOChunkedDI::MakeSelectionFromBestHit() {
    // Gives null when the pick met no candidate, as the distance is then still 1.0.
    if (mBestDistance == 1.0) return nullptr;
    auto star = std::make_unique<TUSNOSelection>(mFoundRecord);
    star->SetPickDistance(mBestDistance);
    return star;
}

std::string CatalogueFolderName() {
    LStr255 text;
    text.AssignStringListItem(kChunkedKeysListID, kCatalogueFolderItem);
    return ToStdString(text);
}
