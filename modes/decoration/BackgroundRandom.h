#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Sprite.h"

namespace dh {

class SpriteRenderer;

// One look of a background set: the camera's colour and a replacement for each of the
// set's own pictures, in the same order.
struct SkinBackgroundRandom {
    std::string name;
    Color colorCamera = Color::Black();
    std::vector<Ref<Sprite>> sprites;

    static void Reflect(RecordFields<SkinBackgroundRandom>& f);
};

// A background set: picks one of its skins (or the scene's own look) once per run, stores
// the choice in the save file under its ID and dresses the renderers below it with it.
class BackgroundRandom final : public Behaviour {
public:
    static int& SelectedSkin();
    // The corridor number the decorations use.
    static int& Corridor();
    static std::string& LastID();

    std::string ID;
    std::vector<Ref<Sprite>> currentSprite;
    std::vector<SkinBackgroundRandom> skins;
    std::vector<Ref<SpriteRenderer>> renders;

    static void Reflect(TypeBuilder<BackgroundRandom>& t);
    // Game over: the next run draws a new skin.
    static void ResetSkin();

protected:
    void Start() override;

private:
    void ApplySkin(const SkinBackgroundRandom& skin);
};

}  // namespace dh
