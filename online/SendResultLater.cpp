/*
 * Stores one finished run's form id, details, score and name in the save store, and later replays
 * them through the same SendHighscores calls a live run uses, so the form treats them as a run
 * that has just ended. The form id key doubles as the sign that a result is kept. ForgetSent
 * clears the store once the pending result equals the kept one.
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
        .Field("savedNotice", &SendResultLater::savedNotice)
        .Method("SaveResult", &SendResultLater::SaveResult)
        .Method("DeleteResult", &SendResultLater::DeleteResult)
        .Method("ShowResult", &SendResultLater::ShowResult)
        .Method("ForgetSent", &SendResultLater::ForgetSent);
}

void SendResultLater::Awake() {
    const Ref<SendResultLater> self(this);
    const auto bind = [self](Button* button, void (SendResultLater::*action)()) {
        if (button)
            button->onClick.AddListener([self, action] {
                if (SendResultLater* later = self.Get()) (later->*action)();
            });
    };
    bind(buttonRemove.Get(), &SendResultLater::DeleteResult);
    bind(buttonSave.Get(), &SendResultLater::SaveResult);
    bind(buttonSend.Get(), &SendResultLater::ShowResult);
    ShowSendButton(PlayerPrefsFile::HasKey(IdFormKey));
    ShowKept(false);
}

void SendResultLater::ShowSendButton(bool visible) {
    if (Button* send = buttonSend.Get()) send->GetGameObject().SetActive(visible);
}

// Hides the save button when a result is kept, but does not bring it back when kept is false.
void SendResultLater::ShowKept(bool kept) {
    if (GameObject* notice = savedNotice.Get()) notice->SetActive(kept);
    if (kept && buttonSave) buttonSave->GetGameObject().SetActive(false);
}

// There is a single slot, so saving again replaces the earlier result. The playing time is not
// stored.
void SendResultLater::SaveResult() {
    ShowSendButton(true);
    ShowKept(true);
    PlayerPrefsFile::SetString(IdFormKey, SendHighscores::IdForm());
    PlayerPrefsFile::SetString(AddonInfoKey, SendHighscores::AddonInfo());
    PlayerPrefsFile::SetInt(ScoresKey, Highscores::Scores());
    PlayerPrefsFile::SetString(NameKey, SendHighscores::EnteredName());
    PlayerPrefsFile::Save();
}

void SendResultLater::DeleteResult() {
    ShowSendButton(false);
    PlayerPrefsFile::DeleteKey(IdFormKey);
    PlayerPrefsFile::DeleteKey(AddonInfoKey);
    PlayerPrefsFile::DeleteKey(ScoresKey);
    PlayerPrefsFile::DeleteKey(NameKey);
}

// The name is left out of the comparison, since it can be changed in the form before sending. A
// kept result from a different run stays.
void SendResultLater::ForgetSent() {
    if (!PlayerPrefsFile::HasKey(IdFormKey)) return;
    const bool same = PlayerPrefsFile::GetString(IdFormKey) == SendHighscores::IdForm() &&
                      PlayerPrefsFile::GetString(AddonInfoKey) == SendHighscores::AddonInfo() &&
                      PlayerPrefsFile::GetInt(ScoresKey) == Highscores::Scores();
    if (!same) return;
    DeleteResult();
    // Written at once, so the sent result is not offered again after a restart.
    PlayerPrefsFile::Save();
}

void SendResultLater::ShowResult() {
    const std::string name = PlayerPrefsFile::GetString(NameKey);
    // An empty stored name leaves the name entered in this app run alone.
    if (!name.empty()) SendHighscores::EnteredName() = name;
    // Must come before GameOver, which moves the temporary details into the pending result. The
    // raw overload is used because the stored text is already a list.
    SendHighscores::AddonInfo(PlayerPrefsFile::GetString(AddonInfoKey));
    // The time added here is that since StartTime, as for a live run. The stored copy remains, so
    // a failed sending can be tried again.
    SendHighscores::GameOver(PlayerPrefsFile::GetInt(ScoresKey), PlayerPrefsFile::GetString(IdFormKey));
    // Shown last, because the form reads the pending values when it opens.
    OnlineScreens::Show(screenSend.Get());
}

}  // namespace dh
