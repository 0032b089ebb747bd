/*
 * Keeps a fixed ring of pages in memory and the pictures' files on disk. Store stamps the values
 * with slot and id before it takes them over, and Find answers only when both numbers still match.
 * The id alone joins memory and disk: the file name is made from it, and refilling a slot deletes
 * the file of its former id. Store writes no file itself; that is a separate call to
 * WriteImageFile.
 */
#include "app/server/server_cache.h"
#include "foundation/core/lstring.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/safe_save.h"
#include "foundation/values/value_list.h"
#include "toolbox/data_files.h"
#include <cstdio>

namespace {
constexpr char kCacheFolder[] = "imagecache";
constexpr OSType kJpegType = FourCC("JPEG");
constexpr OSType kCacheCreator = FourCC("ogle");

bool CacheFileSpec(uint32_t id, FSSpec& spec) {
    LStr255 name;
    TServerCache::CacheFileName(id, name);
    // In the user's folder: the program's own folder may not be written to.
    const int16_t status = FindDataFile(kPreferencesFolderKind, LStr255(kCacheFolder), name, spec, true);
    // -43 means the file was not found, which is normal for a picture about to be written.
    return status == 0 || status == -43;
}
}  // namespace

// A count of 0 or less still gives one slot, since Store divides by the slot count.
TServerCache::TServerCache(int32_t slotCount) : mSlots(size_t(slotCount > 0 ? slotCount : 1)) {}

TServerCache::~TServerCache() {
    // The files stay: the gateway may still hand out pages that name them.
    for (Entry& entry : mSlots) DisposeMemoryHandle(entry.picture);
}

void TServerCache::Release(Entry& entry) {
    // An unused slot has no values and id 0; without this test it would delete a file "0.jpg".
    if (entry.values) DeleteImageFile(entry.id);
    entry.values.reset();
    DisposeMemoryHandle(entry.picture);
    entry.picture = nullptr;
    entry.id = 0;
}

uint32_t TServerCache::Store(std::unique_ptr<TValueList> values, Handle picture, uint32_t tick) {
    // Two pages within one tick must not share a file.
    const uint32_t id = mHasId && int32_t(tick - mLastId) <= 0 ? mLastId + 1 : tick;
    // The signed difference survives the wrap of the tick count: after id 0xFFFFFFFF, tick 5 is 6
    // ahead and is used as it is. After id 500, tick 498 gives 501.
    mLastId = id;
    mHasId = true;
    const int32_t slot = mNextSlot;
    values->SetLong(LStr255(kServerKeysID, kServerIdKey), id, false);
    values->SetLong(kServerKeysID, kServerSlotKey, slot, false);
    Entry& entry = mSlots[size_t(slot)];
    // Must come before the new id is set, because it deletes the file named by the old one.
    Release(entry);
    entry.values = std::move(values);
    // The cache owns the handle from here on and disposes of it in Release or in the destructor.
    entry.picture = picture;
    entry.id = id;
    mNextSlot = (slot + 1) % SlotCount();
    return id;
}

const TServerCache::Entry* TServerCache::Find(int32_t slot, uint32_t id) const {
    if (slot < 0 || slot >= SlotCount()) return nullptr;
    const Entry& entry = mSlots[size_t(slot)];
    // A slot refilled since then holds another id, so a late request gets null and not a newer
    // page.
    return entry.values && entry.id == id ? &entry : nullptr;
}

void TServerCache::CacheFileName(uint32_t id, LString& name) {
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%lu.jpg", static_cast<unsigned long>(id));
    name.AssignRaw(text, size_t(length));
}

bool TServerCache::WriteImageFile(uint32_t id, Handle picture) {
    if (picture == nullptr) return false;
    FSSpec spec;
    if (!CacheFileSpec(id, spec)) return false;
    return SaveFileSafely(spec, *picture, GetMemoryHandleSize(picture), kCacheCreator, kJpegType) == 0;
}

void TServerCache::DeleteImageFile(uint32_t id) {
    FSSpec spec;
    if (CacheFileSpec(id, spec)) (void)DeleteFileSpec(spec);
}
