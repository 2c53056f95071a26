#pragma once
// WsSocket: one WebSocket connection (ws:// or wss://) on an I/O thread of its own. Its three
// events run on that thread; text frames are sent in the order given, one write at a time.
// TLS checks the certificate and host name against the system's CAs or the CA file of web
// requests (ZY_CA_FILE).
//   auto s = WsSocket::Open(*WsUrl::Parse(url), {.onOpen = ..., .onMessage = ..., .onClose = ...});
//   s->Send(text);
//   s->Close();   // events stop at once; the connection closes on its thread
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ZyPlugin::RPC {

struct WsUrl {
  bool secure = false;
  std::string host;
  std::string port;
  std::string target;  // path and query, "/" at least

  // Nothing for anything but a well-formed ws:// or wss:// address with a host.
  static std::optional<WsUrl> Parse(const std::string& url);
};

class WsSocket {
 public:
  struct Events {
    std::function<void()> onOpen;
    std::function<void(std::string)> onMessage;
    std::function<void()> onClose;  // once, after a failed open or a closed connection
  };

  static std::shared_ptr<WsSocket> Open(const WsUrl& url, Events events);
  ~WsSocket();
  WsSocket(const WsSocket&) = delete;
  WsSocket& operator=(const WsSocket&) = delete;

  bool IsOpen() const;
  void Send(std::string text);
  // Unsubscribes the events and closes the connection.
  void Close();
  // Connections whose I/O thread still runs: a closed one ends within its 2 s close timer.
  static int Running();

  class Impl;

 private:
  explicit WsSocket(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}
  std::shared_ptr<Impl> impl_;
};

}  // namespace ZyPlugin::RPC
