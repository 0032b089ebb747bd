/*
 * Exercises the selection base class through a small derived star: its value-list form, its stream
 * form, copying, and the message sent on destruction. The suite registers creators once, and the
 * tests that read objects back go through that registry instead of calling constructors.
 * Value-list tests write under an item number and look up the keys that result from it. Two pieces
 * of program-wide state steer the outcome: the document file version, which decides the stream
 * layout, and the scene held by TSceneWriteScope, without which no link keys are written.
 */
#include "scene/selection/selection.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/clock_owner.h"
#include "foundation/values/value_list.h"
#include "plugins/online/object_links.h"
#include "plugins/online/url_text.h"
#include "scene/selection/selection_list.h"
#include "tests/support/message_recorder.h"
#include "foundation/core/lstring_test_support.h"

namespace {

using caelix_test::Text;

// Goes from a C string to an LStr255. The overload brought in above goes the other way, from a
// program string to one that can be compared with a literal.
LStr255 Text(const char* text) {
    LStr255 s;
    s.AssignRaw(text, std::char_traits<char>::length(text));
    return s;
}

// A star of a catalogue: its number is its own record; its display name can be changed
// under it, as a catalogue's names can.
class CatalogueStar : public TSelection {
public:
    static constexpr uint32_t kClass = 'tCat';
    // The three base values are the kind, the layer kind and the label order, as the copy test
    // below reads them back.
    explicit CatalogueStar(int32_t number) : TSelection(2001, 3000, 4000), number(number) {}
    // The base constructor consumes its part of the record first, which leaves the stream at the
    // number.
    explicit CatalogueStar(LStream& stream) : TSelection(stream), number(stream.ReadLong()) {}
    // The number is not kept in a value list, so a star read this way has number 0 from the
    // member's initialiser.
    CatalogueStar(const TValueList& list, int32_t n) : TSelection(list, n) {}
    CatalogueStar(const CatalogueStar&) = default;

    uint32_t GetClassId() const override { return kClass; }
    // Relies on the copy constructor, so number and display come along with whatever the base
    // chooses to copy.
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<CatalogueStar>(*this); }
    bool IsSameObject(const TSelection& other) const override {
        auto* star = dynamic_cast<const CatalogueStar*>(&other);
        return star != nullptr && star->number == number;
    }
    void GetDisplayName(LString& name, TSituation*, bool) const override { name.AssignRaw(display.data(), display.size()); }

    int32_t number = 0;
    std::string display = "HR 7001";

protected:
    // Writes only the star's own part. WriteToStream has put the class id and the layer kind ahead
    // of it.
    void WriteData(LStream& stream) const override { stream.WriteLong(number); }
};

class SelectionBase : public testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterSelectionClass(
            CatalogueStar::kClass, [](LStream& s) -> std::unique_ptr<TSelection> { return std::make_unique<CatalogueStar>(s); },
            [](const TValueList& list, int32_t n) -> std::unique_ptr<TSelection> {
                return std::make_unique<CatalogueStar>(list, n);
            });
        // This class fails by both routes: it has no stream creator, and its value-list creator
        // throws.
        RegisterSelectionClass(
            'tBad', nullptr, [](const TValueList&, int32_t) -> std::unique_ptr<TSelection> { throw std::runtime_error("damaged"); });
    }
};

// Item 0 is the current selection and 1 to 9999 are numbered ones. From 10000 on the prefix
// changes and the count starts again, so 10001 is "Graphed_1".
TEST_F(SelectionBase, ValueKeysByItemNumber) {
    struct Case {
        int32_t n;
        const char* key;
    } cases[] = {{0, "Selection_Current_Class"}, {1, "Selection_1_Class"}, {9999, "Selection_9999_Class"},
                 {10000, "Graphed_0_Class"}, {10001, "Graphed_1_Class"}};
    for (const Case& c : cases) {
        LStr255 key;
        MakeSelectionValueKey(kBodySwitchKeysListID, kSelectionKeyClass, key, c.n);
        EXPECT_EQ(Text(key), c.key);
    }
    LStr255 key;
    // The field can also be given as text instead of a string-list item. The text brings its own
    // underscore.
    MakeSelectionValueKey(kBodySwitchKeysListID, "_Number", key, 12);
    EXPECT_EQ(Text(key), "Selection_12_Number");
}

// Every field item a selection kind stores under has its own word: a missing word leaves the
// bare prefix, so two fields of one selection overwrite each other in a document.
TEST_F(SelectionBase, EveryFieldItemHasItsOwnWord) {
    const int16_t fields[] = {2, 3, 4, 5, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 30, 31, 32, 33, 34, 35, 37};
    std::set<std::string> seen;
    for (int16_t field : fields) {
        LStr255 word;
        word.AssignStringListItem(kBodySwitchKeysListID, field);
        EXPECT_GT(word.Length(), 0) << "item " << field;
        // insert reports false when the word is already in the set, which catches two items
        // sharing one word.
        EXPECT_TRUE(seen.insert(Text(word)).second) << "item " << field << " repeats " << Text(word);
    }
    // The prefixes are checked only for being present, not for being distinct from the field
    // words.
    for (int16_t prefix : {27, 29, 36}) {
        LStr255 word;
        word.AssignStringListItem(kBodySwitchKeysListID, prefix);
        EXPECT_GT(word.Length(), 0) << "item " << prefix;
    }
}

TEST_F(SelectionBase, ValueListRoundTripAndTheKeptListName) {
    CatalogueStar star(7001);
    star.SetName(Text("Vega"));
    TValueList list(nullptr);
    star.WriteToValueList(list, 3);
    int32_t classId = 0;
    EXPECT_TRUE(list.GetLong(Text("Selection_3_Class"), classId));
    EXPECT_EQ(uint32_t(classId), CatalogueStar::kClass);   // as a decimal number

    auto back = ReadRegisteredObjectFromValueList(list, 3);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetClassId(), CatalogueStar::kClass);
    ASSERT_NE(back->GetOwnName(), nullptr);
    EXPECT_EQ(Text(*back->GetOwnName()), "Vega");
    ASSERT_NE(back->GetStoredListName(), nullptr);
    // Writing stored the own name as the list name too, so both come back as "Vega".
    EXPECT_EQ(Text(*back->GetStoredListName()), "Vega");
    EXPECT_EQ(back->GetLayerKind(), 3000);
    EXPECT_EQ(back->GetKind(), 0);   // not read by the base
    // The star was made with label order 4000, so 9500 shows that its order does not travel
    // through the list.
    EXPECT_EQ(back->GetLabelOrder(), 9500);
    EXPECT_EQ(ReadRegisteredObjectFromValueList(list, 4), nullptr);   // no such item

    // Without an own name the list name comes from the display name, once.
    CatalogueStar unnamed(7002);
    TValueList first(nullptr);
    unnamed.WriteToValueList(first, 1);
    // Renamed between the two writes on purpose: the first write fixed "HR 7001" as the list name,
    // and the second has to repeat it and ignore the new display name.
    unnamed.display = "Renamed";
    TValueList second(nullptr);
    unnamed.WriteToValueList(second, 1);
    LStr255 listName;
    EXPECT_TRUE(second.GetString(Text("Selection_1_ListName"), listName));
    EXPECT_EQ(Text(listName), "HR 7001");
    EXPECT_FALSE(second.GetString(Text("Selection_1_OwnName"), listName));
    EXPECT_FALSE(second.GetString(Text("Selection_1_Link"), listName));   // no scene being written
}

// Only while a scene is written are the link keys read and written: the template of key
// 34, URL-decoded, gets the object's online address (escaped as an address) for its first
// "@1" and the list name for its first "@2" under key 35; key 37 gets the link query.
TEST_F(SelectionBase, LinkKeysOnlyWhileASceneIsWritten) {
    CatalogueStar star(7001);
    star.display = "a/b";
    TValueList list(nullptr);
    // Decoded, the template reads "see @1 on @2 @1": %20 is a space and %40 is the at sign. The
    // second "@1" is there to show that only the first is replaced.
    list.SetString(Text("Selection_3_LinkTemplate"), Text("see%20%401%20on%20%402%20%401"), false);
    star.WriteToValueList(list, 3);
    LStr255 text;
    EXPECT_FALSE(list.GetString(Text("Selection_3_Link"), text));
    EXPECT_FALSE(list.GetString(Text("Selection_3_LinkQuery"), text));

    int standIn = 0;   // the scene is only named, never asked
    {
        // The scope ends with the block, and the scene must then be null again. A scene left
        // behind would make later writes add link keys.
        TSceneWriteScope writing(reinterpret_cast<TScene*>(&standIn), nullptr);
        EXPECT_NE(TSceneWriteScope::GetScene(), nullptr);
        star.WriteToValueList(list, 3);
    }
    EXPECT_EQ(TSceneWriteScope::GetScene(), nullptr);
    TObjectLinkValues values;
    values.name = "a/b";
    // The expected query is built from the star's display name and layer kind, so these values
    // have to follow the star above.
    values.layerKind = 3000;
    values.type = TObjectLinkType{};
    const std::string query = MakeObjectLinkQuery(values);
    // The slash is escaped twice: it becomes %2F, and the percent sign of that becomes %25, which
    // gives "a%252Fb".
    EXPECT_NE(query.find("n=a%252Fb&g=3000"), std::string::npos) << query;
    ASSERT_TRUE(list.GetString(Text("Selection_3_Link"), text));
    EXPECT_EQ(Text(text), "see " + EscapeAddress(MakeObjectLinkURL(values)) + " on a/b @1");
    ASSERT_TRUE(list.GetString(Text("Selection_3_LinkQuery"), text));
    EXPECT_EQ(Text(text), query);

    // Without a template only the query is written.
    TValueList bare(nullptr);
    {
        TSceneWriteScope writing(reinterpret_cast<TScene*>(&standIn), nullptr);
        star.WriteToValueList(bare, 0);
    }
    EXPECT_FALSE(bare.GetString(Text("Selection_Current_Link"), text));
    EXPECT_TRUE(bare.GetString(Text("Selection_Current_LinkQuery"), text));
}

TEST_F(SelectionBase, UnknownOrFailingClassesReadBackAsNothing) {
    TValueList list(nullptr);
    // The suite registers no creator for the first two ids. The third has one that throws, so the
    // reader has to catch the exception and turn it into null.
    for (uint32_t id : {uint32_t('tNon'), uint32_t('Sele'), uint32_t('tBad')}) {
        list.SetLong(Text("Selection_1_Class"), id, false);
        EXPECT_EQ(ReadRegisteredObjectFromValueList(list, 1), nullptr);
    }
    TFastHandleStream empty(64);
    EXPECT_EQ(CreateSelectionFromStream('tBad', empty), nullptr);   // no stream creator
}

TEST_F(SelectionBase, StreamFormByFileVersion) {
    const int32_t saved = GetDocumentFileVersion();
    SetDocumentFileVersion(33);
    CatalogueStar star(42);
    TFastHandleStream written(64);
    star.WriteToStream(written);
    written.Seek(0, kStreamFromStart);
    // The record is the class id, the layer kind and then the star's own number. The kind and
    // label order are not among the values read here.
    EXPECT_EQ(written.ReadULong(), CatalogueStar::kClass);
    EXPECT_EQ(written.ReadLong(), 3000);
    EXPECT_EQ(written.ReadLong(), 42);

    // Older documents kept 16-bit values before the layer kind: two below 6, one below 21.
    struct Case {
        int32_t version;
        int dropped;
    } cases[] = {{5, 2}, {20, 1}, {21, 0}, {33, 0}};
    for (const Case& c : cases) {
        TFastHandleStream stream(64);
        // The filler is what a reader must skip. At version 5 that is two shorts, or 4 bytes;
        // skipping too few would make the layer kind come from the wrong bytes.
        for (int i = 0; i < c.dropped; ++i) stream.WriteShort(int16_t(-1));
        // No class id goes in front, because the creator call below gets it as an argument and
        // starts reading after it.
        stream.WriteLong(5000);
        stream.WriteLong(77);
        stream.Seek(0, kStreamFromStart);
        // Set just before the read, as the layout is chosen by the version in force at that
        // moment.
        SetDocumentFileVersion(c.version);
        auto read = CreateSelectionFromStream(CatalogueStar::kClass, stream);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetLayerKind(), 5000) << c.version;
        EXPECT_EQ(static_cast<CatalogueStar&>(*read).number, 77) << c.version;
    }
    SetDocumentFileVersion(saved);
}

TEST_F(SelectionBase, CopiesLeaveTheDescriptionAndListenersBehind) {
    CatalogueStar star(9);
    star.SetName(Text("Mizar"));
    star.SetPickDistance(0.25);
    star.SetPickMark(3);
    // Validity is switched off so that the copy has to carry a value other than the one a new star
    // starts with.
    star.SetValid(false);
    star.SetDescription(u"A double star.");
    caelix_test::MessageRecorder heard;
    star.AttachListener(&heard);

    auto copy = star.Clone();
    EXPECT_EQ(copy->GetKind(), 2001);
    EXPECT_EQ(copy->GetLayerKind(), 3000);
    EXPECT_EQ(copy->GetLabelOrder(), 4000);
    EXPECT_EQ(copy->GetPickDistance(), 0.25);
    EXPECT_EQ(copy->GetPickMark(), 3);
    EXPECT_FALSE(copy->IsValid());
    EXPECT_EQ(Text(*copy->GetOwnName()), "Mizar");
    EXPECT_NE(copy->GetOwnName(), star.GetOwnName());   // its own string
    EXPECT_TRUE(copy->GetDescription().empty());
    EXPECT_FALSE(copy->IsDescriptionTried());
    // Destroying the copy would reach the recorder if the listeners had been copied with the rest.
    copy.reset();
    EXPECT_EQ(heard.Count(msg_SelectionDying), 0);   // the copy had no listeners
}

// A listener that sees the dying selection's pointer with the message.
class DeathWatch : public LListener {
public:
    void ReceiveMessage(TMessage* message) override {
        // The number is checked first because the cast below is right only for this message.
        if (message->GetNumber() != msg_SelectionDying) return;
        // Only the address is kept. The object is being destroyed, so it must not be used after
        // the message.
        dying = static_cast<TSelectionMessage*>(message)->GetSelection();
        ++heard;
    }
    TSelection* dying = nullptr;
    int heard = 0;
};

TEST_F(SelectionBase, DestructionIsAnnouncedWithTheObject) {
    auto star = std::make_unique<CatalogueStar>(1);
    EXPECT_EQ(star->GetPickDistance(), kNoPickDistance);
    DeathWatch watch;
    star->AttachListener(&watch);
    // Taken before reset, which leaves the smart pointer null. It is compared as an address and
    // never dereferenced.
    TSelection* address = star.get();
    star.reset();
    EXPECT_EQ(watch.heard, 1);
    EXPECT_EQ(watch.dying, address);
}

}  // namespace
