// The universe handler at start-up: a text catalogue found by the data-folder scan becomes a
// handler whose compiled copy goes into the user's folder when it ends; the next scan reads
// the copy instead of the text. A damaged copy is refused whole and the text read instead.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "foundation/core/exceptions.h"
#include "foundation/io/file_replace.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "layers/attributes/attribute_lists.h"
#include "layers/galaxies/galactic_parameters.h"
#include "layers/universe3d/data_interface.h"
#include "layers/universe3d/universe_handler.h"
#include "layers/universe3d/universe_options.h"
#include "scene/layers/handler_list.h"
#include "tests/layers/universe3d/catalogue_rows.h"
#include "tests/support/scratch_folder_kinds.h"
#include "tests/support/test_environment.h"
#include "toolbox/problem_log.h"

namespace universe_handler_test {

using universe_test::Row;
using universe_test::Text;
namespace fs = std::filesystem;

// Runs the handler's whole life in scratch folders: catalogue text is generated, a start scans the
// data folder and then the user's, and a quit destroys the handler list, which is when a compiled
// copy is written. Capture turns a loaded handler into plain values so that two starts can be
// compared once the first is gone. Other tests damage the copy byte by byte, through offsets
// worked out by LayoutOf, and expect the global handler and attribute lists to be left empty after
// a refusal. Those globals outlive a handler list, so the fixture clears the attribute lists
// around each test.
constexpr TDataKindEntry kKinds[] = {{kUniverseDataKind, 20, LoadUniverseDataFile, MakeUniverseFromText}};
const THandlerRegistry kRegistry{.dataKinds = kKinds};

// Binary mode keeps the \r\n line ends and the compiled copy's bytes unchanged. An existing file
// is replaced, which the damage tests rely on.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A value-list text file of the pairs.
void WriteValueList(const std::string& path, const std::vector<std::pair<std::string, std::string>>& pairs) {
    TValueList list(nullptr);
    for (const auto& [key, value] : pairs) list.SetCStringPair(key.c_str(), value.c_str());
    WriteFile(path, "");
    FSSpec spec;
    // A failed ASSERT returns from this helper alone; the calling test carries on with the failure
    // recorded.
    ASSERT_EQ(PathToFileSpec(path.c_str(), spec), noErr);
    ASSERT_EQ(TValueListText::WriteToFile(list, &spec), noErr);
}

// A file that can't be opened reads as an empty string, so a caller that needs real content has to
// check for that.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A catalogue of n galaxies spread over the sky, with filaments and groups, after a header.
std::string Catalogue(int n) {
    // Each replacement is as long as the blanks it covers, so the titles stay at columns 0, 68 and
    // 111 and the header stays 141 characters wide.
    std::string text = std::string(141, ' ').replace(0, 3, "PGC").replace(68, 4, "Diam").replace(111, 3, "SGX") + "\r\n";
    for (int i = 0; i < n; ++i) {
        Row r;
        // The multipliers and remainders make a varied but repeatable set. Row 12, for example,
        // gets number 1012, longitude 444 % 360 = 84, latitude 156 % 160 - 80 = 76, magnitude -22
        // + 3 = -19, velocity 536, type -5, filament F2 and group G5. Rows whose index is no
        // multiple of 3 have a blank filament, and those no multiple of 4 a blank group.
        r.number = std::to_string(1000 + i);
        r.sgl = std::to_string((i * 37) % 360);
        r.sgb = std::to_string((i * 13) % 160 - 80);
        r.magnitude = std::to_string(-22 + (i % 9));
        r.velocity = std::to_string(500 + i * 3);
        r.type = std::to_string(i % 12 - 5);
        r.filament = i % 3 == 0 ? "F" + std::to_string(i % 5) : "";
        r.group = i % 4 == 0 ? "G" + std::to_string(i % 7) : "";
        text += Text(r) + "\r\n";
    }
    return text;
}

class UniverseHandler : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to put the former one back before the
        // fixture is destroyed.
        mOldSink = SetProblemSink([this](std::string_view text) { problems.emplace_back(text); });
        ClearAttributeLists();
    }
    void TearDown() override {
        // Ending the list may still report a problem, so it comes before the sink is restored. The
        // failure count is cleared last so that an armed failure doesn't reach the next test.
        list.reset();
        ClearAttributeLists();
        SetProblemSink(mOldSink);
        caelix_io::FailNthReplaceForTesting(0);
    }

    // One start: the data folder, then the user's.
    T3dLayerHandler* Start() {
        // Assigning the new list destroys the former one before either folder is scanned, so a
        // start without a Quit still ends the earlier run first.
        list = std::make_unique<TLHList>();
        list->LoadDataFolder(kRegistry, mData);
        list->LoadDataFolder(kRegistry, mUser);
        return dynamic_cast<T3dLayerHandler*>(list->FindHandler(kUniverseLayerKind));
    }
    void Quit() { list.reset(); }
    std::string CopyPath() const { return mUser + "Galaxies_3DName.txt"; }

    caelix_test::ScratchFolderKinds folders{"universe"};
    // These references are bound to members of folders, which therefore has to be declared above
    // them.
    const std::string& mData = folders.data;
    const std::string& mUser = folders.user;
    std::unique_ptr<TLHList> list;
    std::vector<std::string> problems;

private:
    ProblemSink mOldSink;
};

// What a start loaded, to compare two starts.
struct Loaded {
    // Everything is held by value, with no pointer into the handler, so a capture outlives the
    // handler it came from.
    int32_t objects = 0, cells = 0, bins = 0;
    double cellSize = 0.0, greatest = 0.0;
    std::vector<std::string> records;   // per cell, the raw records
    std::vector<int32_t> histogram;
    std::vector<std::string> filaments, groups, types;
    std::vector<std::string> names;     // display names of the first records
};

std::string Names(TAttributeList& attributes) {
    std::string out;
    // ItemAt counts from 1. Each attribute becomes id, name and member count with a space after
    // it, as in "0:F1:2 "; a missing name leaves the middle part empty. The order of the list
    // shows in the string, so comparing two strings checks the order too.
    for (ArrayIndexT i = 1; i <= ArrayIndexT(attributes.GetCount()); ++i) {
        const TNembraAttribute* a = attributes.ItemAt(i);
        out += std::to_string(a->GetId()) + ":" +
               (a->GetName() ? std::string(reinterpret_cast<const char*>(a->GetName()->TextPtr()), a->GetName()->Length())
                             : "") +
               ":" + std::to_string(a->GetMemberCount()) + " ";
    }
    return out;
}

Loaded Capture(T3dLayerHandler& handler) {
    Loaded l;
    T3dDataInterface& data = *handler.GetDataInterface();
    l.objects = data.GetObjectCount();
    l.cells = data.GetCellCount();
    l.cellSize = data.GetCellSize();
    l.greatest = data.GetGreatestDistance();
    for (int32_t i = 0; i < data.GetBinCount(); ++i) l.histogram.push_back(data.GetBinCountAt(i));
    for (int32_t i = 0; i < data.GetCellCount(); ++i) {
        T3dObject* records = nullptr;
        int32_t count = 0;
        data.GetCell(i, records, count);
        std::string bytes;
        for (int32_t k = 0; k < count; ++k) {
            // A copy is changed, not the handler's own record, whose offset is still needed to
            // find its texts in the pool.
            T3dObject o = records[k];
            o.infoOffset = 0;   // the pool's layout may differ; its texts may not
            bytes.append(reinterpret_cast<const char*>(&o), sizeof o);
            LStr255 name;
            uint8_t style = kShowName;
            // Asked of the untouched record. Adding the resulting text to the bytes makes up for
            // the offset cleared above: two starts match when their texts match, wherever the pool
            // keeps them.
            records[k].GetDisplayName(handler.GetTextPool(), name, style, true);
            bytes.append(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
        }
        // One string per cell, so a record that moved to another cell shows as a difference even
        // if the totals agree.
        l.records.push_back(bytes);
    }
    l.filaments.push_back(Names(gFilamentList));
    l.groups.push_back(Names(gGroupList));
    l.types.push_back(Names(gTypeList));
    return l;
}

TEST_F(UniverseHandler, TheTextLoadsAtTheFirstStartAndItsCopyAtTheNext) {
    WriteFile(mData + "Galaxies_3D.txt", Catalogue(400));
    T3dLayerHandler* handler = Start();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(Get3dLayerHandler(), handler);
    EXPECT_TRUE(handler->IsMadeFromText());
    LStr255 name;
    handler->GetName(name);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()), "Galaxies 3D");
    EXPECT_EQ(handler->GetOrder() >= 7300, true);
    ASSERT_NE(handler->GetDataInterface(), nullptr);
    ASSERT_NE(handler->GetParameterTable(), nullptr);
    EXPECT_EQ(handler->GetDataInterface()->GetObjectCount(), 400);
    EXPECT_EQ(handler->GetDataInterface()->GetCellsPerAxis(), 4);
    const Loaded first = Capture(*handler);
    // The copy doesn't exist while the handler is alive; Quit is what brings it about.
    EXPECT_FALSE(fs::exists(CopyPath()));
    Quit();
    // Destroying the list must also withdraw the global pointer, which would otherwise point at a
    // destroyed handler.
    EXPECT_EQ(Get3dLayerHandler(), nullptr);
    ASSERT_TRUE(fs::exists(CopyPath()));
    EXPECT_TRUE(problems.empty());
    // Nothing is written into the program's data folder, and no temporary file stays.
    for (const auto& entry : fs::directory_iterator(mData))
        EXPECT_TRUE(entry.path().filename() == "Galaxies_3D.txt" || entry.path().filename() == "Galaxies_3D_Families")
            << entry.path();
    for (const auto& entry : fs::directory_iterator(mUser)) {
        const std::string leaf = entry.path().filename().string();
        EXPECT_TRUE(leaf.starts_with("Galaxies_3D")) << leaf;
    }

    handler = Start();
    ASSERT_NE(handler, nullptr);
    EXPECT_FALSE(handler->IsMadeFromText());
    EXPECT_EQ(Get3dLayerHandler(), handler);
    EXPECT_EQ(handler->GetKindId(), kUniverseLayerKind);
    handler->GetName(name);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()), "Galaxies 3D");
    const Loaded second = Capture(*handler);
    EXPECT_EQ(second.objects, first.objects);
    EXPECT_EQ(second.cells, first.cells);
    // Doubles compared exactly: the copy has to return the values themselves, not a rounded form
    // of them.
    EXPECT_EQ(second.cellSize, first.cellSize);
    EXPECT_EQ(second.greatest, first.greatest);
    EXPECT_EQ(second.histogram, first.histogram);
    EXPECT_EQ(second.records, first.records);
    EXPECT_EQ(second.filaments, first.filaments);
    EXPECT_EQ(second.groups, first.groups);
    EXPECT_EQ(second.types, first.types);
    // A handler made from its copy writes none: the copy stays as it was.
    const std::string copy = ReadFile(CopyPath());
    Quit();
    EXPECT_EQ(ReadFile(CopyPath()), copy);
}

TEST_F(UniverseHandler, AFailedSaveKeepsTheFormerCopyAndSaysSo) {
    WriteFile(mData + "Galaxies_3D.txt", Catalogue(50));
    // This first run shows that saving works here, so the failure later in the test comes from the
    // armed replacement alone.
    Start();
    Quit();
    const std::string good = ReadFile(CopyPath());
    ASSERT_FALSE(good.empty());
    fs::remove(CopyPath());
    WriteFile(CopyPath(), "old");
    // The text is read again only when no copy exists: start without the copy, then put the
    // old one back before the end.
    fs::rename(CopyPath(), mUser + "old");
    T3dLayerHandler* handler = Start();
    ASSERT_NE(handler, nullptr);
    ASSERT_TRUE(handler->IsMadeFromText());
    fs::rename(mUser + "old", CopyPath());
    // Armed after loading, so the first replacement to fail is the one made while quitting.
    caelix_io::FailNthReplaceForTesting(1, 100);
    Quit();
    // The earlier bytes must survive, which holds only if the new copy is completed elsewhere
    // before it takes the old one's place.
    EXPECT_EQ(ReadFile(CopyPath()), "old");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("compiled copy"), std::string::npos);
}

// Byte offsets of a compiled copy's fields, for damaging them one at a time.
struct CopyLayout {
    // Both are positions in the file: poolSize is where the pool's length is stored, not the
    // length itself, and afterPool is the first byte past the pool's content.
    size_t poolSize = 0, afterPool = 0;
};

CopyLayout LayoutOf(const std::string& copy) {
    CopyLayout l;
    // One kind byte, four more bytes and the eight-byte Hubble constant come first, which puts the
    // length field at 13.
    l.poolSize = 1 + 4 + 8;
    // Each byte goes through uint8_t first; a plain char of 0x80 or more may be negative and would
    // fill the upper bits with ones.
    const auto be32 = [&](size_t at) {
        return uint32_t(uint8_t(copy[at])) << 24 | uint32_t(uint8_t(copy[at + 1])) << 16 |
               uint32_t(uint8_t(copy[at + 2])) << 8 | uint32_t(uint8_t(copy[at + 3]));
    };
    // The pool's content starts at 17, behind its four-byte length. With a length of 100,
    // afterPool is 13 + 4 + 100 = 117.
    l.afterPool = l.poolSize + 4 + be32(l.poolSize);
    return l;
}

void PutBE32(std::string& bytes, size_t at, uint32_t v) {
    // The shifts run 24, 16, 8, 0, so 4 is stored as 00 00 00 04. Four existing bytes are
    // overwritten and the string keeps its size.
    for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = char(v >> (24 - 8 * i));
}

TEST_F(UniverseHandler, EachDamagedCopyIsRefusedWholeAndTheTextReadInstead) {
    WriteFile(mData + "Galaxies_3D.txt", Catalogue(60));
    Start();
    Quit();
    const std::string good = ReadFile(CopyPath());
    const CopyLayout layout = LayoutOf(good);
    struct Case {
        const char* what;
        std::string bytes;
        size_t told = 1;   // a file of another kind is no copy: nothing to tell
    };
    std::vector<Case> cases;
    // Three bytes are left behind the pool, so reading breaks off in what follows it.
    cases.push_back({"cut after the pool", good.substr(0, layout.afterPool + 3)});
    cases.push_back({"cut before the histogram's end", good.substr(0, good.size() - 2)});
    {
        std::string b = good;
        b[0] = 11;
        cases.push_back({"another kind", b, 0});
    }
    {
        std::string b = good;
        // 0x7FFFFFF0 is still positive as a signed 32-bit number, so a test for a negative length
        // would let it through; it has to be compared with what the stream holds.
        PutBE32(b, layout.poolSize, 0x7FFFFFF0u);
        cases.push_back({"a pool larger than the file", b});
    }
    {
        std::string b = good;
        // The constant starts at 5, after the kind byte and four more. Eight zero bytes read as
        // the double 0.0.
        for (int i = 0; i < 8; ++i) b[5 + size_t(i)] = 0;   // Hubble constant 0
        cases.push_back({"no Hubble constant", b});
    }
    {
        std::string b = good;
        PutBE32(b, layout.poolSize, 4);   // a pool too small for the records' offsets
        // Removes the pool's content after its first four bytes, so the stored length and the
        // content agree again and the parts behind are still found. With a length of 100 this
        // erases 117 - 13 - 8 = 96 bytes from position 21, leaving the record offsets as the one
        // thing wrong.
        b.erase(layout.poolSize + 8, layout.afterPool - layout.poolSize - 8);
        cases.push_back({"offsets outside the pool", b});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(CopyPath(), c.bytes);
        // The count checked further down covers both the direct call and the start that follows,
        // so it has to begin at zero for each case.
        problems.clear();
        {
            // The stream takes a non-const pointer, hence the cast. The bytes belong to cases,
            // which outlives the stream.
            LDataStream stream(const_cast<char*>(c.bytes.data()), int32_t(c.bytes.size()));
            FSSpec spec;
            ASSERT_EQ(PathToFileSpec(CopyPath().c_str(), spec), noErr);
            EXPECT_ANY_THROW(T3dLayerHandler::MakeFromCompiled(stream, spec));
            // A refusal has to undo everything: neither the global handler nor attributes read
            // before the fault may remain, or the text load below would add to them.
            EXPECT_EQ(Get3dLayerHandler(), nullptr);
            EXPECT_EQ(gFilamentList.GetCount(), 0u);
            EXPECT_EQ(gTypeList.GetCount(), 0u);
        }
        T3dLayerHandler* handler = Start();
        ASSERT_NE(handler, nullptr);
        EXPECT_TRUE(handler->IsMadeFromText());
        EXPECT_EQ(handler->GetDataInterface()->GetObjectCount(), 60);
        EXPECT_EQ(problems.size(), c.told);
        // One handler, whichever file the scan met.
        int handlers = 0;
        // The scan meets both the text and the damaged copy, so a half-refused copy would show up
        // here as a second handler.
        for (int32_t i = 0; i < list->CountHandlers(); ++i)
            handlers += dynamic_cast<T3dLayerHandler*>(list->GetHandler(i)) != nullptr;
        EXPECT_EQ(handlers, 1);
        Quit();   // the copy is written whole again
        // Equality with the first copy also shows that the same text gives the same bytes each
        // time it is compiled.
        EXPECT_EQ(ReadFile(CopyPath()), good);
    }
}

TEST_F(UniverseHandler, ABoundedFuzzOfDamagedCopiesNeverReadsOutsideThem) {
    WriteFile(mData + "Galaxies_3D.txt", Catalogue(30));
    Start();
    Quit();
    const std::string good = ReadFile(CopyPath());
    FSSpec spec;
    ASSERT_EQ(PathToFileSpec(CopyPath().c_str(), spec), noErr);
    // The fixed seed gives the same 300 rounds on each run, so a failing round can be repeated.
    std::mt19937 random(52);
    for (int round = 0; round < 300; ++round) {
        std::string bytes = good;
        const int flips = 1 + int(random() % 4);
        // One to four bytes are overwritten. A byte may get the value it had, so a round can leave
        // the copy intact, and loading it is then a proper result.
        for (int i = 0; i < flips; ++i) bytes[random() % bytes.size()] = char(random());
        // Every third round also cuts the copy, to anything from no bytes up to one short of its
        // full size.
        if (round % 3 == 0) bytes.resize(random() % bytes.size());
        LDataStream stream(bytes.data(), int32_t(bytes.size()));
        // Either outcome is accepted, but nothing in between: a returned handler must be the
        // registered one, and after an exception none may be registered. The handler ends with the
        // try block, so the next round starts without one.
        try {
            auto handler = T3dLayerHandler::MakeFromCompiled(stream, spec);
            EXPECT_EQ(Get3dLayerHandler(), handler.get());
        } catch (...) {
            EXPECT_EQ(Get3dLayerHandler(), nullptr);
        }
        ClearAttributeLists();
    }
}

TEST_F(UniverseHandler, CompanionsNameTheObjectsAndFamiliesListTheirFilamentsInFileOrder) {
    // With no rows this is the header line alone; the six rows added below give F1, F2 and F3 two
    // galaxies each.
    std::string text = Catalogue(0);
    const char* codes[] = {"F1", "F2", "F3"};
    for (int i = 0; i < 6; ++i) {
        Row r;
        r.number = std::to_string(2000 + i);
        r.velocity = std::to_string(1000 + 100 * i);
        r.filament = codes[i % 3];
        text += Text(r) + "\r\n";
    }
    WriteFile(mData + "Galaxies_3D.txt", text);
    WriteValueList(mData + "Galaxies_3D_Names.txt", {{"2000", "Andromeda Twin"}});
    std::string filaments;
    for (const auto& [code, name] : std::vector<std::pair<std::string, std::string>>{{"F1", "Long Wall"}, {"F2", "Arc"}}) {
        std::string line(100, ' ');
        // The code goes at column 11 and the name at column 33 of a blank 100-character line. F3
        // gets no line, so it stays without a name.
        line.replace(11, code.size(), code);
        line.replace(33, name.size(), name);
        filaments += line + "\r\n";
    }
    WriteFile(mData + "Galaxies_3D_Filaments.txt", filaments);
    fs::create_directory(mData + "Galaxies_3D_Families");
    WriteValueList(mData + "Galaxies_3D_Families/03_Walls (north).txt",
                   {{"Filaments", "2"}, {"Filaments_1", "2"}, {"Filaments_2", "0"}});
    WriteValueList(mData + "Galaxies_3D_Families/Sheets.txt", {{"Filaments", "2"}, {"Filaments_1", "1"}, {"Name", "The Sheets"}});
    WriteValueList(mData + "Galaxies_3D_Families/01_First.txt", {{"Filaments", "2"}, {"Filaments_1", "7"}});

    T3dLayerHandler* handler = Start();
    ASSERT_NE(handler, nullptr);
    ASSERT_EQ(handler->GetDataInterface()->GetObjectCount(), 6);
    // The common name from the names file; the filament names with a short one marked.
    bool named = false;
    for (int32_t i = 0; i < handler->GetDataInterface()->GetCellCount(); ++i) {
        T3dObject* records = nullptr;
        int32_t count = 0;
        handler->GetDataInterface()->GetCell(i, records, count);
        for (int32_t k = 0; k < count; ++k) {
            LStr255 name;
            uint8_t style = kShowCommonName;
            records[k].GetDisplayName(handler->GetTextPool(), name, style, true);
            named |= std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()) == "Andromeda Twin";
        }
    }
    EXPECT_TRUE(named);
    ASSERT_EQ(gNamedFilamentList.GetCount(), 2u);
    // F3 is absent because the filaments file doesn't name it. F2, called Arc, stands before F1,
    // called Long Wall, although its id is the greater one, so this list isn't in id order.
    EXPECT_EQ(Names(gNamedFilamentList), "1:F2:2 0:F1:2 ");
    const LString* arc = gNamedFilamentList.ItemAt(1)->GetSecondName();
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(arc->TextPtr()), arc->Length()), "Arc (F2)");
    // Families by their order, each followed by its filaments in id order; an unknown id adds
    // nothing; a name key replaces the file's name.
    EXPECT_EQ(Names(gFamilyList), "0:First:0 1:Walls :0 0:F1:2 2:F3:2 2:The Sheets:0 1:F2:2 ");
    // The families folder is never made in the program's data folder.
    fs::remove_all(mData + "Galaxies_3D_Families");
    Quit();
    Start();
    EXPECT_FALSE(fs::exists(mData + "Galaxies_3D_Families"));
    EXPECT_TRUE(fs::is_directory(mUser + "Galaxies_3D_Families"));
}

TEST_F(UniverseHandler, ACatalogueInTheSecondLayoutOrWithoutRowsGivesAnEmptyHandlerAndNoCopy) {
    std::string second = Catalogue(20);
    // The marker sits at index 1, over the G of the header's PGC. The handler is still made, but
    // without a data interface, and so has nothing to compile when it ends.
    second[1] = '\x93';
    WriteFile(mData + "Galaxies_3D.txt", second);
    T3dLayerHandler* handler = Start();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->GetDataInterface(), nullptr);
    Quit();
    EXPECT_FALSE(fs::exists(CopyPath()));
    // The byte at the first position alone keeps the usual layout.
    std::string first = Catalogue(20);
    first[0] = '\x93';
    WriteFile(mData + "Galaxies_3D.txt", first);
    handler = Start();
    ASSERT_NE(handler, nullptr);
    ASSERT_NE(handler->GetDataInterface(), nullptr);
    EXPECT_EQ(handler->GetDataInterface()->GetObjectCount(), 20);
}

TEST_F(UniverseHandler, OnlyTheFirstTextCatalogueWithTheSuffixMakesAHandler) {
    WriteFile(mData + "Other.txt", Catalogue(10));
    // This name lacks the _3D ending, so the scan passes it over even though its content is a
    // proper catalogue.
    EXPECT_EQ(Start(), nullptr);
    WriteFile(mData + "Galaxies_3D.txt", Catalogue(10));
    WriteFile(mData + "More_3D.txt", Catalogue(12));
    T3dLayerHandler* handler = Start();
    ASSERT_NE(handler, nullptr);
    int handlers = 0;
    for (int32_t i = 0; i < list->CountHandlers(); ++i) handlers += dynamic_cast<T3dLayerHandler*>(list->GetHandler(i)) != nullptr;
    EXPECT_EQ(handlers, 1);
}

TEST(UniverseCompiledCopy, NullStreamsAndForeignKindsAreRefused) {
    // A handler built directly, without a scan, is enough here, because the refusals come before
    // any catalogue is needed.
    T3dLayerHandler handler;
    EXPECT_THROW(handler.ReadCompiled(nullptr), LException);
    EXPECT_THROW(handler.WriteCompiled(nullptr), LException);
    // Only the first byte is set and the rest are zero. It is the same foreign kind byte that the
    // damaged-copy test puts at position 0.
    unsigned char foreign[16] = {11};
    LDataStream stream(foreign, sizeof foreign);
    try {
        handler.ReadCompiled(&stream);
        // Reached when nothing was thrown. FAIL records the failure and returns, so the catch
        // below doesn't see it.
        FAIL();
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), int32_t('asrt'));
    }
}

}  // namespace universe_handler_test
