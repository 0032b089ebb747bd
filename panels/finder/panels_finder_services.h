#pragma once
// What the finder indicators' panel and dialogs ask of the program, in one record that the
// application fills: where the field calculator keeps its values while the program runs.
struct TWindowPlacement;

struct TPanelsFinderServices {
    // The apparent field in degrees, the telescope and eyepiece focal lengths and the
    // magnification (four values), and the calculator's window place. Without them a store
    // of factory values serves.
    double* calculatorValues = nullptr;
    TWindowPlacement* calculatorPlacement = nullptr;
};

void InstallPanelsFinderServices(const TPanelsFinderServices& services);
const TPanelsFinderServices& PanelsFinderServices();
