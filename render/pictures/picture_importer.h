#pragma once
// The media layer's picture import: a picture file decoded once at its natural size, then
// drawn into a 32-bit RGBA pixel block through a matrix that scales, shifts and turns it by
// quarter turns, so that a long picture can be cut into pieces that each fill a buffer.
#include <cstdint>

#include "render/pixels/pixel_block.h"
#include "toolbox/file_spec.h"
#include "toolbox/pict_record.h"

// x' = a x + c y + tx, y' = b x + d y + ty (x across, y down), applied to the picture.
struct TPictureMatrix {
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;

    void SetIdentity() { *this = TPictureMatrix{}; }
    // Each acts after what the matrix already does.
    void Scale(double sx, double sy);
    void Translate(double dx, double dy);
    // A quarter turn about (0, 0).
    void RotateQuarter();
    // The picture point under a block point; false for a matrix that cannot be inverted.
    bool Invert(double x, double y, double& u, double& v) const;
};

class TPictureImporter {
public:
    // fnfErr when the file cannot be read, kPictBadFormat when no decoder takes it.
    OSErr Open(const FSSpec& spec);
    bool IsOpen() const { return mImage.width > 0 && mImage.height > 0; }
    // Width and height in pixels (0 before a picture is open).
    int32_t NaturalWidth() const { return mImage.width; }
    int32_t NaturalHeight() const { return mImage.height; }
    void SetMatrix(const TPictureMatrix& matrix) { mMatrix = matrix; }
    // Fills the whole 'RGBA' block: each pixel the mean of the picture pixels under it, alpha
    // as the picture has it; parts off the picture become transparent black. paramErr
    // without a picture or a block of that format.
    OSErr Draw(const TPixelBlock& block) const;
    void Close() { mImage = PictPixels{}; }

private:
    PictPixels mImage;   // 0xAARRGGBB
    TPictureMatrix mMatrix;
};
