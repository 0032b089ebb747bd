/*
 * Holds, resets, copies and stores the situation's option set and handles its two commands. One
 * static field table drives defaults, copying, the value list and the stream, while files,
 * addresses and three time values are stored by hand beside it. In the stream the two kinds
 * interleave: a walk handles the table up to a given index, then a hand-written record follows, so
 * reader and writer must stop at the same indices. Time values from a document are range-checked
 * and leave the field alone when unfit. Passwords are taken out of addresses both on reading and
 * on writing.
 */
#include "scene/options/situation_options.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "framework/commander/commander.h"
#include "location/location.h"
#include "plugins/online/ftp_credentials.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"

// Upload addresses are kept without their password: it belongs in the credential store.
LStr255 WithoutStoredPassword(const LString& address) {
    const std::string kept =
        WithoutPassword(std::string(reinterpret_cast<const char*>(address.TextPtr()), address.Length()));
    LStr255 out;
    out.AssignRaw(kept.data(), kept.size());
    return out;
}

namespace {

// In days, about 86164.09 seconds; it is the factor of the "*" unit in ParseTimeSpanText.
constexpr double kSiderealDay = 0.9972695601851852;
constexpr double kFeetHeightLimit = 120000.0;   // metres

// The value-list items written by hand, of the situation's keys (the time span and step)
// and of the scene's (the rest).
constexpr int16_t kTimeSpanItem = 7;
constexpr int16_t kTimeStepItem = 8;   // in minutes
constexpr int16_t kSnapshotPeriodItem = 7;
constexpr int16_t kImageFileItem = 10;
constexpr int16_t kImageAddressItem = 12;
constexpr int16_t kSecondFileItem = 14;
constexpr int16_t kSecondAddressItem = 16;

// The stream's hand-written records go before the fields of these indices of the table.
constexpr size_t kBeforeRetiredBlocks = 2;
// Each index counts the table entries that come before the record: 5 stops after timeSetting, 8
// after sceneSizeFlag, 11 after imageToFile. Inserting or moving an entry in Fields() shifts these
// numbers, and both stream methods depend on them.
constexpr size_t kBeforeTimes = 5;
constexpr size_t kBeforePeriod = 8;
constexpr size_t kBeforeImageFile = 11;
constexpr size_t kBeforeImageAddress = 12;
constexpr size_t kBeforeSecondFile = 13;
constexpr size_t kBeforeSecondAddress = 14;

// A time span or step from a document is taken only inside these.
constexpr double kLongestTimeSpan = 1e9;   // days
constexpr double kLongestTimeStep = 1e7;   // days

void MakeTempSpec(FSSpec& spec) {
    spec = FSSpec{};
    // With an error code the call reports failure without throwing and returns an empty path,
    // which leaves the bare file name.
    std::error_code ec;
    std::string path = (std::filesystem::temp_directory_path(ec) / "CXTemp").string();
    MakeFileSpecFromPath(path.c_str(), &spec);
}

// A value from a document is used only when it is a number inside the range.
void TakeDouble(double value, double low, double high, double& field) {
    // Both ends of the range are allowed. An unfit value is dropped, not clamped: a snapshot
    // period of -5 leaves a field of 10 at 10.
    if (std::isfinite(value) && value >= low && value <= high) field = value;
}

// Streams before version 21 hold blocks nothing reads any more: written empty, skipped.
void WriteRetiredHead(LStream& stream, int32_t version) {
    // The conditions add up: version 7 gets the three zeros and the colour but not the switch,
    // version 2 gets nothing. ReadFromStream passes this place with SkipOldOptionFields.
    if (version >= 21) return;
    if (version >= 3) {
        stream.WriteUByte(0);
        stream.WriteLong(0);
        stream.WriteShort(0);
    }
    if (version >= 6) stream.WriteRGBColor(TRGBColor{});
    if (version >= 8) stream.WriteBoolean(false);
}

// None from version 21 on, two for 6 to 20, one below 6. Writer and skipper both ask here, so they
// move the stream by the same number of blocks.
int RetiredBlockCount(int32_t version) { return version >= 21 ? 0 : version >= 6 ? 2 : 1; }

void WriteRetiredBlocks(LStream& stream, int32_t version) {
    for (int block = 0; block < RetiredBlockCount(version); ++block) {
        stream.WriteBoolean(false);
        stream.WriteLong(0);
        stream.WriteLong(0);
    }
}

void SkipRetiredBlocks(LStream& stream, int32_t version) {
    for (int block = 0; block < RetiredBlockCount(version); ++block) {
        (void)stream.ReadBoolean();
        (void)stream.ReadLong();
        (void)stream.ReadLong();
    }
}

// The feet belong to an observer on a body's surface, up to 120 km above it.
bool StandsNearASurface(TSituation* situation) {
    // No situation or no location counts as not near. The limit itself is excluded: a range of
    // exactly 120000 is already too far.
    const TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    return location != nullptr && location->GetKind() == kLocationKindSurface && location->GetRange() < kFeetHeightLimit;
}

}  // namespace

TSituationOptions::TSituationOptions() : TOptions(0) {
    SetIdentityAgain();
    SetFieldDefaults();
}

// Called by the constructor and again after the base class has read its part of a stream, so the
// set ends up with this id and name whichever way it was filled.
void TSituationOptions::SetIdentityAgain() {
    LStr255 name;
    name.AssignStringListItem(kOptionKeysListID, 16);
    SetIdentity(kSituationOptionsId, name);
}

// The time span, time step and snapshot period have their own value-list forms and range
// rules and are read and written by hand, at their place in the stream; so are the files
// and addresses of the snapshot outputs. Streams before version 30 end before the time
// setting and leave it and the later fields as they were.
std::span<const TOptionField<TSituationOptions>> TSituationOptions::Fields() {
    using S = TSituationOptions;
    constexpr int16_t K = kSituationKeysListID;
    constexpr int16_t D = kSceneKeysListID;   // the scene's keys, without the set's name
    constexpr TFieldVersions v30 = FromVersionKept(30);
    // The order is the stream's order, and the kBefore indices count into it. The entries marked
    // kNoStream still take up an index; they are here for their defaults and for copying, such as
    // a step of 1/1440 day, one minute. The array is static because the returned span only points
    // at it.
    static const std::array<TOptionField<S>, 15> fields{{
        {&S::mFeetShown, {.listID = K, .item = 2, .defaultValue = 1}},
        {&S::whiteSky, {.listID = K, .item = 3}},
        {&S::nearObjectsShown, {.listID = K, .item = 5, .defaultValue = 1, .versions = FromVersion(28)}},
        {&S::nearObjectsLimit, {.listID = K, .item = 6, .defaultValue = 3, .low = 0, .high = kMaxNearObjects,
                                .versions = FromVersion(28), .plainRead = true}},
        {&S::timeSetting, {.listID = K, .item = 9, .defaultValue = 1, .versions = v30, .plainRead = true,
                           .bareKey = true}},
        {&S::timeSpan, {.defaultValue = 10, .versions = kNoStream}},
        {&S::timeInterval, {.defaultValue = 1.0 / 1440.0, .versions = kNoStream}},
        {&S::sceneSizeFlag, {.listID = D, .item = 17, .versions = v30, .bareKey = true}},
        {&S::snapshotPeriod, {.defaultValue = 10, .versions = kNoStream}},
        {&S::locationFlag, {.listID = D, .item = 18, .versions = v30, .bareKey = true}},
        {&S::imageToFile, {.listID = D, .item = 9, .versions = v30, .bareKey = true}},
        {&S::imageUpload, {.listID = D, .item = 11, .versions = v30, .bareKey = true}},
        {&S::secondToFile, {.listID = D, .item = 13, .versions = v30, .bareKey = true}},
        {&S::secondUpload, {.listID = D, .item = 15, .versions = v30, .bareKey = true}},
        {&S::hudShown, {.listID = K, .item = 11, .defaultValue = 1, .versions = v30}},
    }};
    return fields;
}

// The members have no initialisers in the class, so the constructor needs this before anything
// reads them. The files and addresses are not in the table and are emptied one by one.
void TSituationOptions::SetFieldDefaults() {
    ResetOptionFields(*this, Fields());
    imageFile = FSSpec{};
    MakeTempSpec(imageTempFile);
    imageUploadAddress.AssignRaw(nullptr, 0);
    secondFile = FSSpec{};
    MakeTempSpec(secondTempFile);
    secondUploadAddress.AssignRaw(nullptr, 0);
}

void TSituationOptions::ResetToDefaults() {
    TOptions::ResetToDefaults();
    SetFieldDefaults();
}

void TSituationOptions::CopyFrom(const TOptions& other) {
    TOptions::CopyFrom(other);
    auto* o = dynamic_cast<const TSituationOptions*>(&other);
    // A set of another class shares only the base part, which has been copied by now; the fields
    // here keep their values.
    if (o == nullptr) return;
    CopyOptionFields(*this, *o, Fields());
    imageFile = o->imageFile;
    imageTempFile = o->imageTempFile;
    imageUploadAddress.Assign(o->imageUploadAddress);
    secondFile = o->secondFile;
    secondTempFile = o->secondTempFile;
    secondUploadAddress.Assign(o->secondUploadAddress);
}

// ---- value list ----

void TSituationOptions::ReadFromValueList(const TValueList& list) {
    TOptions::ReadFromValueList(list);
    ReadOptionFields(*this, list, Fields());
    double value = 0.0;
    // The list holds minutes and the field days, so 720 becomes 0.5. A negative step is accepted
    // within the same limit.
    if (list.GetDouble(kSituationKeysListID, kTimeStepItem, value))
        TakeDouble(value / 1440.0, -kLongestTimeStep, kLongestTimeStep, timeInterval);
    LStr255 text;
    if (list.GetString(kSituationKeysListID, kTimeSpanItem, text)) {
        double days = timeSpan;
        // A text that cannot be read, or a span out of range, leaves timeSpan as it was.
        if (ParseTimeSpanText(text, days)) TakeDouble(days, -kLongestTimeSpan, kLongestTimeSpan, timeSpan);
    }
    if (list.GetDouble(kSceneKeysListID, kSnapshotPeriodItem, value))
        TakeDouble(value, 0.0, kLongestSnapshotPeriod, snapshotPeriod);
    LStr255 key;
    list.GetFileSpec(key.AssignStringListItem(kSceneKeysListID, kImageFileItem), imageFile);
    list.GetString(kSceneKeysListID, kImageAddressItem, imageUploadAddress);
    list.GetFileSpec(key.AssignStringListItem(kSceneKeysListID, kSecondFileItem), secondFile);
    list.GetString(kSceneKeysListID, kSecondAddressItem, secondUploadAddress);
    // Runs whether or not the keys were present, so a password in an older document, or in an
    // address already held, does not stay in the set.
    imageUploadAddress = WithoutStoredPassword(imageUploadAddress);
    secondUploadAddress = WithoutStoredPassword(secondUploadAddress);
}

void TSituationOptions::WriteToValueList(TValueList& list) const {
    TOptions::WriteToValueList(list);
    WriteOptionFields(*this, list, Fields());
    // Turns days back into the minutes that ReadFromValueList divides by 1440.
    list.SetDouble(kSituationKeysListID, kTimeStepItem, timeInterval * 1440.0, 'f', 18, false);
    LStr255 text;
    FormatTimeSpanText(timeSpan, text);
    list.SetString(kSituationKeysListID, kTimeSpanItem, text, false);
    list.SetDouble(kSceneKeysListID, kSnapshotPeriodItem, snapshotPeriod, 'f', 18, false);
    LStr255 key;
    list.SetFileSpec(key.AssignStringListItem(kSceneKeysListID, kImageFileItem), imageFile, false);
    list.SetString(kSceneKeysListID, kImageAddressItem, WithoutStoredPassword(imageUploadAddress), false);
    list.SetFileSpec(key.AssignStringListItem(kSceneKeysListID, kSecondFileItem), secondFile, false);
    list.SetString(kSceneKeysListID, kSecondAddressItem, WithoutStoredPassword(secondUploadAddress), false);
}

// ---- stream ----

void TSituationOptions::ReadFromStream(LStream& stream, int32_t version) {
    TOptions::ReadFromStream(stream, version);
    SkipOldOptionFields(stream, version);
    // Has to follow the base class's reading, which comes before any field of this set.
    SetIdentityAgain();
    TOptionFieldStretches walk(Fields(), stream, version);
    walk.ReadTo(*this, kBeforeRetiredBlocks);
    SkipRetiredBlocks(stream, version);
    walk.ReadTo(*this, kBeforeTimes);
    // The clamp comes before the version check so that it covers older streams too: 5000 becomes
    // 1000 and -1 becomes 0.
    nearObjectsLimit = std::clamp(nearObjectsLimit, 0, kMaxNearObjects);   // as the table holds a list's
    if (version < 30) return;
    // The double is taken from the stream before its range is checked, so a rejected value still
    // moves the stream on and the next record is read from its right place.
    TakeDouble(stream.ReadDouble(), -kLongestTimeSpan, kLongestTimeSpan, timeSpan);
    TakeDouble(stream.ReadDouble(), -kLongestTimeStep, kLongestTimeStep, timeInterval);
    walk.ReadTo(*this, kBeforePeriod);
    TakeDouble(stream.ReadDouble(), 0.0, kLongestSnapshotPeriod, snapshotPeriod);
    walk.ReadTo(*this, kBeforeImageFile);
    stream.ReadFileSpec(imageFile);
    walk.ReadTo(*this, kBeforeImageAddress);
    // Element 0 is the length byte and the text starts at 1, so the Pascal string is read straight
    // into the buffer.
    stream.ReadPascalString(&imageUploadAddress[0]);
    walk.ReadTo(*this, kBeforeSecondFile);
    stream.ReadFileSpec(secondFile);
    walk.ReadTo(*this, kBeforeSecondAddress);
    stream.ReadPascalString(&secondUploadAddress[0]);
    imageUploadAddress = WithoutStoredPassword(imageUploadAddress);
    secondUploadAddress = WithoutStoredPassword(secondUploadAddress);
    // Reads what is left of the table after the last hand-written record, which is hudShown.
    walk.ReadTo(*this);
}

void TSituationOptions::WriteToStream(LStream& stream, int32_t version) const {
    TOptions::WriteToStream(stream, version);
    WriteRetiredHead(stream, version);
    TOptionFieldStretches walk(Fields(), stream, version);
    walk.WriteTo(*this, kBeforeRetiredBlocks);
    WriteRetiredBlocks(stream, version);
    walk.WriteTo(*this, kBeforeTimes);
    // Must match the reader's early return: an older stream ends here, and anything written after
    // it would be taken for the next object's data.
    if (version < 30) return;
    stream.WriteDouble(timeSpan);
    stream.WriteDouble(timeInterval);
    walk.WriteTo(*this, kBeforePeriod);
    stream.WriteDouble(snapshotPeriod);
    walk.WriteTo(*this, kBeforeImageFile);
    stream.WriteFileSpec(imageFile);
    walk.WriteTo(*this, kBeforeImageAddress);
    // TextPtr() points just past the length byte, so one step back gives the Pascal form. The
    // temporary string lives until the end of the full statement, long enough for the call.
    stream.WritePascalString(WithoutStoredPassword(imageUploadAddress).TextPtr() - 1);
    walk.WriteTo(*this, kBeforeSecondFile);
    stream.WriteFileSpec(secondFile);
    walk.WriteTo(*this, kBeforeSecondAddress);
    stream.WritePascalString(WithoutStoredPassword(secondUploadAddress).TextPtr() - 1);
    walk.WriteTo(*this);
}

// ---- commands ----

void TSituationOptions::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                         uint16_t& mark, LString&) {
    // Anything but the two commands below stays disabled and unmarked. The mark is written only
    // for the feet, and the name is left alone.
    enabled = false;
    usesMark = false;
    if (command == cmd_ToggleFeet) {
        // Without the preference the feet can be switched anywhere; with it, only while the
        // observer is near a surface.
        enabled = !GetScenePreferences().feetNearSurfaceOnly || StandsNearASurface(situation);
        usesMark = true;
        mark = mFeetShown ? kCheckMark : 0;
    } else if (command == cmd_SituationOptionsDialog) {
        enabled = true;
    }
}

bool TSituationOptions::HandleCommand(TSituation* situation, int32_t command) {
    if (command == cmd_SituationOptionsDialog) {
        RunDialog(situation, kSituationOptionsDialogID);
        return true;
    }
    if (command != cmd_ToggleFeet) return false;
    ToggleFeet();
    // Without a situation the switch still changes, but nothing is redrawn.
    if (situation != nullptr) situation->BroadcastRefresh(false);
    return true;
}

// Takes the largest unit whose bound the span exceeds. The bounds are strict, so exactly one day
// is written as 24.0000000h and a span of 732 days as 2.0054795y. Zero falls through to seconds.
void FormatTimeSpanText(double days, LString& text) {
    const double m = std::fabs(days);
    double number = m * 86400.0;
    char unit = 's';
    if (m > 731.0) {
        number = m / 365.0;
        unit = 'y';
    } else if (m > 1.0) {
        number = m;
        unit = 'd';
    } else if (m > 1.0 / 24.0) {
        number = m * 24.0;
        unit = 'h';
    } else if (m > 1.0 / 1440.0) {
        number = m * 1440.0;
        unit = 'm';
    }
    text.AssignDouble(number, 'f', 7);
    text.AppendChar(static_cast<unsigned char>(unit));
}

bool ParseTimeSpanText(const LString& text, double& days) {
    if (text.Length() < 2) return false;
    // The last character is the unit and the rest the number: "90m" gives 90 / 1440 = 0.0625 days.
    std::string digits(reinterpret_cast<const char*>(text.TextPtr()), size_t(text.Length() - 1));
    char* end = nullptr;
    const double number = std::strtod(digits.c_str(), &end);
    // strtod stops at the first character that does not fit, so only a text with no leading number
    // fails here. An infinite number passes; ReadFromValueList refuses it through TakeDouble.
    if (end == digits.c_str() || std::isnan(number)) return false;
    // Characters count from 1, so the index equal to the length is the last one.
    switch (text[text.Length()]) {
        case 'h': days = number / 24.0; break;
        case 'm': days = number / 1440.0; break;
        case 's': days = number / 86400.0; break;
        case 'y': days = number * 365.0; break;
        case '*': days = number * kSiderealDay; break;
        default: days = number; break;   // "d" and unknown letters: days
    }
    return true;
}
