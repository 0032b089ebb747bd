/*
 * Links test objects into an owner tree with a live count, and registers the creators that put
 * them there as a stream is read.
 */
#include "layout_test_support.h"
#include <algorithm>
#include <memory>
#include <stdexcept>

namespace layout_test {

int Made::live = 0;

Made::Made(uint32_t id, int first, Made* o) : classID(id), firstByte(first), owner(o) {
    ++live;
    if (owner) owner->owned.push_back(this);
}

Made::~Made() {
    // The child's owner is cleared first; otherwise its destructor would erase it from this list
    // during the walk.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        (*it)->owner = nullptr;
        delete *it;
    }
    // An object deleted on its own leaves its owner's list, so the owner will not delete it again.
    if (owner) std::erase(owner->owned, this);
    --live;
}

void RegisterTestClasses(LayoutClassRegistry& registry, Defaults& defaults, std::vector<Made*>* order) {
    auto make = [&defaults, order](uint32_t id, bool container, bool owned) {
        return [&defaults, order, id, container, owned](LStream& stream) -> std::unique_ptr<LayoutObject> {
            int first = stream.AtEnd() ? -1 : stream.ReadUByte();
            // The owner is taken before the container changes below; in the other order a 'view'
            // would own itself.
            auto object = std::make_unique<Made>(id, first, owned ? defaults.container : nullptr);
            if (container) defaults.container = object.get();
            if (order) order->push_back(object.get());
            return object;
        };
    };
    registry.Register(FourCC("view"), make(FourCC("view"), true, true));
    registry.Register(FourCC("pane"), make(FourCC("pane"), false, true));
    registry.Register(FourCC("root"), make(FourCC("root"), true, false));
    registry.Register(FourCC("boom"), [](LStream&) -> std::unique_ptr<LayoutObject> {
        throw std::runtime_error("creator failed");
    });
}

}  // namespace layout_test
