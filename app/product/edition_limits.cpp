#include "app/product/edition_limits.h"
#include "app/product/product.h"

// Before the edition object exists (tools, tests) the standard edition's range holds.
JulianDay GetEarliestJulianDay() {
    const TProduct* edition = TProduct::Get(false);
    return edition != nullptr ? edition->GetFirstJulianDay() : kStandardEarliestJulianDay;
}

JulianDay GetLatestJulianDay() {
    const TProduct* edition = TProduct::Get(false);
    return edition != nullptr ? edition->GetLastJulianDay() : kStandardLatestJulianDay;
}
