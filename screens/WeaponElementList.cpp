/*
 * Shows one weapon of a list, tints its background while selected and passes clicks to whoever set
 * onClick. The tint relies on Awake, which finds the background and remembers its colour for
 * deselection.
 */
#include "screens/WeaponElementList.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Image.h"
#include "screens/WeaponProperties.h"

namespace dh {

void WeaponElementList::Reflect(TypeBuilder<WeaponElementList>& t) {
    t.Field("id", &WeaponElementList::id)
        .Field("nameFull", &WeaponElementList::nameFull)
        .Field("damage", &WeaponElementList::damage)
        .Field("magazineSize", &WeaponElementList::magazineSize)
        .Field("speedShot", &WeaponElementList::speedShot)
        .Field("timeReload", &WeaponElementList::timeReload)
        .Field("icon", &WeaponElementList::icon)
        .Field("colorSelected", &WeaponElementList::colorSelected);
}

void WeaponElementList::Awake() {
    background = GetComponent<Image>();
    if (background) defaultColorBack = background->color;
}

// Without a background, or before Awake has found it, this does nothing.
void WeaponElementList::SetSelected(bool selected) {
    if (Image* back = background.Get()) back->color = selected ? colorSelected : defaultColorBack;
}

void WeaponElementList::ShowProperties(Image* image, Text* name, Text* properties) const {
    // The values are matched to WeaponProperties by position, so a reordered field there would
    // compile and show numbers on the wrong lines.
    WeaponProperties::Show(image, name, properties,
                           {icon.Get(), nameFull, damage, magazineSize, speedShot, timeReload});
}

void WeaponElementList::OnPointerClick(PointerEventData&) {
    if (onClick) onClick(*this);
}

}  // namespace dh
