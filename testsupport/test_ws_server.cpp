/*
 * Runs a scripted WebSocket server on loopback, plain or over TLS, whose JSON frames can be
 * AES-encrypted and Base64-coded. One I/O thread accepts, upgrades, reads and writes through
 * asynchronous handlers, and the test's thread posts its sends and drops to it. Each received
 * frame is decrypted, stored and, if it is a Ping or a Req, answered by rule or script. A mutex
 * guards what both threads use, and a condition variable wakes tests that wait for connections or
 * frames. A connection is known by its index in a list that never shrinks, so an index stays valid
 * after the connection closes.
 */
#include "testsupport/test_ws_server.h"

#include <openssl/evp.h>

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "testsupport/test_certificates.h"

namespace TestSupport {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// The key length alone selects the cipher; for other lengths the null makes Run return nullopt.
const EVP_CIPHER* Cipher(size_t keyBytes) {
  switch (keyBytes) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
  }
}

std::optional<std::string> Run(bool encrypt, const std::string& data, const std::string& key, const std::string& iv) {
  const EVP_CIPHER* c = Cipher(key.size());
  if (!c || iv.size() != 16 || data.size() % 16 != 0) return std::nullopt;
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  EVP_CipherInit_ex(ctx.get(), c, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                    reinterpret_cast<const unsigned char*>(iv.data()), encrypt ? 1 : 0);
  // Padding is switched off because the callers add and strip zero bytes themselves. With
  // OpenSSL's default, encryption would append a further block and decryption would expect padding
  // that is not there.
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  std::string out(data.size() + 16, '\0');
  int n = 0, m = 0;
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  if (!EVP_CipherUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(data.data()), int(data.size())) ||
      !EVP_CipherFinal_ex(ctx.get(), o + n, &m))
    return std::nullopt;
  out.resize(size_t(n + m));
  return out;
}

}  // namespace

std::string AesZeroEncrypt(const std::string& text, const std::string& key, const std::string& iv) {
  std::string padded = text;
  // Rounds up to whole 16-byte blocks: 5 becomes 16, 16 stays 16 and 17 becomes 32. Empty text
  // would stay empty, so it gets one block of zeros.
  padded.resize((text.size() + 15) / 16 * 16, '\0');
  if (padded.empty()) padded.assign(16, '\0');
  std::string bytes = Run(true, padded, key, iv).value_or("");
  // 16 bytes need 4 * 6 = 24 characters, plus one for the terminating zero that EVP_EncodeBlock
  // writes; the resize below cuts that off.
  std::string b64(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()),
                          reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
  b64.resize(size_t(n));
  return b64;
}

// Gives nullopt for malformed Base64, a key or IV of the wrong length, or data that is not whole
// blocks. A wrong key of a valid length goes unnoticed and yields garbage, as there is no padding
// or checksum to test. Zero bytes at the end of the original text are lost with the padding.
std::optional<std::string> AesZeroDecrypt(const std::string& base64, const std::string& key, const std::string& iv) {
  if (base64.empty() || base64.size() % 4 != 0) return std::nullopt;
  std::string bytes(base64.size() / 4 * 3, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                          reinterpret_cast<const unsigned char*>(base64.data()), int(base64.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts '=' padding as data: 24 characters ending in "==" decode to 18 bytes,
  // and taking off 2 leaves the real 16.
  size_t pad = 0;
  while (pad < 2 && base64[base64.size() - 1 - pad] == '=') ++pad;
  bytes.resize(size_t(n) - pad);
  auto plain = Run(false, bytes, key, iv);
  if (!plain) return std::nullopt;
  while (!plain->empty() && plain->back() == '\0') plain->pop_back();
  return plain;
}

// Returns the value as raw JSON text, so strings keep their quotes: for {"T":"Ping","P":5}, "T"
// gives "Ping" with quotes and "P" gives 5. The result is empty when the key is absent or the text
// does not start like an object with members.
std::string TestWsServer::Member(const std::string& json, const std::string& key) {
  // Walks the top level of a compact object, skipping strings and nested values.
  size_t i = 1, n = json.size();
  // Takes the index of an opening quote and returns the one after the closing quote. A backslash
  // skips the next character, so an escaped quote does not end the string.
  auto skipString = [&](size_t at) {
    for (++at; at < n; ++at) {
      if (json[at] == '\\') ++at;
      else if (json[at] == '"') return at + 1;
    }
    return n;
  };
  while (i < n && json[i] == '"') {
    size_t keyEnd = skipString(i);
    // In {"T":5} the key's quote is at 1 and keyEnd is 4, so the name is the one character at 2
    // and the value starts at 5.
    std::string name = json.substr(i + 1, keyEnd - i - 2);
    size_t v = keyEnd + 1, e = v;  // past ':'
    int depth = 0;
    while (e < n) {
      char c = json[e];
      if (c == '"') {
        e = skipString(e);
        continue;
      }
      if (c == '{' || c == '[') ++depth;
      if (c == '}' || c == ']') {
        // A comma or closing bracket ends the value only at depth 0, so a nested object or array
        // is returned whole.
        if (depth == 0) break;
        --depth;
      }
      if (c == ',' && depth == 0) break;
      ++e;
    }
    if (name == key) return json.substr(v, e - v);
    i = e + 1;
  }
  return {};
}

class TestWsServer::Impl {
 public:
  struct Conn {
    virtual ~Conn() = default;
    virtual void Write(std::string text) = 0;
    virtual void Drop() = 0;
    // Guarded by the owner's mutex_. The I/O thread is the only one that changes open, so it may
    // read that flag without the lock.
    std::vector<std::string> frames;
    bool open = true;
  };

  Impl(Tls tls, WsCipher cipher) : cipher_(std::move(cipher)), acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}) {
    if (tls == Tls::Trusted) {
      const auto& kc = TestCertificates::Get().trusted;
      ssl_.emplace(asio::ssl::context::tls_server);
      ssl_->use_certificate(asio::buffer(kc.certificatePem), asio::ssl::context::pem);
      ssl_->use_private_key(asio::buffer(kc.keyPem), asio::ssl::context::pem);
    }
    port_ = acceptor_.local_endpoint().port();
  }

  void Start() {
    // The first accept must be queued before run() starts, or run() would find no work and return
    // at once.
    Accept();
    thread_ = std::thread([this] { io_.run(); });
  }
  void Stop() {
    // Everything is closed on the I/O thread; run() then returns once the last handler ran.
    asio::post(io_, [this] {
      beast::error_code ec;
      acceptor_.close(ec);
      for (auto& s : stalled_) s.close(ec);
      for (auto& weak : all_)
        if (auto c = weak.lock()) c->Drop();
    });
    // A delayed reply keeps run() going until its timer fires, so stopping can take as long as
    // that delay.
    if (thread_.joinable()) thread_.join();
  }

  // cipher_ does not change after construction, so the test's thread and the I/O thread both read
  // it without a lock.
  bool Encrypted() const { return !cipher_.key.empty() && !cipher_.iv.empty(); }
  std::string Out(const std::string& text) const {
    return Encrypted() ? AesZeroEncrypt(text, cipher_.key, cipher_.iv) : text;
  }

  void Accept() {
    acceptor_.async_accept([self = this](beast::error_code ec, tcp::socket socket) {
      // Closing the acceptor in Stop() lands here; not calling Accept() again ends the chain.
      if (ec) return;
      beast::error_code ignored;
      socket.set_option(tcp::no_delay(true), ignored);  // small frames go out at once
      // Keeping the socket in the list holds the connection open with nothing read or answered.
      // The flag is read once per accepted socket, so clearing it later does not revive earlier
      // ones.
      if (self->stall_) self->stalled_.push_back(std::move(socket));
      else if (self->ssl_) self->Upgrade<websocket::stream<beast::ssl_stream<beast::tcp_stream>>>(std::move(socket));
      else self->Upgrade<websocket::stream<beast::tcp_stream>>(std::move(socket));
      self->Accept();
    });
  }

  template <class Ws>
  struct Session : Conn, std::enable_shared_from_this<Session<Ws>> {
    template <class... A>
    explicit Session(Impl* owner, A&&... a) : owner(owner), ws(std::forward<A>(a)...) {}
    Impl* owner;
    Ws ws;
    beast::flat_buffer buffer;
    std::deque<std::string> out;
    size_t index = 0;

    void Write(std::string text) override {
      out.push_back(std::move(text));
      // A WebSocket stream allows one write at a time. A size of 1 means none is running, so this
      // call starts it; otherwise the handler of the running write goes on to the next entry.
      if (out.size() == 1) Next();
    }
    void Next() {
      if (out.empty() || !open) return;
      ws.text(true);
      // The text stays at the front of the queue until the write is done, because the buffer
      // points into it. The captured pointer keeps the session alive until then.
      ws.async_write(asio::buffer(out.front()), [self = this->shared_from_this()](beast::error_code ec, size_t) {
        if (ec) return;
        self->out.pop_front();
        self->Next();
      });
    }
    // Cuts the TCP connection without a WebSocket close frame, and pending operations then end
    // with an error. Must not be called with mutex_ held, because Closed() locks it.
    void Drop() override {
      beast::error_code ec;
      beast::get_lowest_layer(ws).socket().shutdown(tcp::socket::shutdown_both, ec);
      beast::get_lowest_layer(ws).socket().close(ec);
      Closed();
    }
    void Closed() {
      std::lock_guard lock(owner->mutex_);
      open = false;
      owner->cv_.notify_all();
    }
    void Read() {
      ws.async_read(buffer, [self = this->shared_from_this()](beast::error_code ec, size_t) {
        if (ec) return self->Closed();
        std::string text = beast::buffers_to_string(self->buffer.data());
        // Without this the next message would be appended to the old one.
        self->buffer.consume(self->buffer.size());
        self->owner->Received(self->index, std::move(text));
        self->Read();
      });
    }
  };

  template <class Ws>
  void Upgrade(tcp::socket socket) {
    std::shared_ptr<Session<Ws>> s;
    if constexpr (std::is_same_v<Ws, websocket::stream<beast::tcp_stream>>) {
      s = std::make_shared<Session<Ws>>(this, std::move(socket));
      all_.push_back(s);
      AcceptWs(s);
    } else {
      s = std::make_shared<Session<Ws>>(this, std::move(socket), *ssl_);
      // Listed before the handshake so that Stop() can also close a session that never finishes
      // it.
      all_.push_back(s);
      s->ws.next_layer().async_handshake(asio::ssl::stream_base::server, [this, s](beast::error_code ec) {
        if (!ec) AcceptWs(s);
      });
    }
  }

  template <class S>
  void AcceptWs(const std::shared_ptr<S>& s) {
    s->ws.async_accept([this, s](beast::error_code ec) {
      if (ec) return;
      {
        std::lock_guard lock(mutex_);
        // The index is given after a successful upgrade, so it follows the order in which upgrades
        // complete. Reading starts afterwards because Received() needs the index.
        s->index = conns_.size();
        conns_.push_back(s);
      }
      cv_.notify_all();
      s->Read();
    });
  }

  void Received(size_t conn, std::string frame) {
    std::string text = frame;
    // A frame that cannot be decrypted is stored under this marker, which has no "T" member and so
    // gets no answer.
    if (Encrypted()) text = AesZeroDecrypt(frame, cipher_.key, cipher_.iv).value_or("<undecryptable>");
    std::optional<WsReply> reply;
    std::string type = Member(text, "T");
    {
      std::lock_guard lock(mutex_);
      conns_[conn]->frames.push_back(text);
      if (type == "\"Req\"") {
        auto action = Member(text, "A");
        // Strips the quotes, since scripts are stored under the bare action name. The reply is
        // copied under the lock, so On() can replace the script while this one is being carried
        // out.
        action = action.size() >= 2 ? action.substr(1, action.size() - 2) : action;
        auto it = scripts_.find(action);
        reply = it == scripts_.end() ? WsReply{} : it->second;
      }
    }
    cv_.notify_all();
    if (type == "\"Ping\"") {
      conns_[conn]->Write(Out(R"({"T":"Pong","P":)" + Member(text, "P") + "}"));
    } else if (reply) {
      if (reply->action == WsReply::Action::Silent) return;
      if (reply->action == WsReply::Action::Drop) return conns_[conn]->Drop();
      std::string resp = R"({"T":"Resp","ID":)" + Member(text, "ID");
      if (reply->e) resp += R"(,"E":")" + *reply->e + "\"";
      // Without a scripted p the request's own P is echoed. A request with ID 7 and P {"n":1}, and
      // no scripted e, gets {"T":"Resp","ID":7,"P":{"n":1}}.
      std::string p = reply->p ? *reply->p : Member(text, "P");
      if (!p.empty()) resp += R"(,"P":)" + p;
      resp += "}";
      if (reply->delay.count() > 0) {
        // The handler holds the timer, which would otherwise be destroyed and cancelled on return.
        // Other frames are handled meanwhile, so later requests may be answered first.
        auto timer = std::make_shared<asio::steady_timer>(io_, reply->delay);
        timer->async_wait([this, timer, conn, resp](beast::error_code) { conns_[conn]->Write(Out(resp)); });
      } else {
        conns_[conn]->Write(Out(resp));
      }
    }
  }

  void OnIo(std::function<void()> fn) { asio::post(io_, std::move(fn)); }

  WsCipher cipher_;
  asio::io_context io_{1};
  tcp::acceptor acceptor_;
  std::optional<asio::ssl::context> ssl_;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stall_{false};
  std::vector<tcp::socket> stalled_;            // I/O thread only
  std::vector<std::weak_ptr<Conn>> all_;        // I/O thread only: every session, upgraded or not

  // Guards conns_, scripts_ and nextId_. Only the I/O thread adds to conns_, so handlers there
  // read the list without it, while other threads must lock.
  mutable std::mutex mutex_;
  mutable std::condition_variable cv_;
  std::vector<std::shared_ptr<Conn>> conns_;
  std::map<std::string, WsReply> scripts_;
  int nextId_ = 1000;
};

TestWsServer::TestWsServer(Tls tls, WsCipher cipher) : impl_(std::make_shared<Impl>(tls, std::move(cipher))) {
  impl_->Start();
}

TestWsServer::~TestWsServer() { impl_->Stop(); }

int TestWsServer::port() const { return impl_->port_; }

std::string TestWsServer::Url(const std::string& path) const {
  return std::string(impl_->ssl_ ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(port()) + path;
}

void TestWsServer::On(const std::string& action, WsReply reply) {
  std::lock_guard lock(impl_->mutex_);
  impl_->scripts_[action] = std::move(reply);
}

void TestWsServer::StallUpgrade(bool stall) { impl_->stall_ = stall; }

size_t TestWsServer::Connections() const {
  std::lock_guard lock(impl_->mutex_);
  return impl_->conns_.size();
}

bool TestWsServer::IsOpen(size_t conn) const {
  std::lock_guard lock(impl_->mutex_);
  return conn < impl_->conns_.size() && impl_->conns_[conn]->open;
}

bool TestWsServer::WaitForConnections(size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(impl_->mutex_);
  return impl_->cv_.wait_for(lock, limit, [&] { return impl_->conns_.size() >= count; });
}

bool TestWsServer::WaitForFrames(size_t conn, size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(impl_->mutex_);
  // An index that does not exist yet counts as not ready, so a test can call this before the
  // client connects. The result is false when the limit passes first.
  return impl_->cv_.wait_for(
      lock, limit, [&] { return conn < impl_->conns_.size() && impl_->conns_[conn]->frames.size() >= count; });
}

std::vector<std::string> TestWsServer::Frames(size_t conn) const {
  std::lock_guard lock(impl_->mutex_);
  return conn < impl_->conns_.size() ? impl_->conns_[conn]->frames : std::vector<std::string>{};
}

std::vector<std::string> TestWsServer::Frames(size_t conn, const std::string& type) const {
  std::vector<std::string> out;
  for (auto& f : Frames(conn))
    if (Member(f, "T") == "\"" + type + "\"") out.push_back(f);
  return out;
}

void TestWsServer::Send(size_t conn, const std::string& text, bool raw) {
  std::string frame = raw ? text : impl_->Out(text);
  // The index is checked on the I/O thread when the send runs, so a frame for an unknown
  // connection is dropped without an error.
  impl_->OnIo([impl = impl_, conn, frame] {
    if (conn < impl->conns_.size()) impl->conns_[conn]->Write(frame);
  });
}

void TestWsServer::SendPing(size_t conn, long long p) { Send(conn, R"({"T":"Ping","P":)" + std::to_string(p) + "}"); }

// Returns the ID so the test can find the matching answer among the received frames. pJson is
// inserted as it is and must be valid JSON; action is not escaped.
int TestWsServer::Request(size_t conn, const std::string& action, const std::string& pJson) {
  int id;
  {
    std::lock_guard lock(impl_->mutex_);
    id = ++impl_->nextId_;
  }
  Send(conn, R"({"T":"Req","ID":)" + std::to_string(id) + R"(,"A":")" + action + R"(","P":)" + pJson + "}");
  return id;
}

void TestWsServer::Push(size_t conn, const std::string& action, const std::string& pJson) {
  int id;
  {
    std::lock_guard lock(impl_->mutex_);
    // Shares the counter with Request(), so a push and a request never carry the same ID.
    id = ++impl_->nextId_;
  }
  Send(conn, R"({"T":"Push","ID":)" + std::to_string(id) + R"(,"A":")" + action + R"(","P":)" + pJson + "}");
}

void TestWsServer::Kill(size_t conn, const std::string& reason) {
  Send(conn, R"({"T":"Kill","R":")" + reason + "\"}");
}

void TestWsServer::Drop(size_t conn) {
  // Runs after sends posted earlier from the same thread but does not wait for their writes, so a
  // frame sent just before may not arrive.
  impl_->OnIo([impl = impl_, conn] {
    if (conn < impl->conns_.size()) impl->conns_[conn]->Drop();
  });
}

}  // namespace TestSupport
