#pragma once
// One picture hung on the sky: four corner directions (equatorial frame), the centre, the
// sizes and rotation derived from them, the catalogue data shown for it, and the two
// textures its picture is drawn through.
#include <cstdint>
#include <memory>

#include "foundation/core/lstring.h"
#include "foundation/geometry/vectors.h"

class LStream;
class TTexture;
class TValueList;

// The textures live where pictures are drawn; the native build makes none.
struct TImageTextureDeleter {
    void operator()(TTexture* texture) const;
};

constexpr uint8_t kImageTypeNone = 13;
constexpr uint8_t kImageConstellationNone = 100;
constexpr uint8_t kImageConstellationCount = 89;
constexpr int16_t kImageMagnitudeUnknown = 1000;
constexpr double kImageNoFieldOfView = -1.0;
// The Messier list, whose numbers are Messier numbers.
constexpr int32_t kMessierImageKind = 7500;

// The smallest side an image may have (radians), and the largest (w/2)² + (h/2)² its
// corners can be built for; resizes stop short of both.
constexpr double kImageMinimumSize = 1e-6;
constexpr double kImageSizeLimit = 0.98;

constexpr int16_t kImageTypeNamesListID = 10045;
constexpr int16_t kImageTypeKeysListID = 10127;
constexpr int16_t kImageLabelTextsListID = 13000;
constexpr int16_t kImageLabelTemplateItem = 112;

// What an editing key did: the undo kind (2 to 6), 0 for a key that changes nothing and 1
// for the key that only sets the preferred field.
enum class TImageEdit : uint8_t { kNone = 0, kFieldOfView = 1, kGrow = 2, kShrink = 3, kRotate = 4, kMove = 5, kMirror = 6 };

class TImageObject {
public:
    TImageObject();
    TImageObject(const TCartesian& centre, double size, uint8_t type, uint8_t constellation, int32_t number,
                 int16_t magnitude, double distance, const LString& name, const LString& commonName,
                 const LString& designation);
    virtual ~TImageObject();
    TImageObject(const TImageObject&) = delete;
    TImageObject& operator=(const TImageObject&) = delete;

    // A copy without textures; the last edit key stays this image's own.
    void CopyFrom(const TImageObject& other);

    TTexture* GetLargeTexture();
    TTexture* GetSmallTexture();
    bool HasTextures() const { return mLarge != nullptr || mSmall != nullptr; }
    // The next draw loads the picture again.
    void PurgeTextures();

    // The binary record: 84 bytes plus the three strings.
    void WriteTo(LStream& stream) const;
    void ReadFrom(LStream& stream);

    // The value-list form under the image's own number; the reader answers false when the
    // position or size is missing, incomplete or unusable.
    void WriteToValueList(TValueList& list, bool dropFieldOfView) const;
    bool ReadFromValueList(const TValueList& list, int32_t keyNumber, int32_t objectNumber, const LString& defaultName);
    static void MakeValueKey(int32_t number, int16_t field, LString& key);

    // Name, common name or both through the label template.
    void GetLabelText(LString& out, bool withName, bool withCommonName, bool commonNameFirst) const;

    // ---- placement ----
    // Corners from centre, sizes and rotation: mode 0 keeps the handedness, 1 normal, 2
    // mirrored.
    void RecomputeCorners(int mode);
    void SetSize(double width, double height);
    void SetFromCorners();
    void UpdateRadius();
    // 1 normal, 2 mirrored, read from the corners.
    int GetHandedness() const;
    // Where the image is labelled and picked.
    void GetDirection(TCartesian& out, bool messierList) const;
    double GetPickRadius() const;

    void Move(bool aboutPolarAxis, bool positive, double step);
    void Resize(bool widthNotHeight, bool grow, double step);
    void Rotate(bool positive, double step);
    void MirrorLeftRight();
    void MirrorTopBottom();
    // One editing key (either case; arrows 28 to 31) with the step of the view; the last
    // key is remembered so that a repeated key extends the previous undo step.
    TImageEdit ApplyEditKey(unsigned char key, double step, bool& newUndoStep);
    // The step of the editing keys for a view of that many pixels per radian.
    double EditStep(double pixelsPerRadian, bool control) const;

    // ---- fields ----
    const TCartesian& Centre() const { return mCentre; }
    void SetCentre(const TCartesian& centre);
    const TCartesian& Corner(int i) const { return mCorners[size_t(i - 1)]; }
    void SetCorners(const TCartesian corners[4]);
    double Width() const { return mWidth; }
    double Height() const { return mHeight; }
    double Rotation() const { return mRotation; }
    double AngularRadius() const { return mAngularRadius; }
    double AngularDiameter() const { return 2.0 * mAngularRadius; }

    uint8_t type = kImageTypeNone;
    uint8_t constellation = kImageConstellationNone;
    int32_t number = 0;
    int16_t magnitude = kImageMagnitudeUnknown;
    float distance = -1.0f;
    LStr255 name;
    LStr255 commonName;
    LStr255 designation;
    uint8_t transparency = 0;
    int32_t reserved = 0;
    double preferredFieldOfView = kImageNoFieldOfView;
    unsigned char lastEditKey = 0;

    double GetMagnitude() const { return magnitude / 100.0; }

private:
    void DeriveFromCorners(double& width, double& height, double& rotation) const;

    std::unique_ptr<TTexture, TImageTextureDeleter> mLarge;
    std::unique_ptr<TTexture, TImageTextureDeleter> mSmall;
    TCartesian mCorners[4];
    TCartesian mCentre{1.0, 0.0, 0.0};
    double mWidth = 0.0;
    double mHeight = 0.0;
    double mRotation = 0.0;
    double mAngularRadius = 0.0;
};

// Sizes an image may take: each at least the minimum, together inside the limit.
bool IsUsableImageSize(double width, double height);

void GetImageTypeName(uint8_t type, LString& out, bool shortForm);
// The type whose value-list name is the text; none when no name matches.
uint8_t ParseImageTypeName(const LString& text);

// The common name's translation, looked up under the image's name.
void TranslateCommonName(const LString& name, LString& commonName);
