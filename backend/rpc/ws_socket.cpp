/*
 * Runs each WebSocket connection, plain or TLS, on an io_context and thread of its own. WsSocket
 * is the owner's handle: Open picks the matching Conn and starts it, and Send and Close only post
 * work to its thread. There a chain of handlers resolves, connects, does the TLS handshake if
 * needed, upgrades and then reads until an error. The event callbacks run on that thread too, not
 * on the owner's. Each pending handler holds the connection alive, so the thread ends by itself
 * once none is left.
 */
#include "backend/rpc/ws_socket.h"

#include <algorithm>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/web_request.h"

namespace ZyPlugin::RPC {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// The I/O threads. Each is joined once it has ended, so its thread-local state (OpenSSL's random
// generators) is gone before the process exits; at exit the process waits for those still
// closing (a close ends within its 2 s timer), 3 s at most for a connection never closed.
// Never destroyed: a thread may outlive that wait.
struct IoThreads {
  // Guards all the fields below; the threads report their end under it as well.
  std::mutex mutex;
  std::condition_variable ended;
  int running = 0;
  std::list<std::thread> threads;
  std::vector<std::thread::id> done;  // ended, not joined yet

  // With the lock held.
  void JoinEnded() {
    for (auto it = threads.begin(); it != threads.end();) {
      auto d = std::find(done.begin(), done.end(), it->get_id());
      if (d == done.end()) {
        ++it;
        continue;
      }
      // The system may give a joined thread's id to a new one, so a stale entry here could make a
      // running thread look ended.
      done.erase(d);
      it->join();  // past its last step: only its thread-local destructors are left
      it = threads.erase(it);
    }
  }
};
IoThreads& Threads() {
  static auto* threads = new IoThreads;
  return *threads;
}
struct WaitForIoThreadsAtExit {
  ~WaitForIoThreadsAtExit() {
    IoThreads& t = Threads();
    std::unique_lock lock(t.mutex);
    t.ended.wait_for(lock, std::chrono::seconds(3), [&t] { return t.running == 0; });
    t.JoinEnded();
    // Destroying a std::thread that is still joinable ends the process with std::terminate, so
    // whatever outlasted the wait is let go first.
    for (std::thread& th : t.threads) th.detach();
    t.threads.clear();
  }
} waitAtExit;

}  // namespace

std::optional<WsUrl> WsUrl::Parse(const std::string& url) {
  WsUrl u;
  std::string lower;
  for (char c : url.substr(0, 6)) lower += char(std::tolower(static_cast<unsigned char>(c)));
  size_t at;
  if (lower.rfind("wss://", 0) == 0) {
    u.secure = true;
    at = 6;
  } else if (lower.rfind("ws://", 0) == 0) {
    at = 5;
  } else {
    return std::nullopt;
  }
  // Host and target are written into the HTTP upgrade request, where a space or line break would
  // split the line.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return std::nullopt;
  size_t end = url.find_first_of("/?#", at);
  std::string authority = url.substr(at, end == std::string::npos ? std::string::npos : end - at);
  if (authority.find('@') != std::string::npos) return std::nullopt;
  // An IPv6 address needs brackets because of its colons: "[::1]:8443" gives host "::1" and port
  // "8443". Handshake puts the brackets back for the Host header.
  if (!authority.empty() && authority[0] == '[') {
    size_t close = authority.find(']');
    if (close == std::string::npos) return std::nullopt;
    u.host = authority.substr(1, close - 1);
    std::string rest = authority.substr(close + 1);
    if (!rest.empty()) {
      if (rest[0] != ':') return std::nullopt;
      u.port = rest.substr(1);
    }
  } else {
    size_t colon = authority.find(':');
    u.host = authority.substr(0, colon);
    if (colon != std::string::npos) u.port = authority.substr(colon + 1);
  }
  if (u.host.empty()) return std::nullopt;
  for (char c : u.port)
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  if (u.port.empty()) u.port = u.secure ? "443" : "80";
  // The length is checked first so that stoi cannot overflow. "99999" passes that check and fails
  // on its value.
  if (u.port.size() > 5 || std::stoi(u.port) > 65535 || std::stoi(u.port) == 0) return std::nullopt;
  u.target = end == std::string::npos ? "/" : url.substr(end);
  if (size_t hash = u.target.find('#'); hash != std::string::npos) u.target.resize(hash);
  if (u.target.empty() || u.target[0] != '/') u.target = "/" + u.target;
  return u;
}

// The part of a connection that does not depend on the stream type. queue_ and closing_ belong to
// the I/O thread, open_ and closedOnce_ are atomic because IsOpen reads them from outside, and
// events_ is guarded by mutex_.
class WsSocket::Impl : public std::enable_shared_from_this<WsSocket::Impl> {
 public:
  explicit Impl(Events events) : events_(std::move(events)) {}
  virtual ~Impl() = default;

  virtual void Start(const WsUrl& url) = 0;
  virtual void DoClose() = 0;
  virtual void DoWrite() = 0;

  void Send(std::string text) {
    // Weak: a handler left in a finished context must not keep the connection alive.
    asio::post(io_, [weak = weak_from_this(), text = std::move(text)]() mutable {
      auto self = weak.lock();
      if (!self) return;
      self->queue_.push_back(std::move(text));
      // Beast allows one write at a time. A queue of exactly one means none is running, so this
      // text starts it; later texts are picked up when that write completes. Before the open they
      // just collect, and Opened starts them.
      if (self->queue_.size() == 1 && self->open_) self->DoWrite();
    });
  }
  // Drops the callbacks before the closing starts, so the owner gets no onClose for its own Close.
  // A callback already copied out by the I/O thread can still run after this returns.
  void Close() {
    {
      std::lock_guard lock(mutex_);
      events_ = {};
    }
    asio::post(io_, [weak = weak_from_this()] {
      if (auto self = weak.lock()) self->DoClose();
    });
  }
  void Run(const WsUrl& url) {
    // Must come before the thread starts: io_context::run returns at once when it has no work, and
    // Start gives it the first operation.
    Start(url);
    // The thread keeps the connection alive until its last handler has run.
    IoThreads& t = Threads();
    std::lock_guard lock(t.mutex);
    t.JoinEnded();
    ++t.running;
    t.threads.emplace_back([self = shared_from_this()]() mutable {
      self->io_.run();
      // Lets go of the connection before the thread reports its end, so a last reference is
      // destroyed while the thread still counts as running.
      self.reset();
      IoThreads& all = Threads();
      std::lock_guard lock(all.mutex);
      --all.running;
      all.done.push_back(std::this_thread::get_id());
      all.ended.notify_all();
    });
  }

  void Opened() {
    open_ = true;
    std::function<void()> f;
    {
      std::lock_guard lock(mutex_);
      f = events_.onOpen;
    }
    // Called without the lock, so that the callback may itself call Close, which takes the same
    // mutex.
    if (f) f();
    if (!queue_.empty()) DoWrite();
  }
  void Received(std::string text) {
    std::function<void(std::string)> f;
    {
      std::lock_guard lock(mutex_);
      f = events_.onMessage;
    }
    if (f) f(std::move(text));
  }
  void Closed() {
    open_ = false;
    // A pending read and a pending write can both fail on one broken link; only the first to get
    // here reports the close.
    if (closedOnce_.exchange(true)) return;
    std::function<void()> f;
    {
      std::lock_guard lock(mutex_);
      f = events_.onClose;
      events_ = {};
    }
    if (f) f();
  }

  asio::io_context io_{1};
  std::atomic<bool> open_{false};
  std::atomic<bool> closedOnce_{false};
  std::deque<std::string> queue_;  // I/O thread only; the front is being written
  bool closing_ = false;

 private:
  std::mutex mutex_;
  Events events_;
};

namespace {

template <class Stream>
class Conn final : public WsSocket::Impl {
 public:
  // ssl_ is declared before ws_ and so is initialized first; MakeStream needs it for a TLS stream.
  Conn(WsSocket::Events events, std::shared_ptr<asio::ssl::context> ssl)
      : WsSocket::Impl(std::move(events)), ssl_(std::move(ssl)), resolver_(io_), ws_(MakeStream()) {}

  void Start(const WsUrl& url) override {
    host_ = url.host;
    target_ = url.target;
    port_ = url.port;
    auto self = std::static_pointer_cast<Conn>(shared_from_this());
    resolver_.async_resolve(url.host, url.port, [self](beast::error_code ec, tcp::resolver::results_type results) {
      if (ec || self->closing_) return self->Closed();
      auto& lowest = beast::get_lowest_layer(self->ws_);
      // Covers the TCP connect and the TLS handshake together; Handshake switches it off again.
      lowest.expires_after(std::chrono::seconds(30));
      lowest.async_connect(results, [self](beast::error_code ec, const tcp::endpoint&) {
        if (ec || self->closing_) return self->Closed();
        beast::error_code ignored;
        beast::get_lowest_layer(self->ws_).socket().set_option(tcp::no_delay(true), ignored);  // small frames at once
        self->AfterConnect();
      });
    });
  }

  void DoClose() override {
    if (closing_) return;
    closing_ = true;
    // Closing has a timer of its own. The stream's handshake timer, armed or armed again by
    // async_close, would keep this thread and its connection 30 s after the close.
    ws_.set_option(websocket::stream_base::timeout{websocket::stream_base::none(), websocket::stream_base::none(),
                                                   false});
    resolver_.cancel();
    auto& lowest = beast::get_lowest_layer(ws_);
    if (!open_) {
      // Makes the pending connect or handshake fail, and its handler then calls Closed.
      lowest.close();
      return;
    }
    // A timer of its own: the stream's expiry cannot be moved while a read and a write are
    // both pending, which is the common case here.
    auto self = std::static_pointer_cast<Conn>(shared_from_this());
    auto deadline = std::make_shared<asio::steady_timer>(io_, std::chrono::seconds(2));
    // Cancelling the timer also calls this handler, but with an error, so only a real expiry cuts
    // the connection.
    deadline->async_wait([self](beast::error_code ec) {
      if (!ec) beast::get_lowest_layer(self->ws_).close();
    });
    ws_.async_close(websocket::close_code::normal, [self, deadline](beast::error_code) {
      deadline->cancel();
      beast::get_lowest_layer(self->ws_).close();
      self->Closed();
    });
  }

  void DoWrite() override {
    if (closing_ || queue_.empty()) return;
    auto self = std::static_pointer_cast<Conn>(shared_from_this());
    ws_.text(true);
    // The buffer points into the front string, which must stay in place until the write completes.
    // Adding to the back of a deque does not move it, and the pop waits for the handler.
    ws_.async_write(asio::buffer(queue_.front()), [self](beast::error_code ec, size_t) {
      if (ec) return self->Fail();
      self->queue_.pop_front();
      if (!self->queue_.empty()) self->DoWrite();
    });
  }

 private:
  Stream MakeStream() {
    // The branch is taken at compile time, since a plain stream has no constructor for a TLS
    // context and ssl_ is null there.
    if constexpr (std::is_same_v<Stream, websocket::stream<beast::tcp_stream>>) return Stream(io_);
    else return Stream(io_, *ssl_);
  }

  void AfterConnect() {
    auto self = std::static_pointer_cast<Conn>(shared_from_this());
    if constexpr (std::is_same_v<Stream, websocket::stream<beast::tcp_stream>>) {
      Handshake();
    } else {
      auto& tls = ws_.next_layer();
      // Tells the server which host is wanted, so one that serves several names can choose the
      // right certificate.
      if (!SSL_set_tlsext_host_name(tls.native_handle(), host_.c_str())) return Closed();
      tls.set_verify_mode(asio::ssl::verify_peer);
      // verify_peer alone checks only the certificate chain; this also requires the certificate to
      // be for the host asked for.
      tls.set_verify_callback(asio::ssl::host_name_verification(host_));
      tls.async_handshake(asio::ssl::stream_base::client, [self](beast::error_code ec) {
        if (ec || self->closing_) return self->Closed();
        self->Handshake();
      });
    }
  }

  void Handshake() {
    auto self = std::static_pointer_cast<Conn>(shared_from_this());
    // The websocket stream has timers of its own, and the TCP stream's expiry must not run beside
    // them.
    beast::get_lowest_layer(ws_).expires_never();
    websocket::stream_base::timeout t = websocket::stream_base::timeout::suggested(beast::role_type::client);
    t.keep_alive_pings = false;
    ws_.set_option(t);
    bool defaultPort = port_ == (std::is_same_v<Stream, websocket::stream<beast::tcp_stream>> ? "80" : "443");
    std::string hostHeader = host_.find(':') != std::string::npos ? "[" + host_ + "]" : host_;
    // The port is left out when it is the scheme's default: host "::1" on wss gives "[::1]" with
    // port 443 and "[::1]:8443" with port 8443.
    if (!defaultPort) hostHeader += ":" + port_;
    ws_.async_handshake(hostHeader, target_, [self](beast::error_code ec) {
      if (ec || self->closing_) return self->Fail();
      // Reading starts only after Opened, so onOpen comes before the first onMessage.
      self->Opened();
      self->Read();
    });
  }

  void Read() {
    auto self = std::static_pointer_cast<Conn>(shared_from_this());
    ws_.async_read(buffer_, [self](beast::error_code ec, size_t) {
      if (ec) return self->Fail();
      std::string text = beast::buffers_to_string(self->buffer_.data());
      // Without this the next message would be appended to the one just delivered.
      self->buffer_.consume(self->buffer_.size());
      self->Received(std::move(text));
      self->Read();
    });
  }

  void Fail() {
    beast::error_code ignored;
    // Closing the socket also ends the other pending operation, so no handler is left to hold the
    // thread.
    beast::get_lowest_layer(ws_).socket().close(ignored);
    Closed();
  }

  std::shared_ptr<asio::ssl::context> ssl_;
  tcp::resolver resolver_;
  Stream ws_;
  beast::flat_buffer buffer_;
  std::string host_, target_, port_;
};

using Plain = websocket::stream<beast::tcp_stream>;
using Secure = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// Built anew for each secure connection, so a changed CA file counts from the next open. A file
// that cannot be loaded is not reported here; the TLS handshake then fails for lack of a trusted
// CA.
std::shared_ptr<asio::ssl::context> ClientContext() {
  auto ctx = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
  std::string caFile = Engine::WebRequest::CaFile();
  beast::error_code ec;
  if (!caFile.empty()) ctx->load_verify_file(caFile, ec);
  else ctx->set_default_verify_paths(ec);
  ctx->set_verify_mode(asio::ssl::verify_peer);
  return ctx;
}

}  // namespace

// The Impl must be owned by a shared_ptr before Run, which calls shared_from_this. Events can
// arrive on the I/O thread before this returns.
std::shared_ptr<WsSocket> WsSocket::Open(const WsUrl& url, Events events) {
  std::shared_ptr<Impl> impl;
  if (url.secure) impl = std::make_shared<Conn<Secure>>(std::move(events), ClientContext());
  else impl = std::make_shared<Conn<Plain>>(std::move(events), nullptr);
  impl->Run(url);
  return std::shared_ptr<WsSocket>(new WsSocket(impl));
}

// Only starts the closing; the I/O thread keeps the Impl alive until that is finished.
WsSocket::~WsSocket() { impl_->Close(); }

// After Close this can stay true until the I/O thread has finished the closing.
bool WsSocket::IsOpen() const { return impl_->open_ && !impl_->closedOnce_; }

void WsSocket::Send(std::string text) { impl_->Send(std::move(text)); }

void WsSocket::Close() { impl_->Close(); }

int WsSocket::Running() {
  std::lock_guard lock(Threads().mutex);
  return Threads().running;
}

}  // namespace ZyPlugin::RPC
