#pragma once
// A hold on one image of a list by its number that follows the image: when an earlier
// image of the list is deleted the number moves down with it, and when its own image is
// deleted, or the list goes, the hold is empty. Editors and their undo steps keep images
// this way, never by pointer, since another editor may delete images meanwhile.
#include <cstdint>

class TImageLH;
class TImageObject;

class TImageReference {
public:
    TImageReference(TImageLH* handler, int32_t number);
    ~TImageReference();
    TImageReference(const TImageReference&) = delete;
    TImageReference& operator=(const TImageReference&) = delete;

    // The image now, or null when it is gone.
    TImageObject* Get() const;
    TImageLH* GetHandler() const { return mHandler; }
    int32_t GetNumber() const { return mNumber; }
    bool IsGone() const { return mHandler == nullptr || mNumber <= 0; }

    // The list tells every hold on it.
    static void NoteImageDeleted(const TImageLH* handler, int32_t number);
    static void NoteListGone(const TImageLH* handler);

private:
    TImageLH* mHandler;
    int32_t mNumber;
};
