/*
 * Checks how texts choose between a Russian and an English variant. Labels and a JSON scene show
 * what the localisation components do on waking, a table runs LocalisedTexts::Show on bare texts,
 * and the last test changes the language under live labels. Two separate settings are involved:
 * isRussia() follows GameLanguage and ignores the system language, while IsSystemLanguageRussian()
 * looks at the system language.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "run/EventSimpleLocalisation.h"
#include "run/GameLanguage.h"
#include "run/LocalisedTexts.h"
#include "run/SimpleLocalisation.h"
#include "tests/run/RunFixture.h"

namespace dh::test {
namespace {

using LocalisationTest = RunFixture;

TEST_F(LocalisationTest, TextShowsThePrimaryVariantUnlessItIsAlreadyThere) {
    struct Case {
        const char* sceneText;
        const char* shown;
    };
    const Case cases[] = {
        {"Lives", "Жизни"},
        {"", "Жизни"},
        {"Жизни: 3", "Жизни: 3"},  // a longer text that includes it stays
        {"Жизни", "Жизни"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sceneText);
        GameObject* o = GameObject::Create("Label");
        // Inactive first, so the component does not wake before both variants are set.
        o->SetActive(false);
        Text* text = o->AddComponent<Text>();
        text->text = c.sceneText;
        auto* localisation = o->AddComponent<SimpleLocalisation>();
        localisation->russian = "Жизни";
        localisation->eng = "Lives";
        EXPECT_EQ(text->text, c.sceneText);  // nothing happens while inactive
        o->SetActive(true);
        // The text is already right when SetActive returns, with no frame in between; the
        // component's removal is checked only after a step.
        EXPECT_EQ(text->text, c.shown);
        Step();
        EXPECT_EQ(o->GetComponent<SimpleLocalisation>(), nullptr);  // removed itself
        ASSERT_EQ(o->GetComponent<Text>(), text);
        EXPECT_EQ(text->text, c.shown);
    }
}

TEST_F(LocalisationTest, ObjectWithoutTextOnlyLosesTheComponent) {
    GameObject* o = GameObject::Create("Bare");
    // The object is active from the start, unlike the labels above. With no Text to write to, it
    // makes no difference when the variant is set.
    o->AddComponent<SimpleLocalisation>()->russian = "Жизни";
    Step();
    EXPECT_EQ(o->GetComponent<SimpleLocalisation>(), nullptr);
}

TEST_F(LocalisationTest, SceneTextsAlwaysPickThePrimaryVariant) {
    // The test leaves GameLanguage alone and changes only the system language, which must not
    // affect the choice for scene texts.
    for (const char* language : {"Russian", "German", "English"}) {
        Application::SetSystemLanguage(language);
        EXPECT_TRUE(SimpleLocalisation::isRussia()) << language;
    }
}

TEST_F(LocalisationTest, OnlineTextsFollowTheSystemLanguage) {
    struct Case {
        const char* language;
        bool russian;
    };
    // Three languages count as Russian. The name is compared with its case, so "russian" does not
    // match, and an unknown name gives the English side.
    const Case cases[] = {{"Russian", true},  {"Ukrainian", true}, {"Belarusian", true}, {"German", false},
                          {"English", false}, {"Kazakh", false},   {"russian", false},   {"Unknown", false}};
    for (const Case& c : cases) {
        Application::SetSystemLanguage(c.language);
        EXPECT_EQ(SimpleLocalisation::IsSystemLanguageRussian(), c.russian) << c.language;
    }
}

TEST_F(LocalisationTest, EventFiresThePrimaryVariantWhenCreated) {
    struct Case {
        bool invoke;
        bool fired;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.invoke);
        // Both targets start inactive and GameObject::Find passes over inactive objects. Finding
        // "Primary" therefore proves that its SetActive(true) was fired, and "English" must stay
        // unfound throughout.
        const nlohmann::json scene = {
            {"objects",
             nlohmann::json::array(
                 {{{"name", "Event"},
                   {"components",
                    nlohmann::json::array({{{"type", "EventSimpleLocalisation"},
                                            {"invoke", c.invoke},
                                            {"russian", nlohmann::json::array({{{"target", "Primary"},
                                                                                {"method", "GameObject.SetActive"},
                                                                                {"arg", true}}})},
                                            {"english", nlohmann::json::array({{{"target", "English"},
                                                                                {"method", "GameObject.SetActive"},
                                                                                {"arg", true}}})}}})}},
                  {{"name", "Primary"}, {"active", false}},
                  {{"name", "English"}, {"active", false}}})}};
        ASSERT_TRUE(world->LoadSceneFromJson("localised", scene, "inline"));
        Step();
        EXPECT_EQ(GameObject::Find("Primary") != nullptr, c.fired);
        EXPECT_EQ(GameObject::Find("English"), nullptr);
        // A call by hand fires the Russian variant even when the invoke flag is false. The
        // component is still there after firing on its own, unlike SimpleLocalisation, which
        // removes itself.
        FindObjectOfType<EventSimpleLocalisation>()->Invoke();
        EXPECT_NE(GameObject::Find("Primary"), nullptr);
        EXPECT_EQ(GameObject::Find("English"), nullptr);
    }
}

TEST_F(LocalisationTest, ChosenLanguageSwapsTheVariantAndKeepsWhatAScreenAddedAfterIt) {
    struct Case {
        const char* before;
        const char* russian;
        const char* english;
        bool inEnglish;
        const char* after;
    };
    // In the second row the text starts with the Russian variant, so "Очки: " is replaced by
    // "Score: " and the rest, "120", is kept. "Что-то" contains neither variant and is replaced as
    // a whole. A text already in the wanted language, as in the fourth row, is left with its
    // figure.
    const Case cases[] = {
        {"Очки: ", "Очки: ", "Score: ", true, "Score: "},
        {"Очки: 120", "Очки: ", "Score: ", true, "Score: 120"},  // the figure stays
        {"Score: 120", "Очки: ", "Score: ", false, "Очки: 120"},
        {"Score: 120", "Очки: ", "Score: ", true, "Score: 120"},
        {"", "Жизни", "Lives", true, "Lives"},
        {"Что-то", "Жизни", "Lives", true, "Lives"},
        {"Жизни", "Жизни", "", true, "Жизни"},  // no English variant: the Russian one
        {"Lives", "Жизни", "", true, "Жизни"},
        {"Жизни: 3", "", "", false, "Жизни: 3"},  // nothing to show instead
        {"Жизни: 3", "", "", true, "Жизни: 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + (c.inEnglish ? " in English" : " in Russian"));
        // Show needs only the Text itself, with no object or scene around it.
        Text text;
        text.text = c.before;
        LocalisedTexts::Show(text, c.russian, c.english, c.inEnglish);
        EXPECT_EQ(text.text, c.after);
    }
}

TEST_F(LocalisationTest, AChangeOfLanguageTurnsTheTextsOnScreenAndSkipsTheGoneOnes) {
    GameObject* kept = GameObject::Create("Kept");
    kept->SetActive(false);
    Text* label = kept->AddComponent<Text>();
    auto* localisation = kept->AddComponent<SimpleLocalisation>();
    localisation->russian = "Жизни";
    localisation->eng = "Lives";
    GameObject* gone = GameObject::Create("Gone");
    gone->SetActive(false);
    gone->AddComponent<Text>();
    auto* other = gone->AddComponent<SimpleLocalisation>();
    other->russian = "Очки";
    other->eng = "Score";
    kept->SetActive(true);
    gone->SetActive(true);
    Step();
    // By now the SimpleLocalisation on this label has removed itself, as the first test shows. The
    // label still turns below, so its two variants must be remembered outside the component.
    ASSERT_EQ(label->text, "Жизни");
    // Takes away a text that was localised as well, so the language change has to step over it
    // without touching the freed object.
    world->Destroy(gone);
    Step();

    GameLanguage::Set(GameLanguage::english);
    // No frame is stepped after Set, so the labels have to be rewritten inside that call.
    EXPECT_EQ(label->text, "Lives");
    EXPECT_FALSE(SimpleLocalisation::isRussia());
    // The way back must work from the English text too, and isRussia() has to follow the same
    // setting.
    GameLanguage::Set(GameLanguage::russian);
    EXPECT_EQ(label->text, "Жизни");
    EXPECT_TRUE(SimpleLocalisation::isRussia());
}

}  // namespace
}  // namespace dh::test
