#pragma once
// What a layout creator makes. Every class that layouts create derives from it, so that
// the reader can tell who owns each new object and can take back a half-built layout.
class LayoutObject {
public:
    LayoutObject() = default;
    LayoutObject(const LayoutObject&) = delete;
    LayoutObject& operator=(const LayoutObject&) = delete;
    virtual ~LayoutObject() = default;

    // The object that deletes this one (a pane's superview, an attachment's host), or
    // null while nothing does. Objects link themselves to their owner as they are made.
    virtual const LayoutObject* LayoutOwner() const { return nullptr; }
};
