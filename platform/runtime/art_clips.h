#pragma once
// Reading one art file's clips, for the art loader (art_loader.cpp): every check of the format
// that one file can be held to on its own. What needs all the files (symbols defined twice, the
// root, unknown clips, clips inside each other) is the loader's.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/art.h"
#include "platform/runtime/art_json.h"
#include "platform/runtime/art_loader.h"

namespace platform::artclips {

// A file is read whole and held in memory, with its values, while it is checked.
constexpr std::uintmax_t kMaxFileBytes = 8u << 20;
// Clips inside clips: the stage builds, draws and hit-tests the tree by recursion.
constexpr int kMaxClipDepth = 64;
// The clips, text fields and shapes one clip brings on stage, those of every frame counted and
// its children's with them: a few lines of art could otherwise ask for billions.
constexpr std::int64_t kMaxParts = 1000000;

struct FileArt {
    std::string file;
    std::optional<std::string> root;
    int rootLine = 0;
    // Each on the heap where the file is read, so that the library takes them as they are.
    std::vector<std::unique_ptr<ClipDef>> clips;
    std::vector<int> clipLines;  // beside clips: the line of each symbol
};

// The file's text, checked; throws the ArtError of the first fault. `doc` is reused from file to
// file.
FileArt readFile(const std::string& file, std::string_view text, artjson::JsonDocument& doc);

ArtError tooLargeError(const std::string& file, std::uintmax_t bytes);

// The wording of messages, shared with the loader.
// A text of the art quoted, cut short so that a garbled file still gives a readable message.
std::string inQuotes(std::string_view s);
// " (did you mean "NAME"?)" for the known name a typo most likely meant, or "".
std::string didYouMean(std::string_view typo, const std::vector<std::string>& known);
// "at.key" and "at[i]".
std::string member(const std::string& at, std::string_view key);
std::string element(const std::string& at, std::size_t i);

}  // namespace platform::artclips
