#include "layers/constellations/constellation_options.h"

#include <algorithm>

#include "foundation/io/memory_streams.h"
#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "framework/commander/commander.h"
#include "layers/constellations/constellation_di.h"
#include "location/location.h"
#include "scene/options/options_action.h"
#include "scene/situation/situation.h"

namespace {

constexpr int16_t kNameItem = 2;
constexpr int16_t kDefaultSetItem = 5;
constexpr int16_t kZodiacSetItem = 6;
constexpr int16_t kAlternateSetItem = 7;
constexpr int16_t kUndoItem = 54;
constexpr int32_t kLabelPointSize = 24;

void SetIdentityOf(TConstellationOptions& set) {
    LStr255 name;
    name.AssignStringListItem(kOptionNamesListID, kNameItem);
    set.SetIdentity(kConstellationLayerKind, name);
}

LStr255 RoleName(int16_t item) {
    LStr255 name;
    name.AssignStringListItem(kDataFileNamesListID, item);
    return name;
}

TRGBColor Drawn(TRGBColor colour, bool busy) {
    if (busy) InvertRGB(colour);
    return colour;
}

bool IsFigureSetCommand(int32_t command) {
    return command >= int32_t(kFirstFigureSetId) && command <= int32_t(kLastFigureSetCommand);
}

}  // namespace

TConstellationOptions::TConstellationOptions() : TLabelOptions(kOptionsGroup) {
    SetIdentityOf(*this);
    GetTextStyle().size = kLabelPointSize;
    SetLabelColour(kLabelColour);
    SetSecondLabelColour(kSecondLabelColour);
    if (const TConstellationDI* di = GetConstellationDI()) mFigureSet = di->GetDefaultFigureSet();
}

TConstellationOptions::~TConstellationOptions() = default;

bool TConstellationOptions::IsEnabled() const {
    return mFiguresShown || mBoundariesShown || AreLabelsShown() || mIllustrationsShown;
}

void TConstellationOptions::Changed() {
    TMessage message(msg_OptionsEnabledChanged);
    SendToListeners(&message);
}

void TConstellationOptions::SetBoundariesShown(bool on) {
    mBoundariesShown = on;
    Changed();
}

void TConstellationOptions::SetIllustrationsShown(bool on) {
    mIllustrationsShown = on;
    Changed();
}

void TConstellationOptions::SetIntensity(int32_t intensity) { mIntensity = std::clamp(intensity, 0, kFullIntensity); }

TRGBColor TConstellationOptions::FigureDrawColour(bool busy) const { return Drawn(mFigureColour, busy); }
TRGBColor TConstellationOptions::BoundaryDrawColour(bool busy) const { return Drawn(mBoundaryColour, busy); }
TRGBColor TConstellationOptions::LabelDrawColour(bool busy) const { return Drawn(TLabelOptions::GetLabelColour(), busy); }

// ---- figure sets ----

void TConstellationOptions::SelectFigureSetByName(const LString& name) {
    const TConstellationDI* di = GetConstellationDI();
    if (di == nullptr) return;
    if (name.Length() >= 2) mFigureSet = di->FindFigureSetId(name);
    else mFigureSet = di->FindFigureSetId(RoleName(kDefaultSetItem));
}

void TConstellationOptions::GetFigureSetName(LString& out) const {
    out.AssignRaw(nullptr, 0);
    if (const TConstellationDI* di = GetConstellationDI()) di->GetFigureSetName(mFigureSet, out);
}

bool TConstellationOptions::IsZodiacFigureSetCurrent() const {
    const TConstellationDI* di = GetConstellationDI();
    return di != nullptr && mFigureSet != 0 && mFigureSet == di->GetZodiacFigureSet();
}

bool TConstellationOptions::IsAlternateFigureSetCurrent() const {
    const TConstellationDI* di = GetConstellationDI();
    return di != nullptr && mFigureSet != 0 && mFigureSet == di->GetAlternateFigureSet();
}

// ---- copies and defaults ----

void TConstellationOptions::CopyFrom(const TOptions& other) {
    TLabelOptions::CopyFrom(other);
    if (const auto* o = dynamic_cast<const TConstellationOptions*>(&other)) {
        mFiguresShown = o->mFiguresShown;
        mBoundariesShown = o->mBoundariesShown;
        mIllustrationsShown = o->mIllustrationsShown;
        mIntensity = o->mIntensity;
        mDetail = o->mDetail;
        mFigureColour = o->mFigureColour;
        mBoundaryColour = o->mBoundaryColour;
        mSecondFigureColour = o->mSecondFigureColour;
        mSecondBoundaryColour = o->mSecondBoundaryColour;
        mFigureSet = o->mFigureSet;
        mAutoIdentify = o->mAutoIdentify;
    }
    Changed();
}

void TConstellationOptions::ResetToDefaults() {
    TLabelOptions::ResetToDefaults();
    GetTextStyle().size = kLabelPointSize;
    mDetail = 3;
    mIllustrationsShown = false;
    mIntensity = 32768;
    mFiguresShown = false;
    SetLabelsShown(false);
    mBoundariesShown = false;
    mFigureColour = kFigureColour;
    mSecondFigureColour = kSecondFigureColour;
    mBoundaryColour = kBoundaryColour;
    mSecondBoundaryColour = kSecondBoundaryColour;
    SetLabelColour(kLabelColour);
    SetSecondLabelColour(kSecondLabelColour);
    mAutoIdentify = false;
    mFigureSet = 0;
    if (const TConstellationDI* di = GetConstellationDI()) mFigureSet = di->GetDefaultFigureSet();
    SelectFigureSetByName(RoleName(kDefaultSetItem));
    Changed();
}

// ---- value lists ----

void TConstellationOptions::ReadFromValueList(const TValueList& list) {
    TLabelOptions::ReadFromValueList(list);
    LStr255 key;
    auto k = [&](int16_t item) -> const LStr255& {
        MakeKey(kConstellationOptionKeysListID, item, key);
        return key;
    };
    list.GetBoolean(k(1), mBoundariesShown);
    list.GetRGBColor(k(2), mBoundaryColour);
    list.GetRGBColor(k(3), mSecondBoundaryColour);
    list.GetBoolean(k(4), mFiguresShown);
    list.GetRGBColor(k(5), mFigureColour);
    list.GetRGBColor(k(6), mSecondFigureColour);
    bool alternate = false, zodiac = false;
    const bool hasAlternate = list.GetBoolean(k(7), alternate);
    const bool hasZodiac = list.GetBoolean(k(8), zodiac);
    list.GetBoolean(k(9), mIllustrationsShown);
    list.GetBoolean(k(13), mAutoIdentify);
    list.GetLong(k(10), mDetail);
    int32_t intensity = mIntensity;
    if (list.GetLong(k(11), intensity)) SetIntensity(intensity);
    LStr255 setName;
    if (list.GetString(k(12), setName)) {
        SelectFigureSetByName(setName);
    } else if (hasAlternate && hasZodiac) {
        if (alternate) SelectFigureSetByName(RoleName(kAlternateSetItem));
        if (zodiac) SelectFigureSetByName(RoleName(kZodiacSetItem));
    }
    Changed();
}

void TConstellationOptions::WriteToValueList(TValueList& list) const {
    TLabelOptions::WriteToValueList(list);
    LStr255 key;
    auto k = [&](int16_t item) -> const LStr255& {
        MakeKey(kConstellationOptionKeysListID, item, key);
        return key;
    };
    list.SetBoolean(k(1), mBoundariesShown, false);
    list.SetRGBColor(k(2), mBoundaryColour, false);
    list.SetRGBColor(k(3), mSecondBoundaryColour, false);
    list.SetBoolean(k(4), mFiguresShown, false);
    list.SetRGBColor(k(5), mFigureColour, false);
    list.SetRGBColor(k(6), mSecondFigureColour, false);
    list.SetBoolean(k(7), false, false);
    list.SetBoolean(k(8), false, false);
    list.SetBoolean(k(9), mIllustrationsShown, false);
    list.SetLong(k(10), mDetail, false);
    list.SetLong(k(11), mIntensity, false);
    list.SetBoolean(k(13), mAutoIdentify, false);
    LStr255 name;
    GetFigureSetName(name);
    list.SetString(k(12), name, false);
}

// ---- streams ----

void TConstellationOptions::WriteToStream(LStream& stream, int32_t version) const {
    TLabelOptions::WriteToStream(stream, version);
    if (version <= 7) stream.WriteBoolean(AreLabelsShown());
    if (version < 30) {
        stream.WriteBoolean(true);
        stream.WriteBoolean(false);
    }
    stream.WriteBoolean(mBoundariesShown);
    stream.WriteBoolean(mFiguresShown);
    stream.WriteBoolean(false);
    stream.WriteBoolean(false);
    stream.WriteRGBColor(mFigureColour);
    stream.WriteRGBColor(mBoundaryColour);
    if (version >= 6) {
        stream.WriteBoolean(mIllustrationsShown);
        stream.WriteLong(mDetail);
        stream.WriteLong(mIntensity);
    } else {
        stream.WriteRGBColor(TLabelOptions::GetLabelColour());
    }
    if (version >= 27) {
        LStr255 name;
        GetFigureSetName(name);
        stream.WritePascalString(name.TextPtr() - 1);
        stream.WriteBoolean(mAutoIdentify);
    }
    if (version >= 29) {
        stream.WriteRGBColor(mSecondFigureColour);
        stream.WriteRGBColor(mSecondBoundaryColour);
    }
}

void TConstellationOptions::ReadFromStream(LStream& stream, int32_t version) {
    TLabelOptions::ReadFromStream(stream, version);
    SetIdentityOf(*this);
    if (version <= 7) SetLabelsShown(stream.ReadBoolean());
    if (version < 30) {
        (void)stream.ReadBoolean();
        (void)stream.ReadBoolean();
    }
    mBoundariesShown = stream.ReadBoolean();
    mFiguresShown = stream.ReadBoolean();
    const bool alternate = stream.ReadBoolean();
    const bool zodiac = stream.ReadBoolean();
    stream.ReadRGBColor(mFigureColour);
    stream.ReadRGBColor(mBoundaryColour);
    if (version >= 6) {
        mIllustrationsShown = stream.ReadBoolean();
        mDetail = stream.ReadLong();
        // A stored intensity outside 0..65536 would scale the pictures' alpha past opaque.
        SetIntensity(stream.ReadLong());
    } else {
        TRGBColor discarded;
        stream.ReadRGBColor(discarded);
        mIllustrationsShown = false;
        mIntensity = kFullIntensity;
        mDetail = 3;
    }
    if (const TConstellationDI* di = GetConstellationDI()) mFigureSet = di->GetDefaultFigureSet();
    if (!TOptions::IsEnabled()) {
        mBoundariesShown = false;
        mIllustrationsShown = false;
        SetLabelsShown(false);
        mFiguresShown = false;
        SetEnabled(true);
    }
    SelectFigureSetByName(RoleName(kDefaultSetItem));
    if (version >= 27) {
        unsigned char name[256] = {0};
        stream.ReadPascalString(name);
        LStr255 text;
        text.AssignRaw(name + 1, name[0]);
        SelectFigureSetByName(text);
        mAutoIdentify = stream.ReadBoolean();
    } else {
        if (alternate) SelectFigureSetByName(RoleName(kAlternateSetItem));
        if (zodiac) SelectFigureSetByName(RoleName(kZodiacSetItem));
        mAutoIdentify = false;
    }
    mSecondFigureColour = InvertedLightness(mFigureColour);
    mSecondBoundaryColour = InvertedLightness(mBoundaryColour);
    if (version >= 29) {
        stream.ReadRGBColor(mSecondFigureColour);
        stream.ReadRGBColor(mSecondBoundaryColour);
    }
    Changed();
}

// ---- commands ----

void TConstellationOptions::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                             uint16_t& mark, LString& name) {
    auto marked = [&](bool on) {
        enabled = true;
        usesMark = true;
        mark = on ? kCheckMark : 0;
    };
    if (IsFigureSetCommand(command)) {
        marked(uint32_t(command) == mFigureSet && mFiguresShown);
        return;
    }
    switch (command) {
        case cmd_ConstellationOptions:
        case cmd_ExportArtwork: enabled = true; return;
        case cmd_AutoIdentify: marked(mAutoIdentify); return;
        case cmd_ConstellationFigures:
        case cmd_FiguresWithLabels: marked(mFiguresShown); return;
        case cmd_ConstellationBoundaries: marked(mBoundariesShown); return;
        case cmd_ConstellationLabels: marked(AreLabelsShown()); return;
        case cmd_ConstellationIllustrations: {
            marked(mIllustrationsShown);
            TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
            const bool whiteSky = situation != nullptr && situation->GetOptions().whiteSky;
            enabled = !whiteSky && (location == nullptr || location->GetDistance() < kIllustrationDistanceLimit);
            return;
        }
        default: TLabelOptions::GetCommandStatus(situation, command, enabled, usesMark, mark, name);
    }
}

bool TConstellationOptions::ChangeUndoably(TSituation* situation, void (*change)(TConstellationOptions&, int32_t),
                                           int32_t command) {
    // An undo step needs the situation whose sets it puts back. Without one (a command no
    // document took) only this set, a scratch set, changes.
    if (situation == nullptr) {
        change(*this, command);
        return true;
    }
    std::unique_ptr<TFastHandleStream> before = SnapshotOptionSets(*situation);
    change(*this, command);
    situation->SubmitUndoableAction(new TOptionsAction(std::move(before), situation, kUndoItem));
    situation->SetModified(true);
    situation->BroadcastRefresh(false);
    return true;
}

bool TConstellationOptions::IsPartShown(TConstellationPart part) const {
    switch (part) {
        case TConstellationPart::kLabels: return AreLabelsShown();
        case TConstellationPart::kBoundaries: return mBoundariesShown;
        case TConstellationPart::kIllustrations: return mIllustrationsShown;
        case TConstellationPart::kFigures: return mFiguresShown;
        case TConstellationPart::kAutoIdentify: return mAutoIdentify;
    }
    return false;
}

void TConstellationOptions::SetPartUndoably(TSituation* situation, TConstellationPart part, bool on) {
    // The part and the value travel in one number: the change is a plain function.
    const int32_t packed = int32_t(part) * 2 + (on ? 1 : 0);
    const auto change = [](TConstellationOptions& o, int32_t p) {
        const bool value = (p & 1) != 0;
        switch (TConstellationPart(p / 2)) {
            case TConstellationPart::kLabels: o.SetLabelsShown(value); break;
            case TConstellationPart::kBoundaries: o.SetBoundariesShown(value); break;
            case TConstellationPart::kIllustrations: o.SetIllustrationsShown(value); break;
            case TConstellationPart::kFigures: o.mFiguresShown = value; break;
            case TConstellationPart::kAutoIdentify: o.mAutoIdentify = value; break;
        }
    };
    if (!ChangeUndoably(situation, change, packed)) change(*this, packed);
}

bool TConstellationOptions::HandleCommand(TSituation* situation, int32_t command) {
    if (IsFigureSetCommand(command)) {
        return ChangeUndoably(situation, [](TConstellationOptions& o, int32_t c) {
            if (uint32_t(c) == o.mFigureSet) {
                o.mFiguresShown = !o.mFiguresShown;
            } else {
                o.mFigureSet = uint32_t(c);
                o.mFiguresShown = true;
            }
        }, command);
    }
    switch (command) {
        case cmd_ConstellationOptions:
            RunDialog(situation, GetDialogId());
            return true;
        case cmd_AutoIdentify:
            return ChangeUndoably(situation, [](TConstellationOptions& o, int32_t) { o.mAutoIdentify = !o.mAutoIdentify; },
                                  command);
        case cmd_ConstellationFigures:
            return ChangeUndoably(situation, [](TConstellationOptions& o, int32_t) { o.mFiguresShown = !o.mFiguresShown; },
                                  command);
        case cmd_ConstellationBoundaries:
            return ChangeUndoably(
                situation, [](TConstellationOptions& o, int32_t) { o.SetBoundariesShown(!o.mBoundariesShown); }, command);
        case cmd_ConstellationIllustrations:
            return ChangeUndoably(
                situation, [](TConstellationOptions& o, int32_t) { o.SetIllustrationsShown(!o.mIllustrationsShown); },
                command);
        case cmd_ConstellationLabels: return TLabelOptions::HandleCommand(situation, cmd_ToggleLabels);
        case cmd_ExportArtwork:
            if (const TConstellationDI* di = GetConstellationDI()) di->ExportArtworkFile();
            return true;
        case cmd_FiguresWithLabels:
            // The labels follow the figures, each switch its own undo step.
            if (AreLabelsShown() != !mFiguresShown) TLabelOptions::HandleCommand(situation, cmd_ToggleLabels);
            return ChangeUndoably(situation, [](TConstellationOptions& o, int32_t) { o.mFiguresShown = !o.mFiguresShown; },
                                  command);
        default: return TLabelOptions::HandleCommand(situation, command);
    }
}

void RegisterConstellationOptionsClass() {
    RegisterOptionsClass('CoOp', [] { return std::make_unique<TConstellationOptions>(); });
}

// Each channel moves by 0xFFFF minus the largest and the smallest channel.
TRGBColor InvertedLightness(const TRGBColor& colour) {
    const int32_t r = colour.Red(), g = colour.Green(), b = colour.Blue();
    const int32_t shift = 0xFFFF - std::max({r, g, b}) - std::min({r, g, b});
    return TRGBColor(uint16_t(r + shift), uint16_t(g + shift), uint16_t(b + shift));
}

TConstellationHighlight& ConstellationHighlight() {
    static TConstellationHighlight highlight;
    return highlight;
}
