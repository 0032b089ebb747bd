#pragma once
// The faces the program's layouts and the window frames ask for (Tahoma for the interface
// texts, Marlett for the symbols of the title-bar buttons) ship in the "Fonts" folder beside
// the program. A face the system lacks is added from there for this process only; a system
// that has it keeps its own.
#include <string>
#include <vector>

// The faces added (by their family names); nothing when the folder or the files are missing.
std::vector<std::string> AddShippedFonts(const std::string& programFolder);
// The folder of the running executable, with its trailing backslash.
std::string RunningProgramFolder();
