#pragma once
// The undoable step of an image's editing keys: the outline (corners and centre) and the
// transparency from before the step. Undo and redo swap them with the image's own. The
// image is held by its number, so a step whose image was deleted does nothing.
#include <cstdint>

#include "foundation/geometry/vectors.h"
#include "foundation/messaging/toggler.h"
#include "layers/images/image_references.h"

constexpr int16_t kImageEditTextsListID = 13001;   // redo texts; 13002 the undo texts

class TImageEditAction : public TToggler {
public:
    // before: the image as it was before the step (its outline and transparency are copied).
    TImageEditAction(TImageLH* handler, int32_t number, const TImageObject& before, uint8_t undoKind);

    uint32_t GetKind() const override { return 'IMAG'; }
    bool RedoAllowed() const override { return !mImage.IsGone() && TToggler::RedoAllowed(); }
    bool UndoAllowed() const override { return !mImage.IsGone() && TToggler::UndoAllowed(); }
    void Toggle() override;

private:
    TImageReference mImage;
    TCartesian mCorners[4];
    TCartesian mCentre;
    uint8_t mTransparency;
};
