/*
 * Connects each layer's option set with that of its handler and passes menu commands to the
 * layer's own set. A layer copies order and kind id from its handler when built, so later changes
 * there don't reach it. It keeps plain pointers to the situation and handler, which must outlive
 * its use of them. Command numbers for handlers made from files come from one counter shared by
 * the process.
 */
#include "scene/layers/layer.h"

#include "foundation/core/exceptions.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/text_lines.h"
#include "scene/find/search_query.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"

namespace {
int32_t gHandlerCommandCounter = kFirstHandlerCommand;
}

int32_t GetHandlerCommandCounter() { return gHandlerCommandCounter; }
void SetHandlerCommandCounter(int32_t next) { gHandlerCommandCounter = next; }

// ---- TLayer ----

TLayer::TLayer(TSituation* situation, TLayerHandler* handler)
    : mOrder(handler->GetOrder()), mKindId(handler->GetKindId()), mSituation(situation), mHandler(handler) {}

TLayer::~TLayer() = default;

// The list gets a borrowed pointer; the layer still owns the set.
void TLayer::CollectOptions(TOptionsList& list) {
    if (mOptions) list.push_back(mOptions.get());
}

// Needs an option set, unlike the calls below, which accept having none.
bool TLayer::IsShown() const { return mOptions->IsEnabled(); }

void TLayer::CopyOptionsToHandler() {
    TOptions* current = nullptr;
    TOptions* scratch = nullptr;
    // GetOptions fills both pointers; only the current set is used, so scratch edits stay
    // untouched.
    mHandler->GetOptions(current, scratch);
    if (current != nullptr && mOptions) current->CopyFrom(*mOptions);
}

void TLayer::CopyOptionsFromHandler() {
    TOptions* current = nullptr;
    TOptions* scratch = nullptr;
    mHandler->GetOptions(current, scratch);
    if (current != nullptr && mOptions) mOptions->CopyFrom(*current);
}

// Without an option set the caller's values stay as they were.
void TLayer::GetCommandStatus(int32_t command, bool& enabled, bool& usesMark, uint16_t& mark, LString& name) {
    if (mOptions) mOptions->GetCommandStatus(mSituation, command, enabled, usesMark, mark, name);
}

const TLabelOptions::TextStyle* TLayer::GetLabelStyle() const {
    // The cast gives null both for a missing set and for one that is not a label set.
    const auto* labels = dynamic_cast<const TLabelOptions*>(mOptions.get());
    return labels != nullptr ? &labels->GetTextStyle() : nullptr;
}

bool TLayer::HandleCommand(int32_t command) {
    return mOptions ? mOptions->HandleCommand(mSituation, command) : false;
}

// ---- TLayerHandler ----

TLayerHandler::TLayerHandler(int32_t kindId, int32_t order) : mKindId(kindId), mOrder(order) {
    // A placeholder until the kind calls SetName.
    mName.AssignStringListItem(kGeneralTextsListID, 8);
}

TLayerHandler::~TLayerHandler() = default;

// Accepts the edits made in the scratch set; ResetScratchOptions copies the other way and discards
// them.
void TLayerHandler::CommitScratchOptions() {
    if (mCurrentOptions && mScratchOptions) mCurrentOptions->CopyFrom(*mScratchOptions);
}

void TLayerHandler::ResetScratchOptions() {
    if (mCurrentOptions && mScratchOptions) mScratchOptions->CopyFrom(*mCurrentOptions);
}

void TLayerHandler::GetMenuTitle(LString& text) const {
    text.AssignStringListItem(kLayerMenuTextsListID, 4);
    // Position 0 means no star, and the title then stays without the name.
    if (const uint8_t star = text.FindBytes("*", 1, 1)) text.ReplaceRange(star, 1, mName.TextPtr(), mName.Length());
}

// Frees the previous sets, so pointers from an earlier GetOptions are dead.
void TLayerHandler::SetOptionSets(std::unique_ptr<TOptions> current, std::unique_ptr<TOptions> scratch) {
    mCurrentOptions = std::move(current);
    mScratchOptions = std::move(scratch);
}

// With the counter at 5220 the three commands become 5220, 5221 and 5222, and the next handler
// starts at 5223.
void TLayerHandler::TakeCommandNumbers() {
    mToggleCommand = gHandlerCommandCounter++;
    mDialogCommand = gHandlerCommandCounter++;
    mLabelsCommand = gHandlerCommandCounter++;
}

void TLayerHandler::LoadObjectListFile(TSituation* situation, std::vector<std::unique_ptr<TSelection>>& result) const {
    TLayer* layer = situation != nullptr ? situation->FindLayer(mKindId) : nullptr;
    if (layer == nullptr) return;
    LStr255 fileName(mName);
    fileName.Append(LStr255(kObjectListNamesListID, 6));
    FSSpec spec;
    // A name that fails the bare-name test is not looked up at all.
    if (!IsBareFileName(fileName) ||
        FindDataFile(kDataFolderKind, LStr255(kObjectListNamesListID, 7), fileName, spec, false) != 0)
        return;
    try {
        LFileStream file(spec);
        file.OpenData(kReadPermission);
        LStr255 line;
        // The second test keeps a last line that arrives together with a false answer; the loop
        // ends on false with an empty line.
        while (ReadTextLine(file, line) || line.Length() != 0) {
            if (IsBlankLine(line)) continue;   // an empty query would match any object
            // The limit of 1 asks for a single hit per line, and Take(0) below hands it to the
            // result.
            TSearchQuery query(line, kMatchEqual, kAllCategories, 1);
            TSelectionList found;
            layer->SearchByName(query, found);
            if (found.GetCount() > 0) result.push_back(found.Take(0));
        }
    } catch (const LException&) {
        // An unreadable list gives what was read before.
    }
}
