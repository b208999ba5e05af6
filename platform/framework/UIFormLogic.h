#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/framework/UserData.h"

namespace dh {

// The component at the root of a UI form asset. The form manager opens and closes it.
class UIFormLogic : public Behaviour {
public:
    int SerialId() const { return serialId; }
    const std::string& UIFormAssetName() const { return assetName; }
    const std::string& UIGroupName() const { return groupName; }
    bool IsOpen() const { return open; }

    // Closes this form through the form manager.
    void Close();

protected:
    // OnInit runs once per form instance, before its first OnOpen.
    virtual void OnInit(const UserData&) {}
    virtual void OnOpen(const UserData&) {}
    virtual void OnClose(bool /*isShutdown*/, const UserData&) {}

private:
    friend class UIFormManager;
    int serialId = 0;
    std::string assetName;
    std::string groupName;
    bool open = false;
};

}  // namespace dh
