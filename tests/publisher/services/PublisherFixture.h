#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/host/DesktopHost.h"
#include "publisher/services/GamePlatform.h"
#include "tests/support/ServiceProcess.h"
#include "tests/support/WorldFixture.h"

namespace KorvelGame {

class AdComponent;
class HeartbeatComponent;
class SwitchComponent;
class TextAsset;

namespace test {

// A root object "App Kernel" with the framework, the built-in records and the publisher
// components, a desktop host behind the Android bridge, and the local service when a
// test starts it.
class PublisherFixture : public dh::test::WorldFixture {
public:
    static constexpr const char* Key = "Dh-Swé1tch-K3y!";

protected:
    struct Root {
        nlohmann::json buildInfo = nlohmann::json::object();
        nlohmann::json miniGameInfo = nlohmann::json::object();
        GamePlatform platform = GamePlatform::Android;
        dh::HostProfile host;
        std::string switchKey = Key;  // the key setting; empty: none
    };

    void SetUp() override;
    void TearDown() override;

    // The service on a configuration of the test's own ("${SERVICE}" is its address).
    void StartService(const nlohmann::json& gameInfo, const nlohmann::json& region = nullptr);
    std::string ServiceBase() const { return "http://127.0.0.1:" + std::to_string(service.Port()) + "/"; }
    // Arms a fault of the service: route, mode fail|delay|garble, count, delay in ms.
    void ArmFault(const std::string& route, const std::string& mode, int count = 1, int delayMs = 0);
    // Rows of the service's user region reports, "id|version|ip|country|province|city|area".
    std::vector<std::string> Reports() const;
    int HeartbeatsReceived() const;

    // Build info pointing at the service (SwUrl, remote server on).
    nlohmann::json ServiceBuildInfo() const;
    void MakeRoot(const Root& root);

    std::filesystem::path WriteFile(const std::string& name, const std::string& text) const;

    dh::GameObject* root = nullptr;
    SwitchComponent* switches = nullptr;
    HeartbeatComponent* heartbeat = nullptr;
    AdComponent* ads = nullptr;
    std::shared_ptr<dh::DesktopHost> host;
    dh::service::ServiceProcess service;

private:
    TextAsset* Text(const std::string& name, const std::string& text);
    std::vector<std::unique_ptr<dh::Object>> assets;
};

}  // namespace test
}  // namespace KorvelGame
