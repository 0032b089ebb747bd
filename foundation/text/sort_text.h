#pragma once
// Names ordered and matched as a reader expects: case does not count and a letter with an
// accent goes with its plain letter (Zürich between Zug and Zuwarah), in the program's code
// page (Windows-1252). Other bytes stay as they are.
#include <string>
#include <string_view>

class LString;

std::string FoldedForSorting(std::string_view text);
// In place; a folded text longer than the string holds is cut at its end.
void FoldForSorting(LString& text);
// -1, 0 or 1 for the folded texts, byte by byte, a prefix first.
int CompareFolded(std::string_view a, std::string_view b);
