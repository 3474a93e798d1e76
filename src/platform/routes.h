#pragma once

#include <string_view>

namespace quandrel {

// Whether the kernel's routing tables, as /proc/net/route and /proc/net/ipv6_route list them, have
// a way off this machine: a default route that is up and does not reject, on an interface other
// than loopback. Cheap, and it asks no one: a connection that is up is not proof of the internet.
bool HasDefaultRoute(std::string_view ipv4Table, std::string_view ipv6Table);

// The same, read from this machine now.
bool MachineHasDefaultRoute();

}  // namespace quandrel
