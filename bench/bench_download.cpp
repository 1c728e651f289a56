// A 64 MB resumable download over loopback, against curl's own command-line client fetching
// the same file from the same server in the same run; "vs_curl" is our time over curl's.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "content/http/HttpDownloadTask.h"
#include "content/http/HttpRequest.h"
#include "core/runloop/Runloop.h"
#include "engine/time/Engine.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Compares the program's own download task with the curl command on the same file. FileServer
// answers both from a background thread, while the benchmark thread runs engine frames until the
// task's callback reports the end. Each iteration times the two downloads one after the other;
// only the task's time goes to the benchmark, and curl's is summed for the ratio.
constexpr size_t kFileSize = 64u << 20;

// Serves one file: GET with an optional "Range: bytes=N-" (206 then), one request per
// connection.
class FileServer {
 public:
  explicit FileServer(std::string body) : body_(std::move(body)) {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // The zeroed port lets the system choose a free one, which getsockname reads back below for
    // Url.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listen_, 16);
    socklen_t len = sizeof addr;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, because Run uses the listening socket straight away.
    thread_ = std::thread([this] { Run(); });
  }
  ~FileServer() {
    // The thread must be joined before the socket is closed, since it may still be polling it. An
    // idle thread notices the flag within about 20 ms, the poll timeout.
    stop_ = true;
    thread_.join();
    ::close(listen_);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/file.bin"; }

 private:
  void Run() {
    while (!stop_) {
      pollfd p{listen_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const int fd = ::accept(listen_, nullptr, nullptr);
      if (fd < 0) continue;
      Serve(fd);
      ::close(fd);
    }
  }
  void Serve(int fd) {
    std::string request;
    char buffer[4096];
    // One recv may bring only part of the headers. Searching all the text so far also finds a
    // blank line split across two reads.
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      request.append(buffer, static_cast<size_t>(n));
    }
    size_t from = 0;
    // 13 is the length of "Range: bytes=", and strtoull stops at the dash, so "Range: bytes=1000-"
    // gives 1000.
    if (const size_t at = request.find("Range: bytes="); at != std::string::npos)
      from = std::strtoull(request.c_str() + at + 13, nullptr, 10);
    // Keeps the unsigned subtractions below from wrapping when the offset lies past the end.
    from = std::min(from, body_.size());
    std::string head = from == 0 ? "HTTP/1.1 200 OK\r\n"
                                 : "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " + std::to_string(from) +
                                       "-" + std::to_string(body_.size() - 1) + "/" + std::to_string(body_.size()) +
                                       "\r\n";
    head += "Content-Length: " + std::to_string(body_.size() - from) + "\r\nConnection: close\r\n\r\n";
    if (!SendAll(fd, head.data(), head.size())) return;
    SendAll(fd, body_.data() + from, body_.size() - from);
  }
  static bool SendAll(int fd, const char* data, size_t size) {
    while (size > 0) {
      // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a connection
      // closed by the client into an error return instead of a SIGPIPE, which would end the
      // process.
      const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
      if (n <= 0) return false;
      data += n;
      size -= static_cast<size_t>(n);
    }
    return true;
  }

  std::string body_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

std::string Body() {
  std::string body(kFileSize, '\0');
  uint32_t seed = 12345;
  for (char& c : body) {
    // The fixed seed gives the same bytes on each run. The top byte is used because the low bits
    // of such a generator repeat after short periods.
    seed = seed * 1664525u + 1013904223u;
    c = static_cast<char>(seed >> 24);
  }
  return body;
}

void BM_Download64MB(benchmark::State& state) {
  FileServer server(Body());
  const fs::path folder = fs::temp_directory_path() / ("kel-bench-dl-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string target = (folder / "file.bin").string();
  const std::string curlTarget = (folder / "curl.bin").string();
  const std::string curlCommand = "curl -s -o '" + curlTarget + "' '" + server.Url() + "'";
  const bool haveCurl = std::system("curl --version > /dev/null 2>&1") == 0;

  eng::Engine engine;
  Kel::Runloop::Instance();
  double ours = 0, theirs = 0;
  bool failed = false;
  for (auto _ : state) {
    // Removed so that a resumable download cannot pick up the previous iteration's file.
    fs::remove(target);
    const auto start = Clock::now();
    bool done = false;
    auto task = Kel::HttpDownloadTask::Create();
    task->SetSavePath(target);
    task->SetOnTaskFinishCallback([&](Kel::HttpDownloadTask&, const std::shared_ptr<Kel::Error>& error) {
      done = true;
      failed = failed || error != nullptr;
    });
    task->Start(std::make_shared<Kel::HttpRequest>(server.Url()));
    // The callback writes to locals of this iteration, so the loop must not be left before it has
    // run.
    while (!done) {
      engine.RunFrame(1.0 / 60);
      std::this_thread::yield();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    ours += seconds;
    state.SetIterationTime(seconds);

    if (haveCurl) {
      fs::remove(curlTarget);
      const auto curlStart = Clock::now();
      // Once a download has failed, the short circuit skips curl for the rest of the run.
      failed = failed || std::system(curlCommand.c_str()) != 0;
      theirs += std::chrono::duration<double>(Clock::now() - curlStart).count();
    }
  }
  if (failed) state.SkipWithError("a download failed");
  if (fs::file_size(target) != kFileSize) state.SkipWithError("the downloaded file has the wrong size");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
  // A ratio of summed times: 2 means twice as long as curl.
  if (haveCurl && theirs > 0) state.counters["vs_curl"] = ours / theirs;
  fs::remove_all(folder);
}

}  // namespace

// Manual time counts only what SetIterationTime was given, which leaves curl's share out.
BENCHMARK(BM_Download64MB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
