#pragma once
// TEnclosureEditor ('EncE'): the dialog in which the title and the text (a web link's
// address, a note's words) of one link are edited. OK takes both fields into the link, which
// marks it changed; a text of 240 bytes or more is kept, only the title changes.
#include <cstdint>

#include "framework/windows/dialog_box.h"

class TEnclosure;

inline constexpr uint32_t kEnclosureEditorClassID = 0x456E6345;   // 'EncE'
inline constexpr int16_t kEnclosureEditorLayout = 3170;
inline constexpr int16_t kLinkEditedSound = 9090;
inline constexpr int16_t kLinkEditCancelledSound = 9052;

class TEnclosureEditor : public LDialogBox {
public:
    explicit TEnclosureEditor(LStream* stream);
    ~TEnclosureEditor() override;

    // 900 takes the fields into the link, 901 leaves it; either closes the dialog.
    void ReceiveMessage(TMessage* message) override;

    // The link to edit (not owned; it must outlive the dialog); the fields show its title
    // and text.
    void SetLink(TEnclosure* link);
    TEnclosure* GetLink() const { return mLink; }

    // A shown editor for the link, or null when the layout gives none.
    static TEnclosureEditor* Open(TEnclosure* link, LCommander* super);

private:
    void TakeFields();

    TEnclosure* mLink = nullptr;
    bool mClosing = false;
};

void RegisterEnclosureEditorClass();
