/*
 * Holds one set of Video for Windows compressor variables and runs frames through it as a
 * sequence. The constructor restores the settings store's compressor or opens a default one,
 * RunSettingsDialog swaps in the user's choice, and the destructor writes the settings back.
 * CompressImage starts the sequence on its first frame, and a running sequence has to end before
 * the variables are replaced or freed. Full frames skip the compressor but go through the same
 * calls.
 */
#include "render/movie/compression.h"
#include "foundation/core/exceptions.h"
#include "foundation/core/numeric_convert.h"
#include "toolbox/result_codes.h"
#include <cstring>
#include <iterator>

namespace {

UCompression* gCurrent = nullptr;

bool ChooseWithDialog(const BITMAPINFO* input, COMPVARS& vars) {
    return ICCompressorChoose(nullptr, ICMF_CHOOSE_KEYFRAME | ICMF_CHOOSE_DATARATE, const_cast<BITMAPINFO*>(input),
                              nullptr, &vars, nullptr) != FALSE;
}

CompressorChooser gChooser = &ChooseWithDialog;

// Settings blob: handler, quality, key-frame rate, frame rate in 16.16, then the
// compressor's own state.
struct SettingsHead {
    // The head is copied byte for byte to and from the store, so a change in the order or size of
    // its fields would make stored settings misread.
    uint32_t handler;
    int32_t quality;
    int32_t keyFrames;
    int32_t frameRate;
};

// Compressors wine and Windows ship that take 24- and 32-bit frames.
constexpr DWORD kDefaultHandlers[] = {mmioFOURCC('M', 'S', 'V', 'C'), mmioFOURCC('m', 's', 'v', 'c'),
                                      mmioFOURCC('M', 'R', 'L', 'E'), mmioFOURCC('m', 'r', 'l', 'e')};

}  // namespace

// A null argument puts the system dialog back, so gChooser can be called without a check.
void SetCompressorChooser(CompressorChooser chooser) { gChooser = chooser != nullptr ? chooser : &ChooseWithDialog; }

std::vector<uint8_t>& CompressionSettingsStore() {
    static std::vector<uint8_t> store;
    return store;
}

UCompression* UCompression::Current() { return gCurrent; }

UCompression::UCompression() {
    mVars.cbSize = sizeof(COMPVARS);
    // The flag marks variables filled in by hand as valid to the library.
    mVars.dwFlags = ICMF_COMPVARS_VALID;
    mVars.fccType = ICTYPE_VIDEO;
    mVars.lQ = ICQUALITY_HIGH;
    mVars.lKey = 15;
    const std::vector<uint8_t>& store = CompressionSettingsStore();
    // A store shorter than the head, such as the empty one before a first recording, leaves the
    // defaults above in place.
    if (store.size() >= sizeof(SettingsHead)) {
        SettingsHead head;
        std::memcpy(&head, store.data(), sizeof head);
        mFullFrames = head.handler == comptypeDIB;
        if (mFullFrames) {
            mVars.fccHandler = comptypeDIB;
            // The stored rate is in 16.16: 983040 / 65536 gives 15.0. Zero or less keeps the
            // default.
            if (head.frameRate > 0) mFrameRate = head.frameRate / 65536.0;
        } else {
            mVars.hic = ICOpen(ICTYPE_VIDEO, head.handler, ICMODE_COMPRESS);
        }
        // When the stored compressor cannot be opened, its quality, key-frame rate and state are
        // dropped together and a default one is tried below.
        if (mVars.hic != nullptr) {
            mVars.fccHandler = head.handler;
            mVars.lQ = head.quality;
            mVars.lKey = head.keyFrames;
            if (head.frameRate > 0) mFrameRate = head.frameRate / 65536.0;
            if (store.size() > sizeof head)
                ICSetState(mVars.hic, const_cast<uint8_t*>(store.data() + sizeof head), DWORD(store.size() - sizeof head));
        }
    }
    if (mVars.hic == nullptr && !mFullFrames && !OpenDefaultHandler(0)) throw LException(FourCC("nilP"));
    // Set last, so that a constructor that throws leaves no pointer to a dead object.
    gCurrent = this;
}

UCompression::~UCompression() {
    if (gCurrent == this) gCurrent = nullptr;
    if (mSequenceRunning) EndSequence();
    std::vector<uint8_t>& store = CompressionSettingsStore();
    store.clear();
    if (mVars.hic != nullptr || mFullFrames) {
        const SettingsHead head{Handler(), int32_t(mVars.lQ), int32_t(mVars.lKey), TruncateToInt32(mFrameRate * 65536.0)};
        store.resize(sizeof head);
        std::memcpy(store.data(), &head, sizeof head);
    }
    if (mVars.hic != nullptr) {
        const DWORD stateSize = DWORD(ICGetStateSize(mVars.hic));
        // A state of 1 MiB or more is left out; that also catches a negative error result, which
        // reads as a huge unsigned size (-1 becomes 4294967295).
        if (stateSize > 0 && stateSize < (1u << 20)) {
            // Growing the vector keeps the head already copied, and the state goes right behind
            // it.
            store.resize(sizeof(SettingsHead) + stateSize);
            ICGetState(mVars.hic, store.data() + sizeof(SettingsHead), stateSize);
        }
    }
    ICCompressorFree(&mVars);
}

bool UCompression::RunSettingsDialog() {
    COMPVARS chosen = mVars;
    // With the handle cleared going in, a non-null one coming out is the chooser's own.
    chosen.hic = nullptr;
    if (!gChooser(nullptr, chosen)) return false;
    // The chooser's "Full Frames" names no compressor: the frames go in as they are.
    const bool fullFrames = chosen.hic == nullptr && chosen.fccHandler == comptypeDIB;
    if (chosen.hic == nullptr && !fullFrames) return false;
    // Ending the sequence needs the old variables, so it comes before they are freed and replaced.
    // The next frame starts a new sequence.
    if (mSequenceRunning) EndSequence();
    ICCompressorFree(&mVars);
    mVars = chosen;
    mFullFrames = fullFrames;
    mDefaultHandler = kNotDefault;
    return true;
}

bool UCompression::IsUsablePixMap(const void* bits, const QDRect& bounds, const QDRect& rect) {
    // Shared edges are allowed: a rectangle equal to the bounds passes, an empty one does not.
    return bits != nullptr && rect.top >= bounds.top && rect.left >= bounds.left && rect.bottom <= bounds.bottom &&
           rect.right <= bounds.right && !rect.IsEmpty();
}

bool UCompression::OpenDefaultHandler(size_t from) {
    for (size_t i = from; i < std::size(kDefaultHandlers); ++i) {
        if (mVars.hic != nullptr) ICClose(mVars.hic);
        mVars.hic = ICOpen(ICTYPE_VIDEO, kDefaultHandlers[i], ICMODE_COMPRESS);
        mVars.fccHandler = kDefaultHandlers[i];
        // The place is remembered so that BeginSequence can go on from it: when the compressor at
        // place 1 refuses the frames, the search resumes at 2.
        mDefaultHandler = i;
        if (mVars.hic != nullptr) return true;
    }
    mDefaultHandler = kNotDefault;
    return false;
}

void UCompression::BeginSequence(const BITMAPINFO* info) {
    if (info == nullptr) throw LException(1);
    if (mFullFrames) {
        // Full frames are full-colour frames, which carry no colour table.
        if (info->bmiHeader.biBitCount <= 8 || info->bmiHeader.biCompression != BI_RGB) throw LException(FourCC("asrt"));
        mFullFormat = BITMAPINFO{};
        // The header is copied, so CompressedFormat stays valid after the caller's frame is gone.
        mFullFormat.bmiHeader = info->bmiHeader;
        mFullFormat.bmiHeader.biClrUsed = 0;
        mSequenceRunning = true;
        return;
    }
    // A default compressor that refuses these frames gives way to the next one; a chosen
    // one is kept.
    while (!ICSeqCompressFrameStart(&mVars, const_cast<BITMAPINFO*>(info)))
        if (mDefaultHandler == kNotDefault || !OpenDefaultHandler(mDefaultHandler + 1)) throw LException(FourCC("asrt"));
    mSequenceRunning = true;
}

bool UCompression::CompressImage(const BITMAPINFO* info, const void* bits, const QDRect& bounds, const QDRect& rect,
                                 const void*& data, int32_t& size, bool& keyFrame) {
    data = nullptr;
    size = 0;
    keyFrame = false;
    if (info == nullptr || !IsUsablePixMap(bits, bounds, rect)) return false;
    // The first frame's format sets up the sequence, and a format that is refused throws from
    // here.
    if (!mSequenceRunning) BeginSequence(info);
    if (mFullFrames) {
        // The result points at the caller's own pixels, so they must live until the frame is
        // written. The size comes from the header, which must have biSizeImage filled in.
        data = bits;
        size = int32_t(info->bmiHeader.biSizeImage);
        keyFrame = true;
        return true;
    }
    BOOL key = FALSE;
    LONG produced = 0;
    // The returned bytes lie in the sequence's own output buffer, so they must be used before the
    // next frame is compressed or the sequence ends.
    data = ICSeqCompressFrame(&mVars, 0, const_cast<void*>(bits), &key, &produced);
    if (data == nullptr) throw LException(FourCC("asrt"));
    size = int32_t(produced);
    keyFrame = key != FALSE;
    return true;
}

void UCompression::EndSequence() {
    // Full frames started no library sequence, so for them only the flag is cleared. A second call
    // does nothing.
    if (mSequenceRunning && !mFullFrames) ICSeqCompressFrameEnd(&mVars);
    mSequenceRunning = false;
}

const BITMAPINFO* UCompression::CompressedFormat() const {
    if (!mSequenceRunning) return nullptr;
    return mFullFrames ? &mFullFormat : mVars.lpbiOut;
}
