// The data interface's artwork: the 89 placements read from the artwork file at start, and
// the file written back whole.
#include <vector>

#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "foundation/io/safe_save.h"
#include "foundation/io/strict_read_stream.h"
#include "layers/constellations/constellation_di.h"
#include "layers/constellations/constellation_geometry.h"
#include "layers/constellations/sky_illustration.h"

namespace {

constexpr OSType kArtworkCreator = 'vIZE';
constexpr OSType kArtworkType = 'xDAT';

}  // namespace

// Records are read one after another from wherever the source stands, so it must already be at the
// first record: the kind byte that WriteArtworkFile puts first is not consumed here.
void TConstellationDI::CreateIllustrations(std::unique_ptr<LStream> source) {
    if (!mIllustrations.empty()) return;   // the source, if any, goes with this call
    // Filled aside and moved in only after the last record is read, so a throw halfway leaves
    // mIllustrations empty and HasIllustrations false.
    std::vector<std::unique_ptr<TSkyIllustration>> entries;
    for (uint32_t i = 0; i < constellation_geometry::kEntryCount; ++i) {
        auto entry = std::make_unique<TSkyIllustration>();
        if (source != nullptr) {
            LStrictReadStream strict(*source);
            entry->ReadFromStream(strict);
        }
        entry->SetNameItem(int32_t(2 * i + 1));
        entries.push_back(std::move(entry));
    }
    mIllustrations = std::move(entries);
    mArtworkSource = std::move(source);
}

TSkyIllustration* TConstellationDI::GetIllustration(uint32_t index) const {
    return index < mIllustrations.size() ? mIllustrations[index].get() : nullptr;
}

void TConstellationDI::WriteIllustrations(LStream* stream) const {
    if (stream == nullptr) return;
    for (const auto& entry : mIllustrations) entry->WriteToStream(*stream);
}

// Builds the file in memory before touching the disk. With no illustrations the result is still
// the kind byte followed directly by the end marker.
int16_t TConstellationDI::WriteArtworkFile(const FSSpec& file) const {
    TFastHandleStream stream(8192);
    stream.WriteUByte(kArtworkFileKind);
    WriteIllustrations(&stream);
    stream.WriteLong(kArtworkEndMarker);
    // Tested before the buffer is copied out, so bytes from a failed write never replace the
    // existing file.
    if (stream.WriteError() != 0) return int16_t(stream.WriteError());
    std::vector<uint8_t> bytes(size_t(stream.Size()));
    stream.Seek(0, kStreamFromStart);
    stream.ReadOrThrow(bytes.data(), int32_t(bytes.size()));
    return SaveFileSafely(file, bytes.data(), int32_t(bytes.size()), kArtworkCreator, kArtworkType);
}
