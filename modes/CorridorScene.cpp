/*
 * Chooses the level scene the loading screen opens and watches whether it opens. Awake hands the
 * loader the scene for the current level, so openScene must be read after that. Once the loader is
 * disabled, Update counts frames, and on a refusal it shows the message and returns to
 * sceneOnError after timeShowError.
 */
#include "modes/CorridorScene.h"

#include <algorithm>

#include "modes/SettingsStartGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "run/StatisticsGame.h"
#include "screens/transitions/LoadingGameObject.h"

namespace dh {

void CorridorScene::Reflect(TypeBuilder<CorridorScene>& t) {
    t.Field("scenes", &CorridorScene::scenes)
        .Field("loader", &CorridorScene::loader)
        .Field("errorText", &CorridorScene::errorText)
        .Field("sceneOnError", &CorridorScene::sceneOnError)
        .Field("timeShowError", &CorridorScene::timeShowError)
        .Field("levelByStatistic", &CorridorScene::levelByStatistic)
        .Method("ReturnOnError", &CorridorScene::ReturnOnError);
}

// With three scenes, corridor 5 is clamped to index 2 and corridor -1 to index 0; an empty list
// gives an empty name.
std::string CorridorScene::SceneFor(int corridor) const {
    if (scenes.empty()) return {};
    const int last = static_cast<int>(scenes.size()) - 1;
    return scenes[static_cast<size_t>(std::clamp(corridor, 0, last))];
}

int CorridorScene::Level() const {
    return levelByStatistic.empty() ? SettingsStartGame::CurrentCorridor()
                                    : StatisticsGame::GetMaxLevel(levelByStatistic);
}

void CorridorScene::Awake() {
    if (LoadingGameObject* loading = loader.Get()) loading->openScene = SceneFor(Level());
}

void CorridorScene::Update() {
    const LoadingGameObject* loading = loader.Get();
    // While the loader is enabled the count does not start, and the -2 set below keeps the failure
    // from being reported again every frame.
    if (!loading || loading->IsEnabled() || framesSinceRequest < -1) return;
    // The loader asked for the scene at the end of a frame; still being here two frames
    // later means the scene was refused.
    if (++framesSinceRequest < 2) return;
    framesSinceRequest = -2;
    const std::string message = "Комната не загружается: " + loading->openScene;
    Log::Error(message);
    if (Text* text = errorText.Get()) {
        text->GetGameObject().SetActive(true);
        text->text = message;
    }
    Invoke("ReturnOnError", timeShowError);
}

void CorridorScene::ReturnOnError() { World::Current().RequestSceneLoad(sceneOnError); }

}  // namespace dh
