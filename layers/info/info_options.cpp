/*
 * Holds the overlay's settings and carries them between defaults, the value list, the binary
 * stream, the options page and the menu command. One field table drives the reset, copy, list,
 * stream and check box code; what does not fit it (the corner's range, the notes, the spare stream
 * values) is handled by hand beside it. Notes are optional, so absent and empty are different
 * states. In the value list they are escaped, cut into numbered pieces and joined again on
 * reading.
 */
#include "layers/info/info_options.h"

#include <algorithm>
#include <array>
#include <variant>

#include "foundation/io/stream.h"
#include "foundation/values/product_identity.h"
#include "foundation/values/value_list.h"
#include "framework/commander/commander.h"
#include "layers/layer_string_lists.h"
#include "render/colour/colour_tweaks.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"
#include "scene/situation/situation_actions.h"

namespace {

constexpr int32_t kOptionsGroup = 1000;
constexpr int16_t kNameItem = 12;
constexpr int16_t kHandlerNameItem = 10;
constexpr int16_t kNotesKey = 29;
constexpr int16_t kShowUndoItem = 30;
constexpr int16_t kHideUndoItem = 31;
constexpr size_t kNotesPiece = 80;
constexpr int16_t kDefaultFontSize = 14;
constexpr TRGBColor kNembraAccent{53456, 53199, 771};

using F = TInfoOptions;

// Items 701-708 of the plug-in switch.
constexpr TInfoOptions::Flag kItemFlags[] = {F::kShowLocation,  F::kShowLocalTime,   F::kShowUniversalTime,
                                             F::kShowJulianDay, F::kShowDirection,   F::kStoredFlag8,
                                             F::kShowFieldOfView, F::kShowDirectionArrows};

// Not owned: the string given to SetInfoNotesDocumentName must stay alive while it is set here,
// since ReadFromValueList reads through the pointer.
const std::string* gDocumentName = nullptr;

void SetIdentityOf(TInfoOptions& set) {
    LStr255 name;
    name.AssignStringListItem(kOptionNamesListID, kNameItem);
    set.SetIdentity(kInfoLayerKind, name);
}

TRGBColor LightnessInverse(TRGBColor colour) {
    InvertLightness(&colour);
    return colour;
}

}  // namespace

// ---- notes text ----

std::string EscapeInfoNotes(std::string_view notes) {
    // A text with LF breaks its lines at LF (CR is dropped); one without breaks them at CR.
    const bool hasLineFeed = notes.find('\n') != std::string_view::npos;
    std::string out;
    out.reserve(notes.size() + 16);
    for (const char c : notes) {
        // Backslashes are doubled so that a typed backslash and n does not come back as a line
        // break. CR LF gives a single break mark, since the CR is dropped when the text has an LF.
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') {
            if (!hasLineFeed) out += "\\n";
        } else out += c;
    }
    return out;
}

std::string UnescapeInfoNotes(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size(); ++i) {
        // Pairs are taken from left to right, both characters at once: two backslashes and an n
        // give one backslash and an n, not a break. A break comes back as CR LF, whichever form it
        // had before escaping.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += "\r\n";
            ++i;
        } else if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') {
            out += '\\';
            ++i;
        } else {
            out += text[i];   // a lone backslash of an older file stays as it is
        }
    }
    return out;
}

// Splits escaped text into pieces of at most 80 bytes without parting a backslash from its
// partner, because ReadFromValueList unescapes each piece by itself. It expects the output of
// EscapeInfoNotes, where backslashes come only as the start of a pair or its second half.
std::vector<std::string> CutInfoNotes(std::string_view escaped) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start < escaped.size()) {
        size_t end = std::min(start + kNotesPiece, escaped.size());
        // Count the escape starts in the piece: an odd backslash at its end opens an escape.
        size_t i = start;
        while (i < end) i += escaped[i] == '\\' ? 2 : 1;
        // With an escape starting at byte 79 of a piece, i steps from 79 to 81, past the end at
        // 80; the piece then stops at 79 bytes and the next one begins with the backslash.
        if (i > end) --end;
        pieces.emplace_back(escaped.substr(start, end - start));
        start = end;
    }
    return pieces;
}

void SetInfoNotesDocumentName(const std::string* name) { gDocumentName = name; }

// ---- the set ----

TInfoOptions::TInfoOptions() : TLabelOptions(kOptionsGroup) {
    SetIdentityOf(*this);
    ResetToDefaults();
}

TInfoOptions::~TInfoOptions() = default;

void TInfoOptions::SetCorner(int16_t corner) {
    mCorner = corner >= kTopLeft && corner <= kBottomRight ? corner : int16_t(kTopRight);
}

// Cuts by bytes, not characters. Empty text still makes the notes present, unlike a set that has
// none.
void TInfoOptions::SetNotes(std::string_view text) { mNotes.emplace(text.substr(0, kInfoNotesMaxLength)); }

void TInfoOptions::GetHandlerName(LString& text) const { text.AssignStringListItem(10010, kHandlerNameItem); }

void TInfoOptions::ResetToDefaults() {
    TLabelOptions::ResetToDefaults();
    SetEnabled(true);
    ResetOptionFields(*this, Fields());
    GetTextStyle().size = kDefaultFontSize;
    SetLabelColour(kDefaultColour);
    mNotes.reset();
    SetSecondLabelColour(LightnessInverse(kDefaultColour));
    // No identity counts as letter 0 and keeps the defaults above. The letters below override
    // values already set, so this part has to come last.
    const TProductIdentity* edition = GetProductIdentity(false);
    const char letter = edition != nullptr ? edition->GetEditionLetter() : 0;
    if (letter == 'd') {
        SetEnabled(false);
    } else if (letter == 't') {
        LStr255 font;
        font.AssignRaw("Verdana", 7);
        GetTextStyle().SetName(font);
        GetTextStyle().size = kDefaultFontSize;
        // Clears the distance lines' flag too, so mShowDistances has to be set after the loop.
        for (int flag = 0; flag < kFlagCount; ++flag) Set(Flag(flag), false);
        SetLabelColour(kNembraAccent);
        SetSecondLabelColour(LightnessInverse(kNembraAccent));
        mShowDistances = true;
    }
}

void TInfoOptions::CopyFrom(const TOptions& other) {
    TLabelOptions::CopyFrom(other);
    const auto* o = dynamic_cast<const TInfoOptions*>(&other);
    if (o == nullptr) return;
    CopyOptionFields(*this, *o, Fields());
    // A source without notes leaves this set's own in place.
    if (o->mNotes) mNotes = o->mNotes;
}

int32_t TInfoOptions::TurnOnscreenInfo(bool overlayOn, int32_t item, bool itemOn) {
    // The overlay is switched before the item is looked at, so an answer of -5 still leaves that
    // change. Item 700 means the overlay alone; 703 picks kItemFlags[2], which is
    // kShowUniversalTime.
    SetEnabled(overlayOn);
    if (item < 700 || item > 708) return -5;
    if (item > 700) Set(kItemFlags[item - 701], itemOn);
    return 0;
}

// ---- the fields ----

// Stream versions before 6, 9 and 21 lack some lines, which read as off; those before 29
// leave the last block as it was. The centring is only in the value list, which keeps its
// pairs sorted by key whatever the table's order. A corner outside the four reads as the
// top right (by hand, as do the corner's radio buttons and the notes).
std::span<const TOptionField<TInfoOptions>> TInfoOptions::Fields() {
    using I = TInfoOptions;
    constexpr int16_t K = kInformationOptionKeysListID;
    constexpr TOptionPane kBox = TOptionPane::kCheckBox;
    // The order of the rows is also the stream's order, and the kBefore indices further down count
    // them: a row added or moved shifts those indices and the layout of stored streams. The array
    // is static, so the span returned stays valid.
    static const std::array<TOptionField<I>, 18> fields{{
        {&I::mShowLocalTime, {.listID = K, .item = 1, .paneId = 20928, .pane = kBox}},
        {&I::mShowUniversalTime, {.listID = K, .item = 2, .paneId = 20930, .pane = kBox}},
        {&I::mShowJulianDay, {.listID = K, .item = 4, .paneId = 20927, .pane = kBox}},
        {&I::mShowDirection, {.listID = K, .item = 5, .defaultValue = 1, .paneId = 20932, .pane = kBox}},
        {&I::mShowLocation, {.listID = K, .item = 6, .paneId = 20921, .pane = kBox}},
        {&I::mShowCompass, {.listID = K, .item = 7, .defaultValue = 1, .paneId = 20922, .pane = kBox}},
        {&I::mCorner, {.listID = K, .item = 12, .defaultValue = kTopRight, .plainRead = true}},
        {&I::mStoredFlag8, {.listID = K, .item = 8, .versions = FromVersion(6), .paneId = 20933, .pane = kBox}},
        {&I::mShowFieldOfView, {.listID = K, .item = 9, .versions = FromVersion(6), .paneId = 20934, .pane = kBox}},
        {&I::mShowDirectionArrows, {.listID = K, .item = 10, .versions = FromVersion(9), .paneId = 20923,
                                    .pane = kBox}},
        {&I::mShowSiderealTime, {.listID = K, .item = 3, .versions = FromVersion(21), .paneId = 20929,
                                 .pane = kBox}},
        {&I::mShowMagnitudeLimit, {.listID = K, .item = 11, .versions = FromVersion(21), .paneId = 20931,
                                   .pane = kBox}},
        {&I::mStoredFlag13, {.listID = K, .item = 13, .versions = FromVersion(21), .paneId = 20924, .pane = kBox}},
        {&I::mShowOnlyWhileMoving, {.listID = K, .item = 27, .defaultValue = 1, .versions = FromVersionKept(29),
                                    .paneId = 20920, .pane = kBox}},
        {&I::mShowNotes, {.listID = K, .item = 28, .versions = FromVersionKept(29), .paneId = kInfoNotesBoxPane,
                          .pane = kBox}},
        {&I::mShowSelectionLines, {.listID = K, .item = 30, .versions = FromVersionKept(29), .paneId = 20925,
                                   .pane = kBox}},
        {&I::mShowDistances, {.listID = K, .item = 31, .versions = FromVersionKept(29), .paneId = 20926,
                              .pane = kBox}},
        {&I::mCentreDirection, {.listID = K, .item = 14, .versions = kNoStream}},
    }};
    return fields;
}

bool TInfoOptions::*TInfoOptions::FlagMember(Flag flag) {
    using I = TInfoOptions;
    // Indexed by the flag's value, so the order must be that of Flag. A name left out would still
    // compile, but leave a null member pointer at the end.
    static constexpr bool I::*members[kFlagCount] = {
        &I::mShowOnlyWhileMoving, &I::mShowLocation,      &I::mShowCompass,         &I::mStoredFlag13,
        &I::mShowJulianDay,       &I::mShowLocalTime,     &I::mShowSiderealTime,    &I::mShowMagnitudeLimit,
        &I::mShowUniversalTime,   &I::mShowDirection,     &I::mStoredFlag8,         &I::mShowFieldOfView,
        &I::mShowDirectionArrows, &I::mCentreDirection,   &I::mShowSelectionLines,  &I::mShowDistances,
        &I::mShowNotes};
    return members[flag];
}

// ---- value list ----

void TInfoOptions::ReadFromValueList(const TValueList& list) {
    TLabelOptions::ReadFromValueList(list);
    ReadOptionFields(*this, list, Fields());
    SetCorner(mCorner);

    LStr255 notesKey;
    MakeKey(kInformationOptionKeysListID, kNotesKey, notesKey);
    bool found = false;
    // Pieces are numbered from 1 without gaps; the first missing number ends the notes. With no
    // piece at all the old notes stay, otherwise the first one replaces them.
    for (int32_t piece = 1;; ++piece) {
        LStr255 pieceKey(notesKey), text;
        pieceKey.AppendLong(piece);
        if (!list.GetString(pieceKey, text)) break;
        const std::string part =
            UnescapeInfoNotes(std::string_view(reinterpret_cast<const char*>(text.TextPtr()), text.Length()));
        if (!found) mNotes.emplace();
        found = true;
        if (mNotes->size() + part.size() < kInfoNotesCapacity) *mNotes += part;
    }
    // Notes still absent or empty take the document's name up to its first dot: "Orion.old.txt"
    // gives "Orion". A name without a dot is used whole, as find then answers npos.
    if ((!mNotes || mNotes->empty()) && gDocumentName != nullptr) {
        mNotes.emplace(gDocumentName->substr(0, gDocumentName->find('.')).substr(0, kInfoNotesMaxLength));
    }
}

void TInfoOptions::WriteToValueList(TValueList& list) const {
    TLabelOptions::WriteToValueList(list);
    WriteOptionFields(*this, list, Fields());
    // Absent notes write no key, and neither do empty ones, which are cut into no pieces.
    if (!mNotes) return;
    LStr255 notesKey;
    MakeKey(kInformationOptionKeysListID, kNotesKey, notesKey);
    int32_t number = 0;
    for (const std::string& piece : CutInfoNotes(EscapeInfoNotes(*mNotes))) {
        LStr255 pieceKey(notesKey), text;
        pieceKey.AppendLong(++number);
        text.AssignRaw(piece.data(), piece.size());
        list.SetString(pieceKey, text, false);
    }
}

// ---- stream ----

namespace {

// The stream's hand-written pieces go before the fields of these indices of the table.
constexpr size_t kBeforeStoredFlag8 = 7;
constexpr size_t kBeforeDirectionArrows = 9;
constexpr size_t kBeforeSelectionLines = 15;

}  // namespace

// Three spare words follow the corner, from version 6 three spare values the field of view;
// from version 29 the notes stand before the selection lines.
void TInfoOptions::WriteToStream(LStream& stream, int32_t version) const {
    TLabelOptions::WriteToStream(stream, version);
    // The walk remembers how far it has come: each call writes the rows from there up to the index
    // given, so the calls must follow the table's order, and the last one takes the rest.
    TOptionFieldStretches walk(Fields(), stream, version);
    walk.WriteTo(*this, kBeforeStoredFlag8);
    for (int i = 0; i < 3; ++i) stream.WriteUShort(0);
    walk.WriteTo(*this, kBeforeDirectionArrows);
    if (version >= 6) {
        stream.WriteUByte(0);
        stream.WriteDouble(0.0);
        stream.WriteUByte(0);
    }
    walk.WriteTo(*this, kBeforeSelectionLines);
    if (version >= 29) {
        // The length goes out as a signed 16-bit word, so the notes must stay under 32768 bytes.
        // Absent and empty notes both write 0.
        const int16_t length = mNotes ? int16_t(mNotes->size()) : 0;
        stream.WriteShort(length);
        if (length > 0) stream.WriteOrThrow(mNotes->data(), length);
    }
    walk.WriteTo(*this);
}

// Mirrors WriteToStream step by step: a piece read in another order, or under another version
// test, would shift what is read after it.
void TInfoOptions::ReadFromStream(LStream& stream, int32_t version) {
    TLabelOptions::ReadFromStream(stream, version);
    SetIdentityOf(*this);
    TOptionFieldStretches walk(Fields(), stream, version);
    walk.ReadTo(*this, kBeforeStoredFlag8);
    SetCorner(mCorner);
    // Read and dropped, to bring the stream to the next field.
    for (int i = 0; i < 3; ++i) (void)stream.ReadUShort();
    walk.ReadTo(*this, kBeforeDirectionArrows);
    if (version >= 6) {
        (void)stream.ReadUByte();
        (void)stream.ReadDouble();
        (void)stream.ReadUByte();
    }
    walk.ReadTo(*this, kBeforeSelectionLines);
    if (version >= 29) {
        const int16_t length = stream.ReadShort();
        // A length of 0 leaves the notes as they were before the read.
        if (length > 0) {
            // Beyond the buffer: the first 9999 bytes are kept and the rest is passed over.
            std::string text(size_t(length), '\0');
            stream.ReadOrThrow(text.data(), length);
            text.resize(std::min(text.size(), kInfoNotesMaxLength));
            mNotes = std::move(text);
        }
    }
    walk.ReadTo(*this);
}

// ---- the options page ----

bool TInfoOptions::TakePaneValue(int32_t number, intptr_t value) {
    for (const auto& f : Fields()) {
        // The check box test also guards the std::get below, which would throw on a member that is
        // not a bool, such as the corner's.
        if (f.spec.pane != TOptionPane::kCheckBox || f.spec.paneId != number) continue;
        // Only a box that says 1 is on.
        this->*std::get<bool TInfoOptions::*>(f.member) = value == 1;
        return true;
    }
    if (number < kInfoFirstCornerPane || number >= kInfoFirstCornerPane + 4) return false;
    // A button reporting off is answered as handled but changes nothing; the corner is set by the
    // button that reports 1.
    if (value == 1) mCorner = int16_t(number - kInfoFirstCornerPane);
    return true;
}

// ---- commands ----

void TInfoOptions::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                    uint16_t& mark, LString& name) {
    if (command == cmd_InfoOverlay) {
        enabled = true;
        usesMark = true;
        mark = IsEnabled() ? kCheckMark : 0;
    } else if (command == cmd_InfoOverlayReserved) {
        // Enabled in the menu, although HandleCommand takes it without doing anything.
        enabled = true;
    } else {
        TLabelOptions::GetCommandStatus(situation, command, enabled, usesMark, mark, name);
    }
}

bool TInfoOptions::HandleCommand(TSituation* situation, int32_t command) {
    if (command == cmd_InfoOverlayReserved) return true;
    if (command != cmd_InfoOverlay) return TLabelOptions::HandleCommand(situation, command);
    // Without a situation there is nothing to submit an undoable action to, so the set is toggled
    // at once.
    if (situation == nullptr) {
        ToggleEnabled();
        return true;
    }
    // Chosen from the state before the change: an overlay now shown gets the hide text. The toggle
    // itself is left to the action, so ToggleEnabled is not called on this path.
    const int16_t text = IsEnabled() ? kHideUndoItem : kShowUndoItem;
    situation->SubmitUndoableAction(new TToggleLayerAction(situation, this, kRedoTextsListID, text));
    situation->SetModified(true);
    return true;
}
