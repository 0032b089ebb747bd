// The figure sets of the data interface: one per value-list text file of the figure-set
// folder, numbered in load order; the first file of a name wins.
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "foundation/core/exceptions.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/find_data_file.h"
#include "foundation/values/value_list_text.h"
#include "layers/asterisms/asterism.h"
#include "layers/constellations/constellation_di.h"
#include "layers/layer_string_lists.h"
#include "toolbox/data_files.h"

namespace {

// In bytes. A larger file makes ReadFigureSet throw, and the folder loop then drops that file
// alone.
constexpr int32_t kLargestFigureFile = 5000000;
enum : int16_t { kFigureFolderItem = 4, kDefaultSetItem = 5, kZodiacSetItem = 6, kAlternateSetItem = 7 };

// A text file by its type record, else by its name's extension.
bool IsTextFile(const FSSpec& spec, const std::filesystem::path& path) {
    OSType type = 0, creator = 0;
    // A type record that is present decides alone: a file typed otherwise is refused even if it
    // ends in .txt. The extension, in upper or lower case, counts only when the type is zero or
    // cannot be had.
    if (GetFileTypeAndCreator(spec, &type, &creator) == noErr && type != 0) return type == 'TEXT';
    std::string extension = path.extension().string();
    for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".txt";
}

// Compares bytes, so names differing in case are different names. The length test comes first
// because std::equal reads as many bytes from b as a has.
bool SameName(const LString& a, const LString& b) {
    return a.Length() == b.Length() && std::equal(a.TextPtr(), a.TextPtr() + a.Length(), b.TextPtr());
}

// The set in the file; null for a file that cannot be read whole.
std::unique_ptr<TAsterismGroup> ReadFigureSet(const FSSpec& spec) {
    LFileStream stream(spec);
    stream.OpenData(kReadPermission);
    if (stream.Size() > kLargestFigureFile) ThrowLException(kAssertCode);
    TValueList list(nullptr);
    TValueListText::ReadText(list, stream, false, true);
    auto set = std::make_unique<TAsterismGroup>();
    set->ReadFromValueList(&list, nullptr);
    return set;
}

}  // namespace

void TConstellationDI::LoadAsterismGroupFiles() {
    LStr255 folder;
    folder.AssignStringListItem(kDataFileNamesListID, kFigureFolderItem);
    std::string path;
    // With no folder name or no such folder the registry simply stays empty, and later look-ups by
    // name find nothing.
    if (folder.Length() == 0 || !ResolveFolderKind(kDataFolderKind, folder, false, path)) return;
    LoadAsterismGroupFolder(path);
}

void TConstellationDI::LoadAsterismGroupFolder(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<fs::path> files;
    // The error-code forms keep a missing or unreadable folder from throwing; the walk ends and
    // the files gathered so far are used.
    for (fs::directory_iterator it(fs::path(path), error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && !it->path().string().ends_with(kFileTypeSideSuffix))
            files.push_back(it->path());
    // Name order, so that the ids are the same at every start.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        FSSpec spec;
        if (PathToFileSpec(file.string().c_str(), spec) != noErr || !IsTextFile(spec, file)) continue;
        try {
            AddFigureSet(ReadFigureSet(spec));
        } catch (...) {
            // A file that cannot be read is passed over; the next one is read.
        }
    }
}

// Ids are the first id plus the place in mFigureSets, so the third set gets the first id plus 2.
// GetFigureSet relies on this: sets may be appended, but removing or reordering them would make
// ids point to the wrong set. A null set or a name already taken returns 0 and adds nothing.
uint32_t TConstellationDI::AddFigureSet(std::unique_ptr<TAsterismGroup> set) {
    if (set == nullptr || FindFigureSetId(set->GetName()) != 0) return 0;
    const uint32_t id = kFirstFigureSetId + uint32_t(mFigureSets.size());
    set->SetId(int32_t(id));
    // Copied before the move, since the set pointer is null after push_back and the roles below
    // still need the name.
    const LStr255 name = set->GetName();
    mFigureSets.push_back(std::move(set));
    LStr255 role;
    for (const auto& [item, slot] : {std::pair{kDefaultSetItem, &mDefaultSet}, std::pair{kZodiacSetItem, &mZodiacSet},
                                     std::pair{kAlternateSetItem, &mAlternateSet}}) {
        role.AssignStringListItem(kDataFileNamesListID, item);
        // Roles are tested independently, so one set can fill several. An empty list item assigns
        // no role, and a slot without a matching set keeps its earlier value.
        if (role.Length() > 0 && SameName(role, name)) *slot = id;
    }
    return id;
}

TAsterismGroup* TConstellationDI::GetFigureSet(uint32_t id) const {
    // The first test also keeps the unsigned subtraction from wrapping round for ids below the
    // first.
    if (id < kFirstFigureSetId || id - kFirstFigureSetId >= mFigureSets.size()) return nullptr;
    return mFigureSets[id - kFirstFigureSetId].get();
}

uint32_t TConstellationDI::FindFigureSetId(const LString& name) const {
    for (const auto& set : mFigureSets)
        if (SameName(set->GetName(), name)) return uint32_t(set->GetId());
    return 0;
}

void TConstellationDI::GetFigureSetName(uint32_t id, LString& out) const {
    out.AssignRaw(nullptr, 0);
    if (const TAsterismGroup* set = GetFigureSet(id)) out.Assign(set->GetName());
}

// The figure belongs to its set, and callers such as TConstellationSelection keep the raw pointer.
// The sets are held by unique_ptr, so growth of the vector does not move them.
TAsterism* TConstellationDI::FindFigure(const LString& setName, const LString& figureName) const {
    const TAsterismGroup* set = GetFigureSet(FindFigureSetId(setName));
    return set != nullptr ? set->FindAsterismByName(figureName) : nullptr;
}

// The first set in load order with a figure for the index wins, so file names influence the
// choice. When none has one, both names are left untouched.
void TConstellationDI::FindFigureOfConstellation(uint8_t index, LString& setName, LString& figureName) const {
    for (const auto& set : mFigureSets) {
        const uint32_t id = uint32_t(set->GetId());
        // The zodiac and alternate sets are passed over even if they were loaded first, so they
        // never supply the names for a bare index.
        if (id == mZodiacSet || id == mAlternateSet) continue;
        if (const TAsterism* figure = set->FindAsterismByConstellation(index)) {
            setName.Assign(set->GetName());
            figure->GetBaseName(figureName);
            return;
        }
    }
}
