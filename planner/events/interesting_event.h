#pragma once
// Interesting events: dated happenings in the sky, each with a kind, optionally a place on a
// body, a title, an object to select and a field of view, read from tab-separated lines of
// the event files.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/core/lstring.h"

class TScene;
class TSituation;

// The kind names, the event folder (item 1) and the scene documents' names (items 45, 46).
constexpr int16_t kInterestingEventTextsListID = 10118;
constexpr double kLatestEventJulianDay = 400000000.0;

class TInterestingEvent {
public:
    TInterestingEvent() = default;

    // Throws 'asrt' for a line without a date or kind, with a Julian day outside 0 to 4e8,
    // or with a place or field of view that is not a number or out of its range.
    void ReadFromLine(const LString& line);
    void GetTitle(LString& out) const;
    // The title when the event has one, else the kind's name; empty for an unnamed kind.
    void GetKindName(LString& out) const;
    // The body the kind concerns; false, with code 1, for a kind without one.
    bool GetEventBody(int32_t& bodyCode) const;
    void SetBodyByName(const LString& name);
    // Whether the kind's body is above the situation's horizon at the event; moves the
    // situation's time.
    bool IsVisibleFrom(TSituation* situation) const;
    // Moves the scene's situation to the event (its own place, or the default place), selects
    // and frames its object and sets its field of view, as one undoable change of the scene's
    // document.
    void ShowInScene(TScene* scene, bool atEventPlace) const;
    // The scene document made for the event in the event-scene folder beside the program:
    // for the kind, then for its whole hundred, the name with the home suffix first when
    // localFirst. 0 and its path, or -43 when there is none.
    int16_t FindSceneFile(std::string& path, bool localFirst) const;

    // The item of the kind names that names the kind; 0 for none.
    static int16_t KindNameItem(int32_t kind);

    double julianDay = 2451545.0;
    int32_t kind = 0;
    float latitude = 0.0f;    // radians
    float longitude = 0.0f;   // radians
    int32_t bodyCode = 0;
    std::unique_ptr<LStr255> title;
    std::unique_ptr<LStr255> objectName;
    double fieldOfView = 0.0;   // degrees; 0 keeps the current field
};
