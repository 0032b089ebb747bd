/*
 * Checks FourCC packing by ASCII codes: 'a', 0x61, lands on top.
 */
#include "toolbox/result_codes.h"
#include <gtest/gtest.h>
TEST(BuildSmoke, FourCharCodesPutTheFirstCharacterHigh) {
    EXPECT_EQ(FourCC("asrt"), 0x61737274u);
    EXPECT_EQ(FourCC("nilP"), 0x6E696C50u);
}
