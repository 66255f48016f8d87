#pragma once
// Loading the art: the JSON files of assets/ (described in assets/FORMAT.md) into one Library.
//
// Everything is checked before a Library is handed out: a file that does not parse, a key the
// format does not know, a value of the wrong kind, a span outside its clip's frames, a symbol
// that is unknown, defined twice or contains itself, two same-named children that can be on
// stage together, a root named in no file or in two, a number, size or depth past the format's
// bounds (so that no file can make the loader, the stage or the renderer work without end). The
// first fault found is reported, with the file, the line, the clip and the field, so the program
// can stop with a message an artist can act on. None of these calls throws, whatever the input.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/art.h"

namespace platform {

struct ArtError {
    std::string file;   // the file, as given
    int line = 0;       // 1-based; 0 when unknown
    std::string clip;   // the clip symbol concerned, "" if none
    std::string field;  // the field concerned, as a path ("children[2].frames"), "" if none
    std::string message;
    // "FILE:LINE: clip NAME: field FIELD: MESSAGE" (parts that are empty left out)
    std::string text() const;
};

struct ArtLoad {
    std::unique_ptr<Library> library;  // set when the art loaded
    std::optional<ArtError> error;     // set when it did not
};

// Every *.json file of the folder, in name order, into one library. `alongside`, when given, is
// run once on one of the threads that read the art, and is done when this returns: work of the
// caller's to be done meanwhile, without a thread of its own. It must not throw, nor load art.
ArtLoad loadArt(const std::filesystem::path& dir, const std::function<void()>& alongside = {});
// The files in the order given.
ArtLoad loadArtFiles(const std::vector<std::filesystem::path>& files);
// One file's text (tests, benchmarks); `fileName` is used in messages.
ArtLoad parseArt(std::string_view text, const std::string& fileName);
// Several texts as if they were files of one folder: pairs of (file name, text), taken in name
// order like the files of a folder.
ArtLoad parseArtTexts(const std::vector<std::pair<std::string, std::string>>& files);

}  // namespace platform
