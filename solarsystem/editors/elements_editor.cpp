/*
 * Keeps what an element editor works on and supplies the central mass and the epoch conversions.
 * The concrete forms call SetUp first; with a null body it leaves no element set, which the forms
 * test for.
 */
#include "solarsystem/editors/elements_editor.h"

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/elements/two_line_elements.h"

TElementsEditor::TElementsEditor(LStream* stream) : LView(stream) {}

TElementsEditor::~TElementsEditor() = default;

void TElementsEditor::SetUp(TOEWindow* window, TStaticPlanet* body) {
    mWindow = window;
    mBody = body;
    mElements = body != nullptr ? body->GetElements() : nullptr;
}

double TElementsEditor::GetCentralMass() const {
    const TStaticPlanet* parent = mBody != nullptr ? dynamic_cast<const TStaticPlanet*>(mBody->GetParent()) : nullptr;
    return parent != nullptr ? parent->mMass : 1.0;
}

// The leading :: picks the free function; without it the member would call itself without end.
double TElementsEditor::EpochToYearDay(double julianDay) { return ::EpochToYearDay(julianDay); }

double TElementsEditor::YearDayToEpoch(double yearDay) { return ::YearDayToEpoch(yearDay); }
