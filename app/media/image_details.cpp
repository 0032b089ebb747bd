/*
 * Turns the text typed for an image's magnitude and distance into stored values. Each reader first
 * compares the text with the wording for an unknown value, then parses it as a number and clamps
 * it to the field's range. The result says whether the number was taken, pulled in or refused, and
 * a refusal leaves the caller's value alone.
 */
#include "app/media/image_details.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "layers/images/image_object.h"

namespace {

// One number and nothing after it but blanks ("12x" is none); an empty text reads as 0.
bool ReadNumber(const LString& text, double& out) {
    LStr255 trimmed(text);
    trimmed.StripLeadingBlanks();
    trimmed.StripTrailingBlanks();
    if (trimmed.Length() == 0) {
        out = 0.0;
        return true;
    }
    const std::string whole(reinterpret_cast<const char*>(trimmed.TextPtr()), trimmed.Length());
    char* end = nullptr;
    out = std::strtod(whole.c_str(), &end);
    // For "12x" the parse stops at the x, short of the end, so the text is refused. NaN is refused
    // because it cannot be ordered against the limits; an infinity passes and is clamped later.
    return end == whole.c_str() + whole.size() && !std::isnan(out);
}

bool IsUnknownText(const LString& text, const LString& unknownText) {
    return CompareByteRuns(text.TextPtr(), unknownText.TextPtr(), text.Length(), unknownText.Length()) == 0;
}

// The number within low and high, and whether it had to be pulled in.
TImageFieldReading ReadWithin(const LString& text, double low, double high, double& value) {
    if (!ReadNumber(text, value)) return TImageFieldReading::kRefused;
    // With limits -20 and 50, a typed 60 becomes 50 and is reported as pulled in.
    const double within = std::clamp(value, low, high);
    const bool pulled = within != value;
    value = within;
    return pulled ? TImageFieldReading::kPulledIn : TImageFieldReading::kTaken;
}

}  // namespace

TImageFieldReading ReadMagnitudeText(const LString& text, const LString& unknownText, int16_t& magnitude) {
    if (IsUnknownText(text, unknownText)) {
        magnitude = kImageMagnitudeUnknown;
        return TImageFieldReading::kTaken;
    }
    double value = 0.0;
    const TImageFieldReading reading = ReadWithin(text, kImageMagnitudeLowest, kImageMagnitudeHighest, value);
    // Magnitudes are stored in hundredths, cut toward zero: 8.456 gives 845. The clamped range
    // makes -2000 to 5000, which fits 16 bits.
    if (reading != TImageFieldReading::kRefused) magnitude = int16_t(std::trunc(value * 100.0));
    return reading;
}

TImageFieldReading ReadDistanceText(const LString& text, const LString& unknownText, float& distance) {
    if (IsUnknownText(text, unknownText)) {
        // -1 stands for unknown. A typed -1 cannot produce it, since it is clamped to 0.
        distance = -1.0f;
        return TImageFieldReading::kTaken;
    }
    double value = 0.0;
    const TImageFieldReading reading = ReadWithin(text, 0.0, kImageDistanceFarthest, value);
    if (reading != TImageFieldReading::kRefused) distance = float(value);
    return reading;
}
