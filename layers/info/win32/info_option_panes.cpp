// The overlay set's page of an options view: its check boxes, the corner's radio buttons
// and the notes field, and what each of them changes.
#include <algorithm>
#include <string>

#include "framework/controls/control.h"
#include "framework/controls/edit_text.h"
#include "framework/views/view.h"
#include "layers/info/info_options.h"

namespace {

// Gives null both when the view has no pane of that id and when the pane is of another type, so
// callers test a single pointer.
template <class T>
T* PaneIn(LView& view, int32_t id) {
    return dynamic_cast<T*>(view.FindPaneWithId(PaneIDT(id)));
}

void SetValue(LView& view, int32_t id, int32_t value) {
    if (auto* control = PaneIn<LControl>(view, id)) control->SetNumericValue(value);
}

void EnableIf(LView& view, int32_t id, bool on) {
    if (LPane* pane = view.FindPaneWithId(PaneIDT(id))) on ? pane->EnablePane() : pane->DisablePane();
}

// The overlay's own options take a change only while the overlay shows: they grey with it and
// keep their values; the notes field also waits for its box.
void EnableOwnOptions(LView& view, bool overlayOn, bool notesOn) {
    // The range stops just short of the notes field, which needs both conditions. With the overlay
    // on and the notes box off, the loop enables its panes and the next line disables the field.
    // Any control given an id inside this range greys with the overlay.
    for (int32_t id = kInfoFirstPagePane; id < kInfoNotesFieldPane; ++id) EnableIf(view, id, overlayOn);
    EnableIf(view, kInfoNotesFieldPane, overlayOn && notesOn);
}

// Climbs from a control to its outermost view, so that panes lying in other branches are found
// too. A pane with no super view gives null, which callers must test.
LView* RootOf(LPane& pane) {
    LView* view = pane.GetSuperView();
    while (view != nullptr && view->GetSuperView() != nullptr) view = view->GetSuperView();
    return view;
}

}  // namespace

void TInfoOptions::AttachPanes(LView& view) {
    SetOnOffPaneId(kInfoOnOffPane);
    SetLabelViewPaneId(kInfoLabelViewPane);
    TLabelOptions::AttachPanes(view);
    AttachOptionFieldPanes(*this, view, Fields());
    // The four corner buttons and the notes field are attached one by one, in addition to the
    // panes of Fields().
    for (int32_t id = kInfoFirstCornerPane; id < kInfoFirstCornerPane + 4; ++id)
        option_fields::AttachFieldPane(*this, view, id);
    option_fields::AttachFieldPane(*this, view, kInfoNotesFieldPane);
}

void TInfoOptions::UpdatePanes(LView& view) {
    SetOnOffPaneId(kInfoOnOffPane);
    SetLabelViewPaneId(kInfoLabelViewPane);
    TLabelOptions::UpdatePanes(view);
    UpdateOptionFieldPanes(*this, view, Fields());
    // Listening stops while the controls are filled, or setting a value could come back through
    // ReceiveMessage as if the user had made the change. The earlier state is restored at the end,
    // not simply switched on.
    const bool listening = IsListening();
    StopListening();
    // The corner's number is also the offset of its button's id, so the order of the corners and
    // the order of the ids must stay the same.
    for (int16_t corner = kTopLeft; corner <= kBottomRight; ++corner)
        SetValue(view, kInfoFirstCornerPane + corner, mCorner == corner ? 1 : 0);
    if (auto* field = PaneIn<LEditText>(view, kInfoNotesFieldPane))
        if (mNotes) field->SetText(mNotes->data(), int32_t(mNotes->size()));
    EnableOwnOptions(view, IsEnabled(), Get(kShowNotes));
    SetListening(listening);
}

// A message takes one of three routes: the notes field, a pane TakePaneValue accepts, or the base
// class. Only the first two reach the redraw at the end.
void TInfoOptions::ReceiveMessage(TMessage* message) {
    if (DyingBroadcaster(message) != nullptr) {
        TLabelOptions::ReceiveMessage(message);
        return;
    }
    const int32_t number = message->GetNumber();
    // Controls send themselves, as a pane, in the second value.
    auto* sender = reinterpret_cast<LControl*>(message->GetSecondValue());
    if (number == kInfoNotesFieldPane) {
        auto* field = dynamic_cast<LEditText*>(sender);
        if (field == nullptr) return;
        std::string text(kInfoNotesCapacity, '\0');
        int32_t length = 0;
        field->GetText(text.data(), int32_t(text.size()), length);
        // The reported length is held between 0 and kInfoNotesMaxLength before the buffer is cut
        // to it; a length of 5 keeps five characters and drops the zero filling.
        text.resize(size_t(std::clamp<int32_t>(length, 0, int32_t(kInfoNotesMaxLength))));
        SetNotes(text);
    } else if (TakePaneValue(number, message->GetFirstValue())) {
        if (number == kInfoNotesBoxPane && sender != nullptr)
            if (LView* root = RootOf(*sender)) EnableOwnOptions(*root, IsEnabled(), Get(kShowNotes));
    } else {
        // The base class goes first, so that IsEnabled() below is read after it has handled the
        // switch.
        TLabelOptions::ReceiveMessage(message);
        if (number == kInfoOnOffPane && sender != nullptr)
            if (LView* root = RootOf(*sender)) EnableOwnOptions(*root, IsEnabled(), Get(kShowNotes));
        return;
    }
    RedrawAssociatedScene();
}
