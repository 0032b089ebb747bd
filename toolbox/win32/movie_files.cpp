#include "toolbox/win32/movie_files.h"

#include <windows.h>
#include <vfw.h>

struct TMovieFile::Streams {
    // The video layer counts its users; each open movie is one.
    struct VideoLayerUse {
        VideoLayerUse() { AVIFileInit(); }
        ~VideoLayerUse() { AVIFileExit(); }
    };
    VideoLayerUse use;
    PAVISTREAM stream = nullptr;
    PGETFRAME frames = nullptr;
    ~Streams() {
        if (frames != nullptr) AVIStreamGetFrameClose(frames);
        if (stream != nullptr) AVIStreamRelease(stream);
    }
};

std::unique_ptr<TMovieFile> TMovieFile::Open(const std::string& path, OSErr& result) {
    result = fnfErr;
    std::unique_ptr<TMovieFile> movie(new TMovieFile);
    movie->mStreams = std::make_unique<Streams>();
    Streams& s = *movie->mStreams;
    if (AVIStreamOpenFromFileA(&s.stream, path.c_str(), streamtypeVIDEO, 0, OF_READ | OF_SHARE_DENY_NONE, nullptr) !=
        AVIERR_OK) {
        s.stream = nullptr;
        return nullptr;
    }
    AVISTREAMINFOA info{};
    if (AVIStreamInfoA(s.stream, &info, sizeof info) != AVIERR_OK || info.dwRate == 0 || info.dwScale == 0) {
        result = kMovieBadFormatErr;
        return nullptr;
    }
    s.frames = AVIStreamGetFrameOpen(s.stream, nullptr);
    if (s.frames == nullptr) {
        result = kMovieBadFormatErr;
        return nullptr;
    }
    movie->mWidth = int32_t(info.rcFrame.right - info.rcFrame.left);
    movie->mHeight = int32_t(info.rcFrame.bottom - info.rcFrame.top);
    movie->mFrames = int32_t(AVIStreamLength(s.stream));
    movie->mRate = int32_t(info.dwRate);
    movie->mScale = int32_t(info.dwScale);
    movie->mTimeScale = int32_t(info.dwRate);
    movie->mDuration = int32_t(int64_t(movie->mFrames) * info.dwScale);
    if (movie->mWidth <= 0 || movie->mHeight <= 0) {
        // Some files leave the frame rectangle empty: the format's own size then.
        const auto* header = static_cast<const BITMAPINFOHEADER*>(AVIStreamGetFrame(s.frames, 0));
        if (header == nullptr) {
            result = kMovieBadFormatErr;
            return nullptr;
        }
        movie->mWidth = header->biWidth;
        movie->mHeight = header->biHeight < 0 ? -header->biHeight : header->biHeight;
    }
    result = 0;
    return movie;
}

TMovieFile::~TMovieFile() = default;

int64_t TMovieFile::LengthInMilliseconds() const { return int64_t(mFrames) * mScale * 1000 / mRate; }

int32_t TMovieFile::FrameAt(int64_t milliseconds) const {
    if (milliseconds <= 0 || mFrames <= 0) return 0;
    const int64_t frame = milliseconds * mRate / (int64_t(mScale) * 1000);
    return frame >= mFrames ? mFrames - 1 : int32_t(frame);
}

namespace {
// Reads pixel (x, y), y from the top, of a decoded frame as blue, green, red.
struct TDecodedFrame {
    const BITMAPINFOHEADER* header;
    const uint8_t* bits;
    const RGBQUAD* colours;
    int32_t stride, height;
    bool bottomUp;

    explicit TDecodedFrame(const BITMAPINFOHEADER* h) : header(h) {
        const DWORD colourCount = h->biClrUsed != 0 ? h->biClrUsed : h->biBitCount <= 8 ? 1u << h->biBitCount : 0;
        colours = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const uint8_t*>(h) + h->biSize);
        bits = reinterpret_cast<const uint8_t*>(h) + h->biSize + colourCount * 4 +
               (h->biCompression == BI_BITFIELDS && colourCount == 0 ? 12 : 0);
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
}  // namespace

bool TMovieFile::DrawFrame(int32_t index, uint8_t* pixels, int32_t width, int32_t height, int32_t rowBytes) {
    if (pixels == nullptr || width <= 0 || height <= 0 || index < 0 || index >= mFrames) return false;
    const auto* header = static_cast<const BITMAPINFOHEADER*>(AVIStreamGetFrame(mStreams->frames, index));
    if (header == nullptr) return false;
    const TDecodedFrame frame(header);
    if (!frame.Readable() || header->biWidth <= 0 || frame.height <= 0) return false;
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* row = pixels + size_t(y) * size_t(rowBytes);
        const int32_t sy = int32_t(int64_t(y) * frame.height / height);
        for (int32_t x = 0; x < width; ++x) {
            uint8_t bgr[3];
            frame.Pixel(int32_t(int64_t(x) * header->biWidth / width), sy, bgr);
            row[4 * x] = bgr[2], row[4 * x + 1] = bgr[1], row[4 * x + 2] = bgr[0], row[4 * x + 3] = 255;
        }
    }
    return true;
}

bool TMovieFile::DrawPosterBGRA(std::unique_ptr<uint8_t[]>& pixels) {
    std::unique_ptr<uint8_t[]> rgba(new uint8_t[size_t(mWidth) * size_t(mHeight) * 4]);
    if (!DrawFrame(0, rgba.get(), mWidth, mHeight, mWidth * 4)) return false;
    for (size_t i = 0; i < size_t(mWidth) * size_t(mHeight); ++i) std::swap(rgba[4 * i], rgba[4 * i + 2]);
    pixels = std::move(rgba);
    return true;
}
