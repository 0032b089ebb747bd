#pragma once
// Commands 8002 and 8019 of the sky view (the view's picture and telescope imaging): the
// online services run and enable them, through the scene services while they run.
#include <cstdint>

class TScene;

struct TOnlineViewCommands {
    bool (*enabled)(TScene& scene, int32_t command) = nullptr;
    void (*run)(TScene& scene, int32_t command) = nullptr;

    explicit operator bool() const { return enabled != nullptr && run != nullptr; }
};
