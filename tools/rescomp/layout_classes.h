#pragma once
// The classes a layout source may name, each with the fields of its stream record in
// stream order (its ancestors' records first).
#include "tools/rescomp/layout_fields.h"
#include "toolbox/result_codes.h"
#include <vector>

namespace rescomp {

enum class LayoutRole : uint8_t {
    pane,         // may carry attachments in a following 'begs' block
    view,         // may hold panes and attachments in a following 'begs' block
    attachment,   // only inside the block of a pane or view
    commander,    // a commander without a pane: may hold panes of its commanders
    other,        // nothing may follow it in a block
};

struct LayoutClass {
    OSType id;
    LayoutRole role;
    std::vector<FieldSpec> fields;
};

// Null for a class id the compiler does not know.
const LayoutClass* FindLayoutClass(OSType id);
const std::vector<LayoutClass>& LayoutClasses();

}  // namespace rescomp
