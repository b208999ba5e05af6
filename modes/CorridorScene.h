#pragma once

#include <string>
#include <vector>

#include "modes/LevelPreparation.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

class LoadingGameObject;
class Text;

// On the loading screen of a mode: opens the level scene of the run's corridor, the last
// one for every corridor beyond the list. When that scene cannot be loaded it says so and
// goes back to the start screen, the run kept as it is. The loader prepares what the
// opened level's preparation names, or its own steps for a level without one.
class CorridorScene final : public Behaviour {
public:
    std::vector<std::string> scenes;
    Ref<LoadingGameObject> loader;
    Ref<Text> errorText;
    std::string sceneOnError;
    float timeShowError = 3.0f;
    // When set, the level is the furthest one opened in this mode's statistics rather than
    // the run's corridor: modes whose run is one level open the next by completing one.
    std::string levelByStatistic;
    std::vector<LevelPreparation> preparations;

    static void Reflect(TypeBuilder<CorridorScene>& t);

    // The level scene for `corridor`.
    std::string SceneFor(int corridor) const;
    int Level() const;
    void ReturnOnError();
    // The preparation of `scene`, or null.
    const LevelPreparation* PreparationOf(const std::string& scene) const;

protected:
    void Awake() override;
    void Update() override;

private:
    int framesSinceRequest = -1;
};

}  // namespace dh
