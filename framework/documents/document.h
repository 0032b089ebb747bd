#pragma once
// LDocument: a commander standing for one thing the user opens, saves, reverts, prints and
// closes. It keeps the modified and has-file flags, answers the file commands and runs the
// close and quit questions. Every living document is in one list, in order of creation.
#include "foundation/containers/tarray.h"
#include "framework/commander/commander.h"
#include "framework/framework_commands.h"
#include "toolbox/file_spec.h"
#include <cstdint>
#include <exception>

// Answers of AskSaveChanges.
enum : int16_t { kSaveChangesSave = 1, kSaveChangesCancel = 2, kSaveChangesDiscard = 3 };

// The framework's question before a modified document goes.
inline constexpr int16_t kSaveChangesTexts = 200;

class LDocument : public LCommander {
public:
    explicit LDocument(LCommander* super);
    ~LDocument() override;

    virtual void DisposeIfAllowed();
    virtual bool IsModified() const { return mModified != 0; }
    virtual void SetModified(bool modified);
    virtual bool HasFile() const { return mHasFile != 0; }
    virtual void SetHasFile(bool hasFile) { mHasFile = hasFile ? 1 : 0; }
    // A length-prefixed text in a buffer of 256 bytes; returns the buffer.
    virtual unsigned char* GetDescriptor(unsigned char* buffer) = 0;
    virtual bool UsesFileSpec(const FSSpec& spec) const { return false; }
    virtual void MakeCurrent() {}
    // The Save As dialog; true when a name was chosen and the document saved under it.
    virtual bool AskSaveAs(FSSpec& spec, bool recordIt);
    virtual void RequestClose(bool recordIt);
    virtual int16_t AskSaveChanges(bool quitting);
    // A failure throws an LException; the document then keeps its modified flag.
    virtual void SaveAs(const FSSpec& spec, OSType fileType) {}
    virtual void SaveFile() {}
    virtual void Revert() {}
    virtual void Print() {}

    bool HandleCommand(CommandT command, void* parameter) override;
    void GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                          unsigned char* itemText) override;
    // Deletes the document when it answers true.
    bool MayQuitSelf(OSType saveOption) override;

    static const TArray<LDocument*>& GetDocumentList();

protected:
    // Saves to the document's own file when it has one, else through Save As. A failure is
    // told to the user; false then, and the document stays as it was.
    bool SaveOrAskSaveAs();
    // Runs a save step; an exception becomes an alert and false.
    bool SaveReportingFailure(void (LDocument::*step)());
    // The alert of a failed save, telling why from the failure (the exception being handled).
    static void TellSaveFailed(std::exception_ptr failure = std::current_exception());

private:
    uint8_t mModified = 0;
    uint8_t mHasFile = 0;
};
