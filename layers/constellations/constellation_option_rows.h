#pragma once
// The constellation set's five rows in the options browser: labels, boundaries, illustrations,
// the current set's stick figures and the naming of the constellation at the centre. Each
// row's check box switches its part as one undoable step; the figures row also carries the
// labels check box, which changes the labels without an undo step.
#include <memory>
#include <vector>

#include "layers/constellations/constellation_options.h"
#include "panels/rows/option_rows.h"

constexpr int32_t kConstellationRowsOrder = 8000;

class TConstellationPartItem : public TOptionObjectItem {
public:
    TConstellationPartItem(TSituation* situation, TConstellationOptions* options, TConstellationPart part,
                           bool hasDialog);
    void GetName(LString& out) const override;
    void GetTitle(LString& out) const override;
    bool IsShown() const override;
    void SetShown(bool shown) override;
    bool HasGoEntry() const override;
    TConstellationPart GetPart() const { return mPart; }

protected:
    TConstellationOptions& Options() const { return *static_cast<TConstellationOptions*>(GetOptions()); }

private:
    TConstellationPart mPart;
    bool mHasDialog;
};

class TConstellationLabelsItem : public TConstellationPartItem {
public:
    TConstellationLabelsItem(TSituation* situation, TConstellationOptions* options);
};

class TBoundariestItem : public TConstellationPartItem {
public:
    TBoundariestItem(TSituation* situation, TConstellationOptions* options);
};

// No dialog entry.
class TIllustrationsItem : public TConstellationPartItem {
public:
    TIllustrationsItem(TSituation* situation, TConstellationOptions* options);
};

// Titled with the current figure set's name.
class TStickFiguresItem : public TConstellationPartItem {
public:
    TStickFiguresItem(TSituation* situation, TConstellationOptions* options);
    void GetTitle(LString& out) const override { TOptionObjectItem::GetTitle(out); }
    bool HasLabelsBox() const override { return true; }
    bool AreLabelsShown() const override;
    // The situation is marked changed and refreshed; no undo step.
    void SetLabelsShown(bool shown) override;
};

// Its Go entry opens the auto-identify dialog.
class TAutoIdentifyItem : public TConstellationPartItem {
public:
    TAutoIdentifyItem(TSituation* situation, TConstellationOptions* options);
    int16_t GetGoIndex() const override { return TConstellationOptions::kAutoIdentifyDialog; }
};

// The five rows, in the panel's order, when the group asked for is the set's own; else nothing.
void AddConstellationOptionItems(TConstellationOptions& options, TSituation* situation, int32_t group,
                                 std::vector<std::unique_ptr<TOptionItem>>& out);
