#pragma once
// A data set of one chunk file per grid cell, in a folder of its own inside the catalogue
// folder. A wanted cell's file is read on first use and kept while used (freed by a sweep
// after five minutes idle); a missing one is fetched in the background while automatic star
// downloads are on. Downloads land in a temporary file, capped in size, and are checked
// before they take the chunk's name. The folder is a disk cache marked for its grid.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/time/timers.h"
#include "stars/chunks/chunked_di.h"

constexpr int16_t kDataSetKeysListID = 10171;
constexpr int32_t kMaxDataSetNameLength = 63;
constexpr int32_t kMaxDataSetRows = 4096;
constexpr int32_t kMaxDataSetColumns = 8192;
constexpr int64_t kMaxDataSetCells = 4 * 1024 * 1024;
constexpr uint64_t kMaxChunkFileBytes = 64ull * 1024 * 1024;
constexpr size_t kMaxChunkPathBytes = 1024;

// Slot states besides a held chunk's size.
constexpr int32_t kChunkNotTried = -1;
constexpr int32_t kChunkDownloadFailed = -2;
constexpr int32_t kChunkMissing = -3;
constexpr int32_t kChunkRequested = -4;

// The application's automatic star-download switch.
bool AutomaticStarDownloads();
void SetAutomaticStarDownloads(bool on);
// Where chunk URLs come from: "_dir_" is the data set's name, "_fn_" the chunk file's. Empty
// puts back the program's template (string list 10171 item 2).
void SetChunkURLTemplate(const std::string& text);

class TFileChunkedDI : public TChunkedDI {
public:
    // Names and grids a data set may have: its name names a folder, files and a URL.
    static bool IsUsableName(const std::string& name);
    static bool IsUsableGrid(const ChunkedHeader& header);

    // catalogueFolder: the folder that holds the descriptions and the data sets' folders.
    TFileChunkedDI(const std::string& catalogueFolder, const std::string& name, const ChunkedHeader& header,
                   bool isCache);
    ~TFileChunkedDI() override;

    void RunChunkAction(TChunkedLayer* layer, TChunkerBase* chunker, TChunkAction* action) override;
    bool DecodeCellRecord(int32_t column, int32_t row, TChunkedLayer* layer, TCellRun& run) override;

    // Empties the chunk folder of a cache data set: its chunk files, downloads and markers.
    void DeleteChunkFiles();

    // The slot index of the cell, or -1 when it has none.
    int32_t SlotIndex(int32_t column, int32_t row) const;
    int32_t GetSlotState(int32_t column, int32_t row) const;
    // The cell's data (held, or loaded or requested now); null when there is none yet.
    const unsigned char* GetChunkData(int32_t column, int32_t row, double now, uint32_t& size);
    void PurgeStaleChunks(double now);
    // The chunk file's name and full path; the path is empty when it would be too long.
    std::string ChunkFileName(int32_t column, int32_t row) const;
    std::string ChunkFilePath(int32_t column, int32_t row) const;
    std::string MarkerName() const;
    const std::string& GetFolderPath() const { return mFolder; }
    const std::string& GetName() const { return mName; }
    bool IsCache() const { return mIsCache; }
    double ClockSeconds() { return mClock.ElapsedSeconds(); }

protected:
    // Turns a chunk file's bytes into the form the actions read; false when they are unusable.
    virtual bool ConvertChunkData(std::vector<unsigned char>& data) { return true; }
    // Whether fetched bytes may become the cell's chunk file.
    virtual bool IsUsableChunkFile(const std::vector<unsigned char>& bytes) const { return true; }

private:
    struct Slot {
        double lastUse = 0.0;
        std::unique_ptr<unsigned char[]> data;
        int32_t state = kChunkNotTried;
    };
    struct Request {
        TFileChunkedDI* owner;
        int32_t column, row;
    };
    bool LoadChunkFile(int32_t column, int32_t row, Slot& slot);
    void RequestChunkDownload(int32_t column, int32_t row, int32_t index);
    static void ChunkDownloadDone(int32_t result, void* reference);
    void FinishDownload(int32_t result, int32_t column, int32_t row);
    bool IsOwnFileName(const std::string& file) const;

    std::string mFolder;   // ends in a separator; empty when unusable
    std::vector<Slot> mSlots;
    std::string mName;
    bool mIsCache;
    TTimer mClock;
    double mNextPurge = 600.0;
    std::map<int32_t, std::unique_ptr<Request>> mRequests;   // by slot, while in the queue
};
