// The sky on the printed page: the scale that keeps the field of view, the place it takes,
// the information block and Shift.
#include <gtest/gtest.h>

#include "app/printing/print_geometry.h"

namespace {

// The scale is the smaller of page width / window width and free page height / window height. For
// 800 by 400 on 4800 by 6600 these are 6 and 16.5, so 6 wins and the sky takes 4800 by 2400.
TEST(PrintGeometry, SkyFillsThePageAsFarAsItsProportionsAllow) {
    struct Case {
        const char* what;
        PrintPage page;
        int32_t info;
        int32_t w, h;
        bool keep, shift;
        double scale;
        int32_t placeW, placeH;
    };
    // Without keep, or with Shift, the scale stays the same but the place grows to the whole free
    // page. A block of 600 leaves 6000 in height, and 6000 / 600 gives 10; one of 7000 counts as
    // none, so 6600 / 600 gives 11.
    const Case cases[] = {
        {"wide window, full width", {4800, 6600, 600}, 0, 800, 400, true, false, 6.0, 4800, 2400},
        {"wide window fits the page", {4800, 6600, 600}, 0, 800, 400, false, false, 6.0, 4800, 6600},
        {"Shift fits the page", {4800, 6600, 600}, 0, 800, 400, true, true, 6.0, 4800, 6600},
        {"tall window, limited by height", {4800, 6600, 600}, 0, 300, 600, true, false, 11.0, 3300, 6600},
        {"information block takes height", {4800, 6600, 600}, 600, 300, 600, true, false, 10.0, 3000, 6000},
        {"information block on a fitted page", {4800, 6600, 600}, 600, 300, 600, false, false, 10.0, 4800, 6000},
        {"a block taller than the page is ignored", {4800, 6600, 600}, 7000, 300, 600, true, false, 11.0, 3300, 6600},
    };
    for (const Case& c : cases) {
        const PrintGeometry g = ComputePrintGeometry(c.page, c.info, c.w, c.h, c.keep, c.shift);
        EXPECT_NEAR(g.printScale, c.scale, 1e-9) << c.what;
        EXPECT_EQ(g.placeWidth, c.placeW) << c.what;
        EXPECT_EQ(g.placeHeight, c.placeH) << c.what;
        EXPECT_NEAR(g.resolutionFactor, c.page.dotsPerInch / 72.0, 1e-12) << c.what;
    }
}

}  // namespace
