/*
 * Sends real requests to a local server and checks what the request classes report, which
 * addresses they accept and how certificates and redirects are treated. Post turns an answer or an
 * error into one string, so most tests compare text. The client is launched but its hooks don't
 * run, so requests that reach the server come from the tests, and one test relies on that by
 * counting zero.
 */
#include <cstdlib>

#include "engine/base/files.h"
#include "publisher_sdk/client_fixture.h"
#include "publisher_sdk/net/http_sequence.h"

namespace quandrel::publisher {
namespace {

using testing::HasSubstr;

class Http : public ClientTest {
 protected:
  Http() { Launch(); }

  // The answer's text, or "failed: " and why.
  static std::string Post(std::string url, std::string body = "{}",
                          std::chrono::milliseconds timeout = 20s) {
    HttpRequest request;
    request.url = std::move(url);
    request.requestType = "POST";
    request.jsonBody = std::move(body);
    request.timeout = timeout;
    const auto answer = request.InvokeAndGet();
    // A request is done exactly when it has an answer; otherwise its exception says why.
    EXPECT_EQ(request.Done(), answer.has_value());
    return answer.value_or("failed: " + MessageOf(request.Exception()));
  }
};

TEST_F(Http, ARequestKeepsEveryFailure) {
  server.SetReply("/500", {500, "x"});
  server.SetReply("/599", {599, "y"});
  server.SetReply("/hang", {.hang = true});
  server.SetReply("/loop", {.status = 307, .location = "/loop"});
  // The message is the status name followed by the body. 599 has no name, so its number stands in.
  EXPECT_EQ(Post(server.Url() + "/500"), "failed: InternalServerErrorx");
  EXPECT_EQ(Post(server.Url() + "/599"), "failed: 599y");
  EXPECT_THAT(Post(server.Url() + "/hang", "", 50ms), HasSubstr("Timeout"));
  EXPECT_EQ(Post(server.Url() + "/loop"), "failed: too many redirects");
  EXPECT_THAT(Post("http://127.0.0.1:1/"), HasSubstr("failed"));
  EXPECT_THAT(Post("not an address"), HasSubstr("failed"));
}

TEST_F(Http, RequestsShareAConnectionAndABlankBodyIsNotSent) {
  server.SetReply("/", {204, ""});
  // A blank body goes out as no body and with no content type. The empty 204 answer is still a
  // success, told from a failure by having a value.
  EXPECT_EQ(Post(server.Url(), "  "), "");
  EXPECT_EQ(Post(server.Url()), "");
  const auto requests = server.RequestsTo("/");
  ASSERT_EQ(requests.size(), 2);
  EXPECT_EQ(requests[0].body, "");
  EXPECT_EQ(requests[0].contentType, "");
  EXPECT_EQ(requests[0].connection, "keep-alive");
  // The same client port twice means the second request reused the first one's connection.
  EXPECT_EQ(requests[0].clientPort, requests[1].clientPort);
}

TEST_F(Http, PlainHttpIsOnlyForLoopbackAndGivenAddresses) {
  const HttpClient client({"http://given.test:8080/base"});
  // A given address counts by host and port, not by path, so /other passes under /base but port 80
  // does not. The whole 127 range is loopback.
  for (const char* url : {"https://any.test", "http://given.test:8080/other", "http://localhost:1",
                          "http://127.8.0.1", "http://[::1]/"}) {
    EXPECT_TRUE(client.Allows(url)) << url;
  }
  for (const char* url :
       {"http://any.test", "http://given.test", "http://127.0.0.1.any.test",
        "http://localhost@any.test", "file:///etc/passwd", "ftp://localhost", ""}) {
    EXPECT_FALSE(client.Allows(url)) << url;
  }

  server.SetReply("/away", {.status = 302, .location = "http://any.test/"});
  server.SetReply("/moved", {.status = 301, .location = "/here"});
  // A redirect's target goes through the same check as a first address.
  EXPECT_EQ(Post(server.Url() + "/away"), "failed: refused the address http://any.test/");
  EXPECT_EQ(Post(server.Url() + "/moved", "[1]"), "{}");
  // Many clients turn a POST into a GET after a 301 and drop the body; here it must arrive.
  EXPECT_EQ(server.RequestsTo("/here").at(0).body, "[1]");
}

TEST_F(Http, HttpsNeedsATrustedCertificateForThatHostAndNeverFallsBack) {
  const std::string certificate = folder.Path() + "/certificate.pem";
  TestServer secure(certificate);
  secure.SetReply("/down", {.status = 307, .location = server.Url()});
  // The certificate isn't among the trusted ones until SSL_CERT_FILE names it below.
  EXPECT_THAT(Post(secure.Url()), HasSubstr("certificate"));

  setenv("SSL_CERT_FILE", certificate.c_str(), 1);
  EXPECT_THAT(Post(secure.Url("localhost")), HasSubstr("certificate"));
  EXPECT_EQ(Post(secure.Url()), "{}");
  // This plain loopback address is accepted when asked for directly, but not as a step down from
  // https.
  EXPECT_THAT(Post(secure.Url() + "/down"), HasSubstr("refused the redirect"));
  // The variable belongs to the whole process, so later tests would inherit it.
  unsetenv("SSL_CERT_FILE");
  EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(Http, DownloadsProbesAndSequencesReportSuccessAndFailure) {
  server.SetReply("/there", {.body = "contents"});
  server.SetReply("/missing", {404, ""});
  // The missing file goes first: both rounds use one path, and a finished download would leave
  // contents for the failing round to find.
  for (const bool exists : {false, true}) {
    const std::string url = server.Url() + (exists ? "/there" : "/missing");
    const std::string file = folder.Path() + "/download";
    const auto download = std::make_shared<FileGetRequest>(url, file);
    download->Invoke();
    StepUntil([&] { return download->Ended(); });
    EXPECT_EQ(download->Done(), exists);
    EXPECT_EQ(download->Progress() == 100, exists);
    EXPECT_EQ(ReadFile(file).value_or(""), exists ? "contents" : "");

    NetCheckRequest probe;
    probe.probeUrl = url;
    EXPECT_EQ(probe.InvokeAndGet(), exists);
    // A 404 is an answer to a probe, so the probe is done either way and only its value differs.
    EXPECT_TRUE(probe.Done());

    HttpSequence sequence("GET", url);
    StepUntil([&] { return !sequence.Advance(); });
    EXPECT_EQ(exists ? sequence.Value() : MessageOf(sequence.Exception()),
              exists ? "contents" : "NotFound");
  }
}

}  // namespace

}  // namespace quandrel::publisher
