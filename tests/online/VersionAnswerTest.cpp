/*
 * Hands ready-made answers to the version check and tests two separate decisions: whether the
 * notice appears, and whether its address may be opened. Each table row holds one answer body that
 * goes straight to OnAnswer, so neither service nor stepping is needed. Bytes that are not valid
 * UTF-8 spoil the whole answer, while a readable version with an unusable address still shows,
 * only its address is not opened. The last test covers names in the best list, where broken bytes
 * are replaced and the rest of the name is kept.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "online/ElementHighscores.h"
#include "online/ScreenNewVersion.h"
#include "online/UrlOpener.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "tests/online/OnlineFixture.h"

namespace dh::test {
namespace {

// One answer with its expected outcome. `opened` counts only when `shown` is set, because the test
// ends early for a hidden notice.
struct VersionAnswer {
    const char* what;
    std::string body;
    const char* shown;  // the version on the notice; null: no notice
    bool opened;        // the download button hands the address on
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// VersionAnswer. Without it a failing row would be printed as raw bytes and not by its
// description.
void PrintTo(const VersionAnswer& a, std::ostream* os) { *os << a.what; }

// The notice with its version text, given the service's answer straight away.
class VersionAnswerTest : public OnlineFixture, public ::testing::WithParamInterface<VersionAnswer> {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        UrlOpener::SetOpener([this](const std::string& url) { opened.push_back(url); });
        GameObject* menu = GameObject::Create("Menu");
        // The notice gets a parent as in the menu, where showing it moves it to the end of its
        // parent's children.
        GameObject* notice = GameObject::Create("Notice", &menu->GetTransform());
        notice->SetActive(false);
        check = GameObject::Create("Version Check")->AddComponent<ScreenNewVersion>();
        check->screenNotice = notice;
        check->text = GameObject::Create("Version", &notice->GetTransform())->AddComponent<Text>();
    }

    ScreenNewVersion* check = nullptr;
    std::vector<std::string> opened;
};

TEST_P(VersionAnswerTest, ShowsOnlyReadableVersionsAndOpensOnlyWellFormedWebAddresses) {
    const VersionAnswer& a = GetParam();
    HttpResult result;
    // Stands for a request that went through, so the text of the body alone decides.
    result.success = true;
    result.body = a.body;
    check->OnAnswer(result);

    ASSERT_EQ(ScreenNewVersion::IsShow(), a.shown != nullptr);
    if (!a.shown) {
        // There is no HTTP error to report here, so the line breaks right after the colon and the
        // answer follows.
        EXPECT_TRUE(log->Contains(LogLevel::Warning, "ScreenNewVersion.error:\n"));
        for (const LogMessage& m : log->Messages())
            EXPECT_EQ(m.text.find('\xff'), std::string::npos) << "a broken byte reached the log: " << m.text;
        return;
    }
    EXPECT_EQ(check->text->text, a.shown);
    check->OpenURL();
    if (a.opened) {
        // The opener must receive the address once and exactly as the check stored it.
        EXPECT_EQ(opened, std::vector<std::string>{check->apkURL});
    } else {
        // The streamed part is evaluated only when the check fails, and then the list has a first
        // element.
        EXPECT_TRUE(opened.empty()) << opened.front();
        EXPECT_TRUE(log->Contains(LogLevel::Warning, "OpenURL: not a web address: "));
    }
}

// The rows with broken bytes show nothing; the others show, and `opened` depends on the address.
// 0xC0 0xAF is a two-byte spelling of "/", which UTF-8 forbids because one byte is enough. In the
// user-part row the real host is what follows the "@". Port 99999 lies above the largest, 65535,
// and "%zz" has no hexadecimal digits. Letters outside ASCII are fine in a version but not in a
// host.
INSTANTIATE_TEST_SUITE_P(
    Answers, VersionAnswerTest,
    ::testing::Values(
        VersionAnswer{"a download address", "version:2.0;https://downloads.example/deadhall-2.0.apk", "2.0", true},
        VersionAnswer{"a port, query and fragment", "version:2.0;http://downloads.example:8790/get?v=2&os=a#top", "2.0",
                      true},
        VersionAnswer{"an IPv6 host and escapes", "version:2.0;http://[::1]:8790/deadhall%202.apk", "2.0", true},
        VersionAnswer{"a scheme in capitals", "version:2.0;HTTPS://Downloads.Example/a.apk", "2.0", true},
        VersionAnswer{"broken bytes in version and address", "version:\xff\xfe;http://x/\xff", nullptr, false},
        VersionAnswer{"broken bytes in the address", "version:2.0;http://x/\xff", nullptr, false},
        VersionAnswer{"an overlong slash", "version:2.0;http://x/\xc0\xaf", nullptr, false},
        VersionAnswer{"a Cyrillic version, address of letters", "version:2.0 бета;http://x/a", "2.0 бета", true},
        VersionAnswer{"a user part hiding the host", "version:2.0;http://downloads.example@evil.example/", "2.0",
                      false},
        VersionAnswer{"another scheme", "version:2.0;javascript:alert(1)", "2.0", false},
        VersionAnswer{"a space", "version:2.0;https://downloads.example/deadhall 2.apk", "2.0", false},
        VersionAnswer{"a line feed", "version:2.0;https://downloads.example/\nrm", "2.0", false},
        VersionAnswer{"a bad escape", "version:2.0;https://downloads.example/%zz", "2.0", false},
        VersionAnswer{"no host", "version:2.0;http:///deadhall.apk", "2.0", false},
        VersionAnswer{"a host starting with a hyphen", "version:2.0;https://-bad.example/", "2.0", false},
        VersionAnswer{"a port beyond 65535", "version:2.0;https://downloads.example:99999/", "2.0", false},
        VersionAnswer{"a Cyrillic host", "version:2.0;https://загрузка.example/", "2.0", false},
        VersionAnswer{"two fragments", "version:2.0;https://downloads.example/#a#b", "2.0", false}));

using BrokenServerTextTest = OnlineFixture;

// A name from the best list with broken bytes is shown with U+FFFD in their place.
TEST_F(BrokenServerTextTest, ABestListNameShowsReplacementCharactersForBrokenBytes) {
    auto* row = GameObject::Create("Row")->AddComponent<ElementHighscores>();
    row->playerName = GameObject::Create("Name", &row->GetTransform())->AddComponent<Text>();
    // Each invalid byte gives one replacement character: \xff becomes one, \xc0\xaf becomes two. A
    // hex escape in a literal runs on while hex digits follow, so the text after it has to start
    // with another character, as "root" does.
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {{"Вася", "Вася"}, {"Вася\xff", "Вася\uFFFD"}, {"\xc0\xafroot", "\uFFFD\uFFFDroot"}};
    for (const auto& c : cases) {
        row->SetFields(1, c.name, 10, false);
        EXPECT_EQ(row->playerName->text, c.shown);
    }
}

}  // namespace
}  // namespace dh::test
