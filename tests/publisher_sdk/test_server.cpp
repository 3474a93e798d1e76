#include "publisher_sdk/test_server.h"

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/pem.h>

// The server's library is not built for ThreadSanitizer, which therefore can't see the guards on
// its static variables. None of the client's code runs on the server's threads.
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so\n"; }

namespace quandrel::publisher {
namespace {

std::unique_ptr<httplib::Server> MakeSecureServer(const std::string& certificateFile) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> owned(X509_new(), X509_free);
  X509* certificate = owned.get();
  X509_NAME* name = X509_get_subject_name(certificate);
  const unsigned char host[] = "127.0.0.1";
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_set_pubkey(certificate, key.get());
  X509_sign(certificate, key.get(), EVP_sha256());

  const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificateFile.c_str(), "w"),
                                                       BIO_free);
  PEM_write_bio_X509(file.get(), certificate);
  return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

}  // namespace

TestServer::TestServer(const std::string& certificateFile)
    : _scheme(certificateFile.empty() ? "http" : "https"),
      _server(certificateFile.empty() ? std::make_unique<httplib::Server>()
                                      : MakeSecureServer(certificateFile)) {
  const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    const Reply reply = Receive(
        request.path, {request.method, request.body, request.get_header_value("Content-Type"),
                       request.get_header_value("Connection"), request.remote_port});
    response.status = reply.status;
    response.set_content(reply.body, "text/plain");
    if (!reply.location.empty()) response.set_header("Location", reply.location);
  };
  _server->Get(".*", handler).Post(".*", handler).set_tcp_nodelay(true);
  _port = _server->bind_to_any_port("127.0.0.1");
  _thread = std::thread([this] { _server->listen_after_bind(); });
  while (!_server->is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
  {
    const std::lock_guard lock(_mutex);
    _replies.clear();
    _changed.notify_all();
  }
  _server->stop();
  _thread.join();
}

std::string TestServer::Url(const std::string& host) const {
  return fmt::format("{}://{}:{}", _scheme, host, _port);
}

void TestServer::SetReply(const std::string& path, Reply reply) {
  const std::lock_guard lock(_mutex);
  _replies[path] = std::move(reply);
  _changed.notify_all();
}

std::vector<TestServer::Request> TestServer::RequestsTo(const std::string& path) const {
  const std::lock_guard lock(_mutex);
  std::vector<Request> found;
  for (const auto& [to, request] : _requests) {
    if (to == path) found.push_back(request);
  }
  return found;
}

size_t TestServer::RequestCount() const {
  const std::lock_guard lock(_mutex);
  return _requests.size();
}

TestServer::Reply TestServer::Receive(const std::string& path, Request request) {
  std::unique_lock lock(_mutex);
  _requests.emplace(path, std::move(request));
  _changed.wait(lock, [&] { return !_replies[path].hang; });
  return _replies[path];
}

}  // namespace quandrel::publisher
