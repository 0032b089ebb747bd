#include "stars/catalogues/ht_stars_di.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "foundation/io/stream.h"
#include "plugins/bridge/plugin_hooks.h"
#include "plugins/bridge/plugin_ids.h"
#include "scene/view/grid_projection.h"
#include "stars/catalogues/ht_star_names.h"
#include "stars/catalogues/plugin_star_line.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include "stars/layer/star_layer.h"
#include "stars/selections/ht_selection.h"

THTStarsDI::THTStarsDI(std::unique_ptr<LStream> file, const THTHeader& header, std::string path)
    : TChunkActions(std::move(file), header, std::move(path), kHTStarRecordSize),
      mNames(header.nameBlockSize, header.nameBlockOffset, GetFile(), 2) {
    if (GetMapping() != nullptr) mNames.UseMappedBlock(GetMapping()->Data(), GetMapping()->Size());
    if (header.parallaxBlockSize != 0 && BlockFits(header.parallaxBlockOffset, header.parallaxBlockSize, "parallax")) {
        mParallaxBlockSize = uint32_t(header.parallaxBlockSize);   // read on first need; only its place is kept now
        mParallaxBlockOffset = uint32_t(header.parallaxBlockOffset);
    }
    mFastBlock = TakeBlock(header.fastBlockOffset, header.fastBlockSize, "fast-star", mFastBlockSize, mFastOwned);
    auto recordUnits = [](double mas) {
        return std::isfinite(mas) ? int32_t(std::clamp(mas * 2.5, -2147483647.0, 2147483647.0)) : 0;
    };
    mFastThreshold = recordUnits(header.fastThreshold);
    mLargestProperMotion = recordUnits(header.largestProperMotion);
}

THTStarsDI::~THTStarsDI() = default;

std::unique_ptr<THTStarsDI> THTStarsDI::Open(std::unique_ptr<LStream> file, const std::string& path) {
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
    if (IsUsable() && offset >= 0 && size >= 0 && size % kHTStarRecordSize == 0 &&
        uint64_t(offset) + uint64_t(size) <= GetFileSize())
        return true;
    ReportCatalogueDamage(GetPath() + ": the " + what + " block does not fit the file; it is left out");
    return false;
}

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

void THTStarsDI::GetProperMotionParameters(const TStarLayer& layer, int32_t& threshold, double& centuries) const {
    threshold = 2147483647;
    centuries = 0.0;
    if (!layer.Options().applyProperMotion || layer.Frame().projection == nullptr) return;
    centuries = layer.Frame().centuriesTT;
    if (centuries == 0.0) return;
    // The motion (record units) that moves a star by half a pixel in that time.
    const double t = layer.Frame().projection->GetPixelAngle() * 2578310.0780887045 / std::fabs(centuries);
    threshold = int32_t(std::clamp(t, 0.0, 2147483647.0));
}

bool THTStarsDI::IsStarShown(const unsigned char* record, const TStarLayer& layer) const {
    const TStarOptions& options = layer.Options();
    const int32_t code = HTStarFlag14(record) ? HTStarGetCode(record) : 0;
    if (options.distanceCutOn && !(options.farParallaxLimit <= code && code < options.nearParallaxLimit)) return false;
    if (options.limitsOn && StarRecordMagnitude(record) < options.brightLimit) return false;
    if (layer.IsFarFromSun()) {
        if (mIn3DPass) return true;
        // The nearby stars are drawn in space by the 3-D pass instead.
        const int32_t level = StarRecordMagnitude(record);
        const bool nearby = HTStarFlag14(record) &&
                            ((mCachedCodeMin <= code && code < mCachedCodeMax) || level < mCachedLevel) &&
                            level < options.nearStarFaintLimit;
        return !nearby;
    }
    if (layer.IsFastStarMode()) {
        if (mFastBlockSize == 0) return true;   // nothing to draw them from: keep them in place
        const int32_t motion = std::abs(HTStarRawProperMotionDec(record)) + std::abs(HTStarRawProperMotionRA(record));
        const bool fast = motion > std::max(layer.GetProperMotionThreshold(), mFastThreshold);
        return mInFastPass ? fast : !fast;
    }
    return true;
}

template <class Visit>
void THTStarsDI::ForEachShownStar(const unsigned char* first, uint32_t byteSize, TStarLayer& layer, Visit visit) {
    if (layer.IsFarFromSun() && !mIn3DPass && !layer.Options().showFlatStarsAway) return;
    const int32_t limit = mIn3DPass ? layer.Options().nearStarFaintLimit : layer.LevelLimit();
    const uint32_t n = byteSize / kHTStarRecordSize;
    if (n == 0) return;
    int32_t threshold;
    double centuries;
    GetProperMotionParameters(layer, threshold, centuries);
    const bool moving = layer.Options().applyProperMotion;
    for (uint32_t i = 0; i < n; ++i) {
        const unsigned char* record = first + size_t(i) * kHTStarRecordSize;
        int16_t level = StarRecordMagnitude(record);
        if (level > limit) break;
        if (!IsStarShown(record, layer)) continue;
        TCartesian position;
        double distance = 0.0;   // parsecs from the observer, in the 3-D pass
        TCartesian star;         // parsecs from the Sun, in the 3-D pass
        if (mIn3DPass) {
            // As seen from the observer, with the brightness at the observer's distance.
            StarRecordDirection(record, position);
            if (!HTStarGetApparentPosition(record, position, mObserver, mObserverDistance, level, star, distance))
                continue;
        } else if (moving) {
            HTStarGetPosition(record, position, threshold, centuries);
        } else {
            StarRecordDirection(record, position);
        }
        visit(record, position, int32_t(level), distance, star);
    }
}

void THTStarsDI::QueueLabel(const unsigned char* record, const TCartesian& position, TStarLayer& layer) {
    LStr255 name;
    const bool symbolFirst = HTStarGetNameString(record, *this, &layer.Options(), name);
    if (name.Length() > 0)
        layer.AddStarLabel(position, name, StarRecordMagnitude(record), HTStarLookupPoint(record), symbolFirst);
}

// Hands a drawn star to the plug-ins' draw hooks: its direction, identity, star number,
// magnitude, colour index and parallax as the catalogue holds them, its place in the view and,
// when a plug-in asks for it, its data line.
void THTStarsDI::OfferStarToHooks(const unsigned char* record, const TCartesian& position, FPoint point,
                                  int32_t colourIndex, TStarLayer& layer, bool flaggedOnly) {
    PluginHookRecord hook{};
    InitHookRecord(hook);
    hook.direction[0] = position.x;
    hook.direction[1] = position.y;
    hook.direction[2] = position.z;
    hook.layerValue24 = HTStarLookupPoint(record);
    hook.layerValue28 = uint32_t(uint16_t(StarRecordStarNumber(record)));
    hook.catalogue = FourCC("  HT");
    hook.magnitude = StarRecordMagnitude(record);
    hook.secondPhotometry = colourIndex;
    hook.layerValue56 = 0;
    hook.catalogueNumber = HTStarGetCode(record);
    hook.h = int16_t(std::trunc(point.h));
    hook.v = int16_t(std::trunc(point.v));
    hook.layerFlag = HTStarFlag14(record) ? 1 : 0;
    hook.scene = GetPluginIds().IdFor(layer.GetScene(), TPluginIdKind::kScene);
    if (hook.text != nullptr && PluginTextRequested()) {
        LStr255 line;
        BuildStarInfoText(record, layer, line);
        CopyPluginLine(line, hook.text);
    }
    CallHooks(hook, flaggedOnly);
}

void THTStarsDI::BuildStarInfoText(const unsigned char* record, const TStarLayer& layer, LString& out) {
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
    HTStarGetNameString(record, *this, &layer.Options(), text);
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
    real(present ? bv : -99.0, 3);
    real(HTStarProperMotionDec(record), 2);
    real(HTStarProperMotionRA(record), 2);
    text.AssignLong(HTStarVariabilityCode(record));
    field(text);
    text.AssignLong(HTStarFlag10(record) ? 1 : 0);
    field(text);
}

void THTStarsDI::OfferNearbyStar(const unsigned char* record, const TCartesian& starPc, const TStarLayer& layer) {
    TSituation* situation = layer.GetSituation();
    if (situation == nullptr || !situation->GetNearCollection().CollectsStars()) return;
    situation->ConsiderNearStar(StarRecordMagnitude(record), starPc,
                                [&]() -> std::unique_ptr<TSelection> { return MakeSelection(record); });
}

void THTStarsDI::OfferToProbes(const unsigned char* record, FPoint point, double parsecs, const TStarLayer& layer) {
    TStarProbes* probes = layer.Frame().probes;
    if (probes == nullptr) return;
    const double lightYears = parsecs * 3.261633;
    // A selection only for a star a probe keeps.
    if (probes->WouldAccept(point, lightYears)) probes->Offer(point, lightYears, MakeSelection(record));
}

void THTStarsDI::DrawStars(const unsigned char* first, uint32_t byteSize, TStarLayer& layer) {
    const int32_t limit = layer.LevelLimit();
    const int32_t boost = limit < 600 && !mIn3DPass ? (600 - limit) / 4 : 0;
    const TStarColors* colours = layer.Frame().colours;
    const bool black = layer.Options().blackStars;
    ForEachShownStar(first, byteSize, layer, [&](const unsigned char* record, const TCartesian& position, int32_t level,
                                                 double distance, const TCartesian& star) {
        const int32_t drawn = std::min<int32_t>(level + boost, layer.GetSizeReference());
        FPoint point;
        if (!layer.ProjectStar(position, point)) return;
        bool present = false;
        const int16_t colourIndex = HTStarGetSecondField(record, present);
        const uint32_t pixel =
            colours != nullptr ? colours->GetStarPixel(present ? colourIndex : 0, layer.Frame().pixelFormat, black) : 0;
        bool atMinimum = false;
        const bool labelled = layer.DrawStarGDI(point.h, point.v, drawn, pixel, atMinimum,
                                                HTStarRawProperMotionRA(record), HTStarRawProperMotionDec(record),
                                                HTStarVariabilityClass(record), HTStarIsMultiple(record), position);
        if (labelled) QueueLabel(record, position, layer);
        if (mIn3DPass) {
            OfferNearbyStar(record, star, layer);
            OfferToProbes(record, point, distance, layer);
        }
        // Stars raised to the smallest disc go only to the hooks that take every star.
        if (PluginHooksActive())
            OfferStarToHooks(record, position, point, present ? colourIndex : -32768, layer, atMinimum);
    });
}

void THTStarsDI::DrawStarsWhiteSky(const unsigned char* first, uint32_t byteSize, TStarLayer& layer) {
    ForEachShownStar(first, byteSize, layer, [&](const unsigned char* record, const TCartesian& position, int32_t level,
                                                 double distance, const TCartesian& star) {
        FPoint point;
        bool inView = false;
        if (layer.DrawStarWhiteSky(position, level, point, inView,
                                   HTStarRawProperMotionRA(record), HTStarRawProperMotionDec(record),
                                   HTStarVariabilityClass(record), HTStarIsMultiple(record)))
            QueueLabel(record, position, layer);
        if (!inView) return;
        if (mIn3DPass) {
            OfferNearbyStar(record, star, layer);
            OfferToProbes(record, point, distance, layer);
        }
        bool present = false;
        const int16_t colourIndex = HTStarGetSecondField(record, present);
        if (PluginHooksActive())
            OfferStarToHooks(record, position, point, present ? colourIndex : -32768, layer, false);
    });
}

void THTStarsDI::PickStars(const unsigned char* first, uint32_t byteSize, TStarLayer& layer) {
    ForEachShownStar(first, byteSize, layer, [&](const unsigned char* record, const TCartesian& position, int32_t,
                                                 double, const TCartesian&) {
        const double d = PickDistanceOf(position);
        if (mPickResults != nullptr) {
            if (d >= mPickRadius) return;
            std::unique_ptr<THTSelection> star = MakeSelection(record);
            star->SetPickDistance(d);
            mPickResults->Append(std::move(star));
        } else if (mBestDistance == 1.0 ||
                   PrefersHit(mBestDistance, StarRecordMagnitude(mBestHit.data()), d, StarRecordMagnitude(record))) {
            std::memcpy(mBestHit.bytes.data(), record, kHTStarRecordSize);
            mBestDistance = d;
        }
    });
}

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
    const auto* starLayer = static_cast<TStarLayer*>(layer);
    if (starLayer->IsFastStarMode() && mFastBlockSize > 0 && mFastBlock != nullptr) {
        mInFastPass = true;
        action->RunCell(mFastBlock, mFastBlockSize, layer);
        mInFastPass = false;
    }
    if (starLayer->IsFarFromSun() && mParallaxBlockSize > 0) {
        mIn3DPass = true;
        mObserver = starLayer->Frame().observerPosition;
        mObserverDistance = mObserver.Length();
        SelectParallaxSubset(*starLayer);
        if (!mSubset.empty()) action->RunCell(mSubset.data(), uint32_t(mSubset.size()), layer);
        mIn3DPass = false;
    }
}

void THTStarsDI::SelectParallaxSubset(const TStarLayer& layer) {
    const TStarOptions& options = layer.Options();
    const int32_t low = options.distanceCutOn ? options.farParallaxLimit : 0;
    const int32_t high = options.distanceCutOn ? options.nearParallaxLimit : 2147483647;
    const int32_t level = options.nearStarFaintLimit;
    if (level == mCachedLevel && low == mCachedCodeMin && high == mCachedCodeMax) return;
    mSubset.clear();
    if (mParallaxBlock == nullptr) {
        uint32_t size = 0;
        mParallaxBlock = TakeBlock(int32_t(mParallaxBlockOffset), int32_t(mParallaxBlockSize), "parallax", size,
                                   mParallaxOwned);
        if (mParallaxBlock == nullptr) return;
    }
    mCachedLevel = level;
    mCachedCodeMin = low;
    mCachedCodeMax = high;
    for (uint32_t at = 0; at + kHTStarRecordSize <= mParallaxBlockSize; at += kHTStarRecordSize) {
        const unsigned char* record = mParallaxBlock + at;
        const int32_t code = HTStarGetCode(record);
        if (low <= code && code <= high && StarRecordMagnitude(record) < level)
            mSubset.insert(mSubset.end(), record, record + kHTStarRecordSize);
    }
}
