#pragma once
// What the foundations ask of the program, in one record that the program's entry fills:
// until then (tools, fuzzers) the settings answer the factory values and there is no edition.
#include "foundation/values/product_identity.h"

class TApplicationSettings;

struct TFoundationServices {
    // The application's preferences as the text formatters, new clocks and views read them;
    // not owned.
    const TApplicationSettings* settings = nullptr;
    // Finds the running edition; with create, makes it on first use.
    ProductIdentityFinder findProductIdentity = nullptr;
};

void InstallFoundationServices(const TFoundationServices& services);
const TFoundationServices& FoundationServices();
