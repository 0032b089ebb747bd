/*
 * A click joins the topic and the page suffix to a page name, fills it into the online or local
 * template and hands the address to OpenHelpAddress. There it is checked before the launcher gets
 * it, and a refused address or a failed launch ends in a message to the user. The templates and
 * the suffix are read from string lists once and then kept in a shared settings object.
 */
#include "foundation/foundation_string_lists.h"
#include "framework/controls/help_button.h"
#include "foundation/io/stream.h"
#include "foundation/os/program_folder.h"
#include "framework/windows/alert.h"
#include "framework/windows/not_opened_alert.h"
#include "toolbox/resource_files.h"
#include <algorithm>
#include <cctype>
#include <vector>
#include <windows.h>
#include <shellapi.h>

namespace {

constexpr int16_t kHelpTexts = 9600;
constexpr int16_t kLocalTemplateItem = 4;
constexpr int16_t kPageSuffixItem = 6;
constexpr int16_t kRefusedMessageItem = 7;
constexpr int16_t kRefusedExplanationItem = 8;
// An item of kProgramAddressesListID, not of kHelpTexts, so sharing the number 8 with the item
// above is no clash.
constexpr int16_t kOnlineTemplateItem = 8;
constexpr size_t kMaxText = 255;

// The item arrives as a Pascal string, its length in the first byte, so 256 bytes hold the longest
// one.
std::string ListItem(int16_t list, int16_t index) {
    unsigned char text[256] = {};
    GetStringListItem(text, list, index);
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

void ReplaceFirst(std::string& text, std::string_view what, std::string_view with) {
    const size_t at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// The prefix has to be given in lower case, as only the text is lowered.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && Lower(text.substr(0, prefix.size())) == prefix;
}

// "C:\a\.\b\..\c" -> "c:\a\c" (lower case, separators unified); empty when the path is not a
// full path with a drive or climbs above its root.
std::string ResolveFullPath(std::string_view path) {
    std::string p = Lower(path);
    std::replace(p.begin(), p.end(), '/', '\\');
    // Relative paths, "c:file" and network paths starting with two separators end here with an
    // empty result.
    if (p.size() < 3 || !std::isalpha(static_cast<unsigned char>(p[0])) || p[1] != ':' || p[2] != '\\') return {};
    std::vector<std::string> parts;
    size_t start = 3;
    while (start <= p.size()) {
        size_t end = p.find('\\', start);
        if (end == std::string::npos) end = p.size();
        const std::string part = p.substr(start, end - start);
        if (part == "..") {
            if (parts.empty()) return {};
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string full = p.substr(0, 3);
    for (size_t i = 0; i < parts.size(); ++i) full += (i ? "\\" : "") + parts[i];
    return full;
}

bool ShellLauncher(const std::string& address) {
    const HINSTANCE answer = ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    // ShellExecuteA reports success by a value above 32; the handle type is only a form for that
    // number.
    return reinterpret_cast<INT_PTR>(answer) > 32;
}

// Never null, since SetHelpLauncher puts ShellLauncher back when given null; OpenHelpAddress calls
// it untested.
HelpLauncher gLauncher = ShellLauncher;

}  // namespace

HelpSettings& ProgramHelpSettings() {
    // Filled on the first call, so the string lists must be readable by then.
    static HelpSettings settings = [] {
        HelpSettings s;
        s.onlineTemplate = ListItem(kProgramAddressesListID, kOnlineTemplateItem);
        s.localTemplate = ListItem(kHelpTexts, kLocalTemplateItem);
        s.pageSuffix = ListItem(kHelpTexts, kPageSuffixItem);
        return s;
    }();
    return settings;
}

std::string BuildHelpAddress(std::string_view addressTemplate, std::string_view folder, int32_t pageNumber,
                             std::string_view page) {
    std::string address(addressTemplate);
    ReplaceFirst(address, "_1_", folder);
    ReplaceFirst(address, "_2_", std::to_string(pageNumber));
    // The page goes in last, so marker text inside its name stays as it is.
    ReplaceFirst(address, "*", page);
    // The cut comes before the address is checked: a local path that loses its suffix here is
    // refused there.
    if (address.size() > kMaxText) address.resize(kMaxText);
    return address;
}

bool IsAllowedHelpTarget(std::string_view address, std::string_view helpFolder) {
    // Control characters and quotes never belong in an address the shell is given.
    for (const char c : address)
        if (static_cast<unsigned char>(c) < 0x20 || c == '"') return false;
    if (StartsWith(address, "http://") || StartsWith(address, "https://")) return address.size() > 8;
    const std::string full = ResolveFullPath(address);
    if (full.empty()) return false;
    // A second colon names a stream of the file; wildcards name no one file.
    if (full.find(':', 2) != std::string::npos || full.find_first_of("*?<>|") != std::string::npos) return false;
    const std::string folder = ResolveFullPath(helpFolder);
    if (folder.empty()) return false;
    // The closing separator keeps a sibling out: with "c:\help\" as root, "c:\help2\a.htm" does
    // not match. Both paths were lowered and resolved alike, so a plain comparison is enough.
    const std::string root = folder.back() == '\\' ? folder : folder + "\\";
    if (full.size() <= root.size() || full.compare(0, root.size(), root) != 0) return false;
    // The last dot may sit in a folder name, as in "c:\v.1\page"; the suffix is then ".1\page" and
    // matches neither ending.
    const size_t dot = full.rfind('.');
    const std::string suffix = dot == std::string::npos ? std::string() : full.substr(dot);
    return suffix == ".htm" || suffix == ".html";
}

void SetHelpLauncher(HelpLauncher launcher) { gLauncher = launcher != nullptr ? launcher : ShellLauncher; }

void OpenHelpAddress(const std::string& address) {
    // No separator is added between the two, so ApplicationFolderPath has to end with one.
    const std::string helpFolder = std::string(ApplicationFolderPath) + std::string(kHelpFolderName);
    if (IsAllowedHelpTarget(address, helpFolder)) {
        if (!gLauncher(address)) TellNotOpened(NotOpenedKind::kHelpPage, address);
        return;
    }
    LStr255 message(kHelpTexts, kRefusedMessageItem);
    LStr255 explanation(kHelpTexts, kRefusedExplanationItem);
    ShowAlertDialog(0, kAlertGivenTexts, message, explanation, kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
}

// ---- THelpButton ------------------------------------------------------------------------

THelpButton::THelpButton(LStream* stream) : LButton(stream) {
    unsigned char topic[256] = {};
    stream->ReadPascalString(topic);
    mHelpTopic.Assign(topic);
}

void THelpButton::OnPartClicked(int16_t) {
    const HelpSettings& settings = ProgramHelpSettings();
    const std::string page =
        std::string(reinterpret_cast<const char*>(mHelpTopic.TextPtr()), mHelpTopic.Length()) + settings.pageSuffix;
    // Online, "_1_" is replaced by nothing. Locally it becomes the program folder, so the rest of
    // the address has to lead into the help folder to pass the check.
    const std::string folder = settings.online ? std::string() : std::string(ApplicationFolderPath);
    const std::string address =
        BuildHelpAddress(settings.online ? settings.onlineTemplate : settings.localTemplate, folder, mPageNumber, page);
    OpenHelpAddress(address);
}
