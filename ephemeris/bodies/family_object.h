#pragma once
// A node of the body trees: its own body code, its parent's code, a serial number, the
// parent node and the child nodes, which the node owns and deletes with itself.
#include <cstdint>
#include <vector>

class LStream;

class TFamilyObject {
public:
    TFamilyObject(int32_t ownCode, int32_t parentCode, int32_t serial);
    // Reads the own code, then the parent code; serial 0.
    explicit TFamilyObject(LStream& stream);
    TFamilyObject(const TFamilyObject&) = delete;
    TFamilyObject& operator=(const TFamilyObject&) = delete;
    // Deletes the children and leaves the parent.
    virtual ~TFamilyObject();

    // Appends the child unless it is already one, and becomes its parent.
    virtual void AddChild(TFamilyObject* child);
    // The own code, then the parent code.
    virtual void WriteCodes(LStream& stream) const;

    void SetCodes(int32_t ownCode, int32_t parentCode);
    // Leaves the old parent's children and joins the new parent's (none: no parent). A
    // parent inside the node's own subtree would close a loop: the node is left detached.
    void SetParent(TFamilyObject* parent);
    // True when node is this node or lies below it.
    bool Holds(const TFamilyObject* node) const;
    // Links the node under the first node of the array whose subtree holds its parent code
    // (this node's own subtree aside: that would be a loop). False for a root (parent code
    // 0); a node whose parent is not found is left detached, an orphan, and gives true.
    bool AttachToParent(const std::vector<TFamilyObject*>& nodes);
    // Attaches every node of the array in order and returns the last root, or null.
    static TFamilyObject* LinkTree(const std::vector<TFamilyObject*>& nodes);
    // This node when its code matches, else the first descendant with it, depth first.
    TFamilyObject* GetChild(int32_t code);
    // This node and all its descendants, depth first.
    void CollectDescendants(std::vector<TFamilyObject*>& out);

    int32_t GetOwnCode() const { return mOwnCode; }
    int32_t GetParentCode() const { return mParentCode; }
    int32_t GetSerial() const { return mSerial; }
    TFamilyObject* GetParent() const { return mParent; }
    const std::vector<TFamilyObject*>& GetChildren() const { return mChildren; }

protected:
    void SetSerial(int32_t serial) { mSerial = serial; }
    // Sets the parent pointer alone: the parent's children are not touched.
    void SetParentLink(TFamilyObject* parent) {
        mParent = parent;
        ParentLinkChanged();
    }
    // Runs whenever the parent pointer changes, so that a node may keep its parent's type
    // at hand instead of asking for it on every step of a walk up the tree.
    virtual void ParentLinkChanged() {}

private:
    void RemoveChild(TFamilyObject* child);

    int32_t mOwnCode;
    int32_t mParentCode;
    int32_t mSerial;
    TFamilyObject* mParent = nullptr;
    std::vector<TFamilyObject*> mChildren;   // owned
};
