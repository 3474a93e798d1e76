/*
 * Looks for a default route in the text of Linux's routing tables, IPv4 first and then IPv6. Each
 * line is cut into words and judged by position: destination and mask or prefix length must be
 * zero, and then Usable checks the interface and flags. The parsing works on text alone, so it can
 * be run on any table; MachineHasDefaultRoute feeds it the live ones.
 */
#include "platform/routes.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/text.h"

namespace quandrel {
namespace {

// The kernel's RTF_UP and RTF_REJECT bits.
constexpr unsigned kRouteUp = 0x1;
constexpr unsigned kRouteReject = 0x200;

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  for (const std::string_view word : Split(line, ' ')) {
    for (const std::string_view part : Split(word, '\t')) {
      // Columns are padded, and a run of blanks splits into empty parts that would shift the
      // positions.
      if (!part.empty()) words.push_back(part);
    }
  }
  return words;
}

bool IsHex(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

bool AllZeros(std::string_view text) {
  return !text.empty() && text.find_first_not_of('0') == text.npos;
}

bool Usable(std::string_view interface, std::string_view flags) {
  // Checked before stoul, which throws on text that is no number. Eight hex digits are the most
  // that fit in 32 bits.
  if (interface == "lo" || !IsHex(flags) || flags.size() > 8) return false;
  const unsigned bits = std::stoul(std::string(flags), nullptr, 16);
  // Flags "0003" have the up bit and no reject bit, so they pass; "0201" is up but rejects, so it
  // fails.
  return (bits & kRouteUp) != 0 && (bits & kRouteReject) == 0;
}

// Iface Destination Gateway Flags RefCnt Use Metric Mask ..., under a line of headings.
bool HasIpv4Default(std::string_view table) {
  for (const std::string_view line : Split(table, '\n')) {
    const auto words = Words(line);
    if (words.size() >= 8 && AllZeros(words[1]) && AllZeros(words[7]) && Usable(words[0], words[3]))
      return true;
  }
  return false;
}

// Destination, its prefix length, source, its length, next hop, metric, uses, references, flags,
// interface.
bool HasIpv6Default(std::string_view table) {
  for (const std::string_view line : Split(table, '\n')) {
    const auto words = Words(line);
    if (words.size() >= 10 && AllZeros(words[0]) && AllZeros(words[1]) &&
        Usable(words[9], words[8]))
      return true;
  }
  return false;
}

// Reads to the end without asking for a size, which /proc files report as zero. A file that can't
// be opened gives empty text, and so no route.
std::string ReadAll(const char* path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

bool HasDefaultRoute(std::string_view ipv4Table, std::string_view ipv6Table) {
  return HasIpv4Default(ipv4Table) || HasIpv6Default(ipv6Table);
}

bool MachineHasDefaultRoute() {
  return HasDefaultRoute(ReadAll("/proc/net/route"), ReadAll("/proc/net/ipv6_route"));
}

}  // namespace quandrel
