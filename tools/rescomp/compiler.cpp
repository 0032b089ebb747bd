#include "tools/rescomp/compiler.h"
#include "tools/rescomp/kinds.h"
#include "tools/rescomp/text_codec.h"

namespace rescomp {

std::string Location(const SourceLine& where) {
    return std::string(where.file) + ":" + std::to_string(where.number);
}

void Compiler::Error(const SourceLine& where, std::string_view message) {
    errors_.push_back(Location(where) + ": " + std::string(message));
}

bool Compiler::Claim(const SourceLine& where, ResType type, int16_t id) {
    auto [it, added] = claimed_.try_emplace({type, id}, Location(where));
    if (!added) Error(where, "duplicate " + TypeText(type) + " " + std::to_string(id) + " (first at " + it->second + ")");
    return added;
}

void Compiler::Put(const SourceLine& where, ResType type, int16_t id, std::vector<uint8_t> data) {
    ResourceEntry entry;
    entry.type = type;
    entry.id = id;
    entry.data = std::move(data);
    if (map_.Add(std::move(entry)) != noErr) Error(where, "the resource file is full");
}

namespace {

const KindHandler* FindKind(std::string_view directive) {
    for (const KindHandler& h : KindHandlers())
        if (h.directive == directive) return &h;
    return nullptr;
}

bool Skipped(std::string_view text) {
    size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos || text[first] == '#';
}

}  // namespace

void Compiler::CompileSource(std::string_view fileName, std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);   // a byte-order mark some editors add
    std::unique_ptr<KindBlock> block;
    int number = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        SourceLine line{fileName, ++number, text.substr(0, end)};
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        while (!line.text.empty() && (line.text.back() == '\r' || line.text.back() == ' ' || line.text.back() == '\t'))
            line.text.remove_suffix(1);
        if (Skipped(line.text)) continue;
        if (block && block->TakesLine(line.text)) {
            block->Line(line, *this);
            continue;
        }
        if (block) block->Finish(*this);
        block.reset();
        size_t blank = line.text.find(' ');
        std::string_view directive = line.text.substr(0, blank);
        std::string_view arguments = blank == std::string_view::npos ? "" : line.text.substr(blank + 1);
        if (const KindHandler* kind = FindKind(directive))
            block = kind->begin(line, arguments, *this);
        else
            Error(line, "unknown directive '" + std::string(directive) + "'");
    }
    if (block) block->Finish(*this);
}

}  // namespace rescomp
