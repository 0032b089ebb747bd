/*
 * Wraps the platform's file calls so that a file named by an FSSpec can be opened, read whole,
 * rewritten or streamed, mostly with error codes turned into exceptions. The data and resource
 * parts are two independent reference numbers, -1 while closed, and closing a closed part does
 * nothing. The calls that read, write or seek hand the stored number straight to the platform, so
 * OpenData has to succeed first. The raw stream calls return codes instead of throwing. The free
 * functions work on specifications, whose names are Pascal strings: a length byte, then up to 255
 * characters.
 */
#include "foundation/io/file_stream.h"
#include "foundation/core/exceptions.h"
#include "foundation/os/spec_names.h"
#include <cctype>
#include <cstring>
#include <string>

namespace {

bool IsResourceSideFile(const FSSpec& spec) {
    return NameHasSuffix(spec.name, ".qtr") || NameHasSuffix(spec.name, ".#RES");
}

}  // namespace

bool SpecWithSuffix(const FSSpec& spec, const char* suffix, FSSpec& out) {
    std::size_t extra = std::strlen(suffix);
    // The length byte ends at 255: a name of 250 characters takes ".temp" (250 + 5 = 255), one of
    // 251 is refused with out left untouched.
    if (spec.name[0] + extra > 255) return false;
    out = spec;
    std::memcpy(out.name + 1 + spec.name[0], suffix, extra);
    out.name[0] = uint8_t(spec.name[0] + extra);
    return true;
}

bool NameHasSuffix(const unsigned char* pascalName, const char* suffix) {
    std::size_t n = std::strlen(suffix);
    if (pascalName[0] < n) return false;
    // For "song.qtr" (8 characters) and a 4-character suffix this is pascalName + 5, the dot,
    // since the characters start at index 1.
    const unsigned char* tail = pascalName + 1 + pascalName[0] - n;
    for (std::size_t i = 0; i < n; ++i) {
        if (std::tolower(tail[i]) != std::tolower(static_cast<unsigned char>(suffix[i]))) return false;
    }
    return true;
}

// ---- LFile ----------------------------------------------------------------------------

LFile::LFile(const FSSpec& spec) : mSpec(spec) {}

// An exception leaving a destructor would end the program. Catching it here also lets the resource
// part be closed after a failed data close.
LFile::~LFile() {
    try {
        LFile::CloseData();
    } catch (const LException&) {
        // A failed close has nobody to tell here; the reference is closed anyway.
    }
    LFile::CloseResources();
}

void LFile::SetSpec(const FSSpec& spec) {
    CloseData();
    CloseResources();
    mSpec = spec;
}

int32_t LFile::QuerySpec(int32_t) { return 0; }

void LFile::CreateFileWithResources(OSType creator, OSType fileType, int16_t) {
    CreateResourceFile(mSpec, creator, fileType);
    ThrowIfOSErr(LastResourceError());
}

void LFile::CreateDataFile(OSType creator, OSType fileType, int16_t) {
    ThrowIfOSErr(::CreateDataFile(mSpec, creator, fileType));
}

FileRefNum LFile::OpenData(int8_t permission) {
    if (IsResourceSideFile(mSpec)) ThrowLException(fnfErr);
    OSErr err = OpenDataFile(mSpec, permission, &mDataRefNum);
    if (err != noErr) {
        // The platform had the member's address and may have written to it; -1 makes sure that
        // CloseData and the destructor see a closed part.
        mDataRefNum = -1;
        ThrowLException(err);
    }
    return mDataRefNum;
}

void LFile::CloseData() {
    if (mDataRefNum == -1) return;
    OSErr err = CloseDataFile(mDataRefNum);
    // Reset before the throw, so that neither a second call nor the destructor closes the same
    // reference again.
    mDataRefNum = -1;
    ThrowIfOSErr(err);
}

Handle LFile::ReadAllData() {
    int32_t size = 0;
    ThrowIfOSErr(GetDataFileSize(mDataRefNum, &size));
    Handle h = NewMemoryHandle(size);
    if (!h) ThrowMemoryError();
    try {
        ThrowIfOSErr(SetDataFilePosition(mDataRefNum, kFromStart, 0));
        ThrowIfOSErr(ReadDataFile(mDataRefNum, &size, *h));
    } catch (...) {
        DisposeMemoryHandle(h);
        throw;
    }
    return h;
}

std::unique_ptr<unsigned char[]> LFile::ReadAllDataPtr(int32_t& size) {
    size = 0;
    int32_t fileSize = 0;
    ThrowIfOSErr(GetDataFileSize(mDataRefNum, &fileSize));
    // The extra byte keeps the allocation non-empty for an empty file. It is not set to zero, so
    // the block is not a C string.
    std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[std::size_t(fileSize) + 1]);
    if (!block) ThrowLException(memFullErr);
    ThrowIfOSErr(SetDataFilePosition(mDataRefNum, kFromStart, 0));
    int32_t count = fileSize;
    ThrowIfOSErr(ReadDataFile(mDataRefNum, &count, block.get()));
    size = count;
    return block;
}

int32_t LFile::WriteAllData(const void* buffer, int32_t count) {
    ThrowIfOSErr(SetDataFilePosition(mDataRefNum, kFromStart, 0));
    OSErr err = WriteDataFile(mDataRefNum, &count, buffer);
    // Writing 40 bytes over a file of 100 would leave 60 old ones behind, hence the cut to count.
    // It is tried before a failed write is thrown, with whatever count the call left.
    SetDataFileSize(mDataRefNum, count);
    ThrowIfOSErr(err);
    return count;
}

ResFileRefNum LFile::OpenResources(int8_t permission) {
    ResFileRefNum ref = OpenResourceFile(mSpec, permission);
    // For "Song" the tries are "Song", "Song.qtr" and "Song.#RES", until one opens. A suffix the
    // name already has is not added again, and one that does not fit is skipped.
    FSSpec side;
    if (ref == -1 && !NameHasSuffix(mSpec.name, ".qtr") && SpecWithSuffix(mSpec, ".qtr", side))
        ref = OpenResourceFile(side, permission);
    if (ref == -1 && !NameHasSuffix(mSpec.name, ".#RES") && SpecWithSuffix(mSpec, ".#RES", side))
        ref = OpenResourceFile(side, permission);
    if (ref == -1) ThrowIfOSErr(LastResourceError());
    mResourceRefNum = ref;
    return ref;
}

void LFile::CloseResources() {
    if (mResourceRefNum == -1) return;
    CloseResourceFile(mResourceRefNum);
    mResourceRefNum = -1;
}

void LFile::GetName(LString& name, bool dropExtension) const { GetSpecName(mSpec, name, dropExtension); }

void LFile::GetNativeName(LString& name) const {
    char buffer[256] = {0};
    FileSpecToNativeText(mSpec, buffer, sizeof buffer, kSpecNameOnly);
    name.AssignRaw(buffer, std::strlen(buffer));
}

bool LFile::IsSameSpec(const FSSpec& spec) const { return EqualFileSpecs(mSpec, spec); }

// When closing the data throws, the deletion is not reached and the file stays.
void LFile::CloseAndDelete() {
    CloseResources();
    CloseData();
    DeleteFileSpec(mSpec);
}

std::unique_ptr<char[]> LFile::ReadDataAsCString() {
    OpenData(kReadPermission);
    Handle h = ReadAllData();
    return HandleToCString(h);
}

// ---- LFileStream ----------------------------------------------------------------------

LFileStream::LFileStream(const FSSpec& spec) : LFile(spec) {}

LFileStream::~LFileStream() = default;

void LFileStream::Seek(int32_t offset, uint8_t origin) {
    ThrowIfOSErr(SetDataFilePosition(mDataRefNum, int16_t(origin), offset));
}

int32_t LFileStream::Tell() const {
    int32_t position = 0;
    ThrowIfOSErr(GetDataFilePosition(mDataRefNum, &position));
    return position;
}

void LFileStream::SetSize(int32_t length) {
    ThrowIfOSErr(SetDataFileSize(mDataRefNum, length));
    LStream::SetSize(length);
}

int32_t LFileStream::Size() const {
    int32_t size = 0;
    ThrowIfOSErr(GetDataFileSize(mDataRefNum, &size));
    return size;
}

int32_t LFileStream::WriteRaw(const void* buffer, int32_t& count) {
    return WriteDataFile(mDataRefNum, &count, buffer);
}

int32_t LFileStream::ReadRaw(void* buffer, int32_t& count) { return ReadDataFile(mDataRefNum, &count, buffer); }

// ---- Specifications -------------------------------------------------------------------

OSErr FileSpecToPath(const FSSpec& spec, char* buffer, int32_t size) {
    return FileSpecToNativeText(spec, buffer, size, kSpecFullPath);
}

OSErr PathToFileSpec(const char* path, FSSpec& spec) { return MakeFileSpecFromPath(path, &spec); }

bool AppendBackslash(char* text, std::size_t size) {
    std::size_t length = strnlen(text, size);
    // Backslash and zero need two bytes: a buffer of 8 takes them after six characters, not after
    // seven. Text without a zero inside the buffer gives length == size and is refused too.
    if (length + 2 > size) return false;
    text[length] = '\\';
    text[length + 1] = '\0';
    return true;
}

bool EqualFileSpecs(const FSSpec& a, const FSSpec& b) {
    return a.vRefNum == b.vRefNum && a.parID == b.parID &&
           CompareBytesIgnoringCase(a.name + 1, b.name + 1, a.name[0], b.name[0]) == 0;
}

std::unique_ptr<char[]> HandleToCString(Handle& h) {
    // A null handle gives a null pointer, while an empty one gives an empty text.
    if (!h) return nullptr;
    int32_t size = GetMemoryHandleSize(h);
    auto text = std::make_unique<char[]>(std::size_t(size) + 1);
    if (size > 0) std::memcpy(text.get(), *h, std::size_t(size));
    text[std::size_t(size)] = '\0';
    DisposeMemoryHandle(h);
    h = nullptr;
    return text;
}
