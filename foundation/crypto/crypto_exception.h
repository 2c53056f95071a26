#pragma once
// Errors of the cipher and digest helpers; callers that must not fail catch CryptoException.
#include <stdexcept>

namespace ZyPlugin::Security {

class CryptoException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Input text that is not Base64.
class FormatException : public CryptoException {
 public:
  using CryptoException::CryptoException;
};

// The cipher refused the key, the IV or the data (bad length, weak key, failed padding check).
class CipherException : public CryptoException {
 public:
  using CryptoException::CryptoException;
};

}  // namespace ZyPlugin::Security
