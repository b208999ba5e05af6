#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ServiceFixture.h"
#include "tests/support/PostgresCluster.h"

namespace dh::service {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class StoreCommandLineTest : public ServiceFixture {};

TEST_F(StoreCommandLineTest, ADatabaseThatCannotBeUsedStopsTheStartWithAMessage) {
    struct Case {
        std::string database;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        {"", 2, "--database needs a value"},
        // Port 1 is closed on loopback; the password must never reach the log.
        {"postgresql://deadhall:s3cret-word@127.0.0.1:1/board", 1, "cannot connect to the database"},
        {"postgres://deadhall:s3cret-word@127.0.0.1:1/board?connect_timeout=1", 1, "cannot connect to the database"},
        {(dir / "no-such-folder" / "board.sqlite").string(), 1, "cannot open database"},
    };
    for (const Case& c : cases) {
        const ProcessResult run = ServiceProcess::Run({"--port", "0", "--data-dir", (dir / "data").string(),
                                                       "--game-info", gameInfoFile.string(), "--xor-key-file",
                                                       keyFile.string(), "--database", c.database});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.database;
        EXPECT_THAT(run.err, HasSubstr(c.message)) << c.database;
        EXPECT_THAT(run.err, Not(HasSubstr("s3cret-word")));
        EXPECT_THAT(run.out, Not(HasSubstr("listening")));
    }
}

TEST_F(StoreCommandLineTest, TheNamedDatabaseIsTheOneUsed) {
    std::string error;
    const std::string postgres = test::SharedDatabase(error);
    ASSERT_FALSE(postgres.empty()) << error;
    for (const std::string& database : {(dir / "elsewhere.sqlite").string(), postgres}) {
        StartService({"--database", database});
        httplib::Client client = Client();
        ASSERT_TRUE(client.Post("/admin/version", httplib::Params{{"game", "room"}, {"version", "2.0"}, {"url", "u"}}));
        service.Stop();
        // A second start on the same database still knows the published version.
        StartService({"--database", database});
        const auto answer = Client().Post("/version", httplib::Params{{"game", "room"}, {"version", "1.0"}});
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->body, "version:2.0;u") << database;
        service.Stop();
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "elsewhere.sqlite"));
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "service.sqlite"));
}

}  // namespace
}  // namespace dh::service
