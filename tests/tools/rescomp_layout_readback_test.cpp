// Every layout the compiler writes must read back through the layout reader, each
// object's data matching its class's record exactly: the compiled resource file's
// layouts and a fixture that names every class the compiler knows.
#include "framework/layout/layout_reader.h"
#include "framework/layout/layout_resources.h"
#include "framework/layout/window_records.h"
#include "support/layout_record_readers.h"
#include "support/test_environment.h"
#include "tools/rescomp/compiler.h"
#include "tools/rescomp/layout_classes.h"

#include <gtest/gtest.h>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace {

using layout_records::Records;
using layout_records::Read;
using layout_records::RecordReaders;

// Checks three things: the reading did not fail, it raised no issue, and it produced a first
// object. The issues are checked apart from the failure flag, so a complaint that does not stop
// the reader still fails the test. Their texts are gathered first so that either failure can print
// them.
void ExpectReadsBack(const ResourceEntry& layout, const LayoutClassRegistry& registry) {
    LayoutReading r = ReadLayoutResourceData(layout.data, registry);
    std::string issues;
    for (const LayoutIssue& i : r.issues) issues += i.Text() + "\n";
    EXPECT_FALSE(r.failed) << "'PPob' " << layout.id << "\n" << issues;
    EXPECT_TRUE(r.issues.empty()) << "'PPob' " << layout.id << "\n" << issues;
    EXPECT_NE(r.first, nullptr) << "'PPob' " << layout.id;
}

TEST(ResourceCompilerLayoutTest, EveryCompilerClassHasAnIndependentRecord) {
    for (const rescomp::LayoutClass& c : rescomp::LayoutClasses()) {
        std::string name;
        // Unpacks the four-character code from its highest byte down: 0x70757368 gives 'p', 'u',
        // 's', 'h'. Records() is keyed by that text.
        for (int shift = 24; shift >= 0; shift -= 8) name.push_back(char(c.id >> shift));
        // A class added to the compiler needs an entry in Records() too, or this fails with its
        // name.
        EXPECT_TRUE(Records().count(name)) << name;
    }
}

TEST(ResourceCompilerLayoutTest, CompiledResourceFileLayoutsReadBack) {
    // Reads the compiled resource file from the program's folder, so that file has to be built
    // before this test runs.
    std::ifstream in(caelix_test::ProgramFolder() + "Win32Data.qtr", std::ios::binary);
    // The extra parentheses round the first argument keep the line from being parsed as the
    // declaration of a function.
    std::vector<uint8_t> image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ResourceMap map;
    // Stops here on a bad image, since everything below reads from the map.
    ASSERT_EQ(ResourceMap::Parse(image, map), noErr);
    LayoutClassRegistry registry = RecordReaders();
    int layouts = 0;
    for (const ResourceEntry& e : map.Entries()) {
        if (e.type != FourCC("PPob")) continue;
        ++layouts;
        ExpectReadsBack(e, registry);
    }
    // Without this, a file with no layouts would pass because the loop had nothing to check.
    EXPECT_GE(layouts, 1);
    // The alert's companions: its template, its listener list and its text traits.
    const ResourceEntry* wind = map.Find(FourCC("WIND"), 3091);
    const ResourceEntry* ridl = map.Find(FourCC("RidL"), 3091);
    // Both pointers are used below without another check, so the test has to stop here if either
    // is missing.
    ASSERT_TRUE(wind && ridl);
    WindowTemplate t;
    ASSERT_TRUE(ParseWindowTemplate(wind->data, t));
    EXPECT_EQ(t.kind, 5);
    EXPECT_EQ(t.position, WindowPositionKind::alert);
    std::vector<int32_t> ids;
    ASSERT_TRUE(ParseListenerList(ridl->data, ids));
    // The last id is a four-character code held as a number, in the same 32-bit field as the plain
    // ids 900 and 901.
    EXPECT_EQ(ids, (std::vector<int32_t>{900, 901, int32_t(FourCC("Othe"))}));
    ColourTable table;
    const ResourceEntry* clut = map.Find(FourCC("clut"), 1000);
    // The pointer is tested first, so a missing colour table fails the assertion and is never
    // read.
    ASSERT_TRUE(clut && ParseColourTable(clut->data, table));
    EXPECT_EQ(table.entries.size(), 256u);
}

// One object of every class, nested as layouts nest them.
constexpr const char* kEveryClass = R"(PPob 500
  wind template=500 layer=regular attributes=close-box,size-box,zoomable,show-at-start min-size=200,100
  begs
    view id='VIEW' size=400,300 at=0,0 image=400,300 units=1,1
    begs
      brda pen-size=2,2 pattern=2
      pane id='PANE' size=-1,20 at=0,0
      begs
        eras continue=0
        cers foreground=0,0,65535
        pnta
        wtha active-brush=9 inactive-brush=7
      ends
      chbx id='CHBX' size=120,16 at=10,30 message='CHBX' max=1 title="Check"
      rdbt id='RDBT' size=120,16 at=10,50 value=1 max=1 title="Radio"
      push id='PUSH' size=80,23 at=10,70 message=-5 title="Push" default=1
      stxt id='STXT' size=120,16 at=10,100 traits=130 title="Static"
      sepl id='SEPL' size=200,2 at=10,120
      bbut id='BBUT' size=24,24 at=10,130 value=200 title="Bevel"
      capt id='CAPT' size=120,16 at=10,160 title="Caption" traits=130
      gchk id='GCHK' size=120,16 at=10,180 title="Short check"
      grad id='GRAD' size=120,16 at=10,200 title="Short radio"
      gpsh id='GPSH' size=80,23 at=10,220 title="Short push"
      popm id='POPM' size=120,20 at=10,250 title="Short popup" item=2
      popb id='POPB' size=160,20 at=150,30 min=3000 max=60 flags=1 title="Popup:"
      butn id='BUTN' size=32,32 at=150,60 graphic-kind='PICT' normal=128 pushed=129
      TeRa id='TERA' size=32,32 at=190,60 graphic-kind='cicn' normal=130 pushed=131
      cicn id='CICN' size=32,32 at=230,60 normal=0 pushed=1
      txbt id='TXBT' size=60,16 at=150,100 title="Text" traits=130 selected-style=1
      tbut id='TBUT' size=32,32 at=150,120 graphic-kind='cicn' graphics=1,2,3,4,32767
      icnp id='ICNP' size=32,32 at=150,160 icon=128
      dtri id='DTRI' size=16,16 at=190,160 max=1 kind=65
      dVid id='DVID' size=6,300 at=100,300 first-minimum=10 second-minimum=20 first='PANE' second='VIEW'
      sVid id='SVID' size=300,6 at=0,300 first='PANE'
      rSiz id='RSIZ' size=100,100 at=200,300 image=100,100
      pict id='PICT' size=64,64 at=200,160 picture=128 user=101
      plac id='PLAC' size=64,64 at=280,160 align=0x0F
      TTpa id='TTPA' size=64,64 at=340,160 texture="Card.png" fill=1
      cswt id='CSWT' size=24,16 at=150,240 colour=65535,0,0 prompt="Pick a colour"
      ncoS id='NCOS' size=24,16 at=180,240 colour=0,65535,0 prompt="Another"
      TcoS id='TCOS' size=145,145 at=210,240
      dopl 'stxt'
      chbx id='ALIA' size=120,16 at=10,280 title="Made as a static text"
      gbox id='GBOX' size=180,80 at=200,200 title="Group"
      tgbx id='TGBX' size=180,80 at=200,290 title="Group box"
      tabs id='TABS' size=300,200 at=0,300 value=200 title="" initial=2
      mpvw id='MPVW' size=300,200 at=0,500 panels=601,602,603 initial=1 switch-message='TABS' listen=1
      sclv id='SCLV' size=300,200 at=0,700 image=16,0 vertical-bar=0,15 scrolled='SCRD'
      begs
        view id='SCRD' size=284,200 at=0,0 image=284,1000 units=1,16
      ends
      offv id='OFFV' size=200,100 at=300,0 image=200,100
    ends
    tabg
    begs
      etxt id='ETXT' size=120,20 at=10,290 title="initial" max-chars=31 options=0x20
    ends
    radg radios='RDBT','GRAD'
  ends
PPob 501
  dlog template=501 layer=modal default=900 cancel=901
  begs
    comm "a comment the reader skips"
    user 7
    push id=900 size=80,23 at=10,10 message=900 title="OK" default=1
  ends
)";

TEST(ResourceCompilerLayoutTest, FixtureWithEveryClassReadsBack) {
    rescomp::Compiler c;
    c.CompileSource("every.txt", kEveryClass);
    std::string errors;
    for (const std::string& e : c.Errors()) errors += e + "\n";
    // Shows all messages at once, since a mistake in one class can be followed by mistakes in
    // others.
    ASSERT_FALSE(c.Failed()) << errors;
    LayoutClassRegistry registry = RecordReaders();
    // The compiler stores the two layouts as separate entries, and each has to read back without
    // issues.
    for (int16_t id : {500, 501}) {
        const ResourceEntry* e = c.Map().Find(FourCC("PPob"), id);
        ASSERT_NE(e, nullptr);
        ExpectReadsBack(*e, registry);
    }
    // The pane record lands where the reader expects it.
    const ResourceEntry* e = c.Map().Find(FourCC("PPob"), 501);
    // A second registry with makers for just the two classes in layout 501, used to look at one
    // pane record from the inside. Its comm and user lines need no maker.
    LayoutClassRegistry spy;
    PaneRecord seen;
    // Takes nothing from the stream, so the dialog's own record is left unread; the push button
    // after it must still be found at the right place.
    spy.Register(FourCC("dlog"), [](LStream&) { return std::make_unique<Read>(); });
    // Fills seen through a reference, so seen has to outlive the reading below. The layout holds
    // one push button, so no later one overwrites the values.
    spy.Register(FourCC("push"), [&seen](LStream& s) {
        ReadPaneRecord(s, seen);
        return std::make_unique<Read>();
    });
    // Checks only that the reading did not fail. Issues are not looked at here, since the dialog's
    // maker leaves its data unread.
    LayoutReading r = ReadLayoutResourceData(e->data, spy);
    ASSERT_FALSE(r.failed);
    EXPECT_EQ(seen.paneID, 900);
    EXPECT_EQ(seen.width, 80);
    EXPECT_EQ(seen.height, 23);
    // The source line has no key for this; 1 is what the compiler writes when nothing is said.
    EXPECT_EQ(seen.visible, 1);
    EXPECT_EQ(seen.left, 10);
    // The source names no parent view, and the record holds -1 for that. The button's place inside
    // the dialog comes from the begs and ends block, not from this field.
    EXPECT_EQ(seen.superViewID, -1);
}

}  // namespace
