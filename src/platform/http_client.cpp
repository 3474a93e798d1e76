/*
 * Sends HTTP calls over libcurl, blocking the calling thread until the answer is in, and throws
 * HttpError when there is none. Send borrows an idle Line or makes one, and Follow runs one
 * exchange per hop on it, checking each address with Allows before anything goes out. The mutex
 * guards the list of idle lines and isn't held during a transfer, so several threads can send at
 * once, each on its own Line. An HTTP status such as 404 is an answer, not an error.
 */
#include "platform/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>

#include "platform/url.h"

namespace quandrel {
namespace {

using namespace std::chrono;

constexpr int kMaxRedirects = 5;
constexpr int kAbortCheckMs = 20;
constexpr size_t kMaxAnswerBytes = 64 << 20;

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

HeaderList HeadersOf(const HttpCall& call) {
  // A name without a value takes away a header that the library would add by itself.
  curl_slist* list = curl_slist_append(nullptr, "Expect:");
  list = curl_slist_append(list, call.keepAlive ? "Connection: keep-alive" : "Connection: close");
  // libcurl would otherwise label a posted body as a web form.
  if (!call.headers.contains("Content-Type")) list = curl_slist_append(list, "Content-Type:");
  for (const auto& [name, value] : call.headers) {
    list = curl_slist_append(list, (name + ": " + value).c_str());
  }
  return {list, curl_slist_free_all};
}

size_t Collect(char* bytes, size_t, size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  // Taking fewer bytes than offered makes libcurl end the transfer with a write error, so a body
  // of more than 64 MiB ends in an HttpError.
  if (body.size() + count > kMaxAnswerBytes) return 0;
  body.append(bytes, count);
  return count;
}

int ReportProgress(void* call, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  // The total is 0 while the size isn't known; 512 of 2048 bytes reports 25.
  if (total > 0) static_cast<const HttpCall*>(call)->onProgress(received * 100 / total);
  return 0;
}

}  // namespace

// Carries one exchange at a time, and keeps its connections open for the next.
class HttpClient::Line {
 public:
  Line() {
    if (!_multi || !_easy) throw HttpError("can't set up a connection");
  }

  HttpAnswer Exchange(const HttpCall& call, const std::atomic<bool>& aborted) {
    HttpAnswer answer;
    // libcurl keeps only a pointer to this list, so it has to live until Transfer returns.
    const HeaderList headers = HeadersOf(call);
    Prepare(call);
    Set(CURLOPT_HTTPHEADER, headers.get());
    Set(CURLOPT_WRITEFUNCTION, Collect);
    Set(CURLOPT_WRITEDATA, &answer.body);

    const CURLcode result = Transfer(aborted);
    if (result != CURLE_OK) throw HttpError(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    answer.status = static_cast<int>(status);
    return answer;
  }

  // Where the last answer redirects to; empty if it doesn't.
  std::string Redirect() const {
    const char* url = nullptr;
    curl_easy_getinfo(_easy.get(), CURLINFO_REDIRECT_URL, &url);
    return url != nullptr ? url : "";
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    // The function is variadic and converts nothing, so number options need exactly a long or a
    // curl_off_t, as in 1L.
    curl_easy_setopt(_easy.get(), option, value);
  }

  void Prepare(const HttpCall& call) {
    curl_easy_reset(_easy.get());
    Set(CURLOPT_URL, call.url.c_str());
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (const char* file = std::getenv("SSL_CERT_FILE")) Set(CURLOPT_CAINFO, file);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // an abort doesn't wait for a name look-up
    // libcurl takes 0 as no limit at all, so a used-up timeout becomes 1 ms.
    Set(CURLOPT_TIMEOUT_MS, std::max<long>(call.timeout.count(), 1));
    Set(CURLOPT_HTTP_VERSION, long{call.http2 ? CURL_HTTP_VERSION_2TLS : CURL_HTTP_VERSION_1_1});
    Set(CURLOPT_FORBID_REUSE, long{!call.keepAlive});
    // Follow has passed the address through Allows, so Origin::Of has a value here. The empty
    // proxy overrides one set in the environment.
    if (Origin::Of(call.url)->IsLoopback()) Set(CURLOPT_PROXY, "");

    Set(CURLOPT_CUSTOMREQUEST, call.method.c_str());
    // CUSTOMREQUEST changes only the word sent; without NOBODY, libcurl would wait for the body of
    // a HEAD answer.
    if (call.method == "HEAD") Set(CURLOPT_NOBODY, 1L);
    if (!call.body.empty() || call.method == "POST") {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(call.body.size()));
      // Not copied by libcurl: the body must stay unchanged until the transfer ends.
      Set(CURLOPT_POSTFIELDS, call.body.data());
    }
    if (call.onProgress) {
      Set(CURLOPT_NOPROGRESS, 0L);
      Set(CURLOPT_XFERINFOFUNCTION, ReportProgress);
      Set(CURLOPT_XFERINFODATA, &call);
    }
  }

  CURLcode Transfer(const std::atomic<bool>& aborted) {
    // Stays the result if the abort flag is set or curl_multi_perform fails.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    curl_multi_add_handle(_multi.get(), _easy.get());
    for (int count = 0; !aborted && curl_multi_perform(_multi.get(), &count) == CURLM_OK;) {
      if (const CURLMsg* done = curl_multi_info_read(_multi.get(), &count)) {
        result = done->data.result;
        break;
      }
      curl_multi_poll(_multi.get(), nullptr, 0, kAbortCheckMs, nullptr);
    }
    // Needed however the loop ended, as the next exchange adds the same handle again.
    curl_multi_remove_handle(_multi.get(), _easy.get());
    return result;
  }

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(),
                                                               curl_multi_cleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
};

std::string HttpStatusName(int status) {
  switch (status) {
    case 400: return "BadRequest";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "NotFound";
    case 405: return "MethodNotAllowed";
    case 408: return "RequestTimeout";
    case 429: return "TooManyRequests";
    case 500: return "InternalServerError";
    case 502: return "BadGateway";
    case 503: return "ServiceUnavailable";
    case 504: return "GatewayTimeout";
    default: return std::to_string(status);
  }
}

HttpClient::HttpClient(std::vector<std::string> trustedUrls)
    : _trustedUrls(std::move(trustedUrls)) {
  // A static local runs this once per process, however many clients are made.
  [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient() = default;

bool HttpClient::Allows(const std::string& url) const {
  const std::optional<Origin> origin = Origin::Of(url);
  if (!origin) return false;
  if (origin->scheme != "http") return origin->scheme == "https";
  return origin->IsLoopback() || std::ranges::any_of(_trustedUrls, [&](const auto& trusted) {
           // A trusted entry that doesn't parse gives an empty optional, which never equals this
           // origin.
           return Origin::Of(trusted) == origin;
         });
}

HttpAnswer HttpClient::Send(HttpCall call) {
  std::unique_ptr<Line> line = TakeLine();
  // If this throws, the line is destroyed with its connections instead of joining the idle ones.
  HttpAnswer answer = Follow(call, *line);
  const std::lock_guard lock(_mutex);
  _idleLines.push_back(std::move(line));
  return answer;
}

std::unique_ptr<HttpClient::Line> HttpClient::TakeLine() {
  const std::lock_guard lock(_mutex);
  if (_idleLines.empty()) return std::make_unique<Line>();
  std::unique_ptr<Line> line = std::move(_idleLines.back());
  _idleLines.pop_back();
  return line;
}

HttpAnswer HttpClient::Follow(HttpCall& call, Line& line) const {
  const auto deadline = steady_clock::now() + call.timeout;
  bool wasSecure = false;
  for (int redirects = 0; redirects <= kMaxRedirects; ++redirects) {
    if (!Allows(call.url)) throw HttpError("refused the address " + call.url);
    const bool secure = Origin::Of(call.url)->scheme == "https";
    // Holds even when the http address is loopback or trusted.
    if (wasSecure && !secure) throw HttpError("refused the redirect to " + call.url);
    wasSecure = secure;

    // One deadline covers all hops: with 10 s in total and a first exchange of 4 s, the second
    // gets 6 s.
    call.timeout = ceil<milliseconds>(deadline - steady_clock::now());
    HttpAnswer answer = line.Exchange(call, _aborted);
    call.url = line.Redirect();
    if (call.url.empty()) return answer;
    // Other redirects repeat the method and the body.
    if (answer.status == 303) {  // "done; the answer is over there"
      call.method = "GET";
      call.body.clear();
    }
  }
  throw HttpError("too many redirects");
}

}  // namespace quandrel
