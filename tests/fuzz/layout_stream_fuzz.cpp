// Damaged layout streams: the reader must end with a result, never crash, and leave
// no object behind when it fails. Creators of a small family read their data, nest
// through the defaults, and one of them throws on a marked byte.
#include "framework/layout/layout_reader.h"
#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

int gLive = 0;

struct Node : LayoutObject {
    explicit Node(Node* o) : owner(o) {
        ++gLive;
        if (owner) owner->children.push_back(this);
    }
    ~Node() override {
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            (*it)->owner = nullptr;
            delete *it;
        }
        if (owner) std::erase(owner->children, this);
        --gLive;
    }
    const LayoutObject* LayoutOwner() const override { return owner; }
    Node* owner;
    std::vector<Node*> children;
};

struct Defaults : LayoutDefaults {
    Node* container = nullptr;
    std::function<void()> Remember() override {
        Node* saved = container;
        return [this, saved] { container = saved; };
    }
};

const LayoutClassRegistry& Registry(Defaults& defaults) {
    static LayoutClassRegistry registry;
    static bool made = false;
    if (made) return registry;
    made = true;
    auto make = [&defaults](bool container, bool owned) {
        return [&defaults, container, owned](LStream& stream) -> std::unique_ptr<LayoutObject> {
            unsigned char record[40];
            stream.ReadAvailable(record, int32_t(sizeof record));
            if (!stream.AtEnd() && stream.ReadUByte() == 0xEE) throw std::runtime_error("bad record");
            auto node = std::make_unique<Node>(owned ? defaults.container : nullptr);
            if (container) defaults.container = node.get();
            return node;
        };
    };
    registry.Register(FourCC("wind"), make(true, false));
    registry.Register(FourCC("view"), make(true, true));
    registry.Register(FourCC("pane"), make(false, true));
    registry.Register(FourCC("eras"), make(false, true));
    registry.Register(FourCC("null"), [](LStream&) { return std::unique_ptr<LayoutObject>(); });
    return registry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Defaults defaults;
    defaults.container = nullptr;
    LayoutReading r = ReadLayoutResourceData({data, size}, Registry(defaults), &defaults);
    if (r.failed && (r.first || !r.unowned.empty() || gLive != 0)) std::abort();
    for (const LayoutIssue& issue : r.issues) (void)issue.Text();
    r.unowned.clear();
    if (gLive != 0) std::abort();   // everything else was owned by what the caller got
    return 0;
}
