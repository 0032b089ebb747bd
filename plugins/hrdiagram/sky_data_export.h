#pragma once
// The sky-data text export: one line per object a forced redraw draws, each formatted by its
// layer, collected while the frame is drawn and written as a whole afterwards, so that the
// file holds every line or stays as it was.
#include <cstdint>
#include <string>
#include <vector>

class TSkyDataExport {
public:
    // A length-prefixed line (at most 255 bytes), written with CR LF after it. Never throws:
    // a line that cannot be kept marks the export as failed.
    void WriteLine(const unsigned char* pascalText) noexcept;
    bool Failed() const { return mFailed; }
    const std::vector<uint8_t>& Bytes() const { return mBytes; }
    // Replaces the file through a temporary file beside it: 0, or -1 when the pass or the
    // write failed (the old file then stays).
    int32_t Save(const std::string& path) const;

private:
    std::vector<uint8_t> mBytes;
    bool mFailed = false;
};
