#include "layers/info/info_options.h"

#include <algorithm>
#include <array>

#include "foundation/io/stream.h"
#include "foundation/values/product_identity.h"
#include "foundation/values/value_list.h"
#include "framework/commander/commander.h"
#include "render/colour/colour_tweaks.h"
#include "scene/situation/situation.h"
#include "scene/situation/situation_actions.h"

namespace {

constexpr int32_t kOptionsGroup = 1000;
constexpr int16_t kNameItem = 12;
constexpr int16_t kHandlerNameItem = 10;
constexpr int16_t kCornerKey = 12;
constexpr int16_t kNotesKey = 29;
constexpr int16_t kShowUndoItem = 30;
constexpr int16_t kHideUndoItem = 31;
constexpr size_t kNotesPiece = 80;
constexpr int16_t kDefaultFontSize = 14;
constexpr TRGBColor kNembraAccent{53456, 53199, 771};

using F = TInfoOptions;

struct KeyedFlag {
    int16_t item;
    TInfoOptions::Flag flag;
};
// In the order they are written; the corner (12), the centring (14) and the notes come after.
constexpr KeyedFlag kKeyedFlags[] = {
    {1, F::kShowLocalTime},     {2, F::kShowUniversalTime},  {3, F::kShowSiderealTime},
    {4, F::kShowJulianDay},     {5, F::kShowDirection},      {6, F::kShowLocation},
    {7, F::kShowCompass},       {13, F::kStoredFlag13},      {8, F::kStoredFlag8},
    {9, F::kShowFieldOfView},   {10, F::kShowDirectionArrows}, {11, F::kShowMagnitudeLimit},
    {30, F::kShowSelectionLines}, {31, F::kShowDistances}};
constexpr KeyedFlag kLateFlags[] = {{14, F::kCentreDirection}, {27, F::kShowOnlyWhileMoving}, {28, F::kShowNotes}};

// The options page's check boxes by pane id.
constexpr std::array<std::pair<int32_t, TInfoOptions::Flag>, 15> kCheckBoxes{{
    {20920, F::kShowOnlyWhileMoving}, {20921, F::kShowLocation},      {20922, F::kShowCompass},
    {20923, F::kShowDirectionArrows}, {20924, F::kStoredFlag13},      {20925, F::kShowSelectionLines},
    {20926, F::kShowDistances},       {20927, F::kShowJulianDay},     {20928, F::kShowLocalTime},
    {20929, F::kShowSiderealTime},    {20930, F::kShowUniversalTime}, {20931, F::kShowMagnitudeLimit},
    {20932, F::kShowDirection},       {20933, F::kStoredFlag8},       {20934, F::kShowFieldOfView},
}};

// Items 701-708 of the plug-in switch.
constexpr TInfoOptions::Flag kItemFlags[] = {F::kShowLocation,  F::kShowLocalTime,   F::kShowUniversalTime,
                                             F::kShowJulianDay, F::kShowDirection,   F::kStoredFlag8,
                                             F::kShowFieldOfView, F::kShowDirectionArrows};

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

std::vector<std::string> CutInfoNotes(std::string_view escaped) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start < escaped.size()) {
        size_t end = std::min(start + kNotesPiece, escaped.size());
        // Count the escape starts in the piece: an odd backslash at its end opens an escape.
        size_t i = start;
        while (i < end) i += escaped[i] == '\\' ? 2 : 1;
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

void TInfoOptions::SetNotes(std::string_view text) { mNotes.emplace(text.substr(0, kInfoNotesMaxLength)); }

void TInfoOptions::GetHandlerName(LString& text) const { text.AssignStringListItem(10010, kHandlerNameItem); }

void TInfoOptions::ResetToDefaults() {
    TLabelOptions::ResetToDefaults();
    SetEnabled(true);
    std::fill(std::begin(mFlags), std::end(mFlags), false);
    mFlags[kShowOnlyWhileMoving] = true;
    mFlags[kShowDirection] = true;
    mFlags[kShowCompass] = true;
    GetTextStyle().size = kDefaultFontSize;
    SetLabelColour(kDefaultColour);
    mCorner = kTopRight;
    mNotes.reset();
    SetSecondLabelColour(LightnessInverse(kDefaultColour));
    const TProductIdentity* edition = GetProductIdentity(false);
    const char letter = edition != nullptr ? edition->GetEditionLetter() : 0;
    if (letter == 'd') {
        SetEnabled(false);
    } else if (letter == 't') {
        LStr255 font;
        font.AssignRaw("Verdana", 7);
        GetTextStyle().SetName(font);
        GetTextStyle().size = kDefaultFontSize;
        std::fill(std::begin(mFlags), std::end(mFlags), false);
        SetLabelColour(kNembraAccent);
        SetSecondLabelColour(LightnessInverse(kNembraAccent));
        mCorner = kTopRight;
        mFlags[kShowDistances] = true;
    }
}

void TInfoOptions::CopyFrom(const TOptions& other) {
    TLabelOptions::CopyFrom(other);
    const auto* o = dynamic_cast<const TInfoOptions*>(&other);
    if (o == nullptr) return;
    std::copy(std::begin(o->mFlags), std::end(o->mFlags), std::begin(mFlags));
    mCorner = o->mCorner;
    if (o->mNotes) mNotes = o->mNotes;
}

int32_t TInfoOptions::TurnOnscreenInfo(bool overlayOn, int32_t item, bool itemOn) {
    SetEnabled(overlayOn);
    if (item < 700 || item > 708) return -5;
    if (item > 700) mFlags[kItemFlags[item - 701]] = itemOn;
    return 0;
}

// ---- value list ----

void TInfoOptions::ReadFromValueList(const TValueList& list) {
    TLabelOptions::ReadFromValueList(list);
    LStr255 key;
    auto k = [&](int16_t item) -> const LStr255& { return static_cast<LStr255&>(MakeKey(kInfoOptionKeysListID, item, key)); };
    for (const KeyedFlag& f : kKeyedFlags) list.GetBoolean(k(f.item), mFlags[f.flag]);
    for (const KeyedFlag& f : kLateFlags) list.GetBoolean(k(f.item), mFlags[f.flag]);
    int16_t corner = mCorner;
    if (list.GetShort(k(kCornerKey), corner)) SetCorner(corner);

    bool found = false;
    for (int32_t piece = 1;; ++piece) {
        LStr255 pieceKey(k(kNotesKey)), text;
        pieceKey.AppendLong(piece);
        if (!list.GetString(pieceKey, text)) break;
        const std::string part =
            UnescapeInfoNotes(std::string_view(reinterpret_cast<const char*>(text.TextPtr()), text.Length()));
        if (!found) mNotes.emplace();
        found = true;
        if (mNotes->size() + part.size() < kInfoNotesCapacity) *mNotes += part;
    }
    if ((!mNotes || mNotes->empty()) && gDocumentName != nullptr) {
        mNotes.emplace(gDocumentName->substr(0, gDocumentName->find('.')).substr(0, kInfoNotesMaxLength));
    }
}

void TInfoOptions::WriteToValueList(TValueList& list) const {
    TLabelOptions::WriteToValueList(list);
    LStr255 key;
    auto k = [&](int16_t item) -> const LStr255& { return static_cast<LStr255&>(MakeKey(kInfoOptionKeysListID, item, key)); };
    for (const KeyedFlag& f : kKeyedFlags) list.SetBoolean(k(f.item), mFlags[f.flag], false);
    list.SetShort(k(kCornerKey), mCorner, false);
    for (const KeyedFlag& f : kLateFlags) list.SetBoolean(k(f.item), mFlags[f.flag], false);
    if (!mNotes) return;
    int32_t number = 0;
    for (const std::string& piece : CutInfoNotes(EscapeInfoNotes(*mNotes))) {
        LStr255 pieceKey(k(kNotesKey)), text;
        pieceKey.AppendLong(++number);
        text.AssignRaw(piece.data(), piece.size());
        list.SetString(pieceKey, text, false);
    }
}

// ---- stream ----

void TInfoOptions::ReadFromStream(LStream& stream, int32_t version) {
    TLabelOptions::ReadFromStream(stream, version);
    SetIdentityOf(*this);
    mFlags[kShowLocalTime] = stream.ReadBoolean();
    mFlags[kShowUniversalTime] = stream.ReadBoolean();
    mFlags[kShowJulianDay] = stream.ReadBoolean();
    mFlags[kShowDirection] = stream.ReadBoolean();
    mFlags[kShowLocation] = stream.ReadBoolean();
    mFlags[kShowCompass] = stream.ReadBoolean();
    SetCorner(stream.ReadShort());
    for (int i = 0; i < 3; ++i) (void)stream.ReadUShort();
    mFlags[kStoredFlag8] = mFlags[kShowFieldOfView] = false;
    if (version >= 6) {
        mFlags[kStoredFlag8] = stream.ReadBoolean();
        mFlags[kShowFieldOfView] = stream.ReadBoolean();
        (void)stream.ReadUByte();
        (void)stream.ReadDouble();
        (void)stream.ReadUByte();
    }
    mFlags[kShowDirectionArrows] = version >= 9 && stream.ReadBoolean();
    mFlags[kShowSiderealTime] = mFlags[kShowMagnitudeLimit] = mFlags[kStoredFlag13] = false;
    if (version >= 21) {
        mFlags[kShowSiderealTime] = stream.ReadBoolean();
        mFlags[kShowMagnitudeLimit] = stream.ReadBoolean();
        mFlags[kStoredFlag13] = stream.ReadBoolean();
    }
    if (version < 29) return;
    mFlags[kShowOnlyWhileMoving] = stream.ReadBoolean();
    mFlags[kShowNotes] = stream.ReadBoolean();
    const int16_t length = stream.ReadShort();
    if (length > 0) {
        // Beyond the buffer: the first 9999 bytes are kept and the rest is passed over.
        std::string text(size_t(length), '\0');
        stream.ReadOrThrow(text.data(), length);
        text.resize(std::min(text.size(), kInfoNotesMaxLength));
        mNotes = std::move(text);
    }
    mFlags[kShowSelectionLines] = stream.ReadBoolean();
    mFlags[kShowDistances] = stream.ReadBoolean();
}

void TInfoOptions::WriteToStream(LStream& stream, int32_t version) const {
    TLabelOptions::WriteToStream(stream, version);
    stream.WriteBoolean(mFlags[kShowLocalTime]);
    stream.WriteBoolean(mFlags[kShowUniversalTime]);
    stream.WriteBoolean(mFlags[kShowJulianDay]);
    stream.WriteBoolean(mFlags[kShowDirection]);
    stream.WriteBoolean(mFlags[kShowLocation]);
    stream.WriteBoolean(mFlags[kShowCompass]);
    stream.WriteShort(mCorner);
    for (int i = 0; i < 3; ++i) stream.WriteUShort(0);
    if (version >= 6) {
        stream.WriteBoolean(mFlags[kStoredFlag8]);
        stream.WriteBoolean(mFlags[kShowFieldOfView]);
        stream.WriteUByte(0);
        stream.WriteDouble(0.0);
        stream.WriteUByte(0);
    }
    if (version >= 9) stream.WriteBoolean(mFlags[kShowDirectionArrows]);
    if (version >= 21) {
        stream.WriteBoolean(mFlags[kShowSiderealTime]);
        stream.WriteBoolean(mFlags[kShowMagnitudeLimit]);
        stream.WriteBoolean(mFlags[kStoredFlag13]);
    }
    if (version < 29) return;
    stream.WriteBoolean(mFlags[kShowOnlyWhileMoving]);
    stream.WriteBoolean(mFlags[kShowNotes]);
    const int16_t length = mNotes ? int16_t(mNotes->size()) : 0;
    stream.WriteShort(length);
    if (length > 0) stream.WriteOrThrow(mNotes->data(), length);
    stream.WriteBoolean(mFlags[kShowSelectionLines]);
    stream.WriteBoolean(mFlags[kShowDistances]);
}

// ---- the options page ----

bool TInfoOptions::TakePaneValue(int32_t number, intptr_t value) {
    Flag flag;
    if (IsPageCheckBox(number, flag)) {
        mFlags[flag] = value == 1;
    } else if (number >= kInfoFirstCornerPane && number < kInfoFirstCornerPane + 4) {
        if (value == 1) mCorner = int16_t(number - kInfoFirstCornerPane);
    } else {
        return false;
    }
    return true;
}

bool TInfoOptions::IsPageCheckBox(int32_t pane, Flag& flag) {
    for (const auto& [id, f] : kCheckBoxes)
        if (id == pane) {
            flag = f;
            return true;
        }
    if (pane == kInfoNotesBoxPane) {
        flag = kShowNotes;
        return true;
    }
    return false;
}

// ---- commands ----

void TInfoOptions::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                    uint16_t& mark, LString& name) {
    if (command == cmd_InfoOverlay) {
        enabled = true;
        usesMark = true;
        mark = IsEnabled() ? kCheckMark : 0;
    } else if (command == cmd_InfoOverlayReserved) {
        enabled = true;
    } else {
        TLabelOptions::GetCommandStatus(situation, command, enabled, usesMark, mark, name);
    }
}

bool TInfoOptions::HandleCommand(TSituation* situation, int32_t command) {
    if (command == cmd_InfoOverlayReserved) return true;
    if (command != cmd_InfoOverlay) return TLabelOptions::HandleCommand(situation, command);
    if (situation == nullptr) {
        ToggleEnabled();
        return true;
    }
    const int16_t text = IsEnabled() ? kHideUndoItem : kShowUndoItem;
    situation->SubmitUndoableAction(new TToggleLayerAction(situation, this, kSituationUndoTextsListID, text));
    situation->SetModified(true);
    return true;
}
