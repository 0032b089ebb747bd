/*
 * Loads link files whole into memory streams, merges them in one key list, and reads, searches,
 * exports and saves links from there. The user's stream joins first; without it mKeys stays null
 * and the calls that need the list return early. Blocks become link objects on demand and are
 * dropped after use. A changed or new link goes the other way: it is flattened into a stream of
 * its own, and the key list is pointed at that stream. Page and list are built in memory before
 * any file is replaced.
 */
#include "plugins/links/link_store.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "foundation/containers/key_list.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "foundation/io/safe_save.h"
#include "foundation/io/stream.h"
#include "plugins/online/online_string_lists.h"
#include "toolbox/file_spec.h"

namespace {

namespace fs = std::filesystem;

// Items of the link texts that frame the page, a layer and an object.
constexpr int16_t kPageStart = 4, kPageEnd = 5, kLayerStart = 6, kLayerMiddle = 7, kLayerEnd = 8;
constexpr int16_t kObjectStart = 9, kObjectMiddle = 10, kObjectEnd = 11;

bool ReadWholeFile(const fs::path& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The first four bytes are taken high byte first, so 01 02 03 04 compares as 0x01020304. The size
// test comes first, so a shorter file gives false without being indexed.
bool StartsWithTag(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= 4 && (uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 |
                                 bytes[3]) == kKeyListTag;
}

// The stream is rewound after the copy, since writing leaves its cursor at the end.
std::unique_ptr<LStream> StreamOf(const std::vector<uint8_t>& bytes) {
    auto stream = std::make_unique<LHandleStream>();
    if (!bytes.empty()) stream->WriteOrThrow(bytes.data(), int32_t(bytes.size()));
    stream->Seek(0, kStreamFromStart);
    return stream;
}

std::vector<uint8_t> EmptyList() {
    LHandleStream stream;
    TKeyList::WriteEmpty(stream);
    std::vector<uint8_t> bytes(size_t(stream.Size()));
    stream.Seek(0, kStreamFromStart);
    stream.ReadOrThrow(bytes.data(), int32_t(bytes.size()));
    return bytes;
}

// fnfErr is let through because it only means that the file does not exist yet, as on a first
// save.
OSErr SaveBytes(const std::string& path, const std::vector<uint8_t>& bytes, uint32_t creator, uint32_t type) {
    FSSpec spec{};
    const OSErr err = MakeFileSpecFromPath(path.c_str(), &spec);
    if (err != noErr && err != fnfErr) return err;
    return SaveFileSafely(spec, bytes.data(), int32_t(bytes.size()), creator, type);
}

std::vector<uint8_t> BytesOf(LStream& stream) {
    std::vector<uint8_t> bytes(size_t(stream.Size()));
    stream.Seek(0, kStreamFromStart);
    if (!bytes.empty()) stream.ReadOrThrow(bytes.data(), int32_t(bytes.size()));
    return bytes;
}

// Item texts go out as they stand; names read from link blocks must go through WriteEscaped
// instead.
void WriteItem(LStream& stream, int16_t item) { StreamWriteStringText(stream, LStr255(kLinkTextsListID, item)); }

void WriteEscaped(LStream& stream, const LString& text) { StreamWriteEscapedHTML(stream, text.TextPtr(), text.Length()); }

}  // namespace

// The order matters: the key list is built while the user's stream is still among the sources, so
// its entries are taken in, and only then is that stream removed from them. If building the list
// throws, the store stays closed.
TLinkStore::TLinkStore(const std::string& userFile, const std::string& folder) : mUserPath(userFile) {
    OpenUserFile();
    if (mUserStream == nullptr) return;
    mSources.AddItem(mUserStream);
    OpenFolder(folder);
    try {
        mKeys = std::make_unique<TKeyList>(&mSources);
        // Only the folder's files stay sources: the user's blocks are the ones written back.
        mKeys->RemoveSource(mUserStream);
    } catch (...) {
        mKeys.reset();
    }
}

// Defined here because TKeyList and LStream are only declared in the header. Members go in reverse
// order, so mKeys is gone before the streams its entries refer to.
TLinkStore::~TLinkStore() = default;

// Sets mUserStream only on success. The state starts as kUnavailable, so the early return after a
// failed rename needs no assignment.
void TLinkStore::OpenUserFile() {
    std::error_code ec;
    const fs::path path(mUserPath);
    std::vector<uint8_t> bytes;
    if (fs::exists(path, ec)) {
        bool damaged = !ReadWholeFile(path, bytes) || !StartsWithTag(bytes);
        if (!damaged) {
            // A list that cannot be read whole is damaged as well.
            try {
                auto probe = StreamOf(bytes);
                TArray<LStream*> one;
                one.AddItem(probe.get());
                TKeyList check(&one);
            } catch (...) {
                damaged = true;
            }
        }
        if (!damaged) {
            mUserState = TUserFile::kRead;
            mUserBytes = bytes;
        } else {
            fs::path aside = path;
            aside += ".bad";
            fs::remove(aside, ec);
            // A successful rename clears ec, so only the rename decides the test below, not the
            // removal of an earlier ".bad" file.
            fs::rename(path, aside, ec);
            if (ec) return;   // left where it is: no links this run rather than losing it
            mUserState = TUserFile::kMovedAside;
        }
    } else {
        mUserState = TUserFile::kCreated;
    }
    if (mUserState != TUserFile::kRead) {
        mUserBytes = EmptyList();
        if (SaveBytes(mUserPath, mUserBytes, kLinkFileCreator, kLinkFileType) != noErr) {
            mUserState = TUserFile::kUnavailable;
            return;
        }
    }
    mStreams.push_back(StreamOf(mUserBytes));
    mUserStream = mStreams.back().get();
}

// Creates the folder if need be and adds each file that passes the checks as a read-only source.
void TLinkStore::OpenFolder(const std::string& folder) {
    std::error_code ec;
    if (folder.empty()) return;
    fs::create_directories(folder, ec);
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // A directory is listed in no fixed order; sorting gives the same order of sources from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::vector<uint8_t> bytes;
        if (!ReadWholeFile(file, bytes) || !StartsWithTag(bytes)) continue;   // not a link file: skipped
        try {
            auto stream = StreamOf(bytes);
            TArray<LStream*> one;
            one.AddItem(stream.get());
            TKeyList check(&one);   // a damaged file is skipped, not the whole folder
            // The trial list reads through this same stream, so the cursor is put back to the
            // start before the stream is kept.
            stream->Seek(0, kStreamFromStart);
            mStreams.push_back(std::move(stream));
            LStream* s = mStreams.back().get();
            mSources.AddItem(s);
        } catch (...) {
        }
    }
}

// True for a stream the store owns that is not a source: the user's file and the blocks made in
// this run. It needs mKeys, which MakeLinkAt has checked.
bool TLinkStore::IsUserStream(const LStream* stream) const {
    if (stream == nullptr) return false;
    return std::any_of(mStreams.begin(), mStreams.end(),
                       [&](const auto& s) { return s.get() == stream; }) &&
           !mKeys->IsSource(const_cast<LStream*>(stream));
}

// The stream that Lookup reports decides whether the link is editable: blocks from the folder's
// files are not. A lookup that throws counts as no link.
std::unique_ptr<TEnclosure> TLinkStore::MakeLinkAt(uint32_t key, uint32_t index) const {
    if (!mKeys) return nullptr;
    uint32_t size = 0;
    LStream* stream = nullptr;
    std::unique_ptr<char[]> block;
    try {
        block = mKeys->Lookup(key, index, size, stream);
    } catch (...) {
        return nullptr;
    }
    if (!block) return nullptr;
    return MakeEnclosureFromFlat(reinterpret_cast<const uint8_t*>(block.get()), int32_t(size), key,
                                 IsUserStream(stream));
}

// Blocks that give no web link are passed over, so a position in the list can differ from the
// block index. With a note, then two web links under the key, list item 1 is block 2.
// ReplaceLinkBlock needs the block index.
void TLinkStore::BuildLinkList(uint32_t key, TBookmarkList& list) {
    if (!mKeys) return;
    for (uint32_t i = 1; i <= mKeys->CountEntries(key); ++i) {
        std::unique_ptr<TEnclosure> link = MakeLinkAt(key, i);
        if (!link) continue;
        if (link->IsDirty()) ReplaceLinkBlock(*link, i);
        list.Append(std::move(link));
    }
}

// The key list gets only a raw pointer, so the stream must live as long as the store. Growing
// mStreams moves the owners, not the streams, and earlier pointers stay valid. The stream of a
// replaced block is kept too.
LStream* TLinkStore::KeepRunBlock(const uint8_t* block, int32_t size) {
    auto stream = std::make_unique<LHandleStream>();
    stream->WriteOrThrow(block, size);
    stream->Seek(0, kStreamFromStart);
    mStreams.push_back(std::move(stream));
    return mStreams.back().get();
}

bool TLinkStore::ReplaceLinkBlock(const TEnclosure& link, uint32_t index) {
    if (!mKeys) return false;
    int32_t size = 0;
    std::unique_ptr<uint8_t[]> block = link.Flatten(size);
    if (!block) return mKeys->RemoveEntry(link.GetObjectKey(), index);
    LStream* stream = KeepRunBlock(block.get(), size);
    // The entry covers the kept stream from offset 0 for size bytes; the flattened array itself is
    // freed on return.
    return mKeys->ReplaceEntry(link.GetObjectKey(), index, stream, 0, uint32_t(size));
}

// A link that flattens to nothing is not stored, so no empty entry arises.
void TLinkStore::AddLink(const TEnclosure& link) {
    if (!mKeys) return;
    int32_t size = 0;
    std::unique_ptr<uint8_t[]> block = link.Flatten(size);
    if (!block) return;
    LStream* stream = KeepRunBlock(block.get(), size);
    mKeys->AddEntry(link.GetObjectKey(), stream, 0, uint32_t(size));
}

bool TLinkStore::HasLinks(uint32_t key) const { return mKeys && mKeys->HasKey(key); }

// Keys are counted from 0, but the blocks under a key from 1.
void TLinkStore::ResetSearch() {
    mFindKeyIndex = 0;
    mFindItemIndex = 1;
}

// The two find indexes carry the search from call to call. If the second block of key 0 matches,
// the call leaves key index 1 and item index 1, so the next call begins with the following object.
// Once the keys run out, the key index stays past the end until ResetSearch.
bool TLinkStore::FindNextLink(const LString& search, LString& objectName) {
    if (!mKeys) return false;
    bool found = true;
    for (uint32_t key = mKeys->GetAt(mFindKeyIndex, found); found; key = mKeys->GetAt(mFindKeyIndex, found)) {
        while (mFindItemIndex <= mKeys->CountEntries(key)) {
            std::unique_ptr<TEnclosure> link = MakeLinkAt(key, mFindItemIndex);
            // Moved on before the match test, so a block that gives no link cannot hold the loop
            // in place.
            ++mFindItemIndex;
            if (link && link->Matches(search)) {
                link->GetObjectName(objectName);
                ++mFindKeyIndex;
                mFindItemIndex = 1;
                return true;
            }
        }
        mFindItemIndex = 1;
        ++mFindKeyIndex;
    }
    return false;
}

// Walks all keys for the one layer and writes headings only when a first matching link turns up.
// With three objects of which one has a link in this layer, the page gets one layer heading and
// one object heading; with none it gets nothing. The caller must have checked mKeys.
void TLinkStore::WriteLayerLinks(LStream& stream, const TLinkPageLayer& layer) const {
    bool layerHeader = false;
    bool found = true;
    for (int32_t k = 0;; ++k) {
        const uint32_t key = mKeys->GetAt(k, found);
        if (!found) break;
        bool objectHeader = false;
        const uint32_t n = mKeys->CountEntries(key);
        for (uint32_t i = 1; i <= n; ++i) {
            std::unique_ptr<TEnclosure> link = MakeLinkAt(key, i);
            if (!link || link->GetLayerKind() != layer.kind) continue;
            if (!layerHeader) {
                WriteItem(stream, kLayerStart);
                WriteEscaped(stream, layer.name);
                WriteItem(stream, kLayerMiddle);
                layerHeader = true;
            }
            if (!objectHeader) {
                LStr255 name;
                link->GetObjectName(name);
                WriteItem(stream, kObjectStart);
                WriteEscaped(stream, name);
                WriteItem(stream, kObjectMiddle);
                objectHeader = true;
            }
            link->WriteHTML(stream);
        }
        if (objectHeader) WriteItem(stream, kObjectEnd);
    }
    if (layerHeader) WriteItem(stream, kLayerEnd);
}

// Without a key list the page still gets its start and end.
void TLinkStore::WritePage(LStream& stream, std::span<const TLinkPageLayer> layers) const {
    WriteItem(stream, kPageStart);
    if (mKeys)
        for (const TLinkPageLayer& layer : layers) WriteLayerLinks(stream, layer);
    WriteItem(stream, kPageEnd);
}

int32_t TLinkStore::ExportPage(const std::string& path, std::span<const TLinkPageLayer> layers) const {
    if (!mKeys || path.empty()) return -1;
    try {
        LHandleStream page;
        WritePage(page, layers);
        // A failed write into the memory stream is caught here, before the existing file is
        // touched.
        if (page.WriteError() != 0) return -1;
        return SaveBytes(path, BytesOf(page), kLinkPageCreator, kTextFileType) == noErr ? 0 : -1;
    } catch (...) {
        return -1;
    }
}

// The new list is complete in memory before either file is saved, so an error while building it
// changes neither.
bool TLinkStore::WriteBack(const std::string& backupFile) {
    if (!mKeys || mUserStream == nullptr) return false;
    try {
        LHandleStream list;
        mKeys->Write(list);
        if (list.WriteError() != 0) return false;
        const std::vector<uint8_t> bytes = BytesOf(list);
        // The backup first: should the user's file then fail, both still hold what they held
        // (the backup the list this run began with, which the user's file still holds too).
        if (SaveBytes(backupFile, mUserBytes, kLinkFileCreator, kLinkFileType) != noErr) return false;
        if (SaveBytes(mUserPath, bytes, kLinkFileCreator, kLinkFileType) != noErr) return false;
        // Updated only after both saves, so the next backup holds the list just replaced. Starting
        // from A and writing B, then C, the backup holds A and then B.
        mUserBytes = bytes;
        return true;
    } catch (...) {
        return false;
    }
}
