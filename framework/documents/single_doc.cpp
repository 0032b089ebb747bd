/*
 * Ties a document to one window and one file, both of which it owns and deletes. A request to
 * remove the window is turned into a close request on the document, whose deletion then takes the
 * window along.
 */
#include "framework/documents/single_doc.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/safe_save.h"
#include "framework/windows/window.h"
#include <algorithm>
#include <cstring>

LSingleDoc::LSingleDoc(LCommander* super) : LDocument(super) {}

LSingleDoc::~LSingleDoc() {
    LWindow* window = mWindow;
    // Cleared before the delete, so a call back into the document during the window's teardown
    // finds no window and starts no second close.
    mWindow = nullptr;
    delete window;
    delete mFile;
    mFile = nullptr;
}

void LSingleDoc::SetFile(LFile* file) {
    // Setting the same file again must not delete the object being kept.
    if (file == mFile) return;
    delete mFile;
    mFile = file;
}

unsigned char* LSingleDoc::GetDescriptor(unsigned char* buffer) {
    buffer[0] = 0;
    if (mFile != nullptr && HasFile()) {
        LStr255 name;
        mFile->GetName(name, false);
        // The extra byte is the length in front: Notes copies 6 bytes, with no terminating zero.
        std::memcpy(buffer, name.PStringPtr(), size_t(name.Length()) + 1);
    } else if (mWindow != nullptr) {
        LStr255 title;
        mWindow->GetCaption(title);
        std::memcpy(buffer, title.PStringPtr(), size_t(title.Length()) + 1);
    }
    return buffer;
}

bool LSingleDoc::UsesFileSpec(const FSSpec& spec) const { return mFile != nullptr && mFile->IsSameSpec(spec); }

void LSingleDoc::MakeCurrent() {
    if (mWindow != nullptr) mWindow->BringToFront();
}

int16_t LSingleDoc::AskSaveChanges(bool) {
    MakeCurrent();
    return kSaveChangesCancel;
}

bool LSingleDoc::AllowSubCommanderRemoval(LCommander* sub) {
    if (mWindow != nullptr && sub == static_cast<LCommander*>(mWindow)) {
        // The document decides; deleting itself takes the window along.
        RequestClose(true);
        // The document may already be deleted here, so the answer is a constant. False also holds
        // when the user kept the document open.
        return false;
    }
    return true;
}

void LSingleDoc::WriteFileSafely(const FSSpec& spec, const void* bytes, int32_t count, OSType creator,
                                 OSType fileType) {
    if (OSErr err = SaveFileSafely(spec, bytes, count, creator, fileType)) ThrowLException(err);
}
