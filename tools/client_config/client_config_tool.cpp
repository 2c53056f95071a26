// client_config_tool <source.json> <DESKey.asset.json> <output> [NAME=JSON]...: writes the DES text
// form of the plain build configuration, which must be a plain JSON object, as the resource the
// program deciphers. Each NAME=JSON sets one member first (the TV build: TVMode=true).
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/crypto/des_util.h"

namespace {

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream s;
  s << in.rdbuf();
  text = s.str();
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return true;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "client_config_tool: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return Fail("usage: client_config_tool <source.json> <DESKey.asset.json> <output> [NAME=JSON]...");
  std::string source, keyText;
  if (!ReadFile(argv[1], source)) return Fail(std::string("cannot read ") + argv[1]);
  if (!ReadFile(argv[2], keyText)) return Fail(std::string("cannot read ") + argv[2]);
  try {
    nlohmann::json config = nlohmann::json::parse(source);
    if (!config.is_object()) return Fail(std::string(argv[1]) + " is not a JSON object");
    if (argc > 4) {
      for (int i = 4; i < argc; ++i) {
        std::string set = argv[i];
        size_t eq = set.find('=');
        if (eq == std::string::npos || eq == 0) return Fail("not NAME=JSON: " + set);
        config[set.substr(0, eq)] = nlohmann::json::parse(set.substr(eq + 1));
      }
      source = config.dump(1, '\t');
    }
    auto key = nlohmann::json::parse(keyText);
    std::string cipher =
        ZyPlugin::Security::DESUtil::Encrypt(source, key.at("key").get<std::string>(), key.at("iv").get<std::string>());
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out << cipher;
    if (!out.flush()) return Fail(std::string("cannot write ") + argv[3]);
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  return 0;
}
