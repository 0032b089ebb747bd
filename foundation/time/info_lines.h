#pragma once
// What the clock needs of the information overlay to draw its time lines: the two line
// templates of the overlay's options and the drawing of one line at the next position.
// The information layer implements it.
class LString;

class TInfoLineDrawer {
public:
    virtual ~TInfoLineDrawer() = default;

    // The date-line template (filled with ExpandDateTimePattern).
    virtual void GetDateLineTemplate(LString& out) const = 0;
    // The Julian-day line template, with "@1" for the day and "@2" for Delta T.
    virtual void GetJulianDayTemplate(LString& out) const = 0;
    // Draws one line of the information text and moves to the next line.
    virtual void DrawTextLine(const LString& text) = 0;
};
