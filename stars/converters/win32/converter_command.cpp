/*
 * Answers the build command either by converting a chosen text catalogue or, with Shift, by
 * sorting the common-name index, while the other windows are suspended. ChooseAndConvert opens the
 * source and hands it to RunCustomConverter, which can also be called with a destination already
 * known and which turns library errors and memory shortage into messages. SortCommonNameIndex
 * works out the file's name and the delimiter from string lists and leaves the work to
 * SortTextFileLines, which reads the whole file into memory, orders its lines and saves them back.
 */
#include "stars/converters/win32/converter_command.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/exceptions.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/safe_save.h"
#include "foundation/time/timers.h"
#include "framework/files/file_dialog.h"
#include "framework/windows/window_layering.h"
#include "scene/scene_string_lists.h"
#include "stars/converters/converter_feedback.h"
#include "stars/converters/custom_converter.h"
#include "stars/star_string_lists.h"

namespace {

constexpr int16_t kNamesFileItem = 6;
constexpr int16_t kDelimiterItem = 7;
constexpr int16_t kLanguageItem = 3;

void ShowOutcome(int16_t messageItem, int16_t explanationItem) {
    ShowConverterMessage(LStr255(kConverterMessagesListID, messageItem),
                         LStr255(kConverterMessagesListID, explanationItem));
}

// The common-name index of the program folder, sorted in place (nothing shown).
void SortCommonNameIndex() {
    std::string name = ToStdString(LStr255(kCommonNamesListID, kNamesFileItem));
    const size_t star = name.find('*');
    // Only the first star is replaced, by the language text; a name without a star is used as it
    // stands.
    if (star != std::string::npos) name.replace(star, 1, ToStdString(LStr255(kVersionTextsListID, kLanguageItem)));
    const std::string delimiter = ToStdString(LStr255(kCommonNamesListID, kDelimiterItem));
    FSSpec spec;
    // An empty delimiter text must end the work here, since its first character is read below.
    if (delimiter.empty() || FindDataFile(kProgramFolderKind, LStr255(), LStr255(name.c_str()), spec, false) != 0)
        return;
    SortTextFileLines(spec, delimiter[0]);
}

void ChooseAndConvert() {
    FileDialogRecord dialog;
    dialog.SetFilterForType(FourCC("TEXT"));
    FSSpec spec;
    LStr255 name;
    if (!dialog.AskOpen(spec, name)) return;
    LFileStream source(spec);
    try {
        source.OpenData(1);
    } catch (const LException& e) {
        ShowConverterSourceError(e.GetErrorCode());
        return;
    }
    source.Seek(0, kStreamFromStart);
    UConverter::RunCustomConverter(source, nullptr);
}

}  // namespace

UConverter::UConverter() : LCommander(static_cast<LCommander*>(nullptr)) {}

UConverter::~UConverter() = default;

bool UConverter::HandleCommand(CommandT command, void* parameter) {
    if (command != cmd_BuildDataFile) return LCommander::HandleCommand(command, parameter);
    // From here each way out must resume the windows, so an exception that reaches this level is
    // caught, the windows resumed, and the exception passed on.
    SuspendWindowsForModal(nullptr);
    try {
        if (IsShiftKeyDown()) SortCommonNameIndex();
        else ChooseAndConvert();
    } catch (...) {
        ResumeWindowsAfterModal();
        throw;
    }
    ResumeWindowsAfterModal();
    return true;
}

void UConverter::GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                                  unsigned char* itemText) {
    if (command != cmd_BuildDataFile) {
        LCommander::GetCommandStatus(command, enabled, usesMark, mark, itemText);
        return;
    }
    enabled = true;
    usesMark = false;
}

void UConverter::RunCustomConverter(LStream& source, const FSSpec* destination) {
    // Declared outside the try so that the handlers can tell how far it got: null means the
    // constructor failed and the source is reported, otherwise the converter reports its own
    // error.
    std::unique_ptr<TCustomConverter> converter;
    try {
        converter = std::make_unique<TCustomConverter>(source);
        if (converter->Convert(destination)) ShowOutcome(25, 24);
        else ShowOutcome(30, 29);
    } catch (const LException& e) {
        if (converter != nullptr) converter->ReportError(e.GetErrorCode());
        else ShowConverterSourceError(e.GetErrorCode());
    } catch (const std::bad_alloc&) {
        if (converter != nullptr) converter->ReportError(kErrNoMemory);
        else ShowConverterSourceError(kErrNoMemory);
    }
}

bool SortTextFileLines(const FSSpec& file, char delimiter) {
    std::string text;
    try {
        LFileStream stream(file);
        stream.OpenData(1);
        int32_t size = 0;
        std::unique_ptr<unsigned char[]> bytes = stream.ReadAllDataPtr(size);
        text.assign(reinterpret_cast<const char*>(bytes.get()), size_t(size));
    } catch (const LException&) {
        return false;
    }
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        // CR, LF and CR LF each count as one line end. "a", CR LF, CR LF, "b" gives "a", an empty
        // line and "b"; a line end that closes the file adds no empty line after it.
        size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end;
        if (at < text.size() && text[at] == '\r') ++at;
        if (at < text.size() && text[at] == '\n') ++at;
    }
    // A line without the delimiter is its own key, since find then gives npos and substr takes the
    // whole line.
    auto keyOf = [delimiter](const std::string& line) { return line.substr(0, line.find(delimiter)); };
    // Keys compare byte by byte, so "Z" comes before "a". The stable sort keeps lines with equal
    // keys in their file order.
    std::stable_sort(lines.begin(), lines.end(),
                     [&](const std::string& a, const std::string& b) { return keyOf(a) < keyOf(b); });
    std::string sorted;
    for (const std::string& line : lines) sorted += line + "\r\n";
    return SaveFileSafely(file, sorted.data(), int32_t(sorted.size()), FourCC("vIZE"), FourCC("TEXT")) == noErr;
}
