#pragma once

#include <filesystem>
#include <string>

namespace dh::test {

// The whole content of a file.
std::string ReadBytes(const std::filesystem::path& file);

// Runs a content generator (`binary OUTDIR`) into a fresh folder of the temp directory
// named after `dirName` and this process, and returns the folder. CTest runs the tests
// of one program side by side, each in its own process, so the folders never meet.
std::filesystem::path RunGenerator(const std::string& binary, const std::string& dirName);

}  // namespace dh::test
