/*
 * Reads the balance once, in Awake, so a later change of the stored value does not reach the text.
 */
#include "screens/DisplayMoney.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "run/PlayerPrefsFile.h"
#include "screens/StoreWeapons.h"

namespace dh {

void DisplayMoney::Awake() {
    uiText = GetComponent<Text>();
    currentMoney = PlayerPrefsFile::GetInt("money", 0);
    if (uiText) uiText->text = StoreWeapons::MoneyText(currentMoney);
}

}  // namespace dh
