#pragma once
// The rows that an options browser lists for the option sets of a situation: a row with a
// check box showing or hiding a layer (or switching one setting), an optional labels check
// box and Go entry, and a container row that opens onto child rows. Rows hold their
// situation and option set, never own them.
#include <cstdint>
#include <functional>

#include "foundation/core/lstring.h"
#include "foundation/messaging/broadcaster.h"

class TOptions;
class TSituation;

class TOptionItem {
public:
    TOptionItem(int32_t id, int32_t order) : mId(id), mOrder(order) {}
    virtual ~TOptionItem() = default;
    TOptionItem(const TOptionItem&) = delete;
    TOptionItem& operator=(const TOptionItem&) = delete;

    virtual void GetName(LString& out) const = 0;
    virtual bool IsShown() const = 0;
    virtual void SetShown(bool shown) = 0;
    // Whether the row opens onto the rows of the group that bears its id.
    virtual bool IsContainer() const { return false; }
    virtual bool HasShowCheckbox() const { return true; }
    virtual bool HasLabelsBox() const { return false; }
    virtual bool HasGoEntry() const { return false; }
    // The text the row shows (its name unless the row adds to it).
    virtual void GetTitle(LString& out) const { GetName(out); }
    // The dialog layout the Go entry opens (0x7FFF: none).
    virtual int16_t GetGoIndex() const { return 0x7FFF; }
    // Opens the dialog of the Go entry.
    virtual void DoGo() {}
    virtual bool AreLabelsShown() const { return false; }
    virtual void SetLabelsShown(bool) {}
    // The browser that shows the row redraws it through this.
    void SetInvalidator(std::function<void()> invalidator) { mInvalidator = std::move(invalidator); }
    void Invalidate() const {
        if (mInvalidator) mInvalidator();
    }
    int32_t GetId() const { return mId; }
    int32_t GetOrder() const { return mOrder; }

private:
    int32_t mId;
    int32_t mOrder;
    std::function<void()> mInvalidator;
};

// A row of one option set: its check box enables and disables the set. It listens to the
// set and redraws when the set changes (13000) or switches its labels (21).
class TOptionObjectItem : public TOptionItem, public LListener {
public:
    TOptionObjectItem(int32_t id, int32_t order, TSituation* situation, TOptions* options);
    bool IsShown() const override;
    void SetShown(bool shown) override;
    // The name, then, when the set has a title, string list 10014 item 31 with its '*'
    // replaced by that title.
    void GetTitle(LString& out) const override;
    int16_t GetGoIndex() const override;
    void DoGo() override;
    void ReceiveMessage(TMessage* message) override;
    TSituation* GetSituation() const { return mSituation; }
    TOptions* GetOptions() const { return mOptions; }

private:
    TSituation* mSituation;
    TOptions* mOptions;
};

// A row with a name of its own (at most 255 characters).
class TCustomNameItem : public TOptionObjectItem {
public:
    TCustomNameItem(int32_t id, int32_t order, TSituation* situation, TOptions* options, const LString& name)
        : TOptionObjectItem(id, order, situation, options), mName(name) {}
    void GetName(LString& out) const override { out.Assign(mName); }

private:
    LStr255 mName;
};
