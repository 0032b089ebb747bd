#pragma once
// The popup menu control: a choice among the items of a menu, shown as an owner-drawn Win32
// "combobox" with its title in a static text to the left. Its value is the chosen item's
// number (1 = first); "-" items are separators the selection steps over. TComboBox is the
// same control whose combo can be edited (user value 100) and whose text follows the choice.
#include "foundation/core/lstring.h"
#include "framework/controls/win32_control.h"
#include "framework/layout/layout_object.h"
#include "toolbox/menu_resources.h"
#include <memory>

class LStaticText;

constexpr int16_t kPopupNoMenu = -12345;
constexpr int32_t kPopupEditableUserValue = 100;

class LPopupButton : public LWin32Control {
public:
    explicit LPopupButton(LStream* stream);
    LPopupButton(const PaneRecord& pane, int32_t valueMessage, int32_t value, int16_t menuID, int16_t titleWidth,
                 int16_t flags, int16_t textTraitsID, const LString& title, int32_t referenceValue,
                 int16_t initialItem);

    void InitFromMenuResource(int16_t initialItem);

    // ---- own virtual operations ----
    // Makes the title pane and the combo and fills it with the menu's items.
    virtual void BuildFromMenu(const MenuResource* menu);
    virtual void GetTitleRect(QDRect& rect);

    int16_t AppendItem(const LString& text);
    int16_t ItemCount() const;
    void GetItemText(int16_t item, LString& text) const;
    void OnSelectionChange();
    int16_t MeasureTitleWidth();

    void SetNumericValue(int32_t value) override;
    void PlaceNativeWindow(bool repaint) override;
    void OnShow() override;
    void OnHide() override;

    LStaticText* GetTitlePane() const { return mTitlePane; }
    int16_t GetMenuID() const { return mMenuID; }
    int16_t GetTitleWidth() const { return mTitleWidth; }
    bool IsFixedWidth() const { return mFixedWidth; }
    int16_t GetTextTraitsID() const { return mTextTraitsID; }
    const LStr255& GetTitle() const { return mTitle; }

protected:
    // Value and bounds stored without announcing; the value ends within the bounds.
    void StoreQuietly(int32_t value, int32_t minimum, int32_t maximum);

private:
    int16_t TextWidth(const unsigned char* text, int32_t length);

    LStaticText* mTitlePane = nullptr;   // belongs to the superview
    int16_t mTextTraitsID = 0;
    LStr255 mTitle;
    int16_t mMenuID = kPopupNoMenu;
    int16_t mTitleWidth = -1;
    bool mFixedWidth = false;
};

class TComboBox : public LPopupButton {
public:
    explicit TComboBox(LStream* stream);

    // ---- own virtual operation ----
    virtual void SelectAllText();
};

// Owner-drawn combo items of the popups, for the window procedures. Measuring answers true
// for combo items (12 pixels under id 4401, 16 under 4400); drawing answers true when it drew.
bool MeasureComboItem(MEASUREITEMSTRUCT& item);
bool DrawComboItem(const DRAWITEMSTRUCT& item);

// The combo notifications a popup hears: a selection moved, typed or taken as the list
// closes (or given up), and an edit.
inline bool IsPopupNotification(uint16_t notification) {
    return notification == CBN_SELCHANGE || notification == CBN_EDITCHANGE || notification == CBN_SELENDOK ||
           notification == CBN_SELENDCANCEL || notification == CBN_CLOSEUP;
}
// One of those of a popup's combo; false when the window carries no popup.
bool HandlePopupNotification(HWND combo, uint16_t notification);

// 'popm': pane record, control record, i16 kind (ignored), i16 text traits id, title,
// i32 reference value, i16 item field -> a fitted popup whose control value is the item
// field; it starts at item 1.
std::unique_ptr<LayoutObject> CreatePopupFromRecord(LStream& stream);
