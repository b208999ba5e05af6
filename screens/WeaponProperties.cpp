/*
 * Turns a weapon's figures into panel text and puts its name and icon on the given widgets. Each
 * widget may be null and is then skipped.
 */
#include "screens/WeaponProperties.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "run/NumberText.h"

namespace dh {

namespace {

std::string Number(float value) { return NumberText::Float(value); }
// Exactly 0 counts as unknown; damage bypasses this and prints its 0.
std::string NumberOrDash(float value) { return value == 0.0f ? "- -" : Number(value); }

}  // namespace

std::string WeaponProperties::Lines() const {
    return Number(damage) + "\n" + NumberOrDash(magazineSize) + "\n" + NumberOrDash(speedShot) + "\n" +
           NumberOrDash(timeReload);
}

void WeaponProperties::Show(Image* image, Text* name, Text* properties, const WeaponProperties& weapon) {
    ShowIcon(image, weapon.icon);
    if (name) name->text = weapon.nameFull;
    if (properties) properties->text = weapon.Lines();
}

void WeaponProperties::ShowIcon(Image* image, Sprite* icon) {
    if (!image) return;
    // A null icon is assigned too, so the previous weapon's sprite does not stay.
    image->sprite = icon;
    image->color = Color::White();
}

}  // namespace dh
