// What a step accepts, held against the candidate's desktop: every way the completion rule lists for
// a step (the action code's own rule, a press or release on a target, a click on a picture, each
// key) is carried out through the window, and the step must go where that way leads. A step for
// which the rule lists nothing stays where it is, whatever is clicked or pressed. Over every step of
// the sample installation and over a table of generated records: every action-code family with
// shown, hidden and zero targets, key codes of every Shift state and key-code range, and every kind
// of target slot.
#include <QDir>
#include <QFile>

#include "common/naming.h"
#include "common/record.h"
#include "common/text_file.h"
#include "desktop_fixture.h"
#include "sample/generator.h"
#include "steps/completion.h"
#include "steps/step_file.h"
#include "support/solver.h"
#include "test_practice_fixture.h"

namespace {

using steps::Way;

std::string wayName(const steps::Completion& c)
{
    static const char* const names[] = {
        "action", "key", "second-target press", "second-target release", "picture", "main-target release",
        "nothing"};
    return names[int(c.way)] + (c.way == Way::Picture ? " " + std::to_string(c.slot) : std::string());
}

// Carries out the ways of the step shown on the candidate's desktop.
class Hand {
public:
    Hand(FrmMain& desk, platform::ManualClock& clock)
        : f(desk)
        , solver(desk, clock)
    {}

    // Carries out one way (for a key, the key given). False when it is none this hand can do.
    bool perform(const steps::Step& s, const steps::Completion& way, const steps::KeyStroke& key)
    {
        platform::Control* pictures[] = {&f.Image1, &f.Image2, &f.Image3, &f.Image4, &f.Image5, &f.Image6};
        switch (way.way) {
        case Way::Action:
            return action(s);
        case Way::SecondPress:
        case Way::SecondRelease:
            testkit::click(f.Label4);
            return true;
        case Way::Picture:
            testkit::click(*pictures[way.slot - 1]);
            return true;
        case Way::MainRelease:
            testkit::click(f.Label1);
            return true;
        case Way::Key:
            if (platform::qtKey(key.keyCode) == Qt::Key_unknown || key.shift > steps::MaxShift) {
                ADD_FAILURE() << "a key no keyboard gives: " << key.keyCode << "+" << key.shift;
                return true;
            }
            whereTheKeysGo();
            testkit::key(f, key.keyCode, key.shift);
            return true;
        case Way::Nothing:
            break;
        }
        return false;
    }

    // Makes a menu pick: the hot-spot that opens the menu (the Start menu first for one in it),
    // a double click on it, or the rows of the drop-down levels one after another.
    void pick(const steps::MenuTarget& m)
    {
        const int n = steps::hotSpotOf(m.path.menuId);
        if (n >= 71 && n <= 91 && !f.PicStart.Visible()) testkit::click(f.StartMenu);
        if (m.at == steps::MenuAt::Object) {
            testkit::click(f.ImgElse);
            return;
        }
        if (m.at == steps::MenuAt::DoubleClick) {
            testkit::dblClick(f.LblZHU(n));
            return;
        }
        testkit::click(f.LblZHU(n));
        if (m.at == steps::MenuAt::HotSpot) return;
        ASSERT_TRUE(f.Pic1J.Visible()) << "menu " << m.path.menuId.toStdString() << " opened no drop-down";
        testkit::click(f.Lbl1J(m.path.row1));
        if (m.at == steps::MenuAt::Level1) return;
        ASSERT_TRUE(f.Pic2J.Visible()) << "row " << m.path.row1 << " opened no second level";
        testkit::click(f.Lbl2J(m.path.row2));
        if (m.at == steps::MenuAt::Level2) return;
        ASSERT_TRUE(f.Pic3J.Visible()) << "row " << m.path.row2 << " opened no third level";
        testkit::click(f.Lbl3J(m.path.row3));
    }

    // What a candidate tries on a step nothing completes: every button on either target, a double
    // click, a band from the second target to the main one, and a few keys.
    void tryEverything()
    {
        for (platform::Label* target : {&f.Label1, &f.Label4}) {
            for (int button : {platform::vbLeftButton, platform::vbRightButton, platform::vbMiddleButton})
                testkit::click(*target, button);
            testkit::dblClick(*target);
        }
        const QPointF from = testkit::centreOf(f.Label4), to = testkit::centreOf(f.Label1);
        testkit::dragHeld(f, from.x(), from.y(), to.x(), to.y());
        whereTheKeysGo();
        for (int vk : {int(platform::vbKeyReturn), platform::vbKeyF1 + 1, int(platform::vbKeyA)})
            testkit::key(f, vk);
    }

private:
    bool action(const steps::Step& s)
    {
        const std::optional<steps::TypedText> typed = steps::typedText(s.action());
        if (typed && typed->enter) {
            // The answer typed over the field's text, and Enter.
            testkit::key(f, platform::vbKeyHome);
            testkit::key(f, platform::vbKeyEnd, platform::vbShiftMask);
            testkit::key(f, platform::vbKeyDelete);
            testkit::type(f, steps::typedAnswer(*typed, testkit::entry(common::col::AnswerLine)));
            testkit::key(f, platform::vbKeyReturn);
            return true;
        }
        if (steps::actionNumber(s.action()) == 4) {
            // "0004": a release over the target, which jumps.
            testkit::click(f.Label1);
            return true;
        }
        if (s.kind() == steps::ActionKind::Key) {
            // The key of the action code, pressed where the keys go.
            const std::optional<steps::KeyStroke> k =
                steps::keyOf(steps::actionNumber(s.action()), steps::KeyAt::ActionCode);
            if (!k) return false;
            whereTheKeysGo();
            testkit::key(f, k->keyCode, k->shift);
            return true;
        }
        if (testkit::solvable(s.text())) return solver.solveStep();
        // A menu step whose path the solver does not read (the MenuPick at targetB ...): the pick
        // that the demonstration plays.
        const std::vector<steps::MenuTarget> menus = steps::acceptance(s).menus;
        if (s.kind() != steps::ActionKind::Menu || menus.empty()) return false;
        pick(menus.front());
        return true;
    }

    // Keys go to the area the candidate works in: the open Start menu on a step without a window,
    // else the desktop icons when the step shows them. An edit field that has the focus takes the
    // keys (a key typed there is no key step): the candidate clicks off it first.
    void whereTheKeysGo()
    {
        platform::Control* area = nullptr;
        if (testkit::recCol(6, 2) == QLatin1String("00")) {
            if (!f.PicStart.Visible()) testkit::click(f.StartMenu);
            area = &f.PicStart;
        } else if (f.PicTable.Visible()) {
            area = &f.PicTable;
        } else if (f.Text1.hasFocus() || f.Text2.hasFocus() || f.Text3.hasFocus()) {
            // A place of the window itself, up from its middle: there the window takes the keys,
            // Tab included (an area without a key judge of its own would pass Tab on to the field).
            QWidget* w = f.hostWidget();
            const int step = common::drill().dqStep;
            for (int y = w->height() / 2; y > 2; y -= 7)
                if (!w->childAt(w->width() / 2, y)) {
                    testkit::click(f, platform::fromPixelsX(w->width() / 2), platform::fromPixelsY(y));
                    EXPECT_EQ(common::drill().dqStep, step)
                        << "the click that moves the keys passed the step";
                    return;
                }
            ADD_FAILURE() << "the window has no bare place";
        }
        if (!area || !area->Visible()) return;
        const QPointF bare = testkit::bareSpotOf(*area);
        testkit::click(f, bare.x(), bare.y());
    }

    FrmMain& f;
    testkit::Solver solver;
};

// Shows step `step` of the question on screen anew and carries out every way the rule lists for it,
// each from the step as rendered; a failure for each that does not lead where the rule says. None:
// everything a candidate tries leaves the step where it is. Returns the ways carried out.
int holdAgainstTheDesktop(FrmMain& f, platform::ManualClock& clock, int step, int count, const QString& where)
{
    auto& d = common::drill();
    const auto showStep = [&] {
        d.dqStep = step;
        f.setData();
        clock.advance(100);
    };
    showStep();
    const steps::Step s(d.stepRec);
    const std::vector<steps::Completion> ways = steps::ways(s);
    Hand hand(f, clock);
    if (ways.empty()) {
        hand.tryEverything();
        clock.advance(1000);
        EXPECT_EQ(d.dqStep, step) << where.toStdString() << ": a step nothing completes was passed";
        return 0;
    }
    int done = 0;
    for (const steps::Completion& way : ways) {
        const int to = steps::leadsTo(way, step);
        if (to < 1 || to > count) continue; // a jump past the block, which the desktops refuse
        std::vector<steps::KeyStroke> keys{{}};
        if (way.way == Way::Key) keys = steps::acceptance(s).keys;
        for (const steps::KeyStroke& key : keys) {
            showStep();
            SCOPED_TRACE(testing::Message() << where.toStdString() << ": " << wayName(way) << " key "
                                            << key.keyCode << "+" << key.shift);
            if (!hand.perform(s, way, key)) {
                ADD_FAILURE() << "a way the test cannot carry out";
                continue;
            }
            EXPECT_EQ(d.dqStep, to);
            ++done;
        }
    }
    return done;
}

// ---- The sample installation -------------------------------------------------------------------

using SampleAcceptance = practice::Practice;

TEST_F(SampleAcceptance, EveryWayTheRuleListsCompletesTheStepOnTheCandidatesDesktop)
{
    testkit::TempProgramFolder prog;
    int ways = 0, steps = 0;
    forEachSampleUnit(prog.path(), [&](int unit) {
        auto& d = common::drill();
        for (int q = 1; q <= d.tmCount; ++q) {
            choose(q);
            rendered();
            const int count = d.tmStart[q + 1] - d.tmStart[q];
            for (int k = 1; k < count; ++k) {
                ways += holdAgainstTheDesktop(
                    desk(), time.clock(), k, count,
                    QStringLiteral("unit %1 question %2 step %3").arg(unit).arg(q).arg(k));
                ++steps;
            }
        }
    });
    EXPECT_GT(steps, 250);
    EXPECT_GE(ways, steps);
}

// ---- Generated records -------------------------------------------------------------------------

using desktoptest::Desktop;
using testkit::StepRecord;
namespace col = testkit::col;

class GeneratedAcceptance : public Desktop {
protected:
    // The sample installation under the program folder: its pictures, desktop pictures, answer
    // texts and context menus; the step file is the test's own.
    void SetUp() override
    {
        Desktop::SetUp();
        QString error;
        ASSERT_TRUE(sample::generateInstallation(prog.path(), &error)) << error.toStdString();
        dataPath = common::joinPath(prog.path(), sample::sampleModuleInfo().dataFolder);
        auto& d = common::drill();
        d.dataPath = dataPath + QLatin1Char('/');
        d.txtPath = d.dataPath + QStringLiteral("288890.rar");
        d.stepPath.clear();
        // The smallest, so that it covers no target.
        const QStringList pictures =
            QDir(dataPath).entryList({QStringLiteral("P*.rar")}, QDir::Files, QDir::Size | QDir::Reversed);
        ASSERT_FALSE(pictures.isEmpty());
        picture = pictures.first().left(6);
    }
    // A pop-up pick of the sample, as its step file has it.
    QString samplePopupCode() const
    {
        const QStringList lines =
            common::readTextFile(common::bankFile(dataPath + QLatin1Char('/'), 20)).lines;
        for (const QString& rec : lines)
            if (steps::Step(rec).kind() == steps::ActionKind::PopupPick) return steps::Step(rec).action();
        return {};
    }
    QString picture; // a step picture of the sample
};

// A question of `steps` records that starts with `first`: pauses after it, so every jump lands on
// a step, and the terminal record last.
QList<StepRecord> question(const StepRecord& first, int steps)
{
    QList<StepRecord> q{first};
    while (q.size() < steps - 1)
        q << desktoptest::step(QStringLiteral("0000"));
    q << desktoptest::terminal();
    return q;
}

// The table: each action code with each variant of its targets, key alternatives and target slots.
QList<StepRecord> generatedRecords(const QString& popupCode, const QString& picture)
{
    const QStringList codes = {
        "0000", "0001", "0002", "0003", "0004", "0030", "0020", "0021", "0022",    "0024", "0025", "0026",
        "0027", "0028", "0029", "0041", "0047", "0049", "0052", "0055", popupCode, "6000", "6009", "6013",
        "6065", "6112", "6265", "6465", "6765", "6801", "6901", "6001", "6099",    "6094", "7000", "8000",
        "8001", "8004", "8005", "8007", "8012", "8888", "9101", "9102", "9204",    "9801", "9003"};
    // The main target shown, none, or of height 0; the second target none, pressed, or jumping.
    const auto main = [](StepRecord& r, int v) {
        if (v == 0) r.mainRect(6000, '0', 4500, 900, 450);
        if (v == 1) r.mainRect(6000, '3', 4500, 900, 450);
        if (v == 2) r.mainRect(6000, '3', 4500, 900, 0);
    };
    const auto second = [](StepRecord& r, int v) {
        if (v == 1) r.setRect(col::AuxRect, 1500, '0', 1500, 900, 450);
        if (v == 2) r.setRect(col::AuxRect, 1500, '4', 1500, 900, 450);
    };
    // Slot 5 hidden or shown; another slot with a picture that jumps.
    const auto slot = [&picture](StepRecord& r, int v) {
        r.setSlot(col::Slot5, 3000, '0', 6000, v == 0 ? QStringLiteral("000000") : picture);
        if (v == 2) r.setSlot(col::Slot2, 9000, '5', 1500, picture);
    };
    // Key alternatives: none, an F-key in slot 1, Enter in slot 2, one no keyboard gives.
    const auto alternative = [](StepRecord& r, int v) {
        if (v == 1) r.set(col::KeyAlt1, QStringLiteral("P6016"));
        if (v == 2) r.set(col::KeyAlt2, QStringLiteral("P6013"));
        if (v == 3) r.set(col::KeyAlt3, QStringLiteral("P6865"));
    };
    // Target slots: nothing; a menu path with a shortcut (Ctrl+A); a MenuPick at targetA (no path) or
    // at targetB; a path ending at the hot-spot at targetB; a double-click target at targetA.
    const auto targets = [](StepRecord& r, int v) {
        if (v == 1) r.set(col::TargetC, QStringLiteral("HA20800000"));
        if (v == 2) r.set(col::TargetA, QStringLiteral("DA203 A110"));
        if (v == 3) r.set(col::TargetB, QStringLiteral("DA203 A110"));
        if (v == 4) r.set(col::TargetB, QStringLiteral("HA20000004"));
    };
    QList<StepRecord> records;
    for (int i = 0; i < codes.size(); ++i) {
        for (int v = 0; v < 5; ++v) {
            StepRecord r;
            r.action(codes[i]);
            r.set(col::WinCode, QStringLiteral("A1")); // a window with its menu bar
            // Typed text goes into the edit field, which takes the keys while it is shown.
            const bool typing = steps::actionKind(codes[i]) == steps::ActionKind::Typing;
            if (typing) r.setRect(col::EditRect, 1500, '0', 7500, 3000, 300);
            r.set(col::AnswerLine, QStringLiteral("001"));
            r.setNumber(col::PointSpec, 5, 1500);
            r.setNumber(col::PointSpec + 5, 5, 7000);
            // A drag that jumps: its JumpChar (column 102) lies in the edit field's columns, so
            // the step shows an edit field too.
            const bool drag = steps::actionKind(codes[i]) == steps::ActionKind::Drag;
            if (drag && v % 2 == 1) r.set(col::CursorSpec + 1, QStringLiteral("3"));
            main(r, (i + v) % 3);
            second(r, (2 * i + v) % 3);
            slot(r, (i + 2 * v) % 3);
            if (!typing) targets(r, (3 * i + v) % 5);
            if (!typing && !(drag && v % 2 == 1)) alternative(r, (i + v) % 4);
            records << r;
        }
    }
    // Keys while an edit field is shown (columns 86-105 read as a number not 0): the field takes
    // the focus and the keys, and the key completes the step once the candidate has clicked where
    // the keys go. Key codes; key alternatives 2 and 3 in the field's columns past its Left; a
    // shortcut on a typed-text step and on a drag whose jump (column 102) shows the field.
    const auto edit = [](const QString& code) {
        StepRecord r;
        r.action(code);
        r.set(col::WinCode, QStringLiteral("A1"));
        r.set(col::AnswerLine, QStringLiteral("001"));
        r.setRect(col::EditRect, 1500, '0', 7500, 3000, 300);
        return r;
    };
    for (const char* code : {"6009", "6013", "6065", "6112", "6265", "6465", "6765", "6094"})
        records << edit(QString::fromLatin1(code));
    records << edit(QStringLiteral("0001")).set(col::KeyAlt2, QStringLiteral("P6013"))
            << edit(QStringLiteral("0000")).set(col::KeyAlt3, QStringLiteral("P6016"))
            << edit(QStringLiteral("0002")).set(col::KeyAlt2, QStringLiteral("P6465"));
    for (const char* code : {"0020", "0024", "0027"})
        records << edit(QString::fromLatin1(code)).set(col::TargetC, QStringLiteral("HA20800000"));
    for (const char* code : {"0052", "0055"}) {
        StepRecord r;
        r.action(QString::fromLatin1(code));
        r.set(col::WinCode, QStringLiteral("A1"));
        r.mainRect(6000, '0', 4500, 900, 450);
        r.setRect(col::AuxRect, 1500, '0', 1500, 900, 450);
        r.set(col::CursorSpec + 1, QStringLiteral("3"));
        r.set(col::TargetC, QStringLiteral("HA20800000"));
        records << r;
    }
    return records;
}

TEST_F(GeneratedAcceptance, EveryWayTheRuleListsCompletesTheStepAndNothingElseDoes)
{
    const QString popup = samplePopupCode();
    ASSERT_FALSE(popup.isEmpty());
    const QList<StepRecord> records = generatedRecords(popup, picture);
    // Each record the first step of a question of its own, then steps that ask nothing, so that
    // every jump lands on a step; banks of as many questions as a unit holds.
    constexpr int PerBank = 30, Steps = 6;
    int ways = 0, refused = 0;
    for (int first = 0; first < records.size(); first += PerBank) {
        QList<QList<StepRecord>> questions;
        for (int i = first; i < std::min<int>(first + PerBank, records.size()); ++i) {
            questions << question(records[i], Steps);
        }
        writeBank(questions);
        steps::stepFile().forget();
        for (int q = 1; q <= questions.size(); ++q) {
            // A fresh desktop for each record: nothing the last one left (the focus in its edit
            // field) decides this one.
            reset.reset();
            reset = std::make_unique<testkit::FormsReset>();
            FrmMain& f = showQuestion(q);
            const QString rec = records[first + q - 1].str();
            ways += holdAgainstTheDesktop(f, clock, 1, Steps, QStringLiteral("record ") + rec);
            refused += steps::ways(steps::Step(rec)).empty();
        }
    }
    // Both sides of the rule were held against the desktop.
    EXPECT_GT(ways, records.size());
    EXPECT_GT(refused, 20);
}

TEST_F(GeneratedAcceptance, TheMenusAcceptExactlyThePicksTheStepStates)
{
    // Menu steps in a window with its menu bar ("A2" at hot-spot 2; "A1" row 4 opens a second
    // level). Each case names a pick and where it leads ("-": the step stays). The row fields are
    // read by their number, the fields the judges require to be "00" or "0000" by their characters.
    using At = steps::MenuAt;
    struct Case {
        const char* what;
        int column;
        const char* target;
        At at;
        const char* menu;
        int row1, row2;
        const char* jump;
    } cases[] = {
        {"a first-level path at targetC", col::TargetC, "HA20800000", At::Level1, "A2", 8, 0, "0"},
        {"a first-level path at targetB", col::TargetB, "HA20500002", At::Level1, "A2", 5, 0, "2"},
        {"a row read by its number", col::TargetA, "HA2 500004", At::Level1, "A2", 5, 0, "4"},
        {"a path ending at the hot-spot", col::TargetA, "HA20000003", At::HotSpot, "A2", 0, 0, "3"},
        {"a double-click target", col::TargetA, "SA20000004", At::DoubleClick, "A2", 0, 0, "4"},
        {"a MenuPick at targetB", col::TargetB, "DA203 A110", At::Level1, "A2", 3, 0, "0"},
        {"a second-level path", col::TargetA, "HA10401000", At::Level2, "A1", 4, 1, "0"},
        {"a MenuPick at targetA", col::TargetA, "DA203 A110", At::Level1, "A2", 3, 0, "-"},
        {"a first-level path without its \"00\"", col::TargetC, "HA208  000", At::Level1, "A2", 8, 0, "-"},
        {"a hot-spot path without its \"0000\"", col::TargetC, "HA2000 000", At::HotSpot, "A2", 0, 0, "-"},
        {"a double-click target without its \"0000\"", col::TargetA, "SA200 0004", At::DoubleClick, "A2", 0,
         0, "-"},
        {"a second-level path without its \"00\"", col::TargetA, "HA104010 0", At::Level2, "A1", 4, 1, "-"},
        {"a first-level path is no hot-spot's", col::TargetC, "HA20800000", At::HotSpot, "A2", 0, 0, "-"},
    };
    constexpr int Steps = 6;
    QList<QList<StepRecord>> questions;
    for (const Case& c : cases) {
        StepRecord r;
        r.action(QStringLiteral("7000"));
        r.set(col::WinCode, QStringLiteral("A1"));
        r.set(c.column, QString::fromLatin1(c.target));
        questions << question(r, Steps);
    }
    writeBank(questions);
    steps::stepFile().forget();
    for (int q = 1; q <= int(std::size(cases)); ++q) {
        const Case& c = cases[q - 1];
        SCOPED_TRACE(c.what);
        reset.reset();
        reset = std::make_unique<testkit::FormsReset>();
        FrmMain& f = showQuestion(q);
        const steps::Step s(questions[q - 1].front().str());
        steps::MenuTarget m{c.at, {}};
        m.path.menuId = QString::fromLatin1(c.menu);
        m.path.row1 = c.row1;
        m.path.row2 = c.row2;
        const bool refused = QLatin1String(c.jump) == QLatin1String("-");
        // The description: the pick is one the step states, with its jump.
        const std::optional<QString> jump = steps::menuPickJump(s, c.at, m.path.menuId, c.row1, c.row2);
        EXPECT_EQ(jump.value_or(QStringLiteral("-")), QString::fromLatin1(c.jump));
        // The candidate's menus: the pick leads there, or the step stays.
        Hand(f, clock).pick(m);
        const int to = refused ? 1 : steps::leadsTo({Way::Action, 0, QString::fromLatin1(c.jump)}, 1);
        EXPECT_EQ(common::drill().dqStep, to);
        // The demonstration plays a path only where the menus accept one (a shortcut may still
        // complete the step).
        const bool none = steps::acceptedMenus(s).empty();
        for (const steps::Completion& way : steps::ways(s))
            EXPECT_FALSE(none && way.way == Way::Action);
    }
}

} // namespace
