#pragma once
// What the online services ask of the program, in one record that the program's start fills.
#include <cstdint>

class TFileUploader;
class TInternetConnector;
struct TProgramURLValues;

struct TPluginsOnlineServices {
    // What the download queue asks when it runs dry or a file arrived: the scenes redraw.
    void (*redrawAfterDownload)() = nullptr;
    // Fills the values of the program's own address placeholders; false while the program
    // cannot tell them (the placeholders then stay).
    bool (*programURLValues)(TProgramURLValues& values) = nullptr;
    // The uploader, while the online services run; without it nothing is uploaded.
    TFileUploader* uploader = nullptr;
    // Makes the connector to the browser for a browser mode, while the online services run;
    // without it (and without a connector put in place) nothing reaches a browser.
    TInternetConnector* (*connectorMaker)(int32_t browserMode) = nullptr;
};

void InstallPluginsOnlineServices(const TPluginsOnlineServices& services);
const TPluginsOnlineServices& PluginsOnlineServices();
