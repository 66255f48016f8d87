#pragma once
// The machine's network interfaces, loopback left out (a machine always has it, so counting it
// would hide a lost connection), each active when it is up and running. Changes are noticed by
// looking again once a second on the game's scheduler.

#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/lifetime.h"
#include "platform/runtime/scheduler.h"
#include "platform/services/network.h"

namespace platform {

// The machine's interfaces: one entry per interface name, in name order, loopback excluded.
// A listing that fails is reported once on the log and gives no interfaces.
std::vector<NetworkInterface> listSystemInterfaces();

class SystemNetwork final : public Network {
  public:
    using Lister = std::function<std::vector<NetworkInterface>()>;
    // `lister` is where the interfaces come from; tests hand in their own listings.
    explicit SystemNetwork(Lister lister = listSystemInterfaces);

    bool canList() const override { return true; }
    std::vector<NetworkInterface> interfaces() const override { return lister_(); }

    // Looks once a second from now on, while `life` lasts, and delivers `changed` when an
    // interface came, went or changed its active state since the look before. Starting again
    // replaces the earlier polling.
    void startPolling(Scheduler& scheduler, Lifetime life = {});

  private:
    void check();

    Lister lister_;
    std::vector<NetworkInterface> last_;
    std::unique_ptr<Scope> polling_;
};

}  // namespace platform
