#pragma once
// Shared by the fuzz targets: one engine for the whole run and a scratch folder for
// readers that work on files.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace eng {
class Engine;
}

namespace fuzz {

// Made on first use, with its persistent folder under the scratch folder, and the log
// kept quiet (every refused input would otherwise print a line).
eng::Engine& SharedEngine();
// A folder of this process's own; emptied by each call.
const std::filesystem::path& FreshScratch();
std::string_view AsText(const uint8_t* data, size_t size);

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
