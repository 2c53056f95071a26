#pragma once
// Opens web addresses in the system browser.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class UrlOpener {
 public:
  // Only http and https addresses with a host and no blanks or control bytes are opened;
  // anything else is refused with a warning. The address is logged and handed to xdg-open
  // as one argument, without a shell. True when the browser was started (or recorded).
  static bool OpenURL(std::string_view url);
};

// While alive, OpenURL records accepted addresses here instead of starting a browser.
class UrlCapture {
 public:
  UrlCapture();
  ~UrlCapture();
  UrlCapture(const UrlCapture&) = delete;
  UrlCapture& operator=(const UrlCapture&) = delete;

  const std::vector<std::string>& Urls() const { return urls_; }

 private:
  friend class UrlOpener;
  std::vector<std::string> urls_;
};

}  // namespace Engine
