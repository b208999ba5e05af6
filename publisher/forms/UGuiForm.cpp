/*
 * Gives a form its screen-filling canvas, real-time fades, shared font and sounds. OnInit prepares
 * the components that later calls count on, OnOpen fades in, and Close fades out before the
 * framework's own close unless told to skip that. One tween member serves both directions, so each
 * new fade kills the previous one first.
 */
#include "publisher/forms/UGuiForm.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/framework/DataTableManager.h"
#include "platform/framework/Framework.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "publisher/shell/DRUISound.h"

namespace KorvelGame {

namespace {

// The font the forms are written in.
struct FormFont {
    std::string mainFont;
};

}  // namespace

const std::string& UGuiForm::MainFont() { return dh::WorldState<FormFont>().mainFont; }

// Forms read the family in OnInit only, so it must be set before a form is initialised; the texts
// of earlier forms keep theirs.
void UGuiForm::SetMainFont(const std::string& family) {
    if (family.empty()) {
        dh::Log::Warning("UGuiForm: 主字体无效");
        return;
    }
    dh::WorldState<FormFont>().mainFont = family;
}

void UGuiForm::OnInit(const dh::UserData&) {
    dh::GameObject& object = GetGameObject();
    dh::Canvas* canvas = object.GetComponent<dh::Canvas>();
    if (!canvas) canvas = object.AddComponent<dh::Canvas>();
    canvas->sortingOrder = SortingOrder;
    dh::RectTransform& rect = dh::RectTransform::Of(object);
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.anchoredPosition = {0, 0};
    rect.sizeDelta = {0, 0};
    // OnOpen and Close use this CanvasGroup without a null test, so a derived OnInit must call
    // this one.
    if (!object.GetComponent<dh::CanvasGroup>()) object.AddComponent<dh::CanvasGroup>();
    if (const std::string& mainFont = MainFont(); !mainFont.empty())
        for (dh::Text* text : object.GetComponentsInChildren<dh::Text>(true)) text->font = mainFont;
}

void UGuiForm::OnOpen(const dh::UserData&) {
    dh::CanvasGroup& group = *GetGameObject().GetComponent<dh::CanvasGroup>();
    group.alpha = 0.0f;
    if (fade) fade->Kill();
    fade = dh::Tweens::Fade(group, 1.0f, FadeTime)->SetUnscaled();
}

void UGuiForm::OnClose(bool, const dh::UserData&) {
    if (fade) fade->Kill();
    fade.reset();
}

// A fading close leaves the form open for another 0.2 s; a second call in that time starts the
// fade anew, while an immediate one closes at once.
void UGuiForm::Close(bool immediately) {
    if (!IsOpen()) return;
    if (immediately) {
        dh::UIFormLogic::Close();
        return;
    }
    if (fade) fade->Kill();
    dh::Ref<UGuiForm> self = this;
    fade = dh::Tweens::Fade(*GetGameObject().GetComponent<dh::CanvasGroup>(), 0.0f, FadeTime)
               ->SetUnscaled()
               ->OnComplete([self] {
                   // The form may be closed or destroyed during the fade, hence both tests. The
                   // qualified name reaches the framework's close; plain Close would begin another
                   // fade.
                   if (self && self->IsOpen()) self->dh::UIFormLogic::Close();
               });
}

void UGuiForm::PlayUISound(int uiSoundId) {
    const dh::DataTable<DRUISound>* table = dh::Framework::DataTable().GetDataTable<DRUISound>();
    const DRUISound* row = table ? table->GetDataRow(uiSoundId) : nullptr;
    if (!row) {
        dh::Log::Warning("Can not play UI sound '" + std::to_string(uiSoundId) + "' from data table.");
        return;
    }
    auto* clip = dh::AssetStore::Load<dh::AudioClip>("sounds/" + row->AssetName);
    if (!clip) return;
    dh::AudioSource* source = GetGameObject().GetComponent<dh::AudioSource>();
    // The source is made for the first sound and reused; a one-shot does not cut off a sound still
    // playing on it.
    if (!source) {
        source = GetGameObject().AddComponent<dh::AudioSource>();
        source->playOnAwake = false;
        source->group = "UISound";
    }
    source->PlayOneShot(clip, row->Volume);
}

}  // namespace KorvelGame
