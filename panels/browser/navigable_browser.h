#pragma once
// TNavigableBrowser: the commander part of the browsers that take keys. Home, End, the
// arrows and the page keys move the selection, Backspace removes the selected row where the browser allows
// it, and printing characters collect into a typed text that selects the matching row
// once a second has passed without another key. TNavTableTypingTimeout collects them.
#include "foundation/core/lstring.h"
#include "foundation/messaging/periodical.h"
#include "framework/commander/commander.h"
#include <memory>

class TDataBrowser;
class TNavigableBrowser;

class TNavTableTypingTimeout : public LPeriodical {
public:
    TNavTableTypingTimeout(TNavigableBrowser* owner, uint32_t delay) : mOwner(owner), mDelay(delay) {}
    ~TNavTableTypingTimeout() override;

    void AddChar(unsigned char c);
    void Restart();
    void Reset();
    void Tick(ToolboxEventRecord* event) override { Task(event); }
    void Task(ToolboxEventRecord* event);

    const LString& GetTyped() const { return mTyped; }
    uint32_t GetDeadline() const { return mDeadline; }

private:
    LStr255 mTyped;
    TNavigableBrowser* mOwner;
    uint32_t mDelay;
    uint32_t mDeadline = 0;
};

class TNavigableBrowser : public LCommander {
public:
    explicit TNavigableBrowser(TDataBrowser* browser);
    ~TNavigableBrowser() override;

    bool HandleCommand(CommandT command, void* parameter) override;
    void GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                          unsigned char* itemText) override;
    bool HandleKey(const ToolboxEventRecord& event) override;
    // The keys come through the browser's window: a field of that window that held the
    // keyboard gives it up.
    void FocusNativeWindow() override;
    void OnResignTarget() override;

    virtual void AddTypedChar(unsigned char c);
    virtual void HandleNavigationKey(const ToolboxEventRecord& event);
    virtual void SelectByTypedText(const LString& text);
    // The typed text that has not yet selected a row (empty when none); it will not select one
    // later: the caller settles it now.
    LStr255 TakePendingTyping();
    // Page Down (direction 1) or Page Up (-1).
    void PageBy(int direction);
    void ShowFirstRowWhole(int direction);

    TNavTableTypingTimeout* GetTypingTimeout() const { return mTypingTimeout.get(); }

private:
    TDataBrowser* mBrowser;
    std::unique_ptr<TNavTableTypingTimeout> mTypingTimeout;
};
