#include "app/media/image_details.h"

#include <algorithm>
#include <cmath>

#include "layers/images/image_object.h"

namespace {
bool ReadNumber(const LString& text, double& out) {
    LStr255 trimmed(text);
    trimmed.StripLeadingBlanks();
    trimmed.StripTrailingBlanks();
    out = trimmed.ToDouble();
    return !std::isnan(out);
}
}  // namespace

bool ReadMagnitudeText(const LString& text, const LString& unknownText, int16_t& magnitude) {
    if (CompareByteRuns(text.TextPtr(), unknownText.TextPtr(), text.Length(), unknownText.Length()) == 0) {
        magnitude = kImageMagnitudeUnknown;
        return true;
    }
    double value = 0.0;
    if (!ReadNumber(text, value)) return false;
    magnitude = int16_t(std::trunc(std::clamp(value, kImageMagnitudeLowest, kImageMagnitudeHighest) * 100.0));
    return true;
}

bool ReadDistanceText(const LString& text, const LString& unknownText, float& distance) {
    if (CompareByteRuns(text.TextPtr(), unknownText.TextPtr(), text.Length(), unknownText.Length()) == 0) {
        distance = -1.0f;
        return true;
    }
    double value = 0.0;
    if (!ReadNumber(text, value)) return false;
    distance = float(std::clamp(value, 0.0, kImageDistanceFarthest));
    return true;
}
