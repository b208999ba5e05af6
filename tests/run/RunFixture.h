#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "run/RunTypes.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {

// A fresh world with the run layer registered and its statics reset, plus helpers to
// read and write the save file directly.
class RunFixture : public WorldFixture {
public:
    // "k7" style keys for filling the table.
    static std::string NumberedKey(const std::string& prefix, int i);

protected:
    void SetUp() override;

    std::filesystem::path SavePath() const;
    void WriteSaveFile(const std::string& bytes) const;
    std::string ReadSaveFile() const;
    // The file's lines, each unscrambled.
    std::vector<std::string> SavedLines() const;
    // Forgets the loaded table, as a restart of the application does.
    void Restart() const;
};

}  // namespace dh::test
