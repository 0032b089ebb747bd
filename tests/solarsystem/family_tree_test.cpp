// The body family tree: linking a flat list by parent codes (loops and self-parents left
// out), and the two orders of static bodies.
#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/elements/simple_single_stage_elements.h"
#include "foundation/io/memory_streams.h"
#include "solarsystem/planet_comparators.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Nodes made and freed together: whatever ends linked is freed through its top node.
struct Nodes {
    // Holds the nodes in the order of the Add calls, which is the array order LinkTree gets to
    // see.
    std::vector<TFamilyObject*> all;
    ~Nodes() {
        // The top nodes are gathered before the first delete. Deleting a top frees the nodes
        // linked below it, so asking those for their parent afterwards would read freed memory.
        std::vector<TFamilyObject*> tops;
        for (TFamilyObject* node : all)
            if (node->GetParent() == nullptr) tops.push_back(node);
        for (TFamilyObject* top : tops) delete top;
    }
    // The pointer stays valid while the vector grows, because the vector holds pointers and not
    // the nodes themselves. A parent code of 0 is how these tests make a root.
    TFamilyObject* Add(int32_t code, int32_t parent) {
        all.push_back(new TFamilyObject(code, parent, 0));
        return all.back();
    }
};

// The root's own code comes first in the result, since CollectDescendants includes the node it is
// called on. A null root gives an empty list.
std::vector<int32_t> Codes(TFamilyObject* root) {
    std::vector<TFamilyObject*> nodes;
    if (root != nullptr) root->CollectDescendants(nodes);
    std::vector<int32_t> codes;
    for (TFamilyObject* node : nodes) codes.push_back(node->GetOwnCode());
    return codes;
}

}  // namespace

TEST(FamilyTree, LinksAFlatListByParentCodesWhateverTheOrder) {
    Nodes n;
    TFamilyObject* moon = n.Add(5, 4);   // before its planet
    TFamilyObject* sun = n.Add(1, 0);
    n.Add(4, 1);
    n.Add(6, 1);
    EXPECT_EQ(TFamilyObject::LinkTree(n.all), sun);
    // The order is depth first: 5 hangs under 4 and so comes before 6, its parent's sibling. A
    // walk level by level would give 1, 4, 6, 5.
    EXPECT_EQ(Codes(sun), (std::vector<int32_t>{1, 4, 5, 6}));
    EXPECT_EQ(moon->GetParent()->GetOwnCode(), 4);
}

TEST(FamilyTree, TheLastOfTwoRootsIsReturned) {
    Nodes n;
    TFamilyObject* first = n.Add(1, 0);
    n.Add(2, 1);
    TFamilyObject* second = n.Add(100, 0);
    n.Add(101, 100);
    // Both nodes with parent 0 are roots and both trees get linked. Only the return value favours
    // the later one, so a caller that keeps just this pointer does not reach the first tree
    // through it.
    EXPECT_EQ(TFamilyObject::LinkTree(n.all), second);
    EXPECT_EQ(Codes(first), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Codes(second), (std::vector<int32_t>{100, 101}));
}

// Codes from a user file may name the body itself or close a loop: such bodies stay out
// of the tree, and finding a code in it still ends.
TEST(FamilyTree, SelfParentsAndLoopsOfCodesAreLeftOutOfTheTree) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> extra;   // (code, parent) after the Sun and Earth
    };
    const Case cases[] = {
        {"self-parent", {{70, 70}}},
        {"two-body loop", {{80, 81}, {81, 80}}},
        {"three-body loop", {{90, 91}, {91, 92}, {92, 90}}},
        {"loop with a tail", {{93, 94}, {94, 93}, {95, 93}}},
        {"missing parent", {{60, 999}}},
    };
    for (const Case& c : cases) {
        Nodes n;
        TFamilyObject* sun = n.Add(1, 0);
        n.Add(4, 1);
        // The extra bodies follow the valid pair 1 and 4, so a bad group must neither displace the
        // root nor lose the link between those two.
        for (auto [code, parent] : c.extra) n.Add(code, parent);
        ASSERT_EQ(TFamilyObject::LinkTree(n.all), sun) << c.name;
        EXPECT_EQ(Codes(sun), (std::vector<int32_t>{1, 4})) << c.name;
        for (auto [code, parent] : c.extra) EXPECT_EQ(sun->GetChild(code), nullptr) << c.name << " " << code;
        // Each detached group is a finite tree of its own.
        for (TFamilyObject* node : n.all) {
            // Only the tops of detached groups go on from here. A node with a parent is counted
            // through its top, and the Sun's tree was checked above.
            if (node->GetParent() != nullptr || node == sun) continue;
            std::vector<TFamilyObject*> below;
            node->CollectDescendants(below);
            // The count includes the node itself, so a group made from the extra bodies can reach
            // their number but not pass it. For the loop with a tail that bound is 3.
            EXPECT_LE(below.size(), c.extra.size()) << c.name;
        }
    }
}

TEST(FamilyTree, ADuplicateCodeHangsItsChildrenUnderTheFirstInArrayOrder) {
    Nodes n;
    TFamilyObject* sun = n.Add(1, 0);
    TFamilyObject* first = n.Add(30, 1);
    TFamilyObject* second = n.Add(30, 1);
    TFamilyObject* moon = n.Add(31, 30);
    TFamilyObject::LinkTree(n.all);
    // Parent code 30 matches two nodes, at positions 1 and 2 of the array. The one at position 1
    // gets the child.
    EXPECT_EQ(moon->GetParent(), first);
    EXPECT_EQ(second->GetParent(), sun);   // both bodies are kept
}

TEST(FamilyTree, AChildIsAddedOnceAndAParentBelowTheNodeIsRefused) {
    Nodes n;
    TFamilyObject* a = n.Add(1, 0);
    TFamilyObject* b = n.Add(2, 1);
    a->AddChild(b);
    a->AddChild(b);
    EXPECT_EQ(a->GetChildren().size(), 1u);
    // The node b already lies below a, so the call must leave a without a parent. With a loop of
    // two parents neither node would count as a top, and the Nodes destructor would free neither.
    a->SetParent(b);   // would close a loop
    EXPECT_EQ(a->GetParent(), nullptr);
    EXPECT_EQ(b->GetParent(), a);
}

TEST(FamilyTree, CodesWrittenReadBack) {
    LHandleStream stream;
    // The code has its highest bit set, so it is negative as an int32_t and is compared as
    // unsigned after reading. The serial 3 is not part of the written codes, which is why the node
    // read back has 0.
    TFamilyObject(0x80000001, 7, 3).WriteCodes(stream);
    stream.Seek(0, kStreamFromStart);
    TFamilyObject back(stream);
    EXPECT_EQ(uint32_t(back.GetOwnCode()), 0x80000001u);
    EXPECT_EQ(back.GetParentCode(), 7);
    EXPECT_EQ(back.GetSerial(), 0);
}

namespace {

std::unique_ptr<TStaticPlanet> Body(int32_t code, int32_t type, double a, const char* name = "") {
    auto body = std::make_unique<TStaticPlanet>(code, 0);
    body->mBodyType = type;
    LStr255 text(name);
    body->SetName(text);
    // A negative size means a body with no element set at all. Zero still makes a set, as for the
    // Sun, so the two cases stay distinct.
    if (a >= 0) {
        auto set = std::make_unique<TSimpleSingleStageElements>();
        set->a = a;
        body->SetElements(std::move(set));
    }
    return body;
}

std::vector<int32_t> CodesOf(const std::vector<TStaticPlanet*>& bodies) {
    std::vector<int32_t> codes;
    for (const TStaticPlanet* b : bodies) codes.push_back(b->GetOwnCode());
    return codes;
}

}  // namespace

TEST(PlanetOrder, PlanetLikeBodiesByOrbitSizeThenSmallBodiesByName) {
    std::vector<std::unique_ptr<TStaticPlanet>> owned;
    owned.push_back(Body(40, 2, 3.0, "Halley"));
    owned.push_back(Body(6, 1, 1.52));
    owned.push_back(Body(41, 5, 2.7, "Ceres"));
    owned.push_back(Body(5, 3, 0.00257));
    owned.push_back(Body(1, 7, 0.0));
    owned.push_back(Body(42, 2, 17.8, "Hale"));   // a prefix of "Halley"
    owned.push_back(Body(2, 1, 0.387));
    std::vector<TStaticPlanet*> bodies;
    for (auto& b : owned) bodies.push_back(b.get());
    std::sort(bodies.begin(), bodies.end(), TPlanetOrder());
    // Types 7, 3 and 1 come first, by size: 0.0, 0.00257, 0.387, 1.52. Types 5 and 2 follow by
    // name, with Hale before Halley although its orbit of 17.8 is larger than 3.0.
    EXPECT_EQ(CodesOf(bodies), (std::vector<int32_t>{1, 5, 2, 6, 41, 42, 40}));

    // Through the array comparator's interface, on the items' addresses.
    TStaticPlanet* mars = owned[1].get();
    TStaticPlanet* ceres = owned[2].get();
    // The array items are themselves pointers, so the comparator gets the address of each pointer
    // and the size of a pointer, not of a body.
    EXPECT_LT(TPlanetComparator::Get().Order(&mars, &ceres, sizeof mars, sizeof ceres), 0);
    EXPECT_GT(TPlanetComparator::Get().Order(&ceres, &mars, sizeof mars, sizeof ceres), 0);
}

TEST(PlanetOrder, PlanetsWithoutElementsAreOrderedButKeptBeforeSmallBodies) {
    auto noOrbit = Body(50, 6, -1.0);
    auto planet = Body(2, 1, 0.387);
    auto comet = Body(40, 2, 3.0, "A");
    // Only a nonzero result with opposite signs both ways is required. Which of the two comes
    // first is left open, but a sort needs the answers to agree.
    EXPECT_NE(TPlanetComparator::Compare(noOrbit.get(), planet.get()), 0);
    EXPECT_EQ(TPlanetComparator::Compare(noOrbit.get(), planet.get()),
              -TPlanetComparator::Compare(planet.get(), noOrbit.get()));
    EXPECT_LT(TPlanetComparator::Compare(noOrbit.get(), comet.get()), 0);
    EXPECT_EQ(TPlanetComparator::Compare(comet.get(), comet.get()), 0);
}

TEST(PlanetOrder, SemiMajorOrderPutsEachMoonAfterItsPlanet) {
    auto sun = Body(1, 7, 0.0);
    auto earth = Body(4, 1, 1.0);
    auto moon = Body(5, 3, 0.00257);
    auto mars = Body(6, 1, 1.52);
    auto phobos = Body(7, 3, 6.3e-5);
    earth->SetParent(sun.get());
    mars->SetParent(sun.get());
    moon->SetParent(earth.get());
    phobos->SetParent(mars.get());
    // Once linked, these bodies are freed through the Sun, which keeps its unique_ptr. Without the
    // releases each would be deleted a second time.
    TStaticPlanet* e = earth.release();
    TStaticPlanet* m = moon.release();
    TStaticPlanet* r = mars.release();
    TStaticPlanet* p = phobos.release();
    std::vector<TStaticPlanet*> bodies{p, m, r, sun.get(), e};
    std::sort(bodies.begin(), bodies.end(), TPlanetSemiMajorOrder());
    EXPECT_EQ(CodesOf(bodies), (std::vector<int32_t>{1, 4, 5, 6, 7}));
    // The distance adds the semi-major axes up the parent chain: 0.00257 for the Moon, 1.0 for the
    // Earth and 0.0 for the Sun. Phobos likewise gets 1.520063 and sorts just behind Mars at 1.52.
    EXPECT_DOUBLE_EQ(TPlanetSemiMajorComparator::ChainDistance(*m), 1.00257);
    EXPECT_EQ(TPlanetSemiMajorComparator::ChainDistance(*sun), 0.0);
    EXPECT_EQ(TPlanetSemiMajorComparator::Compare(nullptr, m), 0);
}
