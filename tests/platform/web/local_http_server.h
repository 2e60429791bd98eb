#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for web tests: one thread, one connection at a time,
// answers from a route table and closes the connection after each answer.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wl::test {

class LocalHttpServer {
 public:
  struct Route {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;
    /// Extra header lines, each without its line end ("Location: /x").
    std::vector<std::string> headers;
    /// Accept and read the request, then never answer (until the server stops).
    bool hang = false;
  };

  /// Binds an ephemeral port and starts serving.
  LocalHttpServer();
  /// Stops serving and closes every connection it holds.
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  void Set(const std::string& path, Route route);
  /// "http://127.0.0.1:<port>" + path.
  std::string Url(const std::string& path) const;
  int port() const { return port_; }
  /// Paths requested so far, in order.
  std::vector<std::string> Requested() const;

  /// A port on 127.0.0.1 where nothing listens: bound, then closed again.
  static int ClosedPort();

 private:
  void Serve();
  void Answer(int fd);

  int listenFd_ = -1;
  int wakeFds_[2] = {-1, -1};
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, Route> routes_;
  std::vector<std::string> requested_;
  std::vector<int> held_;
};

}  // namespace wl::test
