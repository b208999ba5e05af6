/*
 * Checks loading of data tables and configuration values from JSON resources. Each loading test
 * writes a resource, subscribes an Outcomes object to the load events, asks for the load and steps
 * the world, since results are reported through events in a later update and not by the call. Then
 * it compares the reported names, messages and user data with what the table or the config store
 * holds. A file that is unusable as a whole gives a failure event, while single broken rows are
 * logged and skipped and the load still succeeds.
 */
#include "platform/framework/DataTableManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "platform/core/GameObject.h"
#include "platform/framework/AssetLoadEventArgs.h"
#include "platform/framework/ConfigStore.h"
#include "platform/framework/EventPool.h"
#include "platform/framework/Framework.h"

namespace dh::test {
namespace {

// Reflect ties the JSON keys to the members; a key left out of a row leaves the member at the
// default given here.
struct DRSoundRow {
    int Id = 0;
    std::string AssetName;
    float Volume = 1.0f;
    static void Reflect(RecordFields<DRSoundRow>& f) {
        f.Field("Id", &DRSoundRow::Id).Field("AssetName", &DRSoundRow::AssetName).Field("Volume", &DRSoundRow::Volume);
    }
};

// What the loads reported, and to whom.
struct Outcomes {
    // Entries at the same index of failed and messages belong to the same event.
    std::vector<std::string> loaded, failed, messages;
    // Filled by successes and failures alike, in the order the events arrive.
    std::vector<Object*> owners;
    // The handlers hold this, so the object must stay where it was built for as long as these
    // events are delivered. Build it before the step that delivers the results, or they are
    // missed.
    explicit Outcomes(EventPool& events) {
        events.Subscribe<AssetLoadSuccessEventArgs>([this](Object*, const AssetLoadSuccessEventArgs& e) {
            loaded.push_back(e.assetName);
            owners.push_back(UserDataObject(e.userData));
        });
        events.Subscribe<AssetLoadFailureEventArgs>([this](Object*, const AssetLoadFailureEventArgs& e) {
            failed.push_back(e.assetName);
            messages.push_back(e.errorMessage);
            owners.push_back(UserDataObject(e.userData));
        });
    }
};

class DataTableManagerTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        DataTableManager::RegisterRowType<DRSoundRow>("Test.DRSound");
        owner = GameObject::Create("owner");
    }
    GameObject* owner = nullptr;
};

TEST_F(DataTableManagerTest, ATableLoadsFromItsResourceAndIsReportedWithTheUserData) {
    WriteResource("DataTables/Sound", R"([{"Id": 10001, "AssetName": "press", "Volume": 0.5},
                                          {"Id": 10002, "AssetName": "open"}])");
    Outcomes outcomes(Framework::Event());
    Framework::DataTable().LoadDataTable("Test.DRSound", "DataTables/Sound", static_cast<Object*>(owner));
    EXPECT_TRUE(outcomes.loaded.empty()) << "reported in a later update";
    Step();
    EXPECT_EQ(outcomes.loaded, (std::vector<std::string>{"DataTables/Sound"}));
    EXPECT_EQ(outcomes.owners, (std::vector<Object*>{owner}));
    const DataTable<DRSoundRow>* table = Framework::DataTable().GetDataTable<DRSoundRow>();
    // Stops the test here on null, because the lines below read through the pointer.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Count(), 2);
    ASSERT_NE(table->GetDataRow(10001), nullptr);
    EXPECT_EQ(table->GetDataRow(10001)->AssetName, "press");
    EXPECT_FLOAT_EQ(table->GetDataRow(10001)->Volume, 0.5f);
    EXPECT_FLOAT_EQ(table->GetDataRow(10002)->Volume, 1.0f) << "a missing key keeps the default";
    // An id that is not in the table gives null, not an error.
    EXPECT_EQ(table->GetDataRow(3), nullptr);
}

// One way for a whole table to be unusable. The name becomes part of the test's name; message is a
// fragment that the reported error must contain.
struct BadTable {
    const char* name;
    const char* text;  // null: no file at all
    const char* message;
};

class DataTableFailureTest : public DataTableManagerTest, public ::testing::WithParamInterface<BadTable> {};

TEST_P(DataTableFailureTest, ABadTableIsReportedAsFailureAndNotKept) {
    const BadTable& bad = GetParam();
    if (bad.text) WriteResource("DataTables/Sound", bad.text);
    Outcomes outcomes(Framework::Event());
    Framework::DataTable().LoadDataTable("Test.DRSound", "DataTables/Sound", static_cast<Object*>(owner));
    Step();
    // An ASSERT, because messages[0] below would read past the end of an empty list if no failure
    // came.
    ASSERT_EQ(outcomes.failed, (std::vector<std::string>{"DataTables/Sound"}));
    EXPECT_NE(outcomes.messages[0].find(bad.message), std::string::npos) << outcomes.messages[0];
    EXPECT_EQ(outcomes.owners, (std::vector<Object*>{owner}));
    // A failed load must not leave an empty or half-filled table behind.
    EXPECT_FALSE(Framework::DataTable().HasDataTable<DRSoundRow>());
}

// The second text breaks off inside the array, so it fails in parsing; the third is valid JSON of
// the wrong shape. The last argument builds the test names, which have to be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, DataTableFailureTest,
                         ::testing::Values(BadTable{"missing", nullptr, "not found"},
                                           BadTable{"broken", "[{\"Id\": 1,", "not valid JSON"},
                                           BadTable{"notArray", "{\"Id\": 1}", "expected an array of rows"}),
                         [](const ::testing::TestParamInfo<BadTable>& param) { return std::string(param.param.name); });

TEST_F(DataTableManagerTest, BrokenRowsAreReportedWithTableAndRowAndSkipped) {
    // Rows count from 0. Rows 0 and 4 are good; row 1 has a misspelt key, row 2 a string as its
    // id, and row 3 repeats the id of row 0.
    WriteResource("DataTables/Sound", R"([{"Id": 1, "Volume": 0.5}, {"Id": 2, "Volum": 2}, {"Id": "three"},
                                          {"Id": 1, "AssetName": "again"}, {"Id": 4}])");
    Outcomes outcomes(Framework::Event());
    Framework::DataTable().LoadDataTable("Test.DRSound", "DataTables/Sound");
    Step();
    EXPECT_EQ(outcomes.loaded, (std::vector<std::string>{"DataTables/Sound"}));
    const DataTable<DRSoundRow>* table = Framework::DataTable().GetDataTable<DRSoundRow>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Count(), 2);
    // Still empty, so the first row with an id wins and the later "again" is dropped.
    EXPECT_EQ(table->GetDataRow(1)->AssetName, "");
    EXPECT_TRUE(table->HasDataRow(4));
    for (const char* row : {"row 1", "unknown field 'Volum'", "row 2", "row 3", "id 1 given twice"})
        EXPECT_TRUE(log->Contains(LogLevel::Error, row)) << row;
    // One message for each of the three bad rows, and each names the file.
    EXPECT_EQ(log->Count("Sound.json"), 3);
}

TEST_F(DataTableManagerTest, AnUnknownRowClassOrAPathOutsideTheResourcesFails) {
    // A valid table, so the first failure below can come from the row class alone.
    WriteResource("DataTables/Sound", "[]");
    Outcomes outcomes(Framework::Event());
    Framework::DataTable().LoadDataTable("Test.DRNothing", "DataTables/Sound");
    // Refused for its form, as the message checked below shows. Both failures arrive in one
    // update, in the order of the requests.
    Framework::DataTable().LoadDataTable("Test.DRSound", "../../etc/passwd");
    Step();
    ASSERT_EQ(outcomes.failed.size(), 2u);
    EXPECT_NE(outcomes.messages[0].find("no row class Test.DRNothing"), std::string::npos);
    EXPECT_NE(outcomes.messages[1].find("not a relative path"), std::string::npos);
}

TEST_F(DataTableManagerTest, ConfigValuesLoadWithTheirTypes) {
    WriteResource("Configs/DefaultConfig", R"({"Scene.Menu": 1, "Game.Speed": 1.5, "Name": "x", "On": true})");
    Outcomes outcomes(Framework::Event());
    ConfigStore& config = Framework::Config();
    config.LoadConfig("Configs/DefaultConfig", static_cast<Object*>(owner));
    Step();
    EXPECT_EQ(outcomes.loaded, (std::vector<std::string>{"Configs/DefaultConfig"}));
    // The dot is part of a flat key; it does not lead into a nested object.
    EXPECT_EQ(config.GetInt("Scene.Menu"), 1);
    EXPECT_FLOAT_EQ(config.GetFloat("Game.Speed"), 1.5f);
    EXPECT_EQ(config.GetString("Name"), "x");
    EXPECT_TRUE(config.GetBool("On"));
    // A value that is no number gives the caller's fallback, here -1.
    EXPECT_EQ(config.GetInt("Name", -1), -1);
    EXPECT_FALSE(config.AddConfig("Scene.Menu", 2)) << "existing values are not replaced";
}

TEST_F(DataTableManagerTest, AConfigThatIsNotAnObjectFails) {
    // Valid JSON, but an array has no keys to store values under, so the whole load fails and the
    // store stays empty.
    WriteResource("Configs/DefaultConfig", "[1, 2]");
    Outcomes outcomes(Framework::Event());
    Framework::Config().LoadConfig("Configs/DefaultConfig");
    Step();
    EXPECT_EQ(outcomes.failed, (std::vector<std::string>{"Configs/DefaultConfig"}));
    EXPECT_EQ(Framework::Config().Count(), 0);
}

}  // namespace
}  // namespace dh::test
