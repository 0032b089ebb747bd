#pragma once
// The browser connectors of the browser modes, and the DDE connector that drives a running
// browser over its "WWW_" topics.
#include <cstdint>
#include <string>

#include "plugins/online/netscape.h"

// Mode 3: the DDE connector; modes 1 and 4: the automated browser (addresses still go to
// the shell); any other: none (null).
TInternetConnector* MakeBrowserConnector(int32_t browserMode);

// The browser's answer about its front window, a quoted address, a comma and a quoted
// title, split into the bare address and title; false (both empty) without a comma after
// the fourth character.
bool SplitWindowInfo(const std::string& answer, std::string& address, std::string& title);

class TDdeMLInternetConnector : public TInternetConnector {
public:
    TDdeMLInternetConnector(const char* firstService, const char* secondService);
    ~TDdeMLInternetConnector() override;
    void Activate() override;
    // Addresses of 235 characters or more are refused; without a browser that answers, the
    // shell opens the address and its answer counts.
    bool OpenURL(const char* url) override;
    bool GetWindowInfo(std::string& address, std::string& title) override;

private:
    void* Connect(const char* topic);   // a conversation, or null

    unsigned long mInstance = 0;
    void* mServices[2] = {nullptr, nullptr};
};
