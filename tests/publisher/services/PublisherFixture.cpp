/*
 * Runs the publisher components against a local service process and reads back what that service
 * stored. SetUp starts a fresh framework; a test may then start the service, arm faults in it, and
 * call MakeRoot to build the root object with its components. Requests move on as frames are
 * stepped, and reports and heartbeats are read straight from the service's database file.
 * Configuration, key, log and database files are kept below dataDir. StartService has to run
 * before ServiceBase or ServiceBuildInfo is used, because the address contains the port.
 */
#include "tests/publisher/services/PublisherFixture.h"

#include <fstream>
#include <thread>

#include "platform/framework/BuiltinResources.h"
#include "platform/framework/DataTableManager.h"
#include "platform/framework/Framework.h"
#include "platform/framework/UIFormLogic.h"
#include "platform/framework/UIFormManager.h"
#include "platform/framework/WebRequestService.h"
#include "publisher/services/AdComponent.h"
#include "publisher/services/HeartbeatComponent.h"
#include "publisher/services/PublisherServicesTypes.h"
#include "publisher/services/SwitchComponent.h"
#include "publisher/shell/BuiltinDataComponent.h"
#include "publisher/shell/GameEntry.h"
#include "publisher/shell/TextAsset.h"
#include "tests/support/ServiceDatabaseRows.h"

namespace KorvelGame::test {

void PublisherFixture::SetUp() {
    WorldFixture::SetUp();
    dh::Framework::Reset();
    RegisterPublisherServicesTypes();
    dh::Framework::Start();
    dh::Framework::Resource().SetRoot("publisher");
    dh::Framework::WebRequest().SetTimeout(2.0f);
    // Forms open as bare form objects: the tips form's own asset is not needed here.
    dh::Framework::UI().SetFormLoader([](const std::string& asset, dh::Transform& parent, std::string&) {
        dh::GameObject* form = dh::GameObject::Create(asset, &parent);
        form->AddComponent<dh::UIFormLogic>();
        return form;
    });
}

// The order matters. The framework is reset only after the world's teardown, so objects going down
// there still have it. The text assets go last, because the components were given plain pointers
// to them.
void PublisherFixture::TearDown() {
    dh::DesktopHost::Uninstall();
    WorldFixture::TearDown();
    dh::Framework::Reset();
    service.Stop();
    assets.clear();
}

std::filesystem::path PublisherFixture::WriteFile(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = dataDir / name;
    // Binary mode keeps line ends as given on every platform. The temporary stream is closed at
    // the end of the statement, so the file is complete when its path is returned. An existing
    // file of that name is overwritten.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

void PublisherFixture::StartService(const nlohmann::json& gameInfo, const nlohmann::json& region) {
    // Lets a test call this again with another configuration; the new process gets the same data
    // directory.
    service.Stop();
    // Port 0 asks the system for a free port, and service.Port() gives the one to use afterwards.
    std::vector<std::string> args = {"--port",         "0",
                                     "--data-dir",     (dataDir / "service").string(),
                                     "--game-info",    WriteFile("game-info.json", gameInfo.dump()).string(),
                                     "--xor-key-file", WriteFile("key.txt", std::string(Key) + "\n").string(),
                                     "--admin-routes"};
    // The default nullptr becomes a JSON null and leaves the option out, whereas an empty object
    // would still be written and passed.
    if (!region.is_null()) {
        args.push_back("--region-file");
        args.push_back(WriteFile("region.json", region.dump()).string());
    }
    // A failed ASSERT returns from this function only; the calling test goes on.
    ASSERT_TRUE(service.Start(args, (dataDir / "service.log").string())) << service.Failure();
}

void PublisherFixture::ArmFault(const std::string& route, const std::string& mode, int count, int delayMs) {
    // With the default count and delay and mode fail this ends in "&mode=fail&count=1&delay=0".
    // The values are joined without URL encoding, so route and mode must not contain "&" or "=".
    const std::string fields = "route=" + route + "&mode=" + mode + "&count=" + std::to_string(count) +
                               "&delay=" + std::to_string(delayMs);
    dh::Framework::WebRequest().PostBody(ServiceBase() + "admin/fault", fields, "application/x-www-form-urlencoded");
    // The admin answer needs no handler: the request is done once nothing is pending.
    const bool armed = StepUntil([] { return dh::Framework::WebRequest().PendingCount() == 0; }, 5.0);
    // The wait looks at the count of pending requests as a whole, not at this one alone. Its 5 s
    // limit is longer than the 2 s request timeout set in SetUp.
    ASSERT_TRUE(armed);
}

std::vector<std::string> PublisherFixture::Reports() const {
    return dh::service::DatabaseRows(
        dataDir / "service" / "service.sqlite",
        "SELECT game_id, version, ip, country, province, city, area FROM user_region ORDER BY id");
}

int PublisherFixture::HeartbeatsReceived() const {
    return static_cast<int>(
        dh::service::DatabaseRows(dataDir / "service" / "service.sqlite", "SELECT info FROM heartbeat").size());
}

nlohmann::json PublisherFixture::ServiceBuildInfo() const {
    // A braced list whose elements are all pairs starting with a string becomes a JSON object, not
    // an array.
    return {{"SwUrl", ServiceBase()}, {"UseRemoteServer", true}, {"HeartbeatCdTime", 20}};
}

TextAsset* PublisherFixture::Text(const std::string& name, const std::string& text) {
    const std::filesystem::path file = WriteFile(name + ".json", text);
    // Load is given the path without the ".json" that the file was written with.
    std::unique_ptr<dh::Object> loaded = TextAsset::Load(name, (dataDir / name).string());
    auto* asset = dynamic_cast<TextAsset*>(loaded.get());
    // Moving the unique_ptr hands over ownership but leaves the object where it is, so asset stays
    // valid until TearDown clears the list.
    assets.push_back(std::move(loaded));
    return asset;
}

void PublisherFixture::MakeRoot(const Root& setup) {
    host = dh::DesktopHost::Install(setup.host);
    root = dh::GameObject::Create("App Kernel");
    // Inactive until the components have their assets and platform, so none of them wakes half
    // configured.
    root->SetActive(false);
    root->AddComponent<GameEntry>();
    auto* data = root->AddComponent<BuiltinDataComponent>();
    data->m_BuildInfoTextAsset = Text("BuildInfo", setup.buildInfo.dump());
    data->m_MiniGameInfoTextAsset = Text("MiniGameInfo", setup.miniGameInfo.dump());
    // Called by hand while the root is still inactive, so both records are read before the other
    // components are added and woken.
    data->InitBuildInfo();
    data->InitMiniGameInfo();
    heartbeat = root->AddComponent<HeartbeatComponent>();
    switches = root->AddComponent<SwitchComponent>();
    if (!setup.switchKey.empty())
        switches->m_SwitchKeyTextAsset = Text("SwitchKey", nlohmann::json{{"KEY", setup.switchKey}}.dump());
    ads = root->AddComponent<AdComponent>();
    ads->m_CurrentGamePlatformType = setup.platform;
    root->SetActive(true);
    dh::Framework::DataTable().LoadDataTable("KorvelGame.DRUIForm", "DataTables/UIForm");
    Step();
}

}  // namespace KorvelGame::test
