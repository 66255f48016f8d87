#pragma once
// Runs parsed commands against a session, counting checks.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/replay/script.h"
#include "app/replay/session.h"
#include "platform/render/renderer.h"

namespace replay {

class Runner {
  public:
    Runner(Session& session, std::ostream& out);

    // Starts a new script: no base path.
    void beginScript() { base_.clear(); }
    void run(const Command& c);

    int passed() const { return passed_; }
    int failed() const { return failed_; }

  private:
    void pass() { ++passed_; }
    void fail(const Command& c, const std::string& expected, const std::string& found);
    std::string resolve(const std::string& path) const;
    platform::ClipRef find(const std::string& path) const;
    // A check on pointer input to a clip; fills `point` with where to put the pointer.
    bool reachable(const Command& c, const std::string& path, platform::Point& point);

    void input(const Command& c);
    void time(const Command& c);
    void expect(const Command& c);
    void dump(const Command& c);
    void screenshot(const Command& c);

    // The level's record under `key`, read once for a run of state checks with nothing done
    // between them: null when no level is on the game screen, else the keys read so far.
    const Record* levelRecord(const std::string& key);

    Session& session_;
    std::ostream& out_;
    bool recordFresh_ = false;  // only checks have run since it was read, at recordTime_
    platform::Micros recordTime_ = 0;
    std::optional<Record> record_;
    std::string base_;
    std::unique_ptr<platform::Renderer> painter_;  // made at the first screenshot
    int passed_ = 0;
    int failed_ = 0;
};

}  // namespace replay
