#pragma once
// Reading layout resources of the program's resource file into panes.
#include "framework/layout/layout_reader.h"
#include "toolbox/resource_files.h"
#include <memory>

class LPane;
class LView;
class LCommander;

// Reads resource type/id with the framework's defaults. A missing resource raises the
// resource error (resNotFound when there is none). The reading's issues stay in the result.
LayoutReading ReadLayoutResource(ResType type, int16_t id,
                                 const LayoutClassRegistry& registry = ProgramLayoutRegistry());

// The first object of the layout, or null when nothing was made or the read failed (then
// nothing of it is left). Objects of the read that no other object owns and that are not
// the first are deleted.
std::unique_ptr<LayoutObject> ReadObjectsFromResource(ResType type, int16_t id,
                                                      const LayoutClassRegistry& registry = ProgramLayoutRegistry());

// The root pane of 'PPob' id, made in superview under supercommander, its native parts
// made and its creation completed. Raises 'nilP' when the layout yields no pane. The
// result is the root pane; when it has a superview, that view owns it and the caller must
// not delete it.
LPane* CreatePaneFromLayout(int16_t layoutID, LView* superView, LCommander* superCommander,
                            const LayoutClassRegistry& registry = ProgramLayoutRegistry());
