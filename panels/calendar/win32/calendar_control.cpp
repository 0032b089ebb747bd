/*
 * Draws a month calendar and turns clicks into a chosen date. CalcLayout measures the fonts and
 * fills mGrid, which both the drawing and the hit tests read, so it runs again whenever the frame
 * changes size. Two dates drive the picture: mShownMonth picks the 42 days on view and
 * mSelectedDate the highlighted one, which may lie outside them. While the mouse is down
 * OnPartTracking only repaints cells; OnPartClicked is what changes the dates and announces the
 * value.
 */
#include "panels/calendar/win32/calendar_control.h"

#include <algorithm>

#include "foundation/core/lstring.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/stream.h"
#include "foundation/time/month_names.h"
#include "framework/controls/appearance_theme.h"
#include "framework/controls/gray_ramp.h"
#include "framework/drawing/savers.h"
#include "framework/drawing/text_traits.h"
#include "render/port/tavrin_gdi.h"

namespace {

constexpr uint16_t kTitleThemeFont = 0;
constexpr uint16_t kWeekdayThemeFont = 1;
constexpr int16_t kCentred = 1;
constexpr int8_t kWhite = 0, kGreyDay = 2, kGridGrey = 8, kBlack = 13;
constexpr uint8_t kSolidPattern[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Measures the font the GDI holds at the moment, so a text style has to be applied before the
// call.
int16_t TextHeight() {
    FontMetricsRecord metrics;
    TTavrinGDI::Get().GetFontMetrics(metrics);
    return int16_t(metrics.ascent + metrics.descent);
}

QDRect Inset(const QDRect& r, int16_t by) {
    return QDRect{int16_t(r.top + by), int16_t(r.left + by), int16_t(r.bottom - by), int16_t(r.right - by)};
}

}  // namespace

// The stream holds the five style numbers in exactly this order, after the data LControl reads;
// reordering the list would swap the styles.
CCalendarControl::CCalendarControl(LStream* stream) : LControl(stream) {
    for (int16_t* style : {&mTitleStyle, &mArrowStyle, &mWeekdayStyle, &mInMonthStyle, &mOtherMonthStyle})
        *style = stream->ReadShort();
}

CCalendarControl::~CCalendarControl() = default;

void CCalendarControl::OnCreationComplete() {
    LControl::OnCreationComplete();
    // The column count comes before the layout, which divides by it.
    InitColumns();
    CalcLayout();
    mSelectedDate.SetToToday();
    mShownMonth.SetToToday();
    // The shown month is kept on its 1st, a day that exists in every month, so AddMonths never
    // starts from a 31st.
    mShownMonth.SetDay(1);
}

void CCalendarControl::InitColumns() { mGrid.columns = 7; }

// CalcLayout and DrawTitle both take their frame from here, so an override moves the grid and the
// title together; EraseFrame still clears the whole control.
void CCalendarControl::GetLayoutFrame(QDRect& out) { GetFrameRectLocal(out); }

void CCalendarControl::CalcLayout() {
    QDRect frame;
    GetLayoutFrame(frame);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    TCalendarFontSizes fonts;
    // Each style is applied just before its text is measured, because both the metrics and the
    // widths come from the current font.
    ApplyTextStyleById(mArrowStyle);
    fonts.arrowHeight = TextHeight();
    fonts.previousWidth = int16_t(gdi.MeasureText("<<", 2));
    fonts.nextWidth = int16_t(gdi.MeasureText(">>", 2));
    ApplyTextStyleById(mTitleStyle);
    fonts.titleHeight = TextHeight();
    ApplyTextStyleById(mWeekdayStyle);
    fonts.weekdayHeight = TextHeight();
    // The title and the weekday names are drawn in the theme's fonts: the header holds those
    // too, or the title runs into the weekday row.
    int16_t baseline = 0;
    LStr255 wednesday;
    // Wednesday stands for all the weekday names, here and in DrawWeekdayNames. Of the measured
    // size, v is the height and h the width.
    GetDayName(4, wednesday);
    fonts.titleHeight = std::max(fonts.titleHeight, ThemeGetTextHeight(wednesday.PStringPtr(), baseline, kTitleThemeFont, 1).v);
    fonts.weekdayHeight =
        std::max(fonts.weekdayHeight, ThemeGetTextHeight(wednesday.PStringPtr(), baseline, kWeekdayThemeFont, 1).v);
    mGrid.Calc(frame, fonts);
}

void CCalendarControl::GetDate(SLongDateRec& out) const { out = mSelectedDate; }

// Announces nothing, unlike SetNumericValue and a click. Without showMonth the month on view
// stays, so the selected day may have no cell in it.
void CCalendarControl::SetDate(const SLongDateRec& date, bool showMonth) {
    mSelectedDate = date;
    if (showMonth) ShowMonthOf(date);
    else Refresh();
}

void CCalendarControl::ShowMonthOf(const SLongDateRec& date) {
    mShownMonth = date;
    // With the time cleared the first cell begins at the start of its day, so a date 3.75 days
    // later truncates to 3 and lands in cell 4, its own day.
    mShownMonth.ClearTime();
    mShownMonth.SetDay(1);
    Refresh();
}

void CCalendarControl::Refresh() { InvalidateFrame(); }

// The value is a time in seconds, read as unsigned. OnPartClicked stores a Julian day number
// instead, so the stored value is not in the unit this method takes.
void CCalendarControl::SetNumericValue(int32_t value) {
    mSelectedDate.SetFromSeconds(uint32_t(value));
    ShowMonthOf(mSelectedDate);
    AnnounceValue();
}

void CCalendarControl::GrowFrameBy(int16_t dw, int16_t dh, bool refresh) {
    // The old area is erased before the size changes, or a shrinking control would leave pixels
    // outside its new frame. The base class is told not to refresh, so the repaint is requested
    // once, after the new layout.
    if (refresh) EraseFrame();
    LControl::GrowFrameBy(dw, dh, false);
    CalcLayout();
    if (refresh) Refresh();
}

// Shade picks paler colours by the active state, so a change of state needs a full repaint.
void CCalendarControl::OnActivate() { Refresh(); }
void CCalendarControl::OnDeactivate() { Refresh(); }

void CCalendarControl::EraseFrame() {
    QDRect frame;
    GetFrameRectLocal(frame);
    ApplyWindowColours();
    FillBackground(frame);
}

int16_t CCalendarControl::PartAtPoint(QDPoint localPoint) { return mGrid.PartAtPoint(localPoint); }

bool CCalendarControl::PointInPart(QDPoint localPoint, int16_t part) { return mGrid.PointInPart(localPoint, part); }

void CCalendarControl::GetFirstCellDate(SLongDateRec& out) const { out = FirstCellDate(mShownMonth); }

void CCalendarControl::GetCellRect(int16_t index, QDRect& out) const { out = mGrid.CellRect(index); }

// Makes no range check: for a date off the grid the rectangle lies outside it. OnPartTracking
// tests the index against 1 to 42 first.
void CCalendarControl::GetDateCellRect(const SLongDateRec& date, QDRect& out) const {
    out = mGrid.CellRect(int16_t(DateCellIndex(date, mShownMonth)));
}

// Comparing the month alone is enough, since 42 days in a row cannot hold the same month of two
// different years.
void CCalendarControl::DrawCellOfDay(const SLongDateRec& date, const QDRect& cell, bool isSelected) {
    SLongDateRec today;
    today.SetToToday();
    LStr255 number;
    number.AssignLong(date.day);
    DrawDayCell(date, cell, number, date.month == mShownMonth.month, date.IsEqual(today), isSelected);
}

void CCalendarControl::OnPartTracking(int16_t part, bool inside, bool wasInside) {
    // Repaints only when the pointer crosses the part's edge, not on every move within it.
    if (inside == wasInside) return;
    if (part == kCalendarPreviousPart) {
        DrawArrows(inside, false);
    } else if (part == kCalendarNextPart) {
        DrawArrows(false, inside);
    } else if (part >= kCalendarFirstDayPart) {
        SLongDateRec day;
        GetFirstCellDate(day);
        // Part 12, for example, is 8 days after the first cell and has cell index 9: second row,
        // second column.
        day.AddDays(part - kCalendarFirstDayPart);
        QDRect dayCell;
        GetCellRect(int16_t(part - 3), dayCell);
        // The selected day's cell only where the grid shows it.
        const int32_t selectedIndex = DateCellIndex(mSelectedDate, mShownMonth);
        const bool selectedShown = selectedIndex >= 1 && selectedIndex <= kCalendarCells;
        QDRect selectedCell;
        if (selectedShown) GetDateCellRect(mSelectedDate, selectedCell);
        // The highlight moves to the pressed day and back without touching mSelectedDate. The cell
        // to be highlighted is drawn last in both branches, so pressing the day that is already
        // selected leaves it highlighted.
        if (inside) {
            if (selectedShown) DrawCellOfDay(mSelectedDate, selectedCell, false);
            DrawCellOfDay(day, dayCell, true);
        } else {
            DrawCellOfDay(day, dayCell, false);
            if (selectedShown) DrawCellOfDay(mSelectedDate, selectedCell, true);
        }
    }
}

void CCalendarControl::OnPartClicked(int16_t part) {
    if (part == kCalendarNextPart || part == kCalendarPreviousPart) {
        mShownMonth.AddMonths(part == kCalendarNextPart ? 1 : -1);
        Refresh();
        return;
    }
    if (part < kCalendarFirstDayPart) return;
    // The date is worked out from the month still on view, so this must come before mShownMonth
    // changes. If the 1st is a Wednesday, the first cell is 3 days earlier and part 7 gives the
    // 1st.
    GetFirstCellDate(mSelectedDate);
    mSelectedDate.AddDays(part - kCalendarFirstDayPart);
    // A day of the shown month asks for no repaint here, as OnPartTracking draws the highlight on
    // the pressed cell.
    if (mSelectedDate.month != mShownMonth.month || mSelectedDate.year != mShownMonth.year) {
        mShownMonth = mSelectedDate;
        mShownMonth.SetDay(1);
        Refresh();
    }
    // The stored value is the chosen day as a Julian day number; listeners read GetDate.
    SetStoredValue(int32_t(mSelectedDate.GetJulianDay()));
    // Comes last, so a listener that calls GetDate gets the new day.
    AnnounceValue();
}

TRGBColor CCalendarControl::Shade(const TRGBColor& colour) {
    if (ActiveAndVisible()) return colour;
    TRGBColor paler;
    LightenColour(paler, colour);
    return paler;
}

void CCalendarControl::UseColour(const TRGBColor& colour) {
    const TRGBColor shaded = Shade(colour);
    TTavrinGDI::Get().SetDrawColor(&shaded);
}

void CCalendarControl::DrawContent() {
    StPenColorSaver saver;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetPenSize(FPoint{1.0f, 1.0f});
    gdi.SetPenPattern(kSolidPattern);
    // The order matters where areas overlap. The title box spans the full width, so the arrows are
    // painted after it, and today's outline lies on the grid lines, so the days follow the grid.
    DrawDecoration();
    DrawWeekdayNames();
    DrawTitle();
    DrawArrows(false, false);
    DrawGrid();
    DrawDays();
}

void CCalendarControl::DrawTitle() {
    LStr255 title;
    GetMonthName(mShownMonth.month, title);
    title.AppendChar(' ');
    // A year below zero is written without its sign and followed by a word from the string list:
    // -43 gives 43 and the word.
    title.AppendLong(mShownMonth.year < 0 ? -mShownMonth.year : mShownMonth.year);
    if (mShownMonth.year < 0) {
        title.AppendChar(' ');
        title.Append(LStr255(kDateTimeWordsListID, 1));
    }
    QDRect frame;
    GetLayoutFrame(frame);
    ApplyTextStyleById(mTitleStyle);
    UseColour(GrayRampColour(kBlack));
    const QDRect box{frame.top, frame.left, int16_t(mGrid.gridRect.top - 10), frame.right};
    ThemeDrawTextBox(title.PStringPtr(), box, kTitleThemeFont, 1, kCentred, true, 0);
}

void CCalendarControl::DrawArrows(bool previousPressed, bool nextPressed) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    struct Button {
        const QDRect& rect;
        const char* text;
        bool pressed;
    };
    // The texts are Pascal strings, whose first byte is the length 2. Both buttons are redrawn on
    // each call, so passing false is what releases one.
    for (const Button& b : {Button{mGrid.previousRect, "\002<<", previousPressed},
                            Button{mGrid.nextRect, "\002>>", nextPressed}}) {
        ApplyWindowColours();
        // Tracking calls this outside a full repaint, so the old glyphs are cleared before the new
        // shade is drawn.
        FillBackground(b.rect);
        ApplyTextStyleById(mArrowStyle);
        FontMetricsRecord metrics;
        gdi.GetFontMetrics(metrics);
        TRGBColor colour = GrayRampColour(kBlack);
        // UseColour may lighten the result again when the control is inactive.
        if (b.pressed) LightenColour(colour, GrayRampColour(kBlack));
        UseColour(colour);
        // The pen sits on the baseline, hence the ascent; the 2 pixels are half of the padding
        // that Calc adds to the button.
        gdi.MovePenTo(int16_t(b.rect.left + 2), int16_t(b.rect.top + metrics.ascent + 2));
        gdi.DrawPString(reinterpret_cast<const unsigned char*>(b.text));
    }
}

void CCalendarControl::DrawWeekdayNames() {
    ApplyTextStyleById(mWeekdayStyle);
    UseColour(GrayRampColour(kBlack));
    LStr255 wednesday;
    GetDayName(4, wednesday);
    int16_t baseline = 0;
    const QDPoint size = ThemeGetTextHeight(wednesday.PStringPtr(), baseline, kWeekdayThemeFont, 1);
    // One width decides for the whole row, so either all names are drawn in full or all are cut to
    // their first character.
    const bool initials = size.h >= mGrid.cellWidth;
    for (int16_t i = 1; i <= 7; ++i) {
        LStr255 name;
        GetDayName(i, name);
        if (initials && name.Length() > 1) name = LStr255(name.TextPtr(), 1);
        const int16_t left = int16_t(mGrid.gridRect.left + (i - 1) * mGrid.cellWidth);
        const QDRect box{int16_t(mGrid.gridRect.top - size.v), left, mGrid.gridRect.top, int16_t(left + mGrid.cellWidth)};
        ThemeDrawTextBox(name.PStringPtr(), box, kWeekdayThemeFont, 1, kCentred, true, 0);
    }
}

void CCalendarControl::DrawGrid() {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    UseColour(GrayRampColour(kGridGrey));
    const QDRect& g = mGrid.gridRect;
    // One line more than there are cells, as each inner line serves two neighbours. With cells 29
    // wide, the last vertical line is at 7 * 28 = 196, which is the grid's right edge less 1.
    for (int16_t k = 0; k <= kCalendarRows; ++k) {
        const int16_t v = int16_t(g.top + k * (mGrid.cellHeight - 1));
        gdi.MovePenTo(g.left, v);
        gdi.DrawLineTo(int16_t(g.right - 1), v);
    }
    for (int16_t k = 0; k <= mGrid.columns; ++k) {
        const int16_t h = int16_t(g.left + k * (mGrid.cellWidth - 1));
        gdi.MovePenTo(h, g.top);
        gdi.DrawLineTo(h, int16_t(g.bottom - 1));
    }
}

void CCalendarControl::DrawDays() {
    SLongDateRec day;
    GetFirstCellDate(day);
    // Index and day advance together, so cell n shows the first date plus n - 1 days, the same
    // mapping OnPartClicked uses to get a date from a part.
    for (int16_t index = 1; index <= kCalendarCells; ++index) {
        QDRect cell;
        GetCellRect(index, cell);
        LStr255 number;
        number.AssignLong(day.day);
        DrawDayCell(day, cell, number, day.month == mShownMonth.month, day.IsToday(), day.IsSameDay(mSelectedDate));
        day.AddDays(1);
    }
}

void CCalendarControl::DrawDayCell(const SLongDateRec&, const QDRect& cell, const LString& text, bool inMonth,
                                   bool isToday, bool isSelected) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    // Filling only the inside keeps the border lines shared with the neighbours.
    const QDRect inside = Inset(cell, 1);
    // A selected day starts from pure white, even outside the month, so that the inversion below
    // turns it black and its white number stays readable. This white bypasses Shade and is the
    // same in an inactive control.
    if (isSelected || inMonth) {
        const TRGBColor white = GrayRampColour(kWhite);
        gdi.SetDrawColor(&white);
    } else {
        UseColour(GrayRampColour(kGreyDay));
    }
    gdi.FillRectNoOutline(FRect(inside));
    if (isSelected) gdi.InvertRectArea(FRect(inside));
    if (isToday) {
        UseColour(GrayRampColour(kBlack));
        // Two nested outlines, one on the shared border and one just inside it, make a frame 2
        // pixels thick.
        gdi.OutlineRect(FRect(cell));
        gdi.OutlineRect(FRect(Inset(cell, 1)));
    }
    ApplyTextStyleById(inMonth ? mInMonthStyle : mOtherMonthStyle);
    FontMetricsRecord metrics;
    gdi.GetFontMetrics(metrics);
    const int16_t width = gdi.MeasureText(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
    UseColour(GrayRampColour(isSelected ? kWhite : kBlack));
    // Centres the text and then adds the ascent to reach the baseline: a height of 25 with ascent
    // 9 and descent 3 gives 13 / 2 = 6, plus 9, so 15 below the cell's top.
    gdi.MovePenTo(int16_t(cell.left + (cell.right - cell.left - width) / 2),
                  int16_t(cell.top + (cell.bottom - cell.top - metrics.ascent - metrics.descent) / 2 + metrics.ascent));
    gdi.DrawPString(text.PStringPtr());
}
