#pragma once
// A small database in one file: a header, a directory of records keyed by (type, id) and
// the records' bytes. Records are read in place; a record that changes is written whole
// into a memory stream, and the file is rewritten by Save (or, failing that, when the
// object goes away): through a freshly made temporary file that changes places with the
// file only once every byte of it was written.
//
// Big-endian layout: magic 0B D1 6A 6D, version (1), two spare words (one when the
// version is 0 or less), record count; then one 28-byte entry per record (type, id,
// offset from the file's start, size, three zero words); then the records in order.
#include "foundation/io/file_stream.h"
#include "foundation/io/memory_streams.h"
#include <memory>
#include <vector>

constexpr uint32_t kKeyedFileMagic = 0x0BD16A6D;
constexpr int32_t kKeyedEntryBytes = 28;
constexpr int32_t kWholeStream = -9999;   // an entry's size: the whole content of its stream

struct KeyedEntry {
    uint32_t key1 = 0;
    int32_t key2 = 0;
    LStream* stream = nullptr;   // not owned
    int32_t offset = 0;
    int32_t size = 0;
    uint32_t spare[3] = {0, 0, 0};

    void Read(LStream& from);   // the seven words; the entry's stream becomes from
    void Write(LStream& to);    // key 1, key 2, offset, size and three zero words
    LStream* GetInfo(int32_t& entryOffset, int32_t& entrySize) const;
    void SetStream(LStream* newStream);   // offset = its marker, size = whole stream
};

struct KeyedFileHeader {
    int32_t version = 1;
    int32_t count = 0;
};

// Reads the header; false when the magic is wrong (a file without records).
bool ReadKeyedFileHeader(LStream& stream, KeyedFileHeader& header);
// Reads the header and the directory. Counts, offsets and sizes are checked against the
// stream's length first: a directory or record that does not fit in the stream is
// damage, thrown as -39 before anything is allocated or read.
std::vector<KeyedEntry> ReadKeyedDirectory(LStream& stream, KeyedFileHeader& header);

class TKeyedDataFile : public LFileStream {
public:
    // Opens the file (a new empty one is made when there is none) and reads its
    // directory. A damaged directory is thrown (-39), and so is a file that exists but
    // cannot be opened (fBsyErr while another program holds it without sharing).
    explicit TKeyedDataFile(const FSSpec& spec);
    // Saves what Save has not; a failure there is logged, since nobody can be told.
    ~TKeyedDataFile() override;

    // Writes the changed records to the file. 0, or the first failure: the file then
    // keeps its former content and the changes stay here, to be saved again. Streams
    // handed out before the call are saved by it; later changes need a new WriteEntry.
    int32_t Save();

    LStream* FindEntry(uint32_t key1, int32_t key2, int32_t& offset, int32_t& size);
    using LStream::ReadLong;
    bool ReadLong(uint32_t key1, int32_t key2, int32_t& value);
    // A new empty stream for the record's complete new content, owned by this object;
    // null when a new record cannot be allocated.
    LStream* WriteEntry(uint32_t key1, int32_t key2);

    bool ReadHeader(LStream& stream);
    void WriteHeader(LStream& stream);

    int32_t Count() const { return mCount; }
    int32_t Version() const { return mVersion; }
    bool IsModified() const { return mModified; }

private:
    KeyedEntry* Find(uint32_t key1, int32_t key2);
    // The whole new file into temp; written receives its directory.
    int32_t WriteTemporary(const FSSpec& temp, std::vector<KeyedEntry>& written);

    std::vector<KeyedEntry> mEntries;
    int32_t mCount = 0;
    int32_t mVersion = 0;
    bool mModified = false;
    std::vector<std::unique_ptr<TFastHandleStream>> mRecordStreams;
};
