#pragma once
// The links of all sky objects: the user's own link file, which is written back at quit,
// and the read-only link files of the links folder, all in one keyed list by the objects'
// lookup keys. Files are read whole at start, so none stays open while the program runs.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/containers/tarray.h"
#include "foundation/core/lstring.h"
#include "plugins/links/enclosures.h"

class LStream;
class TKeyList;

constexpr uint32_t kLinkFileCreator = 0x76495A45;   // 'vIZE'
constexpr uint32_t kLinkFileType = 0x78444154;      // 'xDAT'
constexpr uint32_t kLinkPageCreator = 0x4D4F5353;   // 'MOSS'
constexpr uint32_t kTextFileType = 0x54455854;      // 'TEXT'

// One searchable layer of the front scene, as the page of links groups the links.
struct TLinkPageLayer {
    uint32_t kind = 0;
    LStr255 name;
};

class TLinkStore {
public:
    enum class TUserFile : uint8_t {
        kRead,         // read as it was
        kCreated,      // there was none: an empty one was made
        kMovedAside,   // damaged: kept as "<name>.bad", an empty one was made
        kUnavailable,  // could not be read or made: no links this run
    };

    TLinkStore(const std::string& userFile, const std::string& folder);
    ~TLinkStore();
    TLinkStore(const TLinkStore&) = delete;
    TLinkStore& operator=(const TLinkStore&) = delete;

    TUserFile GetUserFileState() const { return mUserState; }
    bool IsOpen() const { return mKeys != nullptr; }

    // The web links stored under the key, in stored order; a changed one is stored anew.
    void BuildLinkList(uint32_t key, TBookmarkList& list);
    // Stores the link as block index (from 1) under its key; one that flattens to nothing
    // (deleted, no text) removes the block.
    bool ReplaceLinkBlock(const TEnclosure& link, uint32_t index);
    void AddLink(const TEnclosure& link);
    bool HasLinks(uint32_t key) const;
    std::unique_ptr<TEnclosure> MakeLinkAt(uint32_t key, uint32_t index) const;

    // A search reports each object at most once: the next match starts at the next object.
    void ResetSearch();
    bool FindNextLink(const LString& search, LString& objectName);

    // The page of links for the layers in order; every text is escaped.
    void WritePage(LStream& stream, std::span<const TLinkPageLayer> layers) const;
    // The page written whole or not at all (the old file stays): 0, or -1.
    int32_t ExportPage(const std::string& path, std::span<const TLinkPageLayer> layers) const;

    // The user's links written back, the previous list kept in the backup file. Each file is
    // replaced whole through a temporary file beside it; a failure leaves both as they were.
    // Never throws. True when both were written.
    bool WriteBack(const std::string& backupFile);

private:
    bool IsUserStream(const LStream* stream) const;
    void OpenUserFile();
    void OpenFolder(const std::string& folder);
    void WriteLayerLinks(LStream& stream, const TLinkPageLayer& layer) const;
    LStream* KeepRunBlock(const uint8_t* block, int32_t size);

    std::string mUserPath;
    TUserFile mUserState = TUserFile::kUnavailable;
    std::vector<uint8_t> mUserBytes;                  // the list as read, for the backup
    std::vector<std::unique_ptr<LStream>> mStreams;   // the files' bytes and this run's blocks
    LStream* mUserStream = nullptr;
    TArray<LStream*> mSources;                        // the read-only files
    std::unique_ptr<TKeyList> mKeys;
    int32_t mFindKeyIndex = 0;
    uint32_t mFindItemIndex = 1;
};
