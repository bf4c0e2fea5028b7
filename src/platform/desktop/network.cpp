/*
 * Judges the network from the machine's list of interfaces alone. `SystemReachability` fetches the
 * list and frees it, and `ReachabilityOf` walks it, passes over entries that are down, loopback or
 * link-local, and tells modems from other links by name.
 */
#include "platform/desktop/network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <string_view>

namespace cog {
namespace {

bool IsConnected(const ifaddrs& link) {
    constexpr unsigned working = IFF_UP | IFF_RUNNING;
    // Keeping the loopback bit in the mask makes one comparison check that both working flags are
    // set and that loopback is not.
    return (link.ifa_flags & (working | IFF_LOOPBACK)) == working;
}

/// An interface gives itself a link-local address when no router answers.
bool IsRoutable(const sockaddr* address) {
    // The top sixteen bits of 169.254.x.x in host order: 169 * 256 + 254 = 43518.
    constexpr std::uint32_t linkLocalPrefix = 169 << 8 | 254;
    // An interface without an address has a null pointer here, and counts as not routable.
    switch (address ? address->sa_family : AF_UNSPEC) {
    case AF_INET:
        return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr) >> 16 != linkLocalPrefix;
    case AF_INET6: return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
    default: return false;
    }
}

bool IsModem(std::string_view name) {
    return name.starts_with("ww") || name.starts_with("rmnet");
}

} // namespace

NetworkReachability ReachabilityOf(const ifaddrs* interfaces) {
    NetworkReachability best = NetworkReachability::NotReachable;
    for (const ifaddrs* link = interfaces; link; link = link->ifa_next) {
        if (!IsConnected(*link) || !IsRoutable(link->ifa_addr))
            continue;
        // Nothing ranks above a local network, so the search can end here; a modem is only
        // remembered, as a better link may follow.
        if (!IsModem(link->ifa_name))
            return NetworkReachability::LocalNetwork;
        best = NetworkReachability::Carrier;
    }
    return best;
}

NetworkReachability SystemReachability() {
    ifaddrs* interfaces = nullptr;
    // A sandbox may forbid the question, which is no reason to keep the player from a match.
    if (getifaddrs(&interfaces) != 0)
        return NetworkReachability::LocalNetwork;
    const NetworkReachability reachability = ReachabilityOf(interfaces);
    freeifaddrs(interfaces);
    return reachability;
}

} // namespace cog
