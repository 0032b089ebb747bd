/*
 * Edits one link's title and text in a layout dialog. Open builds the dialog, SetLink fills the
 * two fields, and ReceiveMessage takes them back into the link or drops them before it closes. The
 * link is borrowed throughout, and mClosing keeps a second message from starting the close again.
 */
#include "plugins/builtin_links/enclosure_editor.h"

#include <memory>

#include "framework/controls/edit_text.h"
#include "framework/framework_messages.h"
#include "framework/layout/class_registry.h"
#include "framework/windows/dialog_handler.h"
#include "plugins/links/enclosures.h"
#include "toolbox/sound.h"

namespace {

constexpr PaneIDT kTitleFieldID = 0x5469746C;   // 'Titl'
constexpr PaneIDT kTextFieldID = 0x55524C65;    // 'URLe'
// A note's text may be longer than one field holds.
constexpr int32_t kLongestFieldText = 32000;

}  // namespace

TEnclosureEditor::TEnclosureEditor(LStream* stream) : LDialogBox(stream) {}

TEnclosureEditor::~TEnclosureEditor() { mClosing = true; }

void TEnclosureEditor::SetLink(TEnclosure* link) {
    mLink = link;
    // A null link leaves the fields as they are, and TakeFields then changes nothing.
    if (link == nullptr) return;
    if (auto* title = dynamic_cast<LEditText*>(FindPaneWithId(kTitleFieldID))) {
        LStr255 text;
        link->GetTitle(text);
        title->SetText(text.TextPtr(), text.Length());
    }
    if (auto* field = dynamic_cast<LEditText*>(FindPaneWithId(kTextFieldID))) {
        std::unique_ptr<char[]> text(new char[kLongestFieldText]);
        // The size goes in as the room in the buffer and comes back as the bytes used. "abc" comes
        // back as 4 with its closing zero and is cut to 3, so the zero does not become part of the
        // field's text.
        int32_t size = kLongestFieldText;
        link->CopyText(text.get(), size);
        // CopyText counts the closing zero when it fits.
        if (size > 0 && text[size_t(size - 1)] == 0) --size;
        field->SetText(text.get(), size);
    }
}

TEnclosureEditor* TEnclosureEditor::Open(TEnclosure* link, LCommander* super) {
    auto* editor = OpenLayoutDialog<TEnclosureEditor>(kEnclosureEditorLayout, super);
    if (editor == nullptr) return nullptr;
    editor->SetLink(link);
    editor->ShowPane();
    return editor;
}

// The fields are read before PerformClose, while the dialog still has its panes. Messages other
// than OK and Cancel go to the base class and do not close the dialog here.
void TEnclosureEditor::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    if (number == msg_OK) {
        TakeFields();
    } else if (number == msg_Cancel) {
        PlaySoundResource(kLinkEditCancelledSound);
    } else {
        LDialogBox::ReceiveMessage(message);
        return;
    }
    if (!mClosing) {
        // Set before the call, so a message that arrives during the close cannot close the dialog
        // a second time.
        mClosing = true;
        PerformClose();
    }
}

void TEnclosureEditor::TakeFields() {
    auto* title = dynamic_cast<LEditText*>(FindPaneWithId(kTitleFieldID));
    // Without a title field or a link neither part is taken and no sound plays, yet the dialog
    // still closes.
    if (title == nullptr || mLink == nullptr) return;
    // Judged before the new text is taken: a long text stays as it is.
    const bool textEditable = mLink->IsTextEditable();
    char buffer[256];
    int32_t length = 0;
    title->GetText(buffer, int32_t(sizeof buffer), length);
    mLink->SetTitle(LStr255(buffer, uint8_t(length)));
    if (auto* field = dynamic_cast<LEditText*>(FindPaneWithId(kTextFieldID)); field != nullptr && textEditable) {
        std::unique_ptr<char[]> text(new char[kLongestFieldText]);
        // The field holds at most 32000 bytes of the text, so writing back a longer one would cut
        // it; textEditable guards against that.
        field->GetText(text.get(), kLongestFieldText, length);
        mLink->SetText(text.get(), length);
    }
    PlaySoundResource(kLinkEditedSound);
}

void RegisterEnclosureEditorClass() {
    RegisterLayoutClass(kEnclosureEditorClassID, [](LStream& stream) -> std::unique_ptr<LayoutObject> {
        return std::make_unique<TEnclosureEditor>(&stream);
    });
}
