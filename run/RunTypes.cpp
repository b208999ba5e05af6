#include "run/RunTypes.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UiTypes.h"
#include "run/EventSimpleLocalisation.h"
#include "run/LocalisedTexts.h"
#include "run/PlayerPrefsFile.h"
#include "run/RenderDetail.h"
#include "run/SettingsStartGame.h"
#include "run/SimpleLocalisation.h"
#include "run/SliderValueText.h"
#include "run/StatisticsGame.h"

namespace dh {

void RegisterRunTypes() {
    RegisterCoreTypes();
    RegisterUiTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<SettingsStartGame, Behaviour>("SettingsStartGame");
    registry.Register<SimpleLocalisation, Behaviour>("SimpleLocalisation");
    registry.Register<EventSimpleLocalisation, Behaviour>("EventSimpleLocalisation");
    registry.Register<RenderDetail, Behaviour>("RenderDetail");
    registry.Register<SliderValueText, Behaviour>("SliderValueText");
    registry.AddStaticReset("run", [] {
        PlayerPrefsFile::Reset();
        SettingsStartGame::ResetStatics();
        StatisticsGame::lastTime = 0;
        RenderDetail::EnableAll();
        LocalisedTexts::Reset();
    });
}

}  // namespace dh
