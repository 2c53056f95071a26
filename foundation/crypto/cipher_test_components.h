#pragma once
// Developer components that time one encryption and one decryption. They log lengths and
// elapsed time only: texts under test may be real preferences or configuration.
#include <string>

#include "engine/core/component.h"

namespace ZyPlugin::Security {

class AESTest : public Engine::Behaviour {
 public:
  std::string toEncry;
  std::string toDecry;

  // AES text form of `toEncry` with the "AESKey" asset, stored in `toDecry`.
  void Encry();
  // Then checks that the plaintext is JSON: malformed text raises JsonException.
  void Decry();
};

class DESTest : public Engine::Behaviour {
 public:
  std::string key;
  std::string iv;
  std::string toEncry;
  std::string toDecry;

  // DES text form of `toEncry` with this component's key and IV, stored in `toDecry`.
  void Encry();
  void Decry();
};

}  // namespace ZyPlugin::Security
