#pragma once
// Where the game keeps its saves on this machine.

#include <string>

namespace platform {

// $XDG_DATA_HOME/roomescape; $HOME/.local/share/roomescape when XDG_DATA_HOME is unset, empty or
// not an absolute path; the current folder's .roomescape when HOME is no use either (unset,
// empty or not absolute). The folder is not made here: storage makes it on the first save.
std::string defaultDataDir();

}  // namespace platform
