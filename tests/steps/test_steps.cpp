// The step library's rules as tables of cases: action kinds, jumps, hot-spot numbers of menu ids,
// tab templates and tab labels, drop-down placement, and the record writer's refusals.
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "steps/completion.h"
#include "steps/desk_pictures.h"
#include "steps/dropdown.h"
#include "steps/question_block.h"
#include "steps/record_writer.h"
#include "steps/smenu.h"
#include "steps/step.h"
#include "steps/tabs.h"
#include "support/step_record.h"

using steps::ActionKind;

// Each case pins one action code to both the kind `actionKind` gives and the pop-up code
// `popupCodeOf` gives. Neighbouring pairs such as 0019/0020, 0059/0060, 6000/6001, 7000/7001,
// 8099/8100 and 9998/9999 show which side of each range boundary a code falls on.
TEST(ActionKinds, EveryCodeOfTheRecordFormatAndTheBoundariesOfItsRanges)
{
    const struct {
        const char* code;
        ActionKind kind;
        // The pop-up code is 0 for every kind but PopupPick. Codes 3000-6000 open themselves,
        // while 8100-8999 (8888 aside, which is Auto) open the code less 2000: 8123 opens 6123 and
        // 8999 opens 6999.
        int popup; // the pop-up code it opens
    } cases[] = {
        {"0000", ActionKind::None, 0},
        {"0001", ActionKind::Click, 0},
        {"0004", ActionKind::Click, 0},
        {"0030", ActionKind::Click, 0},
        {"0002", ActionKind::DoubleClick, 0},
        {"0003", ActionKind::RightClick, 0},
        {"0019", ActionKind::None, 0},
        {"0020", ActionKind::Typing, 0},
        {"0028", ActionKind::Typing, 0},
        {"0029", ActionKind::Typing, 0},
        {"0040", ActionKind::Band, 0},
        {"0049", ActionKind::Band, 0},
        {"0050", ActionKind::Drag, 0},
        {"0059", ActionKind::Drag, 0},
        {"0060", ActionKind::None, 0},
        {"2999", ActionKind::None, 0},
        {"3000", ActionKind::PopupPick, 3000},
        {"3113", ActionKind::PopupPick, 3113},
        {"5990", ActionKind::PopupPick, 5990},
        {"6000", ActionKind::PopupPick, 6000},
        {"6001", ActionKind::Key, 0},
        {"6013", ActionKind::Key, 0},
        {"6999", ActionKind::Key, 0},
        {"7000", ActionKind::Menu, 0},
        {"7001", ActionKind::None, 0},
        {"8000", ActionKind::None, 0},
        {"8001", ActionKind::ImageDrag, 0},
        {"8004", ActionKind::ImageDrag, 0},
        {"8005", ActionKind::None, 0},
        {"8006", ActionKind::ImageDrag, 0},
        {"8009", ActionKind::ImageDrag, 0},
        {"8010", ActionKind::None, 0},
        {"8099", ActionKind::None, 0},
        {"8100", ActionKind::PopupPick, 6100},
        {"8123", ActionKind::PopupPick, 6123},
        {"8888", ActionKind::Auto, 0},
        {"8999", ActionKind::PopupPick, 6999},
        {"9000", ActionKind::Hint, 0},
        {"9001", ActionKind::Hint, 0},
        {"9998", ActionKind::Hint, 0},
        {"9999", ActionKind::Terminal, 0},
        {"L012", ActionKind::List, 0},
        {"L1", ActionKind::List, 0},
        {"L", ActionKind::List, 0},
        // A code is read as the number it begins with, blanks skipped, as every numeric field is.
        {"3   ", ActionKind::RightClick, 0},
        {" 3", ActionKind::RightClick, 0},
        {"  3 ", ActionKind::RightClick, 0},
        {"0003", ActionKind::RightClick, 0},
        {"3ab1", ActionKind::RightClick, 0},
        {" 001", ActionKind::Click, 0},
        {"2   ", ActionKind::DoubleClick, 0},
        {"20  ", ActionKind::Typing, 0},
        {"6000", ActionKind::PopupPick, 6000},
        {" 3 0", ActionKind::Click, 0}, // blanks inside are skipped too: 30
        {"600", ActionKind::None, 0},
        {"8000", ActionKind::None, 0},
        {"8005", ActionKind::None, 0},
        {"8 05", ActionKind::None, 0}, // 805
        {"8888", ActionKind::Auto, 0},
        // No leading digit: the number 0, which no range holds.
        {"", ActionKind::None, 0},
        {"abcd", ActionKind::None, 0},
        {" L12", ActionKind::None, 0},
        {"l012", ActionKind::None, 0},
        {"-003", ActionKind::None, 0},
    };
    // Both functions are asked about the same text, so a padded spelling such as "3   " must give
    // the same kind and pop-up code as "0003".
    for (const auto& c : cases) {
        EXPECT_EQ(steps::actionKind(QString::fromLatin1(c.code)), c.kind) << c.code;
        EXPECT_EQ(steps::popupCodeOf(QString::fromLatin1(c.code)), c.popup) << c.code;
    }
    // The number a code reads as, which the judges compare with.
    const struct {
        // A code's number as `actionNumber` reads it, the value the kind ranges above are tested
        // against.
        const char* code;
        int number;
    } numbers[] = {{"0003", 3}, {"3   ", 3}, {" 3", 3},   {"9101", 9101}, {"8 05", 805},
                   {"L012", 0}, {"", 0},     {"abcd", 0}, {"3ab1", 3}};
    // Reading skips blanks anywhere and stops at the first other non-digit, so " 3" and "3   "
    // give 3, "8 05" gives 805 and "3ab1" gives 3. A leading letter gives 0, so list codes such as
    // "L012" never land in a numeric range.
    for (const auto& c : numbers)
        EXPECT_EQ(steps::actionNumber(QString::fromLatin1(c.code)), c.number) << c.code;
    // Key codes as key alternatives read them too.
    EXPECT_FALSE(steps::isKeyCode(6000));
    // `isKeyCode` agrees with the Key range in the table: 6000 is a PopupPick there and 7000 a
    // Menu, so neither counts as a key code.
    EXPECT_TRUE(steps::isKeyCode(6001));
    EXPECT_TRUE(steps::isKeyCode(6999));
    EXPECT_FALSE(steps::isKeyCode(7000));
    // Key and Auto steps take no pointer, while Menu and Typing steps do, even though typing is
    // done at the keyboard.
    EXPECT_FALSE(steps::isPointing(ActionKind::Key));
    EXPECT_FALSE(steps::isPointing(ActionKind::Auto));
    EXPECT_TRUE(steps::isPointing(ActionKind::Menu));
    EXPECT_TRUE(steps::isPointing(ActionKind::Typing));
}

// A jump character names a step: digits name themselves, letters A-Z name 10-35, and "0" or an
// empty jump names step 0. "#" gives 9.
TEST(Jumps, DigitsLettersAndNone)
{
    const struct {
        const char* jump;
        int step;
    } cases[] = {{"0", 0}, {"", 0}, {"1", 1}, {"9", 9}, {"A", 10}, {"B", 11}, {"Z", 35}, {"#", 9}};
    for (const auto& c : cases)
        EXPECT_EQ(steps::jumpStep(QString::fromLatin1(c.jump)), c.step) << c.jump;
    // `jumpInBlock(step, count)` holds steps 1 to count: 3 is in a block of 3, 4 and 0 are not. A
    // count of 0 admits even step 35.
    EXPECT_TRUE(steps::jumpInBlock(3, 3));
    EXPECT_FALSE(steps::jumpInBlock(4, 3));
    EXPECT_FALSE(steps::jumpInBlock(0, 3));
    EXPECT_TRUE(steps::jumpInBlock(35, 0));
}

// The one outcome of a jump on both desktops: none, a step of the block, or past the block.
TEST(Jumps, OutcomeInABlock)
{
    using Outcome = steps::Jump::Outcome;
    // One row per jump text and block size, with the outcome and step `jumpIn` must give.
    const struct {
        const char* jump;
        int count;
        Outcome outcome;
        int step;
    } cases[] = {{"0", 3, Outcome::None, 0},        {"", 3, Outcome::None, 0},
                 {"3", 3, Outcome::ToStep, 3},      {"4", 3, Outcome::PastBlock, 4},
                 {"Z", 15, Outcome::PastBlock, 35}, {"Z", 0, Outcome::ToStep, 35}};
    // A jump past the block keeps its step number, so "4" in a block of 3 gives PastBlock with
    // step 4 and "Z" in 15 gives 35. "Z" with a count of 0 stays ToStep, as `jumpInBlock` allows.
    for (const auto& c : cases) {
        const steps::Jump j = steps::jumpIn(QString::fromLatin1(c.jump), c.count);
        EXPECT_EQ(j.outcome, c.outcome) << c.jump << " in " << c.count;
        EXPECT_EQ(j.step, c.step) << c.jump << " in " << c.count;
    }
}

// Question 1 has records 1-3 of a four-line file, question 2 line 4 and question 3 lines 5-6,
// which the file does not have.
TEST(QuestionBlocks, OnlyAQuestionsOwnRecords)
{
    common::DrillVars d;
    d.tmStart[1] = 1;
    d.tmStart[2] = 4;
    d.tmStart[3] = 5;
    // Question 4's start is set only so that question 3's block has an end; there is no question 4
    // in the file.
    d.tmStart[4] = 7;
    const QStringList lines = {"r1", "r2", "r3", "r4"};

    // The block's first line is tmStart[1] = 1, and its count is tmStart[2] - tmStart[1] = 4 - 1 =
    // 3.
    const std::optional<steps::Block> q1 = steps::questionBlock(d, 1);
    ASSERT_TRUE(q1);
    EXPECT_EQ(q1->first, 1);
    EXPECT_EQ(q1->count, 3);
    // Steps are 1-based inside the block, so step 1 is line `first` and step 3 is line `first +
    // 2`.
    EXPECT_EQ(steps::blockRecord(lines, *q1, 1), QStringLiteral("r1"));
    EXPECT_EQ(steps::blockRecord(lines, *q1, 3), QStringLiteral("r3"));
    // A step past the block would be the next question's record.
    EXPECT_EQ(steps::blockRecord(lines, *q1, 4), std::nullopt);
    // Step 0 is outside the block, like step 4, and gives no record rather than a neighbour's.
    EXPECT_EQ(steps::blockRecord(lines, *q1, 0), std::nullopt);
    // The block's last line, 1 + 3 - 1 = 3, is within the four lines, so the block is in the file.
    EXPECT_TRUE(steps::blockInFile(*q1, lines.size()));

    const std::optional<steps::Block> q3 = steps::questionBlock(d, 3);
    ASSERT_TRUE(q3);
    EXPECT_EQ(steps::blockRecord(lines, *q3, 1), std::nullopt);
    EXPECT_FALSE(steps::blockInFile(*q3, lines.size()));

    // Start lines that give no record, and question numbers out of range.
    for (int q : {0, 4, -1, common::DrillVars::MaxQuestions + 1})
        EXPECT_EQ(steps::questionBlock(d, q), std::nullopt) << q;
    d.tmStart[2] = 0;
    EXPECT_EQ(steps::questionBlock(d, 2), std::nullopt); // first line 0
    EXPECT_EQ(steps::questionBlock(d, 1), std::nullopt); // a negative count
}

// `listQuestions`, `listStarts`, `listFitsSteps` and `stepRecords` share one reading of the
// question list and the record file.
TEST(QuestionLists, OneRuleForTheEndAndEveryStart)
{
    // The list ends at a line empty after trimming spaces; a tab is text, so its line is a question.
    const struct {
        const char* what;
        QStringList file;
        int questions;
    } ends[] = {
        {"to the end of the file", {"0001 2a", "0002 1b"}, 2},
        {"at an empty line", {"0001 2a", "", "0002 1b"}, 1},
        {"at a line of spaces", {"0001 2a", "   ", "0002 1b"}, 1},
        {"not at a tab", {"0001 2a", "\t", "0002 1b"}, 3},
        {"not at spaces around a tab", {"0001 2a", " \t ", "0002 1b"}, 3},
        {"an empty list", {"", "0001 2a"}, 0},
    };
    // Only spaces are trimmed, so a line holding a tab counts as a question, and a blank first
    // line gives an empty list.
    for (const auto& e : ends)
        EXPECT_EQ(steps::listQuestions(e.file).size(), e.questions) << e.what;
    // Each start is the previous start plus the previous question's count, with one extra entry
    // for the line after the last block. "0001 2a" starts at 1 with count 2, so the tab line
    // starts at 3 with count 0; "0003-1" starts at 3 too, so "0004 3" starts at 3 - 1 = 2, and the
    // list ends at 2 + 3 = 5.
    EXPECT_EQ(steps::listStarts({"0001 2a", "\t", "0003-1", "0004 3"}), (QList<qint64>{1, 3, 3, 2, 5}));

    // Three record lines followed by two empty ones; `stepRecords` counts only the three.
    const QStringList three{"r", "r", "r", "", ""}; // three records, then empty lines
    const struct {
        const char* what;
        QStringList questions;
        bool fits;
    } fits[] = {
        {"blocks covering the records", {"0001 2", "0002 1"}, true},
        {"a question without records between", {"0001 2", "\t", "0002 1"}, true},
        {"one record short", {"0001 2", "0002 0"}, false},
        {"one record over", {"0001 2", "0002 2"}, false},
        // Question 3 would start on question 1's last record, though the last start is right.
        {"a start inside an earlier block", {"0001 3", "0002-2", "0003 2"}, false},
        {"no questions, no records", {}, false},
    };
    for (const auto& f : fits)
        EXPECT_EQ(steps::listFitsSteps(f.questions, three), f.fits) << f.what;
    // No questions fit a file with no records; the case above shows they do not fit three records.
    EXPECT_TRUE(steps::listFitsSteps({}, {"", ""}));
    EXPECT_EQ(steps::stepRecords(three), 3);
}

// Hot-spot numbers and menu ids are converted both ways: a letter then a digit reads the digit,
// "Z" adds 100, and two digits read as the number.
TEST(MenuIds, HotSpotNumbersBothWays)
{
    const struct {
        const char* id;
        int n;
    } cases[] = {{"A3", 3}, {"84", 84}, {"S2", 2}, {"Z0", 100}, {"Z3", 103}, {"00", 0}, {"10", 10}};
    for (const auto& c : cases)
        EXPECT_EQ(steps::hotSpotOf(QString::fromLatin1(c.id)), c.n) << c.id;
    // `menuIdOf` prefixes the letter only below 10 (3 with A gives "A3"). From 10 to 99 it writes
    // the two digits whatever the letter, from 100 it writes "Z" plus the rest, and a null letter
    // leaves the bare digit.
    EXPECT_EQ(steps::menuIdOf(3, u'A'), "A3");
    EXPECT_EQ(steps::menuIdOf(10, u'A'), "10");
    EXPECT_EQ(steps::menuIdOf(84, u'B'), "84");
    EXPECT_EQ(steps::menuIdOf(100, u'A'), "Z0");
    EXPECT_EQ(steps::menuIdOf(3, QChar()), "3");
}

// The writer's columns are 1-based. The named columns of `steps::col` land in the fields the
// `Step` accessors read back.
TEST(StepView, NamedFieldsOfAWrittenRecord)
{
    steps::RecordWriter w;
    w.set(4, u"S2").set(6, u"B3").set(8, u"7000").set(steps::col::TargetA, u"HA1030200B");
    w.set(steps::col::TabSpec, u"XB2C3").set(steps::col::PointSpec, u"W0300W0600");
    // The arguments are column, left, jump character, top, width and height. The jump '7' is what
    // `mainJump` returns below.
    w.setRect(steps::col::MainRect, 1200, u'7', 345, 600, 90);
    // An empty error means every field fitted its columns; the checks below depend on that.
    ASSERT_TRUE(w.error().isEmpty());
    const steps::Step s(w.str());
    EXPECT_EQ(s.paneCode(), "S2");
    EXPECT_EQ(s.appLetter(), u'B');
    EXPECT_EQ(s.taskPaneCode(), 1);
    EXPECT_TRUE(s.toolbarShown());
    EXPECT_EQ(s.kind(), ActionKind::Menu);
    EXPECT_EQ(s.mainJump(), "7");
    EXPECT_TRUE(s.hasTabs());
    // "XB2C3" reads as letter B, shown tab 2, expected tab C and slot 3. The expected tab's letter
    // counts as a jump does, so C gives 12.
    EXPECT_EQ(s.tabLetter(), u'B');
    EXPECT_EQ(s.tabShown(), 2);
    EXPECT_EQ(s.tabExpected(), 12);
    EXPECT_EQ(s.tabSlot(), 3);
    EXPECT_TRUE(s.tabChange());
    // A dialog of a letter that names no template is no tab change: nothing is laid out for it.
    steps::RecordWriter unknown;
    unknown.set(steps::col::TabSpec, u"XZ123");
    EXPECT_TRUE(steps::Step(unknown.str()).hasTabs());
    EXPECT_FALSE(steps::Step(unknown.str()).tabChange());
    EXPECT_TRUE(s.menuBarPlaced());
    EXPECT_EQ(s.menuBarLeft(), 300);
    EXPECT_EQ(s.menuBarTop(), 600);
    // TargetA "HA1030200B" splits into a kind character, the id "A1", three two-digit rows 03, 02
    // and 00, and the jump character B.
    const steps::MenuPath p = s.menuPath();
    EXPECT_EQ(p.menuId, "A1");
    EXPECT_EQ(p.row1, 3);
    EXPECT_EQ(p.row2, 2);
    EXPECT_EQ(p.row3, 0);
    EXPECT_EQ(p.jump, "B");
    // A short record: fields past its end are empty, numbers 0.
    const steps::Step cut(w.str().left(9));
    EXPECT_EQ(cut.action(), "70");
    EXPECT_TRUE(cut.appLetter() == u'B');
    EXPECT_FALSE(cut.hasTabs());
    EXPECT_EQ(cut.menuBarLeft(), 0);
}

// These are the fields the candidate's judges check: key alternatives, pointer, answer line, slot
// and dialog code.
TEST(StepView, FieldsTheCandidatesJudgesRead)
{
    steps::RecordWriter keys;
    keys.set(4, u"P1").set(steps::col::KeyAlt1, u"P6112").set(steps::col::KeyAlt3, u"P0032");
    keys.set(steps::col::CursorSpec, u"S0012").set(steps::col::AnswerLine, u"007");
    keys.setSlot(steps::col::Slot5, 1234, u'3', 567, QStringLiteral("ABC123"));
    ASSERT_TRUE(keys.error().isEmpty());
    const steps::Step s(keys.str());
    // Only alternatives written with "P" are keys; numbers outside 1-3 name none.
    EXPECT_EQ(s.keyAlt(1), std::optional<int>(6112));
    EXPECT_EQ(s.keyAlt(2), std::nullopt);
    EXPECT_EQ(s.keyAlt(3), std::optional<int>(32));
    EXPECT_EQ(s.keyAlt(0), std::nullopt);
    EXPECT_EQ(s.keyAlt(4), std::nullopt);
    EXPECT_FALSE(s.hasPopupOverride());
    EXPECT_EQ(s.cursorKind(), u'S');
    // "S0012" splits into kind 'S' and number 12; the answer line "007" reads as 7.
    EXPECT_EQ(s.cursorNumber(), 12);
    EXPECT_EQ(s.answerNumber(), std::optional<qint16>(7));
    // The slot's left, jump character and top come back as `setSlot` wrote them; "ABC123" plays no
    // part in these three.
    EXPECT_EQ(s.slotLeft(5), 1234);
    EXPECT_EQ(s.slotTop(5), 567);
    EXPECT_EQ(s.slotJump(5), "3");
    // The dialog code is column 5, the second character of "P1", read as text and as a digit.
    EXPECT_EQ(s.dialogCode(), "1");
    EXPECT_EQ(s.dialogDigit(), 1);

    steps::RecordWriter popup;
    // A TargetA of "R8123" is enough to count as a pop-up override; the keys record above, with no
    // such field, has none.
    popup.set(steps::col::TargetA, u"R8123");
    EXPECT_TRUE(steps::Step(popup.str()).hasPopupOverride());
    // A record cut before column 5 has no dialog code at all (not a blank character).
    EXPECT_EQ(steps::Step(keys.str().left(4)).dialogCode(), "");
}

// By default the writer refuses a negative number: it records an error and leaves the field as
// zeros.
TEST(RecordWriter, RefusesWhatDoesNotFit)
{
    steps::RecordWriter sample;
    sample.setNumber(steps::col::PointSpec, 5, -12);
    EXPECT_FALSE(sample.error().isEmpty());
    EXPECT_EQ(sample.str().mid(steps::col::PointSpec - 1, 5), "00000");
    // With `Negatives::Written` the sign takes the field's first column, so -12 in five columns is
    // "-0012".
    steps::RecordWriter tests(steps::RecordWriter::Negatives::Written);
    tests.setNumber(steps::col::PointSpec, 5, -12);
    EXPECT_TRUE(tests.error().isEmpty());
    EXPECT_EQ(tests.str().mid(steps::col::PointSpec - 1, 5), "-0012");
    // Each write fails in its own way: ABCD at 210 would end at 213, past the record; 0 is no
    // column; 123 needs three columns, not two; and a slot written at column 18 is refused too.
    for (auto write : {+[](steps::RecordWriter& w) { w.set(210, u"ABCD"); },
                       +[](steps::RecordWriter& w) { w.set(0, u"A"); },
                       +[](steps::RecordWriter& w) { w.setNumber(8, 2, 123); },
                       +[](steps::RecordWriter& w) { w.setSlot(18, 0, u'0', 0, QStringLiteral("A1")); }}) {
        steps::RecordWriter w;
        write(w);
        EXPECT_FALSE(w.error().isEmpty());
        // A refused write leaves the record at its full length of 212.
        EXPECT_EQ(w.str().size(), 212);
    }
}

TEST(TabLabels, TemplateAOnAnOverlayAtTheOrigin)
{
    // Template A is the 155-character text `layoutTabs` reads; `tabCount` and `tabPage` take its
    // tab count and each tab's six-character page name from it.
    const QString a = steps::tabTemplateText(u'A');
    ASSERT_EQ(a.size(), 155);
    EXPECT_EQ(steps::tabCount(a), 2);
    EXPECT_EQ(steps::tabPage(a, 1), "610197");
    EXPECT_EQ(steps::tabPage(a, 2), "610251");
    // With tab 1 shown, a scale of 1 and no shift, the template's own numbers come back unchanged.
    const steps::TabLayout l = steps::layoutTabs(a, 1, 1, 1, 0, 0);
    EXPECT_EQ(l.count, 2);
    EXPECT_EQ(l.labels[1], (steps::Rect{150, 555, 750, 270}));
    // Tab 2 starts where tab 1 ends: 150 + 750 = 900.
    EXPECT_EQ(l.labels[2], (steps::Rect{900, 555, 1200, 270}));
    // Entry 0 is a separate rectangle that the template also carries, placed well below the row of
    // tabs.
    EXPECT_EQ(l.labels[0], (steps::Rect{3615, 6315, 1080, 285}));
    // Letters without a template, such as O or a CJK character, give an empty text rather than a
    // default.
    EXPECT_TRUE(steps::tabTemplateText(u'O').isEmpty());
    EXPECT_TRUE(steps::tabTemplateText(QChar(0x4E00)).isEmpty());
}

TEST(TabLabels, ScaledAndShiftedWithEveryTemplateInOneRow)
{
    // Every template from A to N must lay out as a single row of at least two tabs, whatever the
    // scale and shift.
    for (QChar c = u'A'; c <= u'N'; c = QChar(c.unicode() + 1)) {
        const QString t = steps::tabTemplateText(c);
        // The labels are scaled by 0.8 in both directions and shifted by 1000 and 2000 twips.
        const steps::TabLayout l = steps::layoutTabs(t, 1, 0.8, 0.8, 1000, 2000);
        ASSERT_GE(l.count, 2) << char(c.unicode());
        for (int i = 1; i <= l.count; ++i) {
            EXPECT_GT(l.labels[size_t(i)].width, 0) << char(c.unicode()) << i;
            EXPECT_DOUBLE_EQ(l.labels[size_t(i)].top, l.labels[1].top);
            if (i > 1) {
                // Labels touch edge to edge: each left equals the previous left plus the previous
                // width, even after scaling.
                EXPECT_DOUBLE_EQ(l.labels[size_t(i)].left,
                                 l.labels[size_t(i - 1)].left + l.labels[size_t(i - 1)].width);
            }
        }
        // The shift is added, not subtracted, so the first label lies no further up or left than
        // the shift.
        EXPECT_GE(l.labels[1].left, 1000);
        EXPECT_GE(l.labels[1].top, 2000);
    }
}

// A template of twelve tabs is built by hand to show how two rows are laid out.
TEST(TabLabels, TwoRowsPutTheShownTabsRowAgainstThePage)
{
    // A template of twelve tabs: tabs 1-6 the first row, 7-12 the second.
    QString t = QStringLiteral("Z") + QStringLiteral("C") + QStringLiteral("0500") + QStringLiteral("300");
    // Each tab adds "PAGE" with its two-digit number and a four-digit field of 100 + ((i - 1) % 6)
    // * 1000. Tab 7 therefore gets "0100", the same as tab 1, and both rows repeat one pattern.
    for (int i = 1; i <= 12; ++i)
        t += QStringLiteral("PAGE%1").arg(i, 2, 10, QLatin1Char('0')) +
             QString::number(100 + ((i - 1) % 6) * 1000).rightJustified(4, u'0');
    t += QStringLiteral("0000006100");
    // The text is padded to 139 characters and 16 more are appended, giving the 155 characters
    // template A has.
    t = t.leftJustified(139, u'0') + QStringLiteral("0000000000000000");
    // Showing tab 2 puts its row, tabs 1-6, at top 800 next to the page, and the other row at 500.
    const steps::TabLayout low = steps::layoutTabs(t, 2, 1, 1, 0, 0);
    EXPECT_EQ(low.count, 12);
    EXPECT_EQ(low.row, 1);
    EXPECT_DOUBLE_EQ(low.labels[2].top, 800);
    EXPECT_DOUBLE_EQ(low.labels[8].top, 500);
    EXPECT_DOUBLE_EQ(low.labels[6].width, 1050);
    // Showing tab 9 selects row 2, and the two rows swap tops.
    const steps::TabLayout high = steps::layoutTabs(t, 9, 1, 1, 0, 0);
    EXPECT_EQ(high.row, 2);
    EXPECT_DOUBLE_EQ(high.labels[2].top, 500);
    EXPECT_DOUBLE_EQ(high.labels[8].top, 800);
}

TEST(TabLabels, BackButtonAndHint)
{
    steps::RecordWriter w;
    // The back button takes its place from the two five-column numbers at PointSpec, 4000 and
    // 6000.
    w.set(steps::col::BackSpec, u"Q0003").setNumber(steps::col::PointSpec, 5, 4000);
    w.setNumber(steps::col::PointSpec + 5, 5, 6000);
    const steps::Step s(w.str());
    EXPECT_TRUE(s.hasBack());
    // Its left and top are those numbers scaled: 4000 x 0.8 = 3200 and 6000 x 0.8 = 4800. Its size
    // is scaled by the same 0.8.
    EXPECT_EQ(steps::backButton(s, 0.8, 0.8), (steps::Rect{3200, 4800, 876, 228}));
    // `backCount` reads the number after the first character, "Q0003" as 3. Zero and text that is
    // not a number both give 1, so the count is never below 1 in these cases.
    EXPECT_EQ(steps::backCount(s.backKey()), 3);
    EXPECT_EQ(steps::backCount(QStringLiteral("Q0000")), 1);
    EXPECT_EQ(steps::backCount(QStringLiteral("NONO")), 1);
    // The hint puts the tab number into its fixed text.
    EXPECT_EQ(steps::chooseTabHint(2), QStringLiteral("请选择第2个选项卡"));
}

TEST(DropDowns, FirstLevelPlacesAndEdges)
{
    // Rectangles are left, top, width, height. The spot here spans 1000-1600 across and 400-700
    // down.
    const steps::Rect spot{1000, 400, 600, 300};
    // Under the spot the panel's top is the spot's bottom, 400 + 300 = 700; at the centre the
    // panel starts at the spot's middle, 1000 + 300 = 1300 and 400 + 150 = 550.
    EXPECT_EQ(steps::underSpot(spot, 2000, 3000), (steps::Rect{1000, 700, 2000, 3000}));
    EXPECT_EQ(steps::atCentre(spot, 2000, 3000), (steps::Rect{1300, 550, 2000, 3000}));
    // Exactly on the edge: the menu-bar rule and the inclusive form flip, the strict form stays.
    const steps::Rect onEdge{10300, 5820, 2000, 3000};
    // The panel's right edge, 10300 + 2000 = 12300, and bottom edge, 5820 + 3000 = 8820, touch the
    // limits exactly. The menu-bar rule flips both sides against the title: 1000 - 2000 = -1000
    // and 400 - 3000 = -2600.
    EXPECT_EQ(steps::flipUnderTitle(onEdge, spot, 1, 1), (steps::Rect{-1000, -2600, 2000, 3000}));
    // With the inclusive comparison, touching a limit flips the panel back by its own size, to
    // 8300 and 2820. The strict comparison leaves it as it is.
    EXPECT_EQ(steps::flipAtEdges(onEdge, {false, 12300, 8820}), (steps::Rect{8300, 2820, 2000, 3000}));
    EXPECT_EQ(steps::flipAtEdges(onEdge, {true, 12300, 8820}), onEdge);
    // With no bottom limit only the horizontal flip happens.
    EXPECT_EQ(steps::flipAtEdges(onEdge, {false, 12300, std::nullopt}),
              (steps::Rect{8300, 5820, 2000, 3000}));
}

TEST(DropDowns, SecondAndThirdLevels)
{
    // The first-level panel ends at 4000 across; the row picked in it begins at top 2000.
    const steps::Rect first{1000, 1000, 3000, 4000}, row{1045, 2000, 2900, 330};
    // Overlap 75 for letter keys and the object menus, 15 for the Start menu's.
    EXPECT_DOUBLE_EQ(steps::secondLevelPlace(first, row, 2000, 1000, "A104", "A1", 1, 1).left, 3925);
    EXPECT_DOUBLE_EQ(steps::secondLevelPlace(first, row, 2000, 1000, "8409", "84", 1, 1).left, 3985);
    EXPECT_DOUBLE_EQ(steps::secondLevelPlace(first, row, 2000, 1000, "6901", "69", 1, 1).left, 3925);
    // Its top depends on the pick: 8409 takes the row's top of 2000, 8401 gives 1330 and 8410 the
    // first panel's top of 1000.
    EXPECT_DOUBLE_EQ(steps::secondLevelPlace(first, row, 2000, 1000, "8409", "84", 1, 1).top, 2000);
    EXPECT_DOUBLE_EQ(steps::secondLevelPlace(first, row, 2000, 1000, "8401", "84", 1, 1).top, 1330);
    EXPECT_DOUBLE_EQ(steps::secondLevelPlace(first, row, 2000, 1000, "8410", "84", 1, 1).top, 1000);
    // Kept above 8820 and flipped left past 11850.
    EXPECT_DOUBLE_EQ(steps::secondLevelPlace(first, row, 2000, 8000, "8409", "84", 1, 1).top, 820);
    const steps::Rect right{9000, 1000, 2000, 4000};
    // The right-hand panel ends at 11000, so a second panel placed at 10985 would cross 11850. It
    // opens on the left instead: 9000 - 2000 + 15 = 7015.
    EXPECT_DOUBLE_EQ(steps::secondLevelPlace(right, row, 2000, 1000, "8409", "84", 1, 1).left, 7015);
    // The third level takes the 15 overlap, 4000 - 15 = 3985, and the row's top.
    EXPECT_EQ(steps::thirdLevelPlace(first, row, 500, 600, 1), (steps::Rect{3985, 2000, 500, 600}));
}

TEST(DeskPictures, Names)
{
    // Only 'W' picks the other toolbar picture here; 'P' gives the default one.
    EXPECT_EQ(steps::desk::toolbar(u'W'), "1100W2");
    EXPECT_EQ(steps::desk::toolbar(u'P'), "1100W1");
    EXPECT_EQ(steps::desk::menuBar(u'A'), "A00000");
    EXPECT_EQ(steps::desk::taskPane(2), "41A002");
    // Pressed and hovered pictures are a two-digit number followed by "0099" or "0088"; menu ids
    // such as "Z0" keep their letters.
    EXPECT_EQ(steps::desk::toolbarPressed(7), "070099");
    EXPECT_EQ(steps::desk::toolbarHovered(17), "170088");
    EXPECT_EQ(steps::desk::startItemHighlight(75), "750088");
    EXPECT_EQ(steps::desk::itemHighlight("Z0"), "Z00099");
}

// How a step is completed and where it leads: the action code's own rule with its jump, and for a
// code without one the second target, the pictures, the releases and the keys, the first way that
// leads on preferred.
TEST(Completion, TheWayAStepIsCompletedAndWhereItLeads)
{
    using steps::Way;
    using testkit::StepRecord;
    namespace col = common::col;
    // `none` is a record whose action "0000" has kind None, so only the code-less ways can
    // complete it.
    const auto none = [] { return StepRecord().action(QStringLiteral("0000")); };
    // `aux` adds a second target of 600 x 300 at 3000, 2000 with the given jump character.
    const auto aux = [&](char jump) { return none().setRect(col::AuxRect, 3000, jump, 2000, 600, 300); };
    // `pictures` fills slots 2 and 3 with readable pictures whose jump characters lead to
    // different steps.
    const auto pictures = [&](char jump2, char jump3) {
        return none()
            .setSlot(col::Slot2, 4500, jump2, 1500, QStringLiteral("P00002"))
            .setSlot(col::Slot3, 6000, jump3, 1500, QStringLiteral("P00003"));
    };
    // `step` is the current step inside the block. `slot` is filled only for the Picture way, and
    // `jump` "0" comes with Way::Nothing.
    const struct {
        const char* what;
        StepRecord rec;
        int step;
        Way way;
        int slot;
        const char* jump;
    } cases[] = {
        {"a click jumps by mainRect", StepRecord().action(QStringLiteral("0001")).mainRect(1, '3', 1, 9, 9),
         1, Way::Action, 0, "3"},
        {"a double click jumps by mainRect",
         StepRecord().action(QStringLiteral("0002")).mainRect(1, '6', 1, 9, 9), 1, Way::Action, 0, "6"},
        {"a right click jumps by mainRect",
         StepRecord().action(QStringLiteral("0003")).mainRect(1, 'A', 1, 9, 9), 1, Way::Action, 0, "A"},
        {"a click with keys jumps by mainRect",
         StepRecord().action(QStringLiteral("9101")).mainRect(1, '2', 1, 9, 9), 1, Way::Action, 0, "2"},
        {"a hover advances", StepRecord().action(QStringLiteral("0030")).mainRect(1, '3', 1, 9, 9), 1,
         Way::Action, 0, "0"},
        {"a drag jumps by column 102",
         StepRecord()
             .action(QStringLiteral("0052"))
             .set(col::CursorSpec + 1, QStringLiteral("3"))
             .setRect(col::AuxRect, 1, '5', 1, 9, 9)
             .mainRect(30, '0', 30, 9, 9),
         1, Way::Action, 0, "3"},
        {"a key code advances", StepRecord().action(QStringLiteral("6013")), 1, Way::Action, 0, "0"},
        {"a drag whose press on the second target advances goes on by one",
         StepRecord()
             .action(QStringLiteral("0052"))
             .set(col::CursorSpec + 1, QStringLiteral("3"))
             .setRect(col::AuxRect, 1, '0', 1, 9, 9)
             .mainRect(30, '0', 30, 9, 9),
         1, Way::Action, 0, "0"},
        {"typing with a second target",
         StepRecord().action(QStringLiteral("0028")).setRect(col::AuxRect, 1, '0', 1, 9, 9), 1, Way::Action,
         0, "0"},
        {"a press on the second target", aux('0'), 1, Way::SecondPress, 0, "0"},
        {"no press where the window is \"EE\"", aux('0').set(col::WinCode, QStringLiteral("EE")), 1,
         Way::Nothing, 0, "0"},
        {"no press where the pane is \"EE\"", aux('0').set(col::PaneCode, QStringLiteral("EE")), 1,
         Way::Nothing, 0, "0"},
        {"no second target of size 0", none().setRect(col::AuxRect, 3000, '0', 2000, 0, 0), 1, Way::Nothing,
         0, "0"},
        {"a release on the second target jumps", aux('4'), 1, Way::SecondRelease, 0, "4"},
        {"the picture that leads on", pictures('3', '1'), 1, Way::Picture, 2, "3"},
        {"the picture that leads on, in slot 3", pictures('1', '5'), 2, Way::Picture, 3, "5"},
        {"no way leads on: the first", pictures('1', '2'), 3, Way::Picture, 2, "1"},
        {"a picture of JumpChar \"0\" is not clickable", pictures('0', '0'), 1, Way::Nothing, 0, "0"},
        {"a hidden picture is not clickable",
         none().setSlot(col::Slot1, 10, '3', 10, QStringLiteral("000000")), 1, Way::Nothing, 0, "0"},
        {"the press before a picture", aux('0').setSlot(col::Slot1, 10, '5', 10, QStringLiteral("P00001")), 1,
         Way::SecondPress, 0, "0"},
        {"a release that leads back, the only way", aux('1'), 2, Way::SecondRelease, 0, "1"},
        {"a release on the main target", none().mainRect(1500, '3', 6000, 600, 300), 1, Way::MainRelease, 0,
         "3"},
        {"no release on a main target of size 0", none().mainRect(1500, '3', 6000, 0, 0), 1, Way::Nothing, 0,
         "0"},
        {"a key alternative", none().set(col::KeyAlt2, QStringLiteral("P6013")), 1, Way::Key, 0, "0"},
        {"a key alternative that names no key", none().set(col::KeyAlt1, QStringLiteral("P6000")), 1,
         Way::Nothing, 0, "0"},
        {"a menu path's shortcut", none().set(col::TargetC, QStringLiteral("HA20800000")), 1, Way::Key, 0,
         "0"},
        {"a menu path without a shortcut", none().set(col::TargetA, QStringLiteral("HA29900000")), 1,
         Way::Nothing, 0, "0"},
        {"the pointer before the key", aux('0').set(col::KeyAlt1, QStringLiteral("P6013")), 1,
         Way::SecondPress, 0, "0"},
        {"nothing at all", none(), 1, Way::Nothing, 0, "0"},
        // A code read by its number.
        {"a right click written \"3\" and blanks",
         StepRecord().action(QStringLiteral("3   ")).mainRect(1, '4', 1, 9, 9), 1, Way::Action, 0, "4"},
        // Codes that the candidate's desktop never accepts, and targets that take no pointer.
        {"\"8000\": the targets are shrunk, a release or press on them does nothing",
         StepRecord()
             .action(QStringLiteral("8000"))
             .mainRect(1500, '3', 6000, 600, 300)
             .setRect(col::AuxRect, 3000, '0', 2000, 600, 300),
         1, Way::Nothing, 0, "0"},
        {"\"8005\" with a released second target",
         StepRecord().action(QStringLiteral("8005")).setRect(col::AuxRect, 3000, '4', 2000, 600, 300), 1,
         Way::Nothing, 0, "0"},
        {"\"8000\" with a picture that leads on",
         StepRecord()
             .action(QStringLiteral("8000"))
             .mainRect(1500, '3', 6000, 600, 300)
             .setSlot(col::Slot5, 4500, '3', 1500, QStringLiteral("P00005")),
         1, Way::Picture, 5, "3"},
        {"\"8005\" with a key alternative",
         StepRecord().action(QStringLiteral("8005")).set(col::KeyAlt1, QStringLiteral("P6013")), 1, Way::Key,
         0, "0"},
        {"\"8012\" shrinks the targets too",
         StepRecord().action(QStringLiteral("8012")).mainRect(1, '3', 1, 9, 9), 1, Way::Nothing, 0, "0"},
        {"a picture drag",
         StepRecord()
             .action(QStringLiteral("8006"))
             .setSlot(col::Slot5, 10, '0', 10, QStringLiteral("P00005")),
         1, Way::Action, 0, "0"},
        {"\"0029\" has no typed-text rule: its release jumps",
         StepRecord().action(QStringLiteral("0029")).mainRect(1, '3', 1, 9, 9), 1, Way::MainRelease, 0, "3"},
        {"\"0029\" and nothing else", StepRecord().action(QStringLiteral("0029")), 1, Way::Nothing, 0, "0"},
        {"a typed answer confirmed by a click",
         StepRecord().action(QStringLiteral("0026")).mainRect(1, '3', 1, 9, 9), 1, Way::Action, 0, "0"},
        {"a drag whose pointer stays the default one",
         StepRecord()
             .action(QStringLiteral("0050"))
             .set(col::CursorSpec, QStringLiteral("S0000"))
             .set(col::WinCode, QStringLiteral("EE"))
             .setRect(col::AuxRect, 1, '0', 1, 9, 9),
         1, Way::Nothing, 0, "0"},
        {"a band without a second target",
         StepRecord().action(QStringLiteral("0041")).mainRect(1, '0', 1, 9, 9), 1, Way::Nothing, 0, "0"},
        {"\"0004\" only jumps", StepRecord().action(QStringLiteral("0004")).mainRect(1, '3', 1, 9, 9), 1,
         Way::Action, 0, "3"},
        {"\"0004\" with the JumpChar \"0\"",
         StepRecord().action(QStringLiteral("0004")).mainRect(1, '0', 1, 9, 9), 1, Way::Nothing, 0, "0"},
        {"a click with the middle button and Shift",
         StepRecord().action(QStringLiteral("9104")).mainRect(1, '0', 1, 9, 9), 1, Way::Action, 0, "0"},
        {"a click with a button no mouse has",
         StepRecord().action(QStringLiteral("9003")).mainRect(1, '3', 1, 9, 9), 1, Way::Nothing, 0, "0"},
        {"a click with keys no keyboard holds",
         StepRecord().action(QStringLiteral("9801")).mainRect(1, '3', 1, 9, 9), 1, Way::Nothing, 0, "0"},
        // Keys no keyboard gives: Shift states 8 and 9, key code 1; "6000" names no key (its pop-up
        // list digit 0 names no list either) and goes on only by an alternative.
        {"a key held with Shift state 8", StepRecord().action(QStringLiteral("6801")), 1, Way::Nothing, 0,
         "0"},
        {"a key held with Shift state 9", StepRecord().action(QStringLiteral("6965")), 1, Way::Nothing, 0,
         "0"},
        {"a key code no key has", StepRecord().action(QStringLiteral("6001")), 1, Way::Nothing, 0, "0"},
        {"a key alternative no key has", none().set(col::KeyAlt2, QStringLiteral("P6001")), 1, Way::Nothing,
         0, "0"},
        {"a key with all three Shift bits", StepRecord().action(QStringLiteral("6765")), 1, Way::Action, 0,
         "0"},
        {"\"6000\" without an alternative",
         StepRecord().action(QStringLiteral("6000")).mainRect(1, '3', 1, 9, 9), 1, Way::Nothing, 0, "0"},
        {"\"6000\" with a key alternative",
         StepRecord().action(QStringLiteral("6000")).set(col::KeyAlt1, QStringLiteral("P6013")), 1, Way::Key,
         0, "0"},
        {"a pop-up pick on a shown target",
         StepRecord().action(QStringLiteral("3111")).mainRect(1, '3', 1, 9, 9), 1, Way::Action, 0, "0"},
        {"a pop-up pick without a target", StepRecord().action(QStringLiteral("3111")), 1, Way::Nothing, 0,
         "0"},
        // Targets that are not shown.
        {"a picture drag whose picture is hidden",
         StepRecord()
             .action(QStringLiteral("8001"))
             .setSlot(col::Slot5, 10, '0', 10, QStringLiteral("000000")),
         1, Way::Nothing, 0, "0"},
        {"a picture drag whose picture is kept",
         StepRecord()
             .action(QStringLiteral("8001"))
             .setSlot(col::Slot5, 10, '0', 10, QStringLiteral("888888")),
         1, Way::Action, 0, "0"},
        {"a click without a main target", StepRecord().action(QStringLiteral("0001")), 1, Way::Nothing, 0,
         "0"},
        {"a click on a main target of height 0",
         StepRecord().action(QStringLiteral("0001")).mainRect(1, '3', 1, 9, 0), 1, Way::Nothing, 0, "0"},
        {"a double click without a main target", StepRecord().action(QStringLiteral("0002")), 1, Way::Nothing,
         0, "0"},
        {"a click with keys without a main target", StepRecord().action(QStringLiteral("9101")), 1,
         Way::Nothing, 0, "0"},
        {"a band without a main target",
         StepRecord().action(QStringLiteral("0041")).setRect(col::AuxRect, 1, '0', 1, 9, 9), 1,
         Way::SecondPress, 0, "0"},
        {"a band held with Shift state 9",
         StepRecord()
             .action(QStringLiteral("0049"))
             .set(col::WinCode, QStringLiteral("EE"))
             .mainRect(30, '0', 30, 9, 9)
             .setRect(col::AuxRect, 1, '0', 1, 9, 9),
         1, Way::Nothing, 0, "0"},
        {"a typed answer confirmed by a click without the target",
         StepRecord().action(QStringLiteral("0026")), 1, Way::Nothing, 0, "0"},
        {"a typed answer confirmed by Enter or a click, without the target",
         StepRecord().action(QStringLiteral("0022")), 1, Way::Action, 0, "0"},
        // Menu steps: the path the candidate's menus accept, and its JumpChar.
        {"a menu pick at targetA is none the menus accept",
         StepRecord().action(QStringLiteral("7000")).set(col::TargetA, QStringLiteral("DA203 A110")), 1,
         Way::Nothing, 0, "0"},
        {"a menu pick at targetB",
         StepRecord().action(QStringLiteral("7000")).set(col::TargetB, QStringLiteral("DA203 A110")), 1,
         Way::Action, 0, "0"},
        {"a menu path at targetB jumps by its JumpChar",
         StepRecord().action(QStringLiteral("7000")).set(col::TargetB, QStringLiteral("HA20300004")), 1,
         Way::Action, 0, "4"},
        {"a double-click target at targetA",
         StepRecord().action(QStringLiteral("7000")).set(col::TargetA, QStringLiteral("S010000003")), 1,
         Way::Action, 0, "3"},
        {"a double-click target with rows is none",
         StepRecord().action(QStringLiteral("7000")).set(col::TargetA, QStringLiteral("S010200003")), 1,
         Way::Nothing, 0, "0"},
    };
    // A jump that leads on, past the current step, wins over the first way found. Pictures jumping
    // to 1 and 2 at step 3 lead nowhere new, so slot 2, the first, stands; at step 2, slot 3's
    // jump to 5 is chosen over slot 2's.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the record and the current step go in; the way, slot and jump come back in one
        // `Completion`.
        const steps::Completion got = steps::completion(steps::Step(c.rec.str()), c.step);
        EXPECT_EQ(got.way, c.way);
        EXPECT_EQ(got.slot, c.slot);
        EXPECT_EQ(got.jump, QString::fromLatin1(c.jump));
    }
}

// The keys a key code names where it stands, and the keys that complete a step: each a key the
// keyboard gives, with a Shift state it can hold.
TEST(Completion, KeysAStepAccepts)
{
    using steps::KeyAt;
    using steps::KeyStroke;
    using testkit::StepRecord;
    namespace col = common::col;
    // The code's second digit is the Shift state and its last two digits the key. 6465 gives key
    // 65 with state 4, 6765 state 7, and 6865 or 6965 (states 8 and 9) give none.
    const struct {
        int code;
        // Where the code stands matters. 6013 gives key 113 as the action code or alternative 1 or
        // 3, but 13 as alternative 2; 6016 and 6020 likewise give 116 and 120.
        KeyAt at;
        // No key where the table says the keyboard has none: 6015, 6021, 6094, 6001 and 6000 all
        // give nullopt, as does 7065, outside the key codes.
        std::optional<KeyStroke> key;
    } codes[] = {
        {6013, KeyAt::ActionCode, KeyStroke{113, 0}},      {6013, KeyAt::Alternative2, KeyStroke{13, 0}},
        {6013, KeyAt::Alternative1Or3, KeyStroke{113, 0}}, {6016, KeyAt::Alternative1Or3, KeyStroke{116, 0}},
        {6015, KeyAt::ActionCode, std::nullopt},           {6020, KeyAt::Alternative1Or3, KeyStroke{120, 0}},
        {6021, KeyAt::Alternative1Or3, std::nullopt},      {6465, KeyAt::ActionCode, KeyStroke{65, 4}},
        {6765, KeyAt::ActionCode, KeyStroke{65, 7}},       {6865, KeyAt::ActionCode, std::nullopt},
        {6965, KeyAt::Alternative2, std::nullopt},         {6001, KeyAt::ActionCode, std::nullopt},
        {6000, KeyAt::ActionCode, std::nullopt},           {7065, KeyAt::ActionCode, std::nullopt},
        {6099, KeyAt::ActionCode, KeyStroke{99, 0}},       {6009, KeyAt::ActionCode, KeyStroke{9, 0}},
        {6093, KeyAt::ActionCode, KeyStroke{93, 0}},       {6094, KeyAt::ActionCode, std::nullopt},
    };
    for (const auto& c : codes) {
        SCOPED_TRACE(testing::Message() << c.code << " at " << int(c.at));
        EXPECT_EQ(steps::keyOf(c.code, c.at), c.key);
    }
    // This record carries one stroke from each place the keys of a step come from.
    const steps::Step many(StepRecord()
                               .action(QStringLiteral("6213"))
                               .set(col::KeyAlt1, QStringLiteral("P6801"))
                               .set(col::KeyAlt2, QStringLiteral("P6013"))
                               .set(col::TargetC, QStringLiteral("HD11400000"))
                               .str());
    // The action 6213 gives {113, 2}, alternative 1's Shift state 8 is dropped, alternative 2's
    // 6013 gives {13, 0}, and TargetC's menu path D1 row 14 adds the D114 shortcut {115, 4}.
    EXPECT_EQ(steps::acceptance(many).keys, (std::vector<KeyStroke>{{113, 2}, {13, 0}, {115, 4}}));
    // `acceptsKey` asks whether a stroke is among those keys. {1, 8} is not, for state 8 was
    // dropped.
    EXPECT_TRUE(steps::acceptsKey(many, {115, 4}));
    EXPECT_FALSE(steps::acceptsKey(many, {1, 8}));
}

// The menu picks a step states: each slot's kind of pick, in the order the menus judge them; the
// object picture for targetC only; no pick that names row 0.
TEST(Completion, MenuPicksAStepAccepts)
{
    using At = steps::MenuAt;
    using testkit::StepRecord;
    namespace col = common::col;
    // Each accepted pick is rendered as "at:id/row1/row2/row3>jump" so whole lists compare as one
    // string.
    const auto picks = [](const StepRecord& r) {
        QStringList out;
        for (const steps::MenuTarget& m : steps::acceptedMenus(steps::Step(r.str())))
            out << QStringLiteral("%1:%2/%3/%4/%5>%6")
                       .arg(int(m.at))
                       .arg(m.path.menuId)
                       .arg(m.path.row1)
                       .arg(m.path.row2)
                       .arg(m.path.row3)
                       .arg(m.path.jump);
        return out.join(QLatin1Char(' ')).toStdString();
    };
    // `at` builds a 7000 menu step with a single target field filled.
    const auto at = [](int column, const char* target) {
        return StepRecord().action(QStringLiteral("7000")).set(column, QString::fromLatin1(target));
    };
    const std::string hot = std::to_string(int(At::HotSpot)), object = std::to_string(int(At::Object));
    const std::string l1 = std::to_string(int(At::Level1)), l2 = std::to_string(int(At::Level2)),
                      l3 = std::to_string(int(At::Level3)), dbl = std::to_string(int(At::DoubleClick));
    // A hot spot in TargetC yields both a HotSpot and an Object pick; in TargetA only the HotSpot.
    EXPECT_EQ(picks(at(col::TargetC, "HS50000003")), hot + ":S5/0/0/0>3 " + object + ":S5/0/0/0>3");
    EXPECT_EQ(picks(at(col::TargetA, "HS50000003")), hot + ":S5/0/0/0>3");
    // The level follows the last non-zero row: row 1 alone is Level1, a non-zero row 2 Level2, all
    // three Level3. With row 2 at 0, row 3 is not read, so the "05" goes unread and the jump is
    // the last character, 5.
    EXPECT_EQ(picks(at(col::TargetB, "HA20800055")), l1 + ":A2/8/0/0>5"); // characters 8-9 not read
    EXPECT_EQ(picks(at(col::TargetA, "H841002030")), l3 + ":84/10/2/3>0");
    EXPECT_EQ(picks(at(col::TargetA, "HA10401000")), l2 + ":A1/4/1/0>0");
    // The "S" double-click form counts in TargetA only; in TargetB it yields nothing.
    EXPECT_EQ(picks(at(col::TargetA, "SA20000004")), dbl + ":A2/0/0/0>4");
    EXPECT_EQ(picks(at(col::TargetB, "SA20000004")), "");
    // Row 1 of 0 names no pick, even with row 2 set.
    EXPECT_EQ(picks(at(col::TargetC, "HA20001000")), ""); // row 0, then row 1
    EXPECT_EQ(picks(at(col::TargetA, "DA203 A110")), "");
    // The "D" form gives a Level1 pick at TargetB but none at TargetA. The picks come out TargetC,
    // TargetA, TargetB.
    EXPECT_EQ(picks(at(col::TargetC, "HA20800000")
                        .set(col::TargetA, QStringLiteral("HA20500003"))
                        .set(col::TargetB, QStringLiteral("DA203 A110"))),
              l1 + ":A2/8/0/0>0 " + l1 + ":A2/5/0/0>3 " + l1 + ":A2/3/0/0>0");
    // The first pick that matches decides; the demonstration plays the first of all.
    const steps::Step two(
        at(col::TargetC, "HA20800000").set(col::TargetA, QStringLiteral("HA20800004")).str());
    // TargetC and TargetA both match A2 row 8, and TargetC comes first, so its jump "0" wins over
    // TargetA's "4".
    EXPECT_EQ(steps::menuPickJump(two, At::Level1, QStringLiteral("A2"), 8), QStringLiteral("0"));
    EXPECT_EQ(steps::menuPickJump(two, At::Level1, QStringLiteral("A3"), 8), std::nullopt);
    // A menu pick at another level does not match, even with the same id.
    EXPECT_EQ(steps::menuPickJump(two, At::HotSpot, QStringLiteral("A2")), std::nullopt);
    // The demonstration follows the first accepted path, here TargetC's.
    EXPECT_EQ(steps::acceptedMenuPath(two)->jump, QStringLiteral("0"));
}

// The keys the step library says a keyboard gives are those the window system's keys map to.
TEST(Completion, TheKeyboardGivesTheKeysOfThePlatformsMap)
{
    // Every virtual key from 0 to 255 is checked in turn.
    for (int vk = 0; vk <= 255; ++vk) {
        SCOPED_TRACE(vk);
        const int qt = platform::qtKey(vk);
        // A key counts as mapped when the platform gives a Qt key for it and that Qt key maps back
        // to the same number. The flag passed is true for 96-111.
        const bool mapped = qt != Qt::Key_unknown && platform::virtualKey(qt, vk >= 96 && vk <= 111) == vk;
        EXPECT_EQ(steps::keyboardHas(vk), mapped);
    }
}

// The candidate's judges ask the same rule about one action at a time.
TEST(Completion, APressOnTheSecondTargetAndAClickOnAPicture)
{
    using testkit::StepRecord;
    namespace col = common::col;
    // The second target's press completes the step only when its jump is "0" and the action is
    // none of its own.
    const steps::Step pressed(StepRecord().setRect(col::AuxRect, 1, '0', 1, 9, 9).str());
    EXPECT_TRUE(steps::secondTargetPressAdvances(pressed));
    EXPECT_FALSE(steps::secondTargetPressAdvances(
        steps::Step(StepRecord().setRect(col::AuxRect, 1, '2', 1, 9, 9).str())));
    // Typing 0028 completes by its action even with a second target, so the press alone does not.
    EXPECT_FALSE(steps::secondTargetPressAdvances(steps::Step(
        StepRecord().action(QStringLiteral("0028")).setRect(col::AuxRect, 1, '0', 1, 9, 9).str())));
    const steps::Step pictured(StepRecord()
                                   .setSlot(col::Slot4, 10, '7', 10, QStringLiteral("P00004"))
                                   .setSlot(col::Slot6, 10, '0', 10, QStringLiteral("P00006"))
                                   .str());
    // A picture's jump is returned only when the picture is clickable; slot 6's jump "0" makes it
    // empty.
    EXPECT_EQ(steps::pictureJump(pictured, 4), QStringLiteral("7"));
    EXPECT_EQ(steps::pictureJump(pictured, 6), QString());
    // Slot 0 names no picture.
    EXPECT_EQ(steps::pictureJump(pictured, 0), QString());
    // A record cut at 196 characters loses slot 6's field, and with it the jump.
    EXPECT_EQ(steps::pictureJump(steps::Step(pictured.text().left(196)), 6), QString());
    // `shortcutOf` looks a menu path up, returning a pointer, null when the path has no shortcut.
    ASSERT_NE(steps::shortcutOf(QStringLiteral("D114")), nullptr);
    EXPECT_EQ(steps::shortcutOf(QStringLiteral("D114"))->shift, 4);
    EXPECT_EQ(steps::shortcutOf(QStringLiteral("A299")), nullptr);
}

// The typed-text prompts: the answers joined by "或  " and each code's words on either desktop.
TEST(TypedTextHints, TheWordsOfEachCodeOnBothDesktops)
{
    // The answers in a hint are split at "|" and joined with "或  ".
    const QString hint = QStringLiteral("abc|ABC");
    const QString joined = QStringLiteral("abc或  ABC");
    const struct {
        const char* code;
        QString desk, demo;
    } cases[] = {
        {"0020", "输入 " + joined, "输入 " + joined},
        {"0021", "输入 " + joined, "输入 " + joined},
        {"0022", "输入 " + joined + " 并按回车键或点红色方框处",
         "输入 " + joined + " 并按回车键或点红色方框处"},
        {"0023", "请选中 " + joined, "请选中 " + joined},
        {"0024", "输入 " + joined + " 并按回车键", "输入 " + joined + " 并按回车键"},
        {"0025", "输入 " + joined, joined},
        {"0026", "输入 " + joined + " 并点击红色方框处", "输入 " + joined + " 并点击红色方框处"},
        {"0027", "输入 " + joined, "输入 " + joined},
        {"0028", joined, "在单元格或编辑栏中输入 " + joined + " 并按回车键或点编辑区或点“√”"},
        {"0029", joined, joined},
        // Codes read by their number: "22" and blanks is "0022".
        {"22  ", "输入 " + joined + " 并按回车键或点红色方框处",
         "输入 " + joined + " 并按回车键或点红色方框处"},
        {" 20 ", "输入 " + joined, "输入 " + joined},
        {"0001", hint, hint},
        {"9001", hint, hint},
    };
    // Codes are read by their number, so "22  " matches 0022. Codes outside 0020-0029 leave the
    // hint as it came, unjoined.
    for (const auto& c : cases) {
        EXPECT_EQ(steps::typedTextHint(QString::fromLatin1(c.code), hint, false), c.desk) << c.code;
        // The desktops differ only for 0025 and 0028: the demo drops 0025's prefix, and the desk
        // shows 0028's answers alone.
        EXPECT_EQ(steps::typedTextHint(QString::fromLatin1(c.code), hint, true), c.demo) << c.code;
    }
    // The frame stays where a click on the target completes the step.
    EXPECT_TRUE(steps::typedTextPrompt(QStringLiteral("0022"), false)->framed);
    EXPECT_TRUE(steps::typedTextPrompt(QStringLiteral("0026"), false)->framed);
    EXPECT_FALSE(steps::typedTextPrompt(QStringLiteral("0024"), true)->framed);
    // 0028 on the desk has no prompt at all, for the cell itself takes the typing.
    EXPECT_FALSE(steps::typedTextPrompt(QStringLiteral("0028"), false).has_value());
}

// The panels that open at fixed places of the desktop, and the Start-menu items with a list.
TEST(DropDowns, FixedPlacesAndTheStartMenusLists)
{
    // Each hot spot is checked for a fixed panel place and for whether it opens a list.
    const struct {
        int spot;
        std::optional<std::pair<int, int>> place;
        bool list;
    } cases[] = {
        {steps::StartButtonMenu, std::pair{360, 6600}, false},
        {steps::RecentDocuments, std::pair{5535, 2890}, true},
        {steps::AllPrograms, std::pair{2160, 2565}, true},
        {81, std::nullopt, false},
        {steps::ViewsButton, std::nullopt, false},
        {69, std::nullopt, false},
    };
    for (const auto& c : cases) {
        // Spots without a fixed place give nullopt, and their panel is placed another way.
        const std::optional<steps::Place> p = steps::fixedPanelPlace(c.spot);
        ASSERT_EQ(p.has_value(), c.place.has_value()) << c.spot;
        if (p) {
            EXPECT_EQ(std::pair(p->left, p->top), *c.place) << c.spot;
        }
        // Among these spots, only the recent documents and all programs items open a list.
        EXPECT_EQ(steps::startItemOpensList(c.spot), c.list) << c.spot;
    }
}

// The context menu's row map: each list's caption line (cascades only) and item line.
TEST(ContextMenus, TheRecordLinesOfEachList)
{
    // Indexed by list number 0 to 10. Lists 1, 3, 5, 7 and 8 have a caption line just before their
    // items; lists 0 and 10 have neither.
    const int caption[] = {0, 2, 0, 5, 0, 8, 0, 11, 13, 0, 0};
    const int items[] = {0, 3, 4, 6, 7, 9, 10, 12, 14, 15, 0};
    for (int list = 0; list <= 10; ++list) {
        EXPECT_EQ(smenu::listLines(list).caption, caption[list]) << list;
        EXPECT_EQ(smenu::listLines(list).items, items[list]) << list;
    }
    // A list number below the range gives 0, as list 0 does.
    EXPECT_EQ(smenu::listLines(-1).items, 0);
}
