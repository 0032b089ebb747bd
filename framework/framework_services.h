#pragma once
// What the drawing port and the framework ask of the floors above them, in one record that
// the program's start fills.
#include <cstdint>

class LString;

struct TFrameworkServices {
    // The window commands 7500 to 7507 pick a mouse tool directly (the identifier less 7500);
    // without it they do nothing.
    void (*selectToolOfCommand)(int16_t toolCommand) = nullptr;
    // Fills in product placeholders of a Window-menu title that found no window as it stood.
    void (*expandWindowTitle)(LString& text) = nullptr;
};

void InstallFrameworkServices(const TFrameworkServices& services);
const TFrameworkServices& FrameworkServices();
