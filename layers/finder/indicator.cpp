/*
 * Holds the finder indicators' settings, works out where each one points, and saves and restores
 * them as a binary stream or as keyed values. A common base keeps name, colour and placement, and
 * the circle and rectangle add their sizes. An indicator is either centred, its direction taken
 * from the current view plus a pixel offset, or fixed at a stored vector in the horizon or
 * equatorial frame. Values read from outside are checked on the way in, so an unusable size,
 * position or frame is replaced before it is stored. RegisterIndicatorClasses supplies the
 * factories that rebuild each kind from saved data.
 */
#include "layers/finder/indicator.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/finite_values.h"
#include "foundation/io/stream.h"
#include "foundation/text/angle_text.h"
#include "foundation/time/localizer.h"
#include "foundation/values/value_list.h"
#include "layers/finder/finder_geometry.h"
#include "layers/finder/indicator_dialog_port.h"
#include "layers/finder/telrad_handler.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"

namespace {

// Items of the keys list.
enum : int16_t {
    kKeyName = 1, kKeyCentred = 2, kKeyHorizontalOffset = 3, kKeyVerticalOffset = 4, kKeyPosition = 5,
    kKeyFrame = 11, kKeyShown = 12, kKeyColour = 14,
};
constexpr int16_t kNewNameItem = 1;

// Shared by all indicators and null until SetIndicatorViewLookup is called; until then a centred
// indicator cannot find its direction.
IndicatorViewLookup gViewLookup = nullptr;

LStr255 Key(int16_t field, int32_t n) {
    LStr255 key;
    MakeSelectionValueKey(kIndicatorKeysListID, field, key, n);
    return key;
}

// Only frames 1 and 4 are places an indicator can stay at.
int32_t SoundFrame(int32_t frame) { return frame == kHorizonFrame ? kHorizonFrame : kEquatorialFrame; }

// A vector that is not finite or has no length names no direction, so the pole of the frame takes
// its place. Other vectors pass unchanged and are not brought to unit length.
TCartesian SoundPosition(const TCartesian& v) {
    return IsFinite(v) && v.Length() > 0.0 ? v : TCartesian(0.0, 0.0, 1.0);
}

int16_t ReadOffset(const TValueList& list, int16_t field, int32_t n, int16_t current) {
    LStr255 text;
    // A missing entry keeps the value the caller already has; a number out of range is clamped,
    // 40000 becoming 32767.
    if (!list.GetString(Key(field, n), text)) return current;
    return ClampOffset(double(text.ToLong()));
}

void ConvertFrame(TSituation* situation, int32_t from, int32_t to, TCartesian& v) {
    if (from == to) return;
    TLocalizer* localizer = situation != nullptr ? situation->GetLocalizer() : nullptr;
    // Without a localizer the vector keeps its old coordinates and the caller is not told.
    if (localizer == nullptr) return;
    // The result goes to a separate vector, so the conversion does not overwrite the input it is
    // still reading.
    TCartesian out = v;
    localizer->Convert(from, to, v, out);
    v = out;
}

void AssignText(LString& out, int16_t item) { out.AssignStringListItem(kIndicatorTextsListID, item); }

}  // namespace

void SetIndicatorViewLookup(IndicatorViewLookup lookup) { gViewLookup = lookup; }
IndicatorViewLookup GetIndicatorViewLookup() { return gViewLookup; }

bool CentredDirection(TProjector& projector, const FRect& view, int16_t dv, int16_t dh, TCartesian& out) {
    // The offsets are pixels, down and right: in a view 600 high and 800 wide starting at 0, dv 10
    // and dh -20 give v 310, h 380.
    const FPoint centre{view.top + (view.bottom - view.top) / 2.0f + dv, view.left + (view.right - view.left) / 2.0f + dh};
    return projector.UnprojectToFrame(kEquatorialFrame, centre, out);
}

int16_t ClampOffset(double value) {
    // Tested first because clamp lets a NaN through, and converting that to an integer is
    // undefined.
    if (std::isnan(value)) return 0;
    return int16_t(std::clamp(value, double(INT16_MIN), double(INT16_MAX)));
}

// ---- the common part ----

TIndicator::TIndicator() : TSelection(0x7FFF, kFinderLayerKind, 40000), mColour(GetFinderDefaultColour()) {
    AssignText(mName, kNewNameItem);
}

// The base version is named outright, since the derived part of the object does not exist yet
// while this constructor runs.
TIndicator::TIndicator(const TIndicator& other) : TSelection(other) { TIndicator::CopySettings(other); }

TIndicator::TIndicator(LStream& stream) : TSelection(stream), mColour(GetFinderDefaultColour()) {
    // The reads must follow the order of WriteData exactly, as the stream carries no field names.
    // Note that the vertical offset comes before the horizontal one.
    mShown = stream.ReadBoolean();
    // Room for the longest Pascal string: one length byte and 255 characters.
    unsigned char name[256] = {0};
    stream.ReadPascalString(name);
    mName.Assign(name);
    mCentred = stream.ReadBoolean();
    mVerticalOffset = stream.ReadShort();
    mHorizontalOffset = stream.ReadShort();
    TCartesian position;
    position.x = stream.ReadDouble();
    position.y = stream.ReadDouble();
    position.z = stream.ReadDouble();
    mPosition = SoundPosition(position);
    mFrame = SoundFrame(stream.ReadLong());
    stream.ReadRGBColor(mColour);
}

TIndicator::TIndicator(const TValueList& list, int32_t n) : TSelection(list, n), mColour(GetFinderDefaultColour()) {
    list.GetBoolean(Key(kKeyShown, n), mShown);
    list.GetRGBColor(Key(kKeyColour, n), mColour);
    list.GetString(Key(kKeyName, n), mName);
    list.GetBoolean(Key(kKeyCentred, n), mCentred);
    mHorizontalOffset = ReadOffset(list, kKeyHorizontalOffset, n, mHorizontalOffset);
    mVerticalOffset = ReadOffset(list, kKeyVerticalOffset, n, mVerticalOffset);
    // Read into a local that starts from the default, so that only a checked vector reaches the
    // member. The frame below is handled the same way.
    TCartesian position = mPosition;
    position.ReadFromValueList(list, Key(kKeyPosition, n));
    mPosition = SoundPosition(position);
    int32_t frame = mFrame;
    list.GetLong(Key(kKeyFrame, n), frame);
    mFrame = SoundFrame(frame);
}

// A change in the order or type of these fields must be made in the stream constructor as well,
// and makes streams saved earlier unreadable. Derived kinds append their own fields after these.
void TIndicator::WriteData(LStream& stream) const {
    stream.WriteBoolean(mShown);
    stream.WritePascalString(mName.PStringPtr());
    stream.WriteBoolean(mCentred);
    stream.WriteShort(mVerticalOffset);
    stream.WriteShort(mHorizontalOffset);
    stream.WriteDouble(mPosition.x);
    stream.WriteDouble(mPosition.y);
    stream.WriteDouble(mPosition.z);
    stream.WriteLong(mFrame);
    stream.WriteRGBColor(mColour);
}

// Each value goes under its own key, numbered by n, so order does not matter here, unlike in the
// stream.
void TIndicator::WriteValues(TValueList& list, int32_t n) const {
    list.SetBoolean(Key(kKeyShown, n), mShown, false);
    list.SetRGBColor(Key(kKeyColour, n), mColour, true);
    list.SetString(Key(kKeyName, n), mName, false);
    list.SetBoolean(Key(kKeyCentred, n), mCentred, false);
    list.SetLong(Key(kKeyHorizontalOffset, n), int32_t(mHorizontalOffset), false);
    list.SetLong(Key(kKeyVerticalOffset, n), int32_t(mVerticalOffset), false);
    mPosition.WriteToValueList(list, Key(kKeyPosition, n));
    list.SetLong(Key(kKeyFrame, n), mFrame, false);
}

void TIndicator::CopySettings(const TIndicator& other) {
    mName.Assign(other.mName);
    mShown = other.mShown;
    mColour = other.mColour;
    mCentred = other.mCentred;
    mVerticalOffset = other.mVerticalOffset;
    mHorizontalOffset = other.mHorizontalOffset;
    mPosition = other.mPosition;
    mFrame = other.mFrame;
}

void TIndicator::SetFixedPosition(const TCartesian& position, int32_t frame) {
    // Position and frame belong together, as the vector means nothing without its frame; both are
    // therefore set in one call.
    mPosition = SoundPosition(position);
    mFrame = SoundFrame(frame);
}

// Gives the direction in the equatorial frame for both placements. When centred and no view or
// projector can be had, out is left untouched, so the caller should set it beforehand.
void TIndicator::GetDirection(TSituation* situation, TCartesian& out, double) const {
    if (mCentred) {
        TProjector* projector = nullptr;
        FRect view;
        if (gViewLookup == nullptr || !gViewLookup(situation, projector, view) || projector == nullptr) return;
        CentredDirection(*projector, view, mVerticalOffset, mHorizontalOffset, out);
        return;
    }
    out = mPosition;
    // The stored vector stays in its own frame and is converted at each call, so a horizon-fixed
    // indicator follows the situation passed in.
    ConvertFrame(situation, mFrame, kEquatorialFrame, out);
}

// Value 1 centres the indicator, 2 fixes it in the equatorial frame and 3 in the horizon frame;
// other values change nothing. Fixing keeps the indicator at the place it has now.
void TIndicator::ChoosePlacement(int32_t value, TSituation* situation) {
    if (value == 1) {
        mCentred = true;
        return;
    }
    if (value != 2 && value != 3) return;
    const int32_t frame = value == 2 ? kEquatorialFrame : kHorizonFrame;
    TCartesian at = mPosition;
    if (mCentred) {
        // A starting value for GetDirection, which may return without writing one.
        at = TCartesian(0.0, 0.0, 1.0);
        GetDirection(situation, at, 0.0);   // where it is drawn now, in frame 4
        ConvertFrame(situation, kEquatorialFrame, frame, at);
    } else {
        // Goes through the equatorial frame in two steps, and a step whose frames are equal does
        // nothing. From equatorial to horizon only the second one converts.
        ConvertFrame(situation, mFrame, kEquatorialFrame, at);
        ConvertFrame(situation, kEquatorialFrame, frame, at);
    }
    // The members change only now, because GetDirection and the conversions above still read the
    // old placement.
    mPosition = SoundPosition(at);
    mFrame = frame;
    mCentred = false;
}

// ---- the kinds ----

void TTelradIndicator::GetTypeName(LString& out) const { AssignText(out, 4); }
void TRigelQuickfinderIndicator::GetTypeName(LString& out) const { AssignText(out, 5); }
void TCircleIndicator::GetTypeName(LString& out) const { AssignText(out, 2); }
void TRectangleIndicator::GetTypeName(LString& out) const { AssignText(out, 3); }

namespace {

// These numbers fill the gap between 5 and 11 in the common keys. Both sets index the same keys
// list, so a new key must not reuse a number from either.
enum : int16_t { kKeyDiameter = 6, kKeyWidth = 7, kKeyHeight = 8, kKeyAligned = 9, kKeyRoll = 10 };
constexpr double kFallbackDiameter = 5.0 * kFinderDegree;
constexpr double kFallbackWidth = 5.0 * kFinderDegree;
constexpr double kFallbackHeight = 2.0 * kFinderDegree;

// Zero, negative, infinite and NaN sizes are all refused.
bool UsableSize(double size) { return std::isfinite(size) && size > 0.0; }
double SoundSize(double size, double fallback) { return UsableSize(size) ? size : fallback; }
double SoundRoll(double roll) { return std::isfinite(roll) ? roll : 0.0; }

double ReadSize(const TValueList& list, int16_t field, int32_t n, double current) {
    double value = current;
    list.GetDouble(Key(field, n), value);
    // Checked after reading, so a bad stored size gives way to the current one just as a missing
    // one would.
    return UsableSize(value) ? value : current;
}

void WriteSize(TValueList& list, int16_t field, int32_t n, double value) {
    list.SetDouble(Key(field, n), value, 1, 18, false);
}

}  // namespace

TCircleIndicator::TCircleIndicator(double diameter) : mDiameter(SoundSize(diameter, kFallbackDiameter)) {}

TCircleIndicator::TCircleIndicator(LStream& stream) : TIndicator(stream) {
    // Read after the base constructor has consumed the common fields, matching WriteData, which
    // writes the diameter last.
    mDiameter = SoundSize(stream.ReadDouble(), kFallbackDiameter);
}

TCircleIndicator::TCircleIndicator(const TValueList& list, int32_t n)
    : TIndicator(list, n), mDiameter(ReadSize(list, kKeyDiameter, n, kFallbackDiameter)) {}

void TCircleIndicator::CopySettings(const TIndicator& other) {
    TIndicator::CopySettings(other);
    // From another kind of indicator only the common settings are taken, and the diameter stays as
    // it is.
    if (auto* circle = dynamic_cast<const TCircleIndicator*>(&other)) mDiameter = circle->mDiameter;
}

void TCircleIndicator::SetSize(double size) {
    // An unusable size is ignored and the old diameter kept, whereas the constructors put in the
    // fallback.
    if (UsableSize(size)) mDiameter = size;
}

void TCircleIndicator::WriteData(LStream& stream) const {
    TIndicator::WriteData(stream);
    stream.WriteDouble(mDiameter);
}

void TCircleIndicator::WriteValues(TValueList& list, int32_t n) const {
    TIndicator::WriteValues(list, n);
    WriteSize(list, kKeyDiameter, n, mDiameter);
}

TRectangleIndicator::TRectangleIndicator(double width, double height)
    : mWidth(SoundSize(width, kFallbackWidth)), mHeight(SoundSize(height, kFallbackHeight)) {}

TRectangleIndicator::TRectangleIndicator(LStream& stream) : TIndicator(stream) {
    // Stream order is width, height, aligned, roll, as in WriteData. The sizes have separate
    // fallbacks, so one bad value does not discard the other.
    mWidth = SoundSize(stream.ReadDouble(), kFallbackWidth);
    mHeight = SoundSize(stream.ReadDouble(), kFallbackHeight);
    mAligned = stream.ReadBoolean();
    mRoll = SoundRoll(stream.ReadDouble());
}

TRectangleIndicator::TRectangleIndicator(const TValueList& list, int32_t n)
    : TIndicator(list, n),
      mWidth(ReadSize(list, kKeyWidth, n, kFallbackWidth)),
      mHeight(ReadSize(list, kKeyHeight, n, kFallbackHeight)) {
    list.GetBoolean(Key(kKeyAligned, n), mAligned);
    list.GetDouble(Key(kKeyRoll, n), mRoll);
    // The roll may be negative or zero, so only a value that is not finite is replaced, by no roll
    // at all.
    mRoll = SoundRoll(mRoll);
}

void TRectangleIndicator::CopySettings(const TIndicator& other) {
    TIndicator::CopySettings(other);
    // The four fields are copied only from another rectangle; a circle, for instance, passes on
    // just its name, colour and placement.
    if (auto* rectangle = dynamic_cast<const TRectangleIndicator*>(&other)) {
        mHeight = rectangle->mHeight;
        mWidth = rectangle->mWidth;
        mAligned = rectangle->mAligned;
        mRoll = rectangle->mRoll;
    }
}

void TRectangleIndicator::WriteData(LStream& stream) const {
    TIndicator::WriteData(stream);
    stream.WriteDouble(mWidth);
    stream.WriteDouble(mHeight);
    stream.WriteBoolean(mAligned);
    stream.WriteDouble(mRoll);
}

void TRectangleIndicator::WriteValues(TValueList& list, int32_t n) const {
    TIndicator::WriteValues(list, n);
    WriteSize(list, kKeyWidth, n, mWidth);
    WriteSize(list, kKeyHeight, n, mHeight);
    list.SetBoolean(Key(kKeyAligned, n), mAligned, false);
    list.SetDouble(Key(kKeyRoll, n), mRoll, 1, 18, false);
}

void RegisterIndicatorClasses() {
    // The initialiser of a local static runs once, so calling this function again registers
    // nothing twice.
    static const bool registered = [] {
        const auto add = [](uint32_t id, auto fromStream, auto fromValues) {
            RegisterSelectionClass(id, fromStream, fromValues);
        };
        // Each class id gets two factories, one for the stream and one for the value list. The id
        // must stay tied to its class, since it selects the constructor that reads the saved
        // fields.
        add(
            kTelradClassId, [](LStream& s) -> std::unique_ptr<TSelection> { return std::make_unique<TTelradIndicator>(s); },
            [](const TValueList& l, int32_t n) -> std::unique_ptr<TSelection> {
                return std::make_unique<TTelradIndicator>(l, n);
            });
        add(
            kRigelClassId,
            [](LStream& s) -> std::unique_ptr<TSelection> { return std::make_unique<TRigelQuickfinderIndicator>(s); },
            [](const TValueList& l, int32_t n) -> std::unique_ptr<TSelection> {
                return std::make_unique<TRigelQuickfinderIndicator>(l, n);
            });
        add(
            kCircleIndicatorClassId,
            [](LStream& s) -> std::unique_ptr<TSelection> { return std::make_unique<TCircleIndicator>(s); },
            [](const TValueList& l, int32_t n) -> std::unique_ptr<TSelection> {
                return std::make_unique<TCircleIndicator>(l, n);
            });
        add(
            kRectangleIndicatorClassId,
            [](LStream& s) -> std::unique_ptr<TSelection> { return std::make_unique<TRectangleIndicator>(s); },
            [](const TValueList& l, int32_t n) -> std::unique_ptr<TSelection> {
                return std::make_unique<TRectangleIndicator>(l, n);
            });
        return true;
    }();
    (void)registered;
}
