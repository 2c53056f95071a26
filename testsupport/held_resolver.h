#pragma once
// A stand-in for the system's name lookup (getaddrinfo) in every program that uses it: a name
// ending in ".held.test" is held, as a lookup on a dead network is, then fails; any other name
// goes to the system's resolver. Lookups run on libcurl's resolver threads, so a held one shows
// whether the frame thread ever waits for such a thread.
//
//   TestSupport::HeldResolver resolver(std::chrono::seconds(20));   // each held lookup waits 20 s at most
//   auto r = Engine::WebRequest::Get("https://backend.held.test/");
//   ... resolver.waiting()                                          // lookups held right now
//
// The destructor releases every held lookup; without a HeldResolver, held names fail at once.
#include <chrono>

namespace TestSupport {

class HeldResolver {
 public:
  static constexpr const char* kSuffix = ".held.test";

  explicit HeldResolver(std::chrono::milliseconds hold);
  ~HeldResolver();
  HeldResolver(const HeldResolver&) = delete;
  HeldResolver& operator=(const HeldResolver&) = delete;

  int waiting() const;
  // Lookups held since this object was made, finished or not.
  int started() const;
};

}  // namespace TestSupport
