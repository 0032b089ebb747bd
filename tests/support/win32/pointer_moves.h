#pragma once
// Moves the pointer and waits until the display reports it there: a loaded display may take
// a moment, and a drag loop reads the pointer's place right after the button's state.
#include <windows.h>

namespace caelix_test {

inline void MovePointer(POINT to) {
    SetCursorPos(to.x, to.y);
    for (int tries = 0; tries < 1000; ++tries) {
        POINT now{};
        GetCursorPos(&now);
        if (now.x == to.x && now.y == to.y) return;
        Sleep(5);
    }
}

}  // namespace caelix_test
