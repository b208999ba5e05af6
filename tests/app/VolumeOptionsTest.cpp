/*
 * Checks the path of a volume setting from slider to loudness to save file and back. The tests
 * load the main menu, move sliders by code, and read the result from AudioListener, from a playing
 * source or from the stored preferences. Since preferences are also held in memory, a test that
 * wants the saved value steps the world first and then calls PlayerPrefsFile::Reset.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Slider.h"
#include "run/PlayerPrefsFile.h"
#include "tests/app/GameFixture.h"

namespace dh::test {
namespace {

constexpr const char* frame = "Canvas/Menu/Screens/Настройки/Frame";

// The music and effects sliders of the shipped options screen.
class VolumeOptionsTest : public GameFixture {
protected:
    // The steps let the loaded scene and then the pressed button take effect before a test touches
    // a slider. A failed ASSERT here leaves this helper, not the calling test.
    void OpenOptions() {
        ASSERT_TRUE(world->LoadScene("main_menu"));
        Step(2);
        Press("Canvas/Menu/Screens/Главное меню/Options");
        Step();
    }
    static Slider& SliderAt(const std::string& name) {
        return *Object(std::string(frame) + "/" + name).GetComponent<Slider>();
    }
};

TEST_F(VolumeOptionsTest, SlidersTurnMusicAndEffectsDownAtOnceAndTheSaveKeepsThem) {
    OpenOptions();
    const AudioSource* music = Object("Music").GetComponent<AudioSource>();
    ASSERT_NE(music, nullptr);
    GameObject* effect = GameObject::Create("Shot");
    const AudioSource* shot = effect->AddComponent<AudioSource>();
    // Taken before the sliders move. The products below assume that both volumes start at 1.
    const float musicFull = music->AudibleVolume();
    const float shotFull = shot->AudibleVolume();
    ASSERT_GT(musicFull, 0.0f);

    SliderAt("Music").SetValue(0.25f);
    SliderAt("Effects Volume").SetValue(0.5f);
    EXPECT_FLOAT_EQ(music->AudibleVolume(), musicFull * 0.25f) << "no Save press needed";
    EXPECT_FLOAT_EQ(shot->AudibleVolume(), shotFull * 0.5f);
    // The save needs a frame to be written, so this step must come before the Reset.
    Step();

    // The next start: the stored volumes hold before the options screen is ever opened.
    PlayerPrefsFile::Reset();
    // Back to full, so that 0.25 and 0.5 can come only from the stored values.
    AudioListener::MusicVolume() = 1.0f;
    AudioListener::EffectsVolume() = 1.0f;
    ASSERT_TRUE(world->LoadScene("main_menu"));
    Step(2);
    EXPECT_FLOAT_EQ(AudioListener::MusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(AudioListener::EffectsVolume(), 0.5f);
    EXPECT_FLOAT_EQ(SliderAt("Music").Value(), 0.25f);
}

TEST_F(VolumeOptionsTest, AStoredVolumeOutOfRangeFallsBackIntoIt) {
    struct Case {
        float stored;
        float applied;
    };
    for (const Case c : {Case{7.0f, 1.0f}, Case{-2.0f, 0.0f}}) {
        SCOPED_TRACE(c.stored);
        // Stored before the load, because loading the menu is what applies it: 7 comes out as 1
        // and -2 as 0.
        PlayerPrefsFile::SetFloat("musicVolume", c.stored);
        ASSERT_TRUE(world->LoadScene("main_menu"));
        Step(2);
        EXPECT_FLOAT_EQ(AudioListener::MusicVolume(), c.applied);
    }
}

TEST_F(VolumeOptionsTest, ADragWritesTheSaveOnceWhenThePointerIsUp) {
    OpenOptions();
    const std::filesystem::path file = dataDir / "cache.vp";
    // Reads the file afresh on each call; a file that cannot be opened gives an empty string.
    const auto bytes = [&file] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    const Vector2 corner{4, 4};  // nothing of the menu lies there
    // Holds a pointer down without touching a control, so the SetValue calls below count as a drag
    // in progress.
    Input::Enqueue({InputEventKind::Press, 0, corner, ""});
    Step();
    for (const float v : {0.9f, 0.7f, 0.5f}) {
        SliderAt("Music").SetValue(v);
        Step();
    }
    EXPECT_FLOAT_EQ(AudioListener::MusicVolume(), 0.5f) << "heard at once";
    EXPECT_EQ(bytes(), before) << "not written while the drag goes on";
    Input::Enqueue({InputEventKind::Release, 0, corner, ""});
    Step(2);
    EXPECT_NE(bytes(), before);
    // Forces the next read to come from disk. The default of -1 lies outside the volume range, so
    // a missing key cannot pass for a stored value.
    PlayerPrefsFile::Reset();
    EXPECT_FLOAT_EQ(PlayerPrefsFile::GetFloat("musicVolume", -1.0f), 0.5f);
}

}  // namespace
}  // namespace dh::test
