#include "framework/controls/control_creators.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/layout_records.h"
#include "foundation/io/memory_streams.h"
#include "framework/controls/buttons.h"
#include "framework/controls/group_box.h"
#include "framework/controls/static_text.h"
#include <array>

namespace {

// Values for the kind field that the full records carry and their readers skip.
constexpr int16_t kCaptionKind = 288;
constexpr int16_t kGroupBoxKind = 160;
constexpr int16_t kPushButtonKind = 368;
constexpr int16_t kCheckBoxKind = 369;
constexpr int16_t kRadioButtonKind = 370;

// Records taken over unchanged; bytes the layout stream does not deliver are zero.
void CopyBytes(LStream& from, LStream& to, int32_t count) {
    std::array<uint8_t, kPaneRecordBytes> bytes{};
    from.ReadAvailable(bytes.data(), count);
    to.WriteOrThrow(bytes.data(), count);
}

void WriteZeros(LStream& to, int32_t count) {
    const std::array<uint8_t, kViewRecordBytes> zeros{};
    to.WriteOrThrow(zeros.data(), count);
}

struct ShortTitle {
    unsigned char text[256] = {};
};

// The full record leaves the memory stream at its start for the control's reader.
template <typename T>
std::unique_ptr<LayoutObject> ConstructFrom(LHandleStream& rewritten) {
    if (rewritten.WriteError() != 0) ThrowLException(rewritten.WriteError());
    rewritten.Seek(0, kStreamFromStart);
    return std::make_unique<T>(&rewritten);
}

// pane, control, kind, traits, title, i32: the control's record with its kind replaced
// and the trailing field dropped.
void RewriteButtonRecord(LStream& stream, LHandleStream& rewritten, int16_t kind) {
    CopyBytes(stream, rewritten, kPaneRecordBytes);
    CopyBytes(stream, rewritten, kControlRecordBytes);
    stream.ReadShort();
    const int16_t traits = stream.ReadShort();
    ShortTitle title;
    stream.ReadPascalString(title.text);
    stream.ReadLong();
    rewritten.WriteShort(kind);
    rewritten.WriteShort(traits);
    rewritten.WritePascalString(title.text);
}

template <typename T>
std::unique_ptr<LayoutObject> CreateButtonFromRecord(LStream& stream, int16_t kind) {
    LHandleStream rewritten;
    RewriteButtonRecord(stream, rewritten, kind);
    return ConstructFrom<T>(rewritten);
}

}  // namespace

std::unique_ptr<LayoutObject> CreateCaptionFromRecord(LStream& stream) {
    LHandleStream rewritten;
    CopyBytes(stream, rewritten, kPaneRecordBytes);
    ShortTitle title;
    stream.ReadPascalString(title.text);
    const int16_t traits = stream.ReadShort();
    WriteZeros(rewritten, kControlRecordBytes);   // a silent control with bounds 0..0
    rewritten.WriteShort(kCaptionKind);
    rewritten.WriteShort(traits);
    rewritten.WritePascalString(title.text);
    return ConstructFrom<LStaticText>(rewritten);
}

std::unique_ptr<LayoutObject> CreateGroupBoxFromRecord(LStream& stream) {
    LHandleStream rewritten;
    CopyBytes(stream, rewritten, kPaneRecordBytes);
    ShortTitle title;
    stream.ReadPascalString(title.text);
    const int16_t traits = stream.ReadShort();
    // A view record with no image, no scroll and unit scroll steps.
    rewritten.WriteLong(0);
    rewritten.WriteLong(0);
    rewritten.WriteLong(0);
    rewritten.WriteLong(0);
    rewritten.WriteLong(1);
    rewritten.WriteLong(1);
    rewritten.WriteShort(0);
    WriteZeros(rewritten, kControlRecordBytes);
    rewritten.WriteShort(kGroupBoxKind);
    rewritten.WriteShort(traits);
    rewritten.WritePascalString(title.text);
    return ConstructFrom<LTextGroupBox>(rewritten);
}

std::unique_ptr<LayoutObject> CreateCheckBoxFromRecord(LStream& stream) {
    return CreateButtonFromRecord<LCheckBox>(stream, kCheckBoxKind);
}

std::unique_ptr<LayoutObject> CreateRadioButtonFromRecord(LStream& stream) {
    return CreateButtonFromRecord<LRadioButton>(stream, kRadioButtonKind);
}

std::unique_ptr<LayoutObject> CreatePushButtonFromRecord(LStream& stream) {
    LHandleStream rewritten;
    RewriteButtonRecord(stream, rewritten, kPushButtonKind);
    rewritten.WriteUByte(0);   // not the default button
    return ConstructFrom<LPushButton>(rewritten);
}
