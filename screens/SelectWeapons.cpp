/*
 * Runs a weapon choice laid over a level. Show freezes time and sound and remembers their state; a
 * click on a listed weapon opens a detail panel, whose buttons make that weapon main or backup;
 * Close restores time and sound and hands both ids to the player. mainWeapon and backupWeapon hold
 * the choice throughout, and CloseScreenSelect redraws the list's marks from them. Start has to
 * run first, as it fills the weapon list and binds the buttons.
 */
#include "screens/SelectWeapons.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "screens/WeaponChoice.h"
#include "screens/WeaponElementList.h"
#include "screens/WeaponProperties.h"

namespace dh {

void SelectWeapons::Reflect(TypeBuilder<SelectWeapons>& t) {
    t.Field("mainWeapon", &SelectWeapons::mainWeapon)
        .Field("backupWeapon", &SelectWeapons::backupWeapon)
        .Field("showScreen", &SelectWeapons::showScreen)
        .Field("closeAndSave", &SelectWeapons::closeAndSave)
        .Field("sorting", &SelectWeapons::sorting)
        .Field("screenSelect", &SelectWeapons::screenSelect)
        .Field("textNameWpn", &SelectWeapons::textNameWpn)
        .Field("textPropertiesWpn", &SelectWeapons::textPropertiesWpn)
        .Field("iconSelectedWeapon", &SelectWeapons::iconSelectedWeapon)
        .Field("iconMainWeapon", &SelectWeapons::iconMainWeapon)
        .Field("iconBackupWeapon", &SelectWeapons::iconBackupWeapon)
        .Field("buttonMainWpn", &SelectWeapons::buttonMainWpn)
        .Field("buttonBackupWpn", &SelectWeapons::buttonBackupWpn)
        .Field("buttonCloseSelect", &SelectWeapons::buttonCloseSelect)
        .Method("Show", &SelectWeapons::Show)
        .Method("Close", &SelectWeapons::Close)
        .Method("SelectWeaponMain", &SelectWeapons::SelectWeaponMain)
        .Method("SelectWeaponBackup", &SelectWeapons::SelectWeaponBackup)
        .Method("CloseScreenSelect", &SelectWeapons::CloseScreenSelect);
}

void SelectWeapons::Start() {
    const Ref<SelectWeapons> self(this);
    // Each listener holds its own copy of self and of the method pointer, so it can outlive this
    // function; the check inside drops clicks once the overlay is gone.
    auto bind = [&self](const Ref<Button>& button, void (SelectWeapons::*action)()) {
        if (button)
            button->onClick.AddListener([self, action] {
                if (self) (self.Get()->*action)();
            });
    };
    bind(closeAndSave, &SelectWeapons::Close);
    bind(showScreen, &SelectWeapons::Show);
    weapons.clear();
    for (WeaponElementList* weapon : GetGameObject().GetComponentsInChildren<WeaponElementList>(true)) {
        weapons.emplace_back(weapon);
        weapon->onClick = [self](WeaponElementList& clicked) {
            if (self) self->OnClickWeapon(clicked);
        };
    }
    // Each rect moves to the end in turn, so under one parent they finish in list order, with the
    // last entry at the very end.
    for (const Ref<RectTransform>& rect : sorting)
        if (rect) rect->GetTransform().SetAsLastSibling();
    bind(buttonMainWpn, &SelectWeapons::SelectWeaponMain);
    bind(buttonBackupWpn, &SelectWeapons::SelectWeaponBackup);
    bind(buttonCloseSelect, &SelectWeapons::CloseScreenSelect);
    GetGameObject().SetActive(false);
}

void SelectWeapons::Show() {
    Log::Warning("asd.Show()");
    GetGameObject().SetActive(true);
    GetTransform().SetAsLastSibling();
    // Refreshes the marks and shuts a detail panel left open by an earlier visit.
    CloseScreenSelect();
    // Both values are saved before the freeze. If time already stands at 0, that 0 is saved, and
    // Close then leaves time and sound as they are.
    lastTimeScale = Time::timeScale;
    lastStateListener = AudioListener::Pause();
    if (Time::timeScale != 0.0f) {
        Time::timeScale = 0.0f;
        AudioListener::Pause() = true;
    }
}

void SelectWeapons::Close() {
    // Zero means there is nothing to restore: the overlay was not opened, is already closed, or
    // opened while time stood still. Resetting the field to 0 keeps a second Close from restoring
    // old values.
    if (lastTimeScale != 0.0f) {
        Time::timeScale = lastTimeScale;
        AudioListener::Pause() = lastStateListener;
        lastTimeScale = 0.0f;
    }
    // With no player on stage the choice simply stays in the two id fields.
    if (Player* player = Player::OnStage().Get()) player->SelectWeapon(mainWeapon, backupWeapon);
    GetGameObject().SetActive(false);
}

// Fills the detail panel with the clicked weapon and the icons of the two current slots. The ids
// do not change until a panel button is pressed.
void SelectWeapons::OnClickWeapon(WeaponElementList& weapon) {
    if (GameObject* panel = screenSelect.Get()) {
        panel->SetActive(true);
        panel->GetTransform().SetAsLastSibling();
    }
    selectedWeapon = &weapon;
    for (const Ref<WeaponElementList>& entry : weapons) {
        if (!entry) continue;
        if (entry->id == weapon.id)
            entry->ShowProperties(iconSelectedWeapon.Get(), textNameWpn.Get(), textPropertiesWpn.Get());
        // If both slots hold the same id, the else leaves the backup icon as it was and only the
        // main one is set.
        if (entry->id == mainWeapon) {
            WeaponProperties::ShowIcon(iconMainWeapon.Get(), entry->icon.Get());
        } else if (entry->id == backupWeapon) {
            WeaponProperties::ShowIcon(iconBackupWeapon.Get(), entry->icon.Get());
        }
    }
}

void SelectWeapons::SelectWeaponMain() {
    if (const WeaponElementList* weapon = selectedWeapon.Get())
        WeaponChoice::ChooseMain(mainWeapon, backupWeapon, weapon->id);
    // Runs after the choice so that the marks are drawn from the new ids; with nothing selected it
    // just closes the panel.
    CloseScreenSelect();
}

void SelectWeapons::SelectWeaponBackup() {
    if (const WeaponElementList* weapon = selectedWeapon.Get())
        WeaponChoice::ChooseBackup(mainWeapon, backupWeapon, weapon->id);
    CloseScreenSelect();
}

// The marks are redrawn whether or not the panel is open, which is what Show relies on.
void SelectWeapons::CloseScreenSelect() {
    for (const Ref<WeaponElementList>& entry : weapons)
        if (entry) entry->SetSelected(entry->id == mainWeapon || entry->id == backupWeapon);
    if (GameObject* panel = screenSelect.Get()) panel->SetActive(false);
    Log::Info("mainWeapon:" + mainWeapon);
    Log::Info("backupWeapon:" + backupWeapon);
}

}  // namespace dh
