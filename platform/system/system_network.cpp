#include "platform/system/system_network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <string>

#include "platform/runtime/diagnostics.h"

namespace platform {

namespace {

bool sameListing(const std::vector<NetworkInterface>& a, const std::vector<NetworkInterface>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const NetworkInterface& x, const NetworkInterface& y) {
                          return x.name == y.name && x.active == y.active;
                      });
}

}  // namespace

std::vector<NetworkInterface> listSystemInterfaces() {
    ifaddrs* all = nullptr;
    if (::getifaddrs(&all) != 0) {
        static bool reported = false;
        if (!reported) {
            reported = true;
            log(std::string("network: cannot list the interfaces: ") + std::strerror(errno));
        }
        return {};
    }
    // An interface appears once per address family; its flags are the same on every entry.
    std::map<std::string, bool> byName;
    for (const ifaddrs* a = all; a; a = a->ifa_next) {
        if (!a->ifa_name || (a->ifa_flags & IFF_LOOPBACK)) continue;
        const bool active = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        byName.try_emplace(a->ifa_name, active);
    }
    ::freeifaddrs(all);
    std::vector<NetworkInterface> out;
    out.reserve(byName.size());
    for (const auto& [name, active] : byName) out.push_back({name, active});
    return out;
}

SystemNetwork::SystemNetwork(Lister lister) : lister_(std::move(lister)) {}

void SystemNetwork::startPolling(Scheduler& scheduler, Lifetime life) {
    // A fresh scope drops the earlier polling; it also ends with this object, so a scheduler
    // that outlives the network never calls into it.
    polling_ = std::make_unique<Scope>();
    last_ = lister_();
    const Lifetime mine = polling_->lifetime();
    scheduler.every(
        1000,
        [this, mine] {
            if (mine.alive()) check();
        },
        life);
}

void SystemNetwork::check() {
    std::vector<NetworkInterface> now = lister_();
    if (sameListing(now, last_)) return;
    last_ = std::move(now);
    changed.emit();
}

}  // namespace platform
