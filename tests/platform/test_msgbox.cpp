// Message boxes: the buttons, default and escape answers of each style, the title, the scripted
// boxes of the test kit, and the real box as the candidate sees it.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/msgbox.h"
#include "support/script.h"

using namespace platform;
using testkit::ScriptedMessageBoxes;

namespace {

// One row of the style table: a style value as MsgBox takes it, then the buttons, the Enter answer
// and the Escape answer that style must produce.
struct StyleCase {
    int style;
    // Button answers in the order msgBoxButtons gives them, which is also the left-to-right order
    // the real box is checked for below.
    QList<int> buttons;
    // The answer of the button that starts as default; a default number past the set's size falls
    // back to the first button, so vbYesNo + vbDefaultButton3 gives vbYes.
    int defaultAnswer;
    // Cancel where the set has one; otherwise the default's answer, so vbAbortRetryIgnore +
    // vbDefaultButton2 escapes to vbRetry.
    int escapeAnswer;
};

// Icon and modality flags added to a style change neither the buttons nor the answers, as the
// vbQuestion, vbCritical, vbExclamation and vbSystemModal rows show; vbOKOnly + vbDefaultButton2
// stays OK because OK is the only button there is.
const StyleCase styleCases[] = {
    {vbOKOnly, {vbOK}, vbOK, vbOK},
    {vbOKOnly + vbDefaultButton2, {vbOK}, vbOK, vbOK},
    {vbOKCancel, {vbOK, vbCancel}, vbOK, vbCancel},
    {vbOKCancel + vbDefaultButton2, {vbOK, vbCancel}, vbCancel, vbCancel},
    {vbAbortRetryIgnore, {vbAbort, vbRetry, vbIgnore}, vbAbort, vbAbort},
    {vbAbortRetryIgnore + vbDefaultButton2, {vbAbort, vbRetry, vbIgnore}, vbRetry, vbRetry},
    {vbAbortRetryIgnore + vbDefaultButton3, {vbAbort, vbRetry, vbIgnore}, vbIgnore, vbIgnore},
    {vbYesNoCancel, {vbYes, vbNo, vbCancel}, vbYes, vbCancel},
    {vbYesNoCancel + vbDefaultButton3, {vbYes, vbNo, vbCancel}, vbCancel, vbCancel},
    {vbYesNo, {vbYes, vbNo}, vbYes, vbYes},
    {vbYesNo + vbDefaultButton2, {vbYes, vbNo}, vbNo, vbNo},
    {vbYesNo + vbDefaultButton3, {vbYes, vbNo}, vbYes, vbYes},
    {vbYesNo + vbQuestion + vbDefaultButton2 + vbSystemModal, {vbYes, vbNo}, vbNo, vbNo},
    {vbRetryCancel, {vbRetry, vbCancel}, vbRetry, vbCancel},
    {vbRetryCancel + vbCritical + vbDefaultButton2, {vbRetry, vbCancel}, vbCancel, vbCancel},
    {vbOKCancel + vbExclamation, {vbOK, vbCancel}, vbOK, vbCancel},
    {vbInformation, {vbOK}, vbOK, vbOK},
    {7, {vbOK}, vbOK, vbOK}, // not a button set: OK only
};

// Parameterised fixture: gtest runs each of its tests once per row of styleCases.
class MsgBoxStyles : public ::testing::TestWithParam<StyleCase> {};

// Runs check on the real box once it is up, then lets the caller's MsgBox return.
void whenBoxShows(std::function<void(QMessageBox*)> check)
{
    // On the heap because it must outlive this call: it is armed before MsgBox blocks and fires
    // inside the box's own event loop.
    auto* poll = new QTimer;
    // Shared, so the lambda copied into the connection measures from the moment of arming.
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    // The timer is the context object, so the connection goes with it once deleteLater takes
    // effect.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, started, check] {
        // While MsgBox waits, its box is the active modal widget, so polling finds it without any
        // handle from MsgBox.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box && started->elapsed() < 120000) return; // only against a box that never comes
        // Stopped and scheduled for deletion before check runs, so check runs once even if it
        // spins the event loop itself; deleteLater because the timer's own slot is running.
        poll->deleteLater();
        poll->stop();
        if (!box) {
            ADD_FAILURE() << "no message box came up";
            return;
        }
        // check must answer the box, by a click or a key, for the caller's MsgBox to return.
        check(box);
    });
    // Must be called before MsgBox, since MsgBox does not return until the box is answered.
    poll->start(10);
}

QStringList buttonTexts(QMessageBox* box)
{
    QStringList texts;
    QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
    // Sorted by each button's screen x, so the list reads as the candidate sees the row, whatever
    // order the children were made in.
    std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    for (QPushButton* b : buttons)
        texts << b->text();
    return texts;
}

// Exact text match, mnemonic marker included, e.g. "是(&Y)"; nullptr when no button has that text.
QPushButton* buttonWithText(QMessageBox* box, const QString& text)
{
    for (QPushButton* b : box->findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

} // namespace

// The three style functions are pure, so they are checked here without showing any box.
TEST_P(MsgBoxStyles, ButtonsDefaultAndEscape)
{
    const StyleCase& c = GetParam();
    EXPECT_EQ(msgBoxButtons(c.style), c.buttons);
    EXPECT_EQ(msgBoxDefaultResult(c.style), c.defaultAnswer);
    EXPECT_EQ(msgBoxEscapeResult(c.style), c.escapeAnswer);
}

INSTANTIATE_TEST_SUITE_P(Table, MsgBoxStyles, ::testing::ValuesIn(styleCases));

TEST(MsgBox, NoTitleMeansTheApplicationTitle)
{
    app::setTitle(QStringLiteral("考试练习系统"));
    // Scripted boxes answer in order without showing anything: one vbOK for each of the two calls
    // below.
    ScriptedMessageBoxes boxes;
    boxes.expect(vbOK).expect(vbOK);

    // No title given: the box takes the title set just above.
    MsgBox(QStringLiteral("请先选择题目。"));
    MsgBox(QStringLiteral("已在运行。"), vbOKOnly, QStringLiteral("系统提示"));

    // ASSERT, so the indexed checks below never read past the list.
    ASSERT_EQ(boxes.seen().size(), 2);
    EXPECT_EQ(boxes.seen()[0].title, QStringLiteral("考试练习系统"));
    EXPECT_EQ(boxes.seen()[0].prompt, QStringLiteral("请先选择题目。"));
    EXPECT_EQ(boxes.seen()[0].style, vbOKOnly);
    EXPECT_EQ(boxes.seen()[1].title, QStringLiteral("系统提示"));
    app::setTitle(QString()); // back to the default, the executable's name
}

TEST(ScriptedMessageBoxes, AnswersInOrderAndChecksWhatIsShown)
{
    ScriptedMessageBoxes boxes;
    // The expected prompt "交卷" matches the shown "确定要交卷吗？", so an expected prompt need only occur
    // within the shown text; the third expectation gives no prompt, title or style and matches any
    // box.
    boxes.expect(vbYes, QStringLiteral("交卷"), QStringLiteral("系统提示"), vbYesNo + vbQuestion)
        .expect(vbCancel, QStringLiteral("确定要退出吗？"))
        .expect(vbRetry);
    // pending counts the expectations not yet answered; it falls to 0 once all three boxes are
    // shown.
    EXPECT_EQ(boxes.pending(), 3);

    EXPECT_EQ(MsgBox(QStringLiteral("确定要交卷吗？"), vbYesNo + vbQuestion, QStringLiteral("系统提示")),
              vbYes);
    EXPECT_EQ(MsgBox(QStringLiteral("确定要退出吗？"), vbOKCancel), vbCancel);
    EXPECT_EQ(MsgBox(QStringLiteral("任何文字"), vbRetryCancel), vbRetry);
    EXPECT_EQ(boxes.pending(), 0);
    EXPECT_EQ(boxes.seen().size(), 3);
}

TEST(ScriptedMessageBoxes, InstallsAndRestoresTheService)
{
    // Whatever service was in place before, possibly one the test main installed.
    MessageBoxService* const before = messageBoxService();
    {
        // Each scripted set installs itself when made and puts back the one it replaced when
        // destroyed, so nested sets unwind like a stack.
        ScriptedMessageBoxes outer;
        EXPECT_EQ(messageBoxService(), &outer);
        {
            ScriptedMessageBoxes inner;
            EXPECT_EQ(messageBoxService(), &inner);
        }
        EXPECT_EQ(messageBoxService(), &outer);
    }
    EXPECT_EQ(messageBoxService(), before);
}

TEST(ScriptedMessageBoxes, MismatchedPromptFailsAndAnswersAsEscape)
{
    ScriptedMessageBoxes boxes;
    boxes.expect(vbYes, QStringLiteral("交卷"));
    int answer = 0;

    // The shown prompt lacks "交卷": the failure message quotes it, and the box answers as Escape
    // would, which for vbYesNo + vbDefaultButton2 is vbNo per the style table.
    EXPECT_NONFATAL_FAILURE(answer = MsgBox(QStringLiteral("是否退出练习？"), vbYesNo + vbDefaultButton2),
                            "是否退出练习？");
    EXPECT_EQ(answer, vbNo);

    // The expectation stays for the box it was meant for.
    EXPECT_EQ(MsgBox(QStringLiteral("确定要交卷吗？"), vbYesNo), vbYes);
    // Both boxes are recorded, the mismatched one included.
    EXPECT_EQ(boxes.seen().size(), 2);
}

TEST(ScriptedMessageBoxes, BoxWithNothingExpectedFails)
{
    ScriptedMessageBoxes boxes;
    int answer = 0;
    // With no expectation left the box fails and gives its Escape answer: vbOKCancel has a Cancel.
    EXPECT_NONFATAL_FAILURE(answer = MsgBox(QStringLiteral("文件不存在"), vbOKCancel), "文件不存在");
    EXPECT_EQ(answer, vbCancel);
}

TEST(ScriptedMessageBoxes, WrongTitleStyleOrAnswerFail)
{
    ScriptedMessageBoxes boxes;
    boxes.expect(vbOK, QStringLiteral("A"), QStringLiteral("标题"))
        .expect(vbOK, QStringLiteral("B"), std::nullopt, vbOKCancel)
        .expect(vbYes, QStringLiteral("C"));
    int answer = 0;
    // A wrong title fails with a message naming the expected title, yet the box still gives the
    // scripted vbOK and the expectation is used up, since the next box is checked against the
    // second one.
    EXPECT_NONFATAL_FAILURE(answer = MsgBox(QStringLiteral("A"), vbOKOnly, QStringLiteral("别的")), "标题");
    EXPECT_EQ(answer, vbOK);
    // The failure names the expected style by its number.
    EXPECT_NONFATAL_FAILURE(MsgBox(QStringLiteral("B"), vbOKOnly), "expected with style 1");
    // vbYes cannot be the answer of an OK-only box; the failure names the scripted answer by its
    // number.
    EXPECT_NONFATAL_FAILURE(MsgBox(QStringLiteral("C"), vbOKOnly), "no button for the scripted answer 6");
}

TEST(ScriptedMessageBoxes, ExpectedBoxNeverShownFailsAtTheEnd)
{
    // The set reports an expectation no box used when it is destroyed, quoting its prompt, so the
    // set is scoped inside the macro for the failure to be caught there.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessageBoxes boxes;
            boxes.expect(vbOK, QStringLiteral("保存成功"));
        },
        "never shown: \"保存成功\"");
}

// The real boxes, whatever service the test main put in place.
struct RealBoxes {
    // Initialised before the constructor body runs, so it captures the installed service before
    // the body clears it.
    MessageBoxService* previous = messageBoxService();
    // With no service installed MsgBox shows a real QMessageBox, which the tests below rely on.
    RealBoxes() { setMessageBoxService(nullptr); }
    ~RealBoxes() { setMessageBoxService(previous); }
};

TEST(RealMsgBox, ShowsTheStyleAndReturnsTheButtonClicked)
{
    RealBoxes real;
    // Shows the check ran at all; a box that never came would otherwise leave only the answer to
    // go by.
    bool checked = false;
    whenBoxShows([&](QMessageBox* box) {
        checked = true;
        EXPECT_EQ(box->windowTitle(), QStringLiteral("系统提示"));
        // The CR LF of the prompt is shown as one LF, and with plain text format the <b> tags
        // appear as written, not as bold.
        EXPECT_EQ(box->text(), QStringLiteral("第一行\n<b>第二行</b>"));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        // Expected on top even though this style carries no modality flag.
        EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
        // Left to right; the Cancel text has no mnemonic marker, unlike Yes and No.
        EXPECT_EQ(buttonTexts(box), QStringList({"是(&Y)", "否(&N)", "取消"}));
        ASSERT_NE(box->defaultButton(), nullptr);
        // vbDefaultButton2 makes the second button, No, the default.
        EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("否(&N)"));
        QPushButton* no = buttonWithText(box, QStringLiteral("否(&N)"));
        ASSERT_NE(no, nullptr);
        // The click closes the box and MsgBox returns the clicked button's answer.
        no->click();
    });
    const int answer = MsgBox(QStringLiteral("第一行\r\n<b>第二行</b>"),
                              vbYesNoCancel + vbQuestion + vbDefaultButton2, QStringLiteral("系统提示"));
    EXPECT_TRUE(checked);
    EXPECT_EQ(answer, vbNo);
}

TEST(RealMsgBox, EscapeGivesCancel)
{
    RealBoxes real;
    // Each whenBoxShows serves one box, so it is armed again before the second MsgBox.
    whenBoxShows([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(MsgBox(QStringLiteral("继续吗？"), vbOKCancel), vbCancel);
    whenBoxShows([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    // A prompt alone gives an OK-only box, whose Escape answer is OK.
    EXPECT_EQ(MsgBox(QStringLiteral("完成。")), vbOK);
}

TEST(RealMsgBox, YesNoCannotBeEscaped)
{
    RealBoxes real;
    bool stillUp = false;
    whenBoxShows([&](QMessageBox* box) {
        // Neither Escape nor close() may end a box without Cancel; stillUp records that it was
        // still shown after both.
        QTest::keyClick(box, Qt::Key_Escape);
        box->close();
        stillUp = box->isVisible();
        buttonWithText(box, QStringLiteral("是(&Y)"))->click();
    });
    // The box ends only by a click, here on Yes, although No is its default.
    EXPECT_EQ(MsgBox(QStringLiteral("确定要交卷吗？"), vbYesNo + vbDefaultButton2), vbYes);
    EXPECT_TRUE(stillUp);
}

// A modal window that the window manager minimises (from its title bar, or a key of its own) while
// the program waits on it comes back at once, whatever draws it: the program is never left
// blocked behind a window no one sees.
namespace {

// Minimises the window as the window manager does and tells whether it is back, shown and not
// minimised, once the events that follow have run.
bool comesBackFromAMinimise(QWidget* w)
{
    // Through the QWindow, as a window-manager minimise arrives, not through the widget's own
    // setWindowState.
    w->windowHandle()->showMinimized();
    // Three rounds let the state change and any re-show it triggers be processed before the state
    // is read.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    // Both the widget's and the native window's state must have dropped the minimised flag.
    return w->isVisible() && !(w->windowState() & Qt::WindowMinimized) &&
           !(w->windowHandle()->windowStates() & Qt::WindowMinimized);
}

} // namespace

TEST(RealMsgBox, AMinimisedBoxComesBack)
{
    RealBoxes real;
    struct Case {
        const char* prompt;
        int style;
        const char* button;
        int answer;
    };
    // Styles with and without Cancel, an icon and a default button, each answered by a different
    // button.
    const Case cases[] = {
        {"确实要退出考试系统吗？", vbYesNo + vbQuestion + vbDefaultButton2, "是(&Y)", vbYes},
        {"题目已全部完成。", vbOKOnly + vbInformation, "确定", vbOK},
        {"是否保存？", vbYesNoCancel, "否(&N)", vbNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        bool back = false;
        whenBoxShows([&](QMessageBox* box) {
            back = comesBackFromAMinimise(box);
            // Minimised again later, it comes back again.
            back = back && comesBackFromAMinimise(box);
            // The click ends the box so MsgBox can return the case's answer.
            buttonWithText(box, QString::fromUtf8(c.button))->click();
        });
        EXPECT_EQ(MsgBox(QString::fromUtf8(c.prompt), c.style, QStringLiteral("系统提示")), c.answer);
        EXPECT_TRUE(back);
    }
}

TEST(ModalWindows, AnyMinimisedDialogComesBackButAModelessWindowStaysMinimised)
{
    // A plain window with no modal loop, to show the restore is limited to modal windows.
    QWidget modeless;
    modeless.resize(200, 100);
    modeless.show();
    modeless.windowHandle()->showMinimized();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    // Still minimised after the same events that bring a modal box back.
    EXPECT_TRUE(modeless.windowState() & Qt::WindowMinimized);

    QDialog dialog;
    dialog.resize(200, 100);
    bool back = false;
    // A zero-delay shot runs once exec has started its modal loop, so the dialog is shown and
    // modal when it is minimised.
    QTimer::singleShot(0, &dialog, [&] {
        back = comesBackFromAMinimise(&dialog);
        // accept ends exec with Accepted, which the expectation below checks.
        dialog.accept();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(back);
}
