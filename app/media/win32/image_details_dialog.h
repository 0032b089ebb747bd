#pragma once
// TImageDetailsDialog ('ImDe', layout 3077): the names, type, magnitude, distance and
// transparency of the image the editor edits. Type, transparency and magnitude change the
// image as their panes report; the names and distance on OK. A name another image of the
// list has is refused with an alert and the dialog stays. A magnitude or distance that is
// no number is refused too (the field keeps its old value).
#include "app/media/image_details.h"
#include "framework/windows/dialog_box.h"

class TImageEditor;
class TImageObject;

inline constexpr uint32_t kImageDetailsClassID = 0x496D4465;   // 'ImDe'
inline constexpr int16_t kImageDetailsLayout = 3077;

class TImageDetailsDialog : public LDialogBox {
public:
    explicit TImageDetailsDialog(LStream* stream);
    ~TImageDetailsDialog() override;

    void ReceiveMessage(TMessage* message) override;
    // True when the dialog may close.
    bool Apply();

    // A new dialog on the editor's image; null when the layout gives none.
    static TImageDetailsDialog* Open(TImageEditor& editor);
    const TImageEditor* GetEditor() const { return mEditor; }

private:
    void SetUp(TImageEditor& editor);
    void FillFields();
    TImageObject* Image() const;
    TImageFieldReading ReadMagnitudeField();
    void ReadText(uint32_t pane, LStr255& out);
    void SetText(uint32_t pane, const LString& text);

    TImageEditor* mEditor = nullptr;   // the dialog listens for its end
    LStr255 mName, mCommonName, mDesignation, mDistance;
};

void RegisterImageDetailsDialog();
// The editor's dialogs close with it.
void CloseImageDetailsOf(const TImageEditor& editor);
