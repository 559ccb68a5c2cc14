// Texts of the system information dialog.
#pragma once
#include <cstdint>
#include <string>

namespace tools {

// The processor's name by the system's processor type. The classic types keep their old names;
// the types of today's machines get theirs, so that no processor is shown as unknown.
std::string ProcessorName(std::uint32_t processorType);

// "%luK": a byte count in whole kilobytes.
std::string KilobyteText(std::uint64_t bytes);

}  // namespace tools
