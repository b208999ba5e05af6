#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/ServiceProcess.h"

namespace dh::service {

// A fresh data directory with a key and game info of the test's own, and the service
// running on them.
class ServiceFixture : public ::testing::Test {
public:
    static constexpr const char* Key = "Zk8-q2Lw!x7Rt0p";
    static constexpr int ScoreAddend = 7319;

protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path WriteFile(const std::string& name, const std::string& text) const;
    // Starts the service on the files written so far (or the ones named in extra), with
    // its admin routes.
    void StartService(const std::vector<std::string>& extra = {});
    httplib::Client Client() const;
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(service.Port()) + "/"; }

    std::filesystem::path dir;
    std::filesystem::path gameInfoFile, keyFile, addendFile;
    ServiceProcess service;
};

}  // namespace dh::service
