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
    int32_t GetId() const { return mId; }
    int32_t GetOrder() const { return mOrder; }
    // What the browser showing the row does to draw it again.
    using TRowRedraw = std::function<void(TOptionItem&)>;
    void SetRowRedraw(TRowRedraw redraw) { mRedraw = std::move(redraw); }
    void Redraw() {
        if (mRedraw) mRedraw(*this);
    }

private:
    int32_t mId;
    int32_t mOrder;
    TRowRedraw mRedraw;
};

// A row of one option set: its check box enables and disables the set. A set with labels
// is listened to, so the row shows its switches as they change from anywhere (21, 13000).
class TOptionObjectItem : public TOptionItem, public LListener {
public:
    TOptionObjectItem(int32_t id, int32_t order, TSituation* situation, TOptions* options);
    void ReceiveMessage(TMessage* message) override;
    bool IsShown() const override;
    void SetShown(bool shown) override;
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
