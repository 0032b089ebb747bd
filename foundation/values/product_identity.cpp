#include "foundation/values/product_identity.h"

#include "foundation/foundation_services.h"

TProductIdentity* GetProductIdentity(bool create) {
    const ProductIdentityFinder finder = FoundationServices().findProductIdentity;
    return finder != nullptr ? finder(create) : nullptr;
}

SListLook CurrentListLook() {
    const TProductIdentity* edition = GetProductIdentity(true);
    return edition != nullptr ? edition->GetListLook() : SListLook{};
}
