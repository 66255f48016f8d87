#pragma once
// Opening a link in the system browser. Opening reports nothing back: the game goes on as before.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Links {
  public:
    virtual ~Links() = default;
    // Opens the link in a new browser window (window name "_blank").
    virtual void open(std::string_view url, std::string_view window = "_blank") = 0;
};

class RecordingLinks final : public Links {
  public:
    void open(std::string_view url, std::string_view window = "_blank") override;
    std::vector<std::string> takeOpened();  // since the last take
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    std::vector<std::string> opened_;
};

}  // namespace platform
