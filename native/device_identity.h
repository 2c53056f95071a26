#pragma once
// What the desktop tells about the machine in place of a phone's device data.
#include <nlohmann/json.hpp>
#include <string>

namespace Native {

// A UUID-shaped id, stable for one machine and salt, derived from the machine id by HMAC-SHA256 so
// the machine id itself is never handed out. "" when the machine has no id.
std::string DerivedDeviceId(const std::string& machineId, const std::string& salt);
// The machine id from /etc/machine-id or /var/lib/dbus/machine-id; "" when neither can be read.
std::string MachineId();
// {"os", "osVersion", "model", "manufacturer"} of this machine.
nlohmann::json MachineDeviceInfo();

}  // namespace Native
