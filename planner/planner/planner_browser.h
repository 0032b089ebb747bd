#pragma once
// The planner list ('PBrw', pane 'DatB' of the planner panel): a data browser whose rows are
// the night's Sun, darkness and Moon times and the day's interesting events, ordered by time.
#include <cstdint>

#include "panels/browser/data_browser.h"
#include "scene/options/scene_association.h"

class TInterestingEvent;
class TPlannerBrowser;
class TPlannerPanel;
class TScene;

inline constexpr uint32_t kPlannerBrowserClassID = 0x50427277;   // 'PBrw'
inline constexpr ColumnID kPlannerTimeColumn = 0x4954696D;       // 'ITim'
inline constexpr ColumnID kPlannerDateColumn = 0x49446174;       // 'IDat'
inline constexpr ColumnID kPlannerNameColumn = 0x4E616D65;       // 'Name'
inline constexpr ColumnID kPlannerDescriptionColumn = 0x70446573;   // 'pDes'
// Texts of the planner list and report.
inline constexpr int16_t kPlannerTextsListID = 10163;

// A row at a time: a title, a description, and the event status shown in place of a time
// that is not given.
class TPlannerItem : public TDataBrowserItem {
public:
    TPlannerItem(TPlannerPanel* panel, double julianDay, const LString& title, const LString& description,
                 int32_t status, bool selfOwned = true);
    int32_t AccessCellData(ColumnID column, LString& text, int16_t& fontId, int16_t& truncation,
                           QDRect& textRect) override;
    bool CanHilite() const override { return false; }
    virtual double GetJulianDay() const { return mJulianDay; }
    const LStr255& GetTitle() const { return mTitle; }

private:
    TPlannerPanel* mPanel;   // not owned
    double mJulianDay;
    LStr255 mTitle, mDescription;
    int32_t mStatus;
};

// A row of one interesting event: its date and time (universal time) and its name. Selected,
// it tells the events dialog it sits in; double-clicked, it shows its event in the scene.
class TEventItem : public TPlannerItem {
public:
    TEventItem(TPlannerBrowser* owner, TScene* scene, TInterestingEvent* event, bool popupArrow, bool selfOwned);
    int32_t AccessCellData(ColumnID column, LString& text, int16_t& fontId, int16_t& truncation,
                           QDRect& textRect) override;
    bool CanHilite() const override { return true; }
    void ReceiveNotification(int32_t message) override;
    TInterestingEvent* GetEvent() const { return mEvent; }

private:
    TScene* mScene;               // not owned
    TInterestingEvent* mEvent;    // of the program's list
};

// Orders planner and event rows by their Julian day under the time and date columns, else by
// their titles.
class TPlannerItemComparator : public TDataBrowserItemComparator {
public:
    int32_t CompareRows(const TDataBrowserItem* a, const TDataBrowserItem* b) const override;
};

class TPlannerBrowser : public TDataBrowser, public TSceneAssociationMixin {
public:
    explicit TPlannerBrowser(LStream* stream);
    ~TPlannerBrowser() override;

    void SetPlannerPanel(TPlannerPanel* panel) { mPanel = panel; }
    TPlannerPanel* GetPlannerPanel() const { return mPanel; }
    // Every row removed, scrolled to the top.
    void ClearRows();
    // The rows of the panel's night, sorted by time.
    void Rebuild();
    // Nothing is added to the planner by hand yet.
    void ClearAddedObjects() {}

private:
    void AddTimeRow(double julianDay, int16_t titleItem, const LString& description, int32_t status);

    TPlannerPanel* mPanel = nullptr;   // not owned
};
