#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/Sprite.h"

namespace dh {

class Image;

// One game mode of the best-list widget: its game id and its picture.
struct HighscoresIconGameMode {
    std::string game;
    Ref<Sprite> icon;

    static void Reflect(RecordFields<HighscoresIconGameMode>& r);
};

// A small widget with the best list of one mode per visit, the next mode each time; it
// stays away on the first visit after the app starts.
class ListLastBestPlayers : public Behaviour {
public:
    static bool& Restart();
    static int& CurrentGame();

    std::vector<HighscoresIconGameMode> games;
    Ref<Image> icon;

    static void Reflect(TypeBuilder<ListLastBestPlayers>& t);

protected:
    void Start() override;
    void OnEnable() override;

private:
    bool started = false;
};

}  // namespace dh
