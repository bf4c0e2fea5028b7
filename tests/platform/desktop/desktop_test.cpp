/*
 * Checks three parts of the desktop platform that do not depend on each other: the clock, the
 * pacing of frames, and the judgement of whether the network is reachable. The last works on
 * handmade interface lists, so the machine's own network plays no part.
 */
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/network.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <ctime>

namespace cog {
namespace {

TEST(DesktopTest, TheClockCountsFromTheYearOne) {
    // The seconds from the first day of year 1 to 1970, which turn ticks into Unix time.
    constexpr std::int64_t secondsBefore1970 = 62'135'596'800;
    const DesktopPlatform platform("", {540, 960});
    EXPECT_NEAR(platform.UtcTicks() / ticksPerSecond - secondsBefore1970, std::time(nullptr), 60);
}

TEST(DesktopTest, FramesComeNoFasterThanTheDisplayShowsThem) {
    FramePacer pacer;
    for (int i = 0; i < 10; ++i)
        pacer.EndFrame(100);
    // Ten frames at 100 a second take 0.1 seconds; the bound leaves 5 ms of slack. There is no
    // upper bound, as a busy machine may be slower.
    EXPECT_GT(pacer.BeginFrame(), 0.095f);
}

TEST(DesktopTest, OnlyAConnectedInterfaceWithARealAddressMakesTheNetworkReachable) {
    using enum NetworkReachability;
    constexpr unsigned connected = IFF_UP | IFF_RUNNING;
    struct Case {
        std::string name;
        unsigned flags;
        const char* address;
        NetworkReachability expected;
    };
    // Copied and not const, because ifa_name needs a pointer to writable characters.
    for (Case c : {Case{"eth0", connected, "192.168.1.7", LocalNetwork},
                   Case{"wlan0", connected, "2001:db8::7", LocalNetwork},
                   Case{"wwan0", connected, "10.1.2.3", Carrier},
                   Case{"lo", connected | IFF_LOOPBACK, "127.0.0.1", NotReachable},
                   Case{"unplugged", IFF_UP, "172.17.0.1", NotReachable},
                   Case{"self-assigned", connected, "169.254.3.4", NotReachable},
                   Case{"link-local", connected, "fe80::1", NotReachable}}) {
        sockaddr_in v4{.sin_family = AF_INET};
        sockaddr_in6 v6{.sin6_family = AF_INET6};
        ifaddrs link{.ifa_name = c.name.data(), .ifa_flags = c.flags};
        // inet_pton gives 0 for text that is no IPv4 address, and IPv6 is tried next.
        if (inet_pton(AF_INET, c.address, &v4.sin_addr))
            link.ifa_addr = reinterpret_cast<sockaddr*>(&v4);
        else if (inet_pton(AF_INET6, c.address, &v6.sin6_addr))
            link.ifa_addr = reinterpret_cast<sockaddr*>(&v6);
        // An entry may have a null address, as getifaddrs allows. It must be skipped and the walk
        // must go on to the link behind it.
        const ifaddrs withoutAddress{.ifa_next = &link, .ifa_name = c.name.data(), .ifa_flags = connected};
        EXPECT_EQ(ReachabilityOf(&withoutAddress), c.expected) << c.name;
    }
}

} // namespace
} // namespace cog
