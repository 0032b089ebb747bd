/*
 * Turns one text entry of the picture list into a picture's settings and answers when, how large
 * and where it is drawn. The constructor sets defaults, overwrites those the entry gives, then
 * forces the distances into a consistent order. IsDue, ScaleAt and Place rely on that order and
 * change nothing, so a drawing routine can ask them in turn. The lookup status links the two
 * sides: a file name that is not bare is refused at construction, and IsDue then keeps the picture
 * out of every draw.
 */
#include "layers/overlay_pictures/overlay_image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/io/find_data_file.h"
#include "foundation/values/value_list.h"

namespace {

constexpr int16_t kDefaultPictureItem = 4;
constexpr size_t kFieldCount = 11;

// The description's fields, split at commas and trimmed of blanks.
std::vector<LStr255> SplitFields(const LString& description) {
    std::vector<LStr255> fields;
    LStr255 field;
    const auto finish = [&] {
        field.StripLeadingBlanks();
        field.StripTrailingBlanks();
        fields.push_back(field);
        field.AssignRaw(nullptr, 0);
    };
    // LString counts characters from 1. Reading stops once eleven fields are complete, so text
    // after an eleventh comma is ignored.
    for (int i = 1; i <= description.Length() && fields.size() < kFieldCount; ++i) {
        if (description[i] == ',')
            finish();
        else
            field.AppendChar(description[i]);
    }
    // The last field has no comma after it and is closed here: "a,b" yields "a" in the loop and
    // "b" now.
    if (fields.size() < kFieldCount) finish();
    return fields;
}

// A number, or the integer value of the list's key of that name.
int32_t ReadNamedInteger(const LString& field, const TValueList& list) {
    // The plain number is the fallback, and a key of that name in the list replaces it.
    int32_t value = field.ToLong();
    list.GetLong(field, value);
    return value;
}

bool IsKnownTransferMode(int32_t mode) { return mode == 0 || mode == 32 || mode == 35 || mode == 36 || mode == 37; }

// ClampDouble's rule: a NaN becomes the midpoint.
double ClampInto(double value, double low, double high) {
    if (std::isnan(value)) return (low + high) / 2.0;
    // std::clamp requires low <= high; raising the upper bound to at least low keeps that true.
    return std::clamp(value, low, std::max(low, high));
}

}  // namespace

TOverlayImage::TOverlayImage(const LString& description, const TValueList& list) {
    SetDefaults();
    ReadDescription(description, list);
    ClampDistances();
}

TOverlayImage::~TOverlayImage() = default;

void TOverlayImage::SetDefaults() {
    mPlacement = 0;
    mMotionRule = 2;   // shown both ways unless the description says otherwise
    mScaleWithDistance = true;
    mOnlyAroundSun = true;
    mFileName.AssignStringListItem(kOverlayPictureTextsListID, kDefaultPictureItem);
    mTransferMode = 36;
    mAppearDistance = 8.0e8;
    mFullSizeDistance = 1.0e9;
    mShrinkDistance = 1.4e9;
    mDisappearDistance = 1.8e9;
    mCutoffDistance = 9.9e10;
}

void TOverlayImage::ReadDescription(const LString& description, const TValueList& list) {
    // An entry of three characters or fewer leaves the defaults as they are.
    if (description.Length() <= 3) return;
    const std::vector<LStr255> fields = SplitFields(description);
    // A missing field and a blank one both keep the default, so "pic,,0" sets the name and the
    // third field but not the placement.
    const auto given = [&](size_t i) { return i < fields.size() && fields[i].Length() > 0; };
    if (given(0)) mFileName.Assign(fields[0]);
    if (given(1)) mPlacement = uint8_t(ReadNamedInteger(fields[1], list));
    if (given(2)) list.GetBoolean(fields[2], mScaleWithDistance);
    if (given(3)) list.GetBoolean(fields[3], mOnlyAroundSun);
    if (given(4)) {
        const int32_t mode = ReadNamedInteger(fields[4], list);
        mTransferMode = IsKnownTransferMode(mode) ? mode : 36;
    }
    if (given(5)) mMotionRule = uint8_t(ReadNamedInteger(fields[5], list));
    double* distances[] = {&mAppearDistance, &mFullSizeDistance, &mShrinkDistance, &mDisappearDistance,
                           &mCutoffDistance};
    for (size_t i = 0; i < 5; ++i) {
        if (!given(6 + i)) continue;
        const double value = fields[6 + i].ToDouble();
        // Infinities and NaN are dropped here, so the plain comparisons in ClampDistances can
        // order the values.
        if (std::isfinite(value)) *distances[i] = value;
    }
}

// The order matters: the appear distance is settled first, then the disappear distance against it,
// then the rest against both. If an entry gives only an appear distance of 3.0e9, the disappear
// distance becomes 3.9e9, the full size and shrink distances rise to 3.0e9 and the cut-off drops
// to 3.9e9.
void TOverlayImage::ClampDistances() {
    if (mAppearDistance < 1e-7) mAppearDistance = 1e-7;
    if (mDisappearDistance < mAppearDistance) mDisappearDistance = 1.3 * mAppearDistance;
    if (mCutoffDistance < mAppearDistance) mCutoffDistance = 1.3 * mAppearDistance;
    mFullSizeDistance = ClampInto(mFullSizeDistance, mAppearDistance, mDisappearDistance);
    mShrinkDistance = ClampInto(mShrinkDistance, mAppearDistance, mDisappearDistance);
    mCutoffDistance = ClampInto(mCutoffDistance, mAppearDistance, mDisappearDistance);
    // Only a bare name is looked up inside the picture folder.
    mLookupStatus = IsBareFileName(mFileName) ? kLookupNotTried : int16_t(-37);
}

bool TOverlayImage::IsDue(double d, bool movingAway, double targetDistance) const {
    // Passes while the file has not been looked up or was found; any other status rules the
    // picture out for good.
    if (mLookupStatus != kLookupNotTried && mLookupStatus != 0) return false;
    // Rule 0 shows the picture only while moving away, rule 1 only while not; other values set no
    // limit.
    if (mMotionRule == 0 && !movingAway) return false;
    if (mMotionRule == 1 && movingAway) return false;
    if (mOnlyAroundSun && !(targetDistance <= 0.5)) return false;
    return mAppearDistance <= d && d < mDisappearDistance && d < mCutoffDistance;
}

// With the default distances, 9.0e8 is halfway through the growing stretch and gives 0.5, and so
// does 1.6e9 in the shrinking one. The tests for a positive width avoid dividing by zero when two
// distances coincide. Where the stretches overlap, shrinking wins.
double TOverlayImage::ScaleAt(double d) const {
    double s = 1.0;
    if (mAppearDistance <= d && d < mFullSizeDistance && mFullSizeDistance - mAppearDistance > 0)
        s = (d - mAppearDistance) / (mFullSizeDistance - mAppearDistance);
    if (mShrinkDistance < d && d <= mDisappearDistance && mDisappearDistance - mShrinkDistance > 0)
        s = 1.0 - (d - mShrinkDistance) / (mDisappearDistance - mShrinkDistance);
    return s;
}

QDRect TOverlayImage::Place(const FRect& frame, int32_t width, int32_t height) const {
    const int32_t top = int32_t(frame.top), left = int32_t(frame.left);
    const int32_t bottom = int32_t(frame.bottom), right = int32_t(frame.right);
    // Centres the picture: a frame from 0 to 600 and a height of 200 give 300 - 100 = 200 for the
    // top.
    const int32_t midV = (top + bottom) / 2 - height / 2, midH = (left + right) / 2 - width / 2;
    int32_t v = top, h = left;
    switch (mPlacement) {
    case 0: v = midV, h = midH; break;
    case 1: v = top, h = midH; break;
    case 2: v = midV, h = right - width; break;
    case 3: v = bottom - height, h = midH; break;
    case 4: v = midV, h = left; break;
    case 6: v = top, h = right - width; break;
    case 7: v = bottom - height, h = right - width; break;
    case 8: v = bottom - height, h = left; break;
    default: break;   // 5 and any other: the top left corner
    }
    // QDRect holds 16-bit values, so each edge is limited separately instead of wrapping round.
    const auto c = [](int32_t x) { return int16_t(std::clamp(x, -32768, 32767)); };
    return QDRect{c(v), c(h), c(v + height), c(h + width)};
}
