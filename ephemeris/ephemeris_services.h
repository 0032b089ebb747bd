#pragma once
// What the ephemeris asks of the program, in one record that the program's start fills.
#include <functional>

class LString;
struct FSSpec;

struct TEphemerisServices {
    // Finds the built-in (user = false) or the user's places file of a body; the location
    // list supplies it. Without it, bodies have no places.
    std::function<bool(const LString& bodyName, bool user, FSSpec& spec)> findPlacesFile;
};

void InstallEphemerisServices(const TEphemerisServices& services);
const TEphemerisServices& EphemerisServices();
