#pragma once
// TKeyList: a keyed store of byte blobs that live in streams. Each 32-bit key has an
// ordered chain of entries, and an entry only remembers where its bytes lie (stream,
// offset, size); the bytes are read when asked for. The list is read from 'KeyL' blocks
// of its source streams, and Write writes only the entries that do not come from a
// remaining source.
//
// 'KeyL' block, big-endian: 'KeyL', a reserved word (0), the group count, then per group
// the key and the entry count, then per entry its size and its bytes.
#include "foundation/containers/array.h"
#include <cstdint>
#include <memory>
#include <vector>

class LStream;

constexpr uint32_t kKeyListTag = 0x4B65794C;   // 'KeyL'

struct KeyListEntry {
    std::unique_ptr<KeyListEntry> next;
    uint32_t size = 0;
    LStream* stream = nullptr;   // not owned; null allowed
    uint32_t offset = 0;

    // A new buffer of the entry's bytes (zeros for an entry without a stream); bytes the
    // stream cannot deliver are an error.
    std::unique_ptr<char[]> LoadData(uint32_t& sizeOut) const;
};

struct KeyListGroup {
    uint32_t key = 0;
    std::unique_ptr<KeyListEntry> first;   // null once the chain is empty
    KeyListEntry* last = nullptr;          // the end of the chain, for appending

    explicit KeyListGroup(uint32_t k) : key(k) {}
    KeyListGroup(KeyListGroup&&) noexcept = default;
    KeyListGroup& operator=(KeyListGroup&&) noexcept = default;
    ~KeyListGroup();   // unlinks the chain without recursion

    uint32_t CountEntries() const;
    // Writes the entries whose stream is not a source; returns whether anything was written.
    bool Write(LStream& stream, const LArray* sources) const;
};

class TKeyList {
public:
    // Reads every 'KeyL' block of the sources, in list order; streams without the tag are
    // passed over. A block whose counts or sizes run past its stream's end is damaged and
    // thrown (readErr) before anything of it is allocated. sources is the caller's: an
    // array of LStream pointers, null for none.
    explicit TKeyList(LArray* sources);
    ~TKeyList();
    TKeyList(const TKeyList&) = delete;
    TKeyList& operator=(const TKeyList&) = delete;

    int32_t FindGroup(uint32_t key) const;   // index or -1
    bool HasKey(uint32_t key) const;          // a group with a non-empty chain
    uint32_t CountEntries(uint32_t key) const;
    uint32_t GetAt(int32_t index, bool& found) const;
    int32_t CountGroups() const { return int32_t(mGroups.size()); }

    // Entry numbers count from 1. entryBefore is the entry itself when it is the first.
    KeyListEntry* FindEntry(uint32_t key, uint32_t entryNumber, KeyListEntry*& entryBefore) const;
    // The entry's bytes, or null (and a null stream) when there is no such entry.
    std::unique_ptr<char[]> Lookup(uint32_t key, uint32_t entryNumber, uint32_t& size, LStream*& stream) const;

    void AddEntry(uint32_t key, LStream* stream, uint32_t offset, uint32_t size);
    bool RemoveEntry(uint32_t key, uint32_t entryNumber);
    bool ReplaceEntry(uint32_t key, uint32_t entryNumber, LStream* stream, uint32_t offset, uint32_t size);

    bool IsSource(LStream* stream) const;
    void RemoveSource(LStream* stream);

    void Write(LStream& stream) const;
    static void WriteEmpty(LStream& stream);

private:
    void ReadBlock(LStream& stream);
    // Finds the link that holds entry entryNumber of the group, or null.
    std::unique_ptr<KeyListEntry>* FindLink(uint32_t key, uint32_t entryNumber, KeyListGroup*& group,
                                            KeyListEntry*& before) const;

    std::vector<KeyListGroup> mGroups;   // ascending unsigned keys
    LArray* mSources;                    // not owned
};
