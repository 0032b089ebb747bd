#pragma once
// What the lower floors ask of the running edition: its letter, the dates its clock may
// reach, its names and product code, and the expansion of the text placeholders. The edition object provides it at start-up
// (SetProductIdentityFinder); until then there is none.
#include "foundation/time/calendar.h"

class LString;

class TProductIdentity {
public:
    virtual ~TProductIdentity() = default;
    virtual char GetEditionLetter() const = 0;
    // Whether the view may lower its horizon towards the bottom of the pane.
    virtual bool AllowsLoweredHorizon() const { return true; }
    // Whether the edition ships the larger element files (more comets, asteroids, satellites).
    virtual bool HasExtendedData() const { return false; }
    virtual JulianDay GetFirstJulianDay() const = 0;
    virtual JulianDay GetLastJulianDay() const = 0;
    // The version label followed directly by the product code with its digits.
    virtual void GetShortName(LString& out) const = 0;
    virtual void GetProductCode(LString& out, bool withDigits) const = 0;
    // In place: the first "@CX" becomes the product name, then the first "@V" the short name.
    virtual void ExpandTextMacros(LString& text) const = 0;
};

// Finds the running edition; with create, makes it on first use.
using ProductIdentityFinder = TProductIdentity* (*)(bool create);
void SetProductIdentityFinder(ProductIdentityFinder finder);

// The running edition: null while no finder is set, or without create while none is made.
TProductIdentity* GetProductIdentity(bool create = true);
