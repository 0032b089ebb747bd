// The chain of open resource files. Each file's map and bytes are read whole at open
// (the map is checked before anything is used) and written whole on update or close.
#include "toolbox/resource_files.h"
#include "toolbox/resource_map.h"
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// One open file. The disk file is closed again once loaded, so later writes find it by spec. Only
// the map is written back: the handles in loaded hold copies, and a change made through one does
// not reach the file.
struct OpenResFile {
    ResFileRefNum refNum = -1;
    FSSpec spec;
    bool writable = false;
    bool changed = false;
    ResourceMap map;
    std::map<std::pair<ResType, int16_t>, Handle> loaded;   // handed out, owned here

    // Handles given out from this file end with it, so none may be used after the close. Copying
    // the struct would dispose of them twice.
    ~OpenResFile() {
        for (auto& [key, h] : loaded) DisposeMemoryHandle(h);
    }
};

// State shared by the functions below without a lock, so they must not run on several threads at
// once. A number of -1 means none. The files are held by pointer, so an OpenResFile stays put when
// the vector grows.
struct Chain {
    std::vector<std::unique_ptr<OpenResFile>> files;   // oldest first
    ResFileRefNum program = -1;
    ResFileRefNum current = -1;
    ResFileRefNum lastRefNum = 0;
    OSErr lastError = noErr;
};

Chain& TheChain() {
    static Chain chain;
    return chain;
}

// Hands the error back so that a caller can record and return it in one statement.
OSErr SetError(OSErr err) { return TheChain().lastError = err; }

OpenResFile* FindFile(ResFileRefNum refNum) {
    for (auto& f : TheChain().files)
        if (f->refNum == refNum) return f.get();
    return nullptr;
}

// Search order: every open file newest first, the program's own file last.
std::vector<OpenResFile*> SearchOrder() {
    Chain& c = TheChain();
    std::vector<OpenResFile*> order;
    OpenResFile* program = nullptr;
    for (auto it = c.files.rbegin(); it != c.files.rend(); ++it) {
        if ((*it)->refNum == c.program)
            program = it->get();
        else
            order.push_back(it->get());
    }
    if (program) order.push_back(program);
    return order;
}

ResFileRefNum NextRefNum() {
    Chain& c = TheChain();
    // Numbers run from 1 to 32767 and then start over, passing those still in use, so neither 0
    // nor -1 is given out.
    do c.lastRefNum = ResFileRefNum(c.lastRefNum == INT16_MAX ? 1 : c.lastRefNum + 1);
    while (FindFile(c.lastRefNum));
    return c.lastRefNum;
}

uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Reads the whole file, after a look at its header: a file that is no resource file
// (a document tried as its own resource part) is refused without reading it all.
OSErr ReadImage(FileRefNum file, std::vector<uint8_t>& image) {
    int32_t size = 0;
    if (OSErr err = GetDataFileSize(file, &size)) return err;
    uint8_t header[16];
    int32_t count = sizeof header;
    if (size < count || ReadDataFile(file, &count, header) != noErr) return mapReadErr;
    // Part 0 pairs the data offset at 0 with its length at 8, part 1 the map's offset at 4 with
    // its length at 12. The sums are 64-bit, so two large values cannot wrap to a small one.
    for (int part = 0; part < 2; ++part)
        if (uint64_t(BigEndian32(header + 4 * part)) + BigEndian32(header + 8 + 4 * part) > uint64_t(size))
            return mapReadErr;
    try {
        image.resize(size_t(size));
    } catch (const std::bad_alloc&) {
        return memFullErr;
    }
    count = size;
    // Reading the header has moved the position, so go back before reading the whole.
    if (OSErr err = SetDataFilePosition(file, kFromStart, 0)) return err;
    if (OSErr err = ReadDataFile(file, &count, image.data())) return err;
    return count == size ? noErr : mapReadErr;
}

OSErr LoadMap(const FSSpec& spec, int8_t permission, ResourceMap& map) {
    FileRefNum file = -1;
    if (OSErr err = OpenDataFile(spec, permission, &file)) return err;
    std::vector<uint8_t> image;
    OSErr err = ReadImage(file, image);
    CloseDataFile(file);
    return err ? err : ResourceMap::Parse(image, map);
}

OSErr WriteImage(const FSSpec& spec, const std::vector<uint8_t>& image) {
    FileRefNum file = -1;
    if (OSErr err = OpenDataFile(spec, kReadWritePermission, &file)) return err;
    int32_t count = int32_t(image.size());
    OSErr err = WriteDataFile(file, &count, image.data());
    if (!err && count != int32_t(image.size())) err = writErr;
    // The size is set after the write, or the tail of a longer old image would stay behind the new
    // one.
    if (!err) err = SetDataFileSize(file, int32_t(image.size()));
    OSErr closeErr = CloseDataFile(file);
    return err ? err : closeErr;
}

bool SpecWithSuffix(const FSSpec& spec, const char* suffix, FSSpec& out) {
    std::string path = FileSpecPath(spec) + suffix;
    // Only a bad name counts as failure; other results pass, since the file named need not exist
    // yet.
    return MakeFileSpecFromPath(path.c_str(), &out) != bdNamErr;
}

// The new bytes go to a file beside the old one, which is swapped out only once they
// are all written: a failed write leaves the old file as it was.
OSErr WriteMap(const FSSpec& spec, const ResourceMap& map) {
    std::vector<uint8_t> image = map.Serialize();
    FSSpec fresh, old;
    if (!SpecWithSuffix(spec, "~new", fresh) || !SpecWithSuffix(spec, "~old", old))
        return WriteImage(spec, image);   // no room for a longer name: write in place
    OSType type = 0, creator = 0;
    GetFileTypeAndCreator(spec, &type, &creator);
    // Leftovers of an earlier interrupted write must not get in the way of the create and the
    // renames.
    DeleteFileSpec(fresh);
    DeleteFileSpec(old);
    OSErr err = CreateDataFile(fresh, creator, type);
    if (!err) err = WriteImage(fresh, image);
    if (!err) err = RenameDataFile(spec, old);
    if (!err) {
        err = RenameDataFile(fresh, spec);
        // Gives the old file its name back. Should that fail too, its bytes survive under the
        // "~old" name, because after an error only the fresh file is deleted below.
        if (err) RenameDataFile(old, spec);
    }
    DeleteFileSpec(err ? fresh : old);
    return err;
}

}  // namespace

ResFileRefNum OpenResourceFile(const FSSpec& spec, int8_t permission) {
    auto file = std::make_unique<OpenResFile>();
    file->spec = spec;
    // A request to write also opens for reading, since the map has to be loaded first.
    file->writable = (permission & kWritePermission) != 0;
    OSErr err = LoadMap(spec, file->writable ? kReadWritePermission : kReadPermission, file->map);
    if (err) {
        SetError(err);
        return -1;
    }
    // The file joins the chain only after its map has loaded, so a failed open changes nothing but
    // the last error.
    Chain& c = TheChain();
    file->refNum = NextRefNum();
    c.current = file->refNum;
    c.files.push_back(std::move(file));
    SetError(noErr);
    return c.current;
}

OSErr CreateResourceFile(const FSSpec& spec, OSType creator, OSType fileType) {
    if (OSErr err = CreateDataFile(spec, creator, fileType)) return SetError(err);
    OSErr err = WriteImage(spec, ResourceMap().Serialize());
    // Reached only when the create above succeeded, so a file that was already there is never
    // deleted.
    if (err) DeleteFileSpec(spec);   // an empty file is no resource file
    return SetError(err);
}

OSErr UpdateResourceFile(ResFileRefNum refNum) {
    OpenResFile* file = FindFile(refNum);
    if (!file) return SetError(rfNumErr);
    if (!file->writable || !file->changed) return SetError(noErr);
    OSErr err = WriteMap(file->spec, file->map);
    // After a failed write the flag stays set, and a later update or close tries again.
    if (!err) file->changed = false;
    return SetError(err);
}

void CloseResourceFile(ResFileRefNum refNum) {
    Chain& c = TheChain();
    auto it = std::find_if(c.files.begin(), c.files.end(), [refNum](auto& f) { return f->refNum == refNum; });
    if (it == c.files.end()) {
        SetError(rfNumErr);
        return;
    }
    // The file leaves the chain even when this write fails; its changes are then lost, and only
    // LastResourceError tells of it.
    OSErr err = UpdateResourceFile(refNum);
    c.files.erase(it);
    if (c.program == refNum) c.program = -1;
    if (c.current == refNum) {
        std::vector<OpenResFile*> order = SearchOrder();
        // The newest file left becomes current; the program's own file does so only when no other
        // is open.
        c.current = order.empty() ? -1 : order.front()->refNum;
    }
    SetError(err);
}

OSErr LastResourceError() { return TheChain().lastError; }

void SetProgramResourceFile(ResFileRefNum refNum) { TheChain().program = FindFile(refNum) ? refNum : -1; }

ResFileRefNum ProgramResourceFile() { return TheChain().program; }

ResFileRefNum CurrentResourceFile() { return TheChain().current; }

void UseResourceFile(ResFileRefNum refNum) {
    if (!FindFile(refNum)) {
        SetError(rfNumErr);
        return;
    }
    TheChain().current = refNum;
    SetError(noErr);
}

Handle GetResourceFromFile(ResFileRefNum refNum, ResType type, int16_t id) {
    OpenResFile* file = FindFile(refNum);
    if (!file) {
        SetError(rfNumErr);
        return nullptr;
    }
    const ResourceEntry* entry = file->map.Find(type, id);
    if (!entry) {
        SetError(resNotFound);
        return nullptr;
    }
    // Repeated requests share one handle, so releasing it takes it from every user. The lookup
    // adds an empty slot, which has to be erased again if no memory can be had.
    Handle& h = file->loaded[{type, id}];
    if (!h) {
        h = NewMemoryHandle(int32_t(entry->data.size()));
        if (!h) {
            file->loaded.erase({type, id});
            SetError(memFullErr);
            return nullptr;
        }
        if (!entry->data.empty()) std::memcpy(*h, entry->data.data(), entry->data.size());
    }
    SetError(noErr);
    return h;
}

Handle GetResource(ResType type, int16_t id) {
    // The search looks at the maps alone; bytes are copied into a handle only for the file that
    // wins.
    for (OpenResFile* file : SearchOrder())
        if (file->map.Find(type, id)) return GetResourceFromFile(file->refNum, type, id);
    SetError(resNotFound);
    return nullptr;
}

// Disposes only of handles found in some file's loaded list; null or a handle from elsewhere gives
// resNotFound and is left alone.
void ReleaseResource(Handle h) {
    for (auto& file : TheChain().files)
        for (auto it = file->loaded.begin(); it != file->loaded.end(); ++it)
            if (it->second == h) {
                DisposeMemoryHandle(h);
                file->loaded.erase(it);
                SetError(noErr);
                // The erase has ended the iterator, so the loops must not go on.
                return;
            }
    SetError(resNotFound);
}

OSErr AddResource(ResType type, int16_t id, const unsigned char* pascalName, const void* data, int32_t size) {
    OpenResFile* file = FindFile(TheChain().current);
    if (!file || !file->writable || size < 0 || (size > 0 && !data)) return SetError(addResFailed);
    ResourceEntry entry;
    entry.type = type;
    entry.id = id;
    // A null pointer means no name, which is kept apart from a name of length 0.
    if (pascalName) entry.name.emplace(reinterpret_cast<const char*>(pascalName + 1), pascalName[0]);
    const auto* bytes = static_cast<const uint8_t*>(data);
    entry.data.assign(bytes, bytes + size);
    OSErr err = file->map.Add(std::move(entry));
    if (!err) file->changed = true;
    return SetError(err);
}

OSErr RemoveResource(ResType type, int16_t id) {
    OpenResFile* file = FindFile(TheChain().current);
    if (!file || !file->writable || file->map.Remove(type, id) != noErr) return SetError(rmvResFailed);
    // A handle given out earlier goes too, so callers must not hold on to it. If it stayed, a new
    // resource added under this id would be answered with the old bytes.
    auto it = file->loaded.find({type, id});
    if (it != file->loaded.end()) {
        DisposeMemoryHandle(it->second);
        file->loaded.erase(it);
    }
    file->changed = true;
    return SetError(noErr);
}

int16_t CountResources(ResType type) {
    std::set<int16_t> ids;   // an id hidden behind a newer file's counts once
    for (OpenResFile* file : SearchOrder())
        for (const ResourceEntry& e : file->map.Entries())
            if (e.type == type) ids.insert(e.id);
    SetError(noErr);
    // Ids from several files can exceed the return type; 40000 of them are reported as 32767.
    return int16_t(std::min<size_t>(ids.size(), INT16_MAX));
}

void GetStringListItem(unsigned char* buffer, int16_t listId, int16_t index) {
    unsigned char item[256];
    item[0] = 0;
    bool found = false;
    for (OpenResFile* file : SearchOrder())
        if (const ResourceEntry* list = file->map.Find(FourCC("STR#"), listId)) {
            // The first file that has the list decides: when its item is missing, no older file's
            // list is tried.
            found = ExtractStringListItem(list->data, index, item);
            break;
        }
    SetError(found ? noErr : resNotFound);
    // Copies the length byte and the text only; the rest of the caller's buffer keeps what it
    // held.
    std::memcpy(buffer, item, size_t(item[0]) + 1);
}

Handle GetStringResource(int16_t id) {
    Handle h = GetResource(FourCC("STR "), id);
    // A damaged string whose length runs past its bytes is treated as missing.
    if (h && (GetMemoryHandleSize(h) < 1 || GetMemoryHandleSize(h) < 1 + uint8_t(**h))) {
        ReleaseResource(h);
        SetError(resNotFound);
        return nullptr;
    }
    return h;
}
