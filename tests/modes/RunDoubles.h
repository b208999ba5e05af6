/*
 * Declares a weapon store that tests place in a scene instead of the real one. Its buttons and
 * selected weapons come from scene data or are set by the test, and its counters and icon list
 * show afterwards what the screen asked of it.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "run/IWeaponStore.h"

namespace dh::test {

// A weapon store whose balance is the shop's and whose calls are recorded.
class FakeWeaponStore : public Behaviour, public IWeaponStore {
public:
    Ref<Button> buttonShow;
    Ref<Button> buttonClose;
    std::string selectedMain;
    std::string selectedBackup;
    // Prefix of the balance's preferences key, joined without a separator, so it must bring its
    // own: "room." gives "room.money".
    std::string idStore;
    // Counts every call of Load, including those that read nothing.
    int loads = 0;
    int buyAlls = 0;
    std::vector<std::pair<std::string, std::string>> iconsShown;  // weapon id, image object name

    static void Reflect(TypeBuilder<FakeWeaponStore>& t);

    Button* ButtonShow() const override { return buttonShow.Get(); }
    Button* ButtonClose() const override { return buttonClose.Get(); }
    void Load() override;
    void BuyAll() override { ++buyAlls; }
    void SetMoney(int value) override;
    std::string GetMoney() override;
    std::string SelectedMain() override { return selectedMain; }
    std::string SelectedBackup() override { return selectedBackup; }
    void ShowWeaponIcon(const std::string& id, Image& image) override;
};

void RegisterRunDoubles();

}  // namespace dh::test
