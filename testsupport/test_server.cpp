/*
 * Runs a scripted HTTP/1.1 server on a loopback port, with one accepting thread and one thread per
 * connection, all using blocking calls. A connection thread repeats the same round: read a
 * request, log it, ask the handler of its path for a reply, wait if told to, and write. Routes,
 * log, released paths and the connection list are shared with the test's thread under one mutex; a
 * condition variable ends the waits when a path is released or the server stops. The last class
 * here only listens on a port and leaves clients without an answer.
 */
#include "testsupport/test_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <cctype>
#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "testsupport/test_certificates.h"

namespace TestSupport {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

namespace {

// The casts matter because tolower is undefined for negative char values, which bytes above 127
// can be.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// chunkSize alone picks the framing, so a reply carries one of the two length headers: body "hi"
// with chunkSize 0 gives "Content-Length: 2".
std::string Head(const Reply& r) {
  std::string head = "HTTP/1.1 " + std::to_string(r.status) + " " + std::string(http::obsolete_reason(
                                                                          static_cast<http::status>(r.status))) +
                     "\r\n";
  for (const auto& [name, value] : r.headers) head += name + ": " + value + "\r\n";
  if (r.chunkSize > 0) head += "Transfer-Encoding: chunked\r\n";
  else head += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
  return head + "\r\n";
}

}  // namespace

std::string RecordedRequest::Header(std::string_view name) const {
  for (const auto& [n, v] : headers)
    if (SameName(n, name)) return v;
  return {};
}

bool RecordedRequest::HasHeader(std::string_view name) const {
  return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return SameName(h.first, name); });
}

Reply Reply::Text(std::string body, int status, std::string contentType) {
  return {.status = status, .headers = {{"Content-Type", std::move(contentType)}}, .body = std::move(body)};
}

class TestServer::Impl {
 public:
  // Port 0 lets the kernel pick a free port, which is read back below. The accept thread starts
  // last, because connection threads read tls_ without a lock and it must not change after that.
  explicit Impl(Tls tls) : acceptor_(io_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
    if (tls != Tls::Off) {
      const TestCertificates& certs = TestCertificates::Get();
      const KeyAndCertificate& kc = tls == Tls::Trusted     ? certs.trusted
                                    : tls == Tls::WrongHost ? certs.wrongHost
                                                            : certs.unknownIssuer;
      tls_.emplace(asio::ssl::context::tls_server);
      tls_->use_certificate(asio::buffer(kc.certificatePem), asio::ssl::context::pem);
      tls_->use_private_key(asio::buffer(kc.keyPem), asio::ssl::context::pem);
    }
    port_ = acceptor_.local_endpoint().port();
    acceptThread_ = std::thread([this] { AcceptLoop(); });
  }

  ~Impl() {
    {
      std::lock_guard lock(mu_);
      stopping_ = true;
      // Wakes the blocked accept() and every blocked read or write; the threads then end.
      ::shutdown(acceptor_.native_handle(), SHUT_RDWR);
      for (auto& c : conns_)
        if (!c->closed) ::shutdown(c->socket.native_handle(), SHUT_RDWR);
    }
    cv_.notify_all();
    // Once the accept thread has ended nothing adds to conns_, so the list can be walked without
    // the lock. Holding mu_ here would deadlock, since each connection thread takes it before it
    // ends.
    acceptThread_.join();
    for (auto& c : conns_) c->thread.join();
  }

  int port() const { return port_; }
  bool tls() const { return tls_.has_value(); }

  void On(std::string path, Handler handler) {
    std::lock_guard lock(mu_);
    routes_[std::move(path)] = std::move(handler);
  }

  void Release(const std::string& path) {
    {
      std::lock_guard lock(mu_);
      // The entry must be the path without its query, since Send looks up rec.path.
      released_.insert(path);
    }
    cv_.notify_all();
  }

  std::vector<RecordedRequest> Requests(std::optional<std::string_view> path) const {
    std::lock_guard lock(mu_);
    std::vector<RecordedRequest> out;
    for (const auto& r : log_)
      if (!path || r.path == *path) out.push_back(r);
    return out;
  }

 private:
  struct Connection {
    explicit Connection(tcp::socket s) : socket(std::move(s)) {}
    tcp::socket socket;
    std::thread thread;
    bool closed = false;  // guarded by mu_: the descriptor may be reused once closed
  };

  void AcceptLoop() {
    for (;;) {
      boost::system::error_code ec;
      tcp::socket socket(io_);
      acceptor_.accept(socket, ec);
      // Testing stopping_ and adding the connection happen under one lock, so the destructor
      // cannot miss a socket accepted while it shuts down the others.
      std::lock_guard lock(mu_);
      if (stopping_) return;
      if (ec) continue;
      auto conn = std::make_shared<Connection>(std::move(socket));
      conns_.push_back(conn);
      // The raw pointer stays valid because conns_ keeps every Connection until its thread is
      // joined.
      conn->thread = std::thread([this, c = conn.get()] { RunConnection(*c); });
    }
  }

  void RunConnection(Connection& c) {
    try {
      if (tls_) {
        // The TLS stream only refers to the socket, so the destructor can still shut it down
        // through conns_.
        asio::ssl::stream<tcp::socket&> stream(c.socket, *tls_);
        stream.handshake(asio::ssl::stream_base::server);
        Serve(stream);
      } else {
        Serve(c.socket);
      }
    } catch (const std::exception&) {
      // The peer went away or the server is stopping.
    }
    std::lock_guard lock(mu_);
    c.closed = true;
    boost::system::error_code ec;
    c.socket.close(ec);
  }

  template <class Stream>
  void Serve(Stream& stream) {
    // Lives across requests: a read may already have fetched the start of the next one. The parser
    // handles a single message and is made anew each round.
    boost::beast::flat_buffer buffer;
    for (;;) {
      http::request_parser<http::string_body> parser;
      // 256u << 20 is 268435456 bytes (256 MiB). A larger body makes the read throw, which ends
      // the connection.
      parser.body_limit(256u << 20);
      http::read(stream, buffer, parser);
      const auto& req = parser.get();
      RecordedRequest rec = Record(req);
      Reply reply = Answer(rec);
      // The delay comes before the action is looked at, so it also postpones a Close.
      if (reply.delay.count() > 0 && !WaitDelay(reply.delay)) return;
      if (reply.action == Reply::Action::Stall) {
        WaitUntil([] { return false; });
        return;
      }
      if (reply.action == Reply::Action::Close) return;
      if (!Send(stream, reply, rec.path)) return;
      if (!req.keep_alive()) return;
    }
  }

  RecordedRequest Record(const http::request<http::string_body>& req) {
    RecordedRequest rec;
    rec.method = std::string(req.method_string());
    rec.target = std::string(req.target());
    // Without a '?' find returns npos and the whole target is kept; "/a?x=1" becomes "/a".
    rec.path = rec.target.substr(0, rec.target.find('?'));
    for (const auto& field : req) rec.headers.emplace_back(field.name_string(), field.value());
    rec.body = req.body();
    std::lock_guard lock(mu_);
    log_.push_back(rec);
    return rec;
  }

  // The handler is copied and then run without the lock, so it may call back into the server and
  // does not hold up other connections. Requests on several connections can run it at the same
  // time, so state it shares needs its own lock. A standard exception from it ends the connection
  // without a reply.
  Reply Answer(const RecordedRequest& rec) {
    Handler handler;
    {
      std::lock_guard lock(mu_);
      auto it = routes_.find(rec.path);
      if (it != routes_.end()) handler = it->second;
    }
    return handler ? handler(rec) : Reply::Text("no route", 404);
  }

  // False when the server stopped while waiting.
  template <class Pred>
  bool WaitUntil(Pred done) {
    // done() runs with mu_ held: it may read the guarded fields but must not lock mu_ itself.
    std::unique_lock lock(mu_);
    cv_.wait(lock, [&] { return stopping_ || done(); });
    return !stopping_;
  }
  bool WaitDelay(std::chrono::milliseconds delay) {
    std::unique_lock lock(mu_);
    // wait_for returns the predicate's last value, so a full delay gives true here and a stop
    // gives false.
    return !cv_.wait_for(lock, delay, [&] { return stopping_; });
  }

  template <class Stream>
  bool Send(Stream& stream, const Reply& r, const std::string& path) {
    asio::write(stream, asio::buffer(Head(r)));
    // With a body of 10000 bytes and holdAfter 4096, bytes 0 to 4095 go out before the wait and
    // the rest after it. Without holdAfter the first call writes everything and the second has
    // nothing left. A holdAfter beyond the body is cut to its size, yet the wait still happens,
    // which keeps back the closing chunk of a chunked reply.
    size_t hold = std::min(r.holdAfter.value_or(r.body.size()), r.body.size());
    WriteBody(stream, r, 0, hold);
    if (r.holdAfter && !WaitUntil([&] { return released_.count(path) > 0; })) return false;
    WriteBody(stream, r, hold, r.body.size());
    if (r.chunkSize > 0) asio::write(stream, asio::buffer(std::string_view("0\r\n\r\n")));
    return true;
  }

  template <class Stream>
  void WriteBody(Stream& stream, const Reply& r, size_t from, size_t to) {
    if (r.chunkSize == 0) {
      asio::write(stream, asio::buffer(r.body.data() + from, to - from));
      return;
    }
    // Each part is its size in hex, the data and a line end. 10000 bytes with chunkSize 4096 make
    // parts of 4096, 4096 and 1808 bytes, announced as 1000, 1000 and 710.
    for (size_t at = from; at < to; at += r.chunkSize) {
      size_t n = std::min(r.chunkSize, to - at);
      char size[32];
      int len = std::snprintf(size, sizeof size, "%zx\r\n", n);
      asio::write(stream, asio::buffer(size, static_cast<size_t>(len)));
      asio::write(stream, asio::buffer(r.body.data() + at, n));
      asio::write(stream, asio::buffer(std::string_view("\r\n")));
    }
  }

  asio::io_context io_;
  tcp::acceptor acceptor_;
  std::optional<asio::ssl::context> tls_;
  int port_ = 0;
  std::thread acceptThread_;

  // Guards the fields below it. Waits on cv_ use it too, so a change to stopping_ or released_
  // must be made under it and then notified.
  mutable std::mutex mu_;
  std::condition_variable cv_;
  bool stopping_ = false;
  std::map<std::string, Handler> routes_;
  std::set<std::string> released_;
  std::vector<RecordedRequest> log_;
  std::list<std::shared_ptr<Connection>> conns_;
};

TestServer::TestServer(Tls tls) : impl_(std::make_unique<Impl>(tls)) {}
TestServer::~TestServer() = default;

int TestServer::port() const { return impl_->port(); }

std::string TestServer::Url(std::string_view pathAndQuery) const {
  return std::string(impl_->tls() ? "https" : "http") + "://127.0.0.1:" + std::to_string(port()) +
         std::string(pathAndQuery);
}

void TestServer::On(std::string path, Reply reply) {
  // A fixed reply becomes a handler that returns a copy each time, so it serves any number of
  // requests.
  impl_->On(std::move(path), [reply = std::move(reply)](const RecordedRequest&) { return reply; });
}
void TestServer::On(std::string path, Handler handler) { impl_->On(std::move(path), std::move(handler)); }
void TestServer::Release(const std::string& path) { impl_->Release(path); }

std::vector<RecordedRequest> TestServer::Requests() const { return impl_->Requests(std::nullopt); }
std::vector<RecordedRequest> TestServer::Requests(std::string_view path) const { return impl_->Requests(path); }

const std::string& TestServer::CaFile() { return TestCertificates::Get().caFile(); }

SilentPort::SilentPort() {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The zeroed address leaves the port at 0, so bind picks a free one and getsockname reports
  // which.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(fd_, 16) != 0 ||
      ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
    throw std::runtime_error("SilentPort: cannot listen on 127.0.0.1");
  port_ = ntohs(addr.sin_port);
}

SilentPort::~SilentPort() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace TestSupport
