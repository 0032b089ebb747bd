/*
 * Sets the preferences back to their factory values and copies factory files from the data folder
 * into the user's folder. RestoreFactorySettingsFiles builds a table of names, destinations and
 * conditions, and Restore handles its rows one by one: it finds the factory copy, then the
 * destination, then decides whether to copy. A row that fails is passed over and the next ones
 * still run.
 */
#include "app/preferences/factory_defaults.h"
#include "app/preferences/preferences.h"
#include "app/product/product.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/file_utilities.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/program_folders.h"

namespace {

constexpr int16_t kFactoryFolderItem = 7;
constexpr int16_t kOptionFileSuffixItem = 2;

// A missing target is restored under both values. They differ for one that exists: kForceOrMissing
// lets a forced reset overwrite it, kMissingOnly keeps it even then.
enum class When { kForceOrMissing, kMissingOnly };

// Where a restored file goes: the options folder or the scenery folder of the user's
// folder, or the edition's own sub-folder there.
enum class Target { kOptionsFolder, kSceneryFolder, kEditionFolder };

struct FactoryFile {
    LStr255 name;
    Target target;
    When when;
};

LStr255 WithSuffix(int16_t listID, int16_t item) {
    LStr255 name(listID, item);
    name.Append(LStr255(kFileSuffixesListID, kOptionFileSuffixItem));
    return name;
}

int16_t FindTarget(const FactoryFile& file, FSSpec& out) {
    switch (file.target) {
    case Target::kOptionsFolder:
        return FindDataFile(kPreferencesFolderKind, LStr255(kFolderNamesListID, 6), file.name, out, true);
    case Target::kSceneryFolder:
        return FindDataFile(kPreferencesFolderKind, LStr255(10068, 7), file.name, out, true);
    case Target::kEditionFolder: return FindProductDataFolder(file.name, out);
    }
    return paramErr;
}

void Restore(const FactoryFile& file, bool force) {
    if (!IsBareFileName(file.name)) return;
    FSSpec source, target;
    const int16_t factory =
        FindDataFile(kDataFolderKind, LStr255(kFolderNamesListID, kFactoryFolderItem), file.name, source, false);
    if (factory != noErr) return;   // no factory copy: the target stays as it is
    const int16_t found = FindTarget(file, target);
    // fnfErr is a normal answer here: the folder was found and the file is not in it yet, so the
    // spec can serve as the destination. After any other error there is no destination to copy to.
    if (found != noErr && found != fnfErr) return;
    const bool missing = found == fnfErr;
    if (missing || (force && file.when == When::kForceOrMissing)) CopyFileSpec(source, target);
}

}  // namespace

void RestoreFactorySettingsFiles(bool force, const TProduct& edition) {
    LStr255 editionFile;
    edition.GetEditionFileName(editionFile);
    const FactoryFile files[] = {
        {WithSuffix(kFileNamesListID, 8), Target::kOptionsFolder, When::kForceOrMissing},
        {WithSuffix(kFileNamesListID, 6), Target::kEditionFolder, When::kForceOrMissing},
        {editionFile, Target::kEditionFolder, When::kForceOrMissing},
        {LStr255(10040, 7), Target::kEditionFolder, When::kForceOrMissing},
        {LStr255(kFileNamesListID, 5), Target::kEditionFolder, When::kMissingOnly},
        {LStr255(kFolderNamesListID, 8), Target::kSceneryFolder, When::kForceOrMissing},
    };
    for (const FactoryFile& file : files) Restore(file, force);
}

void ResetToFactoryDefaults(TPreferences& preferences, const TProduct* edition, bool force) {
    preferences.SetFactoryDefaults(edition);
    // The record is reset in any case; the files need both an edition, which supplies one of the
    // names, and folders that are ready.
    if (edition != nullptr && ProgramFoldersReady()) RestoreFactorySettingsFiles(force, *edition);
}
