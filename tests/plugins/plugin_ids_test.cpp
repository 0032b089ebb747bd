// The ids that stand for documents, scenes and objects at the plug-in boundary.
#include "plugins/bridge/coordinate_codes.h"
#include "plugins/bridge/plugin_ids.h"

#include <gtest/gtest.h>

namespace {

// Asking twice about one address gives back the same id, and 0 is kept for null, so a live object
// never gets it. Find needs the kind as well as the id.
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
    // The list holds both neighbours of the live id, so a lookup that settled for a near match
    // would fail here. With 1 in it too, the first id of a fresh table cannot be 1.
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
    // Only b is listed as living. The scene a is forgotten, while the document stays although it
    // is absent from the list, because the call names the scene kind alone.
    const void* living[] = {&b};
    table.KeepOnly(TPluginIdKind::kScene, living);
    EXPECT_EQ(table.Find(ida, TPluginIdKind::kScene), nullptr);
    EXPECT_EQ(table.Find(idb, TPluginIdKind::kScene), &b);
    EXPECT_EQ(table.Find(ido, TPluginIdKind::kDocument), &other);
}

TEST(PluginCoordinateCodes, CodesSelectFramesAndCodeOneNone) {
    const struct {
        // Codes 2 to 8 select the frame one below them, and 1 gives -1. Codes outside 1 to 8, here
        // 9, 0 and -1, fall back to frame 5, the same answer as code 6.
        int32_t code, frame;
    } cases[] = {{1, -1}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {9, 5}, {0, 5}, {-1, 5}};
    for (const auto& c : cases) EXPECT_EQ(FrameForCoordinateCode(c.code), c.frame) << c.code;
}

}  // namespace

#include "plugins/bridge/module_image.h"

#include <string>
#include <vector>

namespace {

std::vector<uint8_t> ImageHead(uint32_t peAt, uint16_t machine) {
    // Room for the 4-byte signature and the 20-byte file header, with nothing after them.
    std::vector<uint8_t> head(peAt + 24, 0);
    head[0] = 'M';
    head[1] = 'Z';
    // The header offset is stored low byte first: 0x80 becomes 80 00 00 00 at 0x3C.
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
    // 200 bytes are more than a valid head needs (152), so this is refused for its content and not
    // its length.
    std::vector<uint8_t> text(200, 'x');
    EXPECT_EQ(ReadModuleMachine(text), TModuleMachine::kUnreadable);
    // A signature pointer beyond the bytes read.
    std::vector<uint8_t> cut = ImageHead(0x80, 0x8664);
    // 0x82 bytes keep the letters P and E but end before the machine field at 0x84.
    cut.resize(0x82);
    EXPECT_EQ(ReadModuleMachine(cut), TModuleMachine::kUnreadable);
    EXPECT_EQ(ReadModuleMachine({}), TModuleMachine::kUnreadable);
}

// A 64-bit image with one section holding the import table and its names.
std::vector<uint8_t> ImageWithImports(const std::vector<std::string>& names, uint32_t importRva = 0x1000) {
    std::vector<uint8_t> image = ImageHead(0x80, 0x8664);
    // The zero fill ends both the descriptor table and each name. Names sit in 0x20-byte slots
    // from 0x500, so at most eight fit, each up to 31 characters.
    image.resize(0x600, 0);
    auto put = [&](size_t at, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) image[at + i] = uint8_t(value >> (8 * i));
    };
    put(0x80 + 6, 1, 2);            // one section
    put(0x80 + 20, 0xF0, 2);        // optional header size
    const size_t optional = 0x80 + 24;
    // The PE32+ magic puts the data directories at offset 112; the import entry is the second, 8
    // bytes on.
    put(optional, 0x20B, 2);
    put(optional + 112 + 8, importRva, 4);
    const size_t section = optional + 0xF0;
    put(section + 8, 0x200, 4);     // virtual size
    put(section + 12, 0x1000, 4);   // virtual address
    put(section + 16, 0x200, 4);
    put(section + 20, 0x400, 4);    // file offset
    for (size_t i = 0; i < names.size(); ++i) {
        // Each 20-byte descriptor holds its name's RVA at offset 12. The second name has RVA
        // 0x1120, which the section maps to file offset 0x400 + 0x120 = 0x520.
        put(0x400 + 20 * i + 12, uint32_t(0x1100 + 0x20 * i), 4);
        std::copy(names[i].begin(), names[i].end(), image.begin() + 0x500 + 0x20 * i);
    }
    return image;
}

TEST(PluginModuleImage, TheImportedModulesAreReadInTableOrder) {
    EXPECT_EQ(ReadModuleImports(ImageWithImports({"needed.dll", "KERNEL32.dll"})),
              (std::vector<std::string>{"needed.dll", "KERNEL32.dll"}));
    EXPECT_TRUE(ReadModuleImports(ImageWithImports({})).empty());
    // An import table outside every section, and a file cut inside the table.
    EXPECT_TRUE(ReadModuleImports(ImageWithImports({"needed.dll"}, 0x9000)).empty());
    std::vector<uint8_t> cut = ImageWithImports({"needed.dll"});
    // The cut falls before the first descriptor's name field at 0x40C.
    cut.resize(0x408);
    EXPECT_TRUE(ReadModuleImports(cut).empty());
    EXPECT_TRUE(ReadModuleImports(ImageHead(0x80, 0x8664)).empty());
}

}  // namespace
