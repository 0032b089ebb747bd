#include "foundation/time/edition_limits.h"
#include "foundation/values/product_identity.h"

JulianDay GetEarliestJulianDay() {
    const TProductIdentity* edition = GetProductIdentity(false);
    return edition != nullptr ? edition->GetFirstJulianDay() : kStandardEarliestJulianDay;
}

JulianDay GetLatestJulianDay() {
    const TProductIdentity* edition = GetProductIdentity(false);
    return edition != nullptr ? edition->GetLastJulianDay() : kStandardLatestJulianDay;
}
