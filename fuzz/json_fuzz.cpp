// Arbitrary bytes either fail with JsonException or read as a tree whose written text reads back
// to the same tree (see round_trip_check.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "foundation/json/round_trip_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string fault =
      ZyPlugin::Data::Json::RoundTripCheck::Fault(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!fault.empty()) {
    std::fprintf(stderr, "json_fuzz: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
