#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// Marks an object as visual detail that the "renderDetail" option can leave out. The
// choice is made when the object is created: a disabled detail destroys its object,
// an enabled one removes only this component.
class RenderDetail : public Behaviour {
public:
    static constexpr const char* ALL = "allDisabled";
    static std::string& TagDisabled();

    std::string tagRender;

    static void Reflect(TypeBuilder<RenderDetail>& t);

    static void Disable(const std::string& tagRender);
    static void DisableAll();
    static void EnableAll();

protected:
    void Awake() override;
};

}  // namespace dh
