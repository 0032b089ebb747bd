// The quit-time writing of the user's bodies into the solar-system data files.
#include <algorithm>
#include <map>
#include <set>

#include "ephemeris/datafile/solar_system_data_file.h"
#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/file_utilities.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/memory_streams.h"
#include "foundation/io/program_folders.h"
#include "solarsystem/data/planet_data_streams.h"

namespace {

constexpr int16_t kUserFileNameItem = 5;
// Also stands in for an exception whose code is 0, since callers read 0 as success and would miss
// the failure.
constexpr int32_t kCannotWriteErr = -61;

std::string NameOf(const TStaticPlanet& body) {
    LStr255 name;
    body.GetDisplayName(name);
    return std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
}

// Reads the stream from its start and leaves its position moved. A negative size counts as empty,
// and the vector is cut to the bytes really delivered, so a short read leaves no zero padding at
// the end.
std::vector<unsigned char> BytesOf(LStream& stream) {
    std::vector<unsigned char> bytes(size_t(std::max(0, stream.Size())));
    stream.Seek(0, kStreamFromStart);
    bytes.resize(size_t(stream.ReadAvailable(bytes.data(), int32_t(bytes.size()))));
    return bytes;
}

// A file of the data interface as the save sees it: the open stream, and once it changes
// a copy in memory that is written whole at the end.
struct TWorkingFile {
    LStream* stream = nullptr;   // null for the user-body file made by this save
    std::unique_ptr<LHandleStream> copy;
    int32_t version = 0;
    std::vector<std::string> bodies;   // whose changes the copy holds

    // Lookups go through here: once a copy exists it holds the edits of this save, which the
    // stream does not show yet.
    LStream& View() { return copy ? *copy : *stream; }
    // The first edit copies the whole stream into memory; later edits build on the same copy.
    // Commit takes a non-null copy as the sign that the file changed, so call this only to modify.
    LStream& Edit() {
        if (!copy) {
            copy = std::make_unique<LHandleStream>();
            const std::vector<unsigned char> bytes = BytesOf(*stream);
            copy->WriteOrThrow(bytes.data(), int32_t(bytes.size()));
        }
        return *copy;
    }
};

// Writes the bytes to a new file beside the target, then puts it in the target's place.
int32_t WriteTemporary(const FSSpec& temp, const std::vector<unsigned char>& bytes) {
    DeleteFileSpec(temp);
    LFileStream out(temp);
    try {
        out.CreateDataFile(kDataFileCreator, kDataFileType, 0);
        out.OpenData(kReadWritePermission);
        out.WriteOrThrow(bytes.data(), int32_t(bytes.size()));
        // Closing stays inside the try, so an error that shows up only at closing still counts as
        // a failed write.
        out.CloseData();
    } catch (const LException& e) {
        DeleteFileSpec(temp);
        return e.GetErrorCode() != 0 ? e.GetErrorCode() : kCannotWriteErr;
    }
    return 0;
}

// The target stays open and untouched until the temporary file is complete. Only then is it
// closed, exchanged and reopened for reading.
int32_t ReplaceOpenFile(LFileStream& file, const std::vector<unsigned char>& bytes) {
    FSSpec temp;
    if (!SpecWithSuffix(file.Spec(), ".temp", temp)) return kCannotWriteErr;
    int32_t err = WriteTemporary(temp, bytes);
    if (err != 0) return err;
    try {
        file.CloseData();
    } catch (const LException& e) {
        err = e.GetErrorCode();
    }
    if (err == 0) err = ExchangeFiles(temp, file.Spec());
    // Reopening is tried even after a failed close or exchange, because the stream goes on serving
    // the data interface. An earlier error is kept over one from here.
    try {
        file.OpenData(kReadPermission);
    } catch (const LException& e) {
        if (err == 0) err = e.GetErrorCode();
    }
    DeleteFileSpec(temp);   // after an exchange it holds the former content
    return err;
}

int32_t CreateWholeFile(const FSSpec& spec, const std::vector<unsigned char>& bytes) {
    FSSpec temp;
    if (!SpecWithSuffix(spec, ".temp", temp)) return kCannotWriteErr;
    if (int32_t err = WriteTemporary(temp, bytes)) return err;
    LStr255 name;
    // The name is a Pascal string with its length in byte 0. It may hold a path, while the rename
    // takes a bare name: "Prefs/Bodies" has its last separator at 5, so six characters go and
    // "Bodies" is left.
    const unsigned char* path = spec.name;
    std::string full(reinterpret_cast<const char*>(path + 1), path[0]);
    if (const size_t slash = full.find_last_of("/\\"); slash != std::string::npos) full.erase(0, slash + 1);
    name.Assign(full.data(), int32_t(full.size()));
    if (RenameFileSpec(&temp, name)) return 0;   // never over a file that is there
    DeleteFileSpec(temp);
    return kCannotWriteErr;
}

// Gathers the changes in memory first and touches the disk last. Save and Delete change only the
// copies; Commit, called once after them, writes the changed ones. The streams are borrowed and
// must outlive the writer.
class TUserChangesWriter {
public:
    TUserChangesWriter(const std::vector<LStream*>& streams, const FSSpec& userSpec) : mUserSpec(userSpec) {
        for (LStream* s : streams) {
            TWorkingFile file;
            file.stream = s;
            TDataFileHeader header;
            s->Seek(0, kStreamFromStart);
            file.version = TPlanetDI::ReadHeader(*s, header) ? header.version : 0;
            mFiles.push_back(std::move(file));
        }
    }

    // A body already on file is rewritten in its slot. A new one goes with index 0 to its parent's
    // file if that is a user file, else to the first user file, else to one made here. With the
    // parent in file 0, not a user file, and a user file at 2, it goes to file 2.
    void Save(TStaticPlanet& body) {
        TDataFileSlot slot;
        int32_t parentFile = -1;
        for (size_t k = 0; k < mFiles.size(); ++k) {
            LStream& view = mFiles[k].View();
            if (TPlanetDI::FindSlotOfBody(view, body.GetOwnCode(), slot)) {
                // A record in a file that is not the user's stays as it is.
                if (mFiles[k].version != kUserFileVersion) return Unwritten(body);
                return Write(mFiles[k], body, slot.index);
            }
            if (TPlanetDI::FindSlotOfBody(view, body.GetParentCode(), slot)) parentFile = int32_t(k);
        }
        // A body whose parent is in no file is refused, so a new parent has to be saved before its
        // children; the search then finds it in the copy.
        if (parentFile < 0) return Unwritten(body);
        if (mFiles[size_t(parentFile)].version == kUserFileVersion) return Write(mFiles[size_t(parentFile)], body, 0);
        for (TWorkingFile& file : mFiles)
            if (file.version == kUserFileVersion) return Write(file, body, 0);
        Write(NewUserFile(), body, 0);
    }

    // Works down the tree first, so the children's records are marked before the body's own. A
    // body found in no file has nothing to mark and is not reported.
    void Delete(TStaticPlanet& body) {
        for (TFamilyObject* child : body.GetChildren())
            if (auto* planet = dynamic_cast<TStaticPlanet*>(child)) Delete(*planet);
        TDataFileSlot slot;
        for (TWorkingFile& file : mFiles) {
            if (!TPlanetDI::FindSlotOfBody(file.View(), body.GetOwnCode(), slot)) continue;
            if (file.version != kUserFileVersion) return Unwritten(body);
            Check(TPlanetDI::MarkRecordDeleted(file.Edit(), slot.index), file, body);
            return;
        }
    }

    // Writes every changed file; the new user-body file, when made, comes back in created.
    TUserChangesResult Commit(std::unique_ptr<LFileStream>& created) {
        for (TWorkingFile& file : mFiles) {
            if (!file.copy) continue;
            const std::vector<unsigned char> bytes = BytesOf(*file.copy);
            int32_t err = 0;
            if (file.stream == nullptr) {
                err = CreateWholeFile(mUserSpec, bytes);
                if (err == 0) {
                    created = std::make_unique<LFileStream>(mUserSpec);
                    created->OpenData(kReadPermission);
                }
            } else if (auto* onDisk = dynamic_cast<LFileStream*>(file.stream)) {
                err = ReplaceOpenFile(*onDisk, bytes);
            } else {
                err = kCannotWriteErr;   // a stream without a file cannot be swapped whole
            }
            if (err != 0) Fail(err, file);
        }
        return std::move(mResult);
    }

private:
    void Write(TWorkingFile& file, TStaticPlanet& body, int32_t index) {
        Check(TPlanetDI::WriteUserBodyRecord(file.Edit(), body, index), file, body);
    }
    // On success the name is kept with the file, because the change is still only in memory and
    // Fail needs the name if the file cannot be written. On failure the first error code stays.
    void Check(int32_t err, TWorkingFile& file, const TStaticPlanet& body) {
        if (err == 0) {
            file.bodies.push_back(NameOf(body));
            return;
        }
        if (mResult.error == 0) mResult.error = err;
        Unwritten(body);
    }
    // Two bodies with the same display name share one entry. A refusal that comes straight here
    // sets no error code, so unwritten can be filled while error is 0.
    void Unwritten(const TStaticPlanet& body) {
        const std::string name = NameOf(body);
        if (std::find(mResult.unwritten.begin(), mResult.unwritten.end(), name) == mResult.unwritten.end())
            mResult.unwritten.push_back(name);
    }
    void Fail(int32_t err, const TWorkingFile& file) {
        if (mResult.error == 0) mResult.error = err;
        for (const std::string& name : file.bodies)
            if (std::find(mResult.unwritten.begin(), mResult.unwritten.end(), name) == mResult.unwritten.end())
                mResult.unwritten.push_back(name);
    }
    // Adding to mFiles may move its elements, so references taken earlier are void and the
    // returned one holds only until the next addition. The user version lets later Saves find this
    // file instead of making another.
    TWorkingFile& NewUserFile() {
        TWorkingFile file;
        file.version = kUserFileVersion;
        file.copy = std::make_unique<LHandleStream>();
        TPlanetDI::WriteHeader(*file.copy, TDataFileHeader{kDataFileKind, kUserFileVersion, 0, 0});
        mFiles.push_back(std::move(file));
        return mFiles.back();
    }

    FSSpec mUserSpec;
    std::vector<TWorkingFile> mFiles;
    TUserChangesResult mResult;
};

}  // namespace

bool TPlanetDataStreams::HasUserChanges() const {
    return mTree.root != nullptr && mTree.root->HasUnsavedChanges();
}

void TPlanetDataStreams::SetUserFileSpec(const FSSpec& spec) {
    mUserFileSpec = spec;
    mHasUserFileSpec = true;
}

TUserChangesResult TPlanetDataStreams::SaveUserChanges() {
    TUserChangesResult result;
    if (mTree.root == nullptr) return result;
    std::vector<TStaticPlanet*> deletions, edits;
    mTree.root->CollectUnsaved(&deletions, &edits);
    if (deletions.empty() && edits.empty()) return result;
    FSSpec userSpec = mUserFileSpec;
    if (!mHasUserFileSpec) {
        std::string folder;
        int16_t status = 0;
        GetFolderLocation(kPreferencesFolderKind, folder, status);
        MakeSpecInFolder(folder, LStr255(kSolarSystemTextsListID, kUserFileNameItem), userSpec);
    }
    std::vector<LStream*> streams;
    // The writer gets plain pointers to the streams mStreams owns, so none may be removed until
    // Commit is done; the created file joins them afterwards.
    for (auto& s : mStreams) streams.push_back(s.get());
    TUserChangesWriter writer(streams, userSpec);
    std::unique_ptr<LFileStream> created;
    try {
        for (TStaticPlanet* body : edits) writer.Save(*body);
        for (TStaticPlanet* body : deletions) writer.Delete(*body);
        result = writer.Commit(created);
    } catch (const LException& e) {
        result.error = e.GetErrorCode() != 0 ? e.GetErrorCode() : kCannotWriteErr;
        for (TStaticPlanet* body : edits) result.unwritten.push_back(NameOf(*body));
    }
    if (created) {
        std::unique_ptr<LStream> stream = std::move(created);
        AddDataStream(stream);
    }
    return result;
}
