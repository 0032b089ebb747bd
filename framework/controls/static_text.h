#pragma once
// A title the framework draws itself, wrapped into the frame with the face, colour and
// justification of its text traits. It has no native window of its own.
#include "foundation/core/lstring.h"
#include "framework/controls/control.h"

class LStaticText : public LControl {
public:
    explicit LStaticText(LStream* stream);
    // A silent control: value message, value and bounds all 0.
    LStaticText(const PaneRecord& pane, const LString& title, int16_t textTraitsID);

    LString& GetCaption(LString& text) override;
    void SetCaption(const LString& text) override;
    void DrawContent() override;

    int16_t GetTextTraitsID() const { return mTextTraitsID; }
    const LStr255& GetTitle() const { return mTitle; }

private:
    void SyncNativeText();

    LStr255 mTitle;
    int16_t mTextTraitsID = 0;
};
