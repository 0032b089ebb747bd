/*
 * Runs an editor in which a date and time are typed or stepped part by part, each part a small
 * field that reads and writes one shared record, mRecord. A typed key goes from a field's TypeChar
 * through the record rules, and ApplyEditedValue then writes the record to the location; a step
 * edits the record too or moves the time itself through MoveTime. RefreshFromValue brings back
 * what the location holds and keeps it in mShownRecord, against which edits are measured. Refusals
 * are noted while keys arrive and told from Tick once the entry has ended.
 */
#include "panels/time/edit_time_view.h"

#include "foundation/foundation_string_lists.h"
#include "foundation/io/memory_streams.h"
#include "foundation/io/stream.h"
#include "foundation/time/calendar.h"
#include "foundation/time/date_text.h"
#include "foundation/time/edition_limits.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/master_clock.h"
#include "foundation/values/rgb_color.h"
#include "framework/commander/key_codes.h"
#include "framework/controls/appearance_theme.h"
#include "framework/controls/theme_textures.h"
#include "framework/controls/window_theme_attachment.h"
#include "framework/drawing/savers.h"
#include "framework/framework_string_lists.h"
#include "framework/windows/alert.h"
#include "location/location.h"
#include "location/planet_location.h"
#include "panels/panel_string_lists.h"
#include "panels/panels_services.h"
#include "panels/time/time_popup.h"
#include "panels/widgets/drawn_buttons.h"
#include "panels/widgets/validated_fields.h"
#include "render/port/tavrin_gdi.h"
#include "scene/scene_string_lists.h"
#include "toolbox/clock.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "scene/situation/situation.h"
#include "scene/situation/situation_actions.h"
#include <algorithm>
#include <cctype>
#include <string>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>

namespace {

constexpr int16_t kTimeArrowActiveItem = 8;
constexpr int16_t kTimeArrowInactiveItem = 9;
constexpr int16_t kPictureWidth = 18;
constexpr int16_t kDaylightOnItem = 16;   // texture-name list
constexpr int16_t kDaylightOffItem = 17;
constexpr int16_t kDigitsFont = 999;
constexpr int16_t kWordsFont = 1;
constexpr int16_t kTypedDateUndoItem = 19;
// The refusals of a typed date: no year 0, a date the edition does not show, and what
// became of the typed text.
constexpr int16_t kNoYearItem = 4, kMonthRangeItem = 5, kOutsideEditionItem = 7, kPulledInItem = 9,
                  kWentBackItem = 10, kDateInsideTakenItem = 11, kNotInADateItem = 16,
                  kNoSuchDateItem = 33, kNotInATwelveHourTimeItem = 36, kNotInATimeItem = 37;

// A key that no part takes, told by the text of the part that refused it.
bool IsRefusedKey(int16_t refusal) {
    return refusal == kNotInADateItem || refusal == kNotInATwelveHourTimeItem || refusal == kNotInATimeItem;
}
constexpr TRGBColor kSeparatorGrey{0x9999, 0x9999, 0x9999};

QDPoint TextExtent(const LString& text, int16_t font) {
    int16_t baseline = 0;
    return ThemeGetTextHeight(text.PStringPtr(), baseline, uint16_t(font), 1);
}

QDPoint TextExtent(const char* text, int16_t font) { return TextExtent(LStr255(text), font); }

// The zero goes only before a single digit from 0 to 9: 7 becomes "07" with pad and "7" without,
// while 12 and negative numbers stay as they are.
void AppendPadded(LStr255& text, int32_t value, bool pad) {
    if (pad && value >= 0 && value < 10) text.AppendChar('0');
    LStr255 number;
    number.AssignLong(value);
    text.Append(number);
}

// The digits of the widest year the edition shows, before or after Christ (at least four):
// the year field is as wide as that year, so that no year it reaches is cut.
int32_t EditionYearDigits() {
    // Both ends of the range count, since the early end may have the longer year. A widest year of
    // 4713 gives 4 digits, one of 99999 gives 5, and one of 800 still gives 4.
    int32_t widest = 0;
    for (const double day : {GetEarliestJulianDay(), GetLatestJulianDay()}) {
        DateTimeRecord date;
        JulianDayToDate(day, &date);
        widest = std::max(widest, date.year < 0 ? -date.year : date.year);
    }
    return std::max<int32_t>(4, int32_t(std::to_string(widest).size()));
}

// The date's parts left to right in each of the locale's orders.
enum DateItem { kMonthItem, kDayItem, kYearItem };
// The row is the number DateOrderOf gives and follows the same numbering as ReadWholeDate, so the
// fields stand in the order in which a date typed whole is read. Row 2, for example, is year,
// month, day.
constexpr DateItem kDateOrders[6][3] = {{kMonthItem, kDayItem, kYearItem}, {kDayItem, kMonthItem, kYearItem},
                                        {kYearItem, kMonthItem, kDayItem}, {kMonthItem, kYearItem, kDayItem},
                                        {kDayItem, kYearItem, kMonthItem}, {kYearItem, kDayItem, kMonthItem}};

// The answer indexes kDateOrders, so a missing format or a number outside 0 .. 5 falls back to 0,
// month first.
int32_t DateOrderOf(const TDateFormat* format) {
    return format != nullptr && format->dateOrder >= 0 && format->dateOrder < 6 ? format->dateOrder : 0;
}

bool SameDateAndTime(const DateTimeRecord& a, const DateTimeRecord& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second;
}

// The cast matters: toupper is undefined for a negative char, which letters beyond ASCII can be.
char UpperCase(char c) { return char(std::toupper(static_cast<unsigned char>(c))); }

// A letter of a part's words ("BC" and "AD", "AM" and "PM"): the letters after the first are
// taken without a word, so that "5000 BC" or "10:00 PM" typed whole is not refused at its last
// letter.
bool IsWordLetter(char c, std::initializer_list<LStr255> words) {
    // Words such as "a.m." hold signs that are no letters; this test keeps a typed full stop from
    // matching them.
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    for (const LStr255& word : words)
        for (const char w : ToStdString(word))
            if (UpperCase(w) == UpperCase(c)) return true;
    return false;
}

bool IsEraWordLetter(char c) {
    return IsWordLetter(c, {LStr255(kDateTimeWordsListID, kBCWordItem), LStr255(kDateTimeWordsListID, kADWordItem)});
}

// With the command key held the key is a shortcut, not part of a date.
bool IsTypedMinus(const ToolboxEventRecord& event) {
    return (event.modifiers & kCommandModifier) == 0 && KeyCharacterOf(event.message) == '-';
}

}  // namespace

// ---- TEditTimeView --------------------------------------------------------------------------------

TEditTimeView::TEditTimeView(LStream* stream) : TFieldView(stream) {
    // The three flags are read in the order in which they lie in the stream; another order would
    // switch the wrong parts on.
    mShowDaylightButton = stream->ReadBoolean();
    mShowTime = stream->ReadBoolean();
    mShowDate = stream->ReadBoolean();
    mYearDigits = EditionYearDigits();
    // A valid date for the fields to show until RefreshFromValue finds a situation with a location
    // and a time; without them it returns early and leaves the record as it is.
    mRecord.year = 2000;
    mRecord.month = 1;
    mRecord.day = 1;
}

TEditTimeView::~TEditTimeView() { ListenToSituation(nullptr, false); }

HourClock TEditTimeView::GetHourClock() const {
    // Without a format the clock counts as a 24-hour one.
    return HourClock{mFormat != nullptr && mFormat->hourMode != kHourMode24, mUniversal};
}

// Makes one part and enters it in mFields, the list RedrawChangedFields walks. The era and AM/PM
// parts get the words' font, the number parts the digits' font.
template <class Field>
Field* TEditTimeView::MakeField(PaneIDT id, int16_t left, int16_t top, int16_t width, int16_t height) {
    LView* saved = GetDefaultSuperView();
    // The new field must land inside this view, because its constructor looks for its editor in
    // its owner view. The earlier default is put back right after, so views made later do not land
    // here.
    SetDefaultSuperView(this);
    constexpr bool words = std::is_same_v<Field, TBCADField> || std::is_same_v<Field, TAMPMField>;
    auto* field =
        new Field(FieldRecord(id, left, top, width, height), FieldTabGroup(), words ? kWordsFont : kDigitsFont);
    SetDefaultSuperView(saved);
    field->CompleteCreation();
    mFields.push_back(field);
    return field;
}

void TEditTimeView::OnCreationComplete() {
    GetMasterClock()->AttachListener(this);
    // The format comes before the build calls below, which use it without a null test.
    mFormat = &TDateFormat::Get();
    FieldTabGroup();
    QDRect frame;
    GetFrameRectLocal(frame);
    // x is the right edge for the next group. The time is laid out first and moves x to its own
    // left, so the date ends beside the time, or takes its place when no time is shown.
    int16_t x = int16_t(frame.right - kPictureWidth - 13);
    const int16_t bottom = int16_t(frame.bottom - 4);
    if (mShowDaylightButton) BuildDaylightButton();
    if (mShowTime) BuildTimeFields(x, bottom);
    if (mShowDate) BuildDateFields(x, bottom);
    TFieldView::OnCreationComplete();
}

// The year is drawn from the left of a field wide enough for the widest year, so a short year such
// as 44 would leave a hole before its era. The era is therefore placed by the width of the year's
// text plus one space, not by the field's frame.
void TEditTimeView::PlaceEraAfterYear() {
    if (mYearField == nullptr || mEraField == nullptr) return;
    LStr255 year;
    mYearField->FormatValue(year);
    QDRect yearFrame, eraFrame;
    mYearField->GetFrameRectInWindow(yearFrame);
    mEraField->GetFrameRectInWindow(eraFrame);
    const int32_t left = yearFrame.left + TextExtent(year, kDigitsFont).h + TextExtent(" ", kWordsFont).h;
    // Nothing to move means no redraw, so a refresh at every clock tick does not repaint the whole
    // view.
    if (left == eraFrame.left) return;
    mEraField->ShiftFrameBy(left - eraFrame.left, 0, false);
    InvalidateFrame();
}

void TEditTimeView::BuildDaylightButton() {
    LView* saved = GetDefaultSuperView();
    SetDefaultSuperView(this);
    mDaylightButton = new TTextureButton(FieldRecord(kDaylightButtonID, 4, 4, 15, 18), kDaylightButtonID, 0, kCheckKind,
                                         LStr255(kTextureNamesListID, kDaylightOnItem),
                                         LStr255(kTextureNamesListID, kDaylightOffItem), false);
    SetDefaultSuperView(saved);
    mDaylightButton->Attach(new LWindowThemeAttachment(mDaylightButton, -2, -2));
    mDaylightButton->CompleteCreation();
    mDaylightButton->RunAttachments(msg_FinishCreate, mDaylightButton);
    // A click comes back to ReceiveMessage under the button's id, with the new state as its value.
    mDaylightButton->AttachListener(this);
}

// Lays the parts out from the right edge x towards the left. With x = 200, a word 20 wide, a space
// of 4, digits of 14 and separators of 4, the word starts at 180, seconds at 162, minutes at 144
// and hours at 126, and x leaves as 118 for the date.
void TEditTimeView::BuildTimeFields(int16_t& x, int16_t bottom) {
    const TDateFormat& format = *mFormat;
    const QDPoint digits = TextExtent("59", kDigitsFont);
    const QDPoint hours = TextExtent("24", kDigitsFont);
    const QDPoint separator = TextExtent(format.timeSeparator, kDigitsFont);
    const LStr255 universal(kDateTimeWordsListID, kUniversalWordItem);
    const QDPoint am = TextExtent(format.amText, kWordsFont);
    // The field shows AM, PM or the word for universal time, so it is as wide as the widest of the
    // three.
    const int16_t halfWidth = std::max({am.h, TextExtent(format.pmText, kWordsFont).h, TextExtent(universal, kWordsFont).h});
    const int16_t wordBottom = int16_t(bottom - 1);

    const int16_t halfLeft = int16_t(x - halfWidth);
    // A word stands one space after its digits, as the era stands after the year.
    int16_t right = int16_t(halfLeft - TextExtent(" ", kWordsFont).h);
    // Takes the next piece off the right edge and answers its left side; the calls below must
    // therefore run from the rightmost piece to the leftmost.
    auto place = [&](int16_t width) {
        const int16_t left = int16_t(right - width);
        right = left;
        return left;
    };
    const int16_t secondLeft = place(digits.h);
    const int16_t sep2 = place(separator.h);
    mTimeSeparators[1] = QDRect{int16_t(bottom - separator.v), sep2, bottom, int16_t(sep2 + separator.h)};
    const int16_t minuteLeft = place(digits.h);
    const int16_t sep1 = place(separator.h);
    mTimeSeparators[0] = QDRect{int16_t(bottom - separator.v), sep1, bottom, int16_t(sep1 + separator.h)};
    const int16_t hourLeft = place(hours.h);
    // The minute, second and AM/PM fields share one id; made first, the minute field is the
    // one a search by that id finds.
    auto* minute = MakeField<TMinuteField>(kMinuteFieldID, minuteLeft, int16_t(bottom - digits.v), digits.h, digits.v);
    auto* second = MakeField<TSecondField>(kMinuteFieldID, secondLeft, int16_t(bottom - digits.v), digits.h, digits.v);
    mHalfDayField = MakeField<TAMPMField>(kMinuteFieldID, halfLeft, int16_t(wordBottom - am.v), halfWidth, am.v);
    // The field is still made and kept, so mHalfDayField is set for both clocks. RefreshFromValue
    // tests the hour mode before it enables the field again.
    if (format.hourMode == kHourMode24) {
        mHalfDayField->HidePane();
        mHalfDayField->DisablePane();
    }
    auto* hour = MakeField<THourField>(kHourFieldID, hourLeft, int16_t(bottom - hours.v), hours.h, hours.v);
    // The tab group cycles in the order of its subcommanders: hour, minute, second, AM/PM.
    for (LCommander* field : {static_cast<LCommander*>(hour), static_cast<LCommander*>(minute),
                              static_cast<LCommander*>(second), static_cast<LCommander*>(mHalfDayField)}) {
        // Each field already joined the group when it was made, in the order minute, second,
        // AM/PM, hour. Taking it out and putting it back in turn leaves the group in the order of
        // this list.
        field->AttachToSuperCommander(nullptr);
        field->AttachToSuperCommander(FieldTabGroup());
    }
    x = int16_t(hourLeft - 8);
}

void TEditTimeView::BuildDateFields(int16_t x, int16_t bottom) {
    const TDateFormat& format = *mFormat;
    // The width is measured on a row of nines, "9999" for four digits, so it follows mYearDigits.
    const QDPoint year = TextExtent(LStr255(std::string(size_t(mYearDigits), '9').c_str()), kDigitsFont);
    const QDPoint month = TextExtent("12", kDigitsFont);
    const QDPoint day = TextExtent("29", kDigitsFont);
    const QDPoint separator = TextExtent(format.dateSeparator, kDigitsFont);
    const LStr255 bc(kDateTimeWordsListID, kBCWordItem), ad(kDateTimeWordsListID, kADWordItem);
    const QDPoint bcExtent = TextExtent(bc, kWordsFont);
    const int16_t eraWidth = std::max(bcExtent.h, TextExtent(ad, kWordsFont).h);
    const int16_t eraGap = TextExtent(" ", kWordsFont).h;
    const int32_t order = DateOrderOf(&format);
    TMonthField* monthField = nullptr;
    TDayField* dayField = nullptr;
    TYearField* yearField = nullptr;
    TBCADField* eraField = nullptr;
    int16_t right = x;
    // Runs from the rightmost part to the leftmost, as the time does: right is the left edge of
    // what has been placed so far.
    for (int i = 2; i >= 0; --i) {
        switch (kDateOrders[order][i]) {
            case kMonthItem:
                right = int16_t(right - month.h);
                monthField = MakeField<TMonthField>(kMonthFieldID, right, int16_t(bottom - month.v), month.h, month.v);
                break;
            case kDayItem:
                right = int16_t(right - day.h);
                dayField = MakeField<TDayField>(kDayFieldID, right, int16_t(bottom - day.v), day.h, day.v);
                break;
            case kYearItem: {
                // Year, gap and era take their room as one block, so the era stays beside its year
                // in each of the six orders.
                right = int16_t(right - year.h - eraGap - eraWidth);
                yearField = MakeField<TYearField>(kYearFieldID, right, int16_t(bottom - year.v), year.h, year.v);
                // The field holds the widest year the edition reaches; a shorter year stands
                // against the separator before it, not apart from it.
                yearField->SetJustification(0);
                const int16_t eraLeft = int16_t(right + year.h + eraGap);
                eraField = MakeField<TBCADField>(kEraFieldID, eraLeft, int16_t(bottom - 1 - bcExtent.v), eraWidth,
                                                 bcExtent.v);
                mYearField = yearField;
                mEraField = eraField;
                break;
            }
        }
        if (i > 0) {
            right = int16_t(right - separator.h);
            // Separator i - 1 stands just left of part i, so three parts have two separators.
            mDateSeparators[i - 1] = QDRect{int16_t(bottom - separator.v), right, bottom, int16_t(right + separator.h)};
            // This copy keeps the place as built. CloseDateGaps counts its shifts from it;
            // counting from the already shifted one would add up with every refresh.
            mBuiltDateSeparators[i - 1] = mDateSeparators[i - 1];
        }
    }
    for (int i = 0; i < 3; ++i) {
        switch (kDateOrders[order][i]) {
            case kMonthItem: mDateParts[i] = monthField; break;
            case kDayItem: mDateParts[i] = dayField; break;
            case kYearItem: mDateParts[i] = yearField; break;
        }
        // The frame as built is kept relative to this view's corner, so it stays right when the
        // view moves. CloseDateGaps turns it back into window coordinates with the corner of that
        // moment.
        QDRect& built = mBuiltDateFrames[i];
        mDateParts[i]->GetFrameRectInWindow(built);
        built.Offset(FrameOrigin());
    }
    // The tab order follows the date from left to right, with the era straight after the year. The
    // loop above made the fields in the opposite direction, so they are put into the group again
    // here.
    for (int i = 0; i < 3; ++i) {
        LCommander* first = nullptr;
        LCommander* second = nullptr;
        switch (kDateOrders[order][i]) {
            case kMonthItem: first = monthField; break;
            case kDayItem: first = dayField; break;
            case kYearItem: first = yearField, second = eraField; break;
        }
        for (LCommander* field : {first, second}) {
            if (field == nullptr) continue;
            field->AttachToSuperCommander(nullptr);
            field->AttachToSuperCommander(FieldTabGroup());
        }
    }
}

TLocation* TEditTimeView::GetLocation() const {
    TSituation* situation = GetSituation();
    return situation != nullptr ? situation->GetLocation() : nullptr;
}

// Reads the location into two records: mRecord, which the fields show and edit, and mShownRecord,
// the last date really taken over. The first is skipped while typed text must stay on view; the
// second is always renewed, since ApplyEditedValue compares with it.
void TEditTimeView::RefreshFromValue() {
    TSituation* situation = GetSituation();
    TLocation* location = GetLocation();
    if (situation == nullptr || location == nullptr || situation->GetTime() == nullptr) return;
    // A typed date that names no day stays shown until its entry ends.
    if (!mHoldsMissingDay && !mRefreshingForClock) location->GetLocalDate(mRecord);
    location->GetLocalDate(mShownRecord);
    // The shift belongs to the record read just above. The two change together, so that a later
    // edit can be counted as this shift plus the distance from mShownRecord.
    mShiftAtShownRecord = mTypedShift;
    mSavedJulianDay = situation->GetTime()->GetJulianDay();
    bool daylightSaving = false;
    mUniversal = !location->UsesCivilTime(&daylightSaving);
    if (mDaylightButton != nullptr) {
        // In universal time the daylight button has no meaning and is hidden; its state is set
        // again before it comes back.
        if (mUniversal) {
            mDaylightButton->HidePane();
        } else {
            mDaylightButton->SetNumericValue(daylightSaving ? 1 : 0);
            mDaylightButton->ShowPane();
        }
    }
    // In universal time the field shows that word instead of a half of the day, so it must not
    // take the focus or a step. With a 24-hour clock it stays hidden and disabled.
    if (mHalfDayField != nullptr && mFormat != nullptr && mFormat->hourMode != kHourMode24) {
        if (mUniversal)
            mHalfDayField->DisablePane();
        else
            mHalfDayField->EnablePane();
    }
    // The gaps are closed first because that can move the year field, and the era is placed from
    // the year's frame.
    CloseDateGaps();
    PlaceEraAfterYear();
}

// The point is given as vertical, then horizontal. A view without a frame in the window gives 0,
// 0.
QDPoint TEditTimeView::FrameOrigin() const {
    QDRect frame;
    if (!GetFrameRectInWindow(frame)) return QDPoint{0, 0};
    return QDPoint{frame.top, frame.left};
}

// The fields are built for two digits, so "1/5/2026" would show holes. From the right, each month
// or day shrinks to its text and what stands left of it moves right by the room saved. With slots
// of 14 and digits of 7, the day saves 7, so the separator before it moves by 7; the month also
// saves 7 and starts 14 further right than built.
void TEditTimeView::CloseDateGaps() {
    if (mDateParts[0] == nullptr) return;
    const QDPoint origin = FrameOrigin();
    int32_t shift = 0;   // how far the parts already placed moved right
    bool moved = false;
    for (int i = 2; i >= 0; --i) {
        TTimeField* part = mDateParts[i];
        QDRect built = mBuiltDateFrames[i];
        built.MoveBy(origin);
        int32_t width = built.right - built.left;
        if (part != mYearField) {
            LStr255 text;
            part->FormatValue(text);
            // At least 1 wide, so the part keeps a frame, and never wider than its slot, so that a
            // long text cannot push its neighbours to the left.
            width = std::clamp<int32_t>(TextExtent(text, kDigitsFont).h, 1, width);
        }
        const int32_t left = built.right + shift - width;
        QDRect now;
        part->GetFrameRectInWindow(now);
        if (now.right - now.left != width) part->GrowFrameBy(int16_t(width - (now.right - now.left)), 0, false);
        if (now.left != left) part->ShiftFrameBy(left - now.left, 0, false);
        // now was read before the year was moved, so the era gets the same shift as the year.
        // PlaceEraAfterYear then sets its exact place.
        if (part == mYearField && mEraField != nullptr && now.left != left) mEraField->ShiftFrameBy(left - now.left, 0, false);
        moved = moved || now.left != left || now.right - now.left != width;
        shift += (built.right - built.left) - width;
        if (i > 0) {
            QDRect separator = mBuiltDateSeparators[i - 1];
            separator.left = int16_t(separator.left + shift);
            separator.right = int16_t(separator.right + shift);
            mDateSeparators[i - 1] = separator;
        }
    }
    if (moved) InvalidateFrame();
}

// Writes mRecord to the location. immediately is true for a step, which is applied or dropped on
// the spot, and false for typing, where the jump is deferred and a refusal waits for the end of
// the entry.
void TEditTimeView::ApplyEditedValue(bool immediately) {
    TSituation* situation = GetSituation();
    TLocation* location = GetLocation();
    TFlowingTime* time = situation != nullptr ? situation->GetTime() : nullptr;
    if (location == nullptr || time == nullptr) return;
    // From here on a running clock leaves the typed record on view: ReceiveMessage looks at this
    // flag, and MoveTime starts a step from the typed time.
    if (!immediately && GetFocusedField() != nullptr) mKeepsTypedRecord = true;
    // A jump made at once is broadcast and refreshes the record and the saved day from the
    // clamped time: the typed date and the day before it are kept apart.
    const DateTimeRecord typed = mRecord;
    const double savedDay = mSavedJulianDay;
    if (!immediately) {
        const auto* year = dynamic_cast<const TYearField*>(GetFocusedField());
        // A character refused earlier in the entry is still told; a whole date gave its own.
        if (!IsRefusedKey(mRefusal) && mRefusal != kPulledInItem && !TypesWholeDate(mTypedDate))
            mRefusal = year != nullptr && year->TypedNoYear() ? kNoYearItem : 0;
        // Tick is needed only while something waits to be told; a later digit that cures the entry
        // takes the view off the idlers again.
        if (mRefusal != 0 || mZeroField != nullptr) JoinIdlers(); else LeaveIdlers();
    }
    // This test comes before any write, as a date such as 31 April must not reach the location.
    if (RefuseMissingDay(immediately)) return;
    // A refused entry ("0000") or an unchanged one writes nothing: rewriting the record would
    // drop the time's fraction of a second and leave an undo step that shows nothing.
    if (SameDateAndTime(typed, mShownRecord)) return;
    situation->SetModified(true);
    const double shiftBefore = mTypedShift;
    // A deferred jump leaves the shown record as it was: the shift is counted from it.
    mTypedShift = mShiftAtShownRecord + DateToJulianDay(typed) - DateToJulianDay(mShownRecord);
    // The answer is true when the date lies outside the edition's range and the time was pulled to
    // the limit. An ordinary date ends here.
    if (!location->SetLocalDate(typed, !immediately)) return;
    if (immediately) {
        // A step past the edition's range does nothing.
        mTypedShift = shiftBefore;
        time->SetJulianDay(savedDay, false);
        return;
    }
    // A typed date out of range is pulled to the nearest year in which it fits, and told
    // once the entry ends, also when the limit's own year holds the typed day (5000 BC
    // became 4713 BC without a word).
    mRefusal = kOutsideEditionItem;
    JoinIdlers();
    // The clamped time gives the nearest year and the typed record gives month and day. With a
    // limit of 1 January 4713 BC, 15 March 5000 BC becomes 15 March 4713 BC.
    DateTimeRecord clamped;
    location->GetLocalDate(clamped);
    DateTimeRecord pulled = typed;
    pulled.year = clamped.year;
    mRecord = pulled;
    if (location->SetLocalDate(pulled, true)) {
        // The limit can lie inside its year, so the typed day may still be out of range there. One
        // year towards the inside then holds it: up when the clamped time is not later than the
        // day before the edit, which marks the early limit, else down.
        StepYear(pulled, time->GetJulianDay() <= savedDay);
        mRecord = pulled;
        location->SetLocalDate(pulled, true);
    }
    mTypedShift = mShiftAtShownRecord + DateToJulianDay(pulled) - DateToJulianDay(mShownRecord);
}

// The answer true means the record names no real day and must not be written. A typed one is held
// on view, since the digits still to come may mend it; a step has nothing to wait for.
bool TEditTimeView::RefuseMissingDay(bool immediately) {
    if (mRecord.day <= DaysInMonth(mRecord.year, mRecord.month)) {
        mHoldsMissingDay = false;
        return false;
    }
    // 29 February 2026 became 1 March without a word.
    mRefusal = kNoSuchDateItem;
    // The text is made now, because going back reads the old date into mRecord and the refused one
    // would be lost.
    mRefusedDate = RecordDateText();
    if (immediately)
        DropMissingDay();
    else
        mHoldsMissingDay = true;
    JoinIdlers();
    return true;
}

void TEditTimeView::DropMissingDay() {
    if (!mHoldsMissingDay) return;
    // Cleared before the refresh below, which leaves mRecord alone as long as the flag is set.
    mHoldsMissingDay = false;
    // The digits typed on the way may have written a year that has the day ("20" of "2026").
    TFlowingTime* time = GetSituation() != nullptr ? GetSituation()->GetTime() : nullptr;
    // The time is set only if it really differs, so no needless change is sent round.
    if (time != nullptr && time->GetJulianDay() != mDayBeforeYearEntry) time->SetJulianDay(mDayBeforeYearEntry, false);
    mTypedShift = mShiftBeforeYearEntry;
    RefreshFromValue();
    RedrawChangedFields();
}

// Writes the parts in the locale's order without padding: 15 March 44 BC with order 0 and "/"
// reads "3/15/44 BC". A year after Christ gets no era word.
std::string TEditTimeView::RecordDateText() const {
    const std::string separator = mFormat != nullptr ? ToStdString(mFormat->dateSeparator) : "/";
    std::string text;
    for (const DateItem item : kDateOrders[DateOrderOf(mFormat)]) {
        if (!text.empty()) text += separator;
        if (item == kMonthItem) text += std::to_string(mRecord.month);
        if (item == kDayItem) text += std::to_string(mRecord.day);
        if (item == kYearItem) text += std::to_string(std::abs(mRecord.year));
        if (item == kYearItem && mRecord.year < 0) text += " " + ToStdString(LStr255(kDateTimeWordsListID, kBCWordItem));
    }
    return text;
}

// The answer false hands the key back to the field's ordinary handling. That happens in the time
// parts, and in the month or day unless the text typed so far has reached the year.
bool TEditTimeView::TypeMinus(const TField& field) {
    if (IsTimePart(&field)) return false;
    const bool inWholeDate = TypeIntoWholeDate('-');
    const bool yearPart =
        dynamic_cast<const TYearField*>(&field) != nullptr || dynamic_cast<const TBCADField*>(&field) != nullptr;
    if (!inWholeDate && !yearPart) return false;
    // A minus typed straight into the year or era belongs to no date typed whole, so any such
    // entry is closed first.
    if (!inWholeDate) EndDateEntry();
    // Until the date is whole the year shows its era at once; a whole date read it already.
    if (!TypesWholeDate(mTypedDate)) {
        BeginYearEntry();
        // Only a year after Christ is turned, so a second minus does not switch the era back.
        if (mRecord.year > 0) FlipEra(mRecord);
    }
    ApplyEditedValue(false);
    RefreshFromValue();
    InvalidateFrame();
    return true;
}

void TEditTimeView::Tick(ToolboxEventRecord*) {
    // Not while the entry goes on: the digits typed next may make a date that is taken. A
    // separator moved the keys on to a part not typed into yet, and the date typed whole goes on.
    if (EntryGoesOn(GetFocusedField()) || WholeDateGoesOn()) return;
    // The view takes itself off the idlers before it tells anything; the next refusal joins them
    // again.
    LeaveIdlers();
    // The old date is back in the fields before the alert says that the entry went back.
    DropMissingDay();
    // Taken and cleared in one step, so the refusal is told once.
    int16_t refusal = std::exchange(mRefusal, int16_t(0));
    // A lone 0 still standing at the end of the entry counts as pulled in. The field is cleared
    // even when another refusal is already there, and that one is then told instead.
    if (std::exchange(mZeroField, nullptr) != nullptr && refusal == 0) {
        refusal = kPulledInItem;
        mPulledRange = mZeroRange;
    }
    if (refusal == kPulledInItem)
        TellWholeNumberPulledIn(mPulledRange.low, mPulledRange.high);
    else if (refusal == kNoSuchDateItem)
        ShowAlertDialog(0, kFieldRefusalsListID, FieldRefusalText(kNoSuchDateItem, {mRefusedDate}),
                        LStr255(kFieldRefusalsListID, kWentBackItem), kAlertKeepTitle, kAlertHideButton,
                        kAlertHideButton);
    else if (refusal == kOutsideEditionItem)
        ShowAlertDialog(0, kFieldRefusalsListID, EditionDateRefusal(), LStr255(kFieldRefusalsListID, kDateInsideTakenItem),
                        kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
    else if (refusal != 0)
        ShowListNoteAlert(kFieldRefusalsListID, refusal, kWentBackItem);
}

void TEditTimeView::TellPulledIn(TypedRange range) {
    mRefusal = kPulledInItem;
    mPulledRange = range;
    JoinIdlers();
}

// A 0 may be the start of a number, so it is not refused at once. "0" then "9" in the month first
// shows 1 and sets mZeroField, then makes 9 and clears it, with no message. "13" is pulled to 12
// and noted with the range 1 to 12.
void TEditTimeView::AnswerTypedDigit(bool whole, const TField& field, TypedRange range) {
    if (!whole && field.TypedOnlyZeros()) {
        mZeroField = &field;
        mZeroRange = range;
        JoinIdlers();
        return;
    }
    if (mZeroField == &field) mZeroField = nullptr;   // the digit after the 0 made the number
    if (!whole) TellPulledIn(range);
}

// Gathers the keys of a date typed whole beside the ordinary typing. With "3/15/2026" the answer
// is false up to "15", so the parts take those keys themselves; from the second separator on it is
// true, and the whole text is read again at every key.
bool TEditTimeView::TypeIntoWholeDate(char c) {
    const bool digit = c >= '0' && c <= '9';
    const uint32_t now = TickCount();
    // A pause as long as the typing timeout starts a new entry, so old digits do not join new
    // ones.
    if (now - mLastDateKeyTime >= TypingTimeoutTicks()) mTypedDate.clear();
    // A minus where the year is being typed chooses its era ("3/15/-5000"): it stepped the
    // part that had the focus, and the digits after it gave a year after Christ.
    const bool minus = c == '-' && TakesYearMinus(mTypedDate, DateOrderOf(mFormat));
    // Any other character, such as a letter, ends the whole date and is left to the part.
    if (!digit && !minus && !IsDateSeparator(c)) {
        mTypedDate.clear();
        return false;
    }
    mLastDateKeyTime = now;
    if (mTypedDate.empty()) {
        if (!digit) return false;   // a separator alone moves on to the next part
        // Kept at the first digit, before a part has changed the record, so the whole date can
        // start from the old date.
        mDateBeforeEntry = mRecord;
    }
    mTypedDate.push_back(c);
    if (!TypesWholeDate(mTypedDate)) {
        // A third separator fits no date, so the gathered text is dropped.
        if (std::count_if(mTypedDate.begin(), mTypedDate.end(), IsDateSeparator) > 2) mTypedDate.clear();
        return minus;
    }
    // The numbers typed before the second separator went into whichever parts had the focus:
    // the whole date stands in for them.
    // What a part pulled in ("13" as December) is the whole date's to tell.
    mZeroField = nullptr;
    // The time of day comes from the current record, the date from before the entry. This undoes
    // what the first numbers did to the parts: a refused date, or "3/15/" with no year yet, shows
    // the old date again.
    DateTimeRecord date = mRecord;
    date.year = mDateBeforeEntry.year;
    date.month = mDateBeforeEntry.month;
    date.day = mDateBeforeEntry.day;
    switch (ReadWholeDate(mTypedDate, mFormat != nullptr ? mFormat->dateOrder : 0, date)) {
        case WholeDate::kTaken:
        case WholeDate::kNotWhole: mRefusal = 0; break;
        case WholeDate::kNoSuchDay: mRefusal = kNoSuchDateItem, mRefusedDate = mTypedDate; break;
        case WholeDate::kNoSuchMonth: mRefusal = kMonthRangeItem; break;
        case WholeDate::kNoYear: mRefusal = kNoYearItem; break;
    }
    mRecord = date;
    if (mRefusal != 0) JoinIdlers();
    return true;
}

// True while gathered text, a focused part and a recent key come together. Tick waits on this,
// because a separator may have moved the focus to a part that has no typing of its own yet.
bool TEditTimeView::WholeDateGoesOn() const {
    return !mTypedDate.empty() && GetFocusedField() != nullptr &&
           TickCount() - mLastDateKeyTime < TypingTimeoutTicks();
}

// Only notes which text fits the part, and Tick shows it later. The time parts have two texts, as
// a 12-hour clock also takes the letters of AM and PM.
bool TEditTimeView::RefuseTypedCharacter(TField& field) {
    if (!IsTimePart(&field))
        mRefusal = kNotInADateItem;
    else
        mRefusal = GetHourClock().UsesTwelve() ? kNotInATwelveHourTimeItem : kNotInATimeItem;
    JoinIdlers();
    return true;
}

// A null field is no time part, since a dynamic_cast of null gives null.
bool TEditTimeView::IsTimePart(const TField* field) {
    return dynamic_cast<const THourField*>(field) != nullptr || dynamic_cast<const TMinuteField*>(field) != nullptr ||
           dynamic_cast<const TSecondField*>(field) != nullptr || dynamic_cast<const TAMPMField*>(field) != nullptr;
}

// Parts of the date are selected only with parts of the date, and parts of the time with parts of
// the time; the field's own kind decides which ones stay.
std::vector<TField*> TEditTimeView::FieldsSelectedWith(TField& field) const {
    std::vector<TField*> fields = TFieldView::FieldsSelectedWith(field);
    const bool time = IsTimePart(&field);
    fields.erase(std::remove_if(fields.begin(), fields.end(), [&](TField* f) { return IsTimePart(f) != time; }),
                 fields.end());
    return fields;
}

// Steps by moving the time itself, so carries come out by themselves: a minute added to 23:59
// reaches 0:00 of the next day. The days also go into mTypedShift, so OnGoOffDuty knows that the
// user changed something.
void TEditTimeView::MoveTime(double days) {
    TSituation* situation = GetSituation();
    TFlowingTime* time = situation != nullptr ? situation->GetTime() : nullptr;
    if (time == nullptr) return;
    situation->SetModified(true);
    mTypedShift += days;
    // A step after typing starts from the typed time shown, not from where the clock ran.
    if (mKeepsTypedRecord && GetLocation() != nullptr) GetLocation()->SetLocalDate(mRecord, false);
    // The day is read after the typed record was written above, so the step adds to the typed
    // time.
    time->SetJulianDay(time->GetJulianDay() + days, false);
    RefreshFromValue();
    RedrawChangedFields();
}

void TEditTimeView::GetPictureIds(int16_t& activeItem, int16_t& inactiveItem, int16_t& width) {
    activeItem = kTimeArrowActiveItem;
    inactiveItem = kTimeArrowInactiveItem;
    width = kPictureWidth;
}

void TEditTimeView::PictureClicked(SMouseDownEvent&) {
    // The popup shows and sets a situation's time: none without one.
    if (GetSituation() == nullptr) return;
    EstablishFocus(this);
    // The popup borrows the sun and moon, which this view owns. The moon is null where the
    // situation has no such body.
    TTimePopupHelper popup(this, GetScene(), mSun.get(), mMoon.get());
    QDRect frame;
    GetFrameRectLocal(frame);
    popup.TrackPopup(this, QDPoint{int16_t(frame.top + 3), int16_t(frame.right - 3 - kPictureWidth)});
}

void TEditTimeView::DrawDecorations() {
    if (mFormat == nullptr) return;
    TTavrinGDI& port = TTavrinGDI::Get();
    const int16_t state = ActiveAndVisible() ? 1 : 0;
    if (mShowDate) {
        // Puts the old colour back at the end of this block, so the grey stays with the date's
        // separators.
        StColorSaver colours;
        port.SetDrawColor(&kSeparatorGrey);
        for (const QDRect& box : mDateSeparators)
            ThemeDrawTextBox(mFormat->dateSeparator.PStringPtr(), box, kDigitsFont, state, 0, true, 0);
    }
    port.SetDrawColor(&kBlackRGB);
    if (mShowTime)
        for (const QDRect& box : mTimeSeparators)
            ThemeDrawTextBox(mFormat->timeSeparator.PStringPtr(), box, kDigitsFont, state, 0, true, 0);
}

// HasChanged compares with the text last drawn, so at a clock tick usually only the seconds are
// painted again.
void TEditTimeView::RedrawChangedFields() {
    for (TTimeField* field : mFields)
        if (field->HasChanged() && field->EstablishFocus(field)) field->DrawPane(nullptr, true, true);
}

// Notes the time at which the editing starts and sets the shift to zero. OnGoOffDuty measures the
// whole stay against these, however many keys and steps it held.
void TEditTimeView::OnGoOnDuty(LCommander* newTarget) {
    TFieldView::OnGoOnDuty(newTarget);
    TSituation* situation = GetSituation();
    if (situation != nullptr && situation->GetTime() != nullptr) mJulianDayAtFocus = situation->GetTime()->GetJulianDay();
    mTypedShift = mShiftAtShownRecord = 0.0;
    mKeepsTypedRecord = false;
}

void TEditTimeView::OnGoOffDuty() {
    mKeepsTypedRecord = false;
    // A held date that names no day goes first, as this sets back both the time and the shift that
    // are tested below.
    DropMissingDay();
    TFieldView::OnGoOffDuty();
    TSituation* situation = GetSituation();
    if (situation == nullptr || situation->GetTime() == nullptr) return;
    constexpr double kHalfSecond = 0.5 / 86400.0;
    // A running clock changes the time without the user, so the shift is what tells an edit. A
    // minute up and a minute down add to about 0, under the half second allowed for rounding, and
    // leave no undo step.
    if (std::abs(std::exchange(mTypedShift, 0.0)) < kHalfSecond) return;
    if (situation->GetTime()->GetJulianDay() == mJulianDayAtFocus) return;
    // One action covers the whole stay in the view and leads back to the time at which it began.
    situation->SubmitUndoableAction(
        new TTimeAction(situation, mJulianDayAtFocus, kRedoTextsListID, kTypedDateUndoItem, true));
}

// Messages that change what is shown leave the switch by break and end in the refresh below; the
// others return on their own.
void TEditTimeView::ReceiveMessage(TMessage* message) {
    switch (message->GetNumber()) {
        case msg_TimeChanged: {
            // Only the clock's own run: a time set by a command or a menu is shown.
            const auto flowing = [](const TFlowingTime* time) { return time != nullptr && time->IsFlowing(); };
            TSituation* situation = GetSituation();
            mRefreshingForClock = mKeepsTypedRecord && (flowing(GetMasterClock()) ||
                                                        (situation != nullptr && flowing(situation->GetTime())));
            RefreshFromValue();
            // The flag holds for this one refresh; left set, it would keep later changes from
            // other sources out of mRecord.
            mRefreshingForClock = false;
            RedrawChangedFields();
            return;
        }
        case msg_SituationLocationReplaced:
        case msg_LocationTimeZoneSet:
        case msg_DaylightSavingChanged: break;
        case kDaylightButtonID: SwitchDaylightSaving(message->GetFirstValue() == 1); break;
        case msg_BroadcasterDied:
            // The pointer is forgotten without a detach, so that ListenToSituation does not touch
            // a situation that has gone.
            if (mListenedSituation != nullptr && DyingBroadcaster(message) == mListenedSituation)
                mListenedSituation = nullptr;
            return;
        default: TFieldView::ReceiveMessage(message); return;
    }
    RefreshFromValue();
    RedrawChangedFields();
}

// The flag is the document's: the change is one undoable step, so the document also knows
// it has something to save.
void TEditTimeView::SwitchDaylightSaving(bool on) {
    TLocation* location = GetLocation();
    // A message that repeats the present state makes no undo step.
    if (location == nullptr || location->IsDaylightSaving() == on) return;
    TScene* scene = GetScene();
    // The snapshot must be taken before the flag changes, as it holds the state to go back to.
    // Without a scene the flag is set with no undo step.
    std::unique_ptr<TFastHandleStream> snapshot = scene != nullptr ? scene->TakeUndoSnapshot() : nullptr;
    location->SetDaylightSaving(on);
    if (snapshot) scene->SubmitSnapshotAction(std::move(snapshot), kLocationUndoItem);
}

// Listens to one situation at a time: the old one is let go before the new one is kept. The
// destructor calls this with null, so no situation keeps a pointer to a deleted view.
void TEditTimeView::ListenToSituation(TSituation* situation, bool on) {
    if (mListenedSituation != nullptr) mListenedSituation->DetachListener(this);
    mListenedSituation = on ? situation : nullptr;
    if (mListenedSituation != nullptr) mListenedSituation->AttachListener(this);
}

void TEditTimeView::SetScene(TSceneAssociationHost* scene) {
    TFieldView::SetScene(scene);
    // Runs after the base class has taken the scene, so GetSituation answers for the new one.
    ListenToSituation(GetSituation(), true);
    RefreshFromValue();
    InvalidateFrame();
    // Dropped before the early return below, so bodies made for the former scene do not stay when
    // the new one has no situation.
    mSun.reset();
    mMoon.reset();
    TSituation* situation = GetSituation();
    const auto make = PanelsServices().makePlanetSelection;
    if (situation == nullptr || !make) return;
    constexpr int32_t kSunCode = 1, kMoonCode = 5;
    mSun = make(kSunCode);
    if (situation->FindBodyByCode(kMoonCode) != nullptr) mMoon = make(kMoonCode);
}

// ---- the fields -----------------------------------------------------------------------------------

TTimeField::TTimeField(const PaneRecord& record, LCommander* super, int16_t fontID)
    : TField(record, super), mFontID(fontID) {
    // The cast gives null in any other kind of view; drawing, clicks and keys test for that, while
    // Record and the typing rules need a real editor.
    mEditor = dynamic_cast<TEditTimeView*>(GetOwnerView());
}

DateTimeRecord& TTimeField::Record() const { return mEditor->GetRecord(); }

// A click chooses a part by hand, so digits typed next must not be added to a date begun earlier.
void TTimeField::OnClick(SMouseDownEvent& event) {
    if (mEditor != nullptr) mEditor->EndDateEntry();
    TField::OnClick(event);
}

// The editor sees a minus first, because it may mean a year before Christ; one it does not take
// goes the ordinary way of a key.
bool TTimeField::HandleKey(const ToolboxEventRecord& event) {
    if (mEditor != nullptr && IsTypedMinus(event) && mEditor->TypeMinus(*this)) return true;
    return TField::HandleKey(event);
}

// The lengths are compared first, so memcmp reads no more than both texts hold.
bool TTimeField::HasChanged() {
    LStr255 now;
    FormatValue(now);
    return now.Length() != mShown.Length() || std::memcmp(now.TextPtr(), mShown.TextPtr(), now.Length()) != 0;
}

void TTimeField::DrawContent() {
    if (mEditor == nullptr) return;
    // Formatting straight into mShown is what makes HasChanged answer false until the value
    // changes again.
    FormatValue(mShown);
    DrawFieldBackground();
    QDRect frame;
    GetFrameRectLocal(frame);
    ThemeDrawTextBox(mShown.PStringPtr(), frame, uint16_t(mFontID), 1, mJustification, true, 0);
}

// The answer true means that the record was edited and is still to be written. A step also ends
// the state of a typed year that read 0.
bool TYearField::StepUp() { return mNoYear = false, StepYear(Record(), true), true; }
bool TYearField::StepDown() { return mNoYear = false, StepYear(Record(), false), true; }
bool TYearField::TypeChar(char c, bool fresh) {
    if (Editor()->TypeIntoWholeDate(c)) return true;
    const int digit = DigitOf(c);
    // No digit: the letter may change the era, and the year's entry begins only if it does.
    if (digit < 0) return TypeEraLetter(Record(), c) && (Editor()->BeginYearEntry(), true);
    if (fresh) Editor()->BeginYearEntry();
    // While the digits read 0 the record keeps its year; mNoYear remembers this, and one more
    // digit that makes a number clears it.
    mNoYear = !TypeYearDigits(Record(), mTyped, digit, fresh);
    return true;
}
bool TYearField::TakesWithoutChange(char c) const { return IsEraWordLetter(c); }
void TYearField::FormatValue(LStr255& text) {
    text.AssignRaw("", 0);
    // The sign is left out, as the era field shows it: -44 reads "44" here and the BC word there.
    AppendPadded(text, std::abs(Record().year), false);
}

bool TBCADField::StepUp() { return FlipEra(Record()), true; }
bool TBCADField::StepDown() { return FlipEra(Record()), true; }
bool TBCADField::TypeChar(char c, bool) {
    if (Editor()->TypeIntoWholeDate(c)) return true;
    Editor()->BeginYearEntry();
    return TypeEraLetter(Record(), c);
}
bool TBCADField::TakesWithoutChange(char c) const { return IsEraWordLetter(c); }
void TBCADField::FormatValue(LStr255& text) {
    text.AssignResource(kDateTimeWordsListID, Record().year < 0 ? kBCWordItem : kADWordItem);
}

// June to July is an edit of the record and answers true. From December the rule gives 30 days
// instead; MoveTime has then done all the work, and the answer false keeps the record from being
// written again.
bool TMonthField::StepUp() {
    const FieldStep step = StepMonth(Record(), true);
    if (!step.apply) Editor()->MoveTime(step.moveDays);
    return step.apply;
}
bool TMonthField::StepDown() {
    const FieldStep step = StepMonth(Record(), false);
    if (!step.apply) Editor()->MoveTime(step.moveDays);
    return step.apply;
}
bool TMonthField::TypeChar(char c, bool fresh) {
    if (Editor()->TypeIntoWholeDate(c)) return true;
    const int digit = DigitOf(c);
    if (digit < 0) return false;
    Editor()->AnswerTypedDigit(TypeMonthDigit(Record(), digit, fresh), *this, {1, 12});
    return true;
}
void TMonthField::FormatValue(LStr255& text) {
    text.AssignRaw("", 0);
    AppendPadded(text, Record().month, Editor()->GetFormat().padMonth);
}

// MoveTime has already changed the time and refreshed the record, so the answer is false. The
// hour, minute and second steps below work the same way with fractions of a day.
bool TDayField::StepUp() { return Editor()->MoveTime(1.0), false; }
bool TDayField::StepDown() { return Editor()->MoveTime(-1.0), false; }
bool TDayField::TypeChar(char c, bool fresh) {
    if (Editor()->TypeIntoWholeDate(c)) return true;
    const int digit = DigitOf(c);
    if (digit < 0) return false;
    // The range depends on month and year: 30 typed in February 2026 shows 28, and the message
    // names 1 to 28.
    const TypedRange days = DayRange(Record());
    Editor()->AnswerTypedDigit(TypeDayDigit(Record(), digit, fresh), *this, days);
    return true;
}
void TDayField::FormatValue(LStr255& text) {
    text.AssignRaw("", 0);
    AppendPadded(text, Record().day, Editor()->GetFormat().padDay);
}

bool THourField::StepUp() { return Editor()->MoveTime(1.0 / 24.0), false; }
bool THourField::StepDown() { return Editor()->MoveTime(-1.0 / 24.0), false; }
bool THourField::TypeChar(char c, bool fresh) {
    const int digit = DigitOf(c);
    if (digit < 0) return false;
    // The same clock serves the digit and the range told with it, so a 12-hour user is judged by
    // the hours on view and not by 0 to 23.
    const HourClock clock = Editor()->GetHourClock();
    Editor()->AnswerTypedDigit(TypeHourDigit(Record(), digit, fresh, clock), *this, ShownHourRange(clock));
    return true;
}
void THourField::FormatValue(LStr255& text) {
    text.AssignRaw("", 0);
    // Hours 0 and 13 show as 12 and 1 on a 12-hour clock, padded only if the format asks for it. A
    // 24-hour or universal hour has two digits in any case, so 7 reads "07".
    AppendPadded(text, DisplayedHour(Record().hour, Editor()->GetHourClock()),
                 Editor()->GetFormat().padHour || !Editor()->GetHourClock().UsesTwelve());
}

bool TMinuteField::StepUp() { return Editor()->MoveTime(1.0 / 1440.0), false; }
bool TMinuteField::StepDown() { return Editor()->MoveTime(-1.0 / 1440.0), false; }
bool TMinuteField::TypeChar(char c, bool fresh) {
    const int digit = DigitOf(c);
    if (digit < 0) return false;
    Editor()->AnswerTypedDigit(TypeMinuteDigit(Record(), digit, fresh), *this, {0, 59});
    return true;
}
void TMinuteField::FormatValue(LStr255& text) {
    text.AssignRaw("", 0);
    AppendPadded(text, Record().minute, true);
}

bool TSecondField::StepUp() { return Editor()->MoveTime(1.0 / 86400.0), false; }
bool TSecondField::StepDown() { return Editor()->MoveTime(-1.0 / 86400.0), false; }
bool TSecondField::TypeChar(char c, bool fresh) {
    const int digit = DigitOf(c);
    if (digit < 0) return false;
    Editor()->AnswerTypedDigit(TypeSecondDigit(Record(), digit, fresh), *this, {0, 59});
    return true;
}
void TSecondField::FormatValue(LStr255& text) {
    text.AssignRaw("", 0);
    AppendPadded(text, Record().second, true);
}

bool TAMPMField::StepUp() { return ToggleHalfDay(Record()), true; }
bool TAMPMField::StepDown() { return ToggleHalfDay(Record()), true; }
// In universal time there is no half of the day to change, so no letter edits the record.
bool TAMPMField::TypeChar(char c, bool) { return !Editor()->IsUniversal() && TypeHalfDayLetter(Record(), c); }
bool TAMPMField::TakesWithoutChange(char c) const {
    const TDateFormat& format = Editor()->GetFormat();
    // A and P are taken even where the locale's own words do not hold them, since
    // TypeHalfDayLetter works with these two. An "A" typed in the morning thus passes without a
    // refusal.
    return UpperCase(c) == 'A' || UpperCase(c) == 'P' || IsWordLetter(c, {format.amText, format.pmText});
}
void TAMPMField::FormatValue(LStr255& text) {
    if (Editor()->IsUniversal())
        text.AssignResource(kDateTimeWordsListID, kUniversalWordItem);
    else
        text = Record().hour >= 12 ? Editor()->GetFormat().pmText : Editor()->GetFormat().amText;
}
