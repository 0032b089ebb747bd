/*
 * Builds and takes apart trees of bodies whose links are stored as codes. LinkTree has each node
 * look up its parent's code in the subtrees of the given nodes, and SetParent then moves it there.
 * Parent pointer and child list are kept in step, and ParentLinkChanged runs after each change of
 * the pointer. A parent owns its children, so deleting a node deletes its whole subtree.
 */
#include "ephemeris/bodies/family_object.h"
#include "foundation/io/stream.h"
#include <algorithm>

TFamilyObject::TFamilyObject(int32_t ownCode, int32_t parentCode, int32_t serial)
    : mOwnCode(ownCode), mParentCode(parentCode), mSerial(serial) {}

TFamilyObject::TFamilyObject(LStream& stream)
    : mOwnCode(int32_t(stream.ReadULong())), mParentCode(int32_t(stream.ReadULong())), mSerial(0) {}

TFamilyObject::~TFamilyObject() {
    std::vector<TFamilyObject*> children;
    // The list is emptied and each child's parent cleared first; otherwise a child's destructor
    // would call RemoveChild on the list being walked.
    children.swap(mChildren);
    for (TFamilyObject* child : children) {
        child->mParent = nullptr;
        child->ParentLinkChanged();
        delete child;
    }
    if (mParent != nullptr) mParent->RemoveChild(this);
}

void TFamilyObject::AddChild(TFamilyObject* child) {
    if (child == nullptr) return;
    if (std::find(mChildren.begin(), mChildren.end(), child) == mChildren.end()) mChildren.push_back(child);
    // A former parent is not told here; SetParent leaves it before calling this.
    child->mParent = this;
    child->ParentLinkChanged();
}

void TFamilyObject::WriteCodes(LStream& stream) const {
    stream.WriteLong(mOwnCode);
    stream.WriteLong(mParentCode);
}

void TFamilyObject::SetCodes(int32_t ownCode, int32_t parentCode) {
    mOwnCode = ownCode;
    mParentCode = parentCode;
}

void TFamilyObject::SetParent(TFamilyObject* parent) {
    if (mParent != nullptr) mParent->RemoveChild(this);
    mParent = nullptr;
    ParentLinkChanged();
    // With A above B above C, A.SetParent(C) finds A on the way up from C and leaves A without a
    // parent.
    if (parent != nullptr && !Holds(parent)) parent->AddChild(this);
}

bool TFamilyObject::Holds(const TFamilyObject* node) const {
    for (; node != nullptr; node = node->mParent)
        if (node == this) return true;
    return false;
}

bool TFamilyObject::AttachToParent(const std::vector<TFamilyObject*>& nodes) {
    if (mParentCode == 0) {
        SetParent(nullptr);
        return false;
    }
    for (TFamilyObject* node : nodes) {
        if (node == nullptr) continue;
        TFamilyObject* parent = node->GetChild(mParentCode);
        // Codes read from user files may name the node itself or one of its descendants.
        if (parent == nullptr || Holds(parent)) continue;
        SetParent(parent);
        return true;
    }
    // True keeps LinkTree from taking an orphan for a root.
    SetParent(nullptr);
    return true;
}

TFamilyObject* TFamilyObject::LinkTree(const std::vector<TFamilyObject*>& nodes) {
    TFamilyObject* root = nullptr;
    for (TFamilyObject* node : nodes)
        if (node != nullptr && !node->AttachToParent(nodes)) root = node;
    return root;
}

TFamilyObject* TFamilyObject::GetChild(int32_t code) {
    if (mOwnCode == code) return this;
    for (TFamilyObject* child : mChildren) {
        if (TFamilyObject* found = child->GetChild(code)) return found;
    }
    return nullptr;
}

void TFamilyObject::CollectDescendants(std::vector<TFamilyObject*>& out) {
    out.push_back(this);
    for (TFamilyObject* child : mChildren) child->CollectDescendants(out);
}

void TFamilyObject::RemoveChild(TFamilyObject* child) {
    // Only the list entry goes: the child is not deleted and its parent pointer is left to the
    // caller.
    mChildren.erase(std::remove(mChildren.begin(), mChildren.end(), child), mChildren.end());
}
