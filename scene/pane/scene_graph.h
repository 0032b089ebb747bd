#pragma once
// The graph pane under a scene as the scene and its objects' commands reach it: the graphs
// live above the scene, which keeps the pane only as a pane to draw after each frame.
#include "scene/pane/scene.h"

class TSceneGraph {
public:
    virtual ~TSceneGraph() = default;
    virtual bool IsGraphed(const TSelection& object) const = 0;
    // A copy of the object joins the graph.
    virtual void AddToGraph(const TSelection& object) = 0;
    virtual void RemoveFromGraph(const TSelection& object) = 0;
    // No more than 20 pixels high.
    virtual bool IsGraphCollapsed() const = 0;
    virtual void OpenGraphWindow() = 0;
    // The situation whose selection list holds the graphed objects; null when there is none.
    virtual TSituation* GetGraphedSituation() const { return nullptr; }
};

// The scene's graph pane, or null.
inline TSceneGraph* GraphOf(const TScene& scene) { return dynamic_cast<TSceneGraph*>(scene.GetGraphPane()); }

// Shows or hides the graph pane through the window's divider; withWindow opens the graph
// window first and leaves a shown pane as it is.
void ShowOrHideGraph(TScene& scene, bool withWindow);
