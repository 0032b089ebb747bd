/*
 * Keeps records in one file, each found by a pair of keys through a directory that follows the
 * header. The constructor loads only the directory; a record's bytes stay in the file until asked
 * for. Each entry names the stream that holds its record: this file, or a memory stream made by
 * WriteEntry. Changes stay in memory until Save, or the destructor through it, writes a complete
 * new file beside the old one and exchanges their contents. Between calls the file is kept open
 * for reading, because unchanged records are still read from it.
 */
#include "foundation/io/keyed_data_file.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/file_utilities.h"
#include "toolbox/problem_log.h"
#include <algorithm>
#include <cstring>
#include <new>
#include <string>

namespace {

constexpr OSType kKeyedFileCreator = FourCC("vIZE");
constexpr OSType kKeyedFileType = FourCC("xDAt");
constexpr OSType kKeyedTempType = FourCC("xDAT");
constexpr int16_t kAnyScript = -1;
constexpr int32_t kNewRecordBlock = 500;

void CheckRecordFits(const KeyedEntry& entry, int32_t length) {
    // Compares with length - offset because offset + size could overflow: in a file of 100 bytes,
    // offset 90 allows a size of 10 but not 11.
    if (entry.offset < 0 || entry.size < 0 || entry.offset > length || entry.size > length - entry.offset)
        ThrowLException(eofErr);
}

}  // namespace

// ---- KeyedEntry -----------------------------------------------------------------------

void KeyedEntry::Read(LStream& from) {
    key1 = from.ReadULong();
    key2 = from.ReadLong();
    offset = from.ReadLong();
    size = from.ReadLong();
    for (uint32_t& word : spare) word = from.ReadULong();
    // The offset counts within this very stream, so the entry keeps a pointer to it; the stream
    // has to live as long as the entry is used.
    stream = &from;
}

void KeyedEntry::Write(LStream& to) {
    std::fill(std::begin(spare), std::end(spare), 0u);
    to.WriteULong(key1);
    to.WriteLong(key2);
    to.WriteLong(offset);
    to.WriteLong(size);
    for (uint32_t word : spare) to.WriteULong(word);
}

LStream* KeyedEntry::GetInfo(int32_t& entryOffset, int32_t& entrySize) const {
    entryOffset = offset;
    entrySize = size;
    return stream;
}

void KeyedEntry::SetStream(LStream* newStream) {
    stream = newStream;
    offset = newStream ? newStream->Tell() : 0;
    // The new record's length is not known yet; this mark puts the question off until the record
    // is read or saved.
    size = kWholeStream;
}

// ---- Reading --------------------------------------------------------------------------

bool ReadKeyedFileHeader(LStream& stream, KeyedFileHeader& header) {
    header = KeyedFileHeader{0, 0};
    if (stream.ReadULong() != kKeyedFileMagic) return false;
    header.version = stream.ReadLong();
    stream.ReadLong();
    // Versions above 0 have one more word. A version 1 header, as WriteHeader makes it, is five
    // words of four bytes: 20 bytes.
    if (header.version > 0) stream.ReadLong();
    header.count = stream.ReadLong();
    return true;
}

std::vector<KeyedEntry> ReadKeyedDirectory(LStream& stream, KeyedFileHeader& header) {
    std::vector<KeyedEntry> entries;
    if (!ReadKeyedFileHeader(stream, header) || header.count <= 0) return entries;
    int32_t length = stream.Size();
    // The whole directory must be there before a single entry is allocated.
    if (header.count > (length - stream.Tell()) / kKeyedEntryBytes) ThrowLException(eofErr);
    try {
        entries.resize(std::size_t(header.count));
    } catch (const std::bad_alloc&) {
        ThrowLException(kNilPointerCode);
    }
    for (KeyedEntry& entry : entries) {
        entry.Read(stream);
        CheckRecordFits(entry, length);
    }
    return entries;
}

// ---- TKeyedDataFile -------------------------------------------------------------------

TKeyedDataFile::TKeyedDataFile(const FSSpec& spec) : LFileStream(spec) {
    try {
        OpenData(kReadPermission);
    } catch (const LException& e) {
        // A file that is there but cannot be read (busy, forbidden) is not ours to replace.
        if (e.GetErrorCode() != fnfErr) throw;
        // No file to read: make a new empty one (an existing file is never overwritten).
        CreateDataFile(kKeyedFileCreator, kKeyedFileType, kAnyScript);
        OpenData(kReadWritePermission);
        WriteHeader(*this);
        if (int32_t err = WriteError()) ThrowLException(err);
        CloseData();
        // Reopened so that the directory read below, which does no Seek of its own, treats a new
        // file just like an existing one.
        OpenData(kReadPermission);
    }
    KeyedFileHeader header;
    mEntries = ReadKeyedDirectory(*this, header);
    mVersion = header.version;
    mCount = int32_t(mEntries.size());
}

TKeyedDataFile::~TKeyedDataFile() {
    if (!mModified) return;
    int32_t err = Save();
    if (err == noErr) return;
    // The file keeps its former content; the changes go with this object, but not unseen.
    LogProblem("The changed records of \"" + FileSpecPath(mSpec) + "\" were not saved (error " +
               std::to_string(err) + ")");
}

// The first match wins if a pair occurs twice. The pointer holds until WriteEntry adds an entry or
// Save replaces the list.
KeyedEntry* TKeyedDataFile::Find(uint32_t key1, int32_t key2) {
    for (KeyedEntry& entry : mEntries) {
        if (entry.key1 == key1 && entry.key2 == key2) return &entry;
    }
    return nullptr;
}

LStream* TKeyedDataFile::FindEntry(uint32_t key1, int32_t key2, int32_t& offset, int32_t& size) {
    offset = 0;
    size = 0;
    KeyedEntry* entry = Find(key1, key2);
    return entry ? entry->GetInfo(offset, size) : nullptr;
}

bool TKeyedDataFile::ReadLong(uint32_t key1, int32_t key2, int32_t& value) {
    int32_t offset = 0, size = 0;
    LStream* stream = FindEntry(key1, key2, offset, size);
    if (!stream) return false;
    // A record rewritten with 4 bytes has offset 0 and resolves to size 4 here; with 3 bytes the
    // call returns false and value stays as it was.
    if (size == kWholeStream) size = stream->Size() - offset;
    if (size < 4) return false;
    stream->Seek(offset, kStreamFromStart);
    value = stream->ReadLong();
    return true;
}

// Returns a new stream, owned by this object, for the record's whole new content; the former
// content is not copied into it. When memory runs out, an existing pair throws but a new pair gets
// null.
LStream* TKeyedDataFile::WriteEntry(uint32_t key1, int32_t key2) {
    mModified = true;
    if (KeyedEntry* entry = Find(key1, key2)) {
        int32_t size = entry->size == kWholeStream ? kNewRecordBlock : entry->size;
        // The sum is made in 64 bits so that a huge record cannot overflow it: 500 asks for 510,
        // and anything above kMaxBlockSize is cut to that.
        int32_t block = int32_t(std::min<int64_t>(int64_t(size) + 10, TFastHandleStream::kMaxBlockSize));
        std::unique_ptr<TFastHandleStream> stream;
        try {
            stream = std::make_unique<TFastHandleStream>(block);
            // Room is made before the entry changes: a failed allocation leaves it at its former
            // record, and the push_back below cannot fail.
            mRecordStreams.reserve(mRecordStreams.size() + 1);
        } catch (...) {
            ThrowLException(kNilPointerCode);
        }
        entry->SetStream(stream.get());
        mRecordStreams.push_back(std::move(stream));
        return mRecordStreams.back().get();
    }
    try {
        auto stream = std::make_unique<TFastHandleStream>(kNewRecordBlock);
        // Both lists get their room first; otherwise a failure between the two push_backs would
        // leave an entry whose stream is gone.
        mEntries.reserve(mEntries.size() + 1);
        mRecordStreams.reserve(mRecordStreams.size() + 1);
        KeyedEntry entry;
        entry.key1 = key1;
        entry.key2 = key2;
        entry.SetStream(stream.get());
        mEntries.push_back(entry);
        mRecordStreams.push_back(std::move(stream));
        // WriteHeader writes mCount, while WriteTemporary writes one directory entry per element
        // of mEntries, so the two have to agree.
        mCount = int32_t(mEntries.size());
        return mRecordStreams.back().get();
    } catch (...) {
        return nullptr;
    }
}

bool TKeyedDataFile::ReadHeader(LStream& stream) {
    KeyedFileHeader header;
    bool ok = ReadKeyedFileHeader(stream, header);
    mVersion = header.version;
    mCount = ok ? header.count : 0;
    return ok;
}

void TKeyedDataFile::WriteHeader(LStream& stream) {
    stream.WriteULong(kKeyedFileMagic);
    stream.WriteLong(1);
    stream.WriteLong(0);
    stream.WriteLong(0);
    stream.WriteLong(mCount);
}

// ---- Rewriting ------------------------------------------------------------------------

int32_t TKeyedDataFile::WriteTemporary(const FSSpec& temp, std::vector<KeyedEntry>& written) {
    // A temporary left by an earlier run is stale: start from a new file.
    OSErr gone = DeleteFileSpec(temp);
    if (gone != noErr && gone != fnfErr) return gone;
    LFileStream out(temp);
    try {
        out.CreateDataFile(kKeyedFileCreator, kKeyedTempType, kAnyScript);
        out.OpenData(kReadWritePermission);
        // Offsets and sizes change on a copy, so after a failure mEntries still leads to the old
        // records.
        std::vector<KeyedEntry> entries = mEntries;
        WriteHeader(out);
        int32_t directory = out.Tell();
        // This pass only takes up the directory's space, as the new offsets are not known yet. The
        // first record lands right behind it, and the pass after the loop overwrites the same
        // bytes with the final values.
        for (KeyedEntry& entry : entries) entry.Write(out);
        for (KeyedEntry& entry : entries) {
            LStream* source = entry.stream;
            if (!source) ThrowLException(kNilPointerCode);
            if (int32_t err = source->WriteError()) ThrowLException(err);   // an incomplete record
            int32_t size = entry.size == kWholeStream ? source->Size() : entry.size;
            std::vector<unsigned char> bytes(std::size_t(std::max(size, 0)));
            source->Seek(entry.offset, kStreamFromStart);
            if (source->ReadAvailable(bytes.data(), size) != size) ThrowLException(eofErr);
            entry.offset = out.Tell();
            out.WriteOrThrow(bytes.data(), size);
            entry.stream = nullptr;
            entry.size = size;
        }
        out.Seek(directory, kStreamFromStart);
        for (KeyedEntry& entry : entries) entry.Write(out);
        if (int32_t err = out.WriteError()) ThrowLException(err);
        // Closed here because the destructor would swallow a failed close, and because the
        // exchange comes next.
        out.CloseData();
        written = std::move(entries);
        return noErr;
    } catch (const LException& e) {
        return e.GetErrorCode();
    } catch (const std::bad_alloc&) {
        return memFullErr;
    }
}

int32_t TKeyedDataFile::Save() {
    if (!mModified) return noErr;
    FSSpec temp;
    // A name of 251 characters or more has no room for ".temp"; the save then fails before
    // touching any file.
    if (!SpecWithSuffix(mSpec, ".temp", temp)) return bdNamErr;
    std::vector<KeyedEntry> written;
    // Has to run while this file is still open, since unchanged records are copied out of it.
    int32_t err = WriteTemporary(temp, written);
    if (err == noErr) {
        try {
            CloseData();
        } catch (const LException& e) {
            err = e.GetErrorCode();
        }
        if (err == noErr) err = ExchangeFiles(temp, mSpec);
        if (err == noErr) {
            // The file now holds exactly the directory just written.
            for (KeyedEntry& entry : written) entry.stream = this;
            mEntries = std::move(written);
            mModified = false;
        }
        // Records are read on from whichever whole version the file holds.
        try {
            OpenData(kReadPermission);
        } catch (const LException& e) {
            // An earlier failure is kept, as it tells why the save did not succeed.
            if (err == noErr) err = e.GetErrorCode();
        }
    }
    // After an exchange the temporary holds the former content; otherwise the new content
    // that never made it, still held here as well.
    DeleteFileSpec(temp);
    return err;
}
