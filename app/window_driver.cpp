/*
 * Keeps a factory for each driver name, so that a driver is built only when CreateWindowDriver
 * asks for it.
 */
#include "app/window_driver.h"

#include <map>

namespace App {
namespace {

// Built at the first call, so drivers in other .cpp files can register during static
// initialisation in whatever order those files come.
std::map<std::string, WindowDriverFactory>& Drivers() {
  static std::map<std::string, WindowDriverFactory> d;
  return d;
}

// No window: events come from nowhere, nothing is presented.
class NullDriver : public WindowDriver {
 public:
  bool Open(const Options& o) override {
    // A frame count, such as 3, steps a fixed time; a negative one follows the real clock.
    realTime_ = o.frames < 0;
    return true;
  }
  bool PumpEvents() override { return true; }
  void EndFrame() override {}
  bool Close() override { return true; }
  bool realTime() const override { return realTime_; }

 private:
  bool realTime_ = true;
};

[[maybe_unused]] const bool kNull = RegisterWindowDriver("null", [] { return std::make_unique<NullDriver>(); });

}  // namespace

bool RegisterWindowDriver(const std::string& name, WindowDriverFactory factory) {
  // A second registration under the same name replaces the first.
  Drivers()[name] = std::move(factory);
  return true;
}

std::unique_ptr<WindowDriver> CreateWindowDriver(const std::string& name) {
  auto it = Drivers().find(name);
  return it == Drivers().end() ? nullptr : it->second();
}

}  // namespace App
