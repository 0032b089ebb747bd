#pragma once
// Which edition a run makes: the command line's switch "/edition:NAME" first, else the key
// "Edition" of the section "Caelix" in the user's "Caelix.ini", else the Ferrow edition. A
// name is the edition's name or its letter, in any case.
#include <optional>
#include <string>
#include <string_view>

// The letter of an edition's name or letter ('y', 'j', 'd', 'p', 't'); 0 for none.
char EditionLetterOf(std::string_view name);

// Takes the switch out of the command line, so that what is left is read as a document's
// path; the value is the text after "/edition:" up to the next blank. A line without the
// switch is left alone and gives none.
std::optional<std::string> TakeEditionSwitch(std::string& commandLine);

struct EditionChoice {
    enum class Source { kDefault, kSwitch, kSetting };
    char letter = 'y';
    Source source = Source::kDefault;
    // The value that named no edition (letter is then 0).
    std::string unknown;
};

// The switch overrides the setting; neither gives the Ferrow edition.
EditionChoice ChooseEdition(const std::optional<std::string>& switchValue,
                            const std::optional<std::string>& settingValue);

// The start's choice made: the switch taken out of the command line, the setting read, and
// the edition configured for the accessor. False (after the stop alert that names the
// value and where it came from) when the chosen value names no edition: the program does
// not start then.
bool ConfigureEditionAtStart(std::string& commandLine);
