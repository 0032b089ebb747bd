#pragma once
// The command line a start or a hand-over brings: which file, and whether to print it.
#include <string>
#include <string_view>

struct ProgramArguments {
    std::string path;     // empty: no file named
    bool print = false;   // "/p": print the file
};

// Splits a command line: tokens separated by blanks, a token in double quotes runs to the
// matching quote (to the end when there is none); "/p" (any case) asks for printing. The
// path is the first quoted token, else the plain text around the options.
ProgramArguments ParseProgramCommandLine(std::string_view commandLine);

// A full path: a drive letter, its colon and a separator, or a share ("\\host\...").
bool IsAbsoluteWindowsPath(std::string_view path);
