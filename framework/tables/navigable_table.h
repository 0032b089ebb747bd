#pragma once
// LNavigableTable: the keyboard of a table view. A table class inherits it beside
// LTableView; as a commander it takes the navigation keys (Home, End, pages, arrows) and
// collects printing characters into a typed text that the concrete table matches once no
// further character has come for half a second.
#include "foundation/core/lstring.h"
#include "foundation/messaging/periodical.h"
#include "framework/commander/commander.h"
#include "framework/tables/table_parts.h"
#include <memory>

class LNavigableTable;
class LPane;
class LTableView;

// Ends a run of typed characters when its deadline has passed.
class LNavTableTypingTimeout : public LPeriodical {
public:
    LNavTableTypingTimeout(LNavigableTable* owner, uint32_t delay);

    void AddTypedChar(unsigned char c);
    void RestartTypingDelay();
    void ResetTyping();
    void Tick(ToolboxEventRecord* event) override;

    const LString& GetTypedText() const { return mTyped; }
    uint32_t GetDeadline() const { return mDeadline; }

private:
    LNavigableTable* mOwner;
    uint32_t mDelay;
    uint32_t mDeadline = 0;
    LStr255 mTyped;
};

class LNavigableTable : public LCommander {
public:
    explicit LNavigableTable(LTableView* table);
    ~LNavigableTable() override;

    bool HandleCommand(CommandT command, void* parameter) override;
    void GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                          unsigned char* itemText) override;
    bool HandleKey(const ToolboxEventRecord& event) override;
    void FocusNativeWindow() override;
    void OnResignTarget() override;

    virtual void NavigateByKey(const ToolboxEventRecord& event);
    // Must always set the cell; it is scrolled to and selected whether found or not.
    virtual void FindCellForTypedText(SCellPos& cell, const LString& typed, bool& found) = 0;

    void SetFocusPane(LPane* pane) { mFocusPane = pane; }
    LNavTableTypingTimeout* GetTypingTimeout() const { return mTypingTimeout.get(); }

    // Whether a cell's text begins with the typed text, letters compared without case. Only
    // the typed length is compared, and no byte past the cell's own length is read.
    static bool TypedTextStartsCell(const LString& typed, const unsigned char* cellText, uint32_t cellLength);

protected:
    LTableView* mTable;
    LPane* mFocusPane = nullptr;
    std::unique_ptr<LNavTableTypingTimeout> mTypingTimeout;
};
