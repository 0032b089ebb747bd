#pragma once
// The base of the element editors that the orbital-elements window shows: the window, the
// body and the body's element set they edit in place, the central mass for Kepler's third
// law, and the year-and-day epochs of satellite element sets. Each concrete editor fills
// its controls in SetUp and answers its controls' messages.
#include "foundation/messaging/broadcaster.h"
#include "framework/views/view.h"

class TKeplerianElements;
class TOEWindow;
class TStaticPlanet;

class TElementsEditor : public LView, public LListener {
public:
    explicit TElementsEditor(LStream* stream);
    ~TElementsEditor() override;

    // Stores the window and the body and takes the body's element set. Editors call the
    // base first and then fill their controls.
    virtual void SetUp(TOEWindow* window, TStaticPlanet* body);

    // The mass of the body's parent when that is a static body (solar masses); otherwise 1.
    double GetCentralMass() const;
    // Julian day of the element epoch ↔ year × 1000 + day of year (the full year back).
    static double EpochToYearDay(double julianDay);
    static double YearDayToEpoch(double yearDay);

    TKeplerianElements* GetEditedElements() const { return mElements; }
    TOEWindow* GetWindow() const { return mWindow; }
    TStaticPlanet* GetBody() const { return mBody; }

protected:
    TKeplerianElements* mElements = nullptr;   // not owned
    TOEWindow* mWindow = nullptr;              // not owned
    TStaticPlanet* mBody = nullptr;            // not owned
};
