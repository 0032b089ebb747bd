// Shared attribute values of the three-dimensional catalogue: member statistics, the stream
// form, display names, the comparators, family member ids and the morphological types.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/io/memory_streams.h"
#include "layers/attributes/attribute_lists.h"
#include "foundation/core/lstring_test_support.h"
#include "layers/layer_string_lists.h"

namespace {

using caelix_test::Text;

// Mass follows the magnitude, and the mass centre, the plain mean and the bounds are each gathered
// from the same AddMember calls.
TEST(NembraAttribute, AddMemberWeighsThePositionsByMassFromTheMagnitude) {
    TNembraAttribute a;
    const double p1[3] = {0.0, 0.0, 0.0};
    a.AddMember(p1, -21.0);
    // Magnitude -21 stands for a mass of 6e11; dividing by it makes the tolerance a relative one.
    EXPECT_NEAR(a.GetTotalMass() / 6e11, 1.0, 1e-12);
    double max[3], min[3], centre[3];
    EXPECT_FALSE(a.GetBounds(max, min)) << "one member has no extent";
    EXPECT_TRUE(a.GetMassCentre(centre));

    // One magnitude brighter weighs 2.512 times more: the centre lies nearer to it.
    const double p2[3] = {10.0, 20.0, -30.0};
    a.AddMember(p2, -22.0);
    // The weights are 1 and 2.512, so the centre's x is 10 * 2.512 / 3.512 = 7.15, where equal
    // weights would give 5.
    const double w = std::pow(10.0, 0.4);
    ASSERT_TRUE(a.GetMassCentre(centre));
    EXPECT_NEAR(centre[0], 10.0 * w / (1.0 + w), 1e-9);
    EXPECT_NEAR(centre[2], -30.0 * w / (1.0 + w), 1e-9);
    double mean[3];
    a.GetMeanPosition(mean);
    // The mean takes no account of mass: (0 + 20) / 2 = 10.
    EXPECT_NEAR(mean[1], 10.0, 1e-12);
    EXPECT_EQ(a.GetMemberCount(), 2);
    EXPECT_TRUE(a.GetBounds(max, min));
    EXPECT_EQ(max[0], 10.0);
    EXPECT_EQ(min[2], -30.0);

    // Members in one plane have no extent across it.
    TNembraAttribute flat;
    // x and y differ by 2 but z is 5 for both, and one axis without extent is enough for GetBounds
    // to refuse.
    const double q1[3] = {1.0, 2.0, 5.0}, q2[3] = {3.0, 4.0, 5.0};
    flat.AddMember(q1, -20.0);
    flat.AddMember(q2, -20.0);
    EXPECT_FALSE(flat.GetBounds(max, min));
    TNembraAttribute empty;
    // With no members the total mass is zero and there is nothing to divide by.
    EXPECT_FALSE(empty.GetMassCentre(centre));
}

TEST(NembraAttribute, TheStreamFormReadsBackEverythingButTheMembers) {
    TNembraAttribute a(42, LStr255("F7"));
    a.SetSecondName(LStr255("Local Sheet"));
    // The two places differ on all three axes, so there are bounds to be written.
    const double p1[3] = {1.5, -2.5, 3.5}, p2[3] = {-4.0, 6.0, 9.0};
    a.AddMember(p1, -19.0);
    a.AddMember(p2, -20.5);
    // Makes this attribute a group, so that the check of IsGroup on the copy shows that member ids
    // are not carried over.
    a.AddMemberId(3);
    LHandleStream stream;
    a.WriteToStream(stream);
    // Writing leaves the position at the end; reading has to start from the first byte.
    stream.Seek(0, kStreamFromStart);
    TNembraAttribute b(stream);
    // The reader takes exactly what the writer put out, so that attributes can follow one another
    // in a stream.
    EXPECT_EQ(stream.Tell(), stream.Size());
    EXPECT_EQ(b.GetId(), 42);
    ASSERT_NE(b.GetName(), nullptr);
    EXPECT_EQ(Text(*b.GetName()), "F7");
    ASSERT_NE(b.GetSecondName(), nullptr);
    EXPECT_EQ(Text(*b.GetSecondName()), "Local Sheet");
    double m1[3], n1[3], m2[3], n2[3];
    a.GetBounds(m1, n1);
    b.GetBounds(m2, n2);
    a.GetMassCentre(m1);
    b.GetMassCentre(m2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(n1[i], n2[i]);
        // Compared exactly: the numbers have to come back without rounding.
        EXPECT_EQ(m1[i], m2[i]);
    }
    EXPECT_EQ(b.GetMemberCount(), 2);
    EXPECT_EQ(b.GetTotalMass(), a.GetTotalMass());
    EXPECT_FALSE(b.IsGroup());

    // No names: both read back as missing; a cut stream throws.
    TNembraAttribute bare;
    LHandleStream bareStream;
    bare.WriteToStream(bareStream);
    bareStream.Seek(0, kStreamFromStart);
    TNembraAttribute bareBack(bareStream);
    EXPECT_EQ(bareBack.GetName(), nullptr);
    EXPECT_EQ(bareBack.GetSecondName(), nullptr);
    // A single missing byte is enough for the reading constructor to throw.
    bareStream.SetSize(bareStream.Size() - 1);
    bareStream.Seek(0, kStreamFromStart);
    EXPECT_ANY_THROW(TNembraAttribute cut(bareStream));
}

// With the template and two different names, the second name comes first and the name follows in
// brackets. In the other cases one name is shown, the second name being preferred, and the style
// differs.
TEST(NembraAttribute, FamilyNamesFillTheTemplateOrShowOneName) {
    TNembraAttribute both(1, LStr255("F12"));
    both.SetSecondName(LStr255("Pisces chain"));
    TNembraAttribute nameOnly(2, LStr255("F3"));
    TNembraAttribute none;
    TNembraAttribute same(3, LStr255("Milky Way"));
    same.SetSecondName(LStr255("Milky Way"));
    struct Case {
        const TNembraAttribute* attribute;
        bool useTemplate;
        const char* text;
        uint16_t style;
    };
    // Two equal names are shown once, not as "Milky Way (Milky Way)". With no name at all the text
    // is left as it was, yet the style is still set.
    const Case cases[] = {{&both, true, "Pisces chain (F12)", 0},
                          {&nameOnly, true, "F3", 16384},
                          {&both, false, "Pisces chain", 16384},
                          {&nameOnly, false, "F3", 16384},
                          {&none, true, "unchanged", 16384},
                          {&same, true, "Milky Way", 16384}};
    for (const Case& c : cases) {
        LStr255 out("unchanged");
        // None of the cases expects 1, so a style that was never written would show.
        uint16_t style = 1;
        c.attribute->FormatFamilyName(out, style, c.useTemplate, kUniverseTextsListID, kFamilyNameTemplateItem);
        EXPECT_EQ(Text(out), c.text);
        EXPECT_EQ(style, c.style) << c.text;
    }
}

TEST(NembraAttribute, FamilyMemberIdsAreKeptSortedAndOnce) {
    TNembraAttribute family;
    family.AddMemberId(7);
    family.AddMemberId(2);
    family.AddMemberId(2);
    // Having member ids is what makes an attribute a group.
    ASSERT_TRUE(family.IsGroup());
    const LArray& ids = family.GetMembers()->values;
    ASSERT_EQ(ids.GetCount(), 2u);
    int32_t first = 0, second = 0;
    // LArray counts its items from 1.
    ids.CopyItemAt(1, &first);
    ids.CopyItemAt(2, &second);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 7);
}

// The lists hold pointers, so the comparators get the address of a pointer, and 8 is the size of
// such an item.
TEST(NembraAttributeComparators, OrderByNameAndBySecondNameWithMissingFirst) {
    TNembraAttribute a(1, LStr255("AB")), b(2, LStr255("ABC")), c(3, LStr255("B"));
    TNembraAttribute* pa = &a;
    TNembraAttribute* pb = &b;
    TNembraAttribute* pc = &c;
    EXPECT_EQ(gAttributeComparator.Order(&pa, &pb, 8, 8), -1);
    // "B" comes after "ABC" although it is shorter: the first differing letter decides, and length
    // counts only when one name begins the other, as "AB" does "ABC".
    EXPECT_EQ(gAttributeComparator.Order(&pc, &pb, 8, 8), 1);
    EXPECT_EQ(gAttributeComparator.OrderAgainstKey(&pa, 8, LStr255("AB").PStringPtr()), 0);
    // By second name: two missing are equal, a missing one comes first.
    EXPECT_EQ(gAttributeComparatorByName.Order(&pa, &pb, 8, 8), 0);
    b.SetSecondName(LStr255("Chain"));
    EXPECT_EQ(gAttributeComparatorByName.Order(&pa, &pb, 8, 8), -1);
    EXPECT_EQ(gAttributeComparatorByName.Order(&pb, &pa, 8, 8), 1);
    // A missing second name is not the same as an empty one: it comes before even the empty key.
    EXPECT_EQ(gAttributeComparatorByName.OrderAgainstKey(&pa, 8, LStr255("").PStringPtr()), -1);
}

TEST(MorphologicalTypes, FlatteningByCodeAndTheNineteenNamedTypes) {
    const std::pair<int8_t, double> cases[] = {{-6, 0.75}, {0, 0.25}, {6, 0.075}, {11, 0.06},
                                               {12, 0.2},  {99, 0.2}, {-7, 0.2}};
    // Codes outside -6 to 11, here -7, 12 and 99, get 0.2. The code is cast for the message
    // because an int8_t would print as a character.
    for (const auto& [code, flattening] : cases) EXPECT_EQ(TypeFlattening(code), flattening) << int(code);

    // The lists are global, so they are emptied first, or entries left by other code would upset
    // the exact count, and emptied again at the end.
    ClearAttributeLists();
    PrepareAttributeLists();
    MakeMorphologicalTypes();
    ASSERT_EQ(gTypeList.GetCount(), 19u);
    const TNembraAttribute* unknown = FindAttributeById(99, gTypeList);
    ASSERT_NE(unknown, nullptr);
    // Code 99 takes its name from the last of the 19 strings, wherever sorting has put it in the
    // list.
    EXPECT_EQ(Text(*unknown->GetName()), Text(LStr255(kTypeNamesList, 19)));
    // Code 12 has a flattening, the fallback one, but no named type.
    EXPECT_EQ(FindAttributeById(12, gTypeList), nullptr);
    // Sorted by name on insertion.
    for (ArrayIndexT i = 2; i <= 19; ++i)
        EXPECT_LE(gAttributeComparator.Order(gTypeList.ItemPtr(i - 1), gTypeList.ItemPtr(i), 8, 8), 0);
    ClearAttributeLists();
}

}  // namespace
