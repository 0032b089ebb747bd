#pragma once
// What the body editors' windows ask of the program, in one record that the application
// fills.
struct TWindowPlacement;

struct TSolarSystemEditorsServices {
    // The preferences' placement the orbital-elements windows read and write (null: one kept
    // for the run).
    TWindowPlacement* elementsPlacement = nullptr;
};

void InstallSolarSystemEditorsServices(const TSolarSystemEditorsServices& services);
const TSolarSystemEditorsServices& SolarSystemEditorsServices();
