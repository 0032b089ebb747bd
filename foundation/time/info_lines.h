#pragma once
// What the clock and the observer's location need of the information overlay to draw their
// lines: the overlay's line templates, which of their lines are asked for, and the drawing
// of one line at the next position. The information layer implements it.
class LString;

// The overlay's line templates, in the order the overlay's handler keeps them.
enum class TInfoTemplate {
    kElevatedPlace,
    kPlace,
    kCoordinates,
    kLocalTime,
    kSiderealTime,
    kSpacePosition,
    kUniversalTime,
    kJulianDay,
    kReserved,
    kFieldOfView,
    kMagnitudeLimit,
    kSelectionDistance,
    kSunDistance,
    kCount
};

class TInfoLineDrawer {
public:
    virtual ~TInfoLineDrawer() = default;

    // The date-line template (filled with ExpandDateTimePattern).
    virtual void GetDateLineTemplate(LString& out) const = 0;
    // The Julian-day line template, with "@1" for the day and "@2" for Delta T.
    virtual void GetJulianDayTemplate(LString& out) const = 0;
    // Any template; empty where the drawer keeps none.
    virtual void GetLineTemplate(TInfoTemplate which, LString& out) const;
    // The location's lines asked for.
    virtual bool ShowsLocation() const { return false; }
    virtual bool ShowsLocalTime() const { return false; }
    virtual bool ShowsSiderealTime() const { return false; }
    // Draws one line of the information text and moves to the next line.
    virtual void DrawTextLine(const LString& text) = 0;
};

// Replaces the first marker (two characters) of the template by the text; a template
// without it stays as it is.
void ReplaceFirstMarker(LString& text, const char* marker, const LString& value);
bool HasMarker(const LString& text, const char* marker);
