#pragma once
// Check boxes, radio buttons and push buttons: Win32 "button" windows behind valued panes.
#include "foundation/core/lstring.h"
#include "framework/controls/win32_control.h"
#include "framework/framework_messages.h"

// What the check box, radio button and push button read after the control record.
struct ButtonTitleRecord {
    int16_t kind = 0;   // ignored
    int16_t textTraitsID = 0;
    LStr255 title;
};
void ReadButtonTitleRecord(LStream& stream, ButtonTitleRecord& record);

class LCheckBox : public LWin32Control {
public:
    explicit LCheckBox(LStream* stream);
    LCheckBox(const PaneRecord& pane, int32_t valueMessage, int32_t value, const LString& title, int16_t textTraitsID);

    void CreateNativeParts() override;
    void SetNumericValue(int32_t value) override;
    void OnPartTracking(int16_t part, bool inside, bool wasInside) override;

    int16_t GetTextTraitsID() const { return mTextTraitsID; }
    const LStr255& GetTitle() const { return mTitle; }

protected:
    // The native window of the given button style and id, checked when the value is 1.
    void MakeCheckableWindow(DWORD buttonStyle, uint16_t childId);
    void ShowCheckState(int32_t value);

    LStr255 mTitle;
    int16_t mTextTraitsID = 0;
};

class LRadioButton : public LCheckBox {
public:
    explicit LRadioButton(LStream* stream);
    LRadioButton(const PaneRecord& pane, int32_t valueMessage, int32_t value, const LString& title,
                 int16_t textTraitsID);

    void CreateNativeParts() override;
    void SetNumericValue(int32_t value) override;
};

class LPushButton : public LWin32Control {
public:
    explicit LPushButton(LStream* stream);
    LPushButton(const PaneRecord& pane, int32_t valueMessage, int32_t value, const LString& title,
                int16_t textTraitsID, bool isDefault = false);

    void CreateNativeParts() override;
    void OnPartClicked(int16_t part) override;
    void OnPartTracking(int16_t part, bool inside, bool wasInside) override;

    void SetDefaultButton(bool isDefault, bool refresh);
    bool IsDefaultButton() const { return mDefault; }
    const LStr255& GetTitle() const { return mTitle; }

private:
    LStr255 mTitle;
    int16_t mTextTraitsID = 0;
    bool mDefault = false;
};
