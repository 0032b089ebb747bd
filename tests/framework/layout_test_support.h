#pragma once
// Builders of layout tag streams and a small object family for the layout reader tests.
#include "framework/layout/class_registry.h"
#include "framework/layout/layout_reader.h"
#include "toolbox/result_codes.h"
#include <cstdint>
#include <string>
#include <vector>

namespace layout_test {

class Bytes {
public:
    Bytes& Short(int32_t v) { return Put(uint32_t(v), 2); }
    Bytes& Long(int64_t v) { return Put(uint32_t(v), 4); }
    Bytes& Tag(const char (&t)[5]) { return Long(FourCC(t)); }
    Bytes& Raw(std::initializer_list<uint8_t> b) { return Append(std::vector<uint8_t>(b)); }
    Bytes& Append(const std::vector<uint8_t>& b) {
        data.insert(data.end(), b.begin(), b.end());
        return *this;
    }
    // 'objd', its length, the class id and the data.
    Bytes& Object(const char (&classID)[5], const std::vector<uint8_t>& body = {}) {
        Tag("objd").Long(int64_t(body.size()) + 4).Tag(classID);
        return Append(body);
    }
    std::vector<uint8_t> data;

private:
    Bytes& Put(uint32_t v, int n) {
        for (int shift = (n - 1) * 8; shift >= 0; shift -= 8) data.push_back(uint8_t(v >> shift));
        return *this;
    }
};

// A made object: its class, the first byte of its data, and an owner taken from the
// defaults below, like a pane going into the default superview.
struct Made : LayoutObject {
    Made(uint32_t id, int firstByte, Made* owner);
    ~Made() override;
    const LayoutObject* LayoutOwner() const override { return owner; }
    uint32_t classID;
    int firstByte;
    Made* owner;
    std::vector<Made*> owned;
    static int live;
};

// The test's reading defaults: a current container that 'view' objects become.
struct Defaults : LayoutDefaults {
    Made* container = nullptr;
    std::function<void()> Remember() override {
        Made* saved = container;
        return [this, saved] { container = saved; };
    }
};

// 'view' (owned by the container, becomes the container), 'pane' (owned by the
// container), 'root' (owned by nobody, becomes the container), 'boom' (throws). Each
// reads one byte of its data as firstByte (-1 when it has none).
void RegisterTestClasses(LayoutClassRegistry& registry, Defaults& defaults, std::vector<Made*>* order = nullptr);

}  // namespace layout_test
