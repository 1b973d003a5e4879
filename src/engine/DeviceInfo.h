#pragma once

#include <string>

namespace eng {

// What the platform says about the device, for analytics: its name, its model and its
// operating system.
struct DeviceInfo {
    std::string name;
    std::string model;
    std::string os;
};

// Read from the machine: the host name, the hardware's product name (or the processor
// architecture when the firmware does not say) and the kernel's name and release.
DeviceInfo machineDeviceInfo();

}  // namespace eng
