/*
 * Splits a URL with libcurl's parser into lower-case scheme, host and port, so that two spellings
 * of one origin compare equal.
 */
#include "platform/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

#include "engine/base/text.h"

namespace quandrel {
namespace {

std::string PartOf(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  // The flag fills in the scheme's own port when the URL names none: https gives 443. A part that
  // can't be read becomes an empty string.
  if (curl_url_get(url, part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
  std::string lower = ToLower(text);
  curl_free(text);
  return lower;
}

}  // namespace

std::optional<Origin> Origin::Of(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  // With no flags set, a URL without a scheme is refused rather than guessed at.
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  return Origin{PartOf(parsed.get(), CURLUPART_SCHEME), PartOf(parsed.get(), CURLUPART_HOST),
                PartOf(parsed.get(), CURLUPART_PORT)};
}

bool Origin::IsLoopback() const {
  in_addr address{};
  // The whole 127 block counts as loopback: 0x7f000001 >> 24 is 127.
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == 127;
  // libcurl leaves the brackets on an IPv6 host.
  return host == "localhost" || host == "[::1]";
}

}  // namespace quandrel
