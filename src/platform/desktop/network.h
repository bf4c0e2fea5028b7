#pragma once

#include "engine/runtime/platform.h"

struct ifaddrs;

namespace cog {

/// What a list of network interfaces offers: any that is connected and has an address which leads beyond
/// its own link counts. Whether the internet answers is not tried.
NetworkReachability ReachabilityOf(const ifaddrs* interfaces);

/// The same for this machine's interfaces. It asks the kernel and sends no traffic.
NetworkReachability SystemReachability();

} // namespace cog
