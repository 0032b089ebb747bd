/*
 * Keeps the program's one list of finder indicators: the handler's constructor loads it from a
 * value-list file, layers read it through their handler pointer, and the destructor writes it
 * back. mFile and mHaveFile, set while loading, decide where and whether it is saved. The options
 * class switches the layer on again after base-class steps that could turn it off. The free
 * functions at the end reach the handler through gTelradHandler and cope with there being none.
 */
#include "layers/finder/telrad_handler.h"

#include <algorithm>
#include <string>

#include "foundation/core/exceptions.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/file_utilities.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/program_folders.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "layers/finder/finder_drawing.h"
#include "scene/layers/handler_list.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/scene_string_lists.h"
#include "toolbox/problem_log.h"

namespace {

constexpr int16_t kHandlerNameItem = 14;
constexpr int16_t kOptionsNameItem = 18;
constexpr int16_t kIndicatorFileItem = 12;
constexpr int16_t kDamagedSuffixItem = 11;
constexpr int16_t kFactoryFolderItem = 7;
constexpr int16_t kCountKeyItem = 13;
constexpr int16_t kColourKeyItem = 15;
constexpr TRGBColor kResetLabelColour{0x7777, 0, 0};

TTelradLH* gTelradHandler = nullptr;

void SetFinderIdentity(TOptions& options) {
    options.SetIdentity(kFinderLayerKind, LStr255(kOptionNamesListID, kOptionsNameItem));
}

// An unreadable indicator file is kept aside under the damaged suffix, so that the list
// written at the end does not take its place unseen.
void KeepUnreadableFile(const FSSpec& spec) {
    // The spec passed in keeps the old name, so a later save writes a new file there beside the
    // renamed one.
    LStr255 name(kFileNamesListID, kIndicatorFileItem);
    name.Append(LStr255(kFileNamesListID, kDamagedSuffixItem));
    if (!RenameFileSpec(&spec, name)) LogProblem("The unreadable finder indicator file could not be kept aside.");
}

}  // namespace

// ---- options ----

TTelradOptions::TTelradOptions() : TLabelOptions(0) {
    SetFinderIdentity(*this);
    SetEnabled(true);
}

void TTelradOptions::ReadFromStream(LStream& stream, int32_t fileVersion) {
    TLabelOptions::ReadFromStream(stream, fileVersion);
    // The base's read may have left another identity in place, so the finder's is set again.
    SetFinderIdentity(*this);
    SetEnabled(true);
}

// The finder layer is never off (its stream form keeps no switch): a list that says so
// leaves it on.
void TTelradOptions::ReadFromValueList(const TValueList& list) {
    TLabelOptions::ReadFromValueList(list);
    SetEnabled(true);
}

void TTelradOptions::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                      uint16_t& mark, LString& name) {
    // Only enabled is set; usesMark, mark and name stay as the caller passed them. HandleCommand
    // accepts the same command without doing anything, so it cannot switch the layer off.
    if (command == cmd_FinderLayerSwitch) {
        enabled = true;
        return;
    }
    TLabelOptions::GetCommandStatus(situation, command, enabled, usesMark, mark, name);
}

bool TTelradOptions::HandleCommand(TSituation* situation, int32_t command) {
    if (command == cmd_FinderLayerSwitch) return true;
    return TLabelOptions::HandleCommand(situation, command);
}

void TTelradOptions::CopyFrom(const TOptions& other) {
    TLabelOptions::CopyFrom(other);
    SetEnabled(true);
}

void TTelradOptions::ResetToDefaults() {
    TLabelOptions::ResetToDefaults();
    SetEnabled(true);
    // Must follow the base's reset, which could otherwise put another label colour in its place.
    SetLabelColour(kResetLabelColour);
}

// ---- layer ----

TTelradLayer::TTelradLayer(TSituation* situation, TTelradLH* handler) : TLayer(situation, handler), mHandler(handler) {
    SetOptions(std::make_unique<TTelradOptions>());
}

bool TTelradLayer::HandleClick(TScene* scene, intptr_t click) {
    if (mHandler == nullptr) return false;
    // The base HandleClick answers false and none of the four kinds overrides it, so with these
    // the click is reported as not taken.
    for (const auto& indicator : mHandler->GetIndicators())
        if (indicator->HandleClick(scene, click)) return true;
    return false;
}

TFloatColour TTelradLayer::DrawingColour(const TRGBColor& colour, bool busy) {
    TFloatColour c = TFloatColour::FromRGB(colour);
    if (busy) c.Invert();
    return c;
}

// ---- handler ----

TTelradLH::TTelradLH() : TLayerHandler(kFinderLayerKind, kFinderLayerOrder) {
    // The pointer, the default colour and the class registration all have to be in place before
    // LoadIndicators: an indicator being read starts with the handler's default colour and is
    // created through the registry.
    gTelradHandler = this;
    SetOptionSets(std::make_unique<TTelradOptions>(), std::make_unique<TTelradOptions>());
    SetName(LStr255(kLayerNamesListID, kHandlerNameItem));
    mDefaultColour = GetSceneFramePreferences().highlightColour;
    static const bool registered = [] {
        RegisterIndicatorClasses();
        InstallFinderShapeHooks();
        RegisterOptionsClass('TeOp', [] { return std::make_unique<TTelradOptions>(); });
        return true;
    }();
    (void)registered;
    LoadIndicators();
}

TTelradLH::~TTelradLH() {
    // Saving must come before the deletion, or an empty list would be written. A failure can only
    // be logged, since a destructor has no result to return.
    const OSErr saved = SaveIndicators();
    if (saved != noErr) LogProblem("The finder indicators could not be saved: error " + std::to_string(saved) + ".");
    DeleteAllIndicators();
    if (gTelradHandler == this) gTelradHandler = nullptr;
}

std::unique_ptr<TLayer> TTelradLH::CreateLayer(TSituation* situation) {
    return std::make_unique<TTelradLayer>(situation, this);
}

void TTelradLH::AppendIndicator(std::unique_ptr<TIndicator> indicator) {
    if (indicator == nullptr) return;
    // Taken before the move empties the unique_ptr. The message goes out after the push, so a
    // listener already finds the indicator in the list.
    TIndicator* listed = indicator.get();
    mIndicators.push_back(std::move(indicator));
    TMessage message(msg_IndicatorListed, reinterpret_cast<intptr_t>(listed));
    SendToListeners(&message);
}

std::unique_ptr<TIndicator> TTelradLH::RemoveIndicator(const TIndicator* indicator) {
    auto it = std::find_if(mIndicators.begin(), mIndicators.end(),
                           [indicator](const auto& listed) { return listed.get() == indicator; });
    if (it == mIndicators.end()) return nullptr;
    // Ownership passes to the caller, and no listener is told from here.
    std::unique_ptr<TIndicator> removed = std::move(*it);
    mIndicators.erase(it);
    return removed;
}

bool TTelradLH::IsListed(const TIndicator* indicator) const {
    return std::any_of(mIndicators.begin(), mIndicators.end(),
                       [indicator](const auto& listed) { return listed.get() == indicator; });
}

void TTelradLH::AnnounceChange(TIndicator* indicator) {
    TMessage message(msg_IndicatorChanged, reinterpret_cast<intptr_t>(indicator));
    SendToListeners(&message);
}

void TTelradLH::DeleteAllIndicators() {
    while (!mIndicators.empty()) {
        std::unique_ptr<TIndicator> last = std::move(mIndicators.back());
        mIndicators.pop_back();
    }
}

void TTelradLH::LoadIndicators() {
    DeleteAllIndicators();
    const LStr255 name(kFileNamesListID, kIndicatorFileItem);
    const int16_t found = FindProductDataFolder(name, mFile);
    // With fnfErr only the file is missing, so mFile can still serve as the place to save. After
    // another error nothing is loaded and SaveIndicators refuses to write.
    mHaveFile = found == noErr || found == fnfErr;
    if (!mHaveFile) return;
    if (found == noErr) {
        if (!ReadIndicatorFile(mFile)) KeepUnreadableFile(mFile);
        return;
    }
    // A user without a list of his own starts from the factory copy, when one ships.
    FSSpec factory;
    // Only the contents are taken: mFile still names the user's own file, where the list is saved
    // later.
    if (FindDataFile(kDataFolderKind, LStr255(kFolderNamesListID, kFactoryFolderItem), name, factory, false) == noErr)
        ReadIndicatorFile(factory);
}

bool TTelradLH::ReadIndicatorFile(const FSSpec& spec) {
    std::unique_ptr<TValueList> list;
    try {
        {
            // The probe has a block of its own so that it is closed before CreateFromFile opens
            // the file again. An empty file skips the format check.
            LFileStream probe(spec);
            probe.OpenData(kReadPermission);
            if (probe.Size() > 0 && !TValueListText::IsValueListText(&probe)) return false;
        }
        list = TValueListText::CreateFromFile(&spec, false);
    } catch (const LException&) {
        return false;
    }
    if (list == nullptr) return false;
    // Read before the entries, so that one without a colour of its own starts from the file's
    // default.
    list->GetRGBColor(kIndicatorKeysListID, kColourKeyItem, mDefaultColour);
    int32_t count = 0;
    // A missing count or one below 1 means a readable file without indicators, so it is not kept
    // aside as damaged.
    if (!list->GetLong(kIndicatorKeysListID, kCountKeyItem, count) || count < 1) return true;
    // Every entry takes at least one pair: a larger count names entries the file lacks.
    count = int32_t(std::min<uint32_t>(uint32_t(count), list->CountPairs()));
    // SaveIndicators numbers the entries backwards, so counting down restores the order: A, B and
    // C are written as 3, 2 and 1, and A is read first.
    for (int32_t n = count; n >= 1; --n) {
        std::unique_ptr<TSelection> object = ReadRegisteredObjectFromValueList(*list, n);
        // An object that is not an indicator is skipped and destroyed with its unique_ptr, which
        // gives up ownership only after the cast succeeds. Listeners get no message for loaded
        // indicators.
        if (auto* indicator = dynamic_cast<TIndicator*>(object.get())) {
            object.release();
            mIndicators.emplace_back(indicator);
        }
    }
    return true;
}

OSErr TTelradLH::SaveIndicators() {
    if (!mHaveFile) return fnfErr;
    try {
        TValueList list(nullptr);
        list.SetRGBColor(kIndicatorKeysListID, kColourKeyItem, mDefaultColour, false);
        const int32_t count = int32_t(mIndicators.size());
        list.SetLong(kIndicatorKeysListID, kCountKeyItem, count, false);
        for (int32_t i = 0; i < count; ++i) mIndicators[size_t(i)]->WriteToValueList(list, count - i);
        return TValueListText::WriteToFile(list, &mFile);
    } catch (const LException& error) {
        const int32_t code = error.GetErrorCode();
        // OSErr has 16 bits and 0 means success, so only negative codes that fit pass through: -50
        // stays, while 0 or -100000 becomes ioErr.
        return code < 0 && code >= INT16_MIN ? OSErr(code) : OSErr(ioErr);
    }
}

TTelradLH* GetTelradHandler() { return gTelradHandler; }

TRGBColor GetFinderDefaultColour() {
    // Without a handler this gives the same highlight colour that a new handler starts from.
    return gTelradHandler != nullptr ? gTelradHandler->GetDefaultColour() : GetSceneFramePreferences().highlightColour;
}

void SetFinderDefaultColour(const TRGBColor& colour) {
    if (gTelradHandler != nullptr) gTelradHandler->SetDefaultColour(colour);
}
