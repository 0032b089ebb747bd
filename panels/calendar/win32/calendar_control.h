#pragma once
// CCalendarControl ('CDRP'): a month calendar drawn by the program: the month's name and
// year between "<<" and ">>", the weekday names, and 6 weeks of days from a Sunday. A click
// on a day selects it (turning to its month when it lies outside the shown one) and
// announces the value message; the arrows turn the month. Listeners read the chosen day
// with GetDate.
#include <cstdint>

#include "framework/controls/control.h"
#include "panels/calendar/calendar_grid.h"

class LString;

inline constexpr uint32_t kCalendarControlClassID = 0x43445250;   // 'CDRP'

class CCalendarControl : public LControl {
public:
    explicit CCalendarControl(LStream* stream);
    ~CCalendarControl() override;

    void SetNumericValue(int32_t value) override;
    void GrowFrameBy(int16_t dw, int16_t dh, bool refresh) override;
    void DrawContent() override;
    void OnCreationComplete() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnPartClicked(int16_t part) override;
    int16_t PartAtPoint(QDPoint localPoint) override;
    bool PointInPart(QDPoint localPoint, int16_t part) override;
    void OnPartTracking(int16_t part, bool inside, bool wasInside) override;
    void ReleasePart(int16_t, bool) override {}

    // ---- own operations, in slot order ----
    virtual void CalcLayout();
    virtual void GetLayoutFrame(QDRect& out);
    virtual void InitColumns();
    virtual void GetDate(SLongDateRec& out) const;
    virtual void SetDate(const SLongDateRec& date, bool showMonth);
    virtual void ShowMonthOf(const SLongDateRec& date);
    virtual void Refresh();
    virtual void DrawDecoration() {}
    virtual void DrawTitle();
    virtual void DrawArrows(bool previousPressed, bool nextPressed);
    virtual void DrawWeekdayNames();
    virtual void DrawGrid();
    virtual void DrawDays();
    virtual void DrawDayCell(const SLongDateRec& date, const QDRect& cell, const LString& text, bool inMonth,
                             bool isToday, bool isSelected);
    virtual void EraseFrame();
    virtual void GetFirstCellDate(SLongDateRec& out) const;
    virtual void GetCellRect(int16_t index, QDRect& out) const;
    virtual void GetDateCellRect(const SLongDateRec& date, QDRect& out) const;

    const SLongDateRec& GetShownMonth() const { return mShownMonth; }
    const TCalendarGrid& GetGrid() const { return mGrid; }

protected:
    // Paler while the control is not both active and visible.
    TRGBColor Shade(const TRGBColor& colour);
    void UseColour(const TRGBColor& colour);
    int16_t GetDayStyle(bool inMonth) const { return inMonth ? mInMonthStyle : mOtherMonthStyle; }

private:
    void DrawCellOfDay(const SLongDateRec& date, const QDRect& cell, bool isSelected);

    SLongDateRec mSelectedDate;
    SLongDateRec mShownMonth;
    int16_t mTitleStyle = 0, mArrowStyle = 0, mWeekdayStyle = 0, mInMonthStyle = 0, mOtherMonthStyle = 0;
    TCalendarGrid mGrid;
};
