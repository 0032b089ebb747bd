#include "foundation/values/product_identity.h"

namespace {

ProductIdentityFinder gFinder = nullptr;

}  // namespace

ProductIdentityFinder SetProductIdentityFinder(ProductIdentityFinder finder) {
    const ProductIdentityFinder previous = gFinder;
    gFinder = finder;
    return previous;
}

TProductIdentity* GetProductIdentity(bool create) { return gFinder != nullptr ? gFinder(create) : nullptr; }

SListLook CurrentListLook() {
    const TProductIdentity* edition = GetProductIdentity(true);
    return edition != nullptr ? edition->GetListLook() : SListLook{};
}
