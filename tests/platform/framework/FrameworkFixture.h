#pragma once

#include <filesystem>
#include <string>

#include "tests/support/WorldFixture.h"

namespace dh::test {

// A world with the framework started and an assets folder of its own, so tests can
// write the built-in resources they read.
class FrameworkFixture : public WorldFixture {
protected:
    void SetUp() override;
    // Writes assets/resources/NAME.json.
    void WriteResource(const std::string& name, const std::string& text) const;

    std::filesystem::path assetsDir;
};

}  // namespace dh::test
