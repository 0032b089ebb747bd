/*
 * Serves the cells of a catalogue from a folder with one file per cell, holding loaded chunks in
 * memory slots. RunChunkAction asks GetChunkData for each wanted cell, which loads the file on
 * first use or, when downloads are on, queues a request for a missing one. FinishDownload moves a
 * good download into place and marks the slot as not tried, so the next visit loads it. A slot's
 * state is its byte count while it holds data and a status otherwise. A set refused by the
 * constructor has no slots, and SlotIndex then answers -1 for every cell.
 */
#include "stars/chunks/file_chunked_di.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "foundation/core/lstring.h"
#include "foundation/io/device_names.h"
#include "foundation/io/stream.h"
#include "plugins/online/background_downloads.h"
#include "plugins/online/url_text.h"
#include "stars/chunks/chunk_grid.h"

namespace fs = std::filesystem;

namespace {

bool gAutomaticDownloads = false;
std::string gURLTemplate;
// Both limits are in seconds of mClock. A chunk idle for 299 seconds at one purge survives until
// the next, so it can stay for about 900 seconds in all.
constexpr double kPurgeInterval = 600.0;
constexpr double kIdleLimit = 300.0;
constexpr const char* kDownloadSuffix = ".download";

std::string URLTemplate() {
    if (!gURLTemplate.empty()) return gURLTemplate;
    LStr255 text;
    text.AssignStringListItem(kDataSetKeysListID, 2);
    return std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
}

// Digits only, at least one.
bool IsNumber(const std::string& text, size_t from, size_t to) {
    if (from >= to) return false;
    for (size_t i = from; i < to; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

// The size is checked before the buffer grows, so an oversized file costs no memory. An empty file
// counts as read, but a short read fails and may leave partial bytes behind.
bool ReadWholeFile(const std::string& path, std::vector<unsigned char>& bytes) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(fs::path(path), ec);
    if (ec || size > kMaxChunkFileBytes) return false;
    std::ifstream in(fs::path(path), std::ios::binary);
    if (!in) return false;
    bytes.resize(size_t(size));
    return size == 0 || bool(in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size)));
}

}  // namespace

bool AutomaticStarDownloads() { return gAutomaticDownloads; }
void SetAutomaticStarDownloads(bool on) { gAutomaticDownloads = on; }
void SetChunkURLTemplate(const std::string& text) { gURLTemplate = text; }

// Dots and separators are not in the accepted set, so the name stays a single folder name and
// cannot climb out with "..".
bool TFileChunkedDI::IsUsableName(const std::string& name) {
    if (name.empty() || name.size() > size_t(kMaxDataSetNameLength)) return false;
    for (const char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-';
        if (!ok) return false;
    }
    // A device name would be the device on Windows, not a folder inside the catalogue folder.
    return !IsDeviceFileName(name);
}

// The product is formed in 64 bits, so large row and column counts cannot wrap below the cell
// limit.
bool TFileChunkedDI::IsUsableGrid(const ChunkedHeader& header) {
    return header.rows >= 1 && header.rows <= kMaxDataSetRows && header.columns >= 1 &&
           header.columns <= kMaxDataSetColumns && int64_t(header.rows) * header.columns <= kMaxDataSetCells &&
           header.layout != kLayoutCellTable;
}

TFileChunkedDI::TFileChunkedDI(const std::string& catalogueFolder, const std::string& name,
                               const ChunkedHeader& header, bool isCache)
    : TChunkedDI(nullptr, header, catalogueFolder + "/" + name), mName(name.substr(0, 255)), mIsCache(isCache) {
    mClock.Start();
    // A name or grid that could reach outside the folder or exhaust memory gets no folder
    // and no slots: every cell is empty.
    if (!IsUsableName(mName) || !IsUsableGrid(header)) {
        ReportCatalogueDamage(GetPath() + ": the data set's name or grid is not usable; it is left empty");
        return;
    }
    std::error_code ec;
    const fs::path folder = fs::path(catalogueFolder) / mName;
    fs::create_directories(folder, ec);
    if (ec && !fs::is_directory(folder))
        ReportCatalogueDamage("There was an error creating a directory for the file based chunk DI: Error code: " +
                              std::to_string(ec.value()));
    // Joining with an empty part leaves a separator at the end, so ChunkFilePath can append the
    // file name directly.
    mFolder = (folder / "").string();
    // A folder path that is too long is dropped but the slots are still made; each file path then
    // comes back empty, and the cells stay without data.
    if (mFolder.size() >= kMaxChunkPathBytes) mFolder.clear();
    if (!mFolder.empty()) {
        // The marker's name carries the grid size. When a cache changes from 360 by 180 to 720 by
        // 360 cells, the new marker is not found and the old chunks are deleted.
        const fs::path marker = fs::path(mFolder) / MarkerName();
        if (!fs::exists(marker, ec)) {
            // A cache filled for another grid is stale; a set of the user's own is never emptied.
            DeleteChunkFiles();
            // Written after the deletion, so a cleanup that was cut short starts again at the next
            // opening.
            std::ofstream(marker, std::ios::binary);
        }
    }
    mSlots.resize(size_t(GetRows()) * size_t(GetColumns()));
}

// Queued requests point to this object and to entries of mRequests, so they have to be cancelled
// before either is gone.
TFileChunkedDI::~TFileChunkedDI() {
    if (TBackgroundDownloads* queue = GetBackgroundDownloads()) queue->CancelRequestsOf(this);
}

std::string TFileChunkedDI::MarkerName() const {
    return "0" + mName + "_" + std::to_string(GetColumns()) + "_" + std::to_string(GetRows()) + ".totals";
}

// Decides what DeleteChunkFiles may remove, so it matches the whole name. For a set named stars,
// stars_12_5.dat and stars_12_5.dat.download match, but stars_notes.dat does not. The set's name
// is taken off as a prefix first, so underscores inside it do no harm.
bool TFileChunkedDI::IsOwnFileName(const std::string& file) const {
    // name_column_row.dat, its download, or a marker 0name_H_W.totals.
    auto numbersPair = [&](size_t from, size_t end) {
        // Splits at the first underscore. In 12_5_7 the second part would be 5_7, which is not a
        // number, so the name is refused.
        const size_t bar = file.find('_', from);
        return bar != std::string::npos && bar < end && IsNumber(file, from, bar) && IsNumber(file, bar + 1, end);
    };
    const std::string dat = ".dat", download = std::string(".dat") + kDownloadSuffix, totals = ".totals";
    const std::string prefix = mName + "_";
    if (file.starts_with(prefix)) {
        for (const std::string& tail : {dat, download})
            if (file.ends_with(tail) && file.size() > prefix.size() + tail.size() &&
                numbersPair(prefix.size(), file.size() - tail.size()))
                return true;
        return false;
    }
    const std::string markerPrefix = "0" + prefix;
    return file.starts_with(markerPrefix) && file.ends_with(totals) &&
           file.size() > markerPrefix.size() + totals.size() &&
           numbersPair(markerPrefix.size(), file.size() - totals.size());
}

void TFileChunkedDI::DeleteChunkFiles() {
    if (!mIsCache || mFolder.empty()) return;
    std::error_code ec;
    fs::directory_iterator it(fs::path(mFolder), ec);
    if (ec) return;
    // Paths are collected first and removed afterwards, so the folder does not change while it is
    // being listed.
    std::vector<fs::path> doomed;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (it->is_regular_file(ec) && IsOwnFileName(it->path().filename().string())) doomed.push_back(it->path());
    }
    for (const fs::path& p : doomed) fs::remove(p, ec);   // one that cannot go stays
}

// Columns wrap around the sky but rows do not. With 360 columns, column -1 becomes 359, so in row
// 2 it has index 1079; a row outside the grid gives -1.
int32_t TFileChunkedDI::SlotIndex(int32_t column, int32_t row) const {
    if (mSlots.empty() || row < 0 || row >= GetRows()) return -1;
    const int32_t h = GetColumns();
    const int32_t c = ((column % h) + h) % h;
    return row * h + c;
}

int32_t TFileChunkedDI::GetSlotState(int32_t column, int32_t row) const {
    const int32_t index = SlotIndex(column, row);
    return index < 0 ? kChunkMissing : mSlots[size_t(index)].state;
}

// Uses the wrapped column, as SlotIndex does, so columns 5 and 365 of a 360-column grid share one
// file as well as one slot.
std::string TFileChunkedDI::ChunkFileName(int32_t column, int32_t row) const {
    const int32_t h = GetColumns();
    return mName + "_" + std::to_string(((column % h) + h) % h) + "_" + std::to_string(row) + ".dat";
}

std::string TFileChunkedDI::ChunkFilePath(int32_t column, int32_t row) const {
    if (mFolder.empty()) return {};
    std::string path = mFolder + ChunkFileName(column, row);
    // Leaves room for the download suffix as well, so a path accepted here also works for the
    // temporary file.
    if (path.size() + std::char_traits<char>::length(kDownloadSuffix) >= kMaxChunkPathBytes) return {};
    return path;
}

bool TFileChunkedDI::LoadChunkFile(int32_t column, int32_t row, Slot& slot) {
    const std::string path = ChunkFilePath(column, row);
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(fs::path(path), ec)) return false;
    std::vector<unsigned char> bytes;
    if (!ReadWholeFile(path, bytes) || !ConvertChunkData(bytes) ||
        (bytes.size() > 0 && bytes.size() % size_t(GetRecordSize()) != 0)) {
        fs::remove(fs::path(path), ec);   // unusable: fetched again when downloads are on
        return false;
    }
    // An empty file is a valid chunk: it has a buffer and state 0, and the non-null buffer is what
    // tells GetChunkData that it is loaded.
    slot.data = std::make_unique<unsigned char[]>(std::max<size_t>(bytes.size(), 1));
    std::copy(bytes.begin(), bytes.end(), slot.data.get());
    slot.state = int32_t(bytes.size());
    return true;
}

// Returns null with size 0 when nothing is loaded, and a pointer with size 0 for an empty chunk.
// The slot keeps ownership, and the pointer holds only until the chunk is purged.
const unsigned char* TFileChunkedDI::GetChunkData(int32_t column, int32_t row, double now, uint32_t& size) {
    size = 0;
    const int32_t index = SlotIndex(column, row);
    if (index < 0) return nullptr;
    Slot& slot = mSlots[size_t(index)];
    // A failed load turns the state to missing, so the disk is not searched again on each pass.
    // The next test then sees that state, so a download can be requested in the same call.
    if (slot.data == nullptr && slot.state == kChunkNotTried && !LoadChunkFile(column, row, slot))
        slot.state = kChunkMissing;
    if (slot.data == nullptr && slot.state == kChunkMissing && AutomaticStarDownloads()) {
        // Set before the call, because RequestChunkDownload may replace it with the failed state.
        // While it stands, no second request is made for the cell.
        slot.state = kChunkRequested;
        RequestChunkDownload(column, row, index);
    }
    if (slot.data == nullptr) return nullptr;
    slot.lastUse = now;
    size = uint32_t(slot.state);
    return slot.data.get();
}

void TFileChunkedDI::RequestChunkDownload(int32_t column, int32_t row, int32_t index) {
    TBackgroundDownloads* queue = GetBackgroundDownloads();
    const std::string path = ChunkFilePath(column, row);
    if (queue == nullptr || path.empty()) {
        // A failed state is not left again during this object's life: GetChunkData requests only
        // missing chunks, and the purge resets only slots that hold data.
        mSlots[size_t(index)].state = kChunkDownloadFailed;
        return;
    }
    std::string url = URLTemplate();
    // A template of _dir_/_fn_ becomes stars/stars_12_5.dat for column 12, row 5 of the set stars.
    ReplaceToken("_dir_", mName, url);
    ReplaceToken("_fn_", ChunkFileName(column, row), url);
    auto& request = mRequests[index];
    // The queue gets only a raw pointer to the request; the entry in mRequests keeps it alive
    // until FinishDownload erases it.
    request = std::make_unique<Request>(Request{this, column, row});
    // The download goes to a name with its own suffix, so LoadChunkFile cannot pick up a
    // half-written file.
    queue->QueueBackgroundDownload(url, path + kDownloadSuffix, ChunkDownloadDone, request.get(), this,
                                   kMaxChunkFileBytes);
}

void TFileChunkedDI::ChunkDownloadDone(int32_t result, void* reference) {
    const auto* request = static_cast<const Request*>(reference);
    // The request is destroyed inside this call, so nothing may use it afterwards. Column and row
    // are passed as copies and outlast it.
    request->owner->FinishDownload(result, request->column, request->row);
}

void TFileChunkedDI::FinishDownload(int32_t result, int32_t column, int32_t row) {
    const int32_t index = SlotIndex(column, row);
    if (index < 0) return;
    Slot& slot = mSlots[size_t(index)];
    const std::string path = ChunkFilePath(column, row);
    const fs::path download(path + kDownloadSuffix);
    std::error_code ec;
    if (result == kDownloadDropped) {
        slot.state = kChunkMissing;   // never started: asked again on a later visit
    } else {
        std::vector<unsigned char> bytes;
        // The content is checked before the rename, so a bad reply does not take the chunk's
        // place.
        const bool usable = result == kDownloadDone && ReadWholeFile(download.string(), bytes) &&
                            IsUsableChunkFile(bytes);
        if (usable) fs::rename(download, fs::path(path), ec);
        // Read before the removal below, which overwrites ec. A rename that fails counts as a
        // failed download.
        slot.state = usable && !ec ? kChunkNotTried : kChunkDownloadFailed;
    }
    // After a successful rename nothing is left under this name; otherwise it clears away the
    // rejected or partial file.
    fs::remove(download, ec);
    mRequests.erase(index);   // last: the request that called us goes here
}

// At 1000 seconds it drops chunks last used before 700 and then rests until the clock passes 1600.
// Slots without data are skipped, so missing, requested and failed states survive.
void TFileChunkedDI::PurgeStaleChunks(double now) {
    if (!(mNextPurge < now)) return;
    for (Slot& slot : mSlots) {
        if (slot.data == nullptr || !(slot.lastUse < now - kIdleLimit)) continue;
        slot.data.reset();
        slot.lastUse = 0.0;
        // The file is still on disk, so the next visit can load it again.
        slot.state = kChunkNotTried;
    }
    mNextPurge = now + kPurgeInterval;
}

bool TFileChunkedDI::DecodeCellRecord(int32_t column, int32_t row, TChunkedLayer*, TCellRun& run) {
    run = TCellRun{};
    const int32_t index = SlotIndex(column, row);
    if (index < 0) return false;
    // Loads nothing: a cell without data has a status here, and the lower bound keeps a negative
    // one from turning into a huge unsigned size. Such a cell still returns true; only one outside
    // the grid returns false.
    run.size = uint32_t(std::max(mSlots[size_t(index)].state, 0));
    run.level = GetFirstLevel();
    return true;
}

void TFileChunkedDI::RunChunkAction(TChunkedLayer* layer, TChunkerBase* chunker, TChunkAction* action) {
    // Taken once, so the chunks used in one pass share the same last-use time.
    const double now = mClock.ElapsedSeconds();
    if (chunker != nullptr && action != nullptr) {
        const TWantedRange& range = chunker->GetWantedRange();
        for (int32_t row = range.firstRow; row < range.endRow; ++row)
            for (int32_t column = range.firstColumn; column < range.endColumn; ++column) {
                // Asked with the running column, which may lie past the seam; GetChunkData wraps
                // it by itself.
                if (!chunker->IsWanted(column, row)) continue;
                uint32_t size = 0;
                if (const unsigned char* data = GetChunkData(column, row, now, size))
                    ReadRecords(action, column, row, data, size, layer);
            }
    }
    // Runs after the reading, when the chunks just used carry the current time and no record
    // pointer is needed any more. It also runs when there is no chunker or action.
    PurgeStaleChunks(now);
}
