/*
 * Gathers what is known of the machine into one State when the Platform opens it, and hands out
 * references to it until Close puts the defaults back. The machine's facts come from uname and two
 * system files, and one that can't be read keeps its default. The connection and the last route
 * measurement live apart in atomics, because IsReachable may be asked from other threads while
 * State has no lock.
 */
#include "platform/device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "platform/platform.h"
#include "platform/routes.h"
#include "platform/safe_file.h"
#include "platform/uuid.h"

namespace quandrel {
namespace {

struct State {
  DeviceFacts facts{.appVersion = QUANDREL_VERSION};
  std::vector<std::string> openedUrls;
  bool openLinks = false;
};

State state;
std::atomic<Connection> connection = Connection::Assumed;
// Of the measured connection: the answer, and when it was found in steady milliseconds.
std::atomic<bool> routed = false;
std::atomic<int64_t> routedAt = -1;  // never

int64_t SteadyMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool Routed() {
  constexpr int64_t kFreshMilliseconds = 1000;
  const int64_t now = SteadyMilliseconds(), at = routedAt;
  // An answer serves for 1000 ms: one found at 5000 is used until 5999, and a call at 6000
  // measures again.
  if (at < 0 || now - at >= kFreshMilliseconds) {
    routed = MachineHasDefaultRoute();
    // Stored after the answer, so a thread that sees the new time doesn't pair it with the older
    // answer.
    routedAt = now;
  }
  return routed;
}

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"ar", "Arabic"},  {"de", "German"},   {"en", "English"},    {"es", "Spanish"},
    {"fa", "Persian"}, {"fr", "French"},   {"hi", "Hindi"},      {"id", "Indonesian"},
    {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"},     {"nl", "Dutch"},
    {"pl", "Polish"},  {"ru", "Russian"},  {"pt", "Portuguese"}, {"th", "Thai"},
    {"tr", "Turkish"}, {"zh", "Chinese"},  {"uk", "Ukrainian"},  {"vi", "Vietnamese"}};

std::string_view LanguageOf(std::string_view locale) {
  // "pt_BR" and "pt-BR" both give "pt"; with no separator, find_first_of returns npos and the
  // whole text is the code.
  const std::string_view code = locale.substr(0, locale.find_first_of("_-."));
  for (const auto& [knownCode, name] : kLanguages) {
    if (code == knownCode) return name;
  }
  return "Unknown";
}

std::string UsersLocale() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string locale = DeviceFacts().locale;
  // SDL lists the locales by preference and ends with an entry that has no language, so an empty
  // list leaves the default en_US.
  if (locales != nullptr && locales->language != nullptr) {
    locale = locales->language;
    if (locales->country != nullptr) locale += std::string("_") + locales->country;
  }
  SDL_free(locales);
  return locale;
}

// The first line of a file that starts with `prefix`, trimmed; empty if there is none.
std::string LineOf(const std::string& path, std::string_view prefix = {}) {
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with(prefix)) return std::string(Trim(line));
  }
  return {};
}

void ReadMachine(DeviceFacts& facts) {
  if (utsname system{}; uname(&system) == 0) {
    facts.name = system.nodename;
    facts.os = fmt::format("{} {}", system.sysname, system.release);
    facts.cpu = system.machine;
  }
  if (const std::string line = LineOf("/proc/cpuinfo", "model name"); !line.empty()) {
    // "model name : X" gives "X"; without a colon, npos + 1 wraps to 0 and the whole line is kept.
    facts.cpu = Trim(std::string_view(line).substr(line.find(':') + 1));
  }
  if (std::string model = LineOf("/sys/class/dmi/id/product_name"); !model.empty()) {
    facts.model = std::move(model);
  }
}

std::string KeptSecureId(const std::string& path) {
  std::string id = LineOf(path);
  // Anything but 32 lowercase hex digits, such as a missing or cut-off file, leads to a new id.
  if (id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;
  id = NewUuid();
  std::erase(id, '-');
  // If saving fails, the new id still serves this run, but the next run may make another.
  if (const std::error_code error = ReplaceFile(path, id + "\n")) {
    LogWarning("can't save {}: {}", path, error.message());
  }
  return id;
}

bool IsSafeLink(std::string_view url) {
  const std::string lower = ToLower(url);
  const bool known = lower.starts_with("https://") || lower.starts_with("market://") ||
                     lower.starts_with("mailto:");
  // As a signed char, a byte above 127 would be negative and count as a control character.
  return known && std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 127; });
}

}  // namespace

const DeviceFacts& Device::Facts() { return state.facts; }
DeviceFacts& Device::EditFacts() { return state.facts; }
const std::string& Device::AppVersion() { return state.facts.appVersion; }

bool Device::IsReachable() {
  switch (connection.load()) {
    case Connection::Assumed: return true;
    case Connection::Measured: return Routed();
    case Connection::None: break;
  }
  return false;
}

void Device::SetReachable(bool value) {
  connection = value ? Connection::Assumed : Connection::None;
}

bool Device::OpenUrl(std::string_view url) {
  if (!IsSafeLink(url)) {
    LogWarning("refused to open the link {}", url);
    return false;
  }
  // Recorded before opening and also when openLinks is off, in which case the call reports success
  // without opening anything.
  const std::string& link = state.openedUrls.emplace_back(url);
  // SDL passes the link to the desktop's opener as one argument, with no shell between.
  if (!state.openLinks || SDL_OpenURL(link.c_str()) == 0) return true;
  LogWarning("can't open {}: {}", link, SDL_GetError());
  return false;
}

const std::vector<std::string>& Device::OpenedUrls() { return state.openedUrls; }

void Device::Open(const std::string& dataFolder, const PlatformOptions& options) {
  // Drops the facts, opened links and SetReachable choice of an earlier run, and also edits made
  // through EditFacts before this call.
  Close();
  state.openLinks = options.openLinks;
  connection = options.connection;
  routedAt = -1;
  ReadMachine(state.facts);
  state.facts.locale = options.locale.empty() ? UsersLocale() : options.locale;
  state.facts.language = LanguageOf(state.facts.locale);
  state.facts.secureId = KeptSecureId(dataFolder + "/secure-id");
}

void Device::Close() {
  state = State{};
  connection = Connection::Assumed;
}

}  // namespace quandrel
