#pragma once
// Inner parts of the data-file layer shared by its source files: the table of open
// files and the checked path of a specification.
#include "toolbox/data_files.h"
#include "toolbox/system/native_file.h"
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace toolbox_detail {

struct OpenFile {
    toolbox_system::NativeFile native = toolbox_system::kNoNativeFile;
    std::string path;
    bool canRead = false;
    bool canWrite = false;
    int64_t mark = 0;

    OpenFile() = default;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();   // closes a file still open (at exit)
};

// Every member must be called with mutex held.
class FileTable {
public:
    std::mutex mutex;

    // The new reference number, or 0 when all are taken.
    FileRefNum Insert(std::unique_ptr<OpenFile> file);
    OpenFile* Find(FileRefNum refNum);
    std::unique_ptr<OpenFile> Take(FileRefNum refNum);
    // Whether path is open here (for writing, when writing is true); paths are compared
    // as written.
    bool IsOpen(std::string_view path, bool writing) const;

private:
    std::unordered_map<FileRefNum, std::unique_ptr<OpenFile>> files_;
    FileRefNum next_ = 1;
};

FileTable& OpenFiles();

// The spec's native path; bdNamErr when it is empty or holds a zero byte, which would
// make the system name another file.
OSErr SpecNativePath(const FSSpec& spec, std::string* path);

}  // namespace toolbox_detail
