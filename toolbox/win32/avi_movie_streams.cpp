/*
 * Opens the video stream of an AVI file through Video for Windows and turns its frames into
 * top-first RGBA pixels. OpenAviStreams opens the stream, checks its timing, gets a frame decoder
 * and fills in the facts, then hands back the object that owns both handles. Each Decode asks that
 * decoder for one packed bitmap and reads it pixel by pixel through TDecodedFrame, which evens out
 * palette, depth and row order.
 */
#include "toolbox/win32/movie_files.h"
#include "toolbox/win32/movie_streams.h"

#include <windows.h>
#include <vfw.h>

namespace {
// Reads pixel (x, y), y from the top, of a decoded frame as blue, green, red.
struct TDecodedFrame {
    // The view owns nothing: its pointers lead into the bitmap the decoder handed out, so it must
    // not outlive the Decode call that made it.
    const BITMAPINFOHEADER* header;
    const uint8_t* bits;
    const RGBQUAD* colours;
    int32_t stride, height;
    bool bottomUp;

    explicit TDecodedFrame(const BITMAPINFOHEADER* h) : header(h) {
        // No stated colour count means a full palette at 8 bits or fewer: 8 bits gives 256
        // entries, so 1024 bytes lie between header and pixels.
        const DWORD colourCount = h->biClrUsed != 0 ? h->biClrUsed : h->biBitCount <= 8 ? 1u << h->biBitCount : 0;
        colours = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const uint8_t*>(h) + h->biSize);
        bits = reinterpret_cast<const uint8_t*>(h) + h->biSize + colourCount * 4 +
               (h->biCompression == BI_BITFIELDS && colourCount == 0 ? 12 : 0);
        // Rows are padded to four bytes: 5 pixels at 24 bits take 15 bytes, rounded up to 16.
        stride = (h->biWidth * h->biBitCount / 8 + 3) & ~3;
        bottomUp = h->biHeight > 0;
        height = bottomUp ? h->biHeight : -h->biHeight;
    }
    bool Readable() const {
        return (header->biCompression == BI_RGB || header->biCompression == BI_BITFIELDS) &&
               (header->biBitCount == 8 || header->biBitCount == 16 || header->biBitCount == 24 ||
                header->biBitCount == 32);
    }
    void Pixel(int32_t x, int32_t y, uint8_t bgr[3]) const {
        // A bottom-up bitmap stores its last row first: with 4 rows, y 0 reads stored row 3.
        const uint8_t* p = bits + size_t(bottomUp ? height - 1 - y : y) * size_t(stride) + size_t(x) * header->biBitCount / 8;
        if (header->biBitCount == 8) {
            bgr[0] = colours[p[0]].rgbBlue, bgr[1] = colours[p[0]].rgbGreen, bgr[2] = colours[p[0]].rgbRed;
        } else if (header->biBitCount == 16) {
            const int word = p[0] | p[1] << 8;
            bgr[0] = uint8_t((word & 31) * 255 / 31), bgr[1] = uint8_t((word >> 5 & 31) * 255 / 31),
            bgr[2] = uint8_t((word >> 10 & 31) * 255 / 31);
        } else {
            bgr[0] = p[0], bgr[1] = p[1], bgr[2] = p[2];
        }
    }
};

class TAviStreams : public TMovieStreams {
public:
    ~TAviStreams() override {
        // The decoder was opened on the stream, so it is closed first. Either handle may still be
        // null when opening stopped half way.
        if (frames != nullptr) AVIStreamGetFrameClose(frames);
        if (stream != nullptr) AVIStreamRelease(stream);
    }
    bool Decode(int32_t index, TRgbaFrame& out) override {
        const auto* header = static_cast<const BITMAPINFOHEADER*>(AVIStreamGetFrame(frames, index));
        if (header == nullptr) return false;
        const TDecodedFrame frame(header);
        // Checked before out is touched, so a refused frame leaves the caller's earlier pixels as
        // they were.
        if (!frame.Readable() || header->biWidth <= 0 || frame.height <= 0) return false;
        out.width = header->biWidth;
        out.height = frame.height;
        out.pixels.resize(size_t(out.width) * size_t(out.height) * 4);
        uint8_t* to = out.pixels.data();
        for (int32_t y = 0; y < out.height; ++y)
            for (int32_t x = 0; x < out.width; ++x, to += 4) {
                uint8_t bgr[3];
                frame.Pixel(x, y, bgr);
                to[0] = bgr[2], to[1] = bgr[1], to[2] = bgr[0], to[3] = 255;
            }
        return true;
    }

    // The video layer counts its users; each open movie is one.
    struct VideoLayerUse {
        VideoLayerUse() { AVIFileInit(); }
        ~VideoLayerUse() { AVIFileExit(); }
    };
    // As a member it is destroyed after the destructor's body, so AVIFileExit comes once decoder
    // and stream are released.
    VideoLayerUse use;
    PAVISTREAM stream = nullptr;
    PGETFRAME frames = nullptr;
};
}  // namespace

std::unique_ptr<TMovieStreams> OpenAviStreams(const std::string& path, TMovieStreamFacts& facts, OSErr& result) {
    result = fnfErr;
    auto s = std::make_unique<TAviStreams>();
    if (AVIStreamOpenFromFileA(&s->stream, path.c_str(), streamtypeVIDEO, 0, OF_READ | OF_SHARE_DENY_NONE, nullptr) !=
        AVIERR_OK) {
        // Keeps the destructor from releasing a stream that was never opened.
        s->stream = nullptr;
        return nullptr;
    }
    AVISTREAMINFOA info{};
    // Rate and scale both serve as divisors in TMovieFile's time sums, so a zero in either is
    // refused here.
    if (AVIStreamInfoA(s->stream, &info, sizeof info) != AVIERR_OK || info.dwRate == 0 || info.dwScale == 0) {
        result = kMovieBadFormatErr;
        return nullptr;
    }
    s->frames = AVIStreamGetFrameOpen(s->stream, nullptr);
    if (s->frames == nullptr) {
        result = kMovieBadFormatErr;
        return nullptr;
    }
    facts.width = int32_t(info.rcFrame.right - info.rcFrame.left);
    facts.height = int32_t(info.rcFrame.bottom - info.rcFrame.top);
    facts.frames = int32_t(AVIStreamLength(s->stream));
    facts.rate = int32_t(info.dwRate);
    facts.scale = int32_t(info.dwScale);
    if (facts.width <= 0 || facts.height <= 0) {
        // Some files leave the frame rectangle empty: the format's own size then.
        const auto* header = static_cast<const BITMAPINFOHEADER*>(AVIStreamGetFrame(s->frames, 0));
        if (header == nullptr) {
            result = kMovieBadFormatErr;
            return nullptr;
        }
        facts.width = header->biWidth;
        facts.height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
    }
    result = 0;
    return s;
}
