/*
 * Draws a month calendar whose day cells show the Moon's phase, and keeps a private situation for
 * working the phases out. SetLocation gives that situation its observer's place; DrawDayCell asks
 * MoonAgeOn for the age on the cell's date, turns the age into a picture index and fetches the
 * texture from a table shared by the whole program. MoonAgeOn gets its answer by moving the
 * private situation to the date, so drawing a cell also changes that situation's local date.
 */
#include "panels/calendar/win32/moon_calendar.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_moon.h"
#include "foundation/core/lstring.h"
#include "foundation/io/find_data_file.h"
#include "foundation/messaging/attachment.h"
#include "foundation/time/long_date.h"
#include "framework/commander/commander.h"
#include "framework/controls/appearance_theme.h"
#include "framework/controls/gray_ramp.h"
#include "framework/drawing/text_traits.h"
#include "location/home_location.h"
#include "location/location_string_lists.h"
#include "location/planet_location.h"
#include "panels/panel_messages.h"
#include "render/opengl/texture.h"
#include "render/port/tavrin_gdi.h"
#include "scene/situation/situation.h"

namespace {

constexpr int16_t kPictureSuffixItem = 6;
constexpr int16_t kPicturePrefixItem = 8;
constexpr int16_t kPictureFolderItem = 9;
constexpr double kHighestPhaseElevation = 1000.0;
constexpr double kPhaseElevation = 3.0;
constexpr int16_t kPictureSize = 30;
constexpr int16_t kPictureMode = 0x25;
constexpr int8_t kBlack = 13, kOtherMonthGrey = 11;
const TRGBColor kTodayFill{0x2222, 0x4B4B, 0x4949};
const TRGBColor kSelectedFrame{0x4E4E, 0xB0B0, 0xABAB};

// Moves the edges inward: a cell from 0 to 40 becomes 1 to 39 with 1, and 3 to 37 with 3. The sums
// are computed as int, so the braces need the casts back to int16_t.
QDRect Inset(const QDRect& r, int16_t by) {
    return QDRect{int16_t(r.top + by), int16_t(r.left + by), int16_t(r.bottom - by), int16_t(r.right - by)};
}

// Built at the first call, not at program start; the slots stay null until LoadPhaseTextures fills
// them.
std::array<std::unique_ptr<TTexture>, kMoonPhasePictures>& PhaseTextures() {
    static std::array<std::unique_ptr<TTexture>, kMoonPhasePictures> textures;
    return textures;
}

void LoadPhaseTextures() {
    auto& textures = PhaseTextures();
    const LStr255 folder(kDataFoldersListID, kPictureFolderItem);
    // Slot i holds the picture numbered i + 1, so index 0 is file number 1 and index 28 is number
    // 29. A slot gets its texture object even when no file is found, which is why drawing asks
    // IsLoaded besides testing for null.
    for (int i = 0; i < kMoonPhasePictures; ++i) {
        textures[size_t(i)] = std::make_unique<TTexture>();
        LStr255 name(kDataFoldersListID, kPicturePrefixItem);
        name.AppendLong(i + 1);
        name.Append(LStr255(kDataFoldersListID, kPictureSuffixItem));
        FSSpec spec;
        if (FindDataFile(kDataFolderKind, folder, name, spec, false) == 0)
            textures[size_t(i)]->LoadImageFile(spec, TTexture::kFull, 0, true);
    }
}

}  // namespace

TTexture* GetMoonPhaseTexture(int index) {
    // The files are looked for once: a missing picture stays missing for the run.
    static bool tried = false;
    if (!tried) {
        tried = true;
        LoadPhaseTextures();
    }
    if (index < 0 || index >= kMoonPhasePictures) return nullptr;
    return PhaseTextures()[size_t(index)].get();
}

TCalendar::TCalendar(LStream* stream) : CCalendarControl(stream) {
    // Both defaults are noted before the situation is built and put back after it, so objects
    // created next meet the same host and commander as before.
    LAttachable* const host = LAttachable::GetDefaultHost();
    LCommander* const defaultCommander = LCommander::GetDefaultCommander();
    // The calendar owns its situation: no commander chain may delete it too.
    mSituation = std::make_unique<TSituation>(nullptr);
    // Moving this situation's day must never move a clock that windows share.
    mSituation->UseSharedClock(false);
    LAttachable::SetDefaultHost(host);
    LCommander::SetDefaultCommander(defaultCommander);
}

// Defined here because the header merely declares TSituation, and unique_ptr needs the complete
// type to delete it.
TCalendar::~TCalendar() = default;

void TCalendar::SetPaneCursor(QDPoint point, const ToolboxEventRecord&, RgnHandle) {
    WindowPointToLocal(point);
    ThemeSetCursor(PartAtPoint(point) != 0 ? 10 : 0);
}

void TCalendar::SetLocation(TLocation* location) {
    auto* surface = dynamic_cast<TPlanetLocation*>(location);
    // A null location fails the cast and takes the default place, as a place on another body does.
    // The height is changed on the copy, so the caller's location keeps its own: exactly 1000
    // stays, 1200 becomes 3.
    std::unique_ptr<TPlanetLocation> used = surface != nullptr && surface->GetBodyCode() == kEarthBodyCode
                                                ? surface->Clone()
                                                : CreateDefaultPlanetLocation();
    if (used == nullptr) return;
    if (used->GetRange() > kHighestPhaseElevation) used->SetRange(kPhaseElevation);
    mSituation->SetLocation(std::move(used), false);
}

void TCalendar::SetJulianDay(double localJulianDay, bool announce) {
    DateTimeRecord date;
    JulianDayToDate(localJulianDay, &date);
    SLongDateRec day(date.year, date.month, date.day, date.hour, date.minute, date.second);
    day.Normalize();
    SetDate(day, true);
    if (announce) {
        // Built after SetDate, so the value is read with the new date in place. The sender travels
        // as a number that must not be used as a pointer once this calendar is gone.
        TMessage message(msg_DateTimeChosen, GetNumericValue(), reinterpret_cast<intptr_t>(this));
        SendToListeners(&message);
    }
}

bool TCalendar::MoonAgeOn(const SLongDateRec& date, double& ageDays) {
    TLocation* location = mSituation->GetLocation();
    auto* moon = dynamic_cast<TDynamicChaprontPlanet*>(mSituation->FindBodyByCode(kMoonCode));
    if (location == nullptr || moon == nullptr) return false;
    DateTimeRecord local;
    // Starting from the situation's present local date keeps its time of day, so the days of a
    // month are compared at the same clock time. The new date stays set afterwards; ageDays is
    // untouched when the result is false.
    location->GetLocalDate(local);
    local.year = date.year;
    local.month = date.month;
    local.day = date.day;
    location->SetLocalDate(local, false);
    ageDays = moon->GetAgeDays();
    return true;
}

// Paints from back to front: fill, Moon picture, selection frame, then the day number, which
// therefore lies over the picture.
void TCalendar::DrawDayCell(const SLongDateRec& date, const QDRect& cell, const LString& text, bool inMonth,
                            bool isToday, bool isSelected) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    double age = 0;
    const bool hasMoon = MoonAgeOn(date, age);
    gdi.ResetPen();
    const QDRect inside = Inset(cell, 1);
    if (isToday)
        gdi.SetDrawColor(&kTodayFill);
    else
        UseColour(GrayRampColour(inMonth ? kBlack : kOtherMonthGrey));
    gdi.FillRectNoOutline(FRect(inside));
    // Without a Moon in the private situation no phase is drawn.
    if (inMonth && hasMoon) {
        if (TTexture* picture = GetMoonPhaseTexture(MoonPhasePictureIndex(age)); picture != nullptr && picture->IsLoaded()) {
            // Centres the picture: a cell from 10 to 50 gives 30 - 15 = 15, so the picture covers
            // 15 to 45. QDRect takes the top before the left.
            const int16_t h = int16_t((cell.left + cell.right) / 2 - kPictureSize / 2);
            const int16_t v = int16_t((cell.top + cell.bottom) / 2 - kPictureSize / 2);
            picture->DrawAt(QDRect{v, h, int16_t(v + kPictureSize), int16_t(h + kPictureSize)}, kPictureMode);
        }
    }
    if (isSelected) {
        // Two outlines, the second one pixel further in, make a thicker frame; the text box below
        // is inset by 3 to stay clear of both.
        gdi.SetDrawColor(&kSelectedFrame);
        gdi.OutlineRect(FRect(cell));
        gdi.OutlineRect(FRect(inside));
    }
    // The style's colour is set here: applying a style leaves the colour alone where the
    // environment lacks colour drawing, and the number would take the cell's black.
    const int16_t style = GetDayStyle(inMonth);
    ApplyTextStyleById(style);
    if (const std::optional<TextTraitsRecord> traits = LoadTextTraits(style)) UseColour(traits->colour);
    ThemeDrawTextBox(text.PStringPtr(), Inset(cell, 3), 1, 1, 0, true, 0);
}
