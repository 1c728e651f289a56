#pragma once
// Servers on 127.0.0.1 for the HTTP and update tests: a cpp-httplib server for well-formed
// replies and a raw-socket server for broken ones. Both stop promptly on destruction.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace Kel::test {

// A port nothing listens on: bound once, then closed, so a connection there is refused.
inline int ClosedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

// A self-signed certificate for 127.0.0.1, made for these tests only: no system trusts it.
inline constexpr const char* kUntrustedCertPem = R"(-----BEGIN CERTIFICATE-----
MIIBjzCCATagAwIBAgIURMv7ZN2rGYkj/2/XV/aL6719d1wwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIzMDA2MjI1NVoYDzIxMjYxMjA2
MDYyMjU1WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAARPh8EWJQ2v7SBl/oy0qbHRcv2C3iQv8punz6hp43tbAb9JAIZiIAOC
XDn2abBink9hxw7XY0gnNTJVFr6hI7Geo2QwYjAdBgNVHQ4EFgQUCjyIuuvlzMaD
B7wzoyHu2/BFpG4wHwYDVR0jBBgwFoAUCjyIuuvlzMaDB7wzoyHu2/BFpG4wDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0cAMEQC
IEjZA6YI5THcs77+nMp33QjZKeZ78ree4qySalJKwIfIAiB9CyO2ZRUivs9fH6ik
YrGJWTGA9mjL0mRW3KDZefUi1A==
-----END CERTIFICATE-----
)";
inline constexpr const char* kUntrustedKeyPem = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgRp90+qPTULkDWW+2
JlJKScqBwIpxOTztmcZK6tJ0CouhRANCAARPh8EWJQ2v7SBl/oy0qbHRcv2C3iQv
8punz6hp43tbAb9JAIZiIAOCXDn2abBink9hxw7XY0gnNTJVFr6hI7Ge
-----END PRIVATE KEY-----
)";

class HttpServer {
 public:
  enum class Tls { Off, UntrustedCertificate };

  explicit HttpServer(Tls tls = Tls::Off) : tls_(tls) {
    if (tls == Tls::UntrustedCertificate) {
      const auto folder = std::filesystem::temp_directory_path() /
                          ("kel-tls-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
      std::filesystem::create_directories(folder);
      const auto cert = (folder / "cert.pem").string();
      const auto key = (folder / "key.pem").string();
      std::ofstream(cert) << kUntrustedCertPem;
      std::ofstream(key) << kUntrustedKeyPem;
      server_ = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
      std::filesystem::remove_all(folder);
    } else {
      server_ = std::make_unique<httplib::Server>();
    }
    server_->set_tcp_nodelay(true);
    server_->set_keep_alive_max_count(100);
  }
  ~HttpServer() { Stop(); }

  httplib::Server& server() { return *server_; }

  // Starts listening; call after registering the routes.
  void Start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    for (int i = 0; i < 500 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  void Stop() {
    if (thread_.joinable()) {
      server_->stop();
      thread_.join();
    }
  }
  int port() const { return port_; }
  std::string Url(const std::string& path) const {
    return (tls_ == Tls::Off ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(port_) + path;
  }

 private:
  Tls tls_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
};

// Serves one connection at a time: reads the request head (and a body of Content-Length
// bytes), asks the handler for a reply, sends it, and closes. A reply may stop after some
// bytes and then hold the connection open for a while, to act out cuts and stalls.
class RawHttpServer {
 public:
  struct Reply {
    Reply(std::string text = {}) : bytes(std::move(text)) {}
    std::string bytes;
    size_t sendOnly = std::string::npos;  // cut the reply after this many bytes
    int holdMs = 0;                       // then keep the connection open this long
    std::vector<std::string> later;       // sent one by one after the first bytes,
    int gapMs = 0;                        // each after this pause
    int delayMs = 0;                      // pause before anything is sent
  };
  using Handler = std::function<Reply(const std::string& request)>;

  explicit RawHttpServer(Handler handler) : handler_(std::move(handler)) {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listen_, 16);
    socklen_t len = sizeof addr;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Run(); });
  }
  ~RawHttpServer() {
    stop_ = true;
    thread_.join();
    ::close(listen_);
  }

  int port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::vector<std::string> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

  // A complete reply with a status line, headers and body.
  static std::string Response(int status, const std::string& reason,
                              const std::vector<std::pair<std::string, std::string>>& headers,
                              const std::string& body) {
    std::string text = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n";
    for (const auto& [k, v] : headers) text += k + ": " + v + "\r\n";
    text += "Connection: close\r\n\r\n";
    return text + body;
  }

 private:
  bool WaitReadable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
  }

  void Run() {
    while (!stop_) {
      if (!WaitReadable(listen_, 20)) continue;
      int fd = ::accept(listen_, nullptr, nullptr);
      if (fd < 0) continue;
      Serve(fd);
      ::close(fd);
    }
  }

  void Serve(int fd) {
    std::string request;
    char buffer[4096];
    size_t headEnd = std::string::npos;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!stop_ && std::chrono::steady_clock::now() < deadline) {
      if (headEnd != std::string::npos) {
        size_t need = headEnd + 4 + ContentLength(request.substr(0, headEnd));
        if (request.size() >= need) break;
      }
      if (!WaitReadable(fd, 20)) continue;
      ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      request.append(buffer, static_cast<size_t>(n));
      if (headEnd == std::string::npos) headEnd = request.find("\r\n\r\n");
    }
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(request);
    }
    Reply reply = handler_(request);
    if (!Pause(reply.delayMs)) return;
    const size_t count = std::min(reply.sendOnly, reply.bytes.size());
    for (size_t sent = 0; sent < count;) {
      ssize_t n = ::send(fd, reply.bytes.data() + sent, count - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
    for (const std::string& piece : reply.later) {
      if (!Pause(reply.gapMs)) return;
      if (::send(fd, piece.data(), piece.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(piece.size())) return;
    }
    Pause(reply.holdMs);
  }

  // False when the server is stopping.
  bool Pause(int ms) {
    for (int waited = 0; waited < ms && !stop_; waited += 5) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return !stop_;
  }

  static size_t ContentLength(const std::string& head) {
    std::string lower;
    for (char c : head) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t at = lower.find("\r\ncontent-length:");
    if (at == std::string::npos) return 0;
    return std::strtoul(head.c_str() + at + 17, nullptr, 10);
  }

  Handler handler_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
};

}  // namespace Kel::test
