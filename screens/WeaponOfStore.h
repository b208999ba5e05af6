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
class StoreWeapons;
class Text;

// One weapon cell of the store's grid. Its first child's text shows the price while the
// weapon is not bought.
class WeaponOfStore final : public Behaviour, public IPointerClickHandler {
public:
    std::string id;
    int cost = 0;  // 0: free
    std::string nameFull;
    float damage = 0.0f;
    float magazineSize = 0.0f;
    float speedShot = 0.0f;
    float timeReload = 0.0f;
    Ref<Sprite> icon;
    Ref<Image> iconImage;
    Ref<Image> background;
    Color colorIconBuy = Color::White();
    Color colorSelected{1.0f, 0.0f, 0.0f, 1.0f};
    Color colorNotBought{1.0f, 0.0f, 0.0f, 1.0f};
    Color colorBought{0.0f, 1.0f, 0.0f, 1.0f};
    Color colorBlock{0.5f, 0.5f, 0.5f, 1.0f};
    bool isBuyed = false;

    std::function<void(WeaponOfStore&)> onClick;

    static void Reflect(TypeBuilder<WeaponOfStore>& t);

    // Free, already bought, or paid for through the store: shown bought. Otherwise blocked.
    void Buy(StoreWeapons& store);
    void SwitchAsBuyed(bool buy);
    void SetSelected(bool selected);
    // Shown after a purchase the balance did not cover.
    void ShowBlocked();
    void ShowProperties(Image* image, Text* name, Text* properties) const;
    Text* Price() const;

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void Awake() override;
};

}  // namespace dh
