// The text form of one image inside an image list file: position and distance, size and
// rotation, name and type, magnitude, field and opacity, common name, designation and the
// mirror flag, each under a key carrying the image's number.
#include <algorithm>
#include "layers/layers_services.h"
#include <cmath>

#include "foundation/core/numeric_convert.h"
#include "foundation/core/text_fields.h"
#include "foundation/geometry/clamps.h"
#include "foundation/values/value_list.h"
#include "layers/images/image_object.h"
#include "layers/images/image_texts.h"
#include "scene/scene_string_lists.h"

namespace {

constexpr double kDegrees = 57.29577951308232;
constexpr double kArcminutes = 3437.746770784939;

enum : int16_t { kPlace = 1, kSize = 2, kNameAndType = 3, kLook = 4, kCommon = 5, kDesignation = 6, kMirrored = 7 };

LStr255 Key(int32_t number, int16_t field) {
    LStr255 key;
    TImageObject::MakeValueKey(number, field, key);
    return key;
}

}  // namespace

void TImageObject::MakeValueKey(int32_t number, int16_t field, LString& key) {
    key.AssignStringListItem(kLayerMenuTextsListID, kImageKeyTemplateItem);
    LStr255 digits;
    digits.AssignLong(number);
    const uint8_t count = std::min(digits.Length(), key.Length());
    key.ReplaceRange(uint8_t(key.Length() - count + 1), count, digits.TextPtr() + (digits.Length() - count), count);
    key.Append(LStr255(kImageValueKeysListID, field));
}

void TImageObject::WriteToValueList(TValueList& list, bool dropFieldOfView) const {
    TImageObject measured;
    measured.CopyFrom(*this);

    TSpherical place;
    place.SetFromCartesian(measured.mCentre);
    TCartesian(place.longitude * kDegrees, place.latitude * kDegrees, distance).WriteToValueList(list, Key(number, kPlace));
    TCartesian(measured.mWidth * kArcminutes, measured.mHeight * kArcminutes, measured.mRotation * kDegrees)
        .WriteToValueList(list, Key(number, kSize));
    if (measured.GetHandedness() == 2) list.SetBoolean(Key(number, kMirrored), true, false);

    const double field =
        dropFieldOfView || preferredFieldOfView == kImageNoFieldOfView ? -1.0 : preferredFieldOfView * kArcminutes;
    TCartesian(magnitude / 100.0, field, (255 - transparency) / 255.0).WriteToValueList(list, Key(number, kLook));

    if (name.Length() > 0 || type != kImageTypeNone) {
        LStr255 text(name);
        LStr255 typeName;
        GetImageTypeName(type, typeName, true);
        text.AppendChar(',');
        text.Append(typeName);
        list.SetString(Key(number, kNameAndType), text, false);
    }
    if (commonName.Length() > 0) list.SetString(Key(number, kCommon), commonName, false);
    if (designation.Length() > 0) list.SetString(Key(number, kDesignation), designation, false);
}

bool TImageObject::ReadFromValueList(const TValueList& list, int32_t keyNumber, int32_t objectNumber,
                                     const LString& defaultName) {
    number = objectNumber;
    name.Assign(LStr255());
    commonName.Assign(LStr255());
    designation.Assign(LStr255());

    TCartesian place;
    if (!place.ReadFromValueList(list, Key(keyNumber, kPlace))) return false;
    TCartesian size;
    if (!size.ReadFromValueList(list, Key(keyNumber, kSize))) return false;
    // A position or size that cannot make corners drops the entry like a missing one.
    const double width = size.x / kArcminutes;
    const double height = size.y / kArcminutes;
    if (!std::isfinite(place.x) || !std::isfinite(place.y) || std::fabs(place.y) > 90.0 || !std::isfinite(size.z) ||
        !IsUsableImageSize(width, height))
        return false;

    distance = place.z == 1.0 ? -1.0f : float(place.z);
    TSpherical sph(place.x / kDegrees, place.y / kDegrees, 1.0);
    mCentre.SetFromSpherical(sph);
    mCentre.Normalize();
    mWidth = width;
    mHeight = height;
    mRotation = size.z / kDegrees;
    bool mirrored = false;
    list.GetBoolean(Key(keyNumber, kMirrored), mirrored);
    LStr255 text;
    RecomputeCorners(mirrored ? 2 : 1);

    TCartesian look;
    if (look.ReadFromValueList(list, Key(keyNumber, kLook))) {
        // A hair away from zero, as for the transparency below: a written 4.52 is 4.5199...
        // in binary, whose hundredths would truncate to 451 and lose one at every save.
        double hundredths = look.x * 100.0;
        hundredths += hundredths < 0.0 ? -1e-7 : 1e-7;
        ClampDouble(&hundredths, -32768.0, 32767.0);
        magnitude = TruncateToInt16(hundredths);
        preferredFieldOfView = look.y == -1.0 ? kImageNoFieldOfView : look.y / kArcminutes;
        if (!std::isfinite(preferredFieldOfView)) preferredFieldOfView = kImageNoFieldOfView;
        double opacity = look.z;
        ClampDouble(&opacity, 0.0, 1.0);
        // A hair above the product, so that a written transparency reads back as itself
        // (50 is written as 0.80392..., whose product falls just short of 50).
        transparency = opacity == 1.0 ? 0 : uint8_t((1.0 - opacity) * 255.0 + 1e-9);
    } else {
        magnitude = kImageMagnitudeUnknown;
        preferredFieldOfView = kImageNoFieldOfView;
        transparency = 0;
    }

    if (const auto find = LayersServices().imageConstellationAt) constellation = find(mCentre);

    if (list.GetString(Key(keyNumber, kNameAndType), text)) {
        int32_t position = 0;
        LStr255 field;
        NextCommaField(text, position, field, true);
        name.Assign(field);
        NextCommaField(text, position, field, true);
        type = ParseImageTypeName(field);
    } else {
        type = kImageTypeNone;
        name.Assign(defaultName);
    }
    if (list.GetString(Key(keyNumber, kCommon), text)) {
        commonName.Assign(text);
        TranslateCommonName(name, commonName);
    }
    if (list.GetString(Key(keyNumber, kDesignation), text)) designation.Assign(text);
    return true;
}
