#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/HostActivity.h"
#include "platform/host/HostProfile.h"

namespace dh {

// Stands in for the Android host on the desktop: answers the activity's methods from a
// host profile and, like the real host, reports back later with messages to the root
// object "App Kernel", delivered at the start of a frame on the main thread.
class DesktopHost : public HostActivity {
public:
    static constexpr const char* ReceiverName = "App Kernel";
    static constexpr const char* DefaultProfile = "desktop";

    struct RecordedCall {
        std::string method;
        std::vector<std::string> args;
    };

    explicit DesktopHost(HostProfile profile);

    // Makes a simulator the host activity and hooks its messages into the current
    // world's frame. Replaces a simulator installed before.
    static std::shared_ptr<DesktopHost> Install(HostProfile profile);
    // The profile assets/host/NAME.json; on a bad profile the defaults, with an error logged.
    static std::shared_ptr<DesktopHost> InstallProfile(const std::string& name = DefaultProfile);
    static void Uninstall();

    HostCallResult Invoke(const std::string& method, const HostArgs& args, bool isStatic) override;

    // Sends the messages that are due.
    void Update();

    const HostProfile& Profile() const { return profile; }
    // Every call that reached a method, in order.
    const std::vector<RecordedCall>& Calls() const { return calls; }
    int PendingMessages() const { return static_cast<int>(outbox.size()); }

private:
    struct Method {
        std::string signature;  // one letter per argument: s string, b bool, i int
        std::function<HostValue(const HostArgs&)> run;
    };
    struct Message {
        float due;  // unscaled time
        std::string method, text;
    };
    void AddMethods();
    void Post(const std::string& after, const std::string& message, const std::string& text);
    // Takes a message that is not sent yet out of the outbox; false when there is none.
    bool Withdraw(const std::string& message);

    HostProfile profile;
    std::map<std::string, Method> methods;
    std::vector<RecordedCall> calls;
    std::vector<Message> outbox;
};

}  // namespace dh
