// A custom catalogue's rows and dialog boxes follow its named types: one plain row for a
// catalogue that names one type or none, else a group row opening onto a row per named type
// (and no markers row without an image folder); the dialog shows at most 8 type boxes and
// shrinks by the boxes it does not need.
#include <gtest/gtest.h>

#include <string>

#include "layers/custom/custom_option_rows.h"
#include "layers/custom/custom_options.h"
#include "support/test_environment.h"
#include "tests/layers/custom/custom_layer_support.h"

namespace {

using namespace custom_layer_test;

std::string TypeLabels(int count) {
    std::string lines;
    for (int type = 10; type < 10 + count; ++type)
        lines += "#Custom\tGroupLabel\t" + std::to_string(type) + "\tKind " + std::to_string(type) + "\n";
    return lines;
}

// A catalogue naming `count` types (10, 11, ...), without the support's usual three.
TCustomLH* LoadNaming(CatalogueList& list, int count) {
    std::string source = SourceWith("1\t1\t9.0\t10\t10.0\t10.0\tOne\n", TypeLabels(count));
    for (const char* usual : {"#Custom\tGroupLabel\t0\tOpen cluster\n", "#Custom\tGroupLabel\t5\tGalaxy\n",
                              "#Custom\tGroupLabel\t6\tNebula\n"})
        source.erase(source.find(usual), std::string(usual).size());
    const std::string path = Build(caelix_test::MakeScratchFolder("custom-rows"), source);
    return path.empty() ? nullptr : list.Load(path);
}

TEST(CustomOptionRows, RowsAndBoxesFollowTheNamedTypes) {
    struct Case {
        int named;
        size_t boxes;
        int32_t shrink;
    } cases[] = {{11, 8, 0}, {3, 3, 5}, {2, 2, 6}, {1, 1, -1}, {0, 0, -1}};
    for (const Case& c : cases) {
        CatalogueList list;
        TCustomLH* handler = LoadNaming(list, c.named);
        ASSERT_NE(handler, nullptr) << c.named;
        TCustomOptions& options = *handler->GetCurrentOptions();
        options.ResetToDefaults();
        const TCustomTypeBoxes plan = PlanCustomTypeBoxes(options);
        EXPECT_EQ(plan.types.size(), c.boxes) << c.named;
        EXPECT_EQ(plan.shrinkBoxes, c.shrink) << c.named;
        if (c.boxes > 0) {
            EXPECT_EQ(plan.types[0], 10);
        }

        std::vector<std::unique_ptr<TOptionItem>> top, children;
        AddCustomOptionItems(options, nullptr, options.GetGroup(), top);
        ASSERT_EQ(top.size(), 1u) << c.named;
        EXPECT_EQ(top[0]->IsContainer(), c.named > 1) << c.named;
        if (c.named <= 1) continue;
        EXPECT_GE(top[0]->GetId(), kFirstCustomRowsGroup);
        AddCustomOptionItems(options, nullptr, top[0]->GetId(), children);
        ASSERT_EQ(children.size(), size_t(c.named)) << "one row per named type, no markers row";
        LStr255 name;
        children[1]->GetName(name);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()), "Kind 11");
        // Switching a type row off switches that type only.
        children[1]->SetShown(false);
        EXPECT_FALSE(options.IsTypeShown(11));
        EXPECT_TRUE(options.IsTypeShown(10));
        EXPECT_FALSE(children[1]->IsShown());
        // Hiding the layer disables the type rows; their boxes keep their states.
        options.SetEnabled(false);
        EXPECT_FALSE(static_cast<TCustomSubItem&>(*children[0]).IsEnabled());
        EXPECT_TRUE(children[0]->IsShown());
    }
}

TEST(CustomOptionRows, TypeBoxMessageSwitchesItsType) {
    CatalogueList list;
    TCustomLH* handler = LoadNaming(list, 3);
    ASSERT_NE(handler, nullptr);
    TCustomOptions& options = *handler->GetCurrentOptions();
    options.ResetToDefaults();
    TMessage off(6017, 0);
    options.ReceiveMessage(&off);
    EXPECT_FALSE(options.IsTypeShown(17));
    TMessage on(6017, 1);
    options.ReceiveMessage(&on);
    EXPECT_TRUE(options.IsTypeShown(17));
}

}  // namespace
