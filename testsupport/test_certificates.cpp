/*
 * Builds two certificate authorities in memory and signs three server certificates with them: a
 * good one, one for a different host and one from an authority that clients do not know. All of it
 * runs once, in the constructor behind the function-local static in Get(), and the results are
 * kept as PEM text. The first authority's certificate is also written to a temporary file, because
 * clients load it by path. A failed Check throws out of the constructor, which leaves the static
 * unset, so the next Get() starts again.
 */
#include "testsupport/test_certificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace TestSupport {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Cert = std::unique_ptr<X509, decltype(&X509_free)>;

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificates: ") + what);
}

Key NewKey() {
  Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  Check(key != nullptr, "key generation");
  return key;
}

// The context needs both certificates because the "hash" and "keyid" values are computed from
// them. X509_add_ext stores a copy, so ext is still owned here and must be freed.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  Check(ext != nullptr, "extension");
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

// issuer == nullptr makes a self-signed CA.
Cert NewCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
                    const char* subjectAltName) {
  static long serial = 1;
  Cert cert(X509_new(), X509_free);
  // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial++);
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -24L * 3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 30L * 24 * 3600);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1,
                             -1, 0);
  X509* signer = issuer ? issuer : cert.get();
  X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
  // The order matters. This hashes the public key set above, and for a self-signed certificate the
  // next line reads the identifier back from the same certificate; "keyid:always" fails without
  // it.
  AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
  AddExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
  if (!issuer) {
    AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    AddExtension(cert.get(), signer, NID_basic_constraints, "CA:FALSE");
    AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
    AddExtension(cert.get(), signer, NID_subject_alt_name, subjectAltName);
  }
  // Signing comes last because the signature covers all the fields above. X509_sign returns the
  // signature's size, hence the comparison with 0.
  Check(X509_sign(cert.get(), issuer ? issuerKey : key, EVP_sha256()) > 0, "signing");
  return cert;
}

template <class F>
std::string ToPem(F write) {
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
  Check(write(bio.get()) == 1, "PEM output");
  char* data = nullptr;
  long n = BIO_get_mem_data(bio.get(), &data);
  // The memory BIO owns these bytes, so they are copied before it is freed.
  return std::string(data, static_cast<size_t>(n));
}

std::string CertPem(X509* c) {
  return ToPem([c](BIO* b) { return PEM_write_bio_X509(b, c); });
}
std::string KeyPem(EVP_PKEY* k) {
  return ToPem([k](BIO* b) { return PEM_write_bio_PrivateKey(b, k, nullptr, nullptr, 0, nullptr, nullptr); });
}

KeyAndCertificate Leaf(X509* ca, EVP_PKEY* caKey, const char* subjectAltName) {
  Key key = NewKey();
  Cert cert = NewCertificate(key.get(), "loopback test server", ca, caKey, subjectAltName);
  return {KeyPem(key.get()), CertPem(cert.get())};
}

}  // namespace

const TestCertificates& TestCertificates::Get() {
  static TestCertificates certificates;
  return certificates;
}

TestCertificates::TestCertificates() {
  Key caKey = NewKey();
  Cert ca = NewCertificate(caKey.get(), "loopback test CA", nullptr, nullptr, nullptr);
  Key rogueKey = NewKey();
  // Same name as the first CA but another key, so matching the issuer by name alone cannot make
  // its leaf pass.
  Cert rogue = NewCertificate(rogueKey.get(), "loopback test CA", nullptr, nullptr, nullptr);

  trusted = Leaf(ca.get(), caKey.get(), "IP:127.0.0.1,DNS:localhost");
  wrongHost = Leaf(ca.get(), caKey.get(), "DNS:elsewhere.invalid");
  unknownIssuer = Leaf(rogue.get(), rogueKey.get(), "IP:127.0.0.1,DNS:localhost");

  std::string pattern = (std::filesystem::temp_directory_path() / "zy-test-ca-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so pattern holds the real folder name afterwards.
  Check(mkdtemp(pattern.data()) != nullptr, "temporary folder");
  dir_ = pattern;
  caFile_ = dir_ + "/ca.pem";
  std::ofstream(caFile_) << CertPem(ca.get());
}

TestCertificates::~TestCertificates() {
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

}  // namespace TestSupport
