#pragma once
// Replay scripts: one command a line, parsed whole before anything runs, so that a script with a
// mistake stops with its file and line before it has touched the game.

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace replay {

struct Command {
    std::string file;
    int line = 0;
    std::string source;              // the line as written, for messages
    std::vector<std::string> words;  // quotes removed
    std::string rest;                // for `expect state` / `expect slot`: the raw JSON value
};

struct ParseError {
    std::string file;
    int line = 0;
    std::string message;
    std::string text() const { return file + ":" + std::to_string(line) + ": " + message; }
};

// Parses one line; nullopt for a blank or comment line. On a malformed line, sets `error`.
std::optional<Command> parseLine(const std::string& text, const std::string& file, int line,
                                 std::optional<ParseError>& error);

// Reads and parses a whole script; the first error stops it.
struct Script {
    std::vector<Command> commands;
    std::optional<ParseError> error;
};
Script parseScript(std::istream& in, const std::string& file);

}  // namespace replay
