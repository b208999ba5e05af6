/*
 * Declares a selectable weapon entry that carries its own figures and reports clicks through a
 * callback. The owner sets onClick and drives SetSelected, since a click by itself changes no
 * colour here.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/Sprite.h"
#include "platform/ui/PointerHandlers.h"

namespace dh {

class Image;
class Text;

// One weapon of the in-level weapon choice; nothing to buy.
class WeaponElementList final : public Behaviour, public IPointerClickHandler {
public:
    std::string id;
    std::string nameFull;
    float damage = 0.0f;
    // This, speedShot and timeReload show as "- -" when 0, while a damage of 0 is printed as a
    // number.
    float magazineSize = 0.0f;
    float speedShot = 0.0f;
    float timeReload = 0.0f;
    Ref<Sprite> icon;
    Color colorSelected{0.0f, 0.0f, 1.0f, 1.0f};
    // Found by Awake on the same object, not registered as scene data.
    Ref<Image> background;
    Color defaultColorBack = Color::White();

    std::function<void(WeaponElementList&)> onClick;

    static void Reflect(TypeBuilder<WeaponElementList>& t);

    void SetSelected(bool selected);
    void ShowProperties(Image* image, Text* name, Text* properties) const;

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void Awake() override;
};

}  // namespace dh
