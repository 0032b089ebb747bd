#pragma once
// TLanguageTranslator: interface texts replaced by their translations, read from a
// language file (value-list text) whose keys are a context and the untranslated text
// joined by '_' and whose values are the translations.
#include "foundation/core/lstring.h"
#include "foundation/values/value_list.h"
#include "toolbox/file_spec.h"

class TLanguageTranslator : public TValueList {
public:
    // fileName's first '*' stands for the language suffix. The file is looked for in the
    // languages folder of the data folder; a missing file leaves the translator empty
    // and not loaded. Errors while reading a found file are thrown.
    explicit TLanguageTranslator(const LString& fileName);
    // Writes the file back when a translation was recorded; a failure is logged (owners
    // that must tell the user call Save first).
    ~TLanguageTranslator() override;

    // out is the translation of text in context, or text itself; either way passed
    // through the incoming character table, except when no file was loaded.
    bool Translate(const LString& context, const LString& text, LString& out) const;
    // Adds or replaces the translation of text in context; the file is written back later.
    bool RecordTranslation(const LString& context, const LString& text, const LString& translation);
    // The owner gathers untranslated texts for a translation list while the list's mark is
    // set, and translates otherwise.
    bool IsCollecting() const { return GetMark(); }
    // Files value under context, '_' and key, as RecordTranslation does.
    bool AddEntry(const LString& context, const LString& key, const LString& value) {
        return RecordTranslation(context, key, value);
    }
    // Writes the list to the file it was looked up as, in its place. 0 or the failure
    // (the file is then as it was); the modified state ends on success.
    OSErr Save();

    bool IsLoaded() const { return mLoaded; }
    bool IsModified() const { return mModified; }
    const FSSpec& FileSpec() const { return mFileSpec; }

private:
    static LStr255 MakeKey(const LString& context, const LString& text);

    bool mLoaded = false;
    bool mModified = false;
    FSSpec mFileSpec;
};
