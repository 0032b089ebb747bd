#pragma once
// Files named by specifications: LFile has a data part (the file's bytes) and a resource
// part (a resource map in the file itself or in a ".qtr"/".#RES" side file next to it);
// LFileStream is an LFile whose stream reads and writes its open data directly.
#include "foundation/core/lstring.h"
#include "foundation/io/stream.h"
#include "toolbox/data_files.h"
#include "toolbox/memory_handles.h"
#include "toolbox/resource_files.h"
#include <memory>

class LFile {
public:
    explicit LFile(const FSSpec& spec);
    LFile(const LFile&) = delete;
    LFile& operator=(const LFile&) = delete;
    virtual ~LFile();

    virtual void SetSpec(const FSSpec& spec);   // closes both parts first
    // Our platform answers no queries about a specification: always 0.
    virtual int32_t QuerySpec(int32_t value);
    virtual void CreateFileWithResources(OSType creator, OSType fileType, int16_t script);
    virtual void CreateDataFile(OSType creator, OSType fileType, int16_t script);
    // Permission 1 read, 3 read and write. A resource side file (".qtr", ".#RES") is
    // never opened as data: -43.
    virtual FileRefNum OpenData(int8_t permission);
    virtual void CloseData();   // marks the data closed, then throws a failed close
    virtual Handle ReadAllData();   // the caller owns the handle
    virtual std::unique_ptr<unsigned char[]> ReadAllDataPtr(int32_t& size);
    // Replaces the whole content; throws a failed write, returns the count written.
    virtual int32_t WriteAllData(const void* buffer, int32_t count);
    virtual ResFileRefNum OpenResources(int8_t permission);
    virtual void CloseResources();

    void CopySpec(FSSpec& spec) const { spec = mSpec; }
    const FSSpec& Spec() const { return mSpec; }
    FileRefNum DataRefNum() const { return mDataRefNum; }
    ResFileRefNum ResourceRefNum() const { return mResourceRefNum; }
    void GetName(LString& name, bool dropExtension) const;
    void GetNativeName(LString& name) const;
    bool IsSameSpec(const FSSpec& spec) const;
    void CloseAndDelete();
    // The whole data as a new zero-terminated text; the data stays open for reading.
    std::unique_ptr<char[]> ReadDataAsCString();

protected:
    FSSpec mSpec;
    FileRefNum mDataRefNum = -1;
    ResFileRefNum mResourceRefNum = -1;
};

class LFileStream : public LFile, public LStream {
public:
    explicit LFileStream(const FSSpec& spec);
    ~LFileStream() override;

    // The file holds position and length; failures of these are thrown.
    void Seek(int32_t offset, uint8_t origin) override;
    int32_t Tell() const override;
    void SetSize(int32_t length) override;
    int32_t Size() const override;
    // These return the platform's code (-39 at the end of the file) without throwing.
    int32_t WriteRaw(const void* buffer, int32_t& count) override;
    int32_t ReadRaw(void* buffer, int32_t& count) override;
};

// Specifications and paths.
OSErr FileSpecToPath(const FSSpec& spec, char* buffer, int32_t size);
OSErr PathToFileSpec(const char* path, FSSpec& spec);
// Appends a backslash when it fits in a buffer of size bytes; false otherwise.
bool AppendBackslash(char* text, std::size_t size);
// Volumes, folders equal and names equal ignoring case.
bool EqualFileSpecs(const FSSpec& a, const FSSpec& b);
// The handle's bytes plus a zero; the handle is released and set to null.
std::unique_ptr<char[]> HandleToCString(Handle& h);

// spec with the suffix appended to its name; false when that does not fit in 255 bytes.
bool SpecWithSuffix(const FSSpec& spec, const char* suffix, FSSpec& out);
// True when the name ends with the suffix, ignoring ASCII case.
bool NameHasSuffix(const unsigned char* pascalName, const char* suffix);
