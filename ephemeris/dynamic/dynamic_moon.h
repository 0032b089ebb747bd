#pragma once
// The Moon: its geocentric position from the truncated ELP-2000/82 series, and its phase.
#include "ephemeris/dynamic/dynamic_data_planet.h"

class LString;

class TDynamicChaprontPlanet : public TDynamicDataPlanet {
public:
    using TDynamicDataPlanet::TDynamicDataPlanet;

    void ComputePosition(double T) override;
    void ClearTermCounts() override { summedCount = 0; }
    void MarkTermsSummed() override { summedCount = chosenCount; }
    void ChooseTermCounts(double accuracy) override;

    // Elongation from the Sun eastward along the ecliptic, in [0, 2π); 0 before the
    // situation has linked its localizer.
    double GetPhaseAngle();
    double GetAgeDays();
    // The phase name (string list 10061), with the age through item 17's template.
    void GetPhaseName(bool withAge, LString& text);

    // The Moon's sums always cover every row; these only keep the books.
    int32_t summedCount = 0;
    int32_t chosenCount = 0;
};
