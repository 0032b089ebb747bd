#include "foundation/containers/sorted_list.h"
#include "tests/foundation/containers/container_test_support.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

class SortedListTest : public caelix_test::MediaLayerRunning {};

struct Layer {
    int order;
    int id;
};

// Holds Layer pointers, ordered by `order`.
class LayerList : public TSortedList {
public:
    int compares = 0;
    int32_t CompareItems(const void* first, const void* second) const override {
        ++const_cast<LayerList*>(this)->compares;
        return At(first)->order > At(second)->order ? 1 : 0;
    }
    void Add(Layer* layer) { AppendItem(&layer, 0); }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (ArrayIndexT i = 1; i <= GetCount(); ++i) {
            Layer* layer = nullptr;
            CopyItemAt(i, &layer);
            ids.push_back(layer->id);
        }
        return ids;
    }

private:
    static const Layer* At(const void* item) {
        const Layer* p;
        std::memcpy(&p, item, sizeof p);
        return p;
    }
};

TEST_F(SortedListTest, SortsByTheSubclassOrder) {
    std::vector<Layer> layers;
    for (int i = 0; i < 50; ++i) layers.push_back({(i * 37) % 17, i});
    LayerList list;
    for (Layer& l : layers) list.Add(&l);
    list.Sort();
    std::vector<int> ids = list.Ids();
    ASSERT_EQ(ids.size(), layers.size());
    for (size_t i = 0; i + 1 < ids.size(); ++i)
        EXPECT_LE(layers[size_t(ids[i])].order, layers[size_t(ids[i + 1])].order) << i;
    std::vector<int> sortedIds = ids;
    std::sort(sortedIds.begin(), sortedIds.end());
    for (int i = 0; i < 50; ++i) EXPECT_EQ(sortedIds[size_t(i)], i);   // nothing lost
}

TEST_F(SortedListTest, EqualItemsAreNeverExchangedAndTinyListsAreLeftAlone) {
    Layer a{1, 0}, b{1, 1}, c{0, 2};
    LayerList list;
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    list.Sort();
    EXPECT_EQ(list.Ids(), (std::vector<int>{2, 0, 1}));

    LayerList one;
    one.Add(&a);
    one.Sort();
    LayerList none;
    none.Sort();
    EXPECT_EQ(one.compares + none.compares, 0);
    EXPECT_EQ(one.Ids(), (std::vector<int>{0}));
}

}  // namespace
