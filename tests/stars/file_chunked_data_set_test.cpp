// File-chunked star data sets: one chunk file per cell loaded on first use, slot states through
// loading and background downloads, the purge of idle chunks, the cache marker, and the names,
// grids and fetched files that are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "plugins/online/background_downloads.h"
#include "stars/catalogues/usno_chunked_di.h"
#include "stars/layer/catalogue_folder.h"
#include "stars/layer/star_handler.h"
#include "stars/options/star_options.h"
#include "stars/usno_test_support.h"
#include "support/test_environment.h"
#include "toolbox/clock.h"

namespace {

namespace fs = std::filesystem;
using namespace usno_test;

// Drives TUSNOChunkedDI against a scratch folder, with a clock the tests move by hand and a
// download worker that does no downloading. A visit through GetChunkData loads a chunk file or
// posts a request; Deliver then plays the worker's part by writing the bytes and reporting the
// result to the queue, which lets the data set check the file and starts the next request. The
// tests follow this through GetSlotState, the files on disk and the queue's count. Clock, queue
// and download settings are global to the program, so TearDown puts them back.
uint64_t gMicroseconds = 0;
uint64_t FakeMicroseconds() { return gMicroseconds; }

class TRecordingWorker : public TDownloadWorker {
public:
    bool Post(TBackgroundDownloadItem* request) override {
        // Accepting without doing anything keeps the request in flight until a test calls Deliver.
        // The pointers are not owned here, and the tests look through one only before its request
        // has been handed back.
        posted.push_back(request);
        return true;
    }
    std::vector<TBackgroundDownloadItem*> posted;
};

class FileChunkedDataSet : public testing::Test {
protected:
    void SetUp() override {
        folder = caelix_test::MakeScratchFolder("datasets");
        gMicroseconds = 1'000'000;
        SetMicrosecondSource(FakeMicroseconds);
        auto owned = std::make_unique<TRecordingWorker>();
        // The queue takes ownership of the worker on the next line, so this plain pointer is good
        // only as long as the queue lives.
        worker = owned.get();
        queue = std::make_unique<TBackgroundDownloads>(std::move(owned));
        previousQueue = SetBackgroundDownloads(queue.get());
        SetAutomaticStarDownloads(false);
    }
    void TearDown() override {
        SetAutomaticStarDownloads(false);
        // The earlier queue goes back in before the fixture's own is destroyed with its members,
        // so the global pointer never refers to a dead queue. A data set local to a test is gone
        // by now, having withdrawn its requests from the queue it used.
        SetBackgroundDownloads(previousQueue);
        SetMicrosecondSource(nullptr);
        SetChunkURLTemplate("");
    }
    std::unique_ptr<TUSNOChunkedDI> Make(const std::string& name = "Pleiades", bool cache = true,
                                         const ChunkedHeader& header = DataSetHeader()) {
        return std::make_unique<TUSNOChunkedDI>(folder, name, header, cache);
    }
    std::string ChunkPath(const std::string& name = "Pleiades") {
        return folder + name + "/" + name + "_" + std::to_string(kPleiadesColumn) + "_" +
               std::to_string(kPleiadesRow) + ".dat";
    }
    // The result is the slot's state after the visit: the loaded size in bytes, 16 for each star,
    // when the chunk is held, otherwise one of the kChunk codes. Positive therefore means loaded.
    int32_t Visit(TFileChunkedDI& di) {
        uint32_t size = 0;
        di.GetChunkData(kPleiadesColumn, kPleiadesRow, di.ClockSeconds(), size);
        return di.GetSlotState(kPleiadesColumn, kPleiadesRow);
    }
    // The worker hands back the request in flight, with these bytes written (none: failed).
    void Deliver(const std::vector<unsigned char>* bytes) {
        // Goes through whatever is in flight, so the order of the requests decides which cell gets
        // the bytes. The assertion leaves this helper only; the calling test carries on.
        TBackgroundDownloadItem* request = queue->InFlight();
        ASSERT_NE(request, nullptr);
        if (bytes != nullptr) WriteBytes(request->path, *bytes);
        request->result = bytes != nullptr ? kDownloadDone : kDownloadFailed;
        queue->OnDownloadDone(request);
    }
    std::string folder;
    TRecordingWorker* worker = nullptr;
    std::unique_ptr<TBackgroundDownloads> queue;
    TBackgroundDownloads* previousQueue = nullptr;
};

TEST_F(FileChunkedDataSet, CellsMapToSlotsWithColumnsWrappedAndRowsBounded) {
    auto di = Make();
    struct Case {
        int32_t column, row, slot;
    };
    // The slot is row * 36 + wrapped column: column 41 wraps to 5, giving 6 * 36 + 5 = 221, and
    // column -1 wraps to 35, giving 36 + 35 = 71. Rows do not wrap, as there is nothing beyond a
    // pole, so 18 and -1 have no slot.
    const Case cases[] = {{0, 0, 0},     {35, 0, 35},   {36, 0, 0},    {41, 6, 6 * 36 + 5},
                          {-1, 1, 71},   {5, 17, 617},  {5, 18, -1},   {5, -1, -1}};
    for (const Case& c : cases) EXPECT_EQ(di->SlotIndex(c.column, c.row), c.slot) << c.column << "," << c.row;
    EXPECT_EQ(di->ChunkFileName(41, 6), "Pleiades_5_6.dat");
}

TEST_F(FileChunkedDataSet, APresentChunkLoadsOnceAndAnAbsentOneIsTriedOnceWithDownloadsOff) {
    auto di = Make();
    WriteBytes(ChunkPath(), ChunkBytes(Pleiades()));
    EXPECT_EQ(di->GetSlotState(kPleiadesColumn, kPleiadesRow), kChunkNotTried);
    EXPECT_EQ(Visit(*di), int32_t(Pleiades().size() * 16));
    fs::remove(ChunkPath());
    EXPECT_EQ(Visit(*di), int32_t(Pleiades().size() * 16));   // held: the file is not read again
    EXPECT_EQ(di->GetSlotState(1, 1), kChunkNotTried);
    uint32_t size = 0;
    EXPECT_EQ(di->GetChunkData(1, 1, 0.0, size), nullptr);
    EXPECT_EQ(di->GetSlotState(1, 1), kChunkMissing);
    EXPECT_TRUE(worker->posted.empty());
}

TEST_F(FileChunkedDataSet, UnusableChunkFilesAreDeletedAndLeaveTheCellEmpty) {
    auto di = Make();
    std::vector<unsigned char> bytes = ChunkBytes(Pleiades());
    bytes.push_back(0);   // 61 bytes: not whole records
    WriteBytes(ChunkPath(), bytes);
    EXPECT_EQ(Visit(*di), kChunkMissing);
    EXPECT_FALSE(fs::exists(ChunkPath()));
    // A right ascension past 360 degrees.
    bytes = ChunkBytes({{"far", 10, 10, 100100}});
    // The cells are 10 degrees wide and high, so a star at 10, 10 belongs in column 1 and, counted
    // from the north, row (90 - 10) / 10 = 8. The file thus suits its cell, and the changed byte
    // alone makes it unusable.
    bytes[0] = 0xFF;
    WriteBytes(folder + "Pleiades/Pleiades_1_8.dat", bytes);
    uint32_t size = 0;
    EXPECT_EQ(di->GetChunkData(1, 8, 0.0, size), nullptr);
    EXPECT_FALSE(fs::exists(folder + "Pleiades/Pleiades_1_8.dat"));
}

TEST_F(FileChunkedDataSet, AMissingChunkIsFetchedCheckedAndLoadedOnTheNextVisit) {
    auto di = Make();
    SetChunkURLTemplate("http://127.0.0.1:9/stars/_dir_/_fn_");
    SetAutomaticStarDownloads(true);
    EXPECT_EQ(Visit(*di), kChunkRequested);
    ASSERT_EQ(worker->posted.size(), 1u);
    EXPECT_EQ(worker->posted[0]->url, "http://127.0.0.1:9/stars/Pleiades/Pleiades_5_6.dat");
    EXPECT_NE(worker->posted[0]->path, ChunkPath());   // fetched beside it, renamed when checked
    EXPECT_EQ(worker->posted[0]->maxBytes, kMaxChunkFileBytes);
    EXPECT_EQ(Visit(*di), kChunkRequested);   // in flight: not asked twice
    EXPECT_EQ(worker->posted.size(), 1u);
    const std::vector<unsigned char> bytes = ChunkBytes(Pleiades());
    Deliver(&bytes);
    // A checked download is not loaded at once: the slot goes back to untried, and the next visit
    // reads the file like one that had been there from the start.
    EXPECT_EQ(di->GetSlotState(kPleiadesColumn, kPleiadesRow), kChunkNotTried);
    EXPECT_TRUE(fs::exists(ChunkPath()));
    EXPECT_EQ(Visit(*di), int32_t(Pleiades().size() * 16));
}

TEST_F(FileChunkedDataSet, RefusedOrFailedDownloadsEndTheCellForTheRunAndLeaveNoFile) {
    auto di = Make();
    SetAutomaticStarDownloads(true);
    const std::vector<unsigned char> torn(25, 0);
    std::vector<unsigned char> outside = ChunkBytes(Pleiades());
    outside[4] = 0xFF;   // south-polar distance past 180 degrees
    const std::vector<unsigned char>* deliveries[] = {&torn, &outside, nullptr};
    int32_t column = 0;
    for (const std::vector<unsigned char>* bytes : deliveries) {
        // A fresh column for each delivery, because a cell whose download failed is not asked for
        // again in this run.
        ++column;
        uint32_t size = 0;
        di->GetChunkData(column, 3, 0.0, size);
        Deliver(bytes);
        EXPECT_EQ(di->GetSlotState(column, 3), kChunkDownloadFailed) << column;
        EXPECT_FALSE(fs::exists(di->ChunkFilePath(column, 3))) << column;
        EXPECT_EQ(di->GetChunkData(column, 3, 0.0, size), nullptr);   // not asked again
        EXPECT_EQ(di->GetSlotState(column, 3), kChunkDownloadFailed);
    }
    EXPECT_EQ(worker->posted.size(), 3u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder + "Pleiades"), fs::directory_iterator()), 1);   // marker
}

TEST_F(FileChunkedDataSet, ADroppedRequestIsAskedAgainOnALaterVisit) {
    auto di = Make();
    SetAutomaticStarDownloads(true);
    uint32_t size = 0;
    for (int32_t column = 0; column < 13; ++column) di->GetChunkData(column, 2, 0.0, size);
    // Thirteen requests were made: column 0 is in flight and 1 to 12 wait. Ten of the waiting ones
    // are kept, and the oldest two go.
    Deliver(nullptr);   // column 0 fails; of the twelve waiting, columns 1 and 2 are dropped, 3 starts
    EXPECT_EQ(di->GetSlotState(0, 2), kChunkDownloadFailed);
    // A dropped request leaves the cell missing, not failed, which is what lets a later visit ask
    // again.
    EXPECT_EQ(di->GetSlotState(1, 2), kChunkMissing);
    EXPECT_EQ(di->GetSlotState(2, 2), kChunkMissing);
    EXPECT_EQ(di->GetSlotState(3, 2), kChunkRequested);
    di->GetChunkData(1, 2, 0.0, size);
    EXPECT_EQ(di->GetSlotState(1, 2), kChunkRequested);
    EXPECT_NE(worker->posted.back()->path.find("Pleiades_3_2.dat"), std::string::npos);
    // Columns 3 to 12 make ten, counting the one in flight, and the renewed request for column 1
    // is the eleventh.
    EXPECT_EQ(queue->Count(), 11u);   // queued behind the others
}

TEST_F(FileChunkedDataSet, ADataSetThatGoesAwayTakesItsRequestsWithIt) {
    SetAutomaticStarDownloads(true);
    auto di = Make();
    uint32_t size = 0;
    for (int32_t column = 0; column < 3; ++column) di->GetChunkData(column, 2, 0.0, size);
    EXPECT_EQ(queue->Count(), 3u);
    di.reset();
    // The worker still holds the pointer to the request in flight, so that one has to outlive the
    // data set. Delivering it below shows that its completion no longer needs the set.
    EXPECT_EQ(queue->Count(), 1u);   // the one in flight, finished quietly
    Deliver(nullptr);
    EXPECT_EQ(queue->Count(), 0u);
}

TEST_F(FileChunkedDataSet, ChunksIdleForMoreThanFiveMinutesAreFreedBySweepsTenMinutesApart) {
    auto di = Make();
    WriteBytes(ChunkPath(), ChunkBytes(Pleiades()));
    WriteBytes(folder + "Pleiades/Pleiades_6_6.dat", ChunkBytes({Pleiades()[0]}));
    uint32_t size = 0;
    di->GetChunkData(kPleiadesColumn, kPleiadesRow, 400.0, size);   // idle 301 s at the sweep
    di->GetChunkData(6, 6, 402.0, size);                             // idle 299 s
    di->PurgeStaleChunks(599.0);                                     // before the first sweep is due
    EXPECT_GT(di->GetSlotState(kPleiadesColumn, kPleiadesRow), 0);
    di->PurgeStaleChunks(701.0);
    EXPECT_EQ(di->GetSlotState(kPleiadesColumn, kPleiadesRow), kChunkNotTried);
    EXPECT_GT(di->GetSlotState(6, 6), 0);
    // The second chunk has now been idle for 598 seconds, well over the limit, but stays because
    // no sweep is due.
    di->PurgeStaleChunks(1000.0);   // next sweep at 1301
    EXPECT_GT(di->GetSlotState(6, 6), 0);
    // The clock the sweeps read is the program's counter.
    gMicroseconds += 1302'000'000;
    TChunker grid(4, 36, 18, nullptr, nullptr);
    di->RunChunkAction(nullptr, &grid, nullptr);
    EXPECT_EQ(di->GetSlotState(6, 6), kChunkNotTried);
}

TEST_F(FileChunkedDataSet, TheMarkerKeepsChunksAndOnlyAStaleCacheIsEmptiedOfItsOwnFiles) {
    // The constructor makes the folder and the marker, so the object need not be kept.
    Make();
    const std::string set = folder + "Pleiades/";
    EXPECT_TRUE(fs::exists(set + "0Pleiades_36_18.totals"));
    for (const char* file : {"Pleiades_5_6.dat", "Pleiades_5_6.dat.download", "0Pleiades_9_9.totals",
                             "Pleiades_notes.dat", "Pleiades_5_6.txt", "Other_5_6.dat", "readme.txt"})
        WriteBytes(set + file, {1});
    Make();   // marker present: nothing goes
    EXPECT_TRUE(fs::exists(set + "Pleiades_5_6.dat"));
    // Another grid: a cache loses its chunks, downloads and markers, and keeps everything else.
    Make("Pleiades", true, DataSetHeader(36, 72));
    // The set's own files are known by its name followed by two numbers and the right ending. A
    // word in place of the numbers, another ending or another set's name keeps a file out of the
    // clearing.
    for (const char* gone : {"Pleiades_5_6.dat", "Pleiades_5_6.dat.download", "0Pleiades_36_18.totals", "0Pleiades_9_9.totals"})
        EXPECT_FALSE(fs::exists(set + gone)) << gone;
    for (const char* kept : {"Pleiades_notes.dat", "Pleiades_5_6.txt", "Other_5_6.dat", "readme.txt"})
        EXPECT_TRUE(fs::exists(set + kept)) << kept;
    // The marker's name puts columns before rows, while DataSetHeader takes rows first: 36 rows by
    // 72 columns gives 72_36.
    EXPECT_TRUE(fs::exists(set + "0Pleiades_72_36.totals"));
    // A set of the user's own is never emptied, not even without its marker.
    WriteBytes(set + "Pleiades_5_6.dat", {1});
    fs::remove(set + "0Pleiades_72_36.totals");
    auto own = Make("Pleiades", false, DataSetHeader(36, 72));
    // The set writes its marker again even though it clears nothing, and a direct call to
    // DeleteChunkFiles leaves the chunk alone too.
    own->DeleteChunkFiles();
    EXPECT_TRUE(fs::exists(set + "Pleiades_5_6.dat"));
    EXPECT_TRUE(fs::exists(set + "0Pleiades_72_36.totals"));
}

TEST_F(FileChunkedDataSet, NamesAndGridsThatCouldReachOutsideOrExhaustMemoryAreRefused) {
    // A device name would name the device, not a folder inside the catalogue folder.
    for (const char* name : {"", "..", "../up", "a/b", "a\\b", "a b", "C:x", "na%2Fme", "\xC3\xA9", "CON", "nul",
                             "Aux", "PRN", "COM1", "lpt9"})
        EXPECT_FALSE(TFileChunkedDI::IsUsableName(name)) << name;
    EXPECT_FALSE(TFileChunkedDI::IsUsableName(std::string(64, 'a')));
    // Names that merely begin like a device name are ordinary folder names and stay usable.
    for (const char* name : {"USNO-A2_0", "a", "Z9", "CONS", "COM", "NUL1", "COM1-2"})
        EXPECT_TRUE(TFileChunkedDI::IsUsableName(name)) << name;
    EXPECT_TRUE(TFileChunkedDI::IsUsableName(std::string(63, 'a')));
    struct Grid {
        int16_t rows, columns;
        bool usable;
    };
    // Rows and columns are bounded separately and by their product: 4096 * 1024 = 4,194,304 cells
    // pass and 4096 * 1025 = 4,198,400 do not, while 4097 by 1 and 1 by 8193 fail with few cells.
    for (const Grid g : {Grid{18, 36, true}, Grid{0, 36, false}, Grid{18, -1, false}, Grid{4096, 1024, true},
                         Grid{4096, 1025, false}, Grid{4097, 1, false}, Grid{1, 8193, false}})
        EXPECT_EQ(TFileChunkedDI::IsUsableGrid(DataSetHeader(g.rows, g.columns)), g.usable) << g.rows << "x" << g.columns;
    // Made anyway: no folder outside, no slots, every cell empty, and a message.
    static std::vector<std::string> messages;
    messages.clear();
    SetCatalogueMessageSink([](const std::string& message) { messages.push_back(message); });
    auto di = Make("../escape");
    // Taken out before the assertions, since a failing ASSERT leaves the test at once and would
    // leave the sink in place.
    SetCatalogueMessageSink(nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("not usable"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder + "../escape"));
    EXPECT_EQ(di->SlotIndex(0, 0), -1);
    EXPECT_EQ(di->ChunkFilePath(0, 0), "");
}

TEST_F(FileChunkedDataSet, TheStartUpScanMakesOneDataSetPerUsableDescription) {
    const std::string catalogues = folder + "Star Data Sets/";
    TLHList list;
    EXPECT_EQ(LoadFileChunkedCatalogues(list, catalogues), 0);   // made, empty
    EXPECT_TRUE(fs::is_directory(catalogues));
    // A scan that finds nothing usable adds no star layer to the list.
    EXPECT_EQ(list.FindHandler(kStarLayerKind), nullptr);
    WriteDescription(catalogues, "Pleiades.txt", "Pleiades", DataSetHeader(), true);
    WriteDescription(catalogues, "Escape.txt", "../Escape", DataSetHeader(), true);
    // 4096 * 8192 = 33,554,432 cells, far over the product accepted above.
    WriteDescription(catalogues, "Huge.txt", "Huge", DataSetHeader(4096, 8192), true);
    WriteDescription(catalogues, "Other.dat", "Other", DataSetHeader(), true);
    ChunkedHeader whole = DataSetHeader();
    whole.layout = kLayoutCellTable;   // read whole from a data file, which a data set has not
    WriteDescription(catalogues, "Whole.txt", "Whole", whole, true);
    WriteBytes(catalogues + "Broken.txt", {'x', 'y'});
    // One of the six files counts: the others have an unusable name, too large a grid, an ending
    // other than .txt, the wrong layout or unreadable contents. None of them stops the scan.
    EXPECT_EQ(LoadFileChunkedCatalogues(list, catalogues), 1);
    auto* handler = dynamic_cast<TStarLH*>(list.FindHandler(kStarLayerKind));
    ASSERT_NE(handler, nullptr);
    ASSERT_EQ(handler->CountCatalogues(), 1u);
    auto* di = dynamic_cast<TUSNOChunkedDI*>(handler->GetCatalogue(0));
    ASSERT_NE(di, nullptr);
    EXPECT_EQ(di->GetName(), "Pleiades");
    EXPECT_TRUE(di->IsCache());
    EXPECT_EQ(di->GetRows(), 18);
    EXPECT_FALSE(fs::exists(folder + "Escape"));
}

}  // namespace
