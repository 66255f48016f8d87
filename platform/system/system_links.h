#pragma once
// Opening the game's links in the desktop's browser with `xdg-open`.
//
// Only the links the game itself built are ever opened, and only https ones: any other text is
// refused with one diagnostic. The opener is started as its own process, without a shell, its
// standard streams on /dev/null, and never waited for: finished openers are collected on later
// calls without blocking. Where there is no opener, one line on the log says so and links stay
// closed.

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/links.h"

namespace platform {

class SystemLinks final : public Links {
  public:
    explicit SystemLinks(std::vector<std::string> allowed);
    ~SystemLinks() override;
    SystemLinks(const SystemLinks&) = delete;
    SystemLinks& operator=(const SystemLinks&) = delete;

    // The window name is the browser's business; every link gets a window of its own anyway.
    void open(std::string_view url, std::string_view window = "_blank") override;

    // Openers started and not yet finished (collecting the finished ones first).
    std::size_t running();

  private:
    bool allowed(std::string_view url) const;
    void spawn(const std::string& url);
    void reap();

    std::vector<std::string> allowed_;
    std::vector<pid_t> children_;
    bool reportedFailure_ = false;
};

}  // namespace platform
