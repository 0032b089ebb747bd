/*
 * Keeps the process's open files in one table, each under a number from 1 to 32767. Insert takes
 * ownership and hands out the number, Find lends a pointer that is good until the entry is taken
 * out, and Take gives ownership back and frees the number. A file destroyed with its native handle
 * still set closes it.
 */
#include "toolbox/data_file_table.h"

namespace toolbox_detail {

OpenFile::~OpenFile() {
    if (native != toolbox_system::kNoNativeFile) toolbox_system::CloseNativeFile(native);
}

FileRefNum FileTable::Insert(std::unique_ptr<OpenFile> file) {
    constexpr int kLargest = 32767;
    // With every number in use, the search below would never end.
    if (files_.size() >= size_t(kLargest)) return 0;
    // Numbers go round rather than being reused at once, so a stale number rarely
    // reaches a newly opened file.
    while (files_.count(next_)) next_ = next_ == kLargest ? 1 : FileRefNum(next_ + 1);
    FileRefNum refNum = next_;
    next_ = next_ == kLargest ? 1 : FileRefNum(next_ + 1);
    files_.emplace(refNum, std::move(file));
    return refNum;
}

OpenFile* FileTable::Find(FileRefNum refNum) {
    auto it = files_.find(refNum);
    return it == files_.end() ? nullptr : it->second.get();
}

std::unique_ptr<OpenFile> FileTable::Take(FileRefNum refNum) {
    auto it = files_.find(refNum);
    if (it == files_.end()) return nullptr;
    auto file = std::move(it->second);
    files_.erase(it);
    return file;
}

// When writing is true, entries open for reading only are passed over.
bool FileTable::IsOpen(std::string_view path, bool writing) const {
    for (const auto& [refNum, file] : files_)
        if (file->path == path && (!writing || file->canWrite)) return true;
    return false;
}

FileTable& OpenFiles() {
    static FileTable table;
    return table;
}

OSErr SpecNativePath(const FSSpec& spec, std::string* path) {
    path->assign(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]);
    if (path->empty() || path->find('\0') != std::string::npos) return bdNamErr;
    return noErr;
}

}  // namespace toolbox_detail
