/*
 * Moves a scene's settings between a record and two storage forms, a keyed value list and a
 * sequential stream. The list form goes through ReadNumber and ReadInteger, which keep an absent
 * key apart from a bad value, and its script texts are then parsed into moves and a click. The
 * stream form has no keys, so its reader and writer must agree on field order and on the version
 * at which a field appears. Bad values in either form end in the same exception, raised by
 * Unreadable.
 */
#include "scene/view/scene_settings.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/strict_read_stream.h"
#include "foundation/values/value_list.h"
#include "scene/options/situation_options.h"
#include "scene/scene_commands.h"
#include "scene/scene_string_lists.h"
#include "scene/view/projector.h"

namespace {

constexpr int32_t kUnreadableSetting = -39;   // the document's data cannot be read
constexpr int16_t kProjectionItem = 1;
constexpr int16_t kLatitudeItem = 2;
constexpr int16_t kLongitudeItem = 3;
constexpr int16_t kFieldItem = 4;
constexpr int16_t kToolItem = 5;
constexpr int16_t kMediaItem = 6;
constexpr int16_t kWidthItem = 19;
constexpr int16_t kHeightItem = 20;
constexpr int16_t kScriptItem = 1;
constexpr int16_t kScriptTextItem = 2;
constexpr int32_t kMaxToolNumber = 255;   // tools are numbered in a byte

std::string Trimmed(const LString& text) {
    std::string s(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    // Some non-blank character exists here, so the backward search finds one too: two blanks, "ab"
    // and a blank give first 2, last 3 and a length of 2.
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

[[noreturn]] void Unreadable() { ThrowLException(kUnreadableSetting); }

// The whole text must be the number.
std::optional<double> ReadNumber(const TValueList& list, int16_t listID, int16_t item) {
    LStr255 text;
    // An absent key is no error and gives an empty optional; a key that is present but blank
    // throws below.
    if (!list.GetString(listID, item, text)) return std::nullopt;
    const std::string s = Trimmed(text);
    if (s.empty()) Unreadable();
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(s.c_str(), &end);
    // The end check refuses trailing text such as "12x". strtod also accepts "inf" and "nan",
    // which only the finite check stops.
    if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(value)) Unreadable();
    return value;
}

std::optional<int32_t> ReadInteger(const TValueList& list, int16_t listID, int16_t item, int32_t low, int32_t high) {
    const std::optional<double> value = ReadNumber(list, listID, item);
    if (!value) return std::nullopt;
    // The range is tested on the double, both ends included, before the cast, because converting
    // an out-of-range double to an integer is undefined.
    if (*value != std::floor(*value) || *value < low || *value > high) Unreadable();
    return int32_t(*value);
}

// The text's comma-separated fields, each without its surrounding blanks.
std::vector<std::string> ScriptFields(const LString& text) {
    std::vector<std::string> fields;
    const std::string s(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
    size_t start = 0;
    // Runs at least once, so even an empty text yields one field and callers may use fields[0].
    // "a,,b" gives three fields with an empty middle one, and a trailing comma adds an empty last
    // one.
    while (true) {
        const size_t comma = s.find(',', start);
        LStr255 field;
        const std::string part = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        field.AssignRaw(part.data(), part.size());
        fields.push_back(Trimmed(field));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return fields;
}

std::string ListText(int16_t listID, int16_t item) {
    const LStr255 text(listID, item);
    return std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
}

bool Contains(const LString& text, const std::string& word) {
    // find matches an empty word at position 0, so without this test an empty list string would
    // count as present in any text.
    if (word.empty()) return false;
    const std::string s(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
    return s.find(word) != std::string::npos;
}

void CheckAngles(double latitude, double longitude, double field) {
    // The finite tests are needed beside the sign test, since a NaN compares false with 0 and
    // would pass. Latitude and longitude are not held to a range.
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || !std::isfinite(field) || field <= 0.0) Unreadable();
}

}  // namespace

int32_t ProjectorKindOfCommand(int32_t command) {
    switch (command) {
        case cmd_FlipHorizontal: return kProjectionMirrorLeftRight;
        case cmd_FlipVertical: return kProjectionMirrorTopBottom;
        case cmd_FlipBoth: return kProjectionMirrorBoth;
        case cmd_FlipNone: return kProjectionFlat;
        // 0 doubles as the mark of an unknown command, which TSceneState::ReadFrom relies on to
        // refuse a record.
        default: return 0;
    }
}

// ---- value list ----

void TSceneSettings::ReadFrom(const TValueList& list) {
    projectionCommand = ReadInteger(list, kSceneKeysListID, kProjectionItem, kProjectionMirrored, kProjectionPlain);
    latitude = ReadNumber(list, kSceneKeysListID, kLatitudeItem);
    longitude = ReadNumber(list, kSceneKeysListID, kLongitudeItem);
    fieldOfView = ReadNumber(list, kSceneKeysListID, kFieldItem);
    // ReadNumber accepts any finite number, so zero and negative fields have to be refused
    // separately.
    if (fieldOfView && *fieldOfView <= 0.0) Unreadable();
    tool = ReadInteger(list, kSceneKeysListID, kToolItem, 0, kMaxToolNumber);
    // The upper bound of 32767 keeps the narrowing to int16_t exact.
    if (auto width = ReadInteger(list, kSceneKeysListID, kWidthItem, 1, 32767)) paneWidth = int16_t(*width);
    if (auto height = ReadInteger(list, kSceneKeysListID, kHeightItem, 1, 32767)) paneHeight = int16_t(*height);
    FSSpec media;
    if (list.GetFileSpec(LStr255(kSceneKeysListID, kMediaItem), media)) mediaFile = media;
    tracked = ReadRegisteredObjectFromValueList(list, 0);
    // Cleared first because the key is looked up only when there is a tracked object; a value from
    // an earlier read must not remain.
    zoomToTracked = false;
    if (tracked) list.GetBoolean(kBodySwitchKeysListID, kTrackedZoomKeyItem, zoomToTracked);
    LStr255 script;
    if (list.GetString(kSceneScriptMoveListID, kScriptItem, script)) moveScript = script;
    if (list.GetString(kSceneScriptClickListID, kScriptItem, script)) clickScript = script;
    if (moveScript) movement = ParseMoveScript(*moveScript);
    // The list is passed along because the click's coordinates are stored under keys of their own,
    // not in the script text.
    if (clickScript) click = ParseClickScript(*clickScript, list);
}

TMoveScript ParseMoveScript(const LString& text) {
    constexpr int16_t kPanWordItem = 7;
    constexpr struct {
        int16_t item;
        int32_t command;
    } kDirections[] = {{3, 6110}, {4, 6109}, {5, 6107}, {6, 6108}};
    TMoveScript script;
    if (!Contains(text, ListText(kSceneScriptMoveListID, kPanWordItem))) return script;
    const std::vector<std::string> fields = ScriptFields(text);
    // Unlike the settings' numbers, this one is read leniently: text that doesn't start with a
    // number gives 0 and nothing is thrown.
    if (fields.size() > 1) script.percent = std::strtod(fields[1].c_str(), nullptr);
    for (const auto& direction : kDirections)
        if (Contains(text, ListText(kSceneScriptMoveListID, direction.item))) script.commands.push_back(direction.command);
    return script;
}

TClickScript ParseClickScript(const LString& text, const TValueList& list) {
    constexpr int16_t kFirstWordItem = 2;
    constexpr int16_t kLastWordItem = 5;
    constexpr int16_t kXSuffixItem = 6;
    constexpr int16_t kYSuffixItem = 7;
    TClickScript script;
    const std::vector<std::string> fields = ScriptFields(text);
    TClickAction action = TClickAction::none;
    for (int16_t item = kFirstWordItem; item <= kLastWordItem; ++item)
        if (fields[0] == ListText(kSceneScriptClickListID, item)) action = TClickAction(item);
    if (action == TClickAction::none) return script;
    // With no second field the name is empty and the keys are the bare suffixes.
    const std::string name = fields.size() > 1 ? fields[1] : std::string();
    LStr255 xKey;
    LStr255 yKey;
    const std::string x = name + ListText(kSceneScriptClickListID, kXSuffixItem);
    const std::string y = name + ListText(kSceneScriptClickListID, kYSuffixItem);
    xKey.AssignRaw(x.data(), x.size());
    yKey.AssignRaw(y.data(), y.size());
    if (!list.GetLong(xKey, script.x) || !list.GetLong(yKey, script.y)) return script;
    // Set only once both coordinates have been found, so callers should test the action before
    // using x and y; a failed lookup leaves it at none.
    script.action = action;
    return script;
}

void TSceneSettings::WriteTo(TValueList& list) const {
    if (projectionCommand) list.SetLong(kSceneKeysListID, kProjectionItem, *projectionCommand, false);
    if (latitude) list.SetDouble(kSceneKeysListID, kLatitudeItem, *latitude, 0, 17, false);
    if (longitude) list.SetDouble(kSceneKeysListID, kLongitudeItem, *longitude, 0, 17, false);
    if (fieldOfView) list.SetDouble(kSceneKeysListID, kFieldItem, *fieldOfView, 0, 17, false);
    if (tracked) tracked->WriteToValueList(list, 0);
    // name is a Pascal string, its length in byte 0 and its characters from byte 1.
    if (mediaFile && mediaFile->name[0] >= 2) {
        // Volume -1, directory 2 and the name Sky are written as "-1, 2, Sky".
        const std::string text = std::to_string(mediaFile->vRefNum) + ", " + std::to_string(mediaFile->parID) + ", " +
                                 std::string(reinterpret_cast<const char*>(mediaFile->name + 1), mediaFile->name[0]);
        LStr255 value;
        value.AssignRaw(text.data(), text.size());
        list.SetString(kSceneKeysListID, kMediaItem, value, false);
    }
    // Written whatever the record holds; the text comes from the string list, not from moveScript.
    list.SetString(kSceneScriptMoveListID, kScriptItem, LStr255(kSceneScriptMoveListID, kScriptTextItem), false);
}

// ---- stream ----

void TSceneState::ReadFrom(LStream& source, int32_t version, int32_t fileVersion) {
    LStrictReadStream stream(source);
    mirrored = version >= 4 ? stream.ReadBoolean() : false;
    if (version >= 9) {
        // From version 9 the command decides the projection and the mirrored flag read before it
        // has no say; older records have only the flag, which can tell just two projections apart.
        projectionCommand = stream.ReadLong();
        if (ProjectorKindOfCommand(projectionCommand) == 0) Unreadable();
    } else {
        projectionCommand = mirrored ? kProjectionMirrored : kProjectionPlain;
    }
    latitude = stream.ReadDouble();
    longitude = stream.ReadDouble();
    fieldOfView = stream.ReadDouble();
    CheckAngles(latitude, longitude, fieldOfView);
    tracked.reset();
    // The flag must be exactly 0 or 1. Any other value suggests the fields are out of step, so the
    // record is refused.
    const int32_t flag = stream.ReadLong();
    if (flag == 1) {
        const uint32_t classId = stream.ReadULong();
        try {
            tracked = CreateSelectionFromStream(classId, stream);
        } catch (...) {
            tracked.reset();   // not tracked; the rest is read on
        }
    } else if (flag != 0) {
        Unreadable();
    }
    // Files before version 27 hold no tool, so it is set here rather than left from an earlier
    // read.
    tool = 8;
    if (fileVersion >= 27) {
        tool = stream.ReadLong();
        if (tool < 0 || tool > kMaxToolNumber) Unreadable();
    }
    mediaFile = FSSpec{};
    if (fileVersion >= 30) {
        // Stored as a long though the field is 16 bits wide; all four bytes must be consumed to
        // stay in step.
        mediaFile.vRefNum = int16_t(stream.ReadLong());
        mediaFile.parID = stream.ReadLong();
        stream.ReadPascalString(mediaFile.name);
    }
}

void TSceneState::WriteTo(LStream& stream, int32_t version) const {
    // Derived from the command, not from the mirrored member. Below version 9 only this flag is
    // kept, so commands 5810 and 5811 read back as plain.
    if (version >= 4) stream.WriteBoolean(projectionCommand == kProjectionMirrored);
    if (version >= 9) stream.WriteLong(projectionCommand);
    stream.WriteDouble(latitude);
    stream.WriteDouble(longitude);
    stream.WriteDouble(fieldOfView);
    stream.WriteLong(tracked ? 1 : 0);
    if (tracked) tracked->WriteToStream(stream);
    // One version governs all fields here, so the record reads back in step when that same number
    // is passed to ReadFrom as both version and fileVersion.
    if (version >= 27) stream.WriteLong(tool);
    if (version >= 30) {
        stream.WriteLong(mediaFile.vRefNum);
        stream.WriteLong(mediaFile.parID);
        stream.WritePascalString(mediaFile.name);
    }
}
