/*
 * Keeps one program-wide copy of the installed openers; the hook's test passes only when all four
 * function pointers are set.
 */
#include "layers/images/image_editor_hooks.h"
#include "toolbox/hook_list.h"

namespace {
TImageEditorOpeners gOpeners;
const THookName kImageEditorOpenersHook("layers/images: image editor openers", [] {
    return gOpeners.editImage != nullptr && gOpeners.newImage != nullptr && gOpeners.isOpen != nullptr &&
           gOpeners.sceneOf != nullptr;
});
}

void SetImageEditorOpeners(const TImageEditorOpeners& openers) { gOpeners = openers; }
const TImageEditorOpeners& GetImageEditorOpeners() { return gOpeners; }
