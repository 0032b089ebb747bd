#pragma once
// For tests: puts another edition or other settings in the foundations' record and answers
// what they replace, so that a fixture can put it back.
#include "foundation/foundation_services.h"

namespace test_support {

inline ProductIdentityFinder SwapProductIdentityFinder(ProductIdentityFinder finder) {
    TFoundationServices services = FoundationServices();
    const ProductIdentityFinder previous = services.findProductIdentity;
    services.findProductIdentity = finder;
    InstallFoundationServices(services);
    return previous;
}

inline const TApplicationSettings* SwapApplicationSettings(const TApplicationSettings* settings) {
    TFoundationServices services = FoundationServices();
    const TApplicationSettings* previous = services.settings;
    services.settings = settings;
    InstallFoundationServices(services);
    return previous;
}

}  // namespace test_support
