/*
 * Makes a view stand in for one control pane: value, caption, text-traits and part-data calls go
 * down to the subpane, while its messages, clicks and redraw requests come back up through the
 * view. The constructor builds the subpane from the view's own stream, and the forwarding methods
 * rely on it from then on. Colour requests try the subpane's implementation first and climb to the
 * superview when it gives no answer.
 */
#include "framework/controls/control_view.h"
#include "framework/controls/control_imp.h"

LControlView::LControlView(LStream* stream, uint32_t implementationID) : LView(stream) {
    ControlRecord control;
    ReadControlRecord(*stream, control);
    PaneRecord record;
    record.paneID = -2;
    record.width = mWidth;
    record.height = mHeight;
    record.visible = 1;
    record.enabled = 1;
    for (uint8_t& edge : record.bindings) edge = 1;
    record.superViewID = -1;
    // The subpane is constructed while this view is the default superview; the earlier default is
    // then put back, so panes built later do not land in here.
    LView* saved = GetDefaultSuperView();
    SetDefaultSuperView(this);
    mSubPane = new LControlSubPane(record, control.messageNumber, control.value, control.minimum, control.maximum);
    SetDefaultSuperView(saved);
    mSubPane->SetUserValue(GetUserValue());
    mSubPane->MakeImplementation(implementationID, stream);
    mSubPane->AttachListener(this);
    LAttachable::SetDefaultHost(this);
}

LControlView::~LControlView() = default;

void LControlView::AddToValue(int32_t delta) { mSubPane->AddToValue(delta); }

void LControlView::SetPartData(int16_t part, uint32_t tag, int32_t size, const void* data) {
    mSubPane->SetPartData(part, tag, size, data);
}

void LControlView::GetPartData(int16_t part, uint32_t tag, int32_t bufferSize, void* buffer, int32_t& actualSize) {
    mSubPane->GetPartData(part, tag, bufferSize, buffer, actualSize);
}

void LControlView::SetTextTraitsID(int16_t id) { mSubPane->SetTextTraitsID(id); }
int16_t LControlView::GetTextTraitsID() const { return mSubPane->GetTextTraitsID(); }
int32_t LControlView::GetNumericValue() const { return mSubPane->GetNumericValue(); }
void LControlView::SetNumericValue(int32_t value) { mSubPane->SetNumericValue(value); }
LString& LControlView::GetCaption(LString& text) { return mSubPane->GetCaption(text); }
void LControlView::SetCaption(const LString& text) { mSubPane->SetCaption(text); }

void LControlView::ApplyWindowColours() {
    // mSubPane is still null while the constructor is building the subpane, so a colour request
    // arriving then goes straight to the superview.
    LControlImp* implementation = mSubPane != nullptr ? mSubPane->GetControlImp() : nullptr;
    if (implementation != nullptr && implementation->ApplyColours()) return;
    if (mSuperView != nullptr) mSuperView->ApplyWindowColours();
}

void LControlView::GetWindowColours(TRGBColor& fore, TRGBColor& back) {
    LControlImp* implementation = mSubPane != nullptr ? mSubPane->GetControlImp() : nullptr;
    if (implementation != nullptr && implementation->GetColours(fore, back)) return;
    if (mSuperView != nullptr) mSuperView->GetWindowColours(fore, back);
}

void LControlView::ReceiveMessage(TMessage* message) { SendToListeners(message); }

// ---- LControlSubPane --------------------------------------------------------------------------

LControlSubPane::LControlSubPane(const PaneRecord& pane, int32_t valueMessage, int32_t value, int32_t minimum,
                                 int32_t maximum)
    : LControlPane(pane, valueMessage, value, minimum, maximum) {}

void LControlSubPane::InvalidateFrame() {
    if (mSuperView != nullptr) mSuperView->InvalidateFrame();
}

void LControlSubPane::DrawPane(RgnHandle updateRegion, bool withSubpanes, bool withSelf) {
    // A call without a region is taken over by the superview, so the view is drawn along with its
    // control. The superview must pass a region on the way down, since a null one would come
    // straight back here.
    if (updateRegion == nullptr && mSuperView != nullptr)
        mSuperView->DrawPane(nullptr, true, true);
    else
        LControlPane::DrawPane(updateRegion, withSubpanes, withSelf);
}

void LControlSubPane::OnPartClicked(int16_t part) {
    if (auto* view = dynamic_cast<LControlView*>(mSuperView)) view->OnSubPaneClicked(part);
}
