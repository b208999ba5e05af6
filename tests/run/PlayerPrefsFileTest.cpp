/*
 * Exercises the preference table and its scrambled save file from both sides. Values go in through
 * the typed setters or as raw bytes written to disk, and come out through the getters, the slots
 * of ParametrFile::variables, or the unscrambled lines of the file. The table is static and is
 * loaded by the first operation that finds a file, so the order of writing the file, touching a
 * key and calling Restart decides what a test sees. Save returns true when it wrote the file and
 * false when nothing had changed.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run/ParametrFile.h"
#include "run/PlayerPrefsFile.h"
#include "tests/run/RunFixture.h"

namespace dh::test {
namespace {

// Has to match the logged text, since the capacity test looks it up in the log.
const char* const capacityWarning =
    "Превышение максимального кол-ва строк, которое может вместиться в массив ParametrFile.variables";

// Builds a save file of count entries, each scrambled by itself with a plain line break after it.
// A count of 2 gives the scrambled forms of "k0:0" and "k1:1" on two lines.
std::string ScrambledLines(int count, const std::string& prefix = "k") {
    std::string file;
    for (int i = 0; i < count; ++i) {
        std::string line = RunFixture::NumberedKey(prefix, i);
        line += ":";
        line += std::to_string(i);
        file += PlayerPrefsFile::Crypt(line);
        file += "\n";
    }
    return file;
}

using PlayerPrefsFileTest = RunFixture;

TEST_F(PlayerPrefsFileTest, FirstStartReadsDefaultsAndFirstSaveCreatesTheFile) {
    // Reading a missing key returns the default without storing it. The table therefore stays
    // unchanged, and the Save below has nothing to write and creates no file.
    EXPECT_EQ(PlayerPrefsFile::GetInt("lives", 5), 5);
    EXPECT_FALSE(PlayerPrefsFile::HasKey("lives"));
    EXPECT_FALSE(PlayerPrefsFile::isLoaded);
    EXPECT_FALSE(PlayerPrefsFile::Save());
    EXPECT_FALSE(std::filesystem::exists(SavePath()));

    PlayerPrefsFile::SetInt("lives", 3);
    EXPECT_TRUE(PlayerPrefsFile::Save());
    ASSERT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(SavedLines(), std::vector<std::string>{"lives:3"});
    // A finished save must leave no temporary file beside cache.vp.
    EXPECT_FALSE(std::filesystem::exists(dataDir / "cache.vp.tmp"));
}

TEST_F(PlayerPrefsFileTest, SaveWithoutChangeLeavesTheFileAlone) {
    // A file has to exist before the first SetString, so that the table counts as loaded from then
    // on. Otherwise the second SetString would find the "marker" file and load it over the table.
    WriteSaveFile("");
    PlayerPrefsFile::SetString("a", "1");
    ASSERT_TRUE(PlayerPrefsFile::Save());
    // The file is changed behind the table's back, so a rewrite by Save would show as the loss of
    // "marker".
    WriteSaveFile("marker");
    PlayerPrefsFile::SetString("a", "1");  // same value: not a change
    EXPECT_FALSE(PlayerPrefsFile::Save());
    EXPECT_EQ(ReadSaveFile(), "marker");
}

TEST_F(PlayerPrefsFileTest, LoadingMarksTheTableDirtySoTheFirstSaveRewrites) {
    WriteSaveFile("a:1\n");
    EXPECT_EQ(PlayerPrefsFile::GetString("a"), "1");
    // Nothing was set, yet the load alone makes this Save write, which turns the plain line into a
    // scrambled one. That write clears the changed state, so the next Save does nothing.
    EXPECT_TRUE(PlayerPrefsFile::Save());
    EXPECT_EQ(ReadSaveFile(), PlayerPrefsFile::Crypt("a:1") + "\n");
    EXPECT_FALSE(PlayerPrefsFile::Save());
}

TEST_F(PlayerPrefsFileTest, FirstLineOfADuplicatedNameWinsAndOnlyItIsWrittenBack) {
    WriteSaveFile(PlayerPrefsFile::Crypt("k:first") + "\n" + PlayerPrefsFile::Crypt("other:x") + "\n" +
                  PlayerPrefsFile::Crypt("k:second") + "\n");
    EXPECT_EQ(PlayerPrefsFile::GetString("k"), "first");
    ASSERT_TRUE(PlayerPrefsFile::Save());
    // Three lines went in and two come out, in their original order. The value "second" is lost
    // for good with this save.
    EXPECT_EQ(SavedLines(), (std::vector<std::string>{"k:first", "other:x"}));
}

TEST_F(PlayerPrefsFileTest, TypedGettersFollowTheLookupRules) {
    PlayerPrefsFile::SetString("text", "abc");
    PlayerPrefsFile::SetString("capital", "True");
    PlayerPrefsFile::SetString("three", "1.5_2_3");
    PlayerPrefsFile::SetString("half", "1.5_x");
    PlayerPrefsFile::SetString("negative", "-42");
    PlayerPrefsFile::SetString("spaced", " 7 ");
    PlayerPrefsFile::SetString("huge", "99999999999");

    // The default stands for a missing key, not for a bad value. "abc" is present but is no
    // number, so the result is 0 instead of 7.
    EXPECT_EQ(PlayerPrefsFile::GetInt("text", 7), 0);
    EXPECT_EQ(PlayerPrefsFile::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefsFile::GetFloat("text", 7.5f), 0.0f);
    EXPECT_EQ(PlayerPrefsFile::GetFloat("missing", 7.5f), 7.5f);
    EXPECT_EQ(PlayerPrefsFile::GetInt("negative", 1), -42);
    EXPECT_EQ(PlayerPrefsFile::GetInt("spaced", 1), 7);
    // 99999999999 is beyond the 32-bit maximum of 2147483647, so it counts as unparsable and gives
    // 0 instead of a clipped number.
    EXPECT_EQ(PlayerPrefsFile::GetInt("huge", 1), 0);
    // "True" with a capital is not recognised as a boolean, so both calls return the default they
    // were given.
    EXPECT_TRUE(PlayerPrefsFile::GetBool("capital", true));
    EXPECT_FALSE(PlayerPrefsFile::GetBool("capital", false));
    // The number of parts is checked first: "1.5_2_3" has three, so a Vector2 falls back to its
    // default. With the right number of parts a bad one becomes 0, as "1.5_x" gives (1.5, 0).
    EXPECT_EQ(PlayerPrefsFile::GetVector2("three", {9, 9}), Vector2(9, 9));
    EXPECT_EQ(PlayerPrefsFile::GetVector2("half", {9, 9}), Vector2(1.5f, 0));
    EXPECT_EQ(PlayerPrefsFile::GetVector3("three", {}), Vector3(1.5f, 2, 3));
    // Two parts are too few for a Vector3, so the whole default is returned, including the x that
    // could have been read.
    EXPECT_EQ(PlayerPrefsFile::GetVector3("half", {9, 9, 9}), Vector3(9, 9, 9));
    EXPECT_EQ(PlayerPrefsFile::GetVector2("missing", {4, 5}), Vector2(4, 5));
}

TEST_F(PlayerPrefsFileTest, SettersWriteTheDocumentedTextForms) {
    struct Case {
        // A plain function pointer is enough because the lambdas below capture nothing. It lets
        // one table hold calls to setters of different types.
        void (*set)();
        const char* key;
        const char* text;
    };
    // Booleans are lowercase words, and floats have seven significant digits at most here, so one
    // third becomes "0.3333333". Whole floats lose their fraction, as 100.0 gives "100", and
    // vector parts are joined by underscores.
    const Case cases[] = {
        {[] { PlayerPrefsFile::SetBool("b", true); }, "b", "true"},
        {[] { PlayerPrefsFile::SetBool("b2", false); }, "b2", "false"},
        {[] { PlayerPrefsFile::SetInt("i", -17); }, "i", "-17"},
        {[] { PlayerPrefsFile::SetFloat("f", 12.5f); }, "f", "12.5"},
        {[] { PlayerPrefsFile::SetFloat("third", 1.0f / 3.0f); }, "third", "0.3333333"},
        {[] { PlayerPrefsFile::SetFloat("whole", 100.0f); }, "whole", "100"},
        {[] {
             PlayerPrefsFile::SetVector2("v2", {1.5f, -2.0f});
         },
         "v2", "1.5_-2"},
        {[] {
             PlayerPrefsFile::SetVector3("v3", {0.25f, 0.0f, -3.75f});
         },
         "v3", "0.25_0_-3.75"},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(PlayerPrefsFile::GetString(c.key), c.text) << c.key;
    }
}

TEST_F(PlayerPrefsFileTest, ValuesSurviveASaveAndARestart) {
    // These texts strain the line format. The name ends at the first colon, so "pair:a:b" has to
    // split into "pair" and "a:b". The others bring in line breaks and characters of several
    // bytes, in names as well as values.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"pair", "a:b"},
        {"colons", ":::"},
        {"cyrillic", "Комната 3"},
        {"chinese", "钱包余额告急"},
        {"emoji", "\xF0\x9F\x98\x80"},
        {"newline", "line1\nline2"},
        {"empty", ""},
        {"ключ", "значение"},
    };
    for (const auto& [key, value] : texts) PlayerPrefsFile::SetString(key, value);
    PlayerPrefsFile::SetFloat("float", -0.0001234567f);
    PlayerPrefsFile::SetVector3("position", {1e10f, -2.5f, 3.1415927f});
    ASSERT_TRUE(PlayerPrefsFile::Save());

    // Drops the table, so the reads below have to come from the file.
    Restart();
    // The default "?" equals none of the stored texts, so a lost key cannot pass for a stored
    // value.
    for (const auto& [key, value] : texts) EXPECT_EQ(PlayerPrefsFile::GetString(key, "?"), value) << key;
    // EXPECT_FLOAT_EQ allows a few units in the last place, which is needed because the shortened
    // decimal text need not restore every bit.
    EXPECT_FLOAT_EQ(PlayerPrefsFile::GetFloat("float"), -0.0001234567f);
    const Vector3 position = PlayerPrefsFile::GetVector3("position");
    EXPECT_FLOAT_EQ(position.x, 1e10f);
    EXPECT_FLOAT_EQ(position.y, -2.5f);
    EXPECT_FLOAT_EQ(position.z, 3.1415927f);
    // Eight texts, one float and one vector make ten lines. The break inside "line1\nline2" must
    // not split its entry, which works because it is scrambled along with the rest.
    EXPECT_EQ(SavedLines().size(), texts.size() + 2);
}

TEST_F(PlayerPrefsFileTest, HandWrittenPlainLineIsReadAndWrittenBackScrambled) {
    WriteSaveFile("k:v\n");
    EXPECT_EQ(PlayerPrefsFile::GetString("k"), "v");
    ASSERT_TRUE(PlayerPrefsFile::Save());
    const std::string file = ReadSaveFile();
    // The raw bytes are searched, not the unscrambled lines. Neither the entry nor its separator
    // may remain readable in the file.
    EXPECT_EQ(file.find("k:v"), std::string::npos);
    EXPECT_EQ(file.find(':'), std::string::npos);
    EXPECT_EQ(SavedLines(), std::vector<std::string>{"k:v"});
}

TEST_F(PlayerPrefsFileTest, ScrambleIsItsOwnInverseAndKeepsTheCodeUnitCount) {
    for (const std::string text : {"name:value", "Жизни:3", "a\xF0\x9F\x98\x80z", ""}) {
        const std::string scrambled = PlayerPrefsFile::Crypt(text);
        if (!text.empty()) {
            EXPECT_NE(scrambled, text);
        }
        // The cases mix one-, two- and four-byte UTF-8 characters, so the round trip also covers a
        // character that takes two UTF-16 code units.
        EXPECT_EQ(PlayerPrefsFile::DeCrypt(scrambled), text);
    }
    // UTF-8 uses two bytes for U+0080 to U+07FF, so three shifted letters take six bytes. The size
    // in bytes grows although the number of code units stays the same.
    EXPECT_EQ(PlayerPrefsFile::Crypt("abc").size(), 6u);  // three code units above U+007F
}

TEST_F(PlayerPrefsFileTest, CapacityWarningFromTwoHundredLinesOn) {
    struct Case {
        int lines;
        int loaded;
        bool warned;
    };
    // The table holds 200 entries. Exactly 200 lines still fit but already bring the warning,
    // while of 250 lines the last 50 are dropped.
    for (const Case c : {Case{199, 199, false}, Case{200, 200, true}, Case{250, 200, true}}) {
        // Without this the table of the previous pass would stay loaded and the new file would not
        // be read. The log is cleared too, so an earlier warning cannot count.
        Restart();
        log->Clear();
        WriteSaveFile(ScrambledLines(c.lines));
        // This first read triggers the load, so it has to come before the slots and the log are
        // inspected.
        EXPECT_EQ(PlayerPrefsFile::GetString("k0"), "0");
        int loaded = 0;
        for (const ParametrFile& slot : ParametrFile::variables) loaded += slot.IsEmpty() ? 0 : 1;
        EXPECT_EQ(loaded, c.loaded) << c.lines;
        EXPECT_EQ(log->Contains(LogLevel::Warning, capacityWarning), c.warned) << c.lines;
        // Key k200 would be entry 201. The shorter files do not contain it, and the longest one is
        // cut off just before it.
        EXPECT_FALSE(PlayerPrefsFile::HasKey("k200"));
    }
}

TEST_F(PlayerPrefsFileTest, FullTableDropsNewKeysSilently) {
    // Fills the slots from k0 up to the last one, leaving no empty slot for a further name.
    for (int i = 0; i < ParametrFile::capacity; ++i) PlayerPrefsFile::SetInt(NumberedKey("k", i), i);
    log->Clear();
    PlayerPrefsFile::SetInt("extra", 1);
    EXPECT_FALSE(PlayerPrefsFile::HasKey("extra"));
    EXPECT_TRUE(log->Messages().empty());
    PlayerPrefsFile::SetInt("k7", 70);  // existing keys still change
    EXPECT_EQ(PlayerPrefsFile::GetInt("k7"), 70);
}

TEST_F(PlayerPrefsFileTest, DeletedKeyLeavesNoLineBehind) {
    PlayerPrefsFile::SetInt("keep", 1);
    PlayerPrefsFile::SetInt("gone", 2);
    ASSERT_TRUE(PlayerPrefsFile::Save());
    PlayerPrefsFile::DeleteKey("gone");
    // Deleting an existing key counts as a change, so this Save rewrites the file with the
    // remaining entry.
    ASSERT_TRUE(PlayerPrefsFile::Save());
    EXPECT_EQ(SavedLines(), std::vector<std::string>{"keep:1"});
    PlayerPrefsFile::DeleteKey("gone");  // nothing left to delete: not a change
    EXPECT_FALSE(PlayerPrefsFile::Save());
}

TEST_F(PlayerPrefsFileTest, KeyBehindAHoleGetsASecondEntryThatReadsFirst) {
    PlayerPrefsFile::SetInt("a", 1);
    PlayerPrefsFile::SetInt("b", 2);
    PlayerPrefsFile::DeleteKey("a");
    // The setter takes the first slot that is empty or bears the name. Slot 0 comes before the old
    // b in slot 1, so the table now holds b twice, with 3 and then 2.
    PlayerPrefsFile::SetInt("b", 3);  // slot 0 is empty now, so b takes it
    EXPECT_EQ(PlayerPrefsFile::GetInt("b"), 3);
    EXPECT_EQ(ParametrFile::variables[0].name, "b");
    EXPECT_EQ(ParametrFile::variables[1].value, "2");
    // Both entries have to go. If just the first were cleared, the old 2 in slot 1 would come back
    // to light.
    PlayerPrefsFile::DeleteKey("b");
    EXPECT_FALSE(PlayerPrefsFile::HasKey("b"));
}

TEST_F(PlayerPrefsFileTest, NumbersReadTheFirstEntryThatParses) {
    WriteSaveFile("n:abc\n");
    // The load is forced here because a later one would replace the table and wipe out the entry
    // placed by hand in slot 5.
    PlayerPrefsFile::LoadFile();
    ParametrFile::variables[5] = {"n", "12"};  // a later duplicate that parses
    // GetInt passes over "abc" and goes on to 12, while GetString stops at the first entry of that
    // name. Number and text reads of one key can therefore come from different slots.
    EXPECT_EQ(PlayerPrefsFile::GetInt("n", 99), 12);
    EXPECT_EQ(PlayerPrefsFile::GetString("n"), "abc");
}

TEST_F(PlayerPrefsFileTest, DeleteAllEmptiesEverySlotAndMarksTheTableDirty) {
    PlayerPrefsFile::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefsFile::Save());
    ASSERT_EQ(PlayerPrefsFile::GetInt("a"), 1);  // the file exists now and gets loaded
    PlayerPrefsFile::DeleteAll();
    EXPECT_FALSE(PlayerPrefsFile::HasKey("a"));
    // Emptying the table counts as a change, so the old entry also disappears from the file.
    ASSERT_TRUE(PlayerPrefsFile::Save());
    EXPECT_EQ(ReadSaveFile(), "");
}

TEST_F(PlayerPrefsFileTest, FullTextListsPlainEntriesInSlotOrder) {
    PlayerPrefsFile::SetString("x", "1");
    PlayerPrefsFile::SetString("y", "a:b");
    // The separator follows each entry, including the last, and a colon inside a value is written
    // as it is.
    EXPECT_EQ(PlayerPrefsFile::GetFullTextFile("\n"), "x:1\ny:a:b\n");
    EXPECT_EQ(PlayerPrefsFile::GetFullTextFile(" | "), "x:1 | y:a:b | ");
}

TEST_F(PlayerPrefsFileTest, ValuesSetBeforeTheFileAppearsLiveOnlyInTheTable) {
    // With no file on disk the value goes into the table, but the table does not count as loaded.
    // A later operation therefore still looks for a file.
    PlayerPrefsFile::SetInt("early", 1);
    EXPECT_FALSE(PlayerPrefsFile::isLoaded);
    WriteSaveFile("late:2\n");
    // The next operation finds the file and the load replaces the table.
    EXPECT_EQ(PlayerPrefsFile::GetInt("late"), 2);
    EXPECT_FALSE(PlayerPrefsFile::HasKey("early"));
}

}  // namespace
}  // namespace dh::test
