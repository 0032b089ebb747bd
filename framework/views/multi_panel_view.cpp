#include "framework/views/multi_panel_view.h"
#include "foundation/io/stream.h"
#include "framework/commander/commander.h"
#include "framework/registry/layout_creation.h"
#include <algorithm>

LMultiPanelView::LMultiPanelView(LStream* stream) : LView(stream) {
    const uint16_t count = stream->ReadUShort();
    for (uint16_t i = 0; i < count; ++i) AddPanelLayout(stream->ReadShort(), nullptr, 0xFFFF);
    mCurrentIndex = std::min<uint16_t>(stream->ReadUShort(), GetPanelCount());
    mSwitchMessage = stream->ReadLong();
    const bool listen = stream->ReadUByte() != 0;
    if (listen)
        if (auto* broadcaster = dynamic_cast<LBroadcaster*>(mSuperView)) broadcaster->AttachListener(this);
}

LMultiPanelView::~LMultiPanelView() = default;

void LMultiPanelView::OnCreationComplete() {
    if (mCurrentIndex != 0) RevealPanel(mCurrentIndex);
}

void LMultiPanelView::ReceiveMessage(TMessage* message) {
    if (message->GetNumber() == mSwitchMessage) BringPanelForward(uint16_t(message->GetFirstValue()), false);
}

LPane* LMultiPanelView::PanelAt(uint16_t index) const { return IsValidIndex(index) ? mPanels[index - 1u].pane : nullptr; }

void LMultiPanelView::AddPanelLayout(int16_t layoutID, LPane* pane, uint16_t position) {
    const size_t at = std::clamp<size_t>(position == 0 ? 1 : position, 1, mPanels.size() + 1);
    mPanels.insert(mPanels.begin() + ptrdiff_t(at - 1), SPanelAndID{pane, layoutID});
    // The same panel stays current.
    if (mCurrentIndex != 0 && at <= mCurrentIndex) ++mCurrentIndex;
}

LPane* LMultiPanelView::RemovePanel(uint16_t index) {
    if (!IsValidIndex(index)) return nullptr;
    LPane* pane = mPanels[index - 1u].pane;
    mPanels.erase(mPanels.begin() + (index - 1));
    if (index < mCurrentIndex)
        --mCurrentIndex;
    else if (index == mCurrentIndex)
        mCurrentIndex = 0;   // the removed pane is the caller's now: nothing else to show
    return pane;
}

void LMultiPanelView::BringPanelForward(uint16_t index, bool deleteOld) {
    if (index > GetPanelCount() || index == mCurrentIndex) return;
    if (IsValidIndex(mCurrentIndex)) {
        SPanelAndID& old = mPanels[mCurrentIndex - 1u];
        if (old.pane != nullptr) {
            old.pane->HidePane();
            if (deleteOld) {
                delete old.pane;
                old.pane = nullptr;
            }
        }
    }
    // The old panel's area is repainted before the new one shows.
    DrawPane(nullptr, true, true);
    mCurrentIndex = index;
    if (index != 0) RevealPanel(index);
}

LPane* LMultiPanelView::BuildPanel(uint16_t index) {
    if (!IsValidIndex(index)) return nullptr;
    SPanelAndID& entry = mPanels[index - 1u];
    if (entry.pane != nullptr) return entry.pane;
    if (entry.layoutID == 0) return nullptr;
    LPane* built = nullptr;
    try {
        built = CreatePaneFromLayout(entry.layoutID, this, LCommander::GetDefaultCommander());
    } catch (...) {
        built = nullptr;   // an empty area; the next switch tries again
    }
    // Building may have changed the table (a panel's own creation code); look again.
    if (IsValidIndex(index)) mPanels[index - 1u].pane = built;
    // A panel built ahead of its turn waits hidden: all of them shown at once lay over one
    // another (the finder indicator dialogs' three places).
    if (built != nullptr && index != mCurrentIndex) built->HidePane();
    return built;
}

void LMultiPanelView::BuildAllPanels() {
    for (uint16_t i = 1; i <= GetPanelCount(); ++i) BuildPanel(i);
}

void LMultiPanelView::ReplacePanelEntry(int16_t layoutID, LPane* pane, uint16_t index, bool deleteOld) {
    if (!IsValidIndex(index)) return;
    LPane* former = mPanels[index - 1u].pane;
    mPanels[index - 1u] = SPanelAndID{pane, layoutID};
    if (deleteOld && former != pane) {
        delete former;
        former = nullptr;
    }
    if (index != mCurrentIndex) return;
    if (former != nullptr && former != pane) former->HidePane();
    RevealPanel(index);
}

void LMultiPanelView::RevealPanel(uint16_t index) {
    if (LPane* pane = BuildPanel(index)) pane->ShowPane();
}
