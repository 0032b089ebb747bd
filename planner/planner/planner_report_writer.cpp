// The planner panel's report of its list, and its export into a file the user names.
#include <string>

#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/refraction.h"
#include "foundation/io/safe_save.h"
#include "foundation/text/angle_text.h"
#include "foundation/time/calendar.h"
#include "foundation/time/date_text.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "framework/files/file_dialog.h"
#include "framework/windows/alert.h"
#include "location/planet_location.h"
#include "planner/events/interesting_event.h"
#include "planner/planner/planner_browser.h"
#include "planner/planner/planner_panel.h"
#include "planner/planner/planner_report.h"
#include "planner/planner/planner_settings.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/constellation_namer.h"
#include "scene/selection/selection.h"
#include "scene/situation/instant_view.h"
#include "scene/situation/situation.h"
#include "toolbox/result_codes.h"

namespace {

constexpr OSType kReportType = FourCC("TEXT");
constexpr int16_t kNoDarknessItem = 9;
constexpr int16_t kPeriodJoinItem = 8;
constexpr int16_t kMissingTimeItem = 34;
constexpr int16_t kBlankItem = 36;
constexpr int16_t kExportFailedMessage = 5;
constexpr int16_t kExportFailedExplanation = 6;
constexpr int16_t kNoSurfaceMessage = 7;
constexpr int16_t kNoSurfaceExplanation = 8;

std::string Item(int16_t list, int16_t item) { return ToStdString(LStr255(list, item)); }

TPlanetLocation* SurfaceOf(TSituation* situation) {
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    return location != nullptr && location->GetKind() == kLocationKindSurface ? dynamic_cast<TPlanetLocation*>(location)
                                                                                : nullptr;
}

std::string LocalTimeText(const TPlannerPanel& panel, double time) {
    LStr255 text;
    panel.FormatLocalTime(time, text);
    return ToStdString(text);
}

}  // namespace

std::string TPlannerPanel::MakeReport(bool tabs) {
    TPlanetLocation* place = SurfaceOf(mSituation);
    if (place == nullptr) return {};
    auto entry = [this](double time) { return LocalTimeText(*this, time); };
    auto eventTime = [&](double time, int32_t status) {
        if (status == kPlannerTimed) return entry(time);
        LStr255 text;
        GetEventStatusText(text, status);
        return ToStdString(text);
    };
    // A dark interval with one end not found shows that end as missing, not as a time.
    auto darkTime = [&](double time) {
        return mHasDarkWindow && time != kNoTime ? entry(time) : Item(kObjectListNamesListID, kNoDarknessItem);
    };
    auto periodEnd = [&](double time) {
        double local = time;
        place->AddUTCOffset(local);
        DateTimeRecord date;
        JulianDayToDate(local, &date);
        LStr255 text;
        FormatTime(date, text, true, 0);
        return ToStdString(text);
    };

    TPlannerReportHeader header;
    header.period = periodEnd(mDayStart) + Item(kObjectListNamesListID, kPeriodJoinItem) + periodEnd(mDayEnd);
    LStr255 text;
    place->DescribePlace(text, false);
    header.place = ToStdString(text);
    FormatLatitude(place->GetLatitude(), text, true, 0);
    header.latitude = ToStdString(text);
    FormatLongitude(place->GetLongitude(), text, true, 0);
    header.longitude = ToStdString(text);
    header.sunset = eventTime(mSunset, mSunsetStatus);
    header.darkStart = darkTime(mDarkStart);
    header.darkEnd = darkTime(mDarkEnd);
    header.sunrise = eventTime(mSunrise, mSunriseStatus);
    header.moonrise = eventTime(mMoonrise, mMoonriseStatus);
    header.moonset = eventTime(mMoonset, mMoonsetStatus);
    header.phase = ToStdString(mMoonPhaseName);

    std::vector<TPlannerReportRow> rows;
    const std::string blank = Item(kObjectListNamesListID, kBlankItem);
    TSituation* working = GetComputingSituation() != nullptr ? GetComputingSituation() : mSituation;
    for (uint32_t i = 1; mBrowser != nullptr && i <= mBrowser->GetRows().GetCount(); ++i) {
        TPlannerReportRow row;
        if (auto* event = dynamic_cast<TEventItem*>(mBrowser->RowAt(i))) {
            row.kind = TPlannerReportRow::kEvent;
            row.fields.fill(blank);
            row.fields[0] = ToStdString(event->GetTitle());
            row.fields[1] = ToStdString(event->GetDescription());
            row.fields[3] = entry(event->GetTime());
        } else if (auto* object = dynamic_cast<TPlannerSelectionItem*>(mBrowser->RowAt(i))) {
            row.kind = TPlannerReportRow::kObject;
            FillObjectRow(*object, *working, row.fields);
        }
        rows.push_back(std::move(row));
    }
    return FormatPlannerReport(header, rows, tabs);
}

// An object row's values, each at the row's own instant, seen through a view at it: the
// working situation's clock stays where it was. A row without a time (a moonset that is not in
// this day) shows the day's events and nothing that needs an instant.
void TPlannerPanel::FillObjectRow(const TPlannerSelectionItem& object, TSituation& working,
                                  std::array<std::string, kReportColumnCount>& fields) {
    const std::string missing = Item(kObjectListNamesListID, kMissingTimeItem);
    auto entry = [this](double time) { return LocalTimeText(*this, time); };
    const double t = object.GetTime();
    const TSelection& s = *object.GetObject();
    LStr255 text;
    int32_t riseStatus = 0, setStatus = 0;
    double rise = kNoTime, transit = kNoTime, set = kNoTime;
    ComputeObjectEvents(s, riseStatus, setStatus, rise, transit, set);
    fields[4] = riseStatus == kPlannerTimed ? entry(rise) : missing;
    fields[5] = setStatus == kPlannerTimed ? entry(set) : missing;
    fields[6] = transit == kNoTime ? missing : entry(transit);
    s.GetListName(text, &working);
    fields[0] = ToStdString(text);
    s.GetTypeName(text);
    fields[1] = ToStdString(text);
    if (t < 0.0) {
        for (size_t column : {2u, 3u, 7u, 8u, 9u, 10u, 11u, 12u}) fields[column] = missing;
        return;
    }
    const TInstantView at(working, t);
    TCartesian direction;
    s.GetDirection(&working, direction, 0.0);
    LStr255 constellation;
    NameConstellationAt(direction, constellation);
    fields[2] = ToStdString(constellation);
    fields[3] = entry(t);
    text.AssignDouble(s.GetVisualMagnitude(&working), 'f', 1);
    fields[7] = ToStdString(text);
    TSpherical horizon;
    s.GetPositionInSystem(horizon, &working);
    TCartesian equatorial = direction;
    if (working.GetLocalizer() != nullptr) working.GetLocalizer()->ApplyForward(equatorial);
    TSpherical radec;
    radec.SetFromCartesian(equatorial);
    FormatAngleForStyle(radec.longitude, text, false);
    fields[8] = ToStdString(text);
    FormatDeclinationForStyle(radec.latitude, text, false);
    fields[9] = ToStdString(text);
    FormatAngleBySwitch(AzimuthOfHorizonLongitude(horizon.longitude), text, false);
    fields[10] = ToStdString(text);
    FormatAngleStyled(horizon.latitude, text, false, 4);
    fields[11] = ToStdString(text);
    // The Sun's altitude as seen, as the object's above it.
    double sunAltitude = mSun ? mSun->ComputeVisibility(&working, t) : 0.0;
    if (mSun && working.GetLocalizer() != nullptr && working.GetLocalizer()->RefractsSky())
        sunAltitude = ApparentAltitude(sunAltitude);
    FormatAngleStyled(sunAltitude, text, false, 4);
    fields[12] = ToStdString(text);
}

bool TPlannerPanel::ExportReport(int32_t format) {
    // With no place on a body's surface there is no report: the user is told before naming
    // a file that would only be told so after.
    if (!CanReport()) return false;
    FileDialogRecord dialog;
    dialog.SetFilterForType(kReportType);
    FSSpec spec{};
    LStr255 name;
    const LStr255 suggested(format == kPlannerExportTabs ? "PlannerTabDelimited.txt" : "Planner.txt");
    if (!dialog.AskSave(spec, name, suggested, nullptr)) return false;
    return WriteReportFile(spec, format);
}

bool TPlannerPanel::CanReport() const {
    if (SurfaceOf(mSituation) != nullptr) return true;
    ShowListNoteAlert(kPlannerRowTextsListID, kNoSurfaceMessage, kNoSurfaceExplanation);
    return false;
}

bool TPlannerPanel::WriteReportFile(const FSSpec& file, int32_t format) {
    if (!CanReport()) return false;
    // Any format but the tab-delimited one writes the plain form.
    const std::string report = MakeReport(format == kPlannerExportTabs);
    // Written beside the target and swapped in: a failed write leaves the old file whole. Its
    // name tells its type, so no side record of the type is left beside it.
    if (SaveFileSafely(file, report.data(), int32_t(report.size()), 0, 0) != noErr) {
        ShowListNoteAlert(kPlannerRowTextsListID, kExportFailedMessage, kExportFailedExplanation);
        return false;
    }
    return true;
}
