/*
 * Picks the machine type and the import names out of the raw bytes of a PE file. ReadModuleImports
 * first lets ReadModuleMachine check the signatures, then uses the section table to turn the
 * import table's relative addresses into file offsets. Damage found on the way ends the reading,
 * and the names gathered so far are returned.
 */
#include "plugins/bridge/module_image.h"

namespace {
// Goes from the last byte down, so the bytes 64 86 give 0x8664. It checks no bounds: the caller
// must make sure that at + count lies within the data.
uint32_t Little(std::span<const uint8_t> bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = count; i-- > 0;) value = (value << 8) | bytes[at + i];
    return value;
}
}  // namespace

TModuleMachine ReadModuleMachine(std::span<const uint8_t> head) {
    if (head.size() < 0x40 || head[0] != 'M' || head[1] != 'Z') return TModuleMachine::kUnreadable;
    const uint32_t pe = Little(head, 0x3C, 4);
    // Subtracting only after the comparison keeps a huge offset from wrapping round. The 6 bytes
    // are the signature and the machine field.
    if (pe > head.size() || head.size() - pe < 6) return TModuleMachine::kUnreadable;
    if (head[pe] != 'P' || head[pe + 1] != 'E' || head[pe + 2] != 0 || head[pe + 3] != 0)
        return TModuleMachine::kUnreadable;
    switch (Little(head, pe + 4, 2)) {
    case 0x8664: return TModuleMachine::kX64;
    case 0x014C: return TModuleMachine::kI386;
    default: return TModuleMachine::kOther;
    }
}

namespace {
struct Section {
    uint32_t address, size, file;
};

// The file offset of a relative address, or 0 when no section holds it.
size_t FileOffset(const std::vector<Section>& sections, uint32_t rva) {
    // Comparing the distance, not address + size, avoids 32-bit overflow. With address 0x1000,
    // size 0x500 and file 0x400, rva 0x1234 gives 0x634.
    for (const Section& s : sections)
        if (rva >= s.address && rva - s.address < s.size) return size_t(s.file) + (rva - s.address);
    return 0;
}
}  // namespace

std::vector<std::string> ReadModuleImports(std::span<const uint8_t> image) {
    std::vector<std::string> names;
    if (ReadModuleMachine(image) == TModuleMachine::kUnreadable) return names;
    const size_t pe = Little(image, 0x3C, 4);
    if (image.size() - pe < 24) return names;
    const size_t sectionCount = Little(image, pe + 6, 2);
    const size_t optionalSize = Little(image, pe + 20, 2);
    const size_t optional = pe + 24;
    if (image.size() - optional < optionalSize || optionalSize < 2) return names;
    const uint32_t magic = Little(image, optional, 2);
    // The data directories start 112 bytes into a 64-bit optional header and 96 into a 32-bit one.
    // Entries take 8 bytes and the imports are the second, so 16 bytes must fit.
    const size_t directories = optional + (magic == 0x20B ? 112 : 96);
    if (directories + 16 > optional + optionalSize) return names;
    const uint32_t importRva = Little(image, directories + 8, 4);
    std::vector<Section> sections;
    size_t at = optional + optionalSize;
    for (size_t i = 0; i < sectionCount && image.size() - at >= 40; ++i, at += 40) {
        const uint32_t virtualSize = Little(image, at + 8, 4), rawSize = Little(image, at + 16, 4);
        sections.push_back({Little(image, at + 12, 4), virtualSize != 0 ? virtualSize : rawSize, Little(image, at + 20, 4)});
    }
    size_t descriptor = FileOffset(sections, importRva);
    if (importRva == 0 || descriptor == 0) return names;
    // Descriptors are 20 bytes long, and a zero name address ends the table; the cap of 256 bounds
    // the work when no such end comes.
    for (; descriptor < image.size() && image.size() - descriptor >= 20 && names.size() < 256; descriptor += 20) {
        const uint32_t nameRva = Little(image, descriptor + 12, 4);
        if (nameRva == 0) break;
        size_t name = FileOffset(sections, nameRva);
        if (name == 0 || name >= image.size()) break;
        std::string text;
        while (name < image.size() && image[name] != 0 && text.size() < 255) text += char(image[name++]);
        names.push_back(text);
    }
    return names;
}
