#include "app/product/edition_choice.h"

#include <array>
#include <cctype>

namespace {

struct EditionName {
    const char* name;
    char letter;
};
constexpr std::array<EditionName, 5> kEditions{
    {{"ferrow", 'y'}, {"tavisk", 'j'}, {"orlin", 'd'}, {"zentor", 'p'}, {"nembra", 't'}}};

constexpr std::string_view kSwitch = "/edition:";

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Where the switch starts (at the line's start or after a blank), or npos.
size_t FindSwitch(const std::string& line) {
    for (size_t at = 0; at + kSwitch.size() <= line.size(); ++at) {
        if (at > 0 && !IsBlank(line[at - 1])) continue;
        if (SameLetters(std::string_view(line).substr(at, kSwitch.size()), kSwitch)) return at;
    }
    return std::string::npos;
}

}  // namespace

char EditionLetterOf(std::string_view name) {
    for (const EditionName& edition : kEditions) {
        if (SameLetters(name, edition.name)) return edition.letter;
        if (name.size() == 1 && SameLetters(name, std::string_view(&edition.letter, 1))) return edition.letter;
    }
    return 0;
}

std::optional<std::string> TakeEditionSwitch(std::string& commandLine) {
    const size_t at = FindSwitch(commandLine);
    if (at == std::string::npos) return std::nullopt;
    size_t end = at + kSwitch.size();
    while (end < commandLine.size() && !IsBlank(commandLine[end])) ++end;
    std::string value = commandLine.substr(at + kSwitch.size(), end - at - kSwitch.size());
    // The blanks after it go too: a line of the switch alone is an empty line.
    while (end < commandLine.size() && IsBlank(commandLine[end])) ++end;
    commandLine.erase(at, end - at);
    while (!commandLine.empty() && IsBlank(commandLine.back())) commandLine.pop_back();
    return value;
}

EditionChoice ChooseEdition(const std::optional<std::string>& switchValue,
                            const std::optional<std::string>& settingValue) {
    EditionChoice choice;
    const std::optional<std::string>& chosen = switchValue ? switchValue : settingValue;
    if (!chosen) return choice;
    choice.source = switchValue ? EditionChoice::Source::kSwitch : EditionChoice::Source::kSetting;
    choice.letter = EditionLetterOf(*chosen);
    if (choice.letter == 0) choice.unknown = *chosen;
    return choice;
}
