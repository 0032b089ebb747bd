/*
 * Turns option sets into list rows and keeps each row tied to its set. MakeOptionItems offers a
 * set to the installed makers and falls back to one TOptionObjectItem. That row reads and switches
 * its state on the set itself, and the set's messages make it redraw or let go of a set that is
 * dying.
 */
#include "panels/rows/option_rows.h"

#include <algorithm>
#include <string>

#include "foundation/foundation_string_lists.h"
#include "scene/options/options.h"
#include "scene/selection/description_files.h"
#include "scene/situation/situation.h"

namespace {

constexpr int16_t kTitleFormItem = 31;

// A local static is built on first call, so makers can be added even from static initialisers of
// other source files.
std::vector<TOptionRowsMaker>& Makers() {
    static std::vector<TOptionRowsMaker> makers;
    return makers;
}

}  // namespace

const std::string& TOptionItem::NoDescription() {
    static const std::string none;
    return none;
}

// Adding a maker twice has no effect; the order of first adding is the order in which makers are
// asked.
void AddOptionRowsMaker(TOptionRowsMaker maker) {
    if (std::find(Makers().begin(), Makers().end(), maker) == Makers().end()) Makers().push_back(maker);
}

void RemoveOptionRowsMaker(TOptionRowsMaker maker) { std::erase(Makers(), maker); }

void MakeOptionItems(TOptions& options, TSituation* situation, int32_t group,
                     std::vector<std::unique_ptr<TOptionItem>>& out) {
    // The first maker to answer true ends the search, even if it added no row for this group.
    for (TOptionRowsMaker maker : Makers())
        if (maker(options, situation, group, out)) return;
    if (group != options.GetGroup()) return;
    auto row = std::make_unique<TOptionObjectItem>(group, kOptionSetRowOrder, situation, &options, true);
    row->OfferLabels();
    out.push_back(std::move(row));
}

TOptionObjectItem::TOptionObjectItem(int32_t id, int32_t order, TSituation* situation, TOptions* options,
                                     bool hasGo)
    : TOptionItem(id, order), mSituation(situation), mOptions(options),
      mLabelOptions(dynamic_cast<TLabelOptions*>(options)), mHasGo(hasGo) {
    if (mOptions != nullptr) mOptions->AttachListener(this);
}

void TOptionObjectItem::GetName(LString& out) const {
    out.AssignRaw(nullptr, 0);
    if (mOptions != nullptr) mOptions->GetHandlerName(out);
}

bool TOptionObjectItem::AreLabelsShown() const { return mLabelOptions != nullptr && mLabelOptions->AreLabelsShown(); }

void TOptionObjectItem::SetLabelsShown(bool shown) {
    if (mLabelOptions == nullptr) return;
    mLabelOptions->SetLabelsShown(shown);
    if (mSituation == nullptr) return;
    mSituation->IncrementChangeCount();
    mSituation->BroadcastRefresh(false);
}

const std::string& TOptionObjectItem::GetDescription() {
    // Marked before reading, so an empty result is remembered too and not looked up again. GetName
    // is virtual: a derived row's own name picks the file.
    if (!mDescriptionLoaded) {
        mDescriptionLoaded = true;
        LStr255 name;
        GetName(name);
        // Single-byte text only: a file in any other form reads as none.
        if (name.Length() > 0) mDescription = Utf16ToSystemText(LoadDescriptionText(name, false));
    }
    return mDescription;
}

bool TOptionObjectItem::IsShown() const { return mOptions != nullptr && mOptions->IsEnabled(); }

void TOptionObjectItem::SetShown(bool shown) {
    if (mOptions != nullptr) mOptions->SetEnabled(shown);
}

// If the form were " (*)", the name "Stars" and the title "Bright" would give "Stars (Bright)".
void TOptionObjectItem::GetTitle(LString& out) const {
    GetName(out);
    LStr255 title;
    if (mOptions != nullptr) mOptions->GetTitle(title);
    if (title.Length() == 0) return;
    const LStr255 form(kGuideTextsListID, kTitleFormItem);
    std::string text(reinterpret_cast<const char*>(out.TextPtr()), out.Length());
    for (uint8_t i = 0; i < form.Length(); ++i) {
        if (form[i + 1] == '*') text.append(reinterpret_cast<const char*>(title.TextPtr()), title.Length());
        else text.push_back(char(form[i + 1]));
    }
    // The length must fit one byte: uncapped, 300 characters would wrap to 44.
    out.AssignRaw(reinterpret_cast<const uint8_t*>(text.data()), uint8_t(std::min<size_t>(text.size(), 255)));
}

int16_t TOptionObjectItem::GetGoIndex() const {
    return mOptions != nullptr ? mOptions->GetDialogId() : kNoOptionsDialog;
}

void TOptionObjectItem::DoGo() {
    if (mOptions != nullptr) mOptions->RunDialog(mSituation, GetGoIndex());
}

void TOptionObjectItem::ReceiveMessage(TMessage* message) {
    // The null test keeps a row without a set from matching a null answer. Both pointers name the
    // same object, so they are cleared together; the null checks in the other methods then take
    // over.
    if (DyingBroadcaster(message) == mOptions && mOptions != nullptr) {
        mOptions = nullptr;
        mLabelOptions = nullptr;
        return;
    }
    const int32_t number = message->GetNumber();
    if (number == msg_OptionsEnabledChanged || number == msg_LabelsShownChanged) Invalidate();
}
