#pragma once
// Creators for the short records of captions, group boxes and the three native buttons:
// each reads the short form from the layout stream, rewrites it into the record the
// control's own stream constructor reads, and builds the control from that.
#include "framework/layout/layout_object.h"
#include <memory>

class LStream;

// pane record, title, i16 text traits id -> LStaticText
std::unique_ptr<LayoutObject> CreateCaptionFromRecord(LStream& stream);
// pane record, title, i16 text traits id -> LTextGroupBox
std::unique_ptr<LayoutObject> CreateGroupBoxFromRecord(LStream& stream);
// pane record, control record, i16 kind (ignored), i16 text traits id, title, i32 (ignored)
std::unique_ptr<LayoutObject> CreateCheckBoxFromRecord(LStream& stream);
std::unique_ptr<LayoutObject> CreateRadioButtonFromRecord(LStream& stream);
// As the check box; the button is never the default one.
std::unique_ptr<LayoutObject> CreatePushButtonFromRecord(LStream& stream);
