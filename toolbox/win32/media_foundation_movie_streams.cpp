// QuickTime movies decoded by Media Foundation's source reader. The reader is asked for the
// planar or packed luma and chroma frames every decoder gives; turning them into the program's
// frames is ours, since readers without a colour converter refuse RGB output.
#include "toolbox/win32/movie_files.h"
#include "toolbox/win32/movie_streams.h"
#include "toolbox/yuv_frames.h"

#include <windows.h>
#include <mfapi.h>
#include <mferror.h>
#include <mfidl.h>
#include <mfreadwrite.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "foundation/os/win32/com_objects.h"

namespace {
// COM and the media platform count their users; each open movie is one.
struct TMediaPlatformUse {
    TComApartment com;
    bool started = SUCCEEDED(MFStartup(MF_VERSION, MFSTARTUP_NOSOCKET));
    ~TMediaPlatformUse() {
        if (started) MFShutdown();
    }
};

constexpr DWORD kVideo = DWORD(MF_SOURCE_READER_FIRST_VIDEO_STREAM);
// Sample times are in units of 100 ns.
constexpr int64_t kTicksPerSecond = 10000000;

class TMediaFoundationStreams : public TMovieStreams {
public:
    TMediaPlatformUse use;
    TComPtr<IMFSourceReader> reader;
    TYuvLayout layout = TYuvLayout::kI420;
    TYuvRange range = TYuvRange::kStudio;
    TMovieStreamFacts facts;
    int32_t pitch = 0;
    int64_t durationTicks = 0;
    // The frame the next read gives, and the last one decoded (-1: none).
    int32_t next = 0, decoded = -1;
    // After an error the reader takes no more calls.
    bool broken = false;

    bool Decode(int32_t index, TRgbaFrame& out) override {
        if (broken) return false;
        if (index == decoded && out.width == facts.width && !out.pixels.empty()) return true;
        // Reading on is cheaper than seeking for the next few frames; anything else seeks.
        if (index < next || index > next + 15) {
            if (!Seek(index)) return false;
        }
        // Each read gives one frame; a stream that ends early leaves the last one read.
        for (int32_t reads = 0; reads <= facts.frames + 16; ++reads) {
            DWORD flags = 0;
            LONGLONG time = 0;
            TComPtr<IMFSample> sample;
            if (FAILED(reader->ReadSample(kVideo, 0, nullptr, &flags, &time, &sample.p)) ||
                (flags & MF_SOURCE_READERF_ERROR) != 0) {
                broken = true;
                return false;
            }
            if ((flags & MF_SOURCE_READERF_ENDOFSTREAM) != 0) {
                next = facts.frames;
                return decoded >= 0;
            }
            if (!sample) continue;
            const int32_t at = FrameOfTime(time);
            next = at + 1;
            if (at < index && at + 1 < facts.frames) continue;
            if (!Convert(sample.p, out)) return false;
            decoded = at;
            return true;
        }
        return false;
    }

private:
    int32_t FrameOfTime(int64_t time) const {
        // The nearest frame: sample times may fall a tick either side of a frame's start.
        const int64_t frameTicks2 = 2 * kTicksPerSecond * facts.scale;
        time = std::clamp<int64_t>(time, 0, durationTicks);
        return int32_t((2 * time * facts.rate + frameTicks2 / 2) / frameTicks2);
    }

    bool Seek(int32_t index) {
        PROPVARIANT position;
        PropVariantInit(&position);
        position.vt = VT_I8;
        position.hVal.QuadPart = int64_t(index) * facts.scale * kTicksPerSecond / facts.rate;
        const bool sought = SUCCEEDED(reader->SetCurrentPosition(GUID_NULL, position));
        PropVariantClear(&position);
        next = 0;
        decoded = -1;
        return sought;
    }

    bool Convert(IMFSample* sample, TRgbaFrame& out) {
        TComPtr<IMFMediaBuffer> buffer;
        if (FAILED(sample->ConvertToContiguousBuffer(&buffer.p))) return false;
        BYTE* bytes = nullptr;
        DWORD length = 0;
        if (FAILED(buffer->Lock(&bytes, nullptr, &length))) return false;
        out.width = facts.width;
        out.height = facts.height;
        out.pixels.resize(size_t(facts.width) * size_t(facts.height) * 4);
        const bool converted = ConvertYuvFrame(layout, range, std::span<const uint8_t>(bytes, length), facts.width,
                                               facts.height, pitch, out.pixels.data());
        buffer->Unlock();
        if (!converted) out.pixels.clear();
        return converted;
    }
};

std::wstring WidePath(const std::string& path) {
    const int count = MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
    if (count <= 0) return {};
    std::wstring wide(size_t(count), L'\0');
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide.data(), count);
    wide.resize(size_t(count - 1));
    return wide;
}

// The first output layout the reader takes; false when it takes none of ours.
bool ChooseOutput(IMFSourceReader* reader, TYuvLayout& layout) {
    struct TChoice {
        const GUID* subtype;
        TYuvLayout layout;
    };
    const TChoice choices[] = {{&MFVideoFormat_I420, TYuvLayout::kI420},
                               {&MFVideoFormat_IYUV, TYuvLayout::kI420},
                               {&MFVideoFormat_YUY2, TYuvLayout::kYUY2}};
    for (const TChoice& choice : choices) {
        TComPtr<IMFMediaType> type;
        if (FAILED(MFCreateMediaType(&type.p))) return false;
        type->SetGUID(MF_MT_MAJOR_TYPE, MFMediaType_Video);
        type->SetGUID(MF_MT_SUBTYPE, *choice.subtype);
        if (SUCCEEDED(reader->SetCurrentMediaType(kVideo, nullptr, type.p))) {
            layout = choice.layout;
            return true;
        }
    }
    return false;
}

// Two 32-bit halves of a 64-bit attribute (sizes and ratios); false when it is missing.
bool ReadPair(IMFMediaType* type, const GUID& key, UINT32& high, UINT32& low) {
    UINT64 value = 0;
    if (FAILED(type->GetUINT64(key, &value))) return false;
    high = UINT32(value >> 32);
    low = UINT32(value);
    return true;
}
}  // namespace

std::unique_ptr<TMovieStreams> OpenMediaFoundationStreams(const std::string& path, TMovieStreamFacts& facts,
                                                          OSErr& result) {
    result = fnfErr;
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return nullptr;
    auto s = std::make_unique<TMediaFoundationStreams>();
    result = kMovieBadFormatErr;
    if (!s->use.started) return nullptr;
    const std::wstring url = WidePath(path);
    if (url.empty() || FAILED(MFCreateSourceReaderFromURL(url.c_str(), nullptr, &s->reader.p))) return nullptr;
    IMFSourceReader* reader = s->reader.p;
    reader->SetStreamSelection(DWORD(MF_SOURCE_READER_ALL_STREAMS), FALSE);
    if (FAILED(reader->SetStreamSelection(kVideo, TRUE))) {
        result = fnfErr;   // no video in it
        return nullptr;
    }
    if (!ChooseOutput(reader, s->layout)) return nullptr;
    TComPtr<IMFMediaType> type;
    if (FAILED(reader->GetCurrentMediaType(kVideo, &type.p))) return nullptr;
    UINT32 width = 0, height = 0, rate = 0, scale = 0;
    if (!ReadPair(type.p, MF_MT_FRAME_SIZE, width, height) || width == 0 || height == 0 || width > 16384 ||
        height > 16384)
        return nullptr;
    if (!ReadPair(type.p, MF_MT_FRAME_RATE, rate, scale) || rate == 0 || scale == 0 || rate > INT32_MAX ||
        scale > INT32_MAX)
        return nullptr;
    UINT32 stride = 0;
    s->pitch = SUCCEEDED(type->GetUINT32(MF_MT_DEFAULT_STRIDE, &stride)) && int32_t(stride) > 0
                   ? int32_t(stride)
                   : int32_t(s->layout == TYuvLayout::kYUY2 ? (width + 1) / 2 * 4 : width);
    UINT32 nominal = 0;
    if (SUCCEEDED(type->GetUINT32(MF_MT_VIDEO_NOMINAL_RANGE, &nominal)) && nominal == MFNominalRange_0_255)
        s->range = TYuvRange::kFull;
    PROPVARIANT duration;
    PropVariantInit(&duration);
    const bool timed = SUCCEEDED(reader->GetPresentationAttribute(DWORD(MF_SOURCE_READER_MEDIASOURCE), MF_PD_DURATION,
                                                                  &duration)) &&
                       duration.vt == VT_UI8;
    const int64_t ticks = timed ? int64_t(duration.uhVal.QuadPart) : 0;
    PropVariantClear(&duration);
    // In floating point: a damaged file's duration times its rate can pass 64 bits. The length
    // in time units then bounds every later product of a time and the rate.
    if (ticks <= 0) return nullptr;
    const double frames = std::round(double(ticks) * rate / (double(scale) * kTicksPerSecond));
    if (frames < 1 || frames * scale > INT32_MAX) return nullptr;
    facts.width = int32_t(width);
    facts.height = int32_t(height);
    facts.rate = int32_t(rate);
    facts.scale = int32_t(scale);
    facts.frames = int32_t(frames);
    s->facts = facts;
    s->durationTicks = ticks;
    result = 0;
    return s;
}
