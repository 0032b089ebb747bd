#pragma once
// Objects bound to one scene (option sets, panels, toolbar parts, dialogs) carry the
// association mix-in: it keeps the link and registers the object in the scene's list, so
// that a dying scene unbinds every associate and none keeps a dangling scene.
#include <vector>

class TSceneAssociationMixin;
class TSituation;
class TValueList;

// What an associate sees of its scene: the association list, the full redraw and the
// situation it shows.
class TSceneAssociationHost {
public:
    virtual ~TSceneAssociationHost();
    void AddAssociation(TSceneAssociationMixin* associate);
    void RemoveAssociation(TSceneAssociationMixin* associate);
    const std::vector<TSceneAssociationMixin*>& GetAssociations() const { return mAssociations; }
    // Marks the scene for a full redraw and refreshes its pane.
    virtual void ForceFullRedraw() = 0;
    virtual TSituation* GetShownSituation() const { return nullptr; }

protected:
    // Unbinds every associate; the scene calls it first thing in its destructor.
    void UnbindAssociates();

private:
    std::vector<TSceneAssociationMixin*> mAssociations;   // not owned
};

class TSceneAssociationMixin {
public:
    TSceneAssociationMixin() = default;
    virtual ~TSceneAssociationMixin();
    TSceneAssociationMixin(const TSceneAssociationMixin&) = delete;
    TSceneAssociationMixin& operator=(const TSceneAssociationMixin&) = delete;

    virtual void ReadFromValueList(const TValueList&) {}
    virtual void WriteToValueList(TValueList&) const {}
    // Leaves the old scene's list and joins the new one's (null unbinds).
    virtual void SetScene(TSceneAssociationHost* scene);
    TSceneAssociationHost* GetAssociatedScene() const { return mScene; }

private:
    TSceneAssociationHost* mScene = nullptr;
};
