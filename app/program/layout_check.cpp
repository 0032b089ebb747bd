/*
 * Walks the tagged records of a window layout and looks up each object's class in the registry,
 * stopping at the first one that is missing. The walk itself only reads bytes and returns a code;
 * the checking function loads the resource, runs the walk and turns a non-zero code into an
 * exception.
 */
#include "app/program/layout_check.h"

#include <algorithm>

#include "foundation/core/exceptions.h"
#include "foundation/core/lstring.h"
#include "toolbox/memory_handles.h"
#include "toolbox/resource_files.h"

namespace {

uint32_t BigEndian(std::span<const uint8_t> data, size_t at) {
    return uint32_t(data[at]) << 24 | uint32_t(data[at + 1]) << 16 | uint32_t(data[at + 2]) << 8 | uint32_t(data[at + 3]);
}

}  // namespace

uint32_t FindUnknownLayoutClass(std::span<const uint8_t> resource, const LayoutClassRegistry& registry) {
    size_t at = 2;   // the format version
    while (at + 4 <= resource.size()) {
        const uint32_t tag = BigEndian(resource, at);
        at += 4;
        if (tag == FourCC("objd") || tag == FourCC("comm")) {
            if (at + 4 > resource.size()) return 0;
            const int32_t length = int32_t(BigEndian(resource, at));
            at += 4;
            // Comparing with the bytes left, not adding to the position, keeps a huge length from
            // overflowing the sum.
            if (length < 0 || size_t(length) > resource.size() - at) return 0;
            if (tag == FourCC("objd")) {
                if (length < 4) return 0;
                const uint32_t classID = BigEndian(resource, at);
                if (!registry.Contains(classID)) return classID;
            }
            // The class id was read without moving on, so the length, which counts it, skips the
            // whole record.
            at += size_t(length);
        } else if (tag == FourCC("dopl") || tag == FourCC("user")) {
            at += 4;
        } else if (tag != FourCC("begs") && tag != FourCC("ends") && tag != FourCC("end.")) {
            return 0;
        }
    }
    return 0;
}

void CheckLayoutClasses(int16_t layoutID, const LayoutClassRegistry& registry) {
    Handle h = GetResource(FourCC("PPob"), layoutID);
    if (h == nullptr || *h == nullptr) ThrowLException(resNotFound);
    const int32_t size = GetMemoryHandleSize(h);
    std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(*h), size_t(std::max(size, 0)));
    const uint32_t unknown = FindUnknownLayoutClass(bytes, registry);
    // The bytes are finished with here, so the resource is released before either way out, the
    // throw included.
    ReleaseResource(h);
    if (unknown == 0) return;
    LStr255 message("Layout ");
    message.AppendLong(layoutID);
    message.Append(LStr255(" names the unknown class '"));
    LStr255 code;
    code.AssignFourCharCode(unknown);
    message.Append(code).AppendChar('\'');
    throw LException(kNilPointerCode, message.PStringPtr());
}
