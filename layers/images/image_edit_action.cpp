/*
 * Exchanges a stored outline and transparency with those of the image, so one Toggle serves undo
 * and redo alike and two in a row cancel out.
 */
#include "layers/images/image_edit_action.h"
#include "layers/layers_services.h"

#include <utility>

#include "layers/images/image_object.h"

namespace {
}


TImageEditAction::TImageEditAction(TImageLH* handler, int32_t number, const TImageObject& before, uint8_t undoKind)
    : TToggler(kImageEditTextsListID, undoKind, true),
      mImage(handler, number),
      mCentre(before.Centre()),
      mTransparency(before.transparency) {
    // Corner counts from 1 and the array from 0, so mCorners[0] holds Corner(1).
    for (int i = 0; i < 4; ++i) mCorners[i] = before.Corner(i + 1);
}

void TImageEditAction::Toggle() {
    TImageObject* image = mImage.Get();
    if (image == nullptr) return;
    // The present values must be read before the setters below overwrite them; they become the
    // next toggle's values.
    TCartesian corners[4] = {image->Corner(1), image->Corner(2), image->Corner(3), image->Corner(4)};
    TCartesian centre = image->Centre();
    const uint8_t transparency = image->transparency;
    // The sizes and rotation are derived again from the corners put back, so the next
    // edit starts from the outline shown.
    image->SetCentre(mCentre);
    image->SetCorners(mCorners);
    image->transparency = mTransparency;
    image->PurgeTextures();
    std::copy(corners, corners + 4, mCorners);
    mCentre = centre;
    mTransparency = transparency;
    if (const auto refresh = LayersServices().refreshImageViews) refresh();
}
