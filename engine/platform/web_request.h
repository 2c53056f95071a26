#pragma once
// WebRequest: one HTTP(S) transfer, started when created and moved on once per frame (the
// web-request phase of the frame loop) on the main thread.
//
//   auto req = Engine::WebRequest::Get("https://example.com/a.json");
//   WebForm form; form.AddField("udid", id);
//   auto post = Engine::WebRequest::Post(url, form);                      // urlencoded, field order kept
//   auto raw = Engine::WebRequest::PostRaw(url, bytes, {.headers = {{"Content-Type", "application/json"}}});
//   co_await req;                        // in a routine: resumes once the request is done
//   if (req->error().empty()) Use(req->text());
//
// Only http and https are spoken (redirects too); file:// only with options.allowFile, which a
// caller sets for paths it built itself, never for an address from outside. Certificates and host
// names are always checked, against the system's CAs or the CA file (SetCaFile, ZY_CA_FILE).
// A transfer failure, an HTTP status of 400 or more, a time-out and Abort() all end the request
// with a non-empty error(); the body received so far stays readable. Time-outs count real elapsed
// time on the request clock (SetClock), never the frame's game time. Dropping the last reference
// to a running request aborts it. Nothing here blocks the frame: name lookups run on libcurl's own
// threads, and ending a transfer whose lookup is still under way leaves that thread to finish alone.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/time.h"

namespace Engine {

class Texture2D;  // defined by the layer that owns textures

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// Text fields sent as a form submission (application/x-www-form-urlencoded), in the order added.
class WebForm {
 public:
  void AddField(std::string name, std::string value);
  const HttpHeaders& fields() const { return fields_; }
  std::string Encode() const;

 private:
  HttpHeaders fields_;
};

struct WebRequestOptions {
  HttpHeaders headers{};      // sent in this order, after those the request makes itself
  float connectTimeout = 0;   // real seconds to reach the server (TLS included); 0: no limit
  float idleTimeout = 0;      // real seconds without a byte moving either way; 0: no limit
  bool allowFile = false;     // accept file:// addresses
};

class WebRequest final : public AsyncOperation {
 public:
  static std::shared_ptr<WebRequest> Get(std::string url, WebRequestOptions options = {});
  static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form, WebRequestOptions options = {});
  // The body as given; "Content-Type" defaults to application/octet-stream.
  static std::shared_ptr<WebRequest> PostRaw(std::string url, std::string body, WebRequestOptions options = {});

  ~WebRequest() override;
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& url() const { return url_; }
  const std::string& method() const { return method_; }

  // Empty while running and on success.
  const std::string& error() const { return error_; }
  // The last HTTP status received; 0 before one arrives and for file://.
  long responseCode() const { return status_; }
  const HttpHeaders& responseHeaders() const { return responseHeaders_; }
  // The last value of a response header, name compared case-blind; empty when absent.
  std::string GetResponseHeader(std::string_view name) const;

  // The response body as received (also after an error status).
  const std::string& text() const { return body_; }
  std::span<const std::uint8_t> bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
  }
  std::uint64_t downloadedBytes() const { return body_.size(); }

  // 0 to 1: the share of the body received (0 while its length is unknown), 1 once complete.
  float downloadProgress() const { return downloadProgress_; }
  // 0 to 1: the share of the request body sent; 1 once complete.
  float uploadProgress() const { return uploadProgress_; }

  // Ends a running request now with the error "Request aborted"; nothing when already done.
  void Abort();
  // Blocks the calling thread until the request is done: for small local files only.
  void Wait();

  // The body decoded as a picture, once, by the decoder the texture layer installed;
  // null on error, when the body is no picture, or without a decoder.
  std::shared_ptr<Texture2D> texture();
  using TextureDecoder = std::function<std::shared_ptr<Texture2D>(std::span<const std::uint8_t> bytes)>;
  static void SetTextureDecoder(TextureDecoder decoder);

  // CA bundle (PEM file) to trust instead of the system's; an empty text restores the
  // environment variable ZY_CA_FILE, or the system's CAs when that is unset. Applies to new requests.
  static void SetCaFile(std::string path);
  static std::string CaFile();

  // The clock time-outs count on (its Monotonic seconds). A fixed-step headless run moves game
  // time far faster than real time, so this stays apart from Time's source. Null, and every
  // engine reset, restore the machine's clock; tests install a ManualTimeSource and step it.
  static void SetClock(std::shared_ptr<TimeSource> clock);

  // Waits until some running transfer has something to do or `limit` passes; returns at once
  // when none runs. For loops that wait for requests between frames.
  static void WaitForActivity(std::chrono::milliseconds limit);

 private:
  friend class WebRequestPump;
  struct Transfer;
  struct Callbacks;  // libcurl's callbacks

  WebRequest(std::string method, std::string url, std::string body, WebRequestOptions options);
  static std::shared_ptr<WebRequest> Start(std::string method, std::string url, std::string body,
                                           WebRequestOptions options);
  static double ClockNow();
  void Begin();
  void Fail(std::string error);
  void Finish(int curlCode);
  // Progress and time-outs, once per pump.
  void Update(double now);
  void EndTransfer();
  void OnHeaderLine(std::string_view line);

  std::string method_;
  std::string url_;
  std::string requestBody_;
  WebRequestOptions options_;
  std::unique_ptr<Transfer> transfer_;  // while running

  std::string error_;
  long status_ = 0;
  std::string reason_;
  HttpHeaders responseHeaders_;
  std::string body_;
  float downloadProgress_ = 0;
  float uploadProgress_ = 0;

  bool textureDecoded_ = false;
  std::shared_ptr<Texture2D> texture_;
};

}  // namespace Engine
