/*
 * Looks up translations in a value list filled from a language file, and writes recorded ones
 * back. The constructor finds the file and reads it through TValueListText; until that has
 * succeeded, Translate only echoes the text. RecordTranslation stores a pair and sets the modified
 * flag, which Save clears and the destructor checks, so unsaved recordings get a last attempt at
 * destruction. MakeKey builds the key for both directions.
 */
#include "foundation/foundation_string_lists.h"
#include "foundation/values/translator.h"
#include "foundation/io/file_stream.h"
#include "foundation/values/value_list_text.h"
#include "foundation/io/find_data_file.h"
#include "toolbox/problem_log.h"
#include <string>

namespace {

constexpr int16_t kLanguagesFolderItem = 18;
constexpr int16_t kLanguageSuffixItem = 3;

}  // namespace

TLanguageTranslator::TLanguageTranslator(const LString& fileName)
    : TValueList(TFastValuePairComparator::GetShared()) {
    LStr255 name(fileName);
    if (const uint8_t star = name.FindBytes("*", 1, 1)) {
        const LStr255 suffix(kVersionTextsListID, kLanguageSuffixItem);
        name.ReplaceRange(star, 1, suffix.TextPtr(), suffix.Length());
    }
    const LStr255 folder(kValueListWordsListID, kLanguagesFolderItem);
    if (FindDataFile(kDataFolderKind, folder, name, mFileSpec, true) != noErr) return;

    LFileStream stream(mFileSpec);
    stream.OpenData(kReadPermission);
    TValueListText::ReadText(*this, stream, true, true);
    mLoaded = true;
}

TLanguageTranslator::~TLanguageTranslator() {
    if (!mModified) return;
    const OSErr err = Save();
    if (err != noErr)
        LogProblem("The recorded translations of \"" + FileSpecPath(mFileSpec) + "\" were not saved (error " +
                   std::to_string(err) + ")");
}

LStr255 TLanguageTranslator::MakeKey(const LString& context, const LString& text) {
    LStr255 key(context);
    // Context "Menu" and text "Open" give the key "Menu_Open"; WriteText later groups keys by the
    // part up to their first '_'.
    key.AppendChar('_');
    key.Append(text);
    return key;
}

bool TLanguageTranslator::Translate(const LString& context, const LString& text, LString& out) const {
    out.Assign(text);
    if (!mLoaded) return false;
    // GetString leaves out alone on a miss, so it still holds the text assigned above, and
    // TranslateChars runs over whichever text is there.
    const bool found = GetString(MakeKey(context, text), out);
    out.TranslateChars();
    return found;
}

bool TLanguageTranslator::RecordTranslation(const LString& context, const LString& text,
                                            const LString& translation) {
    const bool mark = GetMark();
    SetMark(true);
    SetString(MakeKey(context, text), translation, false);
    SetMark(mark);
    mModified = true;
    return true;
}

OSErr TLanguageTranslator::Save() {
    if (mFileSpec.name[0] == 0) return fnfErr;
    const OSErr err = TValueListText::WriteToFile(*this, &mFileSpec);
    // A failed write keeps the flag set, so the destructor tries once more.
    if (err == noErr) mModified = false;
    return err;
}
