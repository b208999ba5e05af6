/*
 * Puts the save store through damaged and random files, pairs its line format cannot hold, and
 * paths that cannot be written. Most tests write bytes or set keys, call Restart() to drop what is
 * in memory, then read again, so the result comes from the disk. The slot table and the loaded
 * flag are static, which is why the loops over cases restart the store before each case. Loading
 * also happens on demand: several tests go straight from Restart() to a getter.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run/ParametrFile.h"
#include "run/PlayerPrefsFile.h"
#include "tests/run/RunFixture.h"

namespace dh::test {
namespace {

using SaveFileBadInputTest = RunFixture;

// Scrambles a whole line, delimiter included. Callers add the line breaks outside the call, so
// those stay raw bytes in the file.
std::string S(const std::string& plain) { return PlayerPrefsFile::Crypt(plain); }

// Each file mixes good lines with damage; the good entries must load, the damage must
// be skipped, and nothing may throw or crash.
TEST_F(SaveFileBadInputTest, DamagedFilesLoadWhatTheyCan) {
    struct Case {
        const char* what;
        std::string file;
        // In slot order, which the comparison below relies on.
        std::vector<std::pair<std::string, std::string>> expected;
    };
    // In the invalid plain line the bytes FF and FE each become U+FFFD, written here as EF BF BD.
    // The NUL case passes the length 5, because a string built from the bare literal would end at
    // the NUL. In the last case the key with U+009D loses its whole line, while the value only
    // loses the three characters and comes out as abcd.
    const std::vector<Case> cases = {
        {"empty file", "", {}},
        {"only line breaks", "\n\n\r\n\r", {}},
        {"line without delimiter", S("a:1") + "\nno delimiter here\n" + S("b:2") + "\n", {{"a", "1"}, {"b", "2"}}},
        {"scrambled line without delimiter",
         S("a:1") + "\n" + S("nodelimiter") + "\n" + S("b:2") + "\n",
         {{"a", "1"}, {"b", "2"}}},
        {"windows line ends", S("a:1") + "\r\n" + S("b:2") + "\r\n", {{"a", "1"}, {"b", "2"}}},
        {"stray carriage return", S("a:1") + "\r" + S("b:2") + "\n\r", {{"a", "1"}, {"b", "2"}}},
        {"no final line break", S("a:1") + "\n" + S("b:2"), {{"a", "1"}, {"b", "2"}}},
        {"empty name", ":lost\n" + S("a:1") + "\n", {{"a", "1"}}},
        {"truncated scrambled line", S("a:1") + "\n" + S("b:2").substr(0, 3) + "\n", {{"a", "1"}}},
        {"invalid utf-8 in a plain line",
         "x:\xFF\xFE ok\n" + S("a:1") + "\n",
         {{"x", "\xEF\xBF\xBD\xEF\xBF\xBD ok"}, {"a", "1"}}},
        {"invalid utf-8 scrambled", std::string("\xC3\x28\xA0\xA1\x80") + "\n" + S("a:1") + "\n", {{"a", "1"}}},
        {"nul bytes", std::string("a:x\0y", 5) + "\n", {{"a", std::string("x\0y", 3)}}},
        {"plain line with what a scrambled one cannot carry",
         "k\u009Dey:1\nv:a\u009Db\u00AAc\u00ADd\n" + S("a:1") + "\n",
         {{"v", "abcd"}, {"a", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the table first, so that entries of the previous case cannot pass for entries of
        // this file.
        Restart();
        WriteSaveFile(c.file);
        PlayerPrefsFile::LoadFile();
        EXPECT_TRUE(PlayerPrefsFile::isLoaded);
        std::vector<std::pair<std::string, std::string>> loaded;
        // Walks the slots instead of asking for the expected keys, so an extra entry or a changed
        // order fails too.
        for (const ParametrFile& slot : ParametrFile::variables)
            if (!slot.IsEmpty()) loaded.emplace_back(slot.name, slot.value);
        EXPECT_EQ(loaded, c.expected);
        // Whatever was read writes back and reads again the same.
        ASSERT_TRUE(PlayerPrefsFile::Save());
        // No LoadFile() follows: the first GetString() has to load the file that Save() just
        // wrote. The fallback "?" is no expected value, so a lost key shows.
        Restart();
        for (const auto& [key, value] : c.expected) EXPECT_EQ(PlayerPrefsFile::GetString(key, "?"), value);
    }
}

// U+009D scrambles into the delimiter, U+00AD and U+00AA into line breaks.
TEST_F(SaveFileBadInputTest, KeysAndValuesThatTheLineCannotCarryNeverSplitOrAddKeys) {
    struct Case {
        std::string key, value;
        const char* storedKey;  // null: refused
        // Not looked at when storedKey is null.
        std::string storedValue;
    };
    // A key with a character the line cannot carry is refused as a whole, whereas a value is
    // stored without it. A colon is barred from keys only: the value "a:b:c ..." comes back
    // complete, so a line is split at its first delimiter. The plain \n in that value survives as
    // well.
    const Case cases[] = {
        {"a:b", "1", nullptr, ""},
        {"a\u009Db", "1", nullptr, ""},
        {"a\u00AAb", "1", nullptr, ""},
        {"name", "x\u009Dy", "name", "xy"},
        {"name", "\u00ADsoft\u00AAhyphen\u009D", "name", "softhyphen"},
        {"name", "a:b:c and \u00E9\u4E2D\n", "name", "a:b:c and \u00E9\u4E2D\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " = " + c.value);
        Restart();
        // The previous case saved its own entries, and "name" from there could otherwise be loaded
        // into this one.
        std::filesystem::remove(SavePath());
        log->Clear();
        PlayerPrefsFile::SetString("before", "1");
        PlayerPrefsFile::SetString(c.key, c.value);
        PlayerPrefsFile::SetString("after", "2");
        EXPECT_EQ(log->Contains(LogLevel::Warning, "PlayerPrefsFile:"), !c.storedKey || c.storedValue != c.value);
        PlayerPrefsFile::Save();
        Restart();
        PlayerPrefsFile::LoadFile();
        std::vector<std::pair<std::string, std::string>> loaded;
        for (const ParametrFile& slot : ParametrFile::variables)
            if (!slot.IsEmpty()) loaded.emplace_back(slot.name, slot.value);
        // The neighbours set before and after the tested pair show that it neither splits into
        // more entries nor damages the ones around it.
        std::vector<std::pair<std::string, std::string>> expected = {{"before", "1"}};
        if (c.storedKey) expected.emplace_back(c.storedKey, c.storedValue);
        expected.emplace_back("after", "2");
        EXPECT_EQ(loaded, expected);
    }
}

// Damage is kept aside once, before the first save rewrites the file.
TEST_F(SaveFileBadInputTest, ADamagedFileIsKeptAsBrokenBeforeItIsRewritten) {
    const std::filesystem::path broken = SavePath().string() + ".broken";
    struct Case {
        const char* what;
        std::string file;
        bool kept;
    };
    std::string tooMany;
    // The bound is inclusive, which gives one line more than there are slots.
    for (int i = 0; i <= ParametrFile::capacity; ++i) tooMany += S(NumberedKey("k", i) + ":1") + "\n";
    const Case cases[] = {
        {"a line without delimiter", S("a:1") + "\n" + S("nodelimiter") + "\n", true},
        {"an empty name", ":lost\n" + S("a:1") + "\n", true},
        {"invalid utf-8", std::string("\xC3\x28\xA0\xA1\x80") + "\n" + S("a:1") + "\n", true},
        {"more lines than slots", tooMany, true},
        {"a sound file", S("a:1") + "\n" + S("b:2") + "\n", false},
        {"a sound hand-written plain line", "a:1\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        std::filesystem::remove(broken);
        WriteSaveFile(c.file);
        PlayerPrefsFile::SetString("new", "value");
        EXPECT_FALSE(std::filesystem::exists(broken)) << "nothing is copied before a save";
        ASSERT_TRUE(PlayerPrefsFile::Save());
        EXPECT_EQ(std::filesystem::exists(broken), c.kept);
        // The copy must equal the damaged file byte for byte, not a cleaned-up rewrite of it.
        if (c.kept) {
            std::ifstream in(broken, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.file);
        }
        // With the first copy gone, a .broken file after the second save could only be a new one.
        std::filesystem::remove(broken);
        PlayerPrefsFile::DeleteAll();
        PlayerPrefsFile::SetString("new", "other");
        ASSERT_TRUE(PlayerPrefsFile::Save());
        EXPECT_FALSE(std::filesystem::exists(broken)) << "only the first save keeps a copy";
    }
}

// The leftover holds another value for the same key, so reading 1 shows that the real file was
// used. GetInt() is what triggers the load and with it the removal.
TEST_F(SaveFileBadInputTest, ATemporaryFileLeftByAKilledSaveIsRemovedAtTheNextLoad) {
    const std::filesystem::path temporary = SavePath().string() + ".tmp";
    WriteSaveFile(S("a:1") + "\n");
    // The unnamed stream closes at the end of this statement, so the bytes are on file before the
    // load.
    std::ofstream(temporary, std::ios::binary) << S("a:half");
    EXPECT_EQ(PlayerPrefsFile::GetInt("a"), 1);
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

TEST_F(SaveFileBadInputTest, RandomBytesLoadAndRoundTrip) {
    std::string bytes;
    // A fixed seed gives the same 20000 bytes on each run, so a failure can be repeated. The
    // unsigned arithmetic wraps by definition.
    unsigned state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1103515245u + 12345u;
        bytes += static_cast<char>(state >> 16);
    }
    WriteSaveFile(bytes);
    PlayerPrefsFile::LoadFile();
    ASSERT_TRUE(PlayerPrefsFile::isLoaded);
    // A copy, because Restart() below clears the static table.
    const auto loaded = ParametrFile::variables;
    int entries = 0;
    for (const ParametrFile& slot : loaded) entries += slot.IsEmpty() ? 0 : 1;
    // Without entries the comparison at the end would pass without checking a thing.
    EXPECT_GT(entries, 0);
    ASSERT_TRUE(PlayerPrefsFile::Save());
    Restart();
    PlayerPrefsFile::LoadFile();
    for (const ParametrFile& slot : loaded)
        if (!slot.IsEmpty()) {
            EXPECT_EQ(PlayerPrefsFile::GetString(slot.name, "?"), slot.value);
        }
}

// Obstacles that make writing impossible: the old file must stay as it was, Save()
// must report false with the warning, and a later save must write once the way is clear.
TEST_F(SaveFileBadInputTest, UnwritableLocationKeepsTheOldFile) {
    struct Case {
        const char* what;
        const char* blocker;  // a directory created where the store needs a file
    };
    for (const Case c :
         {Case{"temporary file blocked", "cache.vp.tmp"}, Case{"save file is a directory", "cache.vp"}}) {
        SCOPED_TRACE(c.what);
        Restart();
        std::filesystem::remove_all(SavePath());
        PlayerPrefsFile::SetInt("a", 1);
        ASSERT_TRUE(PlayerPrefsFile::Save());
        const std::string before = ReadSaveFile();
        // A directory cannot be created while a file has its name. The old file is therefore gone
        // in this case, and its content is compared only in the other one.
        if (std::string(c.blocker) == "cache.vp") std::filesystem::remove(SavePath());
        // The inner directory keeps the blocker from being empty, since std::filesystem::remove()
        // would delete an empty directory like a file.
        std::filesystem::create_directories(dataDir / c.blocker / "inside");
        log->Clear();

        PlayerPrefsFile::SetInt("a", 2);
        EXPECT_FALSE(PlayerPrefsFile::Save());
        EXPECT_TRUE(
            log->Contains(LogLevel::Warning, "PlayerPrefsFile.Save: не удалось создать файл:\n" + SavePath().string()));
        if (std::string(c.blocker) == "cache.vp.tmp") {
            EXPECT_EQ(ReadSaveFile(), before);
        }
        // A failed save keeps the new value in memory.
        EXPECT_EQ(PlayerPrefsFile::GetInt("a"), 2);

        std::filesystem::remove_all(dataDir / c.blocker);
        // Nothing is set again here: the change from the failed save must still count as unsaved,
        // and the read after Restart() proves it was written.
        EXPECT_TRUE(PlayerPrefsFile::Save());
        Restart();
        EXPECT_EQ(PlayerPrefsFile::GetInt("a"), 2);
    }
}

}  // namespace
}  // namespace dh::test
