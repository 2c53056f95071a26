#include "native/device_identity.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/utsname.h>

#include <cstdio>
#include <fstream>

namespace Native {

std::string DerivedDeviceId(const std::string& machineId, const std::string& salt) {
  if (machineId.empty()) return "";
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  HMAC(EVP_sha256(), salt.data(), static_cast<int>(salt.size()),
       reinterpret_cast<const unsigned char*>(machineId.data()), machineId.size(), mac, &len);
  std::string out;
  char hex[3];
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    std::snprintf(hex, sizeof hex, "%02x", mac[i]);
    out += hex;
  }
  return out;
}

std::string MachineId() {
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::ifstream in(path);
    std::string id;
    if (in >> id && !id.empty()) return id;
  }
  return "";
}

nlohmann::json MachineDeviceInfo() {
  utsname u{};
  uname(&u);
  return {{"os", u.sysname}, {"osVersion", u.release}, {"model", u.machine}, {"manufacturer", "desktop"}};
}

}  // namespace Native
