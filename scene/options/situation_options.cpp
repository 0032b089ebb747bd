#include "scene/options/situation_options.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "framework/commander/commander.h"
#include "location/location.h"
#include "plugins/online/ftp_credentials.h"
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

constexpr double kSiderealDay = 0.9972695601851852;
constexpr double kFeetHeightLimit = 120000.0;   // metres

void MakeTempSpec(FSSpec& spec) {
    spec = FSSpec{};
    std::error_code ec;
    std::string path = (std::filesystem::temp_directory_path(ec) / "CXTemp").string();
    MakeFileSpecFromPath(path.c_str(), &spec);
}

// A value from a document is used only when it is a number inside the range.
void TakeDouble(double value, double low, double high, double& field) {
    if (std::isfinite(value) && value >= low && value <= high) field = value;
}

// The feet belong to an observer on a body's surface, up to 120 km above it.
bool StandsNearASurface(TSituation* situation) {
    const TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    return location != nullptr && location->GetKind() == kLocationKindSurface && location->GetRange() < kFeetHeightLimit;
}

}  // namespace

TSituationOptions::TSituationOptions() : TOptions(0) {
    SetIdentityAgain();
    SetFieldDefaults();
}

void TSituationOptions::SetIdentityAgain() {
    LStr255 name;
    name.AssignStringListItem(kOptionKeysListID, 16);
    SetIdentity(kSituationOptionsId, name);
}

void TSituationOptions::SetFieldDefaults() {
    timeSetting = 1;
    timeInterval = 1.0 / 1440.0;
    timeSpan = 10.0;
    sceneSizeFlag = false;
    snapshotPeriod = 10.0;
    locationFlag = false;
    imageToFile = false;
    imageFile = FSSpec{};
    MakeTempSpec(imageTempFile);
    imageUpload = false;
    imageUploadAddress.AssignRaw(nullptr, 0);
    secondToFile = false;
    secondFile = FSSpec{};
    MakeTempSpec(secondTempFile);
    secondUpload = false;
    secondUploadAddress.AssignRaw(nullptr, 0);
    hudShown = true;
    whiteSky = false;
    nearObjectsShown = true;
    nearObjectsLimit = 3;
}

void TSituationOptions::ResetToDefaults() {
    TOptions::ResetToDefaults();
    ShowFeet();
    SetFieldDefaults();
}

void TSituationOptions::ReadFromValueList(const TValueList& list) {
    TOptions::ReadFromValueList(list);
    LStr255 key;
    bool flag = false;
    MakeKey(kSituationKeysListID, 2, key);
    if (list.GetBoolean(key, flag)) flag ? ShowFeet() : HideFeet();
    MakeKey(kSituationKeysListID, 3, key);
    list.GetBoolean(key, whiteSky);
    MakeKey(kSituationKeysListID, 11, key);
    list.GetBoolean(key, hudShown);
    MakeKey(kSituationKeysListID, 5, key);
    list.GetBoolean(key, nearObjectsShown);
    MakeKey(kSituationKeysListID, 6, key);
    int32_t count = 0;
    if (list.GetLong(key, count)) nearObjectsLimit = std::clamp(count, 0, kMaxNearObjects);

    list.GetLong(kSituationKeysListID, 9, timeSetting);
    double value = 0.0;
    if (list.GetDouble(kSituationKeysListID, 8, value)) TakeDouble(value / 1440.0, -1e7, 1e7, timeInterval);
    LStr255 text;
    if (list.GetString(kSituationKeysListID, 7, text)) {
        double days = timeSpan;
        if (ParseTimeSpanText(text, days)) TakeDouble(days, -1e9, 1e9, timeSpan);
    }

    list.GetBoolean(kSceneKeysListID, 17, sceneSizeFlag);
    if (list.GetDouble(kSceneKeysListID, 7, value)) TakeDouble(value, 0.0, kLongestSnapshotPeriod, snapshotPeriod);
    list.GetBoolean(kSceneKeysListID, 18, locationFlag);
    list.GetBoolean(kSceneKeysListID, 9, imageToFile);
    LStr255 specKey;
    specKey.AssignStringListItem(kSceneKeysListID, 10);
    list.GetFileSpec(specKey, imageFile);
    list.GetBoolean(kSceneKeysListID, 11, imageUpload);
    list.GetString(kSceneKeysListID, 12, imageUploadAddress);
    list.GetBoolean(kSceneKeysListID, 13, secondToFile);
    specKey.AssignStringListItem(kSceneKeysListID, 14);
    list.GetFileSpec(specKey, secondFile);
    list.GetBoolean(kSceneKeysListID, 15, secondUpload);
    list.GetString(kSceneKeysListID, 16, secondUploadAddress);
    imageUploadAddress = WithoutStoredPassword(imageUploadAddress);
    secondUploadAddress = WithoutStoredPassword(secondUploadAddress);
}

void TSituationOptions::WriteToValueList(TValueList& list) const {
    TOptions::WriteToValueList(list);
    list.SetLong(kSituationKeysListID, 9, timeSetting, false);
    list.SetDouble(kSituationKeysListID, 8, timeInterval * 1440.0, 'f', 18, false);
    LStr255 text;
    FormatTimeSpanText(timeSpan, text);
    list.SetString(kSituationKeysListID, 7, text, false);

    LStr255 key;
    MakeKey(kSituationKeysListID, 2, key);
    list.SetBoolean(key, mFeetShown, false);
    MakeKey(kSituationKeysListID, 3, key);
    list.SetBoolean(key, whiteSky, false);
    MakeKey(kSituationKeysListID, 11, key);
    list.SetBoolean(key, hudShown, false);
    MakeKey(kSituationKeysListID, 5, key);
    list.SetBoolean(key, nearObjectsShown, false);
    MakeKey(kSituationKeysListID, 6, key);
    list.SetLong(key, nearObjectsLimit, false);

    list.SetBoolean(kSceneKeysListID, 17, sceneSizeFlag, false);
    list.SetDouble(kSceneKeysListID, 7, snapshotPeriod, 'f', 18, false);
    list.SetBoolean(kSceneKeysListID, 18, locationFlag, false);
    list.SetBoolean(kSceneKeysListID, 9, imageToFile, false);
    key.AssignStringListItem(kSceneKeysListID, 10);
    list.SetFileSpec(key, imageFile, false);
    list.SetBoolean(kSceneKeysListID, 11, imageUpload, false);
    list.SetString(kSceneKeysListID, 12, WithoutStoredPassword(imageUploadAddress), false);
    list.SetBoolean(kSceneKeysListID, 13, secondToFile, false);
    key.AssignStringListItem(kSceneKeysListID, 14);
    list.SetFileSpec(key, secondFile, false);
    list.SetBoolean(kSceneKeysListID, 15, secondUpload, false);
    list.SetString(kSceneKeysListID, 16, WithoutStoredPassword(secondUploadAddress), false);
}

void TSituationOptions::ReadFromStream(LStream& stream, int32_t version) {
    TOptions::ReadFromStream(stream, version);
    SkipOldOptionFields(stream, version);
    SetIdentityAgain();
    stream.ReadBoolean() ? ShowFeet() : HideFeet();
    whiteSky = stream.ReadBoolean();
    if (version < 21) {
        (void)stream.ReadBoolean();
        (void)stream.ReadLong();
        (void)stream.ReadLong();
        if (version >= 6) {
            (void)stream.ReadBoolean();
            (void)stream.ReadLong();
            (void)stream.ReadLong();
        }
    }
    if (version >= 28) {
        nearObjectsShown = stream.ReadBoolean();
        nearObjectsLimit = std::clamp(stream.ReadLong(), 0, kMaxNearObjects);
    } else {
        nearObjectsShown = true;
        nearObjectsLimit = 3;
    }
    if (version < 30) return;
    timeSetting = stream.ReadLong();
    TakeDouble(stream.ReadDouble(), -1e9, 1e9, timeSpan);
    TakeDouble(stream.ReadDouble(), -1e7, 1e7, timeInterval);
    sceneSizeFlag = stream.ReadBoolean();
    TakeDouble(stream.ReadDouble(), 0.0, kLongestSnapshotPeriod, snapshotPeriod);
    locationFlag = stream.ReadBoolean();
    imageToFile = stream.ReadBoolean();
    stream.ReadFileSpec(imageFile);
    imageUpload = stream.ReadBoolean();
    stream.ReadPascalString(&imageUploadAddress[0]);
    secondToFile = stream.ReadBoolean();
    stream.ReadFileSpec(secondFile);
    secondUpload = stream.ReadBoolean();
    stream.ReadPascalString(&secondUploadAddress[0]);
    imageUploadAddress = WithoutStoredPassword(imageUploadAddress);
    secondUploadAddress = WithoutStoredPassword(secondUploadAddress);
    hudShown = stream.ReadBoolean();
}

void TSituationOptions::WriteToStream(LStream& stream, int32_t version) const {
    TOptions::WriteToStream(stream, version);
    // Old versions carry blocks that nothing reads any more: written empty.
    if (version < 21) {
        if (version >= 3) {
            stream.WriteUByte(0);
            stream.WriteLong(0);
            stream.WriteShort(0);
        }
        if (version >= 6) stream.WriteRGBColor(TRGBColor{});
        if (version >= 8) stream.WriteBoolean(false);
    }
    stream.WriteBoolean(mFeetShown);
    stream.WriteBoolean(whiteSky);
    if (version < 21) {
        for (int block = 0; block < (version >= 6 ? 2 : 1); ++block) {
            stream.WriteBoolean(false);
            stream.WriteLong(0);
            stream.WriteLong(0);
        }
    }
    if (version >= 28) {
        stream.WriteBoolean(nearObjectsShown);
        stream.WriteLong(nearObjectsLimit);
    }
    if (version < 30) return;
    stream.WriteLong(timeSetting);
    stream.WriteDouble(timeSpan);
    stream.WriteDouble(timeInterval);
    stream.WriteBoolean(sceneSizeFlag);
    stream.WriteDouble(snapshotPeriod);
    stream.WriteBoolean(locationFlag);
    stream.WriteBoolean(imageToFile);
    stream.WriteFileSpec(imageFile);
    stream.WriteBoolean(imageUpload);
    stream.WritePascalString(WithoutStoredPassword(imageUploadAddress).TextPtr() - 1);
    stream.WriteBoolean(secondToFile);
    stream.WriteFileSpec(secondFile);
    stream.WriteBoolean(secondUpload);
    stream.WritePascalString(WithoutStoredPassword(secondUploadAddress).TextPtr() - 1);
    stream.WriteBoolean(hudShown);
}

void TSituationOptions::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                         uint16_t& mark, LString&) {
    enabled = false;
    usesMark = false;
    if (command == cmd_ToggleFeet) {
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
    if (situation != nullptr) situation->BroadcastRefresh(false);
    return true;
}

void TSituationOptions::CopyFrom(const TOptions& other) {
    TOptions::CopyFrom(other);
    auto* o = dynamic_cast<const TSituationOptions*>(&other);
    if (o == nullptr) return;
    o->mFeetShown ? ShowFeet() : HideFeet();
    timeSetting = o->timeSetting;
    timeInterval = o->timeInterval;
    timeSpan = o->timeSpan;
    sceneSizeFlag = o->sceneSizeFlag;
    snapshotPeriod = o->snapshotPeriod;
    locationFlag = o->locationFlag;
    imageToFile = o->imageToFile;
    imageFile = o->imageFile;
    imageTempFile = o->imageTempFile;
    imageUpload = o->imageUpload;
    imageUploadAddress.Assign(o->imageUploadAddress);
    secondToFile = o->secondToFile;
    secondFile = o->secondFile;
    secondTempFile = o->secondTempFile;
    secondUpload = o->secondUpload;
    secondUploadAddress.Assign(o->secondUploadAddress);
    hudShown = o->hudShown;
    whiteSky = o->whiteSky;
    nearObjectsShown = o->nearObjectsShown;
    nearObjectsLimit = o->nearObjectsLimit;
}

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
    std::string digits(reinterpret_cast<const char*>(text.TextPtr()), size_t(text.Length() - 1));
    char* end = nullptr;
    const double number = std::strtod(digits.c_str(), &end);
    if (end == digits.c_str() || std::isnan(number)) return false;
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
