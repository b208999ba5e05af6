/*
 * Prepares a world with the framework running on an assets folder under the test's data directory,
 * and writes JSON resources into it.
 */
#include "FrameworkFixture.h"

#include <fstream>

#include "platform/core/Application.h"
#include "platform/framework/Framework.h"
#include "platform/framework/FrameworkTypes.h"

namespace dh::test {

// The assets path is set before the framework starts.
void FrameworkFixture::SetUp() {
    WorldFixture::SetUp();
    RegisterFrameworkTypes();
    assetsDir = dataDir / "assets";
    std::filesystem::create_directories(assetsDir);
    Application::SetAssetsPath(assetsDir.string());
    Framework::Start();
}

void FrameworkFixture::WriteResource(const std::string& name, const std::string& text) const {
    const auto path = assetsDir / "resources" / (name + ".json");
    // The name may contain folders, as in "DataTables/Sound", so they are created first.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

}  // namespace dh::test
