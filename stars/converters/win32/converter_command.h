#pragma once
// The catalogue converter in the user's hands: a commander above the application that
// answers "Build Data File..." (4508). The user picks a tab-separated text catalogue and it is
// converted into a custom catalogue file, with a progress dialog and a final alert. With
// Shift held the command sorts the common-name index in the program folder instead.
#include "framework/commander/commander.h"
#include "stars/star_commands.h"
#include "toolbox/file_spec.h"

class LStream;

class UConverter : public LCommander {
public:
    // Detached: the application attaches itself below it.
    UConverter();
    ~UConverter() override;

    bool HandleCommand(CommandT command, void* parameter) override;
    void GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                          unsigned char* itemText) override;

    // Converts the source (read, not taken) into the destination (null: the user is asked)
    // and tells the user the outcome.
    static void RunCustomConverter(LStream& source, const FSSpec* destination);
};

// Sorts the lines of a text file by their text before the first delimiter and writes them
// back ended by CR LF; the file is replaced only once the sorted text is whole. False when it
// could not be read or written.
bool SortTextFileLines(const FSSpec& file, char delimiter);
