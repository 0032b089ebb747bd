#pragma once
// Moves the pointer and waits until the display reports it there and it stays: a loaded
// display may take a moment, a late motion report of an earlier move can put the pointer
// back, and a drag loop reads the pointer's place right after the button's state.
#include <windows.h>

namespace caelix_test {

inline void MovePointer(POINT to) {
    SetCursorPos(to.x, to.y);
    int settled = 0;
    for (int tries = 0; tries < 1000 && settled < 3; ++tries) {
        POINT now{};
        GetCursorPos(&now);
        if (now.x == to.x && now.y == to.y) {
            ++settled;
        } else {
            settled = 0;
            SetCursorPos(to.x, to.y);
        }
        Sleep(5);
    }
}

}  // namespace caelix_test
