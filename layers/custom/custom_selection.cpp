/*
 * Keeps one picked catalogue object alive on its own, by copying its record and asking the
 * catalogue's data interface for names, texts and titles. A selection starts from a record in
 * memory, a binary stream or a value list; each of these routes fills the record, binds the
 * catalogue's handler by layer kind, and then looks up the text name, which needs both the record
 * and the data interface. Binding throws when the catalogue is absent, so a finished selection has
 * a handler. The record stays in file byte order throughout, and the information rows are worked
 * out from it on request.
 */
#include "layers/custom/custom_selection.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>

#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/byte_order.h"
#include "foundation/io/stream.h"
#include "foundation/text/angle_text.h"
#include "foundation/values/info_atoms.h"
#include "foundation/values/value_list.h"
#include "layers/custom/custom_di.h"
#include "layers/custom/custom_handler.h"
#include "scene/layers/handler_list.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/description_files.h"
#include "scene/selection/selection_geometry.h"
#include "scene/situation/apparent_direction.h"
#include "scene/situation/situation.h"
#include "stars/chunks/chunked_di.h"
#include "stars/star_string_lists.h"

namespace {

// Ranks below this are raised to it when a selection is made from a record.
constexpr int32_t kLowestRank = 9500;
constexpr double kSmallestZoomExtent = 0.0005817764173;   // two arc minutes

// These numbers run from 4 to 12 and become part of the keys in saved value lists, so inserting or
// reordering entries would make stored objects unreadable.
enum : int16_t {
    kKeyDirection = 4, kKeyTextOffset, kKeyNumber, kKeyFirstShape, kKeySecondShape, kKeyThirdShape,
    kKeyCatalogueIndex, kKeyType, kKeyMagnitude
};

// The row ids that AddInfoAtom switches on.
enum : int16_t {
    kRowTextField = 175, kRowSecondField = 2740, kRowPeriod = 3020, kRowSeparation = 3060,
    kRowCompanion = 3070, kRowSecondMagnitude = 3080, kRowExtent = 3090
};

LStr255 Key(int16_t item, int32_t n) {
    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, item, key, n);
    return key;
}

void Real(double value, LString& out) { out.AssignDouble(value, 1, 2); }

// The loop runs one step past the end so that the last field is closed as well. "A\t\tB" gives
// "A", "" and "B", and an empty text gives one empty field, so column positions hold even where
// fields are blank.
void SplitTabs(const LString& text, std::vector<LStr255>& fields) {
    fields.clear();
    uint8_t start = 0;
    for (int i = 0; i <= text.Length(); ++i) {
        if (i < text.Length() && text.TextPtr()[i] != '\t') continue;
        fields.emplace_back(text.TextPtr() + start, uint8_t(i - start));
        start = uint8_t(i + 1);
    }
}

}  // namespace

// The record is copied, so the caller's chunk buffer may go away afterwards; the data interface is
// kept as a bare pointer and has to outlive the selection.
TCustomSelection::TCustomSelection(const TCustomDI* di, const unsigned char* record, int32_t layerKind, int32_t rank)
    : TSelection(kCustomSelectionKind, layerKind, std::max(rank, kLowestRank)), mDI(di) {
    std::memcpy(mRecord.bytes.data(), record, kCustomObjectSize);
    BindHandler();
    LoadTextName();
}

// The copy takes over the handler already found, so cloning does no new search through the handler
// list.
TCustomSelection::TCustomSelection(const TCustomSelection& other)
    : TSelection(other), mRecord(other.mRecord), mDI(other.mDI), mHandler(other.mHandler) {
    LoadTextName();
}

// The data interface is not stored in the document. It comes from the handler, so BindHandler must
// run before mDI is set, and mDI must be set before the name is loaded.
TCustomSelection::TCustomSelection(LStream& stream) : TSelection(stream) {
    SetKind(kCustomSelectionKind);
    // A short record fails the object, not the rest of the document.
    stream.ReadOrThrow(mRecord.bytes.data(), kCustomObjectSize);
    BindHandler();
    mDI = mHandler->GetDataInterface();
    LoadTextName();
}

// ReadValues throws on an incomplete record, so the handler is looked up only for a complete one.
TCustomSelection::TCustomSelection(const TValueList& list, int32_t n) : TSelection(list, n) {
    SetKind(kCustomSelectionKind);
    ReadValues(list, n);
    BindHandler();
    mDI = mHandler->GetDataInterface();
    LoadTextName();
}

// Ties the class id to one factory for each document form; both let the constructor's exception
// pass through to the caller.
void TCustomSelection::Register() {
    RegisterSelectionClass(
        kCustomSelectionClassId,
        [](LStream& stream) -> std::unique_ptr<TSelection> { return std::make_unique<TCustomSelection>(stream); },
        [](const TValueList& list, int32_t n) -> std::unique_ptr<TSelection> {
            return std::make_unique<TCustomSelection>(list, n);
        });
}

// A missing handler list, an unknown layer kind and a handler of another class all end the same
// way. The report goes out before the exception because only the report names the layer kind.
void TCustomSelection::BindHandler() {
    TLHList* handlers = GetHandlerList();
    mHandler = handlers != nullptr ? dynamic_cast<TCustomLH*>(handlers->FindHandler(GetLayerKind())) : nullptr;
    if (mHandler == nullptr) {
        ReportCatalogueDamage("a stored object of a custom catalogue that is not installed (layer kind " +
                              std::to_string(GetLayerKind()) + ") is left out");
        ThrowLException('asrt');
    }
}

void TCustomSelection::LoadTextName() {
    mHasTextName = false;
    mTextName.AssignRaw("", 0);
    if (mDI == nullptr || mDI->GetNameColumn() == -1) return;
    LStr255 text;
    mDI->GetEntryText(mRecord, text);
    std::vector<LStr255> fields;
    SplitTabs(text, fields);
    // Columns are counted from the field after the first tab. With the entry "12\tAlpha\tred",
    // column 0 is "Alpha" and column 1 is "red". A column past the end of the entry, or a blank
    // one, leaves the object without a text name.
    const size_t wanted = size_t(mDI->GetNameColumn()) + 1;
    if (wanted < fields.size() && fields[wanted].Length() > 0) {
        mTextName.Assign(fields[wanted]);
        mHasTextName = true;
    }
}

// out is overwritten even when the result is false, and is then empty.
bool TCustomSelection::GetTextName(LString& out) const {
    out.Assign(mTextName);
    return mHasTextName;
}

void TCustomSelection::WriteData(LStream& stream) const { stream.WriteOrThrow(mRecord.bytes.data(), kCustomObjectSize); }

// The direction is written as three whole numbers, so it comes back bit for bit; IsSameObject
// relies on that when it compares x exactly. The shape values are taken raw from the bytes,
// without the accessors' replacement of non-finite values.
void TCustomSelection::WriteValues(TValueList& list, int32_t n) const {
    int32_t words[3];
    mRecord.GetDirectionWords(words);
    char direction[48];
    std::snprintf(direction, sizeof direction, "%d,%d,%d", int(words[0]), int(words[1]), int(words[2]));
    list.SetString(Key(kKeyDirection, n), LStr255(direction), false);
    list.SetLong(Key(kKeyTextOffset, n), mRecord.GetTextOffset(), false);
    list.SetLong(Key(kKeyNumber, n), mRecord.GetNumber(), false);
    const unsigned char* b = mRecord.bytes.data();
    list.SetDouble(Key(kKeyFirstShape, n), BigEndianToFloat(b + 20), 1, 18, false);
    list.SetDouble(Key(kKeySecondShape, n), BigEndianToFloat(b + 24), 1, 18, false);
    list.SetDouble(Key(kKeyThirdShape, n), BigEndianToFloat(b + 28), 1, 18, false);
    list.SetLong(Key(kKeyCatalogueIndex, n), int32_t(mRecord.GetCatalogueIndex()), false);
    list.SetLong(Key(kKeyType, n), int32_t(mRecord.GetType()), false);
    list.SetLong(Key(kKeyMagnitude, n), int32_t(mRecord.GetMagnitudeField()), false);
}

// Works through every key before deciding, and collects any gap in complete. The record may
// therefore be partly filled until the check near the end, and nothing may use it before then.
void TCustomSelection::ReadValues(const TValueList& list, int32_t n) {
    unsigned char* b = mRecord.bytes.data();
    bool complete = true;
    LStr255 text;
    int32_t words[3] = {0, 0, 0};
    int x = 0, y = 0, z = 0;
    if (list.GetString(Key(kKeyDirection, n), text)) {
        char c[256];
        text.ToCString(c);
        complete = std::sscanf(c, "%d,%d,%d", &x, &y, &z) == 3;
        words[0] = x, words[1] = y, words[2] = z;
    } else {
        complete = false;
    }
    SwapCustomObjectBytes(words, b);
    int32_t value = 0;
    // Runs store only when the key is present; a missing key leaves the bytes alone and marks the
    // record incomplete.
    auto take = [&](int16_t item, auto store) {
        if (list.GetLong(Key(item, n), value)) store(value);
        else complete = false;
    };
    take(kKeyTextOffset, [&](int32_t v) { StoreBigEndian32(uint32_t(v), b + 12); });
    take(kKeyNumber, [&](int32_t v) { StoreBigEndian32(uint32_t(v), b + 16); });
    const int16_t shapes[3] = {kKeyFirstShape, kKeySecondShape, kKeyThirdShape};
    for (int i = 0; i < 3; ++i) {
        double real = 0.0;
        if (list.GetDouble(Key(shapes[i], n), real)) FloatToBigEndian(float(real), b + 20 + 4 * i);
        else complete = false;
    }
    // The index is kept as one signed byte, so -1 is stored as 0xFF and GetCatalogueIndex reads it
    // back as -1.
    take(kKeyCatalogueIndex, [&](int32_t v) { b[32] = uint8_t(int8_t(v)); });
    take(kKeyType, [&](int32_t v) { b[33] = uint8_t(int8_t(v)); });
    take(kKeyMagnitude, [&](int32_t v) { StoreBigEndian16(uint16_t(int16_t(v)), b + 34); });
    // A record with a field missing would name some other object, or none.
    if (!complete) {
        ReportCatalogueDamage("a stored object of a custom catalogue lacks part of its record; it is left out");
        ThrowLException('asrt');
    }
    // The fields above were stored big-endian. If the direction then reads as a unit vector, this
    // changes nothing; otherwise the values are taken to come from a record in the other byte
    // order, and the multi-byte fields are all turned round together.
    SwapCustomRecordBytes(b);
}

// The record holds the catalogue direction; ApparentStarDirection then adjusts it in place for the
// situation.
void TCustomSelection::GetDirection(TSituation* situation, TCartesian& out, double) const {
    out = mRecord.GetDirection();
    ApparentStarDirection(situation, out);
}

// The field counts hundredths of a magnitude, so 1250 gives 12.5. The sentinel is tested first, as
// dividing it would give -99.99, which looks like a real value.
double TCustomSelection::GetVisualMagnitude(TSituation*) const {
    const int16_t m = mRecord.GetMagnitudeField();
    return m == kNoObjectLevel ? -9999.0 : m / 100.0;
}

void TCustomSelection::GetDesignation(LString& out, TSituation*) const { mDI->GetDesignation(mRecord, out); }

// The order of the tests matters: loading is attempted only while IsDescriptionTried is false, and
// the type's text is used only when that load finds nothing. Later calls just report whether a
// description is held.
bool TCustomSelection::HasDescription(TSituation* situation) {
    if (!IsDescriptionTried() && LoadDescription(situation, false).empty() && mDI != nullptr) {
        const std::u16string& typeText = mDI->GetTypeDescription(mRecord.GetType());
        if (!typeText.empty()) {
            LStr255 name;
            GetName(name, situation);
            AppendDescription(typeText, SystemTextToUtf16(std::span<const uint8_t>(name.TextPtr(), name.Length())));
        }
    }
    return !GetDescription().empty();
}

// A non-empty name of the selection's own goes before the one the catalogue gives.
void TCustomSelection::GetName(LString& out, TSituation* situation) const {
    if (const LStr255* own = GetOwnName(); own != nullptr && own->Length() > 0) out.Assign(*own);
    else mDI->GetName(mRecord, out);
}

// The type byte comes from a file and may lie outside the table of 50, so it is checked before it
// is used as an index.
void TCustomSelection::GetTypeName(LString& out) const {
    const int8_t type = mRecord.GetType();
    if (type >= 0 && type < kCustomGroups) out.Assign(mDI->GetTypeName(type));
    else out.AssignRaw("", 0);
}

// Magnitude, number, type and the first direction word decide. Equal words give equal x values, so
// the exact comparison of doubles holds. Text offset and shape values are not compared.
bool TCustomSelection::IsSameObject(const TSelection& other) const {
    const auto* object = dynamic_cast<const TCustomSelection*>(&other);
    if (object == nullptr) return false;
    const CustomObjectRecord& a = mRecord;
    const CustomObjectRecord& b = object->mRecord;
    return a.GetMagnitudeField() == b.GetMagnitudeField() && a.GetNumber() == b.GetNumber() &&
           a.GetType() == b.GetType() && a.GetDirection().x == b.GetDirection().x;
}

// An object with an extent is given a view three times its larger axis. At 10 arc minutes that is
// 0.00872665 radians, so a frame of 600 pixels gives about 68755 pixels per radian and the object
// spans 200 of them. The two-arc-minute floor takes over for axes of 40 arc seconds or less.
double TCustomSelection::ZoomScaleFor(double paneScale, int32_t frameWidth) const {
    double major = 0, minor = 0, angle = 0;
    if (mRecord.GetShape(0.0, 0.0, major, minor, angle)) {
        double s = double(float(std::max(major, minor))) * 3.0;
        if (!(s > kSmallestZoomExtent)) s = kSmallestZoomExtent;
        return frameWidth / s;
    }
    // Without an extent the magnitude sets the scale, with the catalogue's default standing in for
    // a missing one; 0.01 turns hundredths into magnitudes.
    const int16_t m = mRecord.GetMagnitude(mDI->GetDefaultMagnitude());
    return ZoomScaleForMagnitude(m * 0.01, paneScale, frameWidth);
}

// The base class's rows come first, then these in the order listed; ids that do not apply to the
// object add nothing.
void TCustomSelection::BuildInfoAtoms(TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    TSelection::BuildInfoAtoms(situation, rows);
    for (int16_t id : {kRowSeparation, kRowSecondField, kRowSecondMagnitude, kRowPeriod, kRowCompanion, kRowTextField,
                       kRowExtent})
        AddInfoAtom(id, situation, rows);
}

// Most cases format one value and add one row, or return early when the accessor answers -999
// because the quantity does not belong to the object's type. The text fields can add several rows
// under the same id.
void TCustomSelection::AddInfoAtom(int16_t id, TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    constexpr int32_t kFlags = 6;
    LStr255 title, value;
    // Captures title and value by reference, so value has to be filled before add is called.
    auto add = [&](int16_t titleList, int16_t titleItem) {
        title.AssignStringListItem(titleList, titleItem);
        rows.push_back(std::make_unique<TStaticAtom>(id, kFlags, title, value));
    };
    switch (id) {
        case kRowSeparation:
            if (mRecord.GetSeparation() == -999.0) return;
            FormatSignedDMS(mRecord.GetSeparation(), value, true);
            return add(kInformationTextsListID, 72);
        case kRowSecondField:
            if (mRecord.GetSecondFieldValue() == -999.0) return;
            Real(mRecord.GetSecondFieldValue(), value);
            return add(kInformationTextsListID, 87);
        case kRowSecondMagnitude:
            if (mRecord.GetSecondMagnitude() == -999.0) return;
            Real(mRecord.GetSecondMagnitude(), value);
            return add(kInformationTextsListID, 73);
        case kRowPeriod: {
            if (mRecord.GetThirdFieldValue() == -999.0) return;
            LStr255 number;
            Real(mRecord.GetThirdFieldValue(), number);
            value.AssignStringListItem(kStarCatalogueWordsListID, 17);
            // The number takes the place of the asterisk in the listed phrase; a phrase without
            // one is shown unchanged.
            if (const uint8_t star = value.FindBytes("*", 1, 1)) value.ReplaceRange(star, 1, number.TextPtr(), number.Length());
            return add(kStarCatalogueWordsListID, 30);
        }
        case kRowCompanion:
            if (mRecord.GetCompanionMagnitude() == -999.0) return;
            Real(mRecord.GetCompanionMagnitude(), value);
            return add(kInformationTextsListID, 74);
        case kRowExtent:
            if (GetAngularExtent() == -999.0) return;
            FormatDegrees(GetAngularExtent(), value, 2, true);
            return add(kInformationTextsListID, 86);
        case kRowTextField: {
            LStr255 text;
            mDI->GetEntryText(mRecord, text);
            std::vector<LStr255> fields;
            SplitTabs(text, fields);
            // The entry's first field is passed over, and at most the eight after it become rows.
            // Blank fields are left out, but k still counts them, so each title stays with its own
            // column.
            for (size_t k = 0; k < 8 && k + 1 < fields.size(); ++k) {
                if (fields[k + 1].Length() == 0) continue;
                // A field past the last titled one keeps the title before it.
                if (int32_t(k) <= mDI->GetLastTitledField()) title.Assign(mDI->GetFieldTitle(int32_t(k)));
                rows.push_back(std::make_unique<TStaticAtom>(id, 0, title, fields[k + 1]));
            }
            return;
        }
        default: TSelection::AddInfoAtom(id, situation, rows);
    }
}

// The selection's constructor throws when the handler is not found; here that becomes a null
// pointer, which callers have to check for. The selection keeps a pointer to this data interface.
std::unique_ptr<TSelection> TCustomDI::MakeSelection(const unsigned char* record) const {
    try {
        return std::make_unique<TCustomSelection>(this, record, GetKindId(), GetOrder());
    } catch (...) {
        return nullptr;   // the catalogue's handler is not in the program's list
    }
}
