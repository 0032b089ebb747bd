/*
 * Reads two kinds of titled group box from a layout stream and keeps the title control and the
 * group in step. Each constructor reads its fields in stream order, makes the title as a subpane
 * of the cluster and passes it to the shared adopting method, which has it report to the cluster.
 * The title carries the cluster's own pane id as its message number, so the cluster can recognise
 * its messages, update the group and then tell its own listeners. The cluster's value is the value
 * of its title control.
 */
#include "panels/widgets/clusters.h"

#include <memory>

#include "foundation/core/lstring.h"
#include "foundation/io/stream.h"
#include "framework/controls/buttons.h"
#include "framework/controls/popup_button.h"
#include "framework/drawing/text_traits.h"
#include "framework/layout/class_registry.h"
#include "render/port/tavrin_gdi.h"

namespace {

constexpr int32_t kTitleLeft = 11;
constexpr int16_t kTitleHeight = 20;
constexpr int16_t kCheckBoxExtraWidth = 20;
constexpr int16_t kPopupControlKind = 401;
// The gap in the top line starts 2 pixels left of the title, which stands at 11.
constexpr int16_t kGapStart = 9;
constexpr TRGBColor kEtchDark{0x9088, 0x9088, 0x9088};
constexpr TRGBColor kEtchLight{0xFFFF, 0xFFFF, 0xFFFF};

LStr255 ReadTitle(LStream& stream) {
    // Room for the length byte and the 255 characters a Pascal string can hold.
    unsigned char text[256] = {0};
    stream.ReadPascalString(text);
    LStr255 title(text);
    title.TranslateChars();
    return title;
}

PaneRecord TitleRecord(PaneIDT id, int16_t width) {
    PaneRecord record;
    record.paneID = id;
    record.width = width;
    record.height = kTitleHeight;
    record.visible = 1;
    record.enabled = 1;
    record.left = kTitleLeft;
    record.top = 0;
    return record;
}

// Makes the title controls inside the cluster, whatever view the layout is filling.
class StSuperView {
public:
    explicit StSuperView(LView* view) : mSaved(LPane::GetDefaultSuperView()) { LPane::SetDefaultSuperView(view); }
    // Runs at the end of the block that makes the title, so panes read later get their usual super
    // view again.
    ~StSuperView() { LPane::SetDefaultSuperView(mSaved); }

private:
    LView* mSaved;
};

}  // namespace

// ---- the box ----

TCluster::TCluster(LStream* stream) : LView(stream) {}

TCluster::~TCluster() = default;

int32_t TCluster::GetTitleMaximum() { return mTitleControl != nullptr ? mTitleControl->GetMaxValue() : 0; }

int32_t TCluster::GetNumericValue() const { return mTitleControl != nullptr ? mTitleControl->GetNumericValue() : 0; }

// Calls the virtual UpdateGroup itself, so the group follows even when the title control sends no
// message for the change.
void TCluster::SetNumericValue(int32_t value) {
    if (mTitleControl != nullptr) mTitleControl->SetNumericValue(value);
    UpdateGroup();
}

// Must run before the first SetNumericValue, which drops the value while there is no title
// control.
void TCluster::AdoptTitleControl(LControl* control, LListener* listener) {
    control->CompleteCreation();
    control->AttachListener(listener);
    mTitleControl = control;
}

// Draws each dark line again in white one pixel right and down, which makes the etched look. With
// a frame from 0,0 to 200,100, an ascent of 12 and a title 60 wide, the dark line runs from 9,12
// left to 0, down to 99, right to 199, up to 12 and back to 69, leaving 9 to 69 open for the
// title.
void TCluster::DrawContent() {
    TTavrinGDI& port = TTavrinGDI::Get();
    port.ResetPen();
    // The style has to be set before the metrics are read, since the ascent decides how far the
    // top line is lowered.
    ApplyTextStyleById(mTextStyle);
    FontMetricsRecord metrics;
    port.GetFontMetrics(metrics);
    QDRect title{};
    // Without a title the width is 0, so both ends of the top line meet at 9 and the box is
    // closed.
    const int16_t w = mTitleControl != nullptr && mTitleControl->GetFrameRectLocal(title) ? int16_t(title.right - title.left) : 0;
    QDRect frame;
    if (!GetFrameRectLocal(frame)) return;
    const int16_t left = frame.left, right = int16_t(frame.right - 1), bottom = int16_t(frame.bottom - 1);
    const int16_t top = int16_t(frame.top + metrics.ascent);
    const int16_t gapEnd = int16_t(left + kGapStart + w);
    port.SetDrawColor(&kEtchDark);
    port.MovePenTo(int16_t(left + kGapStart), top);
    port.DrawLineTo(left, top);
    port.DrawLineTo(left, bottom);
    port.DrawLineTo(right, bottom);
    port.DrawLineTo(right, top);
    port.DrawLineTo(gapEnd, top);
    port.SetDrawColor(&kEtchLight);
    port.MovePenTo(int16_t(left + kGapStart), int16_t(top + 1));
    port.DrawLineTo(int16_t(left + 1), int16_t(top + 1));
    port.DrawLineTo(int16_t(left + 1), int16_t(bottom - 1));
    port.MovePenTo(left, int16_t(bottom + 1));
    port.DrawLineTo(int16_t(right + 1), int16_t(bottom + 1));
    port.DrawLineTo(int16_t(right + 1), top);
    port.MovePenTo(int16_t(right - 1), int16_t(top + 1));
    port.DrawLineTo(gapEnd, int16_t(top + 1));
}

// ---- the check-box cluster ----

TClusteredCheckBox::TClusteredCheckBox(LStream* stream) : TCluster(stream) {
    const bool checked = stream->ReadByte() != 0;
    mTextStyle = stream->ReadShort();
    const LStr255 title = ReadTitle(*stream);
    // The title is measured in the style it will be drawn in, so the style comes first.
    ApplyTextStyleById(mTextStyle);
    const int16_t width = int16_t(TTavrinGDI::Get().MeasureText(reinterpret_cast<const char*>(title.TextPtr()),
                                                                 title.Length()) + kCheckBoxExtraWidth);
    LCheckBox* box = nullptr;
    {
        StSuperView inside(this);
        // The pane id is given twice: as the control's id and as the message number that
        // ReceiveMessage compares.
        box = new LCheckBox(TitleRecord(GetPaneID(), width), int32_t(GetPaneID()), checked ? 1 : 0, title, mTextStyle);
    }
    AdoptTitleControl(box, this);
    SetNumericValue(checked ? 1 : 0);
}

void TClusteredCheckBox::UpdateGroup() {
    if (mTitleControl == nullptr) return;
    // Just the value 1 switches the group on; any other value disables it.
    const bool on = mTitleControl->GetNumericValue() == 1;
    const TArray<LPane*>& panes = GetSubPanes();
    for (ArrayIndexT i = ArrayIndexT(panes.GetCount()); i >= 1; --i) {
        LPane* pane = nullptr;
        // The title is left out: disabled with the rest, the check box could not be clicked to
        // switch the group on again.
        if (!panes.FetchItemAt(i, pane) || pane == mTitleControl) continue;
        if (on) pane->EnablePane();
        else pane->DisablePane();
    }
}

void TClusteredCheckBox::OnCreationComplete() {
    TCluster::OnCreationComplete();
    UpdateGroup();
}

void TClusteredCheckBox::ReceiveMessage(TMessage* message) {
    if (message->GetNumber() != int32_t(GetPaneID())) return;
    // The panes are switched before the message goes on, so listeners find the group in its new
    // state.
    UpdateGroup();
    SendToListeners(message);
}

// ---- the popup cluster ----

TClusteredPopup::TClusteredPopup(LStream* stream) : TCluster(stream) {
    // Read as an unsigned byte, so that 200 stays 200 and does not become -56.
    const int16_t initial = int16_t(uint8_t(stream->ReadByte()));
    mTextStyle = stream->ReadShort();
    const LStr255 title = ReadTitle(*stream);
    const int16_t menuID = stream->ReadShort();
    // The popup's width comes from the stream, while the check box measures its title.
    const int16_t width = stream->ReadShort();
    LPopupButton* popup = nullptr;
    {
        StSuperView inside(this);
        popup = new LPopupButton(TitleRecord(GetPaneID(), width), int32_t(GetPaneID()), 0, menuID, -1,
                                 kPopupControlKind, mTextStyle, title, 0, initial);
    }
    AdoptTitleControl(popup, this);
    SetNumericValue(initial);
}

void TClusteredPopup::ReceiveMessage(TMessage* message) {
    if (message->GetNumber() != int32_t(GetPaneID())) return;
    UpdateGroup();
    SendToListeners(message);
}

void RegisterClusterClasses() {
    RegisterLayoutClass(kClusteredCheckBoxClassID, MakeLayoutObject<TClusteredCheckBox>);
    RegisterLayoutClass(kClusteredPopupClassID, MakeLayoutObject<TClusteredPopup>);
}
