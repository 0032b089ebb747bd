#pragma once
// One constellation's artwork: where its picture lies on the sky (a centre and four corner
// directions in the catalogue frame, read from the artwork file) and the picture itself,
// loaded at a quarter, half or full resolution as its size on the screen asks. Corner 1 is
// the picture's top-left pixel, 2 its top-right, 3 its bottom-left and 4 its bottom-right.
//
// The artwork file: a kind byte 9, the 89 records of 74 bytes in entry order, an end marker
// 123456789. A record: the centre and the four corners packed (three signed 32-bit, unit
// vector x 2^31), value A (16.16 fixed), value B (16-bit), the corner scale and value C
// (32-bit whole numbers); A, B and C are kept and written back.
#include <array>
#include <cstdint>
#include <memory>

#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "toolbox/file_spec.h"

class LStream;
class TGridProjection;
class TTexture;

constexpr uint8_t kArtworkFileKind = 9;
constexpr int32_t kArtworkEndMarker = 123456789;
constexpr int32_t kArtworkRecordSize = 74;
constexpr int16_t kArtworkFolderItem = 2;    // of string list 10046: the pictures' folder
constexpr int16_t kArtworkSuffixItem = 3;    // and their file suffix

// Where one frame puts a picture, and at which resolution.
struct TIllustrationPlan {
    // Top-left, bottom-left, bottom-right, top-right on the screen (corners 1, 3, 4, 2).
    std::array<FPoint, 4> quad;
    double measure = 0;     // the projected diagonal measure
    uint8_t level = 2;      // 0 quarter, 1 half, 2 full size
};

// Textures exist where pictures are drawn only; their deletion is defined there.
struct TIllustrationTextureDeleter {
    void operator()(TTexture* texture) const;
};

class TSkyIllustration {
public:
    TSkyIllustration();
    virtual ~TSkyIllustration();
    TSkyIllustration(const TSkyIllustration&) = delete;
    TSkyIllustration& operator=(const TSkyIllustration&) = delete;

    void ReadFromStream(LStream& stream);
    void WriteToStream(LStream& stream) const;

    // The picture file in the artwork folder (created when missing) by name; the look-up
    // result is kept (0 found). Nothing is stored when the folder cannot be had.
    void ResolveImageFile(const LString& name);
    // Looked up on first use with the entry's name; a failed look-up is never repeated.
    bool HasPicture();

    // The placement for this frame, false when the picture is not to be drawn: a corner
    // behind the viewer, wider than 3000 pixels, off the view, or smaller than 15 pixels.
    bool Plan(TGridProjection& projection, const FRect& view, int32_t detail, bool crowded,
              TIllustrationPlan& plan) const;
    // After a load at a level: the full-size extent follows from the loaded size.
    void NoteLoadedSize(uint8_t level, int32_t width, int32_t height);
    // A picture magnified more than 20 times is not drawn.
    static bool IsOverMagnified(double measure, int32_t loadedWidth, int32_t loadedHeight);

    // Null until the drawing first gives the picture a texture.
    TTexture* GetTexture() const { return mTexture.get(); }
    void SetTexture(TTexture* texture) { mTexture.reset(texture); }
    const FSSpec& GetFile() const { return mFile; }
    int16_t GetLookupResult() const { return mLookup; }
    void SetNameItem(int32_t item) { mNameItem = item; }
    int32_t GetNameItem() const { return mNameItem; }
    const TCartesian& GetCentre() const { return mCentre; }
    const TCartesian& GetCorner(int k) const { return mCorners[size_t(k - 1)]; }
    void SetPlacement(const TCartesian& centre, const std::array<TCartesian, 4>& corners);
    double GetCornerScale() const { return mCornerScale; }
    void SetCornerScale(double scale) { mCornerScale = scale; }
    double GetValueA() const { return mValueA; }
    double GetValueC() const { return mValueC; }
    int16_t GetValueB() const { return mValueB; }
    int32_t GetFullWidth() const { return mFullWidth; }
    int32_t GetFullHeight() const { return mFullHeight; }

private:
    std::unique_ptr<TTexture, TIllustrationTextureDeleter> mTexture;
    TCartesian mCentre;
    std::array<TCartesian, 4> mCorners;
    double mValueA = 0.0001;
    double mValueC = 1000.0;
    int16_t mValueB = 0;
    double mCornerScale = 1.0;
    int32_t mNameItem = 0;
    int32_t mFullWidth = -1;
    int32_t mFullHeight = -1;
    FSSpec mFile{};
    int16_t mLookup = -1;
};
