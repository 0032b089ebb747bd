#pragma once
// TUnitDialog: the base of the unit editors, a dialog with a unit list ('LoLi') between an
// Add ('AddN') and a Remove ('Remo') button. Each kind of list says how a new unit is made
// and how a size reads. Missing panes leave their feature out.
#include <memory>

#include "framework/windows/dialog_box.h"

class LControl;
class TUnit;
class TUnitList;

inline constexpr PaneIDT kUnitListPaneID = 0x4C6F4C69;     // 'LoLi'
inline constexpr PaneIDT kAddUnitButtonID = 0x4164644E;    // 'AddN'
inline constexpr PaneIDT kRemoveUnitButtonID = 0x52656D6F; // 'Remo'
inline constexpr PaneIDT kUnitNamePaneID = 0x4E616D65;     // 'Name'
inline constexpr PaneIDT kUnitSizePaneID = 0x53697A65;     // 'Size'

class TUnitDialog : public LDialogBox {
public:
    explicit TUnitDialog(LStream* stream) : LDialogBox(stream) {}

    void OnCreationComplete() override;
    void ReceiveMessage(TMessage* message) override;

    virtual void AddNewUnit() = 0;
    virtual void FormatUnitValue(double value, LString& text) = 0;

    void SetupRemoveButton();
    TUnitList* GetUnitList() const { return mUnitList; }

    // Hands a new unit to the list; on success the list owns it and the editor shows it.
    template <class Unit>
    bool AdoptNewUnit(std::unique_ptr<Unit>& unit) {
        if (!AddToList(unit.get())) return false;
        unit.release();
        return true;
    }

    // Where the unit editors and their add-unit dialogs open: the top left of the last one
    // closed (-32768: where the layout puts them).
    static QDPoint GetEditorPlace();
    static void SetEditorPlace(QDPoint topLeft);
    static QDPoint GetNewUnitPlace();
    static void SetNewUnitPlace(QDPoint topLeft);

private:
    bool AddToList(TUnit* unit);

    TUnitList* mUnitList = nullptr;
};

// A new unit with no name, or blanks for one, would be a blank item of its menu: the user is
// told and the answer is true, so that the new-unit dialog stays.
bool RefuseUnnamedUnit(const TUnit& unit);
// Moves a dialog's window to a remembered top left (none yet: left where it is).
void MoveToRememberedPlace(LWindow& window, QDPoint place);
// The content's top left in screen coordinates.
QDPoint ContentTopLeft(const LWindow& window);
