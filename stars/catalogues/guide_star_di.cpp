/*
 * Filters runs of packed star records for drawing and picking, and turns single records into
 * labels, plug-in lines and selections. Both draws and the pick go through ForEachShownStar, so a
 * star that the options hide cannot be picked either. A pick pass either keeps its hits in a
 * result list or holds one best record, which MakeSelectionFromBestHit later makes into a
 * selection.
 */
#include "stars/catalogues/guide_star_di.h"

#include <cmath>
#include <cstring>

#include "foundation/io/stream.h"
#include "stars/catalogues/ht_lookup_tables.h"
#include "stars/catalogues/ht_star_record.h"
#include "stars/catalogues/packed_star_record.h"
#include "stars/catalogues/plugin_star_line.h"
#include "stars/options/star_options.h"
#include "stars/selections/sao_selection.h"
#include "stars/selections/star_selection.h"
#include "stars/star_string_lists.h"

HubbleHeader::HubbleHeader(LStream& stream) : MetaChunkedHeader(stream) {
    flags = stream.ReadUByte();
    stream.ReadUByte();   // spare
}

void HubbleHeader::Write(LStream& stream) const {
    MetaChunkedHeader::Write(stream);
    stream.WriteUByte(0);
    stream.WriteUByte(0);
}

THubbleStarsDI::THubbleStarsDI(std::unique_ptr<LStream> file, const HubbleHeader& header, std::string path)
    : TChunkActions(std::move(file), header, std::move(path), kPackedStarRecordSize) {}

THubbleStarsDI::~THubbleStarsDI() = default;

std::unique_ptr<THubbleStarsDI> THubbleStarsDI::Open(std::unique_ptr<LStream> file, const std::string& path) {
    try {
        file->Seek(0, 1);
        // The header is read before the stream is moved into the new object; after the move, file
        // would be empty.
        const HubbleHeader header(*file);
        return std::make_unique<THubbleStarsDI>(std::move(file), header, path);
    } catch (...) {
        ReportCatalogueDamage(path + ": the guide-star header cannot be read; the catalogue is left out");
        return nullptr;
    }
}

// Without options the class filter falls away, but a matched star stays hidden. A class code
// outside the showClass list counts as not shown.
bool THubbleStarsDI::IsStarShown(const unsigned char* record, const TStarOptions* options) {
    if (StarRecordIsMatched(record)) return false;   // the brighter catalogue shows it
    if (options == nullptr) return true;
    const int32_t code = StarRecordClassCode(record);
    return code >= 0 && code < int32_t(options->showClass.size()) && options->showClass[size_t(code)];
}

void THubbleStarsDI::LabelText(const unsigned char* record, int16_t kind, LString& out) {
    out.AssignRaw("", 0);
    if (kind == 1 || kind == 4) {
        out.AssignStringListItem(kTychoDesignationWordsListID, 1);
        out.AppendLong(StarRecordRegion(record));
        out.Append(LStr255(kTychoDesignationWordsListID, 2));
        out.AppendLong(StarRecordStarNumber(record));
    } else if (kind == 7) {
        // Magnitudes are stored in hundredths: 1234 stands for 12.34.
        out.AssignDouble(StarRecordMagnitude(record) * 0.01, 1, 2);
    }
}

void THubbleStarsDI::PluginLine(const unsigned char* record, const TStarOptions* options, LString& out) {
    LStr255 designation, label;
    LabelText(record, 1, designation);
    // Without options the label falls back to kind 1, the same text as the designation.
    LabelText(record, options != nullptr ? options->labelStyle : 1, label);
    TCartesian direction;
    StarRecordDirection(record, direction);
    BuildPlainStarPluginLine(designation, label, direction, StarRecordMagnitude(record), out);
}

template <class Visit>
void THubbleStarsDI::ForEachShownStar(const unsigned char* first, uint32_t byteSize, const TStarPass& pass,
                                      Visit visit) {
    // The pass must carry options; the pointer is followed unchecked.
    const TStarOptions& options = *pass.options;
    if (pass.farFromSun && !options.showFlatStarsAway) return;
    if (options.distanceCutOn) return;
    // With the limits off, the bright end is the lowest 16-bit value. The faint end comes from the
    // pass in either case.
    const int32_t bright = options.limitsOn ? options.brightLimit : -32768;
    const int32_t faint = pass.levelLimit;
    const uint32_t n = byteSize / kPackedStarRecordSize;
    // One object is refilled for every star, and its record points into the run, so a visitor must
    // copy whatever it wants to keep.
    TShownStar star;
    star.plain = true;
    star.variableClass = 1;
    for (uint32_t i = 0; i < n; ++i) {
        const unsigned char* record = first + size_t(i) * kPackedStarRecordSize;
        const int32_t level = StarRecordMagnitude(record);
        // Stopping here relies on the run being sorted by magnitude. With limits 200 and 900,
        // levels 150, 450 and 950 are passed over, visited, and the end of the loop.
        if (level > faint) break;   // brightest first: the rest are fainter still
        if (level < bright || !IsStarShown(record, &options)) continue;
        star.record = record;
        StarRecordDirection(record, star.direction);
        star.level = star.recordLevel = star.sizeLevel = level;
        visit(star);
    }
}

void THubbleStarsDI::DrawStars(const unsigned char* first, uint32_t byteSize, TStarVisitor& visitor) {
    ForEachShownStar(first, byteSize, visitor.Pass(),
                     [&](const TShownStar& star) { visitor.DrawShownStar(*this, star); });
}

void THubbleStarsDI::DrawStarsWhiteSky(const unsigned char* first, uint32_t byteSize, TStarVisitor& visitor) {
    ForEachShownStar(first, byteSize, visitor.Pass(),
                     [&](const TShownStar& star) { visitor.DrawShownStarWhiteSky(*this, star); });
}

void THubbleStarsDI::LabelStar(const TShownStar& star, const TStarOptions& options, TStarLabel& label) {
    LabelText(star.record, options.labelStyle, label.text);
    // The key is the same lookup point that StarHookFields reports, so a label and a hook name the
    // star alike.
    label.key = HTStarLookupPoint(star.record);
}

void THubbleStarsDI::StarHookFields(const TShownStar& star, TStarHookFields& fields) {
    fields.lookupPoint = HTStarLookupPoint(star.record);
    fields.catalogue = FourCC("HUB ");
}

void THubbleStarsDI::PickStars(const unsigned char* first, uint32_t byteSize, TStarVisitor& visitor) {
    ForEachShownStar(first, byteSize, visitor.Pass(), [&](const TShownStar& star) {
        const double d = PickDistanceOf(star.direction);
        // With a result list, every shown star inside the pick radius becomes a selection. Without
        // one, only the preferred star is remembered, and no selection is made until the pass is
        // over.
        if (mPickResults != nullptr) {
            if (d < mPickRadius) KeepPickHit(MakeSelection(star.record), d);
        } else if (mBestDistance == 1.0 ||
                   PrefersHit(mBestDistance, StarRecordMagnitude(mBestHit), d, int16_t(star.level))) {
            // The record is copied, so the hit does not depend on the run's memory after the pass.
            std::memcpy(mBestHit, star.record, kPackedStarRecordSize);
            mBestDistance = d;
        }
    });
}

std::unique_ptr<THubbleSelection> THubbleStarsDI::MakeSelection(const unsigned char* record) const {
    return std::make_unique<THubbleSelection>(record);
}

std::unique_ptr<TSelection> THubbleStarsDI::MakeStarSelection(const TShownStar& star) {
    return MakeSelection(star.record);
}

std::unique_ptr<TSelection> THubbleStarsDI::MakeSelectionFromBestHit() {
    if (mBestDistance == 1.0) return nullptr;
    std::unique_ptr<THubbleSelection> star = MakeSelection(mBestHit);
    star->SetPickDistance(mBestDistance);
    return star;
}
