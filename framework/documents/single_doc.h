#pragma once
// LSingleDoc: a document with one window and one file. Deleting it deletes both; closing its
// window from the close box or the Close command goes through the document.
#include "framework/documents/document.h"
#include <cstdint>

class LFile;
class LWindow;

class LSingleDoc : public LDocument {
public:
    explicit LSingleDoc(LCommander* super);
    ~LSingleDoc() override;

    unsigned char* GetDescriptor(unsigned char* buffer) override;
    bool UsesFileSpec(const FSSpec& spec) const override;
    void MakeCurrent() override;
    int16_t AskSaveChanges(bool quitting) override;
    bool AllowSubCommanderRemoval(LCommander* sub) override;

    LWindow* GetWindow() const { return mWindow; }
    void SetWindow(LWindow* window) { mWindow = window; }
    LFile* GetFile() const { return mFile; }
    // Takes the file object (the old one is deleted).
    void SetFile(LFile* file);

protected:
    // Replaces the file of spec by exactly these bytes: they go to a temporary file beside
    // it, which is swapped in only when whole. On failure the old file is untouched and an
    // LException with the error code is thrown.
    static void WriteFileSafely(const FSSpec& spec, const void* bytes, int32_t count, OSType creator,
                                OSType fileType);

private:
    LWindow* mWindow = nullptr;
    LFile* mFile = nullptr;
};
