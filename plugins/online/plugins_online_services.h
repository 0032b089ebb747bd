#pragma once
// What the online services ask of the program, in one record that the program's start fills.
struct TProgramURLValues;

struct TPluginsOnlineServices {
    // What the download queue asks when it runs dry or a file arrived: the scenes redraw.
    void (*redrawAfterDownload)() = nullptr;
    // Fills the values of the program's own address placeholders; false while the program
    // cannot tell them (the placeholders then stay).
    bool (*programURLValues)(TProgramURLValues& values) = nullptr;
};

void InstallPluginsOnlineServices(const TPluginsOnlineServices& services);
const TPluginsOnlineServices& PluginsOnlineServices();
