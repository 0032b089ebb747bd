/*
 * Parses a tab-separated event line into an event's fields and answers questions that follow from
 * its kind number. GetEventBody turns the kind into a body code, KindNameItem into a string list
 * item and FindSceneFile into a file name, so a new kind has to be fitted into all three.
 * IsVisibleFrom builds on GetEventBody and tests that body against a horizon. Until ReadFromLine
 * has run, the other methods work on the defaults.
 */
#include "planner/events/interesting_event.h"
#include "planner/planner_services.h"

#include <cmath>
#include <filesystem>

#include "foundation/core/exceptions.h"
#include "foundation/core/text_fields.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/os/file_types.h"
#include "foundation/os/program_folder.h"
#include "foundation/geometry/vectors.h"
#include "foundation/time/calendar.h"
#include "foundation/time/date_stamps.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "planner/planner/planner_calculations.h"
#include "scene/selection/selection.h"
#include "scene/situation/instant_view.h"
#include "scene/situation/situation.h"
#include "foundation/geometry/unit_factors.h"

namespace {

constexpr int32_t kEarthBody = 4;
constexpr int32_t kSunBody = 1;
constexpr int32_t kMoonBody = 5;


// The bodies of kinds 200-214, 301-305 and 306-310.
constexpr int32_t kPlanetKindBodies[] = {9, 2, 3, 4, 5, 6, 9, 17, 28, 34, 37, 10, 12, 11, 13};
// Indexed by kind - 301, so the ten entries serve kinds 301 to 310; kind 300 has no entry and gets
// its body in GetEventBody.
constexpr int32_t kConjunctionBodies[] = {2, 3, 4, 5, 6, 9, 17, 28, 34, 37};

// A real of the place or field of view: a NaN, an infinity or a value beyond the limit is
// refused with the line.
double ReadBounded(const LString& field, double limit) {
    if (field.Length() == 0) return 0.0;
    const double value = field.ToDouble();
    // The test is negated because a NaN compares false with everything: value > limit would let it
    // through.
    if (!(std::fabs(value) <= limit)) ThrowLException(kAssertCode);
    return value;
}

}  // namespace

// Packs the separate kind ranges into one run of list items: 0-5 give 2-7, 100-105 give 10-15,
// 200-214 give 16-30, 300-310 give 31-41 and 400-402 give 42-44. Items 45 and 46 hold other texts,
// so a range cannot grow without moving them.
int16_t TInterestingEvent::KindNameItem(int32_t kind) {
    if (kind >= 0 && kind <= 5) return int16_t(kind + 2);
    if (kind >= 100 && kind <= 105) return int16_t(kind - 90);
    if (kind >= 200 && kind <= 214) return int16_t(kind - 184);
    if (kind >= 300 && kind <= 310) return int16_t(kind - 269);
    if (kind >= 400 && kind <= 402) return int16_t(kind - 358);
    return 0;
}

bool TInterestingEvent::GetEventBody(int32_t& code) const {
    // Set before the kind is examined, so that a kind outside the ranges still leaves the Sun's
    // code behind when the result is false.
    code = kSunBody;
    if ((kind >= 0 && kind <= 5) || (kind >= 400 && kind <= 402)) code = kSunBody;
    else if (kind >= 100 && kind <= 105) code = kMoonBody;
    else if (kind >= 200 && kind <= 214) code = kPlanetKindBodies[kind - 200];
    else if (kind == 300) code = 9;
    else if (kind >= 301 && kind <= 310) code = kConjunctionBodies[kind - 301];
    else return false;
    return true;
}

void TInterestingEvent::GetTitle(LString& out) const {
    if (title) out = *title;
    else out.AssignRaw("", 0);
}

void TInterestingEvent::GetKindName(LString& out) const {
    if (title && title->Length() > 0) {
        out = *title;
        return;
    }
    // Item 0 stands for an unnamed kind and leaves out as the caller passed it.
    if (const int16_t item = KindNameItem(kind)) out = LStr255(kInterestingEventTextsListID, item);
}

void TInterestingEvent::SetBodyByName(const LString& name) {
    const auto& find = PlannerServices().findBodyCode;
    if (!find) return;
    // A result of 0 means the name is unknown, and bodyCode then keeps its value.
    if (const int32_t code = find(name)) bodyCode = code;
}

// Reads the fields in a fixed order: date, kind, place, title, object, field of view. Members are
// assigned as the line is read, so a throw can leave the event partly filled. Empty place, title
// and object fields leave their members untouched.
void TInterestingEvent::ReadFromLine(const LString& line) {
    int32_t position = 1;
    LStr255 field;
    NextTabField(line, position, field, true);
    if (field.Length() == 0) ThrowLException(kAssertCode);
    DateTimeRecord date;
    ParseDateText(field, &date);
    const double day = DateToJulianDay(date);
    if (!(day >= 0.0 && day <= kLatestEventJulianDay)) ThrowLException(kAssertCode);
    julianDay = day;

    NextTabField(line, position, field, true);
    if (field.Length() == 0) ThrowLException(kAssertCode);
    kind = field.ToLong();

    NextTabField(line, position, field, true);
    // The place is "latitude,longitude,body" in degrees. For "51.5,-0.1" the latitude becomes
    // about 0.899 radians, and the empty third part makes the body the Earth. With the whole field
    // empty, bodyCode stays 0 in a new event, which ShowInScene takes as having no place.
    if (field.Length() > 0) {
        int32_t at = 1;
        LStr255 part;
        NextCommaField(field, at, part, true);
        latitude = float(ReadBounded(part, 90.0) * kRadiansPerDegree);
        NextCommaField(field, at, part, true);
        longitude = float(ReadBounded(part, 360.0) * kRadiansPerDegree);
        NextCommaField(field, at, part, true);
        if (part.Length() > 0) SetBodyByName(part);
        else bodyCode = kEarthBody;
    }

    NextTabField(line, position, field, true);
    if (field.Length() > 0) title = std::make_unique<LStr255>(field);
    NextTabField(line, position, field, true);
    if (field.Length() > 0) objectName = std::make_unique<LStr255>(field);
    NextTabField(line, position, field, true);
    fieldOfView = ReadBounded(field, 360.0);
    // ReadBounded limits only the magnitude, so a negative field has to be refused here.
    if (fieldOfView < 0.0) ThrowLException(kAssertCode);
}

bool TInterestingEvent::IsVisibleFrom(TSituation* situation) const {
    // Declared before the direction is asked for and alive until the return, so both the direction
    // and the conversion belong to the event's instant.
    const TInstantView at(*situation, julianDay);
    int32_t code = 0;
    if (!GetEventBody(code)) return true;
    const std::unique_ptr<TSelection> body = MakePlannerBody(code);
    if (!body) return true;
    TCartesian direction, local;
    body->GetDirection(situation, direction, 0.0);
    situation->GetLocalizer()->Convert(kFrameJ2000, kFrameLocal, direction, local);
    // A body exactly on the horizon, with z equal to 0, counts as visible.
    return !(local.z < 0.0);
}

namespace {

constexpr int16_t kSceneFolderItem = 45;
constexpr int16_t kHomeSuffixItem = 46;
constexpr int16_t kDocumentExtensionItem = 6;


}  // namespace

int16_t TInterestingEvent::FindSceneFile(std::string& path, bool localFirst) const {
    const std::filesystem::path folder =
        std::filesystem::path(ApplicationFolderPath) / ToStdString(LStr255(kInterestingEventTextsListID, kSceneFolderItem));
    std::error_code error;
    // Failure is not reported here: the lookups below then find no file and the result is -43.
    std::filesystem::create_directories(folder, error);
    const std::string extension = ToStdString(LStr255(kFileSuffixesListID, kDocumentExtensionItem));
    const std::string home = ToStdString(LStr255(kInterestingEventTextsListID, kHomeSuffixItem));
    // Integer division gives the hundred: kind 104 tries 104 and then 100. With localFirst the
    // order is 104 with the suffix, 104 plain, 100 with the suffix, 100 plain, so an exact kind
    // wins over a local file for the hundred.
    for (int32_t number : {kind, kind / 100 * 100}) {
        for (bool local : {true, false}) {
            if (local && !localFirst) continue;
            const std::filesystem::path candidate = folder / (std::to_string(number) + (local ? home : "") + extension);
            if (std::filesystem::is_regular_file(candidate, error)) {
                path = candidate.string();
                return 0;
            }
        }
    }
    return -43;
}
