#include "platform/system/data_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string_view>

namespace platform {

namespace {

// The variable when it names an absolute folder, without trailing slashes. A relative one would
// move the saves with whatever folder the game was started from.
std::optional<std::string> absoluteFolder(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || value[0] != '/') return std::nullopt;
    std::string dir = value;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    if (dir == "/") dir.clear();
    return dir;
}

std::string currentFolder() {
    std::string buf(4096, '\0');
    if (!::getcwd(buf.data(), buf.size())) return ".";
    buf.resize(std::string_view(buf.c_str()).size());
    return buf == "/" ? std::string() : buf;
}

}  // namespace

std::string defaultDataDir() {
    if (auto xdg = absoluteFolder("XDG_DATA_HOME")) return *xdg + "/roomescape";
    if (auto home = absoluteFolder("HOME")) return *home + "/.local/share/roomescape";
    return currentFolder() + "/.roomescape";
}

}  // namespace platform
