#pragma once
// An edition for tests: a letter, every date allowed, no names and no macros. A test
// derives from it and answers only the switches it looks at.
#include "foundation/values/product_identity.h"

namespace test_support {

class StubEdition : public TProductIdentity {
public:
    char GetEditionLetter() const override { return letter; }
    JulianDay GetFirstJulianDay() const override { return 0.0; }
    JulianDay GetLastJulianDay() const override { return 5373484.5; }
    void GetShortName(LString&) const override {}
    void GetProductCode(LString&, bool) const override {}
    void ExpandTextMacros(LString&) const override {}
    char letter = 'y';
};

}  // namespace test_support
