#pragma once
// A loopback HTTP(S) server for tests: scripted replies per path, every request recorded raw.
//
//   TestSupport::TestServer server(TestSupport::TestServer::Tls::Trusted);   // or Tls::Off
//   server.On("/hello", TestSupport::Reply::Text("hi"));
//   server.On("/echo", [](const TestSupport::RecordedRequest& r) { return TestSupport::Reply::Text(r.body); });
//   server.On("/big", {.body = std::string(1 << 20, 'x'), .chunkSize = 16384, .holdAfter = 4096});
//   std::string url = server.Url("/hello");                 // "https://127.0.0.1:<port>/hello"
//   Engine::WebRequest::SetCaFile(TestSupport::TestServer::CaFile());   // trust the test CA
//   ... server.Release("/big");                             // held replies of "/big" go on
//   auto seen = server.Requests("/echo");                   // method, target, headers, raw body
//
// Unknown paths get 404 "no route". The server speaks HTTP/1.1 with keep-alive, runs on its own
// threads and stops in its destructor (stalled and held replies end then). Bodies are recorded as
// received: nothing is decompressed or decoded beyond chunked transfer framing.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TestSupport {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct RecordedRequest {
  std::string method;
  std::string target;  // path and query as sent
  std::string path;    // target without the query
  Headers headers;     // in order, names as sent
  std::string body;    // raw bytes

  // First value of a header (name compared case-blind); empty when absent.
  std::string Header(std::string_view name) const;
  bool HasHeader(std::string_view name) const;
};

struct Reply {
  enum class Action {
    Send,   // answer as scripted below
    Stall,  // read the request, never answer, keep the connection open
    Close,  // read the request, close the connection without a reply
  };

  int status = 200;
  Headers headers{};                   // Content-Length or Transfer-Encoding is added
  std::string body{};
  size_t chunkSize = 0;                // > 0: Transfer-Encoding: chunked in parts of this size
  std::optional<size_t> holdAfter{};   // send this many body bytes, then wait for Release(path)
  std::chrono::milliseconds delay{0};  // wait before answering
  Action action = Action::Send;

  static Reply Text(std::string body, int status = 200, std::string contentType = "text/plain; charset=utf-8");
  static Reply Stall() { return {.action = Action::Stall}; }
  static Reply Close() { return {.action = Action::Close}; }
};

using Handler = std::function<Reply(const RecordedRequest&)>;

class TestServer {
 public:
  enum class Tls {
    Off,            // plain HTTP
    Trusted,        // certificate for 127.0.0.1 signed by the test CA
    WrongHost,      // signed by the test CA for another host name
    UnknownIssuer,  // for 127.0.0.1, signed by a CA that CaFile() does not hold
  };

  explicit TestServer(Tls tls = Tls::Off);
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  int port() const;
  // "http://127.0.0.1:<port>" or "https://..." followed by `pathAndQuery`.
  std::string Url(std::string_view pathAndQuery) const;

  // Replaces the script of `path` (matched without the query).
  void On(std::string path, Reply reply);
  void On(std::string path, Handler handler);
  // Opens the gate of `path` for good: held replies go on, later ones do not hold.
  void Release(const std::string& path);

  std::vector<RecordedRequest> Requests() const;
  std::vector<RecordedRequest> Requests(std::string_view path) const;

  // PEM file of the CA behind Tls::Trusted and Tls::WrongHost.
  static const std::string& CaFile();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

// A port that completes TCP handshakes (through the kernel's backlog) but never accepts or
// answers: a peer that stalls before TLS or HTTP begins.
class SilentPort {
 public:
  SilentPort();
  ~SilentPort();
  SilentPort(const SilentPort&) = delete;
  SilentPort& operator=(const SilentPort&) = delete;
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace TestSupport
