/*
 * Fills the type registry for the run layer, core and UI types first, then four components under
 * the names given here. It also adds a reset named "run" that resets the save store.
 */
#include "run/RunTypes.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UiTypes.h"
#include "run/EventSimpleLocalisation.h"
#include "run/PlayerPrefsFile.h"
#include "run/RenderDetail.h"
#include "run/SimpleLocalisation.h"
#include "run/SliderValueText.h"

namespace dh {

void RegisterRunTypes() {
    RegisterCoreTypes();
    RegisterUiTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<SimpleLocalisation, Behaviour>("SimpleLocalisation");
    registry.Register<EventSimpleLocalisation, Behaviour>("EventSimpleLocalisation");
    registry.Register<RenderDetail, Behaviour>("RenderDetail");
    registry.Register<SliderValueText, Behaviour>("SliderValueText");
    // The save store is one per process; a test starts from its file again.
    registry.AddStaticReset("run", [] { PlayerPrefsFile::Reset(); });
}

}  // namespace dh
