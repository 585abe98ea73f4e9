// The device of this run.
#include "engine/platform/Device.h"

#include <sys/utsname.h>

#include <utility>

namespace engine {

namespace {

// Keeps one process-wide device description, filled from uname on first use, for example "Linux
// 6.1.0". If uname fails the description stays empty. Scoped replacements swap the shared value
// and put it back on destruction.
DeviceInfo Desktop() {
    DeviceInfo info;
    utsname name{};
    if (uname(&name) == 0) {
        info.OperatingSystem = std::string(name.sysname) + " " + name.release;
    }
    return info;
}

DeviceInfo& Current() {
    static DeviceInfo device = Desktop();
    return device;
}

}  // namespace

const DeviceInfo& CurrentDevice() {
    return Current();
}

// Nested replacements must end in reverse order, since each restores the value it found.
ScopedDevice::ScopedDevice(DeviceInfo device) : m_previous(std::exchange(Current(), std::move(device))) {}

ScopedDevice::~ScopedDevice() {
    Current() = std::move(m_previous);
}

}  // namespace engine
