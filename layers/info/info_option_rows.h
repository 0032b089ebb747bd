#pragma once
// The overlay set's row in the options browser: the compass inset's switch. Its check box
// changes only the compass; the overlay itself is switched by the set's own row.
#include <memory>
#include <vector>

#include "panels/rows/option_rows.h"

class TInfoOptions;

constexpr int32_t kInfoRowsOrder = 8000;

class TCompassItem : public TOptionObjectItem {
public:
    TCompassItem(TSituation* situation, TInfoOptions* options);
    void GetName(LString& out) const override;
    bool IsShown() const override;
    // Marks the situation modified; the browser redraws the scene after any check box.
    void SetShown(bool shown) override;
    bool HasGoEntry() const override { return true; }
};

// The compass row when the group asked for is the set's own; else nothing.
void AddInfoOptionItems(TInfoOptions& options, TSituation* situation, int32_t group,
                        std::vector<std::unique_ptr<TOptionItem>>& out);
