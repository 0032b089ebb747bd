// The graph's text export: a line of column titles, then one tab-separated line per instant
// across the span, each field followed by a tab, lines ending in CR LF.
#include <algorithm>
#include <limits>
#include <string>

#include "foundation/core/lstring.h"
#include "foundation/geometry/angle_functions.h"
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

void Number(std::string& out, double value) {
    LStr255 text;
    text.AssignDouble(value, 'f', 6);
    Field(out, text);
}

void Empty(std::string& out) { out.push_back('\t'); }

// The titles of the columns, in the line's own form: six for the instant and the reference,
// six more for each graphed object.
void TitleLine(std::string& out, int32_t objects) {
    for (int16_t item = kGraphFirstExportTitle; item < kGraphFirstExportTitle + 6; ++item)
        Field(out, LStr255(kGraphTextsListID, item));
    for (int32_t k = 0; k < objects; ++k)
        for (int16_t item = kGraphFirstObjectTitle; item < kGraphFirstObjectTitle + 6; ++item)
            Field(out, LStr255(kGraphTextsListID, item));
    out += "\r\n";
}

// A direction of the horizon frame gives its azimuth as the sky and every other reader shows
// it, from north through east.
void Direction(std::string& out, const TCartesian& v, bool horizon = false) {
    TSpherical s;
    s.SetFromCartesian(v);
    Number(out, (horizon ? AzimuthOfHorizonLongitude(s.longitude) : s.longitude) * kDegreesPerRadian);
    Number(out, s.latitude * kDegreesPerRadian);
}

}  // namespace

// The largest value of the objects in the quantity's own unit (degrees for angles, the
// magnitude, AU), with no floor: the plot's floor (the horizon for altitudes) would write a
// false 0 where every object stands below it. Not a number where no object has a value.
float TGraphingEngine::ComputeGroupValue(double julianDay, int32_t quantity, TCartesian& reference) {
    GraphSample sample;
    sample.time = julianDay;
    sample.quantity = quantity;
    ComputeSample(sample, reference, false, false);
    const int32_t n = std::min(mSituation->GetSelectionList().GetCount(), kGraphCurveCount);
    float top = std::numeric_limits<float>::quiet_NaN();
    for (int32_t k = 0; k < n; ++k) {
        const float value = quantity == kGraphApparentSize ? sample.radii[k] : sample.values[k];
        if (quantity == kGraphApparentSize && value == kGraphNoRadius) continue;
        if (IsKnownGraphValue(value) && (!IsKnownGraphValue(top) || value > top)) top = value;
    }
    if (!IsKnownGraphValue(top)) return top;
    if (quantity == kGraphMagnitude) return -top;
    if (quantity == kGraphDistance) return top;
    return float(top * kDegreesPerRadian);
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
    if (list.GetCount() > 0) {
        // A value nobody has is left empty, as the plot leaves it out.
        const float value = ComputeGroupValue(t, quantity, reference);
        if (IsKnownGraphValue(value)) Number(out, value);
        else Empty(out);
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
