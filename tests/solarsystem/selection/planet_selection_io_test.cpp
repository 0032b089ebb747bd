// The planet selection in documents: value lists by name, streams by code in both widths,
// the legacy names of old documents, rebinding by name, and whole situations.
#include "solarsystem/selection/planet_selection.h"

#include <gtest/gtest.h>

#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/core/exceptions.h"
#include "foundation/values/value_list.h"
#include "tests/solarsystem/selection/planet_selection_support.h"

using namespace planet_selection_test;
using caelix_test::Bytes;
using caelix_test::Str;

namespace {

constexpr int32_t kHalleyCode = 2454994;

class PlanetSelectionDocuments : public SolarSystemProgram {
protected:
    static void SetKey(TValueList& list, int16_t field, int32_t n, const char* text) {
        LStr255 key;
        MakeSelectionValueKey(kBodySwitchKeysListID, field, key, n);
        list.SetString(key, Str(text), false);
    }
    static void SetClass(TValueList& list, int32_t n) {
        LStr255 key;
        MakeSelectionValueKey(kBodySwitchKeysListID, kSelectionKeyClass, key, n);
        list.SetLong(key, int32_t(kPlanetSelectionClassId), false);
    }

    // The bytes a selection writes at the version.
    static std::vector<unsigned char> Written(const TSelection& selection, int32_t version) {
        SetDocumentFileVersion(version);
        LHandleStream stream;
        selection.WriteToStream(stream);
        Handle h = stream.GetHandle();
        const auto* bytes = reinterpret_cast<const unsigned char*>(*h);
        return {bytes, bytes + GetMemoryHandleSize(h)};
    }

    // The selection a record makes at the version (the class id read first, as a situation
    // reads its list).
    static std::unique_ptr<TSelection> Read(const std::vector<unsigned char>& bytes, int32_t version) {
        SetDocumentFileVersion(version);
        std::vector<unsigned char> copy = bytes;
        LDataStream stream(copy.data(), int32_t(copy.size()));
        const uint32_t classId = stream.ReadULong();
        return CreateSelectionFromStream(classId, stream);
    }

    static int32_t CodeOf(const std::unique_ptr<TSelection>& selection) {
        auto* planet = dynamic_cast<TPlanetSelection*>(selection.get());
        return planet != nullptr ? planet->GetBodyCode() : -999;
    }

    // The record of a body code as the version writes it.
    static std::vector<unsigned char> Record(int32_t code, int32_t version) {
        std::vector<unsigned char> bytes = {'P', 'S', 'e', 'l'};
        if (version < 21) bytes.insert(bytes.end(), {0, 0});
        if (version < 6) bytes.insert(bytes.end(), {0, 0});
        bytes.insert(bytes.end(), {0, 0, 0x27, 0x10});   // 10000
        if (version <= 2) {
            bytes.push_back(uint8_t(code));
        } else {
            for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(uint8_t(uint32_t(code) >> shift));
        }
        return bytes;
    }
};

int32_t ThrownCode(const std::function<void()>& f) {
    try {
        f();
    } catch (const LException& e) {
        return e.GetErrorCode();
    }
    return 0;
}

TEST_F(PlanetSelectionDocuments, AValueListKeepsTheBodyByNameAndReadsItBack) {
    TPlanetSelection mars(kMars);
    TPlanetSelection named(kJupiter);
    named.SetName(Str("Big one"));
    TValueList list(nullptr);
    mars.WriteToValueList(list, 1);
    named.WriteToValueList(list, 2);

    LStr255 key, text;
    MakeSelectionValueKey(kBodySwitchKeysListID, kPlanetSelectionKeyBody, key, 1);
    ASSERT_TRUE(list.GetString(key, text));
    EXPECT_EQ(Bytes(text), "Mars");

    std::unique_ptr<TSelection> back = ReadRegisteredObjectFromValueList(list, 1);
    EXPECT_EQ(CodeOf(back), kMars);
    EXPECT_TRUE(back->IsSameObject(mars));
    EXPECT_EQ(back->GetLayerKind(), kPlanetKindId);
    EXPECT_EQ(back->GetLabelOrder(), kPlanetKindId);
    EXPECT_EQ(back->GetKind(), mars.GetKind());
    EXPECT_NE(back->GetKind(), 0);

    // The own name comes back, and the body is still found by its list name.
    std::unique_ptr<TSelection> second = ReadRegisteredObjectFromValueList(list, 2);
    EXPECT_EQ(CodeOf(second), kJupiter);
    LStr255 name;
    second->GetName(name, nullptr);
    EXPECT_EQ(Bytes(name), "Big one");
}

TEST_F(PlanetSelectionDocuments, AValueListNameBindsIgnoringCase) {
    TValueList list(nullptr);
    SetClass(list, 4);
    SetKey(list, kPlanetSelectionKeyBody, 4, "sAtUrN");
    TPlanetSelection saturn(list, 4);
    EXPECT_EQ(saturn.GetBodyCode(), kSaturn);
}

// The list name stored with the item is the name the document knew the object by: when it
// differs from the body the field names, it wins.
TEST_F(PlanetSelectionDocuments, TheStoredListNameRebindsTheSelection) {
    struct Case {
        const char* body;
        const char* listName;
        int32_t code;
    } cases[] = {{"Mars", "Mars", kMars}, {"Mars", "Jupiter", kJupiter}, {"Mars", "jupiter", kJupiter},
                 {"Mars", "Vulcan", kMars}};
    for (const Case& c : cases) {
        TValueList list(nullptr);
        SetKey(list, kPlanetSelectionKeyBody, 7, c.body);
        SetKey(list, kSelectionKeyListName, 7, c.listName);
        TPlanetSelection selection(list, 7);
        EXPECT_EQ(selection.GetBodyCode(), c.code) << c.listName;
    }
}

TEST_F(PlanetSelectionDocuments, AValueListWithoutAKnownBodyFailsToLoad) {
    TValueList missing(nullptr);
    SetClass(missing, 1);
    SetKey(missing, kSelectionKeyListName, 1, "Mars");
    TValueList unknown(nullptr);
    SetClass(unknown, 1);
    SetKey(unknown, kPlanetSelectionKeyBody, 1, "Vulcan");
    for (const TValueList* list : {&missing, &unknown}) {
        EXPECT_EQ(ThrownCode([&] { TPlanetSelection selection(*list, 1); }), kAssertCode);
        EXPECT_EQ(ReadRegisteredObjectFromValueList(*list, 1), nullptr);   // the document skips it
    }
}

TEST_F(PlanetSelectionDocuments, StreamsKeepTheCodeInTheVersionsWidth) {
    AddBody(-5, kSun, 5, "Minus Five");
    struct Case {
        int32_t code;
        int32_t version;
    } cases[] = {{kMars, 33}, {kMars, 21}, {kSaturn, 20}, {kSaturn, 5}, {kSaturn, 2}, {-5, 2}, {-5, 33}};
    for (const Case& c : cases) {
        TPlanetSelection selection(c.code);
        const std::vector<unsigned char> bytes = Written(selection, c.version);
        EXPECT_EQ(bytes, Record(c.code, c.version)) << c.code << " at " << c.version;
        EXPECT_EQ(CodeOf(Read(bytes, c.version)), c.code) << c.code << " at " << c.version;
    }
}

TEST_F(PlanetSelectionDocuments, OldStreamsFindRenamedBodiesByTheirLegacyNames) {
    AddBody(5001, kSun, 2, "Halley");
    AddBody(5002, kSun, 4, "Mir");
    EXPECT_EQ(CodeOf(Read(Record(kHalleyCode, 20), 20)), 5001);
    EXPECT_EQ(CodeOf(Read(Record(2434710, 3), 3)), 5002);
    // A newer document means the code as it stands.
    EXPECT_EQ(ThrownCode([&] { Read(Record(kHalleyCode, 21), 21); }), kNilPointerCode);
    // A code that did not move still binds.
    EXPECT_EQ(CodeOf(Read(Record(kMars, 20), 20)), kMars);
}

TEST_F(PlanetSelectionDocuments, ALegacyCodeWithoutItsBodyKeepsTheCode) {
    EXPECT_EQ(ThrownCode([&] { Read(Record(kHalleyCode, 20), 20); }), kNilPointerCode);
    AddBody(kHalleyCode, kSun, 2, "1P/Halley");
    EXPECT_EQ(CodeOf(Read(Record(kHalleyCode, 20), 20)), kHalleyCode);
}

TEST_F(PlanetSelectionDocuments, ACodeConstructorNeedsABody) {
    EXPECT_EQ(ThrownCode([] { TPlanetSelection selection(4711); }), kNilPointerCode);
    TPlanetSelection sun(kSun);
    EXPECT_EQ(sun.GetKind(), 10001);   // the Sun's kind number is 10000
    EXPECT_EQ(sun.GetLayerKind(), kPlanetKindId);
}

// A situation writes its selections and reads them back, in either form.
TEST_F(PlanetSelectionDocuments, ASituationsSelectionsSurviveItsDocument) {
    AddBody(5001, kSun, 2, "Halley");
    TSituation written;
    TPlanetSelection mars(kMars), halley(5001);
    written.SetSelection(&mars);
    written.AddToSelection(&halley, false, true);
    ASSERT_EQ(written.GetSelectionCount(), 2);

    TValueList list(nullptr);
    written.WriteToValueList(list);
    LHandleStream stream;
    written.WriteToStream(stream, 33);

    TSituation fromList;
    fromList.ReadFromValueList(list);
    TSituation fromStream;
    stream.Seek(0, kStreamFromStart);
    fromStream.ReadFromStream(stream, 33);
    for (TSituation* read : {&fromList, &fromStream}) {
        ASSERT_EQ(read->GetSelectionCount(), 2);
        EXPECT_TRUE(read->IsSelected(&mars));
        EXPECT_TRUE(read->IsSelected(&halley));
    }
}

// A document read again (a revert) takes back the labels, trails and orbits switched on since
// it was saved: it names every body with a switch on, in either form.
TEST_F(PlanetSelectionDocuments, ReadingADocumentSwitchesOffWhatItDoesNotName) {
    TSituation situation;
    TValueList list(nullptr);
    situation.WriteToValueList(list);
    LHandleStream stream;
    situation.WriteToStream(stream, 33);
    for (const bool fromList : {true, false}) {
        SCOPED_TRACE(fromList);
        TDynamicPlanet* mars = situation.FindBodyByCode(kMars);
        ASSERT_NE(mars, nullptr);
        mars->SetShowLabel(true, false, kAllBodyGroups);
        mars->SetShowPath(true, false, kAllBodyGroups);
        mars->SetShowLocalPath(true, false, kAllBodyGroups);
        mars->SetShowOrbit(true, false, kAllBodyGroups);
        ASSERT_TRUE(mars->labelShown && mars->path && mars->localPath && mars->orbitShown);
        if (fromList) {
            situation.ReadFromValueList(list);
        } else {
            stream.Seek(0, kStreamFromStart);
            situation.ReadFromStream(stream, 33);
        }
        mars = situation.FindBodyByCode(kMars);
        ASSERT_NE(mars, nullptr);
        EXPECT_FALSE(mars->labelShown);
        EXPECT_EQ(mars->path, nullptr);
        EXPECT_EQ(mars->localPath, nullptr);
        EXPECT_FALSE(mars->orbitShown);
    }
}

}  // namespace
