#include "foundation/values/product_identity.h"

namespace {

ProductIdentityFinder gFinder = nullptr;

}  // namespace

void SetProductIdentityFinder(ProductIdentityFinder finder) { gFinder = finder; }

TProductIdentity* GetProductIdentity(bool create) { return gFinder != nullptr ? gFinder(create) : nullptr; }

SListLook CurrentListLook() {
    const TProductIdentity* edition = GetProductIdentity(true);
    return edition != nullptr ? edition->GetListLook() : SListLook{};
}
