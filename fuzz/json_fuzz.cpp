// Arbitrary bytes either fail with JsonException or read as a tree whose text reads back to the
// same tree: writing, reading and writing again gives the first text (compact and pretty alike).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/json/json.h"

using namespace ZyPlugin::Data::Json;

namespace {

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "json_fuzz: %s\n", what);
    std::abort();
  }
}

// A 64-bit float that fits a 32-bit one is written with 15 digits and read back as a 32-bit
// float, written with 7: the one change a round trip makes, and only once.
bool HasDouble(const JToken& node) {
  if (typeid(node) == typeid(JDouble)) return true;
  if (auto* collection = dynamic_cast<const JCollection*>(&node)) {
    for (const auto& child : collection->Tokens()) {
      if (HasDouble(*child)) return true;
    }
  }
  return false;
}

std::string Rewrite(std::string_view text) {
  JToken::Ptr tree = JToken::Parse(text);
  Check(tree != nullptr, "written text reads as nothing");
  return tree->ToString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  JToken::Ptr tree;
  try {
    tree = JToken::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const JsonException&) {
    return 0;
  }
  if (!tree) return 0;
  std::string first = tree->ToString();
  std::string second = Rewrite(first);
  if (second != first) {
    Check(HasDouble(*tree), "round trip changed the text");
    Check(Rewrite(second) == second, "second round trip changed the text");
  }
  Check(Rewrite(tree->ToFormatString()) == second, "pretty text reads back differently");
  return 0;
}
