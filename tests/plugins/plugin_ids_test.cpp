// The ids that stand for documents, scenes and objects at the plug-in boundary.
#include "plugins/bridge/coordinate_codes.h"
#include "plugins/bridge/plugin_ids.h"

#include <gtest/gtest.h>

namespace {

TEST(PluginIds, AnIdNamesItsObjectUntilTheObjectGoes) {
    TPluginIdTable table;
    int document = 0, scene = 0;
    const CxObjectId doc = table.IdFor(&document, TPluginIdKind::kDocument);
    const CxObjectId sc = table.IdFor(&scene, TPluginIdKind::kScene);
    EXPECT_NE(doc, 0u);
    EXPECT_NE(doc, sc);
    EXPECT_EQ(table.IdFor(&document, TPluginIdKind::kDocument), doc);
    EXPECT_EQ(table.Find(doc, TPluginIdKind::kDocument), &document);
    EXPECT_EQ(table.IdFor(nullptr, TPluginIdKind::kDocument), 0u);
    // A scene id handed back as a document names no document.
    EXPECT_EQ(table.Find(sc, TPluginIdKind::kDocument), nullptr);

    // A new object at the old address gets a new id; the old one stays dead.
    table.Forget(&document);
    EXPECT_EQ(table.Find(doc, TPluginIdKind::kDocument), nullptr);
    const CxObjectId again = table.IdFor(&document, TPluginIdKind::kDocument);
    EXPECT_NE(again, doc);
    EXPECT_EQ(table.Find(doc, TPluginIdKind::kDocument), nullptr);
}

TEST(PluginIds, MadeUpIdsAndAddressesNameNothing) {
    TPluginIdTable table;
    int document = 0;
    const CxObjectId doc = table.IdFor(&document, TPluginIdKind::kDocument);
    const CxObjectId forged[] = {0u, 1u, doc + 1, doc - 1, 0xFFFFFFFFu,
                                 CxObjectId(reinterpret_cast<uintptr_t>(&document))};
    for (CxObjectId id : forged) EXPECT_EQ(table.Find(id, TPluginIdKind::kDocument), nullptr) << id;
}

TEST(PluginIds, KeepOnlyForgetsWhatNoLongerLives) {
    TPluginIdTable table;
    int a = 0, b = 0, other = 0;
    const CxObjectId ida = table.IdFor(&a, TPluginIdKind::kScene);
    const CxObjectId idb = table.IdFor(&b, TPluginIdKind::kScene);
    const CxObjectId ido = table.IdFor(&other, TPluginIdKind::kDocument);
    const void* living[] = {&b};
    table.KeepOnly(TPluginIdKind::kScene, living);
    EXPECT_EQ(table.Find(ida, TPluginIdKind::kScene), nullptr);
    EXPECT_EQ(table.Find(idb, TPluginIdKind::kScene), &b);
    EXPECT_EQ(table.Find(ido, TPluginIdKind::kDocument), &other);
}

TEST(PluginCoordinateCodes, CodesSelectFramesAndCodeOneNone) {
    const struct {
        int32_t code, frame;
    } cases[] = {{1, -1}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {9, 5}, {0, 5}, {-1, 5}};
    for (const auto& c : cases) EXPECT_EQ(FrameForCoordinateCode(c.code), c.frame) << c.code;
}

}  // namespace

#include "plugins/bridge/module_image.h"

#include <vector>

namespace {

std::vector<uint8_t> ImageHead(uint32_t peAt, uint16_t machine) {
    std::vector<uint8_t> head(peAt + 24, 0);
    head[0] = 'M';
    head[1] = 'Z';
    for (int i = 0; i < 4; ++i) head[0x3C + i] = uint8_t(peAt >> (8 * i));
    head[peAt] = 'P';
    head[peAt + 1] = 'E';
    head[peAt + 4] = uint8_t(machine);
    head[peAt + 5] = uint8_t(machine >> 8);
    return head;
}

TEST(PluginModuleImage, TheMachineIsReadBeforeLoading) {
    EXPECT_EQ(ReadModuleMachine(ImageHead(0x80, 0x8664)), TModuleMachine::kX64);
    EXPECT_EQ(ReadModuleMachine(ImageHead(0x80, 0x014C)), TModuleMachine::kI386);
    EXPECT_EQ(ReadModuleMachine(ImageHead(0x80, 0xAA64)), TModuleMachine::kOther);
    std::vector<uint8_t> text(200, 'x');
    EXPECT_EQ(ReadModuleMachine(text), TModuleMachine::kUnreadable);
    // A signature pointer beyond the bytes read.
    std::vector<uint8_t> cut = ImageHead(0x80, 0x8664);
    cut.resize(0x82);
    EXPECT_EQ(ReadModuleMachine(cut), TModuleMachine::kUnreadable);
    EXPECT_EQ(ReadModuleMachine({}), TModuleMachine::kUnreadable);
}

}  // namespace
