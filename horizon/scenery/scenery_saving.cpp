// Saving a scenery horizon: the program writes sceneries only into the user's scenery folder,
// so a shipped scenery that was edited gets a user copy of its name, which the manager
// prefers at the next start and the drawer reads from now on.
#include <string>

#include "foundation/io/program_folders.h"
#include "horizon/horizon_drawer.h"
#include "horizon/scenery/scenery_manager.h"

OSErr T3DHorizonDrawer::WriteFile() {
    if (!HasFile()) return fnfErr;
    std::string folder;
    FSSpec target;
    if (!UserSceneryFolder(true, folder)) return dirNFErr;
    if (const OSErr err = MakeSpecInFolder(folder, LStr255(GetFileName().c_str()), target); err != noErr && err != fnfErr)
        return err;
    if (const OSErr err = WriteText(target); err != noErr) return err;
    mFile = target;
    mModified = false;
    return noErr;
}

bool T3DHorizonDrawer::SaveAs() {
    std::string folder;
    if (!UserSceneryFolder(true, folder)) folder.clear();
    FSSpec chosen;
    if (!ChooseHorizonFileToSave(folder, GetFileName(), chosen)) return false;
    const OSErr err = WriteText(chosen);
    if (err == noErr) return true;
    TellHorizonSaveFailed(err);
    return false;
}
