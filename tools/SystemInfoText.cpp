#include "tools/SystemInfoText.h"

namespace tools {

std::string ProcessorName(std::uint32_t processorType) {
    switch (processorType) {
        case 386: return "Intel 386";
        case 486: return "Intel 486";
        case 860: return "Intel 860";
        case 2000: return "MIPS R2000";
        case 3000: return "MIPS R3000";
        case 4000: return "MIPS R4000";
        case 21064: return "Alpha";
        // Every x86 processor since the Pentium reports 586, also to a 32-bit program on x64.
        case 586: return "x86 (Pentium or later)";
        case 2200: return "Itanium (IA-64)";
        case 8664: return "x64 (AMD64)";
        default: return "Unknown Type";
    }
}

std::string KilobyteText(std::uint64_t bytes) { return std::to_string(bytes / 1024) + "K"; }

}  // namespace tools
