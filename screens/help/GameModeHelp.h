#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Button;
class Image;
class Sprite;
class Text;

// One game mode on the mode selection screen: its show button selects it (title, text and
// picture), the shared play button loads the selected mode's scene. The choice lasts for
// the application run, so the screen reopens on the mode last chosen.
class GameModeHelp final : public Behaviour {
public:
    static std::string& SelectedMode();

    Ref<Button> buttonShow;
    Ref<Button> buttonPlay;
    Ref<Image> image;
    Ref<Text> title;
    Ref<Text> text;
    Ref<Sprite> screenshot;
    std::string sceneName;
    float audioVolume = 0.0f;
    std::vector<Ref<GameModeHelp>> screenHelp;

    static void Reflect(TypeBuilder<GameModeHelp>& t);

    void Show();
    void Hide();
    void LoadScene();
    void SetActiveComponents(bool value);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace dh
