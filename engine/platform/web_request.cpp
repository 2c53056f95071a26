#include "engine/platform/web_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "engine/core/reset.h"
#include "engine/core/time.h"
#include "engine/platform/web_request_pump.h"

namespace Engine {

struct WebRequest::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char errorText[CURL_ERROR_SIZE] = {};
  double started = 0;
  double lastActivity = 0;
  bool activity = false;   // a byte moved since the last pump
  bool connected = false;  // connection (TLS included) established or reused
  curl_off_t uploaded = 0;
};

namespace {

std::string& CaOverride() {
  static std::string path;
  return path;
}

// Kept until the process ends, like the pump: requests held by static objects may outlive it.
std::shared_ptr<TimeSource>& Clock() {
  static auto* clock = new std::shared_ptr<TimeSource>(std::make_shared<SystemTimeSource>());
  return *clock;
}

const bool g_clockReset = [] {
  AddResetHandler([] { WebRequest::SetClock(nullptr); });
  return true;
}();

WebRequest::TextureDecoder& Decoder() {
  static WebRequest::TextureDecoder decoder;
  return decoder;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

bool HasHeader(const HttpHeaders& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return Lower(h.first) == Lower(name); });
}

// The scheme in lower case, or empty when the text is no URL.
std::string SchemeOf(const std::string& url) {
  CURLU* u = curl_url();
  std::string scheme;
  char* part = nullptr;
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) {
    scheme = Lower(part);
    curl_free(part);
  }
  curl_url_cleanup(u);
  return scheme;
}

// Form encoding: letters, digits and *-._ stay, space becomes +, every other byte %XX.
std::string FormEscape(std::string_view s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '*' || c == '-' || c == '.' || c == '_') out += static_cast<char>(c);
    else if (c == ' ') out += '+';
    else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

}  // namespace

struct WebRequest::Callbacks {
  static size_t Body(char* data, size_t size, size_t n, void* self) {
    auto* r = static_cast<WebRequest*>(self);
    r->body_.append(data, size * n);
    r->transfer_->activity = true;
    return size * n;
  }
  static size_t Header(char* data, size_t size, size_t n, void* self) {
    static_cast<WebRequest*>(self)->OnHeaderLine(std::string_view(data, size * n));
    return size * n;
  }
  // Called once the connection is up (TLS handshake done) or reused, before the request goes out.
  static int Connected(void* self, char*, char*, int, int) {
    Transfer& t = *static_cast<WebRequest*>(self)->transfer_;
    t.connected = t.activity = true;
    return CURL_PREREQFUNC_OK;
  }
};

void WebForm::AddField(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }

std::string WebForm::Encode() const {
  std::string out;
  for (const auto& [name, value] : fields_) {
    if (!out.empty()) out += '&';
    out += FormEscape(name) + "=" + FormEscape(value);
  }
  return out;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, WebRequestOptions options) {
  return Start("GET", std::move(url), {}, std::move(options));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form, WebRequestOptions options) {
  if (!HasHeader(options.headers, "Content-Type"))
    options.headers.insert(options.headers.begin(), {"Content-Type", "application/x-www-form-urlencoded"});
  return Start("POST", std::move(url), form.Encode(), std::move(options));
}

std::shared_ptr<WebRequest> WebRequest::PostRaw(std::string url, std::string body, WebRequestOptions options) {
  if (!HasHeader(options.headers, "Content-Type"))
    options.headers.insert(options.headers.begin(), {"Content-Type", "application/octet-stream"});
  return Start("POST", std::move(url), std::move(body), std::move(options));
}

std::shared_ptr<WebRequest> WebRequest::Start(std::string method, std::string url, std::string body,
                                              WebRequestOptions options) {
  std::shared_ptr<WebRequest> r(new WebRequest(std::move(method), std::move(url), std::move(body), std::move(options)));
  r->Begin();
  return r;
}

WebRequest::WebRequest(std::string method, std::string url, std::string body, WebRequestOptions options)
    : method_(std::move(method)), url_(std::move(url)), requestBody_(std::move(body)), options_(std::move(options)) {}

WebRequest::~WebRequest() {
  if (transfer_) EndTransfer();
}

void WebRequest::Begin() {
  WebRequestPump::Init();
  std::string scheme = SchemeOf(url_);
  if (scheme.empty()) return Fail("Malformed URL");
  bool file = scheme == "file";
  if (file && !options_.allowFile) return Fail("file:// is not allowed for this request");
  if (!file && scheme != "http" && scheme != "https") return Fail("Unsupported protocol \"" + scheme + "\"");

  transfer_ = std::make_unique<Transfer>();
  Transfer& t = *transfer_;
  t.started = t.lastActivity = ClockNow();
  CURL* e = t.easy = curl_easy_init();
  curl_easy_setopt(e, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(e, CURLOPT_PRIVATE, this);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // Removing a transfer mid-lookup would otherwise join libcurl's resolver thread, which may sit
  // in a lookup for seconds; this detaches it instead, and it frees its own data when done.
  curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, file ? "file" : "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  std::string ca = CaFile();
  if (!ca.empty()) {
    curl_easy_setopt(e, CURLOPT_CAINFO, ca.c_str());
    curl_easy_setopt(e, CURLOPT_CAPATH, nullptr);
  }
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Callbacks::Body);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, Callbacks::Header);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, Callbacks::Connected);
  curl_easy_setopt(e, CURLOPT_PREREQDATA, this);
  if (method_ == "POST") {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(requestBody_.size()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, requestBody_.data());
  }
  // No "Expect: 100-continue" round trip before large bodies.
  t.headers = curl_slist_append(nullptr, "Expect:");
  for (const auto& [name, value] : options_.headers)
    t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
  WebRequestPump::Add(this, e);
}

void WebRequest::Fail(std::string error) {
  error_ = std::move(error);
  if (transfer_) EndTransfer();
  Complete();
}

void WebRequest::Finish(int curlCode) {
  Transfer& t = *transfer_;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status_);
  if (curlCode == CURLE_OK) {
    downloadProgress_ = uploadProgress_ = 1;
    SetProgress(1);
    if (status_ >= 400) error_ = "HTTP " + std::to_string(status_) + (reason_.empty() ? "" : " " + reason_);
  } else {
    error_ = t.errorText[0] ? t.errorText : curl_easy_strerror(static_cast<CURLcode>(curlCode));
  }
  EndTransfer();
  Complete();
}

void WebRequest::Update(double now) {
  Transfer& t = *transfer_;
  curl_off_t total = -1, uploaded = 0;
  curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  curl_easy_getinfo(t.easy, CURLINFO_SIZE_UPLOAD_T, &uploaded);
  if (uploaded != t.uploaded) t.activity = true;
  t.uploaded = uploaded;
  downloadProgress_ = total > 0 ? std::min(1.0f, static_cast<float>(body_.size()) / static_cast<float>(total)) : 0;
  uploadProgress_ = requestBody_.empty()
                        ? 0
                        : std::min(1.0f, static_cast<float>(uploaded) / static_cast<float>(requestBody_.size()));
  SetProgress(downloadProgress_);

  if (t.activity) {
    t.lastActivity = now;
    t.activity = false;
  }
  auto seconds = [](float s) {
    std::ostringstream text;
    text << s << " s";
    return text.str();
  };
  if (options_.connectTimeout > 0 && !t.connected && now - t.started >= options_.connectTimeout)
    Fail("Connect time-out: no connection after " + seconds(options_.connectTimeout));
  else if (options_.idleTimeout > 0 && now - t.lastActivity >= options_.idleTimeout)
    Fail("Idle time-out: nothing sent or received for " + seconds(options_.idleTimeout));
}

void WebRequest::EndTransfer() {
  WebRequestPump::Remove(this, transfer_->easy);
  curl_easy_cleanup(transfer_->easy);
  curl_slist_free_all(transfer_->headers);
  transfer_.reset();
}

void WebRequest::OnHeaderLine(std::string_view line) {
  transfer_->activity = true;
  line = Trim(line);
  if (line.starts_with("HTTP/")) {
    // A new response (after a redirect or an interim status): only the last one counts.
    responseHeaders_.clear();
    size_t code = line.find(' ');
    size_t reason = code == std::string_view::npos ? code : line.find(' ', code + 1);
    reason_ = reason == std::string_view::npos ? "" : std::string(Trim(line.substr(reason + 1)));
    return;
  }
  size_t colon = line.find(':');
  if (colon == std::string_view::npos) return;
  responseHeaders_.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
  std::string key = Lower(name);
  for (auto it = responseHeaders_.rbegin(); it != responseHeaders_.rend(); ++it)
    if (Lower(it->first) == key) return it->second;
  return {};
}

void WebRequest::Abort() {
  if (transfer_) Fail("Request aborted");
}

void WebRequest::Wait() {
  while (!isDone()) {
    WebRequestPump::PumpAll();
    if (!isDone()) WebRequestPump::WaitForActivity(std::chrono::milliseconds(100));
  }
}

std::shared_ptr<Texture2D> WebRequest::texture() {
  if (!textureDecoded_ && isDone()) {
    textureDecoded_ = true;
    if (error_.empty() && !body_.empty() && Decoder()) texture_ = Decoder()(bytes());
  }
  return texture_;
}

void WebRequest::SetTextureDecoder(TextureDecoder decoder) { Decoder() = std::move(decoder); }

void WebRequest::SetCaFile(std::string path) { CaOverride() = std::move(path); }

std::string WebRequest::CaFile() {
  if (!CaOverride().empty()) return CaOverride();
  const char* env = std::getenv("ZY_CA_FILE");
  return env ? env : "";
}

void WebRequest::SetClock(std::shared_ptr<TimeSource> clock) {
  Clock() = clock ? std::move(clock) : std::make_shared<SystemTimeSource>();
}

double WebRequest::ClockNow() { return Clock()->Monotonic(); }

void WebRequest::WaitForActivity(std::chrono::milliseconds limit) { WebRequestPump::WaitForActivity(limit); }

}  // namespace Engine
