#pragma once
// The fields of an option set, each declared once in a table: its member, its value-list
// key, its default, the range a value from a document is held to, the stream versions it
// is in, and the pane that shows it. The set's defaults, copy, value-list and stream forms
// and its panes are walked from the table, in the table's order.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <type_traits>
#include <variant>

#include "foundation/values/rgb_color.h"
#include "scene/options/options.h"

class LStream;
class LView;
class TMessage;
class TValueList;

// How a field's pane shows it and gives it back.
enum class TOptionPane : uint8_t {
    kNone,
    kCheckBox,          // on or off from the box's value
    kTruncatedSlider,   // the slider's value truncated towards zero, held to the field's type
    kColour,            // a colour swatch
    kCheckBoxAtOne,     // on only at the box's value 1 (a mixed box, 2, is off)
};

// The stream versions a field is in; outside them it is neither written nor read, and a
// read sets its default (or leaves it, with keepWhenAbsent).
struct TFieldVersions {
    int32_t first = 0;
    int32_t last = std::numeric_limits<int32_t>::max();
    bool keepWhenAbsent = false;
    constexpr bool Has(int32_t version) const { return version >= first && version <= last; }
};
inline constexpr TFieldVersions kEveryVersion{};
inline constexpr TFieldVersions kNoStream{1, 0, true};
constexpr TFieldVersions FromVersion(int32_t first) { return TFieldVersions{first}; }
// From that version on; a stream older than it leaves the field as it was.
constexpr TFieldVersions FromVersionKept(int32_t first) {
    return TFieldVersions{first, std::numeric_limits<int32_t>::max(), true};
}

// What a field is apart from its member: shared by every set class.
struct TOptionFieldSpec {
    int16_t listID = 0;   // the key's suffix list; 0: not in the value list
    int16_t item = 0;
    bool category = false;   // the value-list category the pair is written in
    double defaultValue = 0;
    TRGBColor defaultColour{0, 0, 0};
    int32_t low = std::numeric_limits<int32_t>::min();   // a value from a document is held here
    int32_t high = std::numeric_limits<int32_t>::max();
    TFieldVersions versions = kEveryVersion;
    int32_t paneId = -1;
    TOptionPane pane = TOptionPane::kNone;
    int16_t precision = 18;   // the decimals of a real number in the value list
    // Read by the list's own accessor, without the range checks; a whole number it gives is
    // then held to the range.
    bool plainRead = false;
    bool bareKey = false;     // the key is the suffix alone, without the set's name
    // A number of a document (a short, a long or a real number) read as the list's own
    // accessor or the stream gives it, even when not finite, becomes what this makes of it
    // and the field's value (return kept to refuse it); the range checks above are skipped.
    double (*fromDocument)(double read, double kept) = nullptr;
};

// One field of the set class Set.
template <class Set>
struct TOptionField {
    std::variant<bool Set::*, uint8_t Set::*, int16_t Set::*, int32_t Set::*, double Set::*, TRGBColor Set::*> member;
    TOptionFieldSpec spec;
};

// ---- one value, by type (option_fields.cpp) ----
namespace option_fields {

void WriteValue(TValueList& list, const LString& key, bool value, bool category);
void WriteValue(TValueList& list, const LString& key, uint8_t value, bool category);
void WriteValue(TValueList& list, const LString& key, int16_t value, bool category);
void WriteValue(TValueList& list, const LString& key, int32_t value, bool category);
void WriteValue(TValueList& list, const LString& key, const TRGBColor& value, bool category);
void WriteValue(TValueList& list, const LString& key, double value, const TOptionFieldSpec& spec);
void ReadValue(const TValueList& list, const LString& key, const TOptionFieldSpec& spec, bool& field);
// A byte is read from the list as a long of which it keeps the low eight bits.
void ReadValue(const TValueList& list, const LString& key, const TOptionFieldSpec& spec, uint8_t& field);
void ReadValue(const TValueList& list, const LString& key, const TOptionFieldSpec& spec, int16_t& field);
void ReadValue(const TValueList& list, const LString& key, const TOptionFieldSpec& spec, int32_t& field);
void ReadValue(const TValueList& list, const LString& key, const TOptionFieldSpec& spec, TRGBColor& field);
// A real number that does not read as a finite one keeps the field (a plain read takes what
// the list's accessor gives).
void ReadValue(const TValueList& list, const LString& key, const TOptionFieldSpec& spec, double& field);
void WriteValue(LStream& stream, bool value);
void WriteValue(LStream& stream, uint8_t value);
void WriteValue(LStream& stream, int16_t value);
void WriteValue(LStream& stream, int32_t value);
void WriteValue(LStream& stream, const TRGBColor& value);
void WriteValue(LStream& stream, double value);
void ReadValue(LStream& stream, bool& field);
void ReadValue(LStream& stream, uint8_t& field);
void ReadValue(LStream& stream, int16_t& field);
void ReadValue(LStream& stream, int32_t& field);
void ReadValue(LStream& stream, TRGBColor& field);
void ReadValue(LStream& stream, double& field);   // a value that is not finite keeps the field
// The same through the field's fromDocument rule, for a number that has one.
void ReadValue(LStream& stream, const TOptionFieldSpec& spec, bool& field);
void ReadValue(LStream& stream, const TOptionFieldSpec& spec, uint8_t& field);
void ReadValue(LStream& stream, const TOptionFieldSpec& spec, int16_t& field);
void ReadValue(LStream& stream, const TOptionFieldSpec& spec, int32_t& field);
void ReadValue(LStream& stream, const TOptionFieldSpec& spec, TRGBColor& field);
void ReadValue(LStream& stream, const TOptionFieldSpec& spec, double& field);
void SetDefault(const TOptionFieldSpec& spec, bool& field);
void SetDefault(const TOptionFieldSpec& spec, uint8_t& field);
void SetDefault(const TOptionFieldSpec& spec, int16_t& field);
void SetDefault(const TOptionFieldSpec& spec, int32_t& field);
void SetDefault(const TOptionFieldSpec& spec, TRGBColor& field);
void SetDefault(const TOptionFieldSpec& spec, double& field);
// The pane's message into the field (the set's ReceiveMessage found the pane by its id).
void TakePaneMessage(const TMessage& message, TOptionPane pane, bool& field);
void TakePaneMessage(const TMessage& message, TOptionPane pane, uint8_t& field);
void TakePaneMessage(const TMessage& message, TOptionPane pane, int16_t& field);
void TakePaneMessage(const TMessage& message, TOptionPane pane, int32_t& field);
void TakePaneMessage(const TMessage& message, TOptionPane pane, TRGBColor& field);
void TakePaneMessage(const TMessage& message, TOptionPane pane, double& field);

// The pane of that id in the view (missing: nothing), listened to or showing the value
// (the caller has suspended listening). Win build only: on the host both do nothing.
void AttachFieldPane(TOptions& set, LView& view, int32_t paneId);
void ShowInFieldPane(LView& view, int32_t paneId, TOptionPane pane, double value);
void ShowInFieldPane(LView& view, int32_t paneId, TOptionPane pane, const TRGBColor& value);
inline void ShowInFieldPane(LView& view, int32_t paneId, TOptionPane pane, bool value) {
    ShowInFieldPane(view, paneId, pane, value ? 1.0 : 0.0);
}
inline void ShowInFieldPane(LView& view, int32_t paneId, TOptionPane pane, uint8_t value) {
    ShowInFieldPane(view, paneId, pane, double(value));
}
inline void ShowInFieldPane(LView& view, int32_t paneId, TOptionPane pane, int16_t value) {
    ShowInFieldPane(view, paneId, pane, double(value));
}
inline void ShowInFieldPane(LView& view, int32_t paneId, TOptionPane pane, int32_t value) {
    ShowInFieldPane(view, paneId, pane, double(value));
}

}  // namespace option_fields

// ---- the walks over a set's table ----

// The field's key in the set's value list.
template <class Set>
void MakeOptionFieldKey(const Set& set, const TOptionFieldSpec& spec, LString& key) {
    if (spec.bareKey) key.AssignResource(spec.listID, spec.item);
    else set.MakeKey(spec.listID, spec.item, key);
}

template <class Set>
void ResetOptionFields(Set& set, std::span<const TOptionField<Set>> fields) {
    for (const auto& f : fields)
        std::visit([&](auto member) { option_fields::SetDefault(f.spec, set.*member); }, f.member);
}

template <class Set>
void CopyOptionFields(Set& to, const Set& from, std::span<const TOptionField<Set>> fields) {
    for (const auto& f : fields) std::visit([&](auto member) { to.*member = from.*member; }, f.member);
}

template <class Set>
bool OptionFieldsEqual(const Set& a, const Set& b, std::span<const TOptionField<Set>> fields) {
    for (const auto& f : fields)
        if (!std::visit([&](auto member) { return a.*member == b.*member; }, f.member)) return false;
    return true;
}

template <class Set>
void WriteOptionFields(const Set& set, TValueList& list, std::span<const TOptionField<Set>> fields) {
    LStr255 key;
    for (const auto& f : fields) {
        if (f.spec.listID == 0) continue;
        MakeOptionFieldKey(set, f.spec, key);
        std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<decltype(member), double Set::*>)
                    option_fields::WriteValue(list, key, set.*member, f.spec);
                else
                    option_fields::WriteValue(list, key, set.*member, f.spec.category);
            },
            f.member);
    }
}

template <class Set>
void ReadOptionFields(Set& set, const TValueList& list, std::span<const TOptionField<Set>> fields) {
    LStr255 key;
    for (const auto& f : fields) {
        if (f.spec.listID == 0) continue;
        MakeOptionFieldKey(set, f.spec, key);
        std::visit([&](auto member) { option_fields::ReadValue(list, key, f.spec, set.*member); }, f.member);
    }
}

template <class Set>
void WriteOptionFields(const Set& set, LStream& stream, int32_t version, std::span<const TOptionField<Set>> fields) {
    for (const auto& f : fields)
        if (f.spec.versions.Has(version))
            std::visit([&](auto member) { option_fields::WriteValue(stream, set.*member); }, f.member);
}

template <class Set>
void ReadOptionFields(Set& set, LStream& stream, int32_t version, std::span<const TOptionField<Set>> fields) {
    for (const auto& f : fields) {
        std::visit(
            [&](auto member) {
                if (f.spec.versions.Has(version)) option_fields::ReadValue(stream, f.spec, set.*member);
                else if (!f.spec.versions.keepWhenAbsent) option_fields::SetDefault(f.spec, set.*member);
            },
            f.member);
    }
}

// A stream record that puts hand-written values between stretches of its table walks the
// table stretch by stretch: each call reads or writes the fields from where the last one
// stopped up to `to`, or to the table's end.
template <class Set>
class TOptionFieldStretches {
public:
    TOptionFieldStretches(std::span<const TOptionField<Set>> fields, LStream& stream, int32_t version)
        : mFields(fields), mStream(stream), mVersion(version) {}
    void ReadTo(Set& set, size_t to = std::dynamic_extent) { ReadOptionFields(set, mStream, mVersion, Next(to)); }
    void WriteTo(const Set& set, size_t to = std::dynamic_extent) {
        WriteOptionFields(set, mStream, mVersion, Next(to));
    }

private:
    std::span<const TOptionField<Set>> Next(size_t to) {
        to = std::min(to, mFields.size());
        const auto stretch = mFields.subspan(mAt, to - mAt);
        mAt = to;
        return stretch;
    }
    std::span<const TOptionField<Set>> mFields;
    LStream& mStream;
    int32_t mVersion;
    size_t mAt = 0;
};

// True when the message came from one of the fields' panes (the field then holds its value).
template <class Set>
bool TakeOptionFieldMessage(Set& set, const TMessage& message, std::span<const TOptionField<Set>> fields) {
    for (const auto& f : fields) {
        if (f.spec.pane == TOptionPane::kNone || f.spec.paneId != message.GetNumber()) continue;
        std::visit([&](auto member) { option_fields::TakePaneMessage(message, f.spec.pane, set.*member); },
                   f.member);
        return true;
    }
    return false;
}

template <class Set>
void AttachOptionFieldPanes(Set& set, LView& view, std::span<const TOptionField<Set>> fields) {
    for (const auto& f : fields)
        if (f.spec.pane != TOptionPane::kNone) option_fields::AttachFieldPane(set, view, f.spec.paneId);
}

// Shows the fields in their panes without hearing them back.
template <class Set>
void UpdateOptionFieldPanes(Set& set, LView& view, std::span<const TOptionField<Set>> fields) {
    const bool listening = set.IsListening();
    set.StopListening();
    for (const auto& f : fields) {
        if (f.spec.pane == TOptionPane::kNone) continue;
        std::visit(
            [&](auto member) { option_fields::ShowInFieldPane(view, f.spec.paneId, f.spec.pane, set.*member); },
            f.member);
    }
    set.SetListening(listening);
}

// Holds each whole-number field (short or long) to its range: for values a stream gave as
// they were.
template <class Set>
void ClampOptionFields(Set& set, std::span<const TOptionField<Set>> fields) {
    for (const auto& f : fields) {
        std::visit(
            [&](auto member) {
                auto& field = set.*member;
                using T = std::remove_reference_t<decltype(field)>;
                if constexpr (std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t>)
                    field = T(std::clamp<int32_t>(field, f.spec.low, f.spec.high));
            },
            f.member);
    }
}
