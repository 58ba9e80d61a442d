#pragma once

namespace lmk {

// Why a port did not open, for the user to put right: the open itself only says it failed.
enum class PortFailure {
  kNone,
  kNoPortChosen,      // the number is outside Com 1..16: no port in the list
  kNoDevice,          // nothing at the device's name, a link to nothing, no hardware behind it
  kNoPermission,      // the user may not read and write the device
  kBusy,              // another program holds the device
  kNotSerial,         // the device is no terminal (a plain file, /dev/null, a folder)
  kUnsupportedSpeed,  // the device does not take the chosen rate
  kOpenFailed,        // the device would not open for another reason
  kSetupFailed,       // it opened, but its line settings could not be read or set
};

}  // namespace lmk
