// The information overlay's option set: its stream form at the versions that changed it,
// its value list with the notes in pieces, the reset of each edition, the overlay switch by
// item number and the overlay command with its undo.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/values/product_identity.h"
#include "foundation/io/memory_streams.h"
#include "foundation/messaging/command_status.h"
#include "foundation/values/value_list.h"
#include "layers/info/info_layer.h"
#include "layers/info/info_option_rows.h"
#include "layers/info/info_options.h"
#include "layers/layer_string_lists.h"
#include "render/colour/colour_tweaks.h"
#include "scene/situation/situation.h"
#include "tests/scene/scene_test_support.h"
#include "tests/support/foundation_swaps.h"
#include "tests/support/stub_edition.h"

namespace {

using F = TInfoOptions;

// The version given here must also go to ReadFromStream, because the bytes carry no mark that the
// tests use to tell the forms apart.
std::unique_ptr<TFastHandleStream> Written(const TInfoOptions& set, int32_t version) {
    auto stream = std::make_unique<TFastHandleStream>(256);
    set.WriteToStream(*stream, version);
    stream->Seek(4, kStreamFromStart);   // past the class id, which the list's reader takes
    return stream;
}

// Every flag on (centring included), the bottom-left corner and short notes.
void SetEverything(TInfoOptions& set) {
    // The loop runs up to kFlagCount, so it also sets flags that some stored forms leave out, and
    // the tests can then see which ones fail to arrive.
    for (int f = 0; f < F::kFlagCount; ++f) set.Set(F::Flag(f), true);
    set.SetCorner(F::kBottomLeft);
    // CR LF is the line break that the value list hands back, so these notes can be compared
    // unchanged after a round trip.
    set.SetNotes("Orion\r\nRigel");
}

std::string Notes(const TInfoOptions& set) { return set.GetNotes() != nullptr ? *set.GetNotes() : "<none>"; }

// The flags each stream version carries; the rest keep the reader's values (the block of
// version 29) or become false (the blocks of versions 6, 9 and 21).
TEST(InfoOptions, StreamFormsByVersion) {
    // Each bool stands for a group that arrived together. fieldOfView also covers kStoredFlag8,
    // sidereal also covers the magnitude limit and kStoredFlag13, and block29 covers the moving,
    // notes, selection and distance flags along with the notes' text.
    struct Case {
        int32_t version;
        bool fieldOfView, arrows, sidereal, block29;
    };
    // Version 5 lies below the first added block, so it expects none of the groups. Version 9 has
    // the blocks of 6 and 9, which gives field of view and arrows but not yet sidereal time.
    for (const Case c : {Case{5, false, false, false, false}, Case{9, true, true, false, false},
                         Case{21, true, true, true, false}, Case{29, true, true, true, true}}) {
        TInfoOptions source;
        source.ResetToDefaults();
        SetEverything(source);
        TInfoOptions read;
        read.ResetToDefaults();
        read.Set(F::kShowOnlyWhileMoving, false);   // sentinels for the fields old versions lack
        read.SetNotes("kept");
        // The flag starts true, so the false expected at version 5 shows that the reader clears it
        // instead of leaving it alone.
        read.Set(F::kStoredFlag8, true);
        auto stream = Written(source, c.version);
        read.ReadFromStream(*stream, c.version);
        // The reader has to use up exactly what the writer produced for the same version. A byte
        // left over would shift whatever is read next from the stream.
        EXPECT_TRUE(stream->AtEnd()) << c.version;
        EXPECT_TRUE(read.Get(F::kShowLocalTime) && read.Get(F::kShowUniversalTime) && read.Get(F::kShowJulianDay) &&
                    read.Get(F::kShowDirection) && read.Get(F::kShowLocation) && read.Get(F::kShowCompass))
            << c.version;
        EXPECT_EQ(read.GetCorner(), F::kBottomLeft) << c.version;
        EXPECT_EQ(read.Get(F::kStoredFlag8), c.fieldOfView) << c.version;
        EXPECT_EQ(read.Get(F::kShowFieldOfView), c.fieldOfView) << c.version;
        EXPECT_EQ(read.Get(F::kShowDirectionArrows), c.arrows) << c.version;
        EXPECT_EQ(read.Get(F::kShowSiderealTime), c.sidereal) << c.version;
        EXPECT_EQ(read.Get(F::kShowMagnitudeLimit), c.sidereal) << c.version;
        EXPECT_EQ(read.Get(F::kStoredFlag13), c.sidereal) << c.version;
        EXPECT_EQ(read.Get(F::kShowOnlyWhileMoving), c.block29) << c.version;
        EXPECT_EQ(read.Get(F::kShowNotes), c.block29) << c.version;
        EXPECT_EQ(read.Get(F::kShowSelectionLines), c.block29) << c.version;
        EXPECT_EQ(read.Get(F::kShowDistances), c.block29) << c.version;
        EXPECT_EQ(Notes(read), c.block29 ? "Orion\r\nRigel" : "kept") << c.version;
        // The source had this flag on through SetEverything, so a false here means that it was
        // never carried across.
        EXPECT_FALSE(read.Get(F::kCentreDirection)) << "not part of the stream form";
    }
}

// A notes block longer than the buffer keeps its first 9999 bytes and the fields after it
// are read from their own place.
TEST(InfoOptions, StreamNotesBeyondTheBufferAreCut) {
    // The record is put together by hand so that its length field can announce more text than
    // kInfoNotesMaxLength.
    TFastHandleStream crafted(256);
    crafted.WriteLong(0);   // the class id's place
    {
        // The real writer supplies the start of the record. With no notes set, its length field is
        // zero and no text follows, so the tail has a known size and can be cut off.
        TInfoOptions head;
        head.ResetToDefaults();
        head.Set(F::kShowNotes, true);
        TFastHandleStream full(256);
        head.WriteToStream(full, 29);   // ends with u8 u8 i16(0) u8 u8
        std::string bytes(size_t(full.Size()), '\0');
        full.Seek(0, kStreamFromStart);
        full.ReadOrThrow(bytes.data(), int32_t(bytes.size()));
        bytes.resize(bytes.size() - 4);   // drop the length and the two last flags
        // The copied head brings its own class id, so it is written over the four placeholder
        // bytes and not after them.
        crafted.Seek(0, kStreamFromStart);
        crafted.WriteOrThrow(bytes.data(), int32_t(bytes.size()));
    }
    // 12000 still fits the signed 16-bit length. It exceeds the 9999 bytes kept by 2001, and the
    // reader has to step over those before it reaches the two flags.
    crafted.WriteShort(12000);
    const std::string text(12000, 'n');
    crafted.WriteOrThrow(text.data(), int32_t(text.size()));
    // The two flags differ on purpose. A reader that stopped after 9999 bytes would take two
    // letters 'n' for them, and the second could not come out false.
    crafted.WriteBoolean(true);
    crafted.WriteBoolean(false);
    crafted.Seek(4, kStreamFromStart);
    TInfoOptions read;
    read.ResetToDefaults();
    read.ReadFromStream(crafted, 29);
    EXPECT_TRUE(crafted.AtEnd());
    ASSERT_NE(read.GetNotes(), nullptr);
    EXPECT_EQ(read.GetNotes()->size(), kInfoNotesMaxLength);
    EXPECT_TRUE(read.Get(F::kShowSelectionLines));
    EXPECT_FALSE(read.Get(F::kShowDistances));
}

TEST(InfoOptions, ValueListKeepsEveryFieldAndTheNotes) {
    TInfoOptions source;
    source.ResetToDefaults();
    SetEverything(source);
    // One flag is off and the corner is not the default one, so a reader that set everything, or
    // nothing, would fail the comparison.
    source.Set(F::kShowCompass, false);
    source.SetCorner(F::kBottomRight);
    TValueList list(nullptr);
    source.WriteToValueList(list);
    TInfoOptions read;
    read.ResetToDefaults();
    read.ReadFromValueList(list);
    // This covers kCentreDirection too: the value list keeps it although the stream form does not.
    for (int f = 0; f < F::kFlagCount; ++f) EXPECT_EQ(read.Get(F::Flag(f)), source.Get(F::Flag(f))) << f;
    EXPECT_EQ(read.GetCorner(), F::kBottomRight);
    EXPECT_EQ(Notes(read), "Orion\r\nRigel");
}

// The pieces of the notes' key, in order, as the value list holds them.
std::vector<std::string> Pieces(const TInfoOptions& set, const TValueList& list) {
    std::vector<std::string> pieces;
    // Pieces are numbered from 1 and no count is read. The loop has no limit of its own and ends
    // at the first number missing from the list, so pieces after a gap would not be seen.
    for (int32_t k = 1;; ++k) {
        LStr255 key, value;
        // The key is built anew on each turn because AppendLong lengthens it. Without that, the
        // second turn would look for a key ending in 12 and not in 2.
        set.MakeKey(kInformationOptionKeysListID, 29, key);
        key.AppendLong(k);
        if (!list.GetString(key, value)) break;
        pieces.emplace_back(reinterpret_cast<const char*>(value.TextPtr()), value.Length());
    }
    return pieces;
}

TEST(InfoOptions, NotesGoInPiecesOfEightyBytes) {
    TInfoOptions source;
    source.ResetToDefaults();
    std::string notes;
    // Plain letters need no escaping, so 200 bytes split into 80, 80 and 40. Since 80 is no
    // multiple of 26, the pieces start with 'a', 'c' and 'e', and pieces joined in the wrong order
    // would not match.
    for (int i = 0; i < 200; ++i) notes += char('a' + i % 26);
    source.SetNotes(notes);
    TValueList list(nullptr);
    source.WriteToValueList(list);
    const std::vector<std::string> pieces = Pieces(source, list);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].size(), 80u);
    EXPECT_EQ(pieces[1].size(), 80u);
    EXPECT_EQ(pieces[2].size(), 40u);
    TInfoOptions read;
    read.ResetToDefaults();
    read.ReadFromValueList(list);
    EXPECT_EQ(Notes(read), notes);
}

// Line breaks, typed backslashes and a typed "\n" come back as they were, also where a
// line break falls on the cut between two pieces.
TEST(InfoOptions, NotesEscapesSurviveTheCut) {
    // 79 letters leave one byte free in the first piece of 80, so whatever follows them meets the
    // cut.
    const std::string cases[] = {
        std::string(79, 'a') + "\r\n" + "after the cut",   // CR LF across the boundary
        "typed \\n is text, C:\\sky\\ too",                // a typed backslash-n and backslashes
        std::string(79, 'b') + "\\" + "n and more",        // a typed backslash right at the cut
        "only CR\rlines\r",                                // breaks at CR alone
    };
    // Only the last case changes: a lone CR comes back as CR LF. The other three must return byte
    // for byte.
    const std::string expected[] = {cases[0], cases[1], cases[2], "only CR\r\nlines\r\n"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        TInfoOptions source;
        source.ResetToDefaults();
        source.SetNotes(cases[i]);
        TValueList list(nullptr);
        source.WriteToValueList(list);
        // The limit applies to the text as stored, after escaping, which can be longer than the
        // text typed.
        for (const std::string& piece : Pieces(source, list)) EXPECT_LE(piece.size(), 80u) << i;
        TInfoOptions read;
        read.ResetToDefaults();
        read.ReadFromValueList(list);
        EXPECT_EQ(Notes(read), expected[i]) << i;
    }
}

TEST(InfoOptions, OldPiecesAndMissingNotes) {
    TInfoOptions probe;
    LStr255 key;
    probe.MakeKey(kInformationOptionKeysListID, 29, key);
    {
        // Pieces of an older writer: "\n" is a line break.
        TValueList list(nullptr);
        // Each numbered key starts from its own copy, because AppendLong changes the string it is
        // called on.
        LStr255 k1(key), k2(key);
        k1.AppendLong(1);
        k2.AppendLong(2);
        list.SetString(k1, LStr255("first\\nsecond"), false);
        // The second piece starts with a space, which has to survive reading, or the joined text
        // would be "secondline".
        list.SetString(k2, LStr255(" line"), false);
        TInfoOptions read;
        read.ResetToDefaults();
        read.ReadFromValueList(list);
        EXPECT_EQ(Notes(read), "first\r\nsecond line");
    }
    {
        // No pieces: the notes stay; empty ones of a document read from Orion.cxf take its name.
        TValueList list(nullptr);
        TInfoOptions read;
        read.ResetToDefaults();
        read.SetNotes("mine");
        read.ReadFromValueList(list);
        EXPECT_EQ(Notes(read), "mine");
        const std::string file = "Orion.cxf";
        // The name reaches ReadFromValueList through shared state and not as an argument. It is
        // set back to null below so that lists read later do not pick it up.
        SetInfoNotesDocumentName(&file);
        // Empty notes are what lets the document's name in, and the name is taken without its
        // extension.
        read.SetNotes("");
        read.ReadFromValueList(list);
        SetInfoNotesDocumentName(nullptr);
        EXPECT_EQ(Notes(read), "Orion");
    }
}

TEST(InfoOptions, CornerOutsideTheFourReadsAsTopRight) {
    TInfoOptions source;
    source.ResetToDefaults();
    TValueList list(nullptr);
    // A complete list is written first and one entry is then replaced, so the corner is the only
    // value out of order.
    source.WriteToValueList(list);
    LStr255 key;
    source.MakeKey(kInformationOptionKeysListID, 12, key);
    // -1 and 4 are the nearest values outside the four corners, and 300 is one that does not fit
    // into a byte.
    for (const int16_t corner : {int16_t(-1), int16_t(4), int16_t(300)}) {
        list.SetShort(key, corner, false);
        TInfoOptions read;
        read.ResetToDefaults();
        // The set starts at another corner, so top right shows that a bad value is replaced and
        // not just skipped.
        read.SetCorner(F::kBottomLeft);
        read.ReadFromValueList(list);
        EXPECT_EQ(read.GetCorner(), F::kTopRight) << corner;
    }
}

class Edition : public test_support::StubEdition {
public:
};
// The finder lambda below captures nothing, so the identity it returns has to live at namespace
// scope. Each case changes its letter before the finder is swapped in.
Edition gEdition;

TEST(InfoOptions, ResetFollowsTheEdition) {
    struct Case {
        char letter;
        bool enabled, direction, compass, moving, distances;
        TRGBColor colour;
        const char* font;
    };
    // 'y' and 'p' give the same defaults, and 'd' differs from them only in starting with the
    // overlay off. 't' has its own flags, label colour and font.
    for (const Case c : {Case{'y', true, true, true, true, false, F::kDefaultColour, ""},
                         Case{'p', true, true, true, true, false, F::kDefaultColour, ""},
                         Case{'d', false, true, true, true, false, F::kDefaultColour, ""},
                         Case{'t', true, false, false, false, true, TRGBColor{53456, 53199, 771}, "Verdana"}}) {
        gEdition.letter = c.letter;
        // The swap returns the finder that was in place. It goes back right after the reset,
        // before the checks, so the stub does not reach later tests.
        const ProductIdentityFinder previous =
            test_support::SwapProductIdentityFinder([](bool) -> TProductIdentity* { return &gEdition; });
        TInfoOptions set;
        // All flags are on and notes are set beforehand, so a false flag or null notes afterwards
        // must come from the reset itself.
        SetEverything(set);
        set.ResetToDefaults();
        test_support::SwapProductIdentityFinder(previous);
        EXPECT_EQ(set.IsEnabled(), c.enabled) << c.letter;
        EXPECT_EQ(set.Get(F::kShowDirection), c.direction) << c.letter;
        EXPECT_EQ(set.Get(F::kShowCompass), c.compass) << c.letter;
        EXPECT_EQ(set.Get(F::kShowOnlyWhileMoving), c.moving) << c.letter;
        EXPECT_EQ(set.Get(F::kShowDistances), c.distances) << c.letter;
        EXPECT_FALSE(set.Get(F::kShowLocation) || set.Get(F::kShowNotes) || set.Get(F::kCentreDirection)) << c.letter;
        EXPECT_EQ(set.GetCorner(), F::kTopRight) << c.letter;
        EXPECT_EQ(set.GetNotes(), nullptr) << c.letter;
        EXPECT_EQ(set.GetTextStyle().size, 14) << c.letter;
        EXPECT_EQ(set.GetLabelColour(), c.colour) << c.letter;
        // InvertLightness works in place, hence the copy. The second label colour is expected to
        // be derived from the first and not chosen separately for each edition.
        TRGBColor inverse = c.colour;
        InvertLightness(&inverse);
        EXPECT_EQ(set.GetSecondLabelColour(), inverse) << c.letter;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(set.GetTextStyle().name.TextPtr()),
                              set.GetTextStyle().name.Length()),
                  c.font)
            << c.letter;
    }
}

TEST(InfoOptions, OverlaySwitchByItemNumber) {
    const struct {
        int32_t item;
        F::Flag flag;
    } items[] = {{701, F::kShowLocation},  {702, F::kShowLocalTime},   {703, F::kShowUniversalTime},
                 {704, F::kShowJulianDay}, {705, F::kShowDirection},   {706, F::kStoredFlag8},
                 {707, F::kShowFieldOfView}, {708, F::kShowDirectionArrows}};
    for (const auto& i : items) {
        TInfoOptions set;
        set.ResetToDefaults();
        // The opposite of the current value is asked for, so the check holds whichever way the
        // flag starts.
        const bool before = set.Get(i.flag);
        // The first argument switches the overlay and the last one the item. Both take effect in
        // one call, and 0 reports success.
        EXPECT_EQ(set.TurnOnscreenInfo(false, i.item, !before), 0) << i.item;
        EXPECT_FALSE(set.IsEnabled());
        EXPECT_EQ(set.Get(i.flag), !before) << i.item;
    }
    TInfoOptions set;
    set.ResetToDefaults();
    set.SetEnabled(false);
    // Item 700 is accepted but stands for the overlay alone: the false passed for the item leaves
    // the direction line on.
    EXPECT_EQ(set.TurnOnscreenInfo(true, 700, false), 0);
    EXPECT_TRUE(set.IsEnabled());
    EXPECT_TRUE(set.Get(F::kShowDirection));
    // 699 and 709 lie just outside the accepted 700 to 708. The result -5 is the refusal code and
    // has nothing to do with the item -5 in the list.
    for (const int32_t bad : {-5, 699, 709}) EXPECT_EQ(set.TurnOnscreenInfo(false, bad, true), -5) << bad;
    EXPECT_FALSE(set.IsEnabled()) << "the overlay switch is set before the item is refused";
}

TEST(InfoOptions, OverlayCommandIsOneUndoableStep) {
    // Declared before the situation, so the handlers are destroyed after the layers that were made
    // from them.
    scene_test::ProgramHandlerList program;
    program.Add(kStarKindId, kStarKindId, "Stars");
    program.list.AddHandler(std::make_unique<TInfoLH>(), false);
    auto situation = std::make_unique<TSituation>();
    auto* layer = static_cast<TInfoLayer*>(situation->FindLayer(kInfoLayerKind));
    ASSERT_NE(layer, nullptr);
    TInfoOptions& set = layer->Options();
    set.ResetToDefaults();
    // Cleared after the reset, so the changed mark checked below can only come from the command.
    situation->SetModified(false);
    bool enabled = false, usesMark = false;
    uint16_t mark = 0;
    LStr255 name;
    set.GetCommandStatus(situation.get(), cmd_InfoOverlay, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled && usesMark);
    EXPECT_EQ(mark, 18);
    EXPECT_TRUE(set.HandleCommand(situation.get(), cmd_InfoOverlay));
    EXPECT_FALSE(set.IsEnabled());
    EXPECT_TRUE(situation->IsModified());
    // Undo goes through the situation and not through the set, so the command must have left its
    // step there.
    situation->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_TRUE(set.IsEnabled());
    // The reserved command reports that it was handled yet changes nothing.
    EXPECT_TRUE(set.HandleCommand(situation.get(), cmd_InfoOverlayReserved));
    EXPECT_TRUE(set.IsEnabled());
}

// The set's one browser row switches the compass only and marks the document changed.
TEST(InfoOptions, CompassRowSwitchesOnlyTheCompass) {
    scene_test::ProgramHandlerList program;
    program.Add(kStarKindId, kStarKindId, "Stars");
    program.list.AddHandler(std::make_unique<TInfoLH>(), false);
    auto situation = std::make_unique<TSituation>();
    auto* layer = static_cast<TInfoLayer*>(situation->FindLayer(kInfoLayerKind));
    ASSERT_NE(layer, nullptr);
    TInfoOptions& set = layer->Options();
    set.ResetToDefaults();
    std::vector<std::unique_ptr<TOptionItem>> rows;
    AddInfoOptionItems(set, situation.get(), 2000, rows);
    EXPECT_TRUE(rows.empty()) << "another group";
    AddInfoOptionItems(set, situation.get(), set.GetGroup(), rows);
    ASSERT_EQ(rows.size(), 1u);
    // The reference points into the object that rows[0] owns, so rows has to stay alive and keep
    // that entry while the row is used.
    TOptionItem& row = *rows[0];
    LStr255 name;
    row.GetName(name);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()), "Compass");
    EXPECT_EQ(row.GetId(), 1000);
    EXPECT_EQ(row.GetOrder(), 8000);
    EXPECT_TRUE(row.HasGoEntry());
    EXPECT_FALSE(row.HasLabelsBox());
    situation->SetModified(false);
    EXPECT_TRUE(row.IsShown());
    row.SetShown(false);
    EXPECT_FALSE(set.Get(F::kShowCompass));
    EXPECT_FALSE(row.IsShown());
    EXPECT_TRUE(set.IsEnabled()) << "the overlay stays on";
    EXPECT_TRUE(situation->IsModified());
    // The opposite direction: with the overlay off, the row can still turn the compass on without
    // waking the overlay.
    set.SetEnabled(false);
    row.SetShown(true);
    EXPECT_TRUE(set.Get(F::kShowCompass));
    EXPECT_FALSE(set.IsEnabled()) << "and off";
}

// The page's controls by pane id: check boxes set their flag, a radio button sets the corner
// only when it is switched on, and other panes are left to the label part.
TEST(InfoOptions, PageControlsByPaneId) {
    TInfoOptions set;
    set.ResetToDefaults();
    // The result tells whether the pane belongs to this set, not whether anything changed. The
    // radio button switched off below also gives true.
    EXPECT_TRUE(set.TakePaneValue(20921, 1));
    EXPECT_TRUE(set.Get(F::kShowLocation));
    EXPECT_TRUE(set.TakePaneValue(20922, 0));
    EXPECT_FALSE(set.Get(F::kShowCompass));
    EXPECT_TRUE(set.IsEnabled()) << "the compass box leaves the overlay on";
    EXPECT_TRUE(set.TakePaneValue(20939, 1));
    EXPECT_TRUE(set.Get(F::kShowNotes));
    // When a radio group changes, one button goes off as another goes on. Only the one going on
    // may write the corner, or the order of the two reports would matter.
    EXPECT_TRUE(set.TakePaneValue(20937, 0));
    EXPECT_EQ(set.GetCorner(), F::kTopRight) << "a radio button switched off";
    EXPECT_TRUE(set.TakePaneValue(20937, 1));
    EXPECT_EQ(set.GetCorner(), F::kBottomLeft);
    // These ids lie below 20921 or just above 20939, so the set must not claim them.
    for (const int32_t other : {20900, 20912, 20919, 20940, 20941}) EXPECT_FALSE(set.TakePaneValue(other, 1)) << other;
}

}  // namespace
