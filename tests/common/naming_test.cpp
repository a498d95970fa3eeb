/*
 * Tests the naming helpers that build data file paths from a folder, a fixed numeric prefix, a
 * two-digit number and an extension. The expected paths follow one pattern. twoDigits pads or cuts
 * a number to two characters, joinPath adds a slash only when the folder lacks one, and the drill
 * paths add fileBase to setNo before padding. isSafeCode and pictureFile check that a picture code
 * is plain ASCII letters and digits before it becomes a file name.
 */
#include "common/naming.h"

#include <gtest/gtest.h>

using namespace common;

TEST(Naming, TwoDigits)
{
    // Longer values keep their last two characters: 123 gives "23" and -15 gives "15". -5 keeps
    // its sign as "-5".
    const std::pair<int, const char*> cases[] = {
        {0, "00"},   {7, "07"},  {19, "19"}, {20, "20"},  {99, "99"},
        {123, "23"}, {-1, "-1"}, {-5, "-5"}, {-15, "15"}, {90, "90"},
    };
    for (const auto& [n, s] : cases) {
        SCOPED_TRACE(n);
        EXPECT_EQ(twoDigits(n), QString::fromLatin1(s));
    }
}

TEST(Naming, JoinPath)
{
    EXPECT_EQ(joinPath("/opt/km/bank/", "a.rar"), "/opt/km/bank/a.rar");
    EXPECT_EQ(joinPath("/opt/km/bank", "a.rar"), "/opt/km/bank/a.rar");
    // An empty folder yields the bare name with no leading slash.
    EXPECT_EQ(joinPath("", "a.rar"), "a.rar");
    EXPECT_EQ(joinPath("bank", "a.rar"), "bank/a.rar");
}

TEST(Naming, BankFiles)
{
    // The number is padded, 7 becoming 07, and a folder gives the same path with or without a
    // trailing slash.
    EXPECT_EQ(bankFile("/d/bank/", 7), "/d/bank/288807.rar");
    EXPECT_EQ(bankFile("/d/bank", 92), "/d/bank/288892.rar");
    // An explicit extension replaces the default .rar.
    EXPECT_EQ(bankFile("/d/bank", 97, ".txt"), "/d/bank/288897.txt");
    // numberedFile takes the prefix as an argument, where the other helpers fix it.
    EXPECT_EQ(numberedFile("/p/ksdata", "1824", 3, ".rar"), "/p/ksdata/182403.rar");
    EXPECT_EQ(defaultDataExt(), ".rar");
}

TEST(Naming, ProgressFiles)
{
    EXPECT_EQ(ksdataFolder("/p"), "/p/ksdata");
    EXPECT_EQ(unitProgressFile("/p/ksdata"), "/p/ksdata/288893.rar");
    EXPECT_EQ(examHistoryFile("/p/ksdata"), "/p/ksdata/288892.rar");
    const struct {
        int n;
        const char *unit, *exam, *wrong;
    } cases[] = {
        {0, "/k/208800.rar", "/k/218800.rar", "/k/182400.rar"},
        {6, "/k/208806.rar", "/k/218806.rar", "/k/182406.rar"},
        {12, "/k/208812.rar", "/k/218812.rar", "/k/182412.rar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        // The three per-number files differ only in their prefix, and the number is padded as
        // twoDigits does.
        EXPECT_EQ(unitStatesFile("/k", c.n), QString::fromLatin1(c.unit));
        EXPECT_EQ(examStatesFile("/k", c.n), QString::fromLatin1(c.exam));
        EXPECT_EQ(wrongListFile("/k", c.n), QString::fromLatin1(c.wrong));
    }
}

TEST(Naming, DrillPaths)
{
    struct Case {
        int fileBase, setNo;
        const char* step;
        const char* list;
    };
    // The step file number is fileBase + setNo, and the list file number is that plus 50. Base 20
    // and set 3 give 23 and 73; base 20 and set -1 give 19 and 69.
    const Case cases[] = {
        {20, 3, "/b/288823.rar", "/b/288873.rar"},  {0, 7, "/b/288807.rar", "/b/288857.rar"},
        {20, -1, "/b/288819.rar", "/b/288869.rar"}, {0, 0, "/b/288800.rar", "/b/288850.rar"},
        {0, 13, "/b/288813.rar", "/b/288863.rar"},  {20, 0, "/b/288820.rar", "/b/288870.rar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fileBase << " " << c.setNo);
        EXPECT_EQ(stepPath("/b/", c.fileBase, c.setNo), QString::fromLatin1(c.step));
        EXPECT_EQ(tmPath("/b/", c.fileBase, c.setNo), QString::fromLatin1(c.list));
    }
    // The drills by name: the last unit, the last exam set, the error review.
    EXPECT_EQ(stepPath("/b/", UnitFileBase, 19), "/b/288839.rar");
    EXPECT_EQ(tmPath("/b/", UnitFileBase, 19), "/b/288889.rar");
    EXPECT_EQ(stepPath("/b/", ExamFileBase, 18), "/b/288818.rar");
    EXPECT_EQ(tmPath("/b/", ExamFileBase, 18), "/b/288868.rar");
    EXPECT_EQ(stepPath("/b/", UnitFileBase, ReviewSetNo), "/b/288819.rar");
    EXPECT_EQ(tmPath("/b/", UnitFileBase, ReviewSetNo), "/b/288869.rar");
    // txtPath uses one fixed number and copes with a missing trailing slash.
    EXPECT_EQ(txtPath("/b/"), "/b/288890.rar");
    EXPECT_EQ(txtPath("/b"), "/b/288890.rar");
}

TEST(Naming, SafeCodes)
{
    EXPECT_TRUE(isSafeCode(u"A10477"));
    EXPECT_TRUE(isSafeCode(u"abc123"));
    EXPECT_TRUE(isSafeCode(u"Z"));
    EXPECT_FALSE(isSafeCode(u""));
    // Any dot, slash, backslash or space rejects a code, so a code can neither leave the folder
    // nor carry its own extension.
    EXPECT_FALSE(isSafeCode(u"../etc"));
    EXPECT_FALSE(isSafeCode(u"a/b"));
    EXPECT_FALSE(isSafeCode(u"a\\b"));
    EXPECT_FALSE(isSafeCode(u"a b"));
    EXPECT_FALSE(isSafeCode(u"A1.rar"));
    EXPECT_FALSE(isSafeCode(u"中文"));
    // CJK and full-width characters are rejected; only ASCII letters and digits count.
    EXPECT_FALSE(isSafeCode(u"ＡＢ")); // full-width letters are not ASCII
}

TEST(Naming, PictureFiles)
{
    EXPECT_EQ(pictureFile("/b/", "A10477"), "/b/A10477.rar");
    EXPECT_EQ(pictureFile("/b", "123456"), "/b/123456.rar");
    // These two codes give an empty path, as empty and unsafe codes do, so an empty result means
    // no file.
    EXPECT_EQ(pictureFile("/b/", "000000"), "");
    EXPECT_EQ(pictureFile("/b/", "888888"), "");
    EXPECT_EQ(pictureFile("/b/", ""), "");
    // Separators of either kind give an empty path rather than one outside the folder.
    EXPECT_EQ(pictureFile("/b/", "..\\..\\x"), "");
    EXPECT_EQ(pictureFile("/b/", "../../x"), "");
}
