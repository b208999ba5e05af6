/*
 * Runs a content generator for a test and reads back the files it wrote.
 */
#include "tests/support/GeneratorRun.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace dh::test {

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path RunGenerator(const std::string& binary, const std::string& dirName) {
    const auto dir = std::filesystem::temp_directory_path() / (dirName + "-" + std::to_string(getpid()));
    // Clears what an earlier process with the same id may have left.
    std::filesystem::remove_all(dir);
    const std::string command = binary + " " + dir.string() + " > /dev/null";
    // A failure is recorded but does not stop the function, so the folder is returned either way.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return dir;
}

}  // namespace dh::test
