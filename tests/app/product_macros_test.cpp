// The edition's text placeholders: the first "@CX" becomes the product name, then the
// first "@V" the short name, searched after the first replacement.
#include "app/product/product.h"
#include "tests/foundation/core/lstring_test_support.h"
#include <gtest/gtest.h>
#include <string>

namespace {

using caelix_test::Bytes;

// Replaces the product name alone; the short name still comes from TFerrowProduct, so the tests
// ask the object for it. The name is held as a pointer, not copied, so the text has to outlive the
// edition; the tests pass literals.
class NamedEdition : public TFerrowProduct {
public:
    explicit NamedEdition(const char* name) : TFerrowProduct(false), mName(name) {}
    void GetProductName(LString& out) const override { out.Assign(LStr255(mName)); }

private:
    const char* mName;
};

std::string Expanded(const TProduct& product, const char* text) {
    LStr255 s(text);
    product.ExpandTextMacros(s);
    return Bytes(s);
}

TEST(ProductMacros, FirstPlaceholdersOnly) {
    const NamedEdition edition("Caelix");
    LStr255 shortName;
    edition.GetShortName(shortName);
    const std::string brief = Bytes(shortName);
    struct Case {
        const char* text;
        std::string expected;
    } cases[] = {
        {"No placeholders here", "No placeholders here"},
        {"@CX and @CX", "Caelix and @CX"},
        {"@V, @V", brief + ", @V"},
        {"Quit @CX (@V)?", "Quit Caelix (" + brief + ")?"},
        {"@CV", "@CV"},
    };
    for (const Case& c : cases) EXPECT_EQ(Expanded(edition, c.text), c.expected) << c.text;
}

// Shows the order of the two steps. "@CX @V" first becomes "Sky @V @V"; the search for "@V" then
// finds the one that came with the name, and the one from the original text stays.
TEST(ProductMacros, ANameHoldingTheVersionPlaceholderIsExpandedToo) {
    const NamedEdition edition("Sky @V");
    LStr255 shortName;
    edition.GetShortName(shortName);
    EXPECT_EQ(Expanded(edition, "@CX @V"), "Sky " + Bytes(shortName) + " @V");
}

// The text is 3 + 250 = 253 characters long. Replacing "@CX" by the six letters of "Caelix" makes
// 256, one more than an LStr255 holds, so the last x is lost.
TEST(ProductMacros, ResultsAreCutAt255Characters) {
    const NamedEdition edition("Caelix");
    std::string text(250, 'x');
    text.insert(0, "@CX");
    EXPECT_EQ(Expanded(edition, text.c_str()).size(), 255u);
}

}  // namespace
