// Resource sources as anyone might write them: whatever the compiler accepts must read
// back through the program's own readers, each reader taking exactly the bytes the
// compiler wrote, and the whole map must survive the resource file's round trip.
#include "framework/layout/layout_reader.h"
#include "framework/layout/layout_resources.h"
#include "tests/support/layout_record_readers.h"
#include "toolbox/menu_resources.h"
#include "toolbox/resource_map.h"
#include "tools/rescomp/compiler.h"
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Prints the entry's type as four characters, high byte first, with its id and the reason, then
// aborts so that the fuzzer records the input as a crash. Because it never returns, the checks
// below can call it and carry on without an else.
[[noreturn]] void Refused(const ResourceEntry& e, const char* what) {
    std::fprintf(stderr, "'%c%c%c%c' %d: %s\n", char(e.type >> 24), char(e.type >> 16), char(e.type >> 8),
                 char(e.type), int(e.id), what);
    std::abort();
}

// Walks the list through the program's own item reader and adds up what the items take: 2 bytes of
// count, then a length byte and the text for each. Items "ab" and "" give 2 + 3 + 1 = 6, which
// must equal the entry's size, so leftover bytes are caught too.
void CheckStringList(const ResourceEntry& e) {
    if (e.data.size() < 2) Refused(e, "no count");
    const int count = (e.data[0] << 8) | e.data[1];
    size_t used = 2;
    unsigned char item[256];
    for (int index = 1; index <= count; ++index) {
        if (!ExtractStringListItem(e.data, index, item)) Refused(e, "an item does not read");
        used += 1 + item[0];
    }
    if (used != e.data.size()) Refused(e, "items and size differ");
}

void CheckLayout(const ResourceEntry& e) {
    // Built on the first call and kept, so later runs in the same process share one registry.
    static const LayoutClassRegistry registry = layout_records::RecordReaders();
    LayoutReading reading = ReadLayoutResourceData(e.data, registry);
    if (reading.failed || !reading.issues.empty() || reading.first == nullptr) Refused(e, "layout does not read");
}

void CheckEntry(const ResourceEntry& e) {
    switch (e.type) {
        case FourCC("STR#"): return CheckStringList(e);
        case FourCC("STR "):
            // The empty test must come first: size() is unsigned, so size() - 1 would wrap on an
            // empty entry. "abc" is stored in 4 bytes, the first being 3.
            if (e.data.empty() || e.data[0] != e.data.size() - 1) Refused(e, "length byte");
            return;
        case FourCC("TrAn"):
            if (e.data.size() != 256) Refused(e, "not 256 bytes");
            return;
        case FourCC("PPob"): return CheckLayout(e);
        case FourCC("RidL"): {
            std::vector<int32_t> ids;
            // A 2-byte head and 4 bytes for each id: three ids must fill exactly 14 bytes.
            if (!ParseListenerList(e.data, ids) || 2 + 4 * ids.size() != e.data.size()) Refused(e, "listeners");
            return;
        }
        case FourCC("WIND"): {
            WindowTemplate t;
            if (!ParseWindowTemplate(e.data, t)) Refused(e, "window template");
            return;
        }
        case FourCC("Txtr"): {
            TextTraitsRecord r;
            if (!ParseTextTraits(e.data, r)) Refused(e, "text traits");
            return;
        }
        case FourCC("tab#"): {
            std::vector<TabEntry> tabs;
            if (!ParseTabList(e.data, tabs)) Refused(e, "tab list");
            return;
        }
        case FourCC("clut"): {
            ColourTable table;
            if (!ParseColourTable(e.data, table)) Refused(e, "colour table");
            return;
        }
        case FourCC("MENU"): {
            std::unique_ptr<MenuResource> menu = ParseMenuResource(e.data);
            // The null test guards the dereference after it.
            if (!menu || FlattenMenuResource(*menu) != e.data) Refused(e, "menu");
            return;
        }
        default: Refused(e, "a type the compiler should not make");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // Test cards are pictures generated at the size the source asks for: not the reader's
    // business, and a large one would only measure the machine.
    if (text.find("PICT") != std::string_view::npos) return 0;
    rescomp::Compiler compiler;
    compiler.CompileSource("fuzz.txt", text);
    // Refusing a source is a valid outcome; only accepted ones are checked further.
    if (compiler.Failed()) return 0;
    for (const ResourceEntry& e : compiler.Map().Entries()) CheckEntry(e);
    std::vector<uint8_t> written = compiler.Map().Serialize();
    ResourceMap again;
    // The second map is serialized only if it parsed, and equal bytes show that the round trip
    // lost nothing.
    if (ResourceMap::Parse(written, again) != noErr || again.Serialize() != written) std::abort();
    return 0;
}
