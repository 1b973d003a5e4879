/*
 * Fills a DeviceInfo from uname, prefers the product name from sysfs as the model, and sets what
 * is still empty to "unknown".
 */
#include "engine/DeviceInfo.h"

#include <sys/utsname.h>

#include <fstream>

namespace eng {

namespace {

// Returns an empty string when the file cannot be opened or read, so the caller keeps the
// architecture as the model.
std::string firstLine(const char* file) {
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t'))
        line.pop_back();
    return line;
}

}  // namespace

DeviceInfo machineDeviceInfo() {
    DeviceInfo info;
    utsname u{};
    // On failure the fields stay empty and the fallbacks below fill them.
    if (uname(&u) == 0) {
        info.name = u.nodename;
        info.model = u.machine;
        info.os = std::string(u.sysname) + " " + u.release;
    }
    std::string product = firstLine("/sys/class/dmi/id/product_name");
    if (!product.empty()) info.model = product;
    if (info.name.empty()) info.name = "unknown";
    if (info.model.empty()) info.model = "unknown";
    if (info.os.empty()) info.os = "unknown";
    return info;
}

}  // namespace eng
