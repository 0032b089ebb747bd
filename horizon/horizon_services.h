#pragma once
// What the horizon asks of the program, in one record that the program's start fills.
class LString;

struct THorizonServices {
    // Where a scenery read error goes: the alert's main text and the message with its line
    // (without it nothing is shown).
    void (*sceneryAlert)(const LString& main, const LString& message) = nullptr;
};

void InstallHorizonServices(const THorizonServices& services);
const THorizonServices& HorizonServices();
