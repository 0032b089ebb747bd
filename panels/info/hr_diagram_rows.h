#pragma once
// The information panel's H-R diagram rows: one shows the diagram pane, one its options;
// each binds its pane to the row's scene. The panes belong to the diagram plug-in, which
// sits beside the panels, so they are reached through the scene association they share.
#include "panels/info/pane_item.h"

class TScene;

inline constexpr int16_t kHRDiagramRowLayout = 932;
inline constexpr int16_t kHRDiagramOptionsRowLayout = 933;

class THRDiagramAtom : public TPaneItem {
public:
    explicit THRDiagramAtom(TScene* scene) : TPaneItem(kHRDiagramRowLayout), mScene(scene) {}
    // The pane 'HRpa' inside gets the row's scene.
    void SetUpPane(LPane* pane) override;

private:
    TScene* mScene;   // the browser's scene when the row was made; the rows go before it
};

class THRDiagramOptionsAtom : public TPaneItem {
public:
    explicit THRDiagramOptionsAtom(TScene* scene) : TPaneItem(kHRDiagramOptionsRowLayout), mScene(scene) {}
    // The options view itself gets the row's scene.
    void SetUpPane(LPane* pane) override;

private:
    TScene* mScene;
};
