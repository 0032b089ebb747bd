#pragma once
// The kinds of resource the compiler knows: one handler a directive, each in its own
// file. A directive either gives its resource at once or opens a block that takes the
// lines after it.
#include "tools/rescomp/compiler.h"
#include <memory>
#include <span>

namespace rescomp {

class KindBlock {
public:
    virtual ~KindBlock() = default;
    // Whether a line (not blank, not a comment) belongs to this block rather than
    // starting the next directive.
    virtual bool TakesLine(std::string_view text) const = 0;
    virtual void Line(const SourceLine& line, Compiler& compiler) = 0;
    // Called at the next directive or the end of the file.
    virtual void Finish(Compiler& compiler) = 0;
};

// where.text is the whole directive line, arguments what follows the kind and a blank.
using BeginKind = std::unique_ptr<KindBlock> (*)(const SourceLine& where, std::string_view arguments,
                                                 Compiler& compiler);

struct KindHandler {
    std::string_view directive;
    BeginKind begin;
};

std::span<const KindHandler> KindHandlers();

std::unique_ptr<KindBlock> BeginStringList(const SourceLine&, std::string_view, Compiler&);
std::unique_ptr<KindBlock> BeginString(const SourceLine&, std::string_view, Compiler&);
std::unique_ptr<KindBlock> BeginCharTable(const SourceLine&, std::string_view, Compiler&);
std::unique_ptr<KindBlock> BeginPicture(const SourceLine&, std::string_view, Compiler&);
std::unique_ptr<KindBlock> BeginLayout(const SourceLine&, std::string_view, Compiler&);
std::unique_ptr<KindBlock> BeginWindow(const SourceLine&, std::string_view, Compiler&);
std::unique_ptr<KindBlock> BeginRidL(const SourceLine&, std::string_view, Compiler&);
std::unique_ptr<KindBlock> BeginTxtr(const SourceLine&, std::string_view, Compiler&);
std::unique_ptr<KindBlock> BeginTabList(const SourceLine&, std::string_view, Compiler&);
std::unique_ptr<KindBlock> BeginColourTable(const SourceLine&, std::string_view, Compiler&);
std::unique_ptr<KindBlock> BeginMenu(const SourceLine&, std::string_view, Compiler&);
std::unique_ptr<KindBlock> BeginBlob(const SourceLine&, std::string_view, Compiler&);
std::unique_ptr<KindBlock> BeginCursor(const SourceLine&, std::string_view, Compiler&);
std::unique_ptr<KindBlock> BeginColourCursor(const SourceLine&, std::string_view, Compiler&);
std::unique_ptr<KindBlock> BeginTone(const SourceLine&, std::string_view, Compiler&);
std::unique_ptr<KindBlock> BeginWave(const SourceLine&, std::string_view, Compiler&);
std::unique_ptr<KindBlock> BeginPalette(const SourceLine&, std::string_view, Compiler&);
// The bytes of a file named by a source line, which lies beside that source (false, with the
// error told, for a name that leaves the folder or a file that cannot be read).
bool ReadFileBesideSource(const SourceLine& where, std::string_view name, Compiler& compiler,
                          std::vector<uint8_t>& bytes);

}  // namespace rescomp
