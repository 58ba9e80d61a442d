#pragma once

#include <cstdint>
#include <string>

namespace lmk::sim {

// The rate the program has set on its side of the pseudo-terminal, read through the master
// (on Linux a master's settings are its slave's); 0 when it cannot be read or is no rate of
// the table here.
int ProgramLineRate(int masterFd);

// Whether `baud` is a rate of the table here (the usual serial rates, 300 .. 921600).
bool KnownLineRate(int baud);
// The table's rates, for a refusal to name them.
std::string KnownLineRates();

// A byte sent at one rate and sampled at another: what the receiver makes of it, mostly
// the idle line's ones. Never STX or ETX, so it never frames, and nothing of a password
// can be read back from it.
inline std::uint8_t Garbled(std::uint8_t byte) { return (byte & 0x80) != 0 ? 0xF8 : 0xFF; }

}  // namespace lmk::sim
