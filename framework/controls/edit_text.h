#pragma once
// LEditText: a Win32 "edit" window behind a pane that is also a commander. Every typed
// character goes through the key handling first, where a key filter decides whether the
// native control takes it, the commander chain gets it (Tab, Return, Escape) or it is
// refused with a beep. The field's numeric value is its text read as a decimal number.
#include "foundation/core/lstring.h"
#include "foundation/messaging/periodical.h"
#include "framework/commander/commander.h"
#include "framework/controls/control.h"
#include "framework/controls/key_filters.h"
#include "framework/framework_commands.h"
#include <functional>
#include <string>
#include <windows.h>

// Layout attribute bits of an edit field.
enum : uint8_t { editAttr_AutoScroll = 0x20, editAttr_WordWrap = 0x40 };

class LEditText : public LControl, public LCommander, public LPeriodical {
public:
    explicit LEditText(LStream* stream);
    ~LEditText() override;

    // ---- own virtual operations ----
    virtual void SetMaxChars(int16_t maxChars);
    virtual void SetTextTraits(int16_t textTraitsID);
    virtual void SetKeyFilter(KeyFilterFunc filter);
    virtual void SelectAllText();
    virtual void AnnounceTextChange();
    // After the native control took a typed character.
    virtual void AfterKeyTyped();

    // ---- LPane ----
    void CreateNativeParts() override;
    // The native window lies 2 pixels below the frame's top.
    bool GetNativeFrameRect(QDRect& rect) override;
    int32_t GetNumericValue() const override;
    LString& GetCaption(LString& text) override;
    void SetNumericValue(int32_t value) override;
    void OnClick(SMouseDownEvent&) override {}   // the native control tracks its own mouse
    void DrawContent() override;
    void OnHide() override;
    void OnDisable() override;

    // ---- LCommander ----
    bool HandleCommand(CommandT command, void* parameter) override;
    bool HandleKey(const ToolboxEventRecord& event) override;
    void FocusNativeWindow() override;
    // The field's leave action runs, unless the field is left by a cancel.
    void OnResignTarget() override;

    // What a dialog checks when the user leaves the field (Tab, a click elsewhere, OK).
    void SetLeaveAction(std::function<void()> action) { mLeaveAction = std::move(action); }
    bool HasLeaveAction() const { return bool(mLeaveAction); }
    // The message being handled cancels its window (Escape, or a click on its Cancel
    // button): a field left by it reads nothing the user typed there.
    static bool IsLeftByCancel();
    // The cancelling message closes a window that has no Cancel (StLeftWithoutCancel): a field
    // left by it keeps what it takes and quietly drops what it would refuse.
    static bool IsLeftByQuietClose();
    // While one lives, no field is left by a cancel: a window without one (Preferences, whose
    // fields keep their values as they change) closes on Escape as by its close box.
    class StLeftWithoutCancel {
    public:
        StLeftWithoutCancel() : mWas(sLeftWithoutCancel) { sLeftWithoutCancel = true; }
        ~StLeftWithoutCancel() { sLeftWithoutCancel = mWas; }
        StLeftWithoutCancel(const StLeftWithoutCancel&) = delete;
        StLeftWithoutCancel& operator=(const StLeftWithoutCancel&) = delete;

    private:
        bool mWas;
    };

    // ---- LPeriodical ----
    void Tick(ToolboxEventRecord*) override {}

    void SetText(const void* bytes, int32_t length);
    void GetText(char* buffer, int32_t capacity, int32_t& length);
    // The text in the system code page. The control holds what was pasted as Unicode; it is
    // read so, with Greek letters spelled out, where a read in the code page gives '?'.
    std::string GetCodePageText() const;

    KeyFilterFunc GetKeyFilter() const { return mKeyFilter; }
    int16_t GetMaxChars() const { return mMaxChars; }
    uint8_t GetAttributes() const { return mAttributes; }

    // The replacement window procedure of every edit field.
    static LRESULT CALLBACK NativeWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static inline bool sLeftWithoutCancel = false;
    LRESULT HandleNativeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnNativeChar(HWND window, WPARAM wParam, LPARAM lParam);
    void OnNativeWheel(WPARAM wParam);
    void MakeNativeWindow();
    void ResignTargetIfOnDuty();

    uint8_t mAttributes = 0;
    LStr255 mInitialText;
    KeyFilterFunc mKeyFilter = nullptr;
    std::function<void()> mLeaveAction;
    int16_t mMaxChars = 0;
    int16_t mTextTraitsID = 0;
    bool mFramed = false;
    bool mWordWrap = false;
};

// The event record the field's key handling sees for a typed character: only the
// character and the modifiers held now; Escape carries its key code so that dialogs know it.
ToolboxEventRecord MakeEditKeyEvent(uint8_t character, uint16_t modifiers);

// EN_UPDATE of an edit window: its field announces the change. False when the window
// carries no field of its own.
bool AnnounceEditFieldUpdate(HWND control);

// Before a dialog applies its OK: every field under the view left with a text it does not
// take is refused (pulled in or put back) and the user told at once, while the dialog is
// still up, so that it can stay open. True when one was refused. The number fields supply
// the check (SetFieldRefusalCheck); without one nothing is refused.
using FieldRefusalCheck = bool (*)(LView& root);
void SetFieldRefusalCheck(FieldRefusalCheck check);
bool RefuseFieldsBeforeOK(LView& root);
