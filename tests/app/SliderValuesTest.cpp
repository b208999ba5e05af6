/*
 * Sets sliders on shipped screens to given values and compares the text beside them, in Russian
 * and in English. A case picks the language, loads its scene afresh, makes the slider reachable,
 * sets it and runs a frame before reading. The label is found by the slider's own path with "
 * Value" added.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"
#include "run/GameLanguage.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

// The figures beside the sliders of the shipped training setup and options screens.
class SliderValuesTest : public GameFixture {};

TEST_F(SliderValuesTest, EachSliderShowsTheFigureItStandsAtInTheChosenLanguage) {
    struct Case {
        const char* scene;
        const char* slider;
        float value;
        bool english;
        const char* shown;
    };
    // The expected texts fix the rounding and the format: 2.46 becomes 2.5 with a comma in Russian
    // and a point in English, and 0.4 becomes 40 percent.
    const Case cases[] = {
        // The spawner floors the limit, so the figure does too.
        {"training_start", "Canvas/Setup/Limit", 3.7f, false, "3"},
        {"training_start", "Canvas/Setup/Period", 2.46f, false, "2,5 с"},
        {"training_start", "Canvas/Setup/Period", 2.46f, true, "2.5 s"},
        {"main_menu", "Canvas/Menu/Screens/Настройки/Frame/Music", 0.4f, false, "40 %"},
        {"main_menu", "Canvas/Menu/Screens/Настройки/Frame/Effects Volume", 0.0f, true, "0 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slider) + " " + c.shown);
        GameLanguage::Set(c.english ? GameLanguage::english : GameLanguage::russian);
        ASSERT_TRUE(world->LoadScene(c.scene));
        Step(2);
        GameObject& slider = Object(c.slider);
        // The options screen need not be open after a load, so the ancestors are switched on up to
        // the root before the value is set.
        for (GameObject* up = slider.Parent(); up; up = up->Parent()) up->SetActive(true);
        slider.GetComponent<Slider>()->SetValue(c.value);
        Step();
        EXPECT_EQ(TextOf(std::string(c.slider) + " Value"), c.shown);
    }
}

}  // namespace
}  // namespace dh::test
