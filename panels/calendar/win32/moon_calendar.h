#pragma once
// TCalendar ('TCal'): the date popup's month calendar in night colours, each day of the shown
// month carrying a picture of the Moon's phase that day at the observer's place. The phases
// come from a situation of its own, apart from every document.
#include <memory>

#include "panels/calendar/moon_phase_picture.h"
#include "panels/calendar/win32/calendar_control.h"

class TSituation;
class TLocation;
class TTexture;

inline constexpr uint32_t kMoonCalendarClassID = 0x5443616C;   // 'TCal'
// The picture of that index, loaded with the others on first use (the files are looked for
// once per run); null for an index outside 0..28.
TTexture* GetMoonPhaseTexture(int index);

class TCalendar : public CCalendarControl {
public:
    explicit TCalendar(LStream* stream);
    ~TCalendar() override;

    void SetPaneCursor(QDPoint point, const ToolboxEventRecord& event, RgnHandle region) override;
    void CalcLayout() override { CCalendarControl::CalcLayout(); }
    void GetLayoutFrame(QDRect& out) override { CCalendarControl::GetLayoutFrame(out); }
    void DrawDayCell(const SLongDateRec& date, const QDRect& cell, const LString& text, bool inMonth, bool isToday,
                     bool isSelected) override;

    // ---- own operations, in slot order ----
    // A copy of a place on the Earth (elevations above 1000 m become 3 m), else the default
    // observer's place.
    virtual void SetLocation(TLocation* location);
    // Shows the local Julian day's date; announce sends 'DaTi' whether or not it changed.
    virtual void SetJulianDay(double localJulianDay, bool announce);

    TSituation* GetPrivateSituation() const { return mSituation.get(); }
    // The Moon's age in days on the date at the private situation's place; false without a
    // Moon.
    bool MoonAgeOn(const SLongDateRec& date, double& ageDays);

private:
    std::unique_ptr<TSituation> mSituation;
};
