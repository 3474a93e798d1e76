#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace quandrel::publisher {

// A real HTTP server on loopback that records what it is sent and answers as it is told.
class TestServer {
 public:
  struct Request {
    std::string method, body, contentType, connection;
    int clientPort;
  };
  struct Reply {
    int status = 200;
    std::string body = "{}";
    std::string location;
    bool hang = false;  // until another reply is set
  };

  // Given a file name it speaks https, and writes its self-signed certificate for 127.0.0.1 there.
  explicit TestServer(const std::string& certificateFile = {});
  ~TestServer();

  std::string Url(const std::string& host = "127.0.0.1") const;
  void SetReply(const std::string& path, Reply reply);
  std::vector<Request> RequestsTo(const std::string& path) const;
  size_t RequestCount() const;

 private:
  Reply Receive(const std::string& path, Request request);

  const std::string _scheme;
  std::unique_ptr<httplib::Server> _server;
  int _port = 0;
  mutable std::mutex _mutex;
  std::condition_variable _changed;
  std::map<std::string, Reply> _replies;
  std::multimap<std::string, Request> _requests;
  std::thread _thread;
};

}  // namespace quandrel::publisher
