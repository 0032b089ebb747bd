/*
 * Cuts the line into tokens that remember their offsets, then chooses the path from them: a quoted
 * token first, otherwise a run of plain words. The offsets let that run be cut from the original
 * line in one piece. Token texts are views into the caller's line, which must outlive them.
 */
#include "framework/app/command_line.h"

#include <cctype>
#include <vector>

namespace {

struct Token {
    std::string_view text;
    bool quoted = false;
    size_t start = 0;   // of the token in the line, quotes excluded
    size_t end = 0;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::vector<Token> SplitTokens(std::string_view line) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i >= line.size()) break;
        Token token;
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            token.quoted = true;
            token.start = i + 1;
            token.end = close == std::string_view::npos ? line.size() : close;
            i = close == std::string_view::npos ? line.size() : close + 1;
        } else {
            // A quote inside a plain word does not end it; only one at a token's start opens a
            // quoted token.
            token.start = i;
            while (i < line.size() && !IsBlank(line[i])) ++i;
            token.end = i;
        }
        token.text = line.substr(token.start, token.end - token.start);
        tokens.push_back(token);
    }
    return tokens;
}

bool IsPrintOption(const Token& token) {
    return !token.quoted && token.text.size() == 2 && token.text[0] == '/' &&
           std::tolower(static_cast<unsigned char>(token.text[1])) == 'p';
}

}  // namespace

ProgramArguments ParseProgramCommandLine(std::string_view commandLine) {
    ProgramArguments arguments;
    const std::vector<Token> tokens = SplitTokens(commandLine);
    // Looks at all tokens before a path is chosen, because the search below returns at the first
    // quoted one and would miss a later /p.
    for (const Token& token : tokens)
        if (IsPrintOption(token)) arguments.print = true;
    for (const Token& token : tokens) {
        if (token.quoted && !token.text.empty()) {
            arguments.path = std::string(token.text);
            return arguments;
        }
    }
    // No quotes: the first run of plain words is the path, blanks inside it kept.
    size_t first = tokens.size();
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (!IsPrintOption(tokens[i]) && !tokens[i].quoted) {
            first = i;
            break;
        }
    }
    if (first == tokens.size()) return arguments;
    // For /p C:\My Files\a.txt the tokens span 0-2, 3-8 and 9-20, so first is 1, last becomes 2
    // and the path is the 17 characters from offset 3.
    size_t last = first;
    while (last + 1 < tokens.size() && !IsPrintOption(tokens[last + 1]) && !tokens[last + 1].quoted) ++last;
    arguments.path = std::string(commandLine.substr(tokens[first].start, tokens[last].end - tokens[first].start));
    return arguments;
}

bool IsAbsoluteWindowsPath(std::string_view path) {
    // C:name without a separator is refused, being relative to the drive's current directory.
    const bool drive = path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
                       (path[2] == '\\' || path[2] == '/');
    const bool share = path.size() >= 3 && path[0] == '\\' && path[1] == '\\' && path[2] != '\\';
    return drive || share;
}
