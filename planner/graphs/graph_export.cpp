// The graph's text export: a line of column titles, then one tab-separated line per instant
// across the span, each field followed by a tab, lines ending in CR LF. Each graphed object
// has its own value column; the highest of them stands beside the reference.
#include <algorithm>
#include <limits>
#include <string>

#include "foundation/core/lstring.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/text/angle_text.h"
#include "foundation/time/calendar.h"
#include "foundation/time/date_text.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "planner/graphs/graph_texts.h"
#include "planner/graphs/graphing_engine.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/instant_view.h"
#include "scene/situation/situation.h"
#include "foundation/geometry/unit_factors.h"

namespace {

constexpr int32_t kExportSteps = 100;

void Field(std::string& out, const LString& text) {
    // A tab, CR or LF inside a name would split its line or field.
    for (int i = 1; i <= int(text.Length()); ++i) {
        const char c = char(text[uint8_t(i)]);
        out.push_back(c == '\t' || c == '\r' || c == '\n' ? ' ' : c);
    }
    out.push_back('\t');
}

constexpr int16_t kExportDecimals = 6;

void Number(std::string& out, double value) {
    LStr255 text;
    text.AssignDouble(value, 'f', kExportDecimals);
    Field(out, text);
}

void Empty(std::string& out) { out.push_back('\t'); }

// The titles of the columns, in the line's own form: six for the instant and the reference,
// seven more for each graphed object.
void TitleLine(std::string& out, int32_t objects) {
    for (int16_t item = kGraphFirstExportTitle; item < kGraphFirstExportTitle + 6; ++item)
        Field(out, LStr255(kGraphTextsListID, item));
    for (int32_t k = 0; k < objects; ++k)
        for (int16_t item = kGraphFirstObjectTitle; item < kGraphFirstObjectTitle + 6; ++item) {
            Field(out, LStr255(kGraphTextsListID, item));
            if (item == kGraphFirstObjectTitle) Field(out, LStr255(kGraphTextsListID, kGraphObjectValueTitle));
        }
    out += "\r\n";
}

// A direction of the horizon frame gives its azimuth as the sky and every other reader shows
// it, from north through east.
void Direction(std::string& out, const TCartesian& v, bool horizon = false) {
    TSpherical s;
    s.SetFromCartesian(v);
    // Round the circle: north is 0, never 360.
    const double around = horizon ? AzimuthOfHorizonLongitude(s.longitude) : s.longitude;
    Number(out, WrapTurnForText(around, 360.0, kExportDecimals) * kDegreesPerRadian);
    Number(out, s.latitude * kDegreesPerRadian);
}

// Object k's value in the quantity's own unit (degrees for angles, the magnitude, AU); not a
// number where the object has none.
float ExportValue(const GraphSample& sample, int32_t k) {
    const float raw = sample.quantity == kGraphApparentSize ? sample.radii[k] : sample.values[k];
    if (!IsKnownGraphValue(raw) || (sample.quantity == kGraphApparentSize && raw == kGraphNoRadius))
        return std::numeric_limits<float>::quiet_NaN();
    if (sample.quantity == kGraphMagnitude) return -raw;
    if (sample.quantity == kGraphDistance) return raw;
    return float(raw * kDegreesPerRadian);
}

void NumberOrEmpty(std::string& out, float value) {
    // A value nobody has is left empty, as the plot leaves it out.
    if (IsKnownGraphValue(value)) Number(out, value);
    else Empty(out);
}

}  // namespace

// The largest value of the objects (the brightest for magnitudes), with no floor: the plot's
// floor (the horizon for altitudes) would write a false 0 where every object stands below it.
// Not a number where no object has a value.
float TGraphingEngine::ComputeGroupValue(const GraphSample& sample) const {
    const int32_t n = std::min(mSituation->GetSelectionList().GetCount(), kGraphCurveCount);
    auto raw = [&](int32_t k) { return sample.quantity == kGraphApparentSize ? sample.radii[k] : sample.values[k]; };
    int32_t highest = -1;
    for (int32_t k = 0; k < n; ++k)
        if (IsKnownGraphValue(ExportValue(sample, k)) && (highest < 0 || raw(k) > raw(highest))) highest = k;
    return highest < 0 ? std::numeric_limits<float>::quiet_NaN() : ExportValue(sample, highest);
}

void TGraphingEngine::WriteExportRow(double julianDay, int32_t quantity, std::string& out) {
    const TInstantView at(*mSituation, julianDay);
    const double t = mSituation->GetTime()->GetJulianDay();
    Number(out, t);
    DateTimeRecord date;
    JulianDayToDate(t, &date);
    LStr255 dateText, timeText;
    FormatDateTime(date, dateText, timeText, false, 1);
    Field(out, dateText);
    Field(out, timeText);
    TSelectionList& list = mSituation->GetSelectionList();
    // The reference is always object 1's direction; with no object there is none.
    TCartesian reference;
    GraphSample sample;
    sample.time = t;
    sample.quantity = quantity;
    if (list.GetCount() > 0) {
        ComputeSample(sample, reference, false, false);
        NumberOrEmpty(out, ComputeGroupValue(sample));
        list.GetItem(0)->GetDirection(mSituation.get(), reference, 0.0);
        Direction(out, reference);
    } else {
        Empty(out);
        Empty(out);
        Empty(out);
    }
    TLocalizer* localizer = mSituation->GetLocalizer();
    for (int32_t k = 0; k < list.GetCount(); ++k) {
        const TSelection* object = list.GetItem(k);
        LStr255 name;
        object->GetName(name, mSituation.get());
        TCartesian direction, local;
        object->GetDirection(mSituation.get(), direction, 0.0);
        Field(out, name);
        // Objects past the twelfth are not sampled and have no value.
        NumberOrEmpty(out, k < kGraphCurveCount ? ExportValue(sample, k) : std::numeric_limits<float>::quiet_NaN());
        Number(out, AngleBetween(direction, reference, false) * kDegreesPerRadian);
        Direction(out, direction);
        localizer->Convert(kFrameJ2000, kFrameLocal, direction, local);
        localizer->ApplyRefraction(local);
        Direction(out, local, true);
    }
    out += "\r\n";
}

std::string TGraphingEngine::MakeExportText(double centre, int32_t quantity) {
    std::string out;
    TitleLine(out, mSituation->GetSelectionList().GetCount());
    const double step = mSpan / kExportSteps;
    for (int32_t i = -kExportSteps / 2; i <= kExportSteps / 2; ++i) WriteExportRow(centre + i * step, quantity, out);
    // The next frame samples afresh at its own times.
    Invalidate();
    return out;
}
