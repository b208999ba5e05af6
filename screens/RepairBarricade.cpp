/*
 * Shows the barricade's health as a bar, a colour and a number, and trades store money for more of
 * it. Health comes from the RunSeams::barricade seam; a paid repair is written back there and to
 * the prefs, then redrawn. Pressing repair at full health makes the bar and the number blink
 * instead. The bar's colour is blended by hue, through the two HSV helpers.
 */
#include "screens/RepairBarricade.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "run/NumberText.h"
#include "run/PlayerPrefsFile.h"
#include "run/RunSeams.h"
#include "screens/StoreWeapons.h"
#include "screens/menus/ScreenMenu.h"

namespace dh {

namespace {

constexpr float fullHealth = 100.0f;

struct Hsv {
    float h, s, v;
};

// Hue runs from 0 to 1: pure green gives (0 - 0) / 1 + 2 = 2, and 2 / 6 = 0.33. A grey has no
// span, so its hue stays 0, and black gets saturation 0 without a division by zero.
Hsv ToHsv(Color c) {
    const float high = std::max({c.r, c.g, c.b});
    const float low = std::min({c.r, c.g, c.b});
    const float span = high - low;
    float h = 0.0f;
    if (span > 0.0f) {
        if (high == c.r) h = std::fmod((c.g - c.b) / span, 6.0f);
        else if (high == c.g) h = (c.b - c.r) / span + 2.0f;
        else h = (c.r - c.g) / span + 4.0f;
        h /= 6.0f;
        // Hues between magenta and red come out negative: magenta gives -1 / 6 = -0.17, which
        // wraps to 0.83.
        if (h < 0.0f) h += 1.0f;
    }
    return {h, high > 0.0f ? span / high : 0.0f, high};
}

// The hue circle has six sectors, each with one channel at full chroma, one at x and one at zero;
// m then lifts all three to the wanted brightness. At full saturation and value, hue 0.25 gives h6
// = 1.5, sector 1 and x = 0.5, so red is 0.5, green 1 and blue 0.
Color FromHsv(Hsv c, float alpha) {
    const float h6 = c.h * 6.0f;
    const float chroma = c.v * c.s;
    const float x = chroma * (1.0f - std::fabs(std::fmod(h6, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    // The modulo sends hue 1 (h6 = 6) back to sector 0, which is red.
    switch (static_cast<int>(h6) % 6) {
    case 0:
        r = chroma;
        g = x;
        break;
    case 1:
        r = x;
        g = chroma;
        break;
    case 2:
        g = chroma;
        b = x;
        break;
    case 3:
        g = x;
        b = chroma;
        break;
    case 4:
        r = x;
        b = chroma;
        break;
    default:
        r = chroma;
        b = x;
        break;
    }
    const float m = c.v - chroma;
    return {r + m, g + m, b + m, alpha};
}

// With no barricade in the seam the health counts as full, so the number reads 100 and
// RepairAddHealth takes no money and only blinks.
float RunHealth() {
    const IRunBarricade* barricade = RunSeams::barricade.Get();
    return barricade ? barricade->CurrentHealth() : fullHealth;
}

}  // namespace

void RepairBarricade::Reflect(TypeBuilder<RepairBarricade>& t) {
    t.Field("gameMode", &RepairBarricade::gameMode)
        .Field("buttonShow", &RepairBarricade::buttonShow)
        .Field("buttonClose", &RepairBarricade::buttonClose)
        .Field("addHelath", &RepairBarricade::addHelath)
        .Field("healthBarricade", &RepairBarricade::healthBarricade)
        .Field("healthIndicator", &RepairBarricade::healthIndicator)
        .Field("colorMin", &RepairBarricade::colorMin)
        .Field("colorMax", &RepairBarricade::colorMax)
        .Field("money", &RepairBarricade::money)
        .Field("cost", &RepairBarricade::cost)
        .Field("sizeRecoveryHelath", &RepairBarricade::sizeRecoveryHelath)
        .Field("storeWeapon", &RepairBarricade::storeWeapon)
        .Method("Show", &RepairBarricade::Show)
        .Method("Close", &RepairBarricade::Close)
        .Method("NextSignal", &RepairBarricade::NextSignal);
}

void RepairBarricade::Awake() {
    const Ref<RepairBarricade> self(this);
    if (addHelath)
        addHelath->onClick.AddListener([self] {
            if (self) self->RepairAddHealth();
        });
    switcher = ScreenMenu::Of(GetGameObject());
    if (buttonShow)
        buttonShow->onClick.AddListener([self] {
            if (self) self->Show();
        });
    if (buttonClose)
        buttonClose->onClick.AddListener([self] {
            if (self) self->Close();
        });
}

void RepairBarricade::Show() {
    if (switcher) switcher->Show();
    else GetGameObject().SetActive(true);
    // Health and balance may have changed since the last visit, so both are read again on each
    // Show.
    UpdateIndicator();
    if (money && storeWeapon) money->text = storeWeapon->GetMoney();
}

void RepairBarricade::Close() {
    if (switcher) switcher->CloseBack();
    else GetGameObject().SetActive(false);
}

void RepairBarricade::UpdateIndicator() {
    const float health = RunHealth();
    const float fraction = Mathf::Clamp01(Mathf::FloorTo(health / fullHealth, 2));
    if (Image* bar = healthIndicator.Get()) {
        const Vector2 scale = bar->GetTransform().LocalScale();
        bar->GetTransform().SetLocalScale({fraction, scale.y});
        const Hsv low = ToHsv(colorMin);
        const Hsv high = ToHsv(colorMax);
        // Only the hue moves with health; saturation, value and alpha come from colorMax. Between
        // red (0) and green (0.33), a fraction of 0.5 gives hue 0.17, yellow.
        bar->color = FromHsv({Mathf::Lerp(low.h, high.h, fraction), high.s, high.v}, colorMax.a);
    }
    // Rounded down, so 99.7 reads 99 and a barricade with slight damage never reads 100.
    if (healthBarricade) healthBarricade->text = std::to_string(static_cast<int>(std::floor(health)));
}

void RepairBarricade::RepairAddHealth() {
    IRunBarricade* barricade = RunSeams::barricade.Get();
    const float health = RunHealth();
    StoreWeapons* store = storeWeapon.Get();
    // Buy stands last because it takes the money: with no barricade or nothing to repair, the &&
    // stops before it. The store itself reports a balance that is too small.
    if (barricade && health < fullHealth && store && store->Buy(cost, money.Get())) {
        // Points above full are lost: 90 + 25 gives 100, at the same cost.
        const float repaired = std::clamp(health + static_cast<float>(sizeRecoveryHelath), 0.0f, fullHealth);
        barricade->SetCurrentHealth(repaired);
        PlayerPrefsFile::SetString(gameMode + "_barricadeHealth", NumberText::Float(repaired));
        UpdateIndicator();
    } else if (health == fullHealth) {
        SignalHealthIndicator(3);
    }
}

// Makes numSignal toggles, then forces both parts visible. Starting visible, 3 gives off at once,
// on after 0.15 s, off after 0.3 s and on for good after 0.45 s.
void RepairBarricade::SignalHealthIndicator(int numSignal) {
    // A step still pending from an earlier blink would share signalsLeft and use it up too fast.
    CancelInvoke("NextSignal");
    signalsLeft = numSignal;
    NextSignal();
}

void RepairBarricade::NextSignal() {
    GameObject* bar = healthIndicator ? &healthIndicator->GetGameObject() : nullptr;
    GameObject* text = healthBarricade ? &healthBarricade->GetGameObject() : nullptr;
    if (signalsLeft <= 0) {
        if (bar) bar->SetActive(true);
        if (text) text->SetActive(true);
        return;
    }
    if (bar) bar->SetActive(!bar->ActiveSelf());
    if (text) text->SetActive(!text->ActiveSelf());
    --signalsLeft;
    Invoke("NextSignal", signalPeriod);
}

}  // namespace dh
