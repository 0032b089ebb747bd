#pragma once
// One picture laid over the sky view while the observer's distance from the point the
// location is centred on lies in its band (light-years): it grows in from its appear
// distance, is full size between two distances, shrinks out to its disappear distance and
// is never drawn past its cut-off. Described by one entry of the picture list.
#include <cstdint>
#include <memory>

#include "foundation/core/lstring.h"
#include "foundation/geometry/points_rects.h"
#include "toolbox/file_spec.h"

class TScene;
class TTexture;
class TValueList;

// The picture list's key prefix, and the texts of the layer (statistics title, the folder
// of the list and its pictures, the list's name, the default picture name).
constexpr int16_t kOverlayPictureKeysListID = 10140;
constexpr int16_t kOverlayPictureTextsListID = 10141;
constexpr int16_t kLookupNotTried = 1000;

struct TOverlayTextureDeleter {
    void operator()(TTexture* texture) const;
};

class TOverlayImage {
public:
    // The defaults, then the description read with the list's named values.
    TOverlayImage(const LString& description, const TValueList& list);
    virtual ~TOverlayImage();
    TOverlayImage(const TOverlayImage&) = delete;
    TOverlayImage& operator=(const TOverlayImage&) = delete;

    // Draws the picture when it is due at the distance (light-years) and motion; the
    // rectangle is not used: the picture stands against the scene's frame.
    virtual void Draw(TScene* scene, intptr_t rectangle, double distance, bool movingAway);

    // Whether the picture shows at distance d (light-years) while the observer moves away
    // (or not), with the location's target that far from the origin (astronomical units).
    bool IsDue(double d, bool movingAway, double targetDistance) const;
    // The picture's scale at distance d (1 outside the growing and shrinking stretches).
    double ScaleAt(double d) const;
    // The picture's rectangle of that width and height placed against the frame.
    QDRect Place(const FRect& frame, int32_t width, int32_t height) const;

    uint8_t GetPlacement() const { return mPlacement; }
    uint8_t GetMotionRule() const { return mMotionRule; }
    bool ScalesWithDistance() const { return mScaleWithDistance; }
    bool OnlyAroundSun() const { return mOnlyAroundSun; }
    int32_t GetTransferMode() const { return mTransferMode; }
    const LStr255& GetFileName() const { return mFileName; }
    int16_t GetLookupStatus() const { return mLookupStatus; }
    double GetAppearDistance() const { return mAppearDistance; }
    double GetFullSizeDistance() const { return mFullSizeDistance; }
    double GetShrinkDistance() const { return mShrinkDistance; }
    double GetDisappearDistance() const { return mDisappearDistance; }
    double GetCutoffDistance() const { return mCutoffDistance; }

private:
    void SetDefaults();
    void ReadDescription(const LString& description, const TValueList& list);
    void ClampDistances();

    uint8_t mPlacement = 0;
    uint8_t mMotionRule = 2;
    bool mScaleWithDistance = true;
    bool mOnlyAroundSun = true;
    std::unique_ptr<TTexture, TOverlayTextureDeleter> mTexture;
    LStr255 mFileName;
    FSSpec mFileSpec{};
    int16_t mLookupStatus = kLookupNotTried;
    int32_t mTransferMode = 36;
    double mAppearDistance = 8.0e8;
    double mFullSizeDistance = 1.0e9;
    double mShrinkDistance = 1.4e9;
    double mDisappearDistance = 1.8e9;
    double mCutoffDistance = 9.9e10;
};
