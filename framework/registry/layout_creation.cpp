/*
 * Loads a layout resource, hands its bytes to the reader and gives back the reading, an owned
 * object or a finished root pane. The functions build on each other: ReadLayoutResource holds the
 * resource while its bytes are parsed, and CreatePaneFromLayout sets the static defaults first
 * because FrameworkLayoutDefaults picks them up from there.
 */
#include "framework/registry/layout_creation.h"
#include "foundation/core/exceptions.h"
#include "framework/commander/commander.h"
#include "framework/registry/framework_layout_defaults.h"
#include "framework/views/view.h"
#include "toolbox/memory_handles.h"
#include <span>

namespace {

constexpr ResType kLayoutType = FourCC("PPob");

class StResourceHolder {
public:
    StResourceHolder(ResType type, int16_t id) : mHandle(GetResource(type, id)) {
        // A handle may exist while its master pointer is null, so both are tested before Bytes can
        // dereference them. If no error was recorded, resNotFound is raised.
        if (mHandle == nullptr || *mHandle == nullptr) {
            OSErr err = LastResourceError();
            ThrowLException(err != noErr ? int32_t(err) : int32_t(resNotFound));
        }
    }
    ~StResourceHolder() { ReleaseResource(mHandle); }
    StResourceHolder(const StResourceHolder&) = delete;
    StResourceHolder& operator=(const StResourceHolder&) = delete;

    std::span<const uint8_t> Bytes() const {
        int32_t size = GetMemoryHandleSize(mHandle);
        return {reinterpret_cast<const uint8_t*>(*mHandle), size_t(size > 0 ? size : 0)};
    }

private:
    Handle mHandle;
};

}  // namespace

LayoutReading ReadLayoutResource(ResType type, int16_t id, const LayoutClassRegistry& registry) {
    StResourceHolder resource(type, id);
    FrameworkLayoutDefaults defaults;
    return ReadLayoutResourceData(resource.Bytes(), registry, &defaults);
}

std::unique_ptr<LayoutObject> ReadObjectsFromResource(ResType type, int16_t id, const LayoutClassRegistry& registry) {
    LayoutReading reading = ReadLayoutResource(type, id, registry);
    if (reading.failed) return nullptr;
    return reading.TakeFirst();
}

LPane* CreatePaneFromLayout(int16_t layoutID, LView* superView, LCommander* superCommander,
                            const LayoutClassRegistry& registry) {
    LPane::SetDefaultSuperView(superView);
    LCommander::SetDefaultCommander(superCommander);
    LAttachable::SetDefaultHost(nullptr);
    LayoutReading reading = ReadLayoutResource(kLayoutType, layoutID, registry);
    // The plain pointer is kept because TakeFirst gives null when the superview already owns the
    // root.
    auto* root = dynamic_cast<LPane*>(reading.first);
    if (reading.failed || root == nullptr) ThrowLException(kNilPointerCode);
    // A root in the given superview belongs to it; a free root is ours until returned.
    std::unique_ptr<LayoutObject> freeRoot = reading.TakeFirst();
    try {
        root->CreateNativeParts();
        root->CompleteCreation();
    } catch (...) {
        if (!freeRoot) delete root;   // its destructor takes it out of the superview
        throw;
    }
    if (root->GetVisibleState() == triState_On) root->InvalidateFrame();
    // Ownership ends here: a free root now belongs to the caller.
    freeRoot.release();
    return root;
}
