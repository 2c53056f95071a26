#pragma once
// Certificates for loopback TLS servers, made once per test process (P-256 keys, valid from a
// day ago for 30 days). Clients trust exactly the test CA through caFile().
#include <string>

namespace TestSupport {

struct KeyAndCertificate {
  std::string keyPem;
  std::string certificatePem;
};

class TestCertificates {
 public:
  static const TestCertificates& Get();

  // PEM file of the test CA, in a temporary folder removed when the process ends.
  const std::string& caFile() const { return caFile_; }

  KeyAndCertificate trusted;        // for 127.0.0.1 and localhost, signed by the test CA
  KeyAndCertificate wrongHost;      // signed by the test CA, but for another host only
  KeyAndCertificate unknownIssuer;  // for 127.0.0.1, signed by a CA nobody trusts

 private:
  TestCertificates();
  ~TestCertificates();
  std::string dir_;
  std::string caFile_;
};

}  // namespace TestSupport
