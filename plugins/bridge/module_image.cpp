#include "plugins/bridge/module_image.h"

namespace {
uint32_t Little(std::span<const uint8_t> bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = count; i-- > 0;) value = (value << 8) | bytes[at + i];
    return value;
}
}  // namespace

TModuleMachine ReadModuleMachine(std::span<const uint8_t> head) {
    if (head.size() < 0x40 || head[0] != 'M' || head[1] != 'Z') return TModuleMachine::kUnreadable;
    const uint32_t pe = Little(head, 0x3C, 4);
    if (pe > head.size() || head.size() - pe < 6) return TModuleMachine::kUnreadable;
    if (head[pe] != 'P' || head[pe + 1] != 'E' || head[pe + 2] != 0 || head[pe + 3] != 0)
        return TModuleMachine::kUnreadable;
    switch (Little(head, pe + 4, 2)) {
    case 0x8664: return TModuleMachine::kX64;
    case 0x014C: return TModuleMachine::kI386;
    default: return TModuleMachine::kOther;
    }
}
