#pragma once
// A custom catalogue's rows in the options browser. A catalogue that names more than one of
// its object types gets a group row (the layer, its labels and its dialog) that opens onto a
// markers row (with an image folder only) and one row per named type; any other catalogue
// gets one plain row. A type row's switch is an undoable change of the situation's options.
#include <memory>
#include <vector>

#include "panels/rows/option_rows.h"

class TCustomOptions;

constexpr int32_t kCustomRowsOrder = 8000;
constexpr int32_t kCustomSubRowId = 7200;
constexpr int32_t kFirstCustomRowsGroup = 19000;

class TCustomGroup : public TOptionObjectItem {
public:
    TCustomGroup(int32_t groupId, TSituation* situation, TCustomOptions* options);
    void GetName(LString& out) const override;
    bool IsContainer() const override { return true; }
    bool HasLabelsBox() const override { return true; }
    bool HasGoEntry() const override { return true; }
    bool AreLabelsShown() const override;
    void SetLabelsShown(bool shown) override;
};

class TCustomSubItem : public TOptionObjectItem {
public:
    TCustomSubItem(TSituation* situation, TCustomOptions* options, int16_t type, const LString& name);
    void GetName(LString& out) const override { out.Assign(mName); }
    bool IsShown() const override;
    void SetShown(bool shown) override;
    // Only while the catalogue's layer is shown.
    bool IsEnabled() const override;
    int16_t GetType() const { return mType; }

private:
    TCustomOptions& Options() const;
    LStr255 mName;
    int16_t mType;
};

class TCustomMarkersItem : public TOptionObjectItem {
public:
    TCustomMarkersItem(TSituation* situation, TCustomOptions* options);
    void GetName(LString& out) const override { out.Assign(mName); }
    bool IsShown() const override;
    // Not undoable; the row redraws itself on the set's message 20.
    void SetShown(bool shown) override;
    bool IsEnabled() const override;
    void ReceiveMessage(TMessage* message) override;

private:
    TCustomOptions& Options() const;
    LStr255 mName;
};

// The rows of the set for the browser group asked for: its own options group gives the group
// row (taking the next browser group id) or, without named types, the plain row; the group
// row's id gives the markers and type rows; any other group nothing.
void AddCustomOptionItems(TCustomOptions& options, TSituation* situation, int32_t group,
                          std::vector<std::unique_ptr<TOptionItem>>& out);

// The dialog's type check boxes: the named types in order, at most 8, and how many box heights
// the window shrinks by (-1: the whole enclosure goes).
constexpr int32_t kMostTypeBoxes = 8;
struct TCustomTypeBoxes {
    std::vector<int16_t> types;
    int32_t shrinkBoxes = 0;
};
TCustomTypeBoxes PlanCustomTypeBoxes(const TCustomOptions& options);
