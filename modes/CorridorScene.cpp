#include "modes/CorridorScene.h"

#include <algorithm>

#include "modes/SettingsStartGame.h"
#include "platform/core/AssetStore.h"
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
        .Field("preparations", &CorridorScene::preparations)
        .Method("ReturnOnError", &CorridorScene::ReturnOnError);
}

std::string CorridorScene::SceneFor(int corridor) const {
    if (scenes.empty()) return {};
    const int last = static_cast<int>(scenes.size()) - 1;
    return scenes[static_cast<size_t>(std::clamp(corridor, 0, last))];
}

int CorridorScene::Level() const {
    return levelByStatistic.empty() ? SettingsStartGame::CurrentCorridor()
                                    : StatisticsGame::GetMaxLevel(levelByStatistic);
}

const LevelPreparation* CorridorScene::PreparationOf(const std::string& scene) const {
    const auto it = std::find_if(preparations.begin(), preparations.end(),
                                 [&scene](const LevelPreparation& p) { return p.scene == scene; });
    return it == preparations.end() ? nullptr : &*it;
}

void CorridorScene::Awake() {
    LoadingGameObject* loading = loader.Get();
    if (!loading) return;
    loading->openScene = SceneFor(Level());
    const LevelPreparation* preparation = PreparationOf(loading->openScene);
    if (!preparation) return;
    // A step that cannot be loaded is reported by the store and left out.
    loading->objects.clear();
    for (const std::string& step : preparation->steps)
        if (Object* asset = AssetStore::Load(step)) loading->objects.emplace_back(asset);
}

void CorridorScene::Update() {
    const LoadingGameObject* loading = loader.Get();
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
