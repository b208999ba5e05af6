/*
 * Gives each test a temporary directory with its own key, addend and game info files, and a
 * service process started on them when the test asks for it. Files must be written before
 * StartService, and TearDown ends the process before deleting the directory.
 */
#include "ServiceFixture.h"

#include <cstdlib>
#include <fstream>

namespace dh::service {

void ServiceFixture::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "deadhall-service-XXXXXX").string();
    // mkdtemp replaces the X's inside the string, so dir can be taken from it only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    // The line end is not part of the key, which must be exactly 15 units long.
    keyFile = WriteFile("key.txt", std::string(Key) + "\n");
    addendFile = WriteFile("addend.txt", std::to_string(ScoreAddend) + "\n");
    gameInfoFile = WriteFile("game-info.json", R"({"ok": 1, "ivc": 1, "url": "${SERVICE}region"})");
}

void ServiceFixture::TearDown() {
    service.Stop();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

std::filesystem::path ServiceFixture::WriteFile(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = dir / name;
    // The temporary stream closes at the end of this statement, so the text is on disk when the
    // service reads it.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

void ServiceFixture::StartService(const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"--port",
                                     "0",
                                     "--data-dir",
                                     (dir / "data").string(),
                                     "--game-info",
                                     gameInfoFile.string(),
                                     "--xor-key-file",
                                     keyFile.string(),
                                     "--score-addend-file",
                                     addendFile.string(),
                                     "--admin-routes"};
    // Extra options go last because a repeated option overrides the earlier one; tests replace the
    // game info that way. Port 0 lets the system choose a free port, which service.Port() then
    // tells.
    args.insert(args.end(), extra.begin(), extra.end());
    ASSERT_TRUE(service.Start(args, (dir / "service.log").string())) << service.Failure();
}

httplib::Client ServiceFixture::Client() const {
    httplib::Client client("127.0.0.1", service.Port());
    client.set_connection_timeout(std::chrono::seconds(5));
    client.set_read_timeout(std::chrono::seconds(5));
    return client;
}

}  // namespace dh::service
