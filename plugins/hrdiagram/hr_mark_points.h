#pragma once
// Where a selected object lies on the colour-magnitude diagram. The star and body selections
// live beside the plug-ins, so the finder is installed from above at start-up.
class TSelection;

// B-V and magnitude of the object (absolute or apparent); false when the diagram has no
// point for it.
using HRMarkPointFinder = bool (*)(const TSelection& selection, bool absolute, double& colourIndex, double& magnitude);
void SetHRMarkPointFinder(HRMarkPointFinder finder);
HRMarkPointFinder GetHRMarkPointFinder();

// The Sun's point, for the absolute diagram only.
inline constexpr double kSunColourIndex = 0.62;
inline constexpr double kSunAbsoluteMagnitude = 4.83;
