/*
 * Parks the current result under three keys of the save store and later feeds it back through the
 * same static calls that a finishing run uses. The send button is visible while a result is kept,
 * so its visibility follows the stored form id. There is one slot, and saving again overwrites it.
 */
#include "online/SendResultLater.h"

#include "online/Highscores.h"
#include "online/OnlineScreens.h"
#include "online/SendHighscores.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "run/PlayerPrefsFile.h"

namespace dh {

void SendResultLater::Reflect(TypeBuilder<SendResultLater>& t) {
    t.Field("buttonRemove", &SendResultLater::buttonRemove)
        .Field("buttonSave", &SendResultLater::buttonSave)
        .Field("buttonSend", &SendResultLater::buttonSend)
        .Field("screenSend", &SendResultLater::screenSend)
        .Method("SaveResult", &SendResultLater::SaveResult)
        .Method("DeleteResult", &SendResultLater::DeleteResult)
        .Method("ShowResult", &SendResultLater::ShowResult);
}

void SendResultLater::Awake() {
    const Ref<SendResultLater> self(this);
    // Binds a button to a member function; a missing button is skipped, and a click after this
    // object is gone does nothing.
    const auto bind = [self](Button* button, void (SendResultLater::*action)()) {
        if (button)
            button->onClick.AddListener([self, action] {
                if (SendResultLater* later = self.Get()) (later->*action)();
            });
    };
    bind(buttonRemove.Get(), &SendResultLater::DeleteResult);
    bind(buttonSave.Get(), &SendResultLater::SaveResult);
    bind(buttonSend.Get(), &SendResultLater::ShowResult);
    // The form id key stands for the whole record, since the three keys are written and deleted
    // together.
    ShowSendButton(PlayerPrefsFile::HasKey(IdFormKey));
}

void SendResultLater::ShowSendButton(bool visible) {
    if (Button* send = buttonSend.Get()) send->GetGameObject().SetActive(visible);
}

// Reads the statics that SendHighscores::GameOver fills, so it has to run after that call.
void SendResultLater::SaveResult() {
    ShowSendButton(true);
    PlayerPrefsFile::SetString(IdFormKey, SendHighscores::idForm);
    PlayerPrefsFile::SetString(AddonInfoKey, SendHighscores::addonInfo);
    PlayerPrefsFile::SetInt(ScoresKey, Highscores::Scores());
    PlayerPrefsFile::Save();
}

void SendResultLater::DeleteResult() {
    ShowSendButton(false);
    PlayerPrefsFile::DeleteKey(IdFormKey);
    PlayerPrefsFile::DeleteKey(AddonInfoKey);
    PlayerPrefsFile::DeleteKey(ScoresKey);
}

// The details go in first because GameOver moves the buffer into the result. The screen opens
// last, when idForm already matches its form. The kept record stays until DeleteResult.
void SendResultLater::ShowResult() {
    SendHighscores::AddonInfo(PlayerPrefsFile::GetString(AddonInfoKey));
    SendHighscores::GameOver(PlayerPrefsFile::GetInt(ScoresKey), PlayerPrefsFile::GetString(IdFormKey));
    OnlineScreens::Show(screenSend.Get());
}

}  // namespace dh
