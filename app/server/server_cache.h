#pragma once
// The image server's ring of recent pages: each slot keeps a page's values and the JPEG
// of its sky, and the JPEG is also a file "<id>.jpg" in the folder "imagecache" of the
// user's settings folder, so that a page and its picture can be fetched in two requests. A
// new page takes the oldest slot, whose file goes with it.
#include "toolbox/memory_handles.h"
#include <cstdint>
#include <memory>
#include <vector>

class TValueList;
class LString;

// The request keys (string list 10133) and commands (10134) of the server.
inline constexpr int16_t kServerKeysID = 10133;
inline constexpr int16_t kServerCommandKey = 1;
inline constexpr int16_t kServerSlotKey = 3;
inline constexpr int16_t kServerIdKey = 4;
inline constexpr int16_t kServerTemplateKey = 6;
inline constexpr int16_t kServerCommandsID = 10134;
inline constexpr int16_t kServerPageCommand = 1;
inline constexpr int16_t kServerCachedCommand = 2;
inline constexpr int16_t kServerPictureCommand = 3;
inline constexpr int16_t kServerDefaultTemplateItem = 6;

class TServerCache {
public:
    struct Entry {
        std::unique_ptr<TValueList> values;
        Handle picture = nullptr;   // JPEG bytes, or null when the sky could not be drawn
        uint32_t id = 0;
    };

    explicit TServerCache(int32_t slotCount);
    ~TServerCache();
    TServerCache(const TServerCache&) = delete;
    TServerCache& operator=(const TServerCache&) = delete;

    int32_t SlotCount() const { return int32_t(mSlots.size()); }
    // Takes the values and the picture into the next slot, after writing the slot and a
    // fresh id into the values; the slot's former entry and its file go. The id is the
    // tick count, or one more than the last id when the ticks have not moved on since.
    // Answers the id.
    uint32_t Store(std::unique_ptr<TValueList> values, Handle picture, uint32_t tick);
    // The entry in the slot when it carries the id; null otherwise (a slot out of range
    // too).
    const Entry* Find(int32_t slot, uint32_t id) const;

    // "<id>.jpg" in the cache folder, which is made when missing.
    static void CacheFileName(uint32_t id, LString& name);
    // Writes the picture as the id's file, through a temporary file: a reader never sees
    // it half written. False when nothing was written.
    static bool WriteImageFile(uint32_t id, Handle picture);
    static void DeleteImageFile(uint32_t id);

private:
    void Release(Entry& entry);

    std::vector<Entry> mSlots;
    int32_t mNextSlot = 0;
    uint32_t mLastId = 0;
    bool mHasId = false;
};
