/*
 * Draws, labels and picks the stars of a Hipparcos-Tycho catalogue. Runs of records pass through
 * one filter loop, which decodes those that are shown and hands them to the drawing or picking
 * callback. A second pass runs the same loop over the fast-star block and over a subset of the
 * parallax block, with member flags telling the filter which pass is active. Records are used in
 * place, in the mapped file or an owned buffer, and are copied only for the subset, a best hit or
 * a selection.
 */
#include "stars/catalogues/ht_stars_di.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "foundation/io/stream.h"
#include "stars/catalogues/ht_star_names.h"
#include "stars/options/star_options.h"
#include "stars/selections/ht_selection.h"

// The base class takes the file first, which is why the name table can be given GetFile() here.
THTStarsDI::THTStarsDI(std::unique_ptr<LStream> file, const THTHeader& header, std::string path)
    : TChunkActions(std::move(file), header, std::move(path), kHTStarRecordSize),
      mNames(header.nameBlockSize, header.nameBlockOffset, GetFile(), 2) {
    if (GetMapping() != nullptr) mNames.UseMappedBlock(GetMapping()->Data(), GetMapping()->Size());
    if (header.parallaxBlockSize != 0 && BlockFits(header.parallaxBlockOffset, header.parallaxBlockSize, "parallax")) {
        mParallaxBlockSize = uint32_t(header.parallaxBlockSize);   // read on first need; only its place is kept now
        mParallaxBlockOffset = uint32_t(header.parallaxBlockOffset);
    }
    mFastBlock = TakeBlock(header.fastBlockOffset, header.fastBlockSize, "fast-star", mFastBlockSize, mFastOwned);
    // Converts milliarcseconds per year to the record's 0.4 mas units: 1000 becomes 2500. Values
    // that are not finite become 0, and the clamp comes before the cast because converting an
    // out-of-range double to an integer is undefined.
    auto recordUnits = [](double mas) {
        return std::isfinite(mas) ? int32_t(std::clamp(mas * 2.5, -2147483647.0, 2147483647.0)) : 0;
    };
    mFastThreshold = recordUnits(header.fastThreshold);
    mLargestProperMotion = recordUnits(header.largestProperMotion);
}

THTStarsDI::~THTStarsDI() = default;

std::unique_ptr<THTStarsDI> THTStarsDI::Open(std::unique_ptr<LStream> file, const std::string& path) {
    // The constructor runs inside the try as well, so an exception from it also ends in a damage
    // report and a null result instead of reaching the caller.
    try {
        file->Seek(0, 1);
        const THTHeader header(*file);
        return std::make_unique<THTStarsDI>(std::move(file), header, path);
    } catch (...) {
        ReportCatalogueDamage(path + ": the catalogue header cannot be read; the catalogue is left out");
        return nullptr;
    }
}

bool THTStarsDI::BlockFits(int32_t offset, int32_t size, const char* what) {
    // The sum is formed in 64 bits, so a large offset and size cannot wrap round and pass. The
    // size must be a whole number of 28-byte records.
    if (IsUsable() && offset >= 0 && size >= 0 && size % kHTStarRecordSize == 0 &&
        uint64_t(offset) + uint64_t(size) <= GetFileSize())
        return true;
    ReportCatalogueDamage(GetPath() + ": the " + what + " block does not fit the file; it is left out");
    return false;
}

// Returns a pointer into the mapping when there is one, otherwise into the owned vector, which
// must then stay unchanged while the pointer is in use. On failure the pointer is null and the
// kept size 0, including after a short read.
const unsigned char* THTStarsDI::TakeBlock(int32_t offset, int32_t size, const char* what, uint32_t& keptSize,
                                           std::vector<unsigned char>& owned) {
    keptSize = 0;
    if (size == 0 || !BlockFits(offset, size, what)) return nullptr;
    keptSize = uint32_t(size);
    if (GetMapping() != nullptr) return GetMapping()->Data() + offset;
    owned = LoadDataBlock(uint32_t(size), uint32_t(offset));
    if (owned.size() != size_t(size)) keptSize = 0;
    return keptSize != 0 ? owned.data() : nullptr;
}

void THTStarsDI::BeginPass() { mNames.EnsureLoaded(); }

void THTStarsDI::GetProperMotionParameters(const TStarPass& pass, int32_t& threshold, double& centuries) const {
    // This threshold is above the motion a record can hold, so on the early returns below no star
    // is moved.
    threshold = 2147483647;
    centuries = 0.0;
    if (!pass.options->applyProperMotion || !pass.projected) return;
    centuries = pass.centuriesTT;
    if (centuries == 0.0) return;
    // The motion (record units) that moves a star by half a pixel in that time.
    const double t = pass.pixelAngle * 2578310.0780887045 / std::fabs(centuries);
    threshold = int32_t(std::clamp(t, 0.0, 2147483647.0));
}

bool THTStarsDI::IsStarShown(const unsigned char* record, const TStarPass& pass) const {
    const TStarOptions& options = *pass.options;
    // A parallax that is not flagged usable counts as 0, so a distance cut whose far limit is
    // above 0 drops the star.
    const int32_t code = HTStarFlag14(record) ? HTStarGetCode(record) : 0;
    // The far limit is included and the near limit is not, in parallax code units: a larger code
    // is a nearer star.
    if (options.distanceCutOn && !(options.farParallaxLimit <= code && code < options.nearParallaxLimit)) return false;
    // Smaller magnitudes are brighter, so this drops the stars brighter than the limit.
    if (options.limitsOn && StarRecordMagnitude(record) < options.brightLimit) return false;
    if (pass.farFromSun) {
        if (mIn3DPass) return true;
        // The nearby stars are drawn in space by the 3-D pass instead.
        const int32_t level = StarRecordMagnitude(record);
        const bool nearby = HTStarFlag14(record) &&
                            ((mCachedCodeMin <= code && code < mCachedCodeMax) || level < mCachedLevel) &&
                            level < options.nearStarFaintLimit;
        return !nearby;
    }
    if (pass.fastStarMode) {
        if (mFastBlockSize == 0) return true;   // nothing to draw them from: keep them in place
        const int32_t motion = std::abs(HTStarRawProperMotionDec(record)) + std::abs(HTStarRawProperMotionRA(record));
        // The normal and the fast pass use this one test with opposite answers, so a star stored
        // in both a cell and the fast block is shown by just one of them. The pass threshold and
        // the file's own threshold both have to be exceeded.
        const bool fast = motion > std::max(pass.properMotionThreshold, mFastThreshold);
        return mInFastPass ? fast : !fast;
    }
    return true;
}

// The common loop behind drawing and picking. One star object is reused for all records and its
// record pointer refers to the input bytes, so a visitor has to copy what it wants to keep after
// the call.
template <class Visit>
void THTStarsDI::ForEachShownStar(const unsigned char* first, uint32_t byteSize, const TStarPass& pass, Visit visit) {
    if (pass.farFromSun && !mIn3DPass && !pass.options->showFlatStarsAway) return;
    // Space stars are limited by their stored magnitude against the near-star limit, not by the
    // chart's limit.
    const int32_t limit = mIn3DPass ? pass.options->nearStarFaintLimit : pass.levelLimit;
    const uint32_t n = byteSize / kHTStarRecordSize;
    if (n == 0) return;
    int32_t threshold;
    double centuries;
    GetProperMotionParameters(pass, threshold, centuries);
    const bool moving = pass.options->applyProperMotion;
    TShownStar star;
    star.inSpace = mIn3DPass;
    for (uint32_t i = 0; i < n; ++i) {
        const unsigned char* record = first + size_t(i) * kHTStarRecordSize;
        int16_t level = StarRecordMagnitude(record);
        // Ends the loop instead of skipping, which relies on the records being sorted from bright
        // to faint.
        if (level > limit) break;
        if (!IsStarShown(record, pass)) continue;
        star.recordLevel = level;
        if (mIn3DPass) {
            // As seen from the observer, with the brightness at the observer's distance.
            StarRecordDirection(record, star.direction);
            // The level goes in as the stored magnitude and comes back as seen by the observer;
            // recordLevel keeps the stored one. A star at the observer's own place has no
            // direction and is skipped.
            if (!HTStarGetApparentPosition(record, star.direction, mObserver, mObserverDistance, level, star.fromSun,
                                           star.parsecs))
                continue;
        } else if (moving) {
            HTStarGetPosition(record, star.direction, threshold, centuries);
        } else {
            StarRecordDirection(record, star.direction);
        }
        star.record = record;
        star.level = level;
        bool present = false;
        star.colourIndex = HTStarGetSecondField(record, present);
        if (!present) star.colourIndex = 0;
        star.motionRA = HTStarRawProperMotionRA(record);
        star.motionDec = HTStarRawProperMotionDec(record);
        star.variableClass = HTStarVariabilityClass(record);
        star.multiple = HTStarIsMultiple(record);
        visit(star);
    }
}

void THTStarsDI::LabelStar(const TShownStar& star, const TStarOptions& options, TStarLabel& label) {
    // The label starts in the symbol font when the text begins with a Bayer letter.
    label.symbolFirst = HTStarGetNameString(star.record, *this, &options, label.text);
    label.key = HTStarLookupPoint(star.record);
}

void THTStarsDI::StarHookFields(const TShownStar& star, TStarHookFields& fields) {
    const unsigned char* record = star.record;
    fields.lookupPoint = HTStarLookupPoint(record);
    // The cast through 16 unsigned bits keeps a number with its top bit set from turning into a
    // huge value by sign extension.
    fields.starNumber = uint32_t(uint16_t(StarRecordStarNumber(record)));
    fields.catalogue = FourCC("  HT");
    bool present = false;
    const int16_t colourIndex = HTStarGetSecondField(record, present);
    // The hook gets -32768 for a missing colour index, so it can be told from a real 0.
    fields.secondPhotometry = present ? colourIndex : -32768;
    fields.catalogueNumber = HTStarGetCode(record);
    fields.flag = HTStarFlag14(record) ? 1 : 0;
}

std::unique_ptr<TSelection> THTStarsDI::MakeStarSelection(const TShownStar& star) { return MakeSelection(star.record); }

// Writes one line of separated fields in a fixed order: Tycho designation, Hipparcos number,
// label, right ascension and declination in degrees, magnitude, parallax, colour index, motion in
// declination, then in right ascension, variability code and flag 10. Readers of the line depend
// on that order.
void THTStarsDI::BuildStarInfoText(const unsigned char* record, const TStarOptions& options, LString& out) {
    const LStr255 separator(10081, 8);
    const LStr255 dash(10060, 2);
    LStr255 name;
    HTStarGetName(record, *this, name);
    int32_t hip, region, number, component;
    HTStarGetCatalogueNumber(record, name, hip, region, number, component);
    out.AssignStringListItem(10065, 4);
    out.AppendLong(region);
    out.Append(dash);
    out.AppendLong(number);
    out.Append(dash);
    out.AppendLong(component);
    auto field = [&](const LString& text) {
        out.Append(separator);
        out.Append(text);
    };
    auto real = [&](double value, int16_t decimals) { field(LStr255(value, 1, decimals)); };
    LStr255 text;
    text.AssignLong(hip);
    field(text);
    HTStarGetNameString(record, *this, &options, text);
    field(text);
    TCartesian direction;
    StarRecordDirection(record, direction);
    TSpherical angles;
    angles.SetFromCartesian(direction);
    real(angles.longitude * 57.29577951308232, 6);
    real(angles.latitude * 57.29577951308232, 6);
    real(StarRecordMagnitude(record) / 100.0, 2);
    real(HTStarParallax(record), 1);
    bool present = false;
    const double bv = HTStarSecondFieldScaled(record, present);
    // A missing colour index is written as -99, so the field is still there and the later ones
    // keep their places.
    real(present ? bv : -99.0, 3);
    real(HTStarProperMotionDec(record), 2);
    real(HTStarProperMotionRA(record), 2);
    text.AssignLong(HTStarVariabilityCode(record));
    field(text);
    text.AssignLong(HTStarFlag10(record) ? 1 : 0);
    field(text);
}

void THTStarsDI::DrawStars(const unsigned char* first, uint32_t byteSize, TStarVisitor& visitor) {
    const TStarPass pass = visitor.Pass();
    // Charts with a limit brighter than magnitude 6 draw their stars smaller: a limit of 200 adds
    // (600 - 200) / 4 = 100, one magnitude, to the size level. The 3-D pass has no such shift. The
    // size level is capped at the size reference, so the faintest stars do not shrink further.
    const int32_t boost = pass.levelLimit < 600 && !mIn3DPass ? (600 - pass.levelLimit) / 4 : 0;
    ForEachShownStar(first, byteSize, pass, [&](TShownStar& star) {
        star.sizeLevel = std::min<int32_t>(star.level + boost, pass.sizeReference);
        visitor.DrawShownStar(*this, star);
    });
}

void THTStarsDI::DrawStarsWhiteSky(const unsigned char* first, uint32_t byteSize, TStarVisitor& visitor) {
    ForEachShownStar(first, byteSize, visitor.Pass(), [&](TShownStar& star) {
        star.sizeLevel = star.level;
        visitor.DrawShownStarWhiteSky(*this, star);
    });
}

void THTStarsDI::PickStars(const unsigned char* first, uint32_t byteSize, TStarVisitor& visitor) {
    ForEachShownStar(first, byteSize, visitor.Pass(), [&](const TShownStar& star) {
        const double d = PickDistanceOf(star.direction);
        // With a result list, all stars inside the pick radius are collected. Without one, only
        // the best hit is kept, and a best distance of exactly 1.0 means that there is none yet.
        if (mPickResults != nullptr) {
            if (d < mPickRadius) KeepPickHit(MakeSelection(star.record), d);
        } else if (mBestDistance == 1.0 || PrefersHit(mBestDistance, StarRecordMagnitude(mBestHit.data()), d,
                                                      StarRecordMagnitude(star.record))) {
            // The bytes are copied so that the hit does not depend on the chunk's memory after
            // this call.
            std::memcpy(mBestHit.bytes.data(), star.record, kHTStarRecordSize);
            mBestDistance = d;
        }
    });
}

// The selection gets its own copy of the record together with the name text, which is looked up
// here while the catalogue is at hand.
std::unique_ptr<THTSelection> THTStarsDI::MakeSelection(const unsigned char* record) {
    LStr255 name;
    HTStarGetName(record, *this, name);
    HTStarRecord copy;
    std::memcpy(copy.bytes.data(), record, kHTStarRecordSize);
    return std::make_unique<THTSelection>(copy, name);
}

std::unique_ptr<TSelection> THTStarsDI::MakeSelectionFromBestHit() {
    if (mBestDistance == 1.0) return nullptr;
    std::unique_ptr<THTSelection> star = MakeSelection(mBestHit.data());
    star->SetPickDistance(mBestDistance);
    return star;
}

void THTStarsDI::SecondPassAction(TChunkedLayer* layer, TChunkerBase*, TChunkAction* action) {
    if (action == nullptr) return;
    // Layers that are not star visitors carry no pass settings and are left alone.
    const auto* visitor = dynamic_cast<const TStarVisitor*>(layer);
    if (visitor == nullptr) return;
    const TStarPass pass = visitor->Pass();
    if (pass.fastStarMode && mFastBlockSize > 0 && mFastBlock != nullptr) {
        // The flag makes IsStarShown accept only the fast stars while this block runs, and it must
        // be down again before normal cells are handled.
        mInFastPass = true;
        action->RunCell(mFastBlock, mFastBlockSize, layer);
        mInFastPass = false;
    }
    if (pass.farFromSun && mParallaxBlockSize > 0) {
        mIn3DPass = true;
        // The observer is set before the cell runs because the star loop reads it for directions
        // and brightness.
        mObserver = pass.observer;
        mObserverDistance = mObserver.Length();
        SelectParallaxSubset(*pass.options);
        if (!mSubset.empty()) action->RunCell(mSubset.data(), uint32_t(mSubset.size()), layer);
        mIn3DPass = false;
    }
}

void THTStarsDI::SelectParallaxSubset(const TStarOptions& options) {
    const int32_t low = options.distanceCutOn ? options.farParallaxLimit : 0;
    const int32_t high = options.distanceCutOn ? options.nearParallaxLimit : 2147483647;
    const int32_t level = options.nearStarFaintLimit;
    // The subset is rebuilt only when one of its three limits has changed; otherwise the records
    // copied earlier are used again.
    if (level == mCachedLevel && low == mCachedCodeMin && high == mCachedCodeMax) return;
    mSubset.clear();
    // The block is fetched on the first pass that needs it. If that fails, the cached limits stay
    // as they were and the subset is empty, so nothing is drawn in space.
    if (mParallaxBlock == nullptr) {
        uint32_t size = 0;
        mParallaxBlock = TakeBlock(int32_t(mParallaxBlockOffset), int32_t(mParallaxBlockSize), "parallax", size,
                                   mParallaxOwned);
        if (mParallaxBlock == nullptr) return;
    }
    mCachedLevel = level;
    mCachedCodeMin = low;
    mCachedCodeMax = high;
    // Whole records are copied in block order, so the subset keeps the brightness order that the
    // early exit in ForEachShownStar relies on.
    for (uint32_t at = 0; at + kHTStarRecordSize <= mParallaxBlockSize; at += kHTStarRecordSize) {
        const unsigned char* record = mParallaxBlock + at;
        const int32_t code = HTStarGetCode(record);
        if (low <= code && code <= high && StarRecordMagnitude(record) < level)
            mSubset.insert(mSubset.end(), record, record + kHTStarRecordSize);
    }
}
