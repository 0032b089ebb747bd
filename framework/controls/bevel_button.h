#pragma once
// A black button the framework draws itself that opens a native popup menu built from a
// menu of the resource file. Its value is its menu id until an item is chosen, then the
// identifier of the last chosen item (items carry their numbers, from 1).
#include "framework/controls/control.h"
#include <windows.h>

class LBevelButton : public LControl {
public:
    explicit LBevelButton(LStream* stream);
    ~LBevelButton() override;
    LBevelButton(const LBevelButton&) = delete;
    LBevelButton& operator=(const LBevelButton&) = delete;

    void OnRightMouseDown(SMouseDownEvent& event) override;
    void OnClick(SMouseDownEvent& event) override;
    void DrawContent() override;

    // ---- own virtual operations ----
    virtual void SetMenuValue(int32_t value);
    virtual int16_t GetMenuValue() const;

    HMENU GetNativeMenu() const { return mMenu; }
    int16_t GetMenuID() const { return mMenuID; }

private:
    void ShowMenu();
    // Stored as given, not clamped; announced only when asked.
    void StoreValue(int32_t value);

    HMENU mMenu = nullptr;
    int16_t mMenuID = 0;
};
