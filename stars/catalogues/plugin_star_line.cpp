/*
 * Builds the plug-in text line by appending fields in a fixed order, and copies a finished line
 * into a plug-in's buffer.
 */
#include "stars/catalogues/plugin_star_line.h"

#include <cstring>

void BuildPlainStarPluginLine(const LString& designation, const LString& label, const TCartesian& direction,
                              int32_t level, LString& out) {
    const LStr255 separator(10081, 8);
    out.Assign(designation);
    // The separator goes ahead of each value, so the line starts with the bare designation and has
    // no separator at its end.
    auto field = [&](const LString& value) {
        out.Append(separator);
        out.Append(value);
    };
    auto real = [&](double value, int16_t decimals) { field(LStr255(value, 1, decimals)); };
    const LStr255 zero("0");
    field(zero);
    field(label);
    TSpherical angles;
    angles.SetFromCartesian(direction);
    real(angles.longitude * 57.29577951308232, 6);
    real(angles.latitude * 57.29577951308232, 6);
    real(level / 100.0, 2);
    real(0.0, 1);
    real(-99.0, 3);
    real(0.0, 2);
    real(0.0, 2);
    field(zero);
    field(zero);
}

void CopyPluginLine(const LString& line, unsigned char* buffer) {
    if (buffer == nullptr) return;
    // The extra byte is the length byte that leads the text.
    std::memcpy(buffer, line.PStringPtr(), size_t(line.Length()) + 1);
}
