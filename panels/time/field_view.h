#pragma once
// TFieldView: a view of small keyboard-editable fields drawn inside one sunken edit box,
// with an optional picture button at its right end. One field at a time is the target;
// keys, clicks, commands and a linked control's messages step or retype that field's part
// of a value the concrete view keeps, and the view writes it back to its model.
// TField: one such field; it holds no value of its own.
#include "foundation/messaging/broadcaster.h"
#include "framework/commander/commander.h"
#include "framework/views/view.h"
#include "panels/panel_messages.h"
#include "scene/options/scene_association.h"
#include "scene/scene_commands.h"
#include <cstdint>
#include <vector>

class LControl;
class LStream;
class TField;
class TFieldTabGroup;
class TScene;
class TSituation;
class TTexture;

inline constexpr int16_t kFieldCursorID = 309;
// Digits typed within the application's typing timeout extend one entry.
uint32_t TypingTimeoutTicks();
// The field's entry goes on: it holds the keyboard and its last key came within the timeout.
bool EntryGoesOn(const TField* field);
// Digits typed into a whole-number field were pulled in to fit from low to high: said once
// the entry has ended.
void TellWholeNumberPulledIn(int32_t low, int32_t high);

class TFieldView : public LView, public LCommander, public LListener, public TSceneAssociationMixin {
public:
    explicit TFieldView(LStream* stream);
    ~TFieldView() override;

    // ---- virtual operations the view adds, in slot order ----
    virtual void ApplyEditedValue(bool immediately) = 0;
    virtual void RefreshFromValue() = 0;
    virtual void SetPictureHelp(int16_t listID, int16_t index);
    virtual void PictureClicked(SMouseDownEvent& event) {}
    virtual void DrawDecorations() {}
    virtual TTexture* GetPicture(bool active, int16_t& width);
    virtual void GetPictureIds(int16_t& activeItem, int16_t& inactiveItem, int16_t& width);
    // A printable character that no field of the view takes: true when the view tells the
    // user of it; otherwise the field beeps. Either way the key goes no further.
    virtual bool RefuseTypedCharacter(TField&) { return false; }
    // The fields Ctrl+A selects from the given one, in typing order: by default every field
    // of the field's tab group.
    virtual std::vector<TField*> FieldsSelectedWith(TField& field) const;

    // ---- framework operations ----
    void ReceiveMessage(TMessage* message) override;
    void OnGoOnDuty(LCommander* newTarget) override;
    void OnGoOffDuty() override;
    void OnClick(SMouseDownEvent& event) override;
    void DrawContent() override;
    void OnCreationComplete() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnEnable() override;
    void OnDisable() override;

    // The target when it is one of this view's fields.
    TField* GetFocusedField() const;
    bool HasFocus() const { return mHasFocus; }
    LControl* GetLinkedControl() const { return mLinkedControl; }
    // The associated scene and its situation (null without them).
    TScene* GetScene() const;
    TSituation* GetSituation() const;
    // Steps the field and then applies, refreshes and redraws as a key or command does.
    void StepField(TField& field, bool up, bool immediately);
    // Ctrl+A: the fields selected with this one all show the highlight and the first takes
    // the keys, so that typing replaces the value from its first part.
    void SelectAllFields(TField& from);
    // Selects the given fields, the first taking the keys for a new entry.
    void SelectFields(std::vector<TField*> fields);
    // The next key, a click or leaving ends the selection: the target alone is highlighted.
    void EndFieldSelection();
    bool IsFieldSelected(const TField* field) const;
    // A press on a field dragged over others selects the fields between, as Ctrl+A does:
    // the leftmost takes the keys.
    void TrackFieldDrag(TField& pressed);
    // The help pair every field of the view answers with (none until set).
    void SetFieldHelpString(int16_t listID, int16_t index);
    // The fields' help text; false while no pair is set or the item is empty.
    bool GetFieldHelpString(LString& text) const;
    // Tab past the last field (Shift+Tab before the first) goes to the next field view of the
    // same superview, in its pane order and round, whose fields take it: true when one did.
    bool PassTabToNeighbour(bool backward);

protected:
    // Makes a field of the view's own in code: the record's pane id and frame, visible and
    // enabled, its superview and supercommander the view.
    static PaneRecord FieldRecord(PaneIDT id, int16_t left, int16_t top, int16_t width, int16_t height);
    // The supercommander of the view's fields, made on first use: its tab group, so that Tab
    // moves among them and on to the next field view, never up to the window, where Tab may
    // mean something else (the sky steps its clock to the next rise or set).
    LCommander* FieldTabGroup();

private:
    bool mDrawFrame = true;
    int32_t mLinkedControlID = 0x7FFF;
    bool mHasFocus = false;
    LControl* mLinkedControl = nullptr;
    TTexture* mActivePicture = nullptr;
    TTexture* mInactivePicture = nullptr;
    int16_t mHelpList = 0x7FFF;
    int16_t mHelpIndex = 0x7FFF;
    int16_t mFieldHelpList = 0x7FFF;
    int16_t mFieldHelpIndex = 0x7FFF;
    std::vector<TField*> mSelectedFields;   // not owned: subpanes of the view
    TFieldTabGroup* mTabGroup = nullptr;     // owned as a subcommander
};

class TField : public LPane, public LCommander {
public:
    // Under the default superview (the owner view) and the given supercommander.
    TField(const PaneRecord& record, LCommander* super);
    ~TField() override;

    // ---- virtual operations the field adds, in slot order ----
    // True when the edited value changed and must be applied.
    virtual bool StepUp() = 0;
    virtual bool StepDown() = 0;
    // True when the character was taken.
    virtual bool TypeChar(char c, bool fresh) = 0;
    // A character the field takes although it changes nothing now (the era's letter of the
    // era shown).
    virtual bool TakesWithoutChange(char) const { return false; }

    bool HandleKey(const ToolboxEventRecord& event) override;
    bool HandleCommand(CommandT command, void* parameter) override;
    void FocusNativeWindow() override;
    void OnResignTarget() override;
    void OnClick(SMouseDownEvent& event) override;
    void SetPaneCursor(QDPoint point, const ToolboxEventRecord& event, RgnHandle region) override;
    // The owner view's field help.
    bool GetHelpString(int32_t context, LString& text) override;

    TFieldView* GetOwnerView() const { return mOwner; }
    uint32_t GetLastKeyTime() const { return mLastKeyTime; }
    // The next typed character starts a new entry.
    void StartNewEntry();
    // The digits typed in this entry so far are zeros.
    bool TypedOnlyZeros() const { return mLeadingZero; }

protected:
    // The highlight of the target field, or white; the text colour to match.
    void DrawFieldBackground();

private:
    TFieldView* mOwner = nullptr;
    uint32_t mLastKeyTime = 0;
    bool mLeadingZero = false;   // the entry so far is zeros
};
