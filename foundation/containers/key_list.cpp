/*
 * Maps 32-bit keys to numbered chains of entries, where an entry records a stream, an offset and a
 * size instead of the bytes themselves. Construction scans the source streams and notes where
 * their data lies; Lookup reads the bytes only on demand, so the streams must stay alive as long
 * as their entries are used. Groups stay sorted by key for bisection, and entries keep the order
 * in which they were added, counted from 1. Write saves only entries whose stream is not among the
 * sources.
 */
#include "foundation/containers/key_list.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/stream.h"
#include <algorithm>
#include <new>

namespace {

// The stream must still hold bytes more bytes; a block that claims more is damaged.
void RequireBytes(const LStream& stream, uint64_t bytes) {
    const int64_t left = int64_t(stream.Size()) - stream.Tell();
    if (left < 0 || bytes > uint64_t(left)) ThrowLException(readErr);
}

std::unique_ptr<char[]> NewBuffer(uint32_t size) {
    // The buffer is zero-filled and has at least one byte, so even an empty entry yields a
    // non-null pointer that callers can tell from "not found".
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[size > 0 ? size : 1]());
    ThrowIfNil(buffer.get());
    return buffer;
}

std::unique_ptr<KeyListEntry> NewEntry(LStream* stream, uint32_t offset, uint32_t size) {
    std::unique_ptr<KeyListEntry> entry(new (std::nothrow) KeyListEntry);
    ThrowIfNil(entry.get());
    entry->stream = stream;
    entry->offset = offset;
    entry->size = size;
    return entry;
}

}  // namespace

// ---- Entries and groups ----------------------------------------------------------------

std::unique_ptr<char[]> KeyListEntry::LoadData(uint32_t& sizeOut) const {
    // The sum is taken in 64 bits so that it cannot wrap. Passing the check also keeps offset and
    // size within the signed 32-bit range that the casts below need.
    if (stream != nullptr && uint64_t(offset) + size > uint64_t(std::max(stream->Size(), 0)))
        ThrowLException(readErr);
    std::unique_ptr<char[]> buffer = NewBuffer(size);
    // An entry without a stream yields its size in zero bytes. With a stream, the read position is
    // moved and not put back.
    if (stream != nullptr) {
        stream->Seek(int32_t(offset), kStreamFromStart);
        stream->ReadOrThrow(buffer.get(), int32_t(size));
    }
    sizeOut = size;
    return buffer;
}

KeyListGroup::~KeyListGroup() {
    // A long chain would recurse through the owners' destructors.
    for (std::unique_ptr<KeyListEntry> e = std::move(first); e;) e = std::move(e->next);
}

uint32_t KeyListGroup::CountEntries() const {
    uint32_t n = 0;
    for (const KeyListEntry* e = first.get(); e != nullptr; e = e->next.get()) ++n;
    return n;
}

namespace {
bool IsSourceStream(const LArray* sources, LStream* stream) {
    // The array's items are stream pointers, so the probe is the address of a pointer, and size 0
    // selects the array's own item size.
    return sources != nullptr && sources->IndexOfItem(&stream, 0) != kIndexNone;
}
}  // namespace

bool KeyListGroup::Write(LStream& stream, const LArray* sources) const {
    // The count precedes the entries in the block, so the chain is walked once to count and once
    // to write.
    uint32_t count = 0;
    for (const KeyListEntry* e = first.get(); e != nullptr; e = e->next.get())
        if (!IsSourceStream(sources, e->stream)) ++count;
    // Nothing has been written yet, and false tells TKeyList::Write to leave this group out of its
    // total.
    if (count == 0) return false;
    stream.WriteULong(key);
    stream.WriteULong(count);
    for (const KeyListEntry* e = first.get(); e != nullptr; e = e->next.get()) {
        if (IsSourceStream(sources, e->stream)) continue;
        uint32_t size = 0;
        std::unique_ptr<char[]> data;
        // The entry is already counted in the stream, so it must still produce a size word or a
        // reader would lose its place.
        try {
            data = e->LoadData(size);
        } catch (const LException&) {
            size = 0;   // bytes that cannot be had are written as an empty entry
        }
        stream.WriteULong(size);
        if (size > 0) stream.WriteOrThrow(data.get(), int32_t(size));
    }
    return true;
}

// ---- The list ------------------------------------------------------------------------------

TKeyList::TKeyList(LArray* sources) : mSources(sources) {
    if (sources == nullptr) return;
    for (ArrayIndexT i = 1; i <= sources->GetCount(); ++i) {
        LStream* stream = nullptr;
        if (sources->CopyItemAt(i, &stream) && stream != nullptr) ReadBlock(*stream);
    }
}

TKeyList::~TKeyList() = default;

void TKeyList::ReadBlock(LStream& stream) {
    const uint32_t tag = stream.ReadULong();
    stream.ReadULong();   // reserved
    // A block with another tag adds no entries, though its first eight bytes have been consumed.
    if (tag != kKeyListTag) return;
    RequireBytes(stream, 4);
    const uint32_t groups = stream.ReadULong();
    // The 64-bit product cannot wrap, so an absurd group count fails here before the loop starts.
    // The checks inside the loop are still needed, because entry data uses up bytes this minimum
    // did not count.
    RequireBytes(stream, uint64_t(groups) * 8);   // a key and an entry count each
    for (uint32_t g = 0; g < groups; ++g) {
        RequireBytes(stream, 8);
        const uint32_t key = stream.ReadULong();
        const uint32_t entries = stream.ReadULong();
        RequireBytes(stream, uint64_t(entries) * 4);   // a size each
        for (uint32_t k = 0; k < entries; ++k) {
            RequireBytes(stream, 4);
            const uint32_t size = stream.ReadULong();
            RequireBytes(stream, size);
            // Only the location is kept and the data is skipped: a size word at 20 puts the data
            // at 24, and a size of 10 moves the stream on to 34.
            const int32_t position = stream.Tell();
            AddEntry(key, &stream, uint32_t(position), size);
            stream.Seek(int32_t(int64_t(position) + size), kStreamFromStart);
        }
    }
}

// Bisects the half-open range [lo, hi) and needs mGroups in ascending key order. With keys 10, 20,
// 30 a search for 20 narrows to [1, 3), then [1, 2), and finds index 1; a search for 5 ends at
// index 0, where the final comparison rejects it.
int32_t TKeyList::FindGroup(uint32_t key) const {
    if (mGroups.empty()) return -1;
    int32_t lo = 0, hi = int32_t(mGroups.size());
    while (hi - lo > 1) {
        const int32_t mid = lo + (hi - lo) / 2;
        if (key < mGroups[size_t(mid)].key)
            hi = mid;
        else
            lo = mid;
    }
    return mGroups[size_t(lo)].key == key ? lo : -1;
}

bool TKeyList::HasKey(uint32_t key) const {
    const int32_t g = FindGroup(key);
    // RemoveEntry can leave a group with no entries, so finding the group is not enough.
    return g >= 0 && mGroups[size_t(g)].first != nullptr;
}

uint32_t TKeyList::CountEntries(uint32_t key) const {
    const int32_t g = FindGroup(key);
    return g < 0 ? 0 : mGroups[size_t(g)].CountEntries();
}

uint32_t TKeyList::GetAt(int32_t index, bool& found) const {
    // Index is 0-based here and follows key order. Zero can be a real key, so only found tells a
    // miss apart.
    found = index >= 0 && size_t(index) < mGroups.size();
    return found ? mGroups[size_t(index)].key : 0;
}

// Returns the owning pointer that holds the entry, either the group's first or the predecessor's
// next. Callers can then unlink or replace the entry without treating the head of the chain as a
// special case.
std::unique_ptr<KeyListEntry>* TKeyList::FindLink(uint32_t key, uint32_t entryNumber, KeyListGroup*& group,
                                                   KeyListEntry*& before) const {
    const int32_t g = FindGroup(key);
    if (g < 0 || entryNumber == 0) return nullptr;
    group = const_cast<KeyListGroup*>(&mGroups[size_t(g)]);
    before = nullptr;
    std::unique_ptr<KeyListEntry>* link = &group->first;
    for (uint32_t n = 1; *link != nullptr; ++n) {
        if (n == entryNumber) return link;
        before = link->get();
        link = &(*link)->next;
    }
    return nullptr;
}

KeyListEntry* TKeyList::FindEntry(uint32_t key, uint32_t entryNumber, KeyListEntry*& entryBefore) const {
    KeyListGroup* group = nullptr;
    KeyListEntry* before = nullptr;
    std::unique_ptr<KeyListEntry>* link = FindLink(key, entryNumber, group, before);
    if (link == nullptr) return nullptr;
    // The first entry has no predecessor and is reported as its own.
    entryBefore = before != nullptr ? before : link->get();
    return link->get();
}

std::unique_ptr<char[]> TKeyList::Lookup(uint32_t key, uint32_t entryNumber, uint32_t& size,
                                         LStream*& stream) const {
    KeyListEntry* before = nullptr;
    const KeyListEntry* entry = FindEntry(key, entryNumber, before);
    // Cleared before anything can fail, so a miss or a throw from LoadData leaves no stale stream.
    // On a miss size keeps its old value.
    stream = nullptr;
    if (entry == nullptr) return nullptr;
    std::unique_ptr<char[]> data = entry->LoadData(size);
    stream = entry->stream;
    return data;
}

void TKeyList::AddEntry(uint32_t key, LStream* stream, uint32_t offset, uint32_t size) {
    std::unique_ptr<KeyListEntry> entry = NewEntry(stream, offset, size);
    // The plain pointer is taken now because moving the owner into the chain empties it, and last
    // still has to be set.
    KeyListEntry* added = entry.get();
    const int32_t g = FindGroup(key);
    // The new entry goes to the end of the chain, or becomes first in a group that was emptied
    // earlier.
    if (g >= 0) {
        KeyListGroup& group = mGroups[size_t(g)];
        (group.first ? group.last->next : group.first) = std::move(entry);
        group.last = added;
        return;
    }
    // Inserting before the first larger key keeps the order FindGroup depends on: 20 goes between
    // 10 and 30.
    auto at = std::upper_bound(mGroups.begin(), mGroups.end(), key,
                               [](uint32_t k, const KeyListGroup& group) { return k < group.key; });
    try {
        KeyListGroup group(key);
        group.first = std::move(entry);
        group.last = added;
        mGroups.insert(at, std::move(group));   // strong guarantee: unchanged on failure
    } catch (const std::bad_alloc&) {
        ThrowLException(kNilPointerCode);
    }
}

bool TKeyList::RemoveEntry(uint32_t key, uint32_t entryNumber) {
    KeyListGroup* group = nullptr;
    KeyListEntry* before = nullptr;
    std::unique_ptr<KeyListEntry>* link = FindLink(key, entryNumber, group, before);
    if (link == nullptr) return false;
    std::unique_ptr<KeyListEntry> removed = std::move(*link);
    *link = std::move(removed->next);
    // If the tail goes, last falls back to its predecessor, or to null when the chain is now
    // empty. The group itself stays, and later entries move down one number, so entry 3 becomes 2.
    if (group->last == removed.get()) group->last = before;
    return true;
}

bool TKeyList::ReplaceEntry(uint32_t key, uint32_t entryNumber, LStream* stream, uint32_t offset, uint32_t size) {
    KeyListGroup* group = nullptr;
    KeyListEntry* before = nullptr;
    std::unique_ptr<KeyListEntry>* link = FindLink(key, entryNumber, group, before);
    if (link == nullptr) return false;
    // Allocated before the chain is touched, so a failure leaves the old entry in place.
    std::unique_ptr<KeyListEntry> replacement = NewEntry(stream, offset, size);
    // The rest of the chain must move over first, since overwriting the link destroys the old
    // entry and whatever it still owns.
    replacement->next = std::move((*link)->next);
    if (group->last == link->get()) group->last = replacement.get();
    *link = std::move(replacement);
    return true;
}

bool TKeyList::IsSource(LStream* stream) const { return IsSourceStream(mSources, stream); }

// The stream's entries stay in the list, and once it is no longer a source, Write includes them.
void TKeyList::RemoveSource(LStream* stream) {
    if (mSources != nullptr) mSources->RemoveFirstEqual(&stream, 0);
}

void TKeyList::Write(LStream& stream) const {
    stream.WriteULong(kKeyListTag);
    stream.WriteULong(0);
    // The number of groups is unknown until they are written, as those with only source entries
    // are skipped. A zero holds the place and is overwritten afterwards: three groups with one
    // skipped give 2.
    const int32_t countPosition = stream.Tell();
    stream.WriteULong(0);
    uint32_t written = 0;
    for (const KeyListGroup& group : mGroups)
        if (group.Write(stream, mSources)) ++written;
    const int32_t end = stream.Tell();
    stream.Seek(countPosition, kStreamFromStart);
    stream.WriteULong(written);
    // Returns to the end so that whatever the caller writes next does not overwrite the groups.
    stream.Seek(end, kStreamFromStart);
}

void TKeyList::WriteEmpty(LStream& stream) {
    stream.WriteULong(kKeyListTag);
    stream.WriteULong(0);
    stream.WriteULong(0);
    // The rewind goes to the start of the stream, not of the block, so the block can be read back
    // at once only if it was written at position 0.
    stream.Seek(0, kStreamFromStart);
}
