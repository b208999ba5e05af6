/*
 * Keeps one store cell's ownership and paints its icon, background and price to match.
 * StoreWeapons loads the bought flag through SwitchAsBuyed, receives clicks through onClick, and
 * is called back by Buy to take the money. The background colour is shared by the bought, selected
 * and blocked states, so the last call to set it decides what is seen.
 */
#include "screens/WeaponOfStore.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/StoreWeapons.h"
#include "screens/WeaponProperties.h"

namespace dh {

void WeaponOfStore::Reflect(TypeBuilder<WeaponOfStore>& t) {
    t.Field("id", &WeaponOfStore::id)
        .Field("cost", &WeaponOfStore::cost)
        .Field("nameFull", &WeaponOfStore::nameFull)
        .Field("damage", &WeaponOfStore::damage)
        .Field("magazineSize", &WeaponOfStore::magazineSize)
        .Field("speedShot", &WeaponOfStore::speedShot)
        .Field("timeReload", &WeaponOfStore::timeReload)
        .Field("icon", &WeaponOfStore::icon)
        .Field("iconImage", &WeaponOfStore::iconImage)
        .Field("background", &WeaponOfStore::background)
        .Field("colorIconBuy", &WeaponOfStore::colorIconBuy)
        .Field("colorSelected", &WeaponOfStore::colorSelected)
        .Field("colorNotBought", &WeaponOfStore::colorNotBought)
        .Field("colorBought", &WeaponOfStore::colorBought)
        .Field("colorBlock", &WeaponOfStore::colorBlock)
        .Field("isBuyed", &WeaponOfStore::isBuyed);
}

void WeaponOfStore::Awake() {
    if (Text* price = Price()) price->text = StoreWeapons::MoneyText(cost);
}

// Null when there are no children or the first one has no Text; callers then skip the price.
Text* WeaponOfStore::Price() const {
    const auto& children = GetGameObject().Children();
    return children.empty() ? nullptr : children.front()->GetComponent<Text>();
}

void WeaponOfStore::Buy(StoreWeapons& store) {
    // The order matters: a free or owned weapon stops the test before store.Buy, so no money
    // moves. A free weapon also gets no saved key, as its cost of 0 makes it owned on each load.
    if (cost == 0 || isBuyed || store.Buy(id, cost)) SwitchAsBuyed(true);
    else ShowBlocked();
}

void WeaponOfStore::ShowBlocked() {
    if (Image* back = background.Get()) back->color = colorBlock;
}

void WeaponOfStore::SwitchAsBuyed(bool buy) {
    // Passing false does not take ownership away; it just repaints by the current flag.
    if (buy || cost == 0) isBuyed = true;
    if (Image* image = iconImage.Get()) image->color = isBuyed ? Color::White() : colorIconBuy;
    if (Image* back = background.Get()) back->color = isBuyed ? colorBought : colorNotBought;
    if (Text* price = Price()) price->GetGameObject().SetActive(!isBuyed);
}

void WeaponOfStore::SetSelected(bool selected) {
    // Deselecting goes back to the ownership colour, which also wipes a blocked colour.
    if (Image* back = background.Get())
        back->color = selected ? colorSelected : (isBuyed ? colorBought : colorNotBought);
}

void WeaponOfStore::ShowProperties(Image* image, Text* name, Text* properties) const {
    // Filled by position, so the order must match the fields of WeaponProperties.
    WeaponProperties::Show(image, name, properties,
                           {icon.Get(), nameFull, damage, magazineSize, speedShot, timeReload});
}

void WeaponOfStore::OnPointerClick(PointerEventData&) {
    if (onClick) onClick(*this);
}

}  // namespace dh
