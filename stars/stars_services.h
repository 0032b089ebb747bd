#pragma once
// What the stars ask of the program, in one record that the program's start fills.
#include <cstdint>

struct TStarsServices {
    // The tab the star options dialog opens on, as the preferences keep it; without it the
    // first.
    int32_t (*optionsStartTab)() = nullptr;
};

void InstallStarsServices(const TStarsServices& services);
const TStarsServices& StarsServices();
