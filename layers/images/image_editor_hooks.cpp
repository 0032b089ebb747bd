#include "layers/images/image_editor_hooks.h"

namespace {
TImageEditorOpeners gOpeners;
}

void SetImageEditorOpeners(const TImageEditorOpeners& openers) { gOpeners = openers; }
const TImageEditorOpeners& GetImageEditorOpeners() { return gOpeners; }
