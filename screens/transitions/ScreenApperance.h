#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

class Image;

// A full-screen image that fades the scene in and out and tells every listening object
// of the scene when a fade has finished.
class ScreenApperance final : public Behaviour {
public:
    enum class Action { None = 0, Enter = 1, Exit = 2 };

    static Ref<ScreenApperance>& Main();
    // The object that asked for the running fade; "" when idle.
    static std::string& NameObject();

    Action action = Action::Enter;
    // Seconds for a whole fade.
    float time = 1.0f;
    Ref<Image> image;

    static void Reflect(TypeBuilder<ScreenApperance>& t);

    void PlayEnter(std::string name);
    void PlayExit(std::string name);

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    bool MayPlay(const std::string& name) const { return NameObject().empty() || NameObject() == name; }
    void SetAlpha(float alpha);
};

}  // namespace dh
