#pragma once
// The saved graph setups: the value-list files of the program's graph folder, listed once a
// run for the graph pane's menu. Names, order and kinds follow the Go menu's entries; each
// file gets a command number of its own from 11500 on.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scene/menus/go_menu.h"
#include "planner/planner_commands.h"

class TGraphFileList {
public:
    // The folder's files (sub-folders and other kinds left out), in menu order; each entry's
    // command numbers count on from firstCommand in the order the folder was read.
    TGraphFileList(const std::string& folder, int32_t firstCommand);

    // Menu order; a title of "-" stands for a separator.
    const std::vector<TGoMenuOrderingItem>& GetEntries() const { return mEntries; }
    // The file behind a command number, or null.
    const TTranslationItem* FindRecord(int32_t command) const;

private:
    std::vector<TGoMenuOrderingItem> mEntries;
    std::vector<TTranslationItem> mRecords;
};

// The run's list, made on first use and kept; null while the graph folder cannot be found
// (the next call looks again).
const TGraphFileList* GetGraphFileList();
// Forgets the run's list (tests).
void ResetGraphFileListForTesting();
