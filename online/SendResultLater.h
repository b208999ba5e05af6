#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Button;
class GameObject;

// Keeps a finished run's result in the save store, so it can be submitted another time.
class SendResultLater : public Behaviour {
public:
    static constexpr const char* IdFormKey = "resultLater.idForm";
    static constexpr const char* AddonInfoKey = "resultLater.addonStringInfo";
    static constexpr const char* ScoresKey = "resultLater.scores";
    static constexpr const char* NameKey = "resultLater.name";

    Ref<Button> buttonRemove;
    Ref<Button> buttonSave;
    Ref<Button> buttonSend;
    // The submission screen that the kept result opens.
    Ref<GameObject> screenSend;
    // Shown once the result is kept, in place of the save button.
    Ref<GameObject> savedNotice;

    static void Reflect(TypeBuilder<SendResultLater>& t);

    void SaveResult();
    void DeleteResult();
    void ShowResult();
    // Forgets the kept result once the service has taken that same result.
    void ForgetSent();

protected:
    void Awake() override;

private:
    void ShowSendButton(bool visible);
    void ShowKept(bool kept);
};

}  // namespace dh
