#pragma once
// The rows that an options browser lists for the option sets of a situation: a row with a
// check box showing or hiding a layer (or switching one setting), an optional labels check
// box and Go entry, and a container row that opens onto child rows. Rows hold their
// situation and option set, never own them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/lstring.h"
#include "foundation/messaging/broadcaster.h"

class TLabelOptions;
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
    // Whether the row can be used at all (its check boxes and title drawn available).
    virtual bool IsEnabled() const { return true; }
    // The text shown below the row when it is expanded; empty when the row has none.
    virtual const std::string& GetDescription() { return NoDescription(); }
    bool HasDescription() { return !GetDescription().empty(); }
    // The browser that shows the row redraws it through this.
    void SetInvalidator(std::function<void()> invalidator) { mInvalidator = std::move(invalidator); }
    void Invalidate() const {
        if (mInvalidator) mInvalidator();
    }
    int32_t GetId() const { return mId; }
    int32_t GetOrder() const { return mOrder; }

protected:
    static const std::string& NoDescription();

private:
    int32_t mId;
    int32_t mOrder;
    std::function<void()> mInvalidator;
};

// A top-level row that opens onto the option sets of one group; it has no check boxes.
class TGroupItem : public TOptionItem {
public:
    TGroupItem(int32_t id, TSituation* situation, const LString& title, int32_t order)
        : TOptionItem(id, order), mSituation(situation), mTitle(title) {}
    bool IsContainer() const override { return true; }
    bool HasShowCheckbox() const override { return false; }
    void GetName(LString& out) const override { out.Assign(mTitle); }
    bool IsShown() const override { return true; }
    void SetShown(bool) override {}
    TSituation* GetSituation() const { return mSituation; }

private:
    TSituation* mSituation;
    LStr255 mTitle;
};

// A row of one option set: its check box enables and disables the set. It listens to the
// set and redraws when the set changes (13000) or switches its labels (21). With the Go
// flag its title opens the set's settings dialog; a label set's row may switch its labels.
class TOptionObjectItem : public TOptionItem, public LListener {
public:
    TOptionObjectItem(int32_t id, int32_t order, TSituation* situation, TOptions* options, bool hasGo = false);
    bool IsShown() const override;
    void SetShown(bool shown) override;
    void GetName(LString& out) const override;
    bool HasGoEntry() const override { return mHasGo && GetGoIndex() != 0x7FFF; }
    bool HasLabelsBox() const override { return mOffersLabels && mLabelOptions != nullptr; }
    bool AreLabelsShown() const override;
    // Switches the set's labels, counts a change of the situation and has it refresh.
    void SetLabelsShown(bool shown) override;
    // Read once, on first use, from the description file named after the row's name.
    const std::string& GetDescription() override;
    // The generic row of a set also offers the labels box of a label set.
    void OfferLabels() { mOffersLabels = true; }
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
    TLabelOptions* mLabelOptions;   // the same set when it has labels
    bool mHasGo;
    bool mOffersLabels = false;
    bool mDescriptionLoaded = false;
    std::string mDescription;
};

// A row with a name of its own (at most 255 characters).
class TCustomNameItem : public TOptionObjectItem {
public:
    TCustomNameItem(int32_t id, int32_t order, TSituation* situation, TOptions* options, const LString& name)
        : TOptionObjectItem(id, order, situation, options), mName(name) {}
    void GetName(LString& out) const override { out.Assign(mName); }
    bool HasLabelsBox() const override { return false; }

private:
    LStr255 mName;
};

// The rows an option set lists for a group (under a container row of that id, or at the
// top level for 500). Layers whose sets list rows of their own install a maker that
// answers true for their sets; any other set lists one row of its own group.
using TOptionRowsMaker = bool (*)(TOptions& options, TSituation* situation, int32_t group,
                                  std::vector<std::unique_ptr<TOptionItem>>& out);
void AddOptionRowsMaker(TOptionRowsMaker maker);
void RemoveOptionRowsMaker(TOptionRowsMaker maker);
void MakeOptionItems(TOptions& options, TSituation* situation, int32_t group,
                     std::vector<std::unique_ptr<TOptionItem>>& out);
// The order of the rows made for a set with no maker of its own.
inline constexpr int32_t kOptionSetRowOrder = 8000;
