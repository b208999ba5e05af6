/*
 * Registers the UI component types with the TypeRegistry, each under a name and with its base
 * class, and adds a static reset that unhooks the UI from the frame. The core, render and input
 * types are registered first.
 */
#include "platform/ui/UiTypes.h"

#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/InputTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/DefaultFocus.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/DropdownItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"

namespace dh {

void RegisterUiTypes() {
    RegisterCoreTypes();
    RegisterRenderTypes();
    RegisterInputTypes();
    TypeRegistry& r = TypeRegistry::Instance();
    // The one type here placed directly under Component; the others derive from Behaviour, some by
    // way of Graphic or Selectable.
    r.Register<RectTransform, Component>("RectTransform");
    r.Register<Canvas, Behaviour>("Canvas");
    r.Register<CanvasScaler, Behaviour>("CanvasScaler");
    r.Register<CanvasGroup, Behaviour>("CanvasGroup");
    r.Register<RectMask2D, Behaviour>("RectMask2D");
    // Comes before Text and Image, which name it as their base.
    r.Register<Graphic, Behaviour>("Graphic");
    r.Register<Text, Graphic>("Text");
    r.Register<Image, Graphic>("Image");
    // Likewise ahead of the controls built on it: Button, Toggle, Slider, Dropdown and InputField.
    r.Register<Selectable, Behaviour>("Selectable");
    r.Register<Button, Selectable>("Button");
    r.Register<BackKey, Behaviour>("BackKey");
    r.Register<DefaultFocus, Behaviour>("DefaultFocus");
    r.Register<Toggle, Selectable>("Toggle");
    r.Register<Slider, Selectable>("Slider");
    r.Register<Dropdown, Selectable>("Dropdown");
    r.Register<DropdownItem, Behaviour>("DropdownItem");
    r.Register<InputField, Selectable>("InputField");
    // Only the Behaviour base is named; the pointer handler interfaces it also implements are not
    // part of the registration.
    r.Register<ScrollRect, Behaviour>("ScrollRect");
    // The frame hooks and the text input watch belong to the display's event queue.
    r.AddStaticReset("ui", [] { UiSystem::Reset(); });
}

}  // namespace dh
