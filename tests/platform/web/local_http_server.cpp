/*
 * Serves fixed HTTP answers on the loopback interface from a thread of its own. The constructor
 * binds and listens before that thread starts, so a URL can be requested as soon as the object
 * exists. The thread waits on the listening socket and on a wake pipe, and finishes one answer
 * before it accepts the next connection. Tests and the thread share the route table and the
 * request log under one mutex, while held_ is the thread's own until the destructor has joined it.
 */
#include "platform/web/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace wl::test {

namespace {

// Port 0 lets the kernel pick a free port, and getsockname reads back which one. The caller owns
// the returned descriptor, which is bound but not listening yet.
int BindLoopback(int& port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket failed");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    close(fd);
    throw std::runtime_error("bind failed");
  }
  port = ntohs(addr.sin_port);
  return fd;
}

// send may take only part of the data, so the loop goes on from the first unsent byte.
// MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE, which would end the
// process.
void SendAll(int fd, const std::string& data) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
  listenFd_ = BindLoopback(port_);
  if (listen(listenFd_, 16) != 0) throw std::runtime_error("listen failed");
  if (pipe(wakeFds_) != 0) throw std::runtime_error("pipe failed");
  thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  // The byte makes the pipe readable and so ends the unlimited poll in Serve. The join has to come
  // before the closes, because the thread still uses these descriptors and held_.
  const char byte = 1;
  (void)!write(wakeFds_[1], &byte, 1);
  thread_.join();
  for (int fd : held_) close(fd);
  close(listenFd_);
  close(wakeFds_[0]);
  close(wakeFds_[1]);
}

void LocalHttpServer::Set(const std::string& path, Route route) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(route);
}

std::string LocalHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LocalHttpServer::Requested() const {
  std::lock_guard lock(mutex_);
  return requested_;
}

int LocalHttpServer::ClosedPort() {
  int port = 0;
  close(BindLoopback(port));
  return port;
}

void LocalHttpServer::Serve() {
  for (;;) {
    pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) continue;
    if (fds[1].revents != 0) return;
    if (fds[0].revents & POLLIN) {
      const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd >= 0) Answer(fd);
    }
  }
}

void LocalHttpServer::Answer(int fd) {
  std::string request;
  char buffer[4096];
  // The blank line that ends the headers may arrive split over two reads, so the search covers
  // everything gathered so far. A request body is not waited for.
  while (request.find("\r\n\r\n") == std::string::npos) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 2000) <= 0) break;  // a silent client does not stall the server
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    request.append(buffer, static_cast<std::size_t>(n));
  }
  // "GET /path HTTP/1.1"
  std::string path;
  const auto first = request.find(' ');
  if (first != std::string::npos) {
    const auto second = request.find(' ', first + 1);
    // For "GET /a HTTP/1.1" first is 3 and second is 6, so the path is the 2 characters from index
    // 4. Without two spaces the path stays empty and is still logged.
    if (second != std::string::npos) path = request.substr(first + 1, second - first - 1);
  }

  // The route is copied under the lock, so the slow sending runs without it and a Set in the
  // meantime cannot change this answer.
  Route route;
  bool known = false;
  {
    std::lock_guard lock(mutex_);
    requested_.push_back(path);
    auto it = routes_.find(path);
    if (it != routes_.end()) {
      route = it->second;
      known = true;
    }
  }
  if (!known) {
    route.status = 404;
    route.body = "no such page";
  }
  if (route.hang) {
    held_.push_back(fd);  // closed when the server stops
    return;
  }
  std::string head = "HTTP/1.1 " + std::to_string(route.status) + " " + Reason(route.status) +
                     "\r\nContent-Type: " + route.contentType +
                     "\r\nContent-Length: " + std::to_string(route.body.size()) +
                     "\r\nConnection: close\r\n";
  for (const std::string& h : route.headers) head += h + "\r\n";
  SendAll(fd, head + "\r\n" + route.body);
  close(fd);
}

}  // namespace wl::test
