/*
 * Keeps one list of live holds, so that a change in an image list reaches each hold on it. The
 * constructor enters a hold and the destructor takes it out; the two Note functions walk the list,
 * and Get turns the number back into an image.
 */
#include "layers/images/image_references.h"

#include <algorithm>
#include <vector>

#include "layers/images/image_handler.h"

namespace {
// Every live hold; the user interface's thread alone makes and drops them.
std::vector<TImageReference*>& Holds() {
    static std::vector<TImageReference*> holds;
    return holds;
}
}  // namespace

TImageReference::TImageReference(TImageLH* handler, int32_t number) : mHandler(handler), mNumber(number) {
    Holds().push_back(this);
}

TImageReference::~TImageReference() {
    auto& holds = Holds();
    holds.erase(std::remove(holds.begin(), holds.end(), this), holds.end());
}

TImageObject* TImageReference::Get() const {
    if (IsGone() || mNumber > mHandler->GetImageCount()) return nullptr;
    return mHandler->GetImage(mNumber);
}

void TImageReference::NoteImageDeleted(const TImageLH* handler, int32_t number) {
    for (TImageReference* hold : Holds()) {
        if (hold->mHandler != handler) continue;
        // With image 3 deleted, a hold on 3 becomes 0, one on 5 becomes 4, and one on 2 stays.
        if (hold->mNumber == number) hold->mNumber = 0;
        else if (hold->mNumber > number) --hold->mNumber;
    }
}

void TImageReference::NoteListGone(const TImageLH* handler) {
    for (TImageReference* hold : Holds())
        if (hold->mHandler == handler) hold->mHandler = nullptr;
}
