#pragma once
// Network information: whether the platform can list the device's network interfaces, the list
// with each interface's active state (loopback never listed), and the app's network-change event.

#include <string>
#include <vector>

#include "platform/runtime/event_source.h"

namespace platform {

struct NetworkInterface {
    std::string name;
    bool active = false;
};

class Network {
  public:
    virtual ~Network() = default;
    virtual bool canList() const = 0;
    virtual std::vector<NetworkInterface> interfaces() const = 0;
    // Delivered on the game's thread when interfaces come or go or change state.
    EventSource<> changed;
};

// A network the test or the replay script sets: one interface, "test0", up or down.
class ScriptedNetwork final : public Network {
  public:
    explicit ScriptedNetwork(bool up = true) : up_(up) {}
    bool canList() const override { return listable_; }
    std::vector<NetworkInterface> interfaces() const override;
    // Every interface goes active / inactive, then the change event is delivered.
    void setUp(bool up);
    bool up() const { return up_; }
    void setListable(bool l) { listable_ = l; }

  private:
    bool up_;
    bool listable_ = true;
};

}  // namespace platform
