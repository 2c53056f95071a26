#pragma once
// A loopback WebSocket server for tests of JSON RPC clients: ws or wss (the trusted test
// certificate), frames optionally AES-CBC encrypted (zero padding, Base64 text). It records the
// text of every frame each connection sends, answers "Ping" with "Pong", and answers each "Req"
// as scripted for its action (by default it echoes "P" back in a "Resp").
//
//   TestSupport::TestWsServer ws(TestSupport::TestWsServer::Tls::Trusted, {.key = k, .iv = iv});
//   ws.On("Room.Join", {.p = R"({"ok":1})"});                       // or .e = "no", or Silent / Drop
//   client.URL = ws.Url();                                          // "wss://127.0.0.1:<port>/"
//   ws.WaitForConnections(1); ws.Request(0, "Cli.Hi", R"({"x":1})");  // server-to-client traffic
//   ws.Frames(0)                                                    // texts received on connection 0
//
// Server sends go through the same encryption. Runs on its own thread; stops in its destructor.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TestSupport {

struct WsReply {
  enum class Action {
    Resp,    // {"T":"Resp","ID":id} with "P" and/or "E" below
    Silent,  // no answer at all
    Drop,    // close the TCP connection without a close frame
  };
  std::optional<std::string> p{};  // JSON text of "P"; unset: the request's own "P"
  std::optional<std::string> e{};
  Action action = Action::Resp;
  std::chrono::milliseconds delay{0};
};

struct WsCipher {
  std::string key;  // both set: frames are encrypted
  std::string iv;
};

class TestWsServer {
 public:
  enum class Tls { Off, Trusted };

  explicit TestWsServer(Tls tls = Tls::Off, WsCipher cipher = {});
  ~TestWsServer();
  TestWsServer(const TestWsServer&) = delete;
  TestWsServer& operator=(const TestWsServer&) = delete;

  int port() const;
  std::string Url(const std::string& path = "/") const;

  void On(const std::string& action, WsReply reply);
  // While set, new connections get their TCP accepted and no answer to the upgrade.
  void StallUpgrade(bool stall);

  // Connections in the order they were upgraded, counting closed ones.
  size_t Connections() const;
  bool IsOpen(size_t conn) const;
  // Blocks (at most `limit`) until that many connections were upgraded.
  bool WaitForConnections(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
  // Blocks until connection `conn` has sent `count` frames.
  bool WaitForFrames(size_t conn, size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
  std::vector<std::string> Frames(size_t conn) const;
  // Frames of `conn` whose "T" is `type` (a quick look at the text, for tests).
  std::vector<std::string> Frames(size_t conn, const std::string& type) const;

  // Server-to-client frames on connection `conn` (the text is encrypted when a cipher is set).
  void Send(size_t conn, const std::string& text, bool raw = false);
  void SendPing(size_t conn, long long p);
  int Request(size_t conn, const std::string& action, const std::string& pJson);
  void Push(size_t conn, const std::string& action, const std::string& pJson);
  void Kill(size_t conn, const std::string& reason);
  // Closes the TCP connection without a close frame.
  void Drop(size_t conn);

  // The raw JSON text of member `key` of a compact JSON object's top level; empty when absent.
  static std::string Member(const std::string& json, const std::string& key);

 private:
  class Impl;
  std::shared_ptr<Impl> impl_;
};

// AES-CBC with zero padding as Base64 text, the form RPC peers speak.
std::string AesZeroEncrypt(const std::string& text, const std::string& key, const std::string& iv);
// Nothing for text that is not Base64 of whole blocks.
std::optional<std::string> AesZeroDecrypt(const std::string& base64, const std::string& key, const std::string& iv);

}  // namespace TestSupport
