/*
 * Turns script text into commands, holding each line to a table of argument shapes so that the
 * runner can index words without testing how many there are. The first token of a line looks up
 * its shapes, and the first shape that fits decides where plain words end and a raw JSON value
 * begins. parseScript gathers commands until the stream ends or a line fails, and returns what it
 * has along with the error.
 */
#include "app/replay/script.h"

#include <charconv>
#include <map>

namespace replay {

namespace {

// The text has its quotes and escapes taken out, so the original spelling can be recovered only
// through the offset. For a quoted word that is the offset of the opening quote.
struct Token {
    std::string text;
    std::size_t start;  // offset of the token in the line
};

// Splits on spaces; "double quoted" words may hold spaces, \" and \\. '#' outside quotes ends
// the line. Returns false on an unclosed quote.
bool tokenize(const std::string& line, std::vector<Token>& out, std::size_t& end) {
    std::size_t i = 0;
    end = line.size();
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') {
            // The caller cuts the source text and the JSON value at this offset, which keeps the
            // comment out of both. The test is made where a word would begin, so "a#b" stays one
            // word.
            end = i;
            return true;
        }
        Token t{{}, i};
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // The character after a backslash is taken as it stands, so \n gives the letter n.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    t.text += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    ++i;
                    closed = true;
                    break;
                } else {
                    t.text += line[i++];
                }
            }
            if (!closed) return false;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                t.text += line[i++];
            }
        }
        // An empty pair of quotes still makes a token, which is how a script can expect empty
        // text.
        out.push_back(std::move(t));
    }
    return true;
}

// The whole string must be consumed, so "12px" and "+5" are refused, as is a number too large for
// long long.
bool isNumber(const std::string& s, bool allowNegative) {
    if (s.empty()) return false;
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() && (allowNegative || v >= 0);
}

// Argument shapes: "P" path, "N" non-negative number, "X" any number, "W" any word,
// "?N" optional number, "J" the raw JSON value that ends the line.
const std::map<std::string, std::vector<std::vector<std::string>>>& grammar() {
    // Shapes are tried in this order and the first match wins, so the keyword forms of expect
    // stand before those that begin with a path. A word that is not one of the shape letters must
    // appear literally.
    static const std::map<std::string, std::vector<std::vector<std::string>>> g = {
        {"tap", {{"P"}, {"X", "X"}}},
        {"press", {{"P"}, {"X", "X"}}},
        {"release", {{"P"}, {"X", "X"}}},
        {"key", {{"back"}, {"menu"}, {"search"}}},
        {"app", {{"deactivate"}, {"activate"}}},
        {"network", {{"up"}, {"down"}}},
        {"restart", {{}}},
        {"wait", {{"N"}}},
        {"frames", {{"N"}}},
        {"settle", {{}, {"N"}}},
        {"base", {{"P"}}},
        {"dump", {{}, {"P"}}},
        {"screenshot", {{"W"}}},
        {"expect",
         {{"locked"},
          {"unlocked"},
          {"quit"},
          {"music", "on"},
          {"music", "off"},
          {"link", "W"},
          {"sound", "W"},
          {"state", "W", "J"},
          {"slot", "W", "empty"},
          {"slot", "W", "W", "J"},
          {"P", "label", "W"},
          {"P", "frame", "N"},
          {"P", "visible"},
          {"P", "hidden"},
          {"P", "missing"},
          {"P", "text", "W"}}},
    };
    return g;
}

bool matches(const std::vector<std::string>& shape, const std::vector<Token>& args) {
    const bool json = !shape.empty() && shape.back() == "J";
    // A JSON value may hold spaces and so span several tokens: "state grid [1, 2]" has four
    // arguments for a shape of three. Other shapes need the exact count. The value itself is not
    // parsed here, but when the check runs.
    if (json ? args.size() < shape.size() : args.size() != shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const std::string& s = shape[i];
        const std::string& a = args[i].text;
        if (s == "P" || s == "W" || s == "J") continue;
        if (s == "N") {
            if (!isNumber(a, false)) return false;
        } else if (s == "X") {
            if (!isNumber(a, true)) return false;
        } else if (s != a) {
            return false;
        }
    }
    return true;
}

// Joins the shapes into one line, such as "settle | settle N". at() throws for an unknown name, so
// the command must already have been found in the table.
std::string usage(const std::string& cmd) {
    std::string out;
    for (const auto& shape : grammar().at(cmd)) {
        if (!out.empty()) out += " | ";
        out += cmd;
        for (const auto& s : shape) {
            out += ' ';
            out += s == "P"   ? "PATH"
                   : s == "N" ? "N"
                   : s == "X" ? "X"
                   : s == "W" ? "WORD"
                   : s == "J" ? "VALUE"
                              : s;
        }
    }
    return out;
}

}  // namespace

// There are three outcomes: a command, nothing with error set, or nothing with error untouched for
// a blank or comment line. The error is never cleared here, so callers pass an empty one to tell
// the last two apart.
std::optional<Command> parseLine(const std::string& text, const std::string& file, int line,
                                 std::optional<ParseError>& error) {
    std::vector<Token> tokens;
    std::size_t end = 0;
    if (!tokenize(text, tokens, end)) {
        error = ParseError{file, line, "unclosed quote"};
        return std::nullopt;
    }
    if (tokens.empty()) return std::nullopt;
    const std::string& name = tokens[0].text;
    auto it = grammar().find(name);
    if (it == grammar().end()) {
        error = ParseError{file, line, "unknown command \"" + name + "\""};
        return std::nullopt;
    }
    const std::vector<Token> args(tokens.begin() + 1, tokens.end());
    const std::vector<std::string>* shape = nullptr;
    for (const auto& s : it->second) {
        if (matches(s, args)) {
            shape = &s;
            break;
        }
    }
    if (!shape) {
        error = ParseError{file, line, "expected " + usage(name)};
        return std::nullopt;
    }
    Command c;
    c.file = file;
    c.line = line;
    // Kept as written, without the comment, because failure messages quote it.
    c.source = text.substr(0, end);
    while (!c.source.empty() && (c.source.back() == ' ' || c.source.back() == '\r'))
        c.source.pop_back();
    const bool json = !shape->empty() && shape->back() == "J";
    // Index of the first token of the value. For "expect state grid [1, 2]" the shape has three
    // parts, so fixed is 3 and the words are expect, state and grid; the runner tests for exactly
    // that count.
    const std::size_t fixed = json ? shape->size() : tokens.size() - 1;
    for (std::size_t i = 0; i <= fixed && i < tokens.size(); ++i) {
        if (json && i == fixed) break;
        c.words.push_back(tokens[i].text);
    }
    if (json) {
        // The value is JSON as written: from its first token to the end of the line.
        c.rest = text.substr(tokens[fixed].start, end - tokens[fixed].start);
        while (!c.rest.empty() && (c.rest.back() == ' ' || c.rest.back() == '\r'))
            c.rest.pop_back();
    }
    return c;
}

Script parseScript(std::istream& in, const std::string& file) {
    Script s;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        // Blank and comment lines count too, so the numbers in messages match the file.
        ++line;
        std::optional<ParseError> error;
        auto c = parseLine(text, file, line, error);
        if (error) {
            // The commands before the bad line stay in the result, so the caller must look at the
            // error before running them.
            s.error = error;
            return s;
        }
        if (c) s.commands.push_back(std::move(*c));
    }
    // The loop also ends at a normal end of file, so only a real read error is reported, with the
    // number of the last line that was read.
    if (in.bad()) s.error = ParseError{file, line, "cannot read"};
    return s;
}

}  // namespace replay
