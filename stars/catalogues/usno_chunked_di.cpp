#include "stars/catalogues/usno_chunked_di.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "foundation/io/file_stream.h"
#include "foundation/values/value_list_text.h"
#include "plugins/bridge/plugin_hooks.h"
#include "plugins/bridge/plugin_ids.h"
#include "scene/find/search_query.h"
#include "scene/layers/handler_list.h"
#include "scene/selection/selection_list.h"
#include "stars/catalogues/plugin_star_line.h"
#include "stars/layer/star_handler.h"
#include "stars/layer/star_layer.h"
#include "stars/selections/usno_selection.h"

namespace {

constexpr double kFindRadiusCosine = 0.99999999994240940;   // cos(70")
constexpr int16_t kCatalogueFolderItem = 10;


void OfferStarToHooks(const USNOStarRecord& record, const TCartesian& position, FPoint point, TStarLayer& layer,
                      bool atMinimum) {
    PluginHookRecord hook{};
    InitHookRecord(hook);
    hook.direction[0] = position.x;
    hook.direction[1] = position.y;
    hook.direction[2] = position.z;
    hook.h = int16_t(point.h);
    hook.v = int16_t(point.v);
    hook.catalogue = FourCC("USNO");
    hook.magnitude = USNOLevel(record.magnitudeWord);
    hook.catalogueNumber = int32_t(USNOStarNumber(record));
    hook.scene = GetPluginIds().IdFor(layer.GetScene(), TPluginIdKind::kScene);
    if (hook.text != nullptr && PluginTextRequested()) {
        LStr255 line;
        USNOPluginLine(record, layer.Options().labelStyle, line);
        CopyPluginLine(line, hook.text);
    }
    CallHooks(hook, atMinimum);
}

}  // namespace

TUSNOChunkedDI::TUSNOChunkedDI(const std::string& catalogueFolder, const std::string& name,
                               const ChunkedHeader& header, bool isCache)
    : TChunkActions(catalogueFolder, name, header, isCache) {
    SetRecordSize(int32_t(sizeof(USNOStarRecord)));
    TGridTables tables;
    GetTables(tables);
    mSearchGrid = std::make_unique<TChunker>(4, GetColumns(), GetRows(), &tables, this);
}

TUSNOChunkedDI::~TUSNOChunkedDI() = default;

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
    data.swap(converted);
    return true;
}

bool TUSNOChunkedDI::Limits(const TStarLayer& layer, int32_t& bright, int32_t& faint) const {
    const TStarOptions& options = layer.Options();
    if (layer.IsFarFromSun() && !options.showFlatStarsAway) return false;
    if (options.distanceCutOn) return false;   // no distances here
    bright = options.limitsOn ? options.brightLimit : -32768;
    faint = layer.LevelLimit();
    return true;
}

int32_t TUSNOChunkedDI::DrawStars(const USNOStarRecord* records, uint32_t count, TStarLayer& layer) {
    int32_t bright, faint;
    if (!Limits(layer, bright, faint)) return 0;
    const bool whole = faint > GetLastLevel() && bright < GetFirstLevel();
    const TStarColors* colours = layer.Frame().colours;
    const int32_t labelKind = layer.Options().labelStyle;
    int32_t sample = 0, visited = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const USNOStarRecord& record = records[i];
        if (!whole) {
            if (i % 100 == 0) sample = USNOLevel(record.magnitudeWord);
            if (sample > faint) break;
            if (sample < bright) continue;
        }
        ++visited;
        const TCartesian direction = USNODirection(record);
        FPoint point;
        if (!layer.ProjectStar(direction, point)) continue;
        const int32_t level = USNOLevel(record.magnitudeWord);
        const uint32_t pixel = colours != nullptr ? colours->GetStarPixel(int16_t(USNOColourValue(record.magnitudeWord).value_or(0)),
                                                                          layer.Frame().pixelFormat,
                                                                          layer.Options().blackStars)
                                                  : 0;
        bool atMinimum = false;
        const bool labelled = layer.DrawStarGDI(point.h, point.v, std::min<int32_t>(level, layer.GetSizeReference()),
                                                pixel, atMinimum, 0, 0, 0, false, direction);
        if (labelled) {
            LStr255 text;
            const std::string label = USNOLabelText(record, labelKind);
            text.AssignRaw(label.data(), std::min<size_t>(label.size(), 255));
            if (text.Length() > 0) layer.AddStarLabel(direction, text, level, USNOStarNumber(record), false);
        }
        if (PluginHooksActive()) OfferStarToHooks(record, direction, point, layer, atMinimum);
    }
    return visited;
}

int32_t TUSNOChunkedDI::DrawStarsWhiteSky(const USNOStarRecord* records, uint32_t count, TStarLayer& layer) {
    int32_t bright, faint;
    if (!Limits(layer, bright, faint)) return 0;
    const int32_t labelKind = layer.Options().labelStyle;
    int32_t visited = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const USNOStarRecord& record = records[i];
        const int32_t level = USNOLevel(record.magnitudeWord);
        if (level > faint) break;
        if (level < bright) continue;
        ++visited;
        const TCartesian direction = USNODirection(record);
        FPoint point;
        bool inView = false;
        if (!layer.DrawStarWhiteSky(direction, level, point, inView, 0, 0, 0, false)) continue;
        LStr255 text;
        const std::string label = USNOLabelText(record, labelKind);
        text.AssignRaw(label.data(), std::min<size_t>(label.size(), 255));
        if (text.Length() > 0) layer.AddStarLabel(direction, text, level, USNOStarNumber(record), false);
    }
    return visited;
}

void TUSNOChunkedDI::PickStars(const USNOStarRecord* records, uint32_t count, TStarLayer& layer) {
    int32_t bright, faint;
    if (!Limits(layer, bright, faint)) return;
    int32_t sample = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const USNOStarRecord& record = records[i];
        if (i == 0 || i % 100 == 98) sample = USNOLevel(record.magnitudeWord);
        if (sample > faint) break;
        if (sample < bright) continue;
        const double d = PickDistanceOf(USNODirection(record));
        if (mPickResults != nullptr) {
            if (d >= mPickRadius) continue;
            auto star = std::make_unique<TUSNOSelection>(record);
            star->SetPickDistance(d);
            mPickResults->Append(std::move(star));
        } else if (mBestDistance == 1.0 || PrefersHit(mBestDistance, USNOLevel(mFoundRecord.magnitudeWord), d,
                                                      USNOLevel(record.magnitudeWord))) {
            mFoundRecord = record;
            mBestDistance = d;
        }
    }
}

std::unique_ptr<TSelection> TUSNOChunkedDI::MakeSelectionFromBestHit() {
    if (mBestDistance == 1.0) return nullptr;
    auto star = std::make_unique<TUSNOSelection>(mFoundRecord);
    star->SetPickDistance(mBestDistance);
    return star;
}

void TUSNOChunkedDI::FindStar(const USNOStarRecord* records, uint32_t count) {
    for (uint32_t i = 0; i < count && !mFound; ++i) {
        const TCartesian d = USNODirection(records[i]);
        if (d.x * mSoughtDirection.x + d.y * mSoughtDirection.y + d.z * mSoughtDirection.z <= kFindRadiusCosine)
            continue;
        mFoundRecord = records[i];
        if (WithoutBlanks(USNODesignation(records[i])) == mSoughtDesignation) mFound = true;
    }
}

void TUSNOChunkedDI::FindStarsByIdentifier(const TSearchQuery& query, TSelectionList& results, TSituation* situation) {
    mFound = false;
    const std::string text = ToStdString(query.GetText());
    const std::optional<USNOPosition> position = ParseUSNODesignation(text);
    if (!position) return;
    mSoughtDesignation = WithoutBlanks(text);
    const double c = std::cos(position->declination);
    mSoughtDirection = TCartesian(c * std::cos(position->rightAscension), c * std::sin(position->rightAscension),
                                  std::sin(position->declination));
    mSearchGrid->WantRange(position->declination, position->declination, position->rightAscension,
                           position->rightAscension);
    RunChunkAction(nullptr, mSearchGrid.get(), FindAction());
    mSearchGrid->ClearWanted();
    if (!mFound) return;
    auto star = std::make_unique<TUSNOSelection>(mFoundRecord);
    if (query.GetHorizonFilter() && situation != nullptr) {
        TSpherical local;
        star->GetPositionInSystem(local, situation);
        if (local.latitude < 0.0) return;
    }
    results.Append(std::move(star));
}

int32_t LoadFileChunkedCatalogues(TLHList& list, const std::string& catalogueFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(fs::path(catalogueFolder), ec);
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(fs::path(catalogueFolder), ec), end; !ec && it != end; it.increment(ec)) {
        std::string suffix = it->path().extension().string();
        for (char& ch : suffix) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        if (suffix == ".txt" && it->is_regular_file(ec)) entries.push_back(it->path());
    }
    std::sort(entries.begin(), entries.end());
    int32_t added = 0;
    for (const fs::path& entry : entries) {
        try {
            FSSpec spec;
            if (PathToFileSpec(entry.string().c_str(), spec) != noErr) continue;
            std::unique_ptr<TValueList> values = TValueListText::CreateFromFile(&spec, true);
            if (values == nullptr) continue;
            ChunkedHeader header;
            if (!header.ReadText(*values)) continue;
            LStr255 name;
            values->GetString(kDataSetKeysListID, 1, name);
            bool isCache = false;
            values->GetBoolean(kDataSetKeysListID, 4, isCache);
            if (!TFileChunkedDI::IsUsableName(ToStdString(name)) || !TFileChunkedDI::IsUsableGrid(header)) continue;
            auto di = std::make_unique<TUSNOChunkedDI>(catalogueFolder, ToStdString(name), header, isCache);
            auto* handler = static_cast<TStarLH*>(list.FindHandler(kStarLayerKind));
            if (handler == nullptr) {
                list.AddHandler(std::make_unique<TStarLH>(), false);
                handler = static_cast<TStarLH*>(list.FindHandler(kStarLayerKind));
            }
            handler->AddDI(std::move(di));
            ++added;
        } catch (...) {
            // One description's failure leaves that one out.
        }
    }
    return added;
}

std::string CatalogueFolderName() {
    LStr255 text;
    text.AssignStringListItem(kChunkedKeysListID, kCatalogueFolderItem);
    return ToStdString(text);
}
