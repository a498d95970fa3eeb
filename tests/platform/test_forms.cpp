// The forms runtime as the screens rely on it: geometry in twips, event order, capture,
// stacking, keys, programmatic events, forms' life cycle, control arrays, pop-up menus and what a
// change repaints.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/menu.h"
#include "platform/units.h"
#include "support/kit.h"

using namespace platform;

namespace {

// Shared record of every event the handlers below raise. SetUp clears it before each test, and
// tests compare it whole, so both the order of lines and any extra line count.
QStringList g_log;
void note(const QString& s)
{
    g_log << s;
}

// Builds a picture of one flat colour at a known pixel size. At 15 twips a pixel, for example, a
// 40 x 20 picture should read back as 600 x 300 twips.
Picture solid(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return Picture(QPixmap::fromImage(img), QStringLiteral("solid"));
}

// A small screen with one of each kind of control, laid out in design pixels x 15.
class TestForm final : public Form {
public:
    // Members are constructed in declaration order, so LblOver is created before Pic. The design
    // comment that LblOver lies below Pic relies on this order.
    Label LblA{this, "LblA"}, LblB{this, "LblB"}, LblOver{this, "LblOver"};
    PictureBox Pic{this, "Pic"};
    Label LblInPic{this, "LblInPic"};
    Shape Shp{this, "Shp"};
    Image Img{this, "Img"};
    TextBox Txt{this, "Txt"};
    ListBox Lst{this, "Lst"};
    CommandButton Cmd{this, "Cmd"};
    // A label array whose designed element is 1 (set in the constructor). Tests load further
    // elements, such as 7 and 9, at run time.
    LabelArray Hot{this, "Hot"};
    // Interval of 50, designed disabled. Under the manual clock, 120 units give ticks at 50 and
    // 100, which is two "Tick" lines. A reloaded form starts with the timer off again.
    Timer Tick{50, false};
    Menu mnuPop{"mnuPop"};
    // The menus form a tree: mnuPop holds mnuNew and the mnuItem array, and mnuSub hangs under
    // mnuNew. That is why a pop-up pick can name the path "新建/文件夹".
    Menu mnuNew{"mnuNew", &mnuPop};
    MenuArray mnuItem{"mnuItem", &mnuPop};
    Menu mnuSub{"mnuSub", &mnuNew};
    int loads = 0; // a form variable: survives unloading
    // Copied into the cancel flag by the QueryUnload handler. Any nonzero value refuses the
    // unload, whether it comes from code or from the window frame.
    int refuseUnload = 0;

    TestForm()
        : Form("TestForm")
    {
        // Makes Pic the container, so LblInPic's Move works in Pic's coordinates. A form click at
        // 1800,450 is 300,300 inside Pic (border 0), and 150,150 inside the label.
        LblInPic.setContainer(&Pic);
        Hot.design(1);
        // Registers the timer and the pop-up root with the form. The callback handed over unloads
        // the menu array's runtime elements, so items loaded by one test do not reach the next
        // load.
        registerTimer(&Tick);
        registerMenu(&mnuPop);
        registerRuntimeArray([this] { mnuItem.unloadRuntime(); });
        // Element 0 of the menu array is created at design time. Elements 1 and 2 are loaded at
        // run time by the pop-up test.
        mnuItem.design(0, "打开");
        // Factory for mouse handlers. Each handler logs "who.what button shift x y", so "A.Down 1
        // 0 150 150" means left button, no shift keys, 150 twips right and down inside A.
        auto logMouse = [](const char* who, const char* what) {
            return [who, what](int b, int s, double x, double y) {
                note(QStringLiteral("%1.%2 %3 %4 %5 %6").arg(who, what).arg(b).arg(s).arg(x).arg(y));
            };
        };
        // Only these six controls, plus the form itself, log mouse events. A click that lands on
        // Shp, Txt, Lst or Cmd writes no mouse line, so the shape test can only pass if the click
        // reaches Img.
        for (auto [c, n] : {std::pair<Control*, const char*>{&LblA, "A"},
                            {&LblB, "B"},
                            {&LblOver, "Over"},
                            {&Pic, "Pic"},
                            {&LblInPic, "InPic"},
                            {&Img, "Img"}}) {
            c->onMouseDown = logMouse(n, "Down");
            c->onMouseUp = logMouse(n, "Up");
            // The init-capture copies the name pointer into the lambda. It points at a string
            // literal, so it stays valid after the loop ends.
            c->onClick = [n = n] { note(QStringLiteral("%1.Click").arg(n)); };
            c->onDblClick = [n = n] { note(QStringLiteral("%1.DblClick").arg(n)); };
        }
        onMouseDown = logMouse("Form", "Down");
        onMouseUp = logMouse("Form", "Up");
        onClick = [] { note("Form.Click"); };
        Hot.onClick = [](int i) { note(QStringLiteral("Hot(%1).Click").arg(i)); };
        // Logs the text as it is after each change. Typing therefore leaves one line per character
        // with the growing text.
        Txt.onChange = [this] { note("Txt.Change " + Txt.Text()); };
        Lst.onClick = [this] { note(QStringLiteral("Lst.Click %1").arg(Lst.ListIndex())); };
        Cmd.onClick = [] { note("Cmd.Click"); };
        Tick.onTimer = [] { note("Tick"); };
        mnuNew.onClick = [] { note("mnuNew.Click"); };
        mnuSub.onClick = [] { note("mnuSub.Click"); };
        mnuItem.onClick = [](int i) { note(QStringLiteral("mnuItem(%1).Click").arg(i)); };
        // The mode is logged with each query. The refusal test expects 1 for Unload called from
        // code and 0 for closing the window through its frame.
        onQueryUnload = [this](int& cancel, int mode) {
            note(QStringLiteral("QueryUnload %1").arg(mode));
            cancel = refuseUnload;
        };
    }

protected:
    // The reload test expects a caption changed at run time to read "A" again after the next load.
    // That shows these design values are applied on each load, not only once.
    void design() override
    {
        // 6000 x 4500 twips is 400 x 300 pixels at 15 twips a pixel, the scale SetUp installs.
        Move(0, 0, 6000, 4500);
        setBorderStyle(vbBSNone);
        setCaption("测试");
        LblA.Move(150, 150, 300, 300);
        LblA.setCaption("A");
        // A spans 150..450 twips (pixels 10..30), and B starts at 450 twips (pixel 30). The
        // neighbour-click test clicks at pixels 29 and 31.
        LblB.Move(450, 150, 300, 300); // touches A on its right
        Pic.Move(1500, 150, 1500, 1500);
        Pic.setBorderStyle(0);
        // LblOver spans 1200..1800 and Pic starts at 1500, so the two share the strip from 1500 to
        // 1800.
        LblOver.Move(1200, 150, 600, 600); // overlaps Pic, created before it lies below it
        LblOver.setBackStyle(vbTransparent);
        LblInPic.Move(150, 150, 300, 300);
        Img.Move(150, 1500, 600, 600);
        Img.setStretch(true);
        // Same rectangle as Img, so every point of the image is also under the shape.
        Shp.Move(150, 1500, 600, 600); // over the image, never takes the mouse
        Txt.Move(3300, 150, 1500, 300);
        Lst.Move(3300, 600, 1500, 900);
        Cmd.Move(3300, 1650, 1500, 450);
        Cmd.setCaption("确定");
        // Element 1 of the array, the only designed one.
        Hot(1).Move(150, 3000, 300, 300);
        Hot(1).setCaption("热");
        mnuNew.setDesign("新建");
        mnuSub.setDesign("文件夹");
    }
    // loads is a member of the form object, and the same object is returned again after an unload.
    // The count therefore keeps rising across reloads: 1 after the first Show, 2 after the next.
    void Form_Load() override { ++loads; }
};

// A small dialog: a button that closes it, and a frame style of its own.
class DialogForm final : public Form {
public:
    CommandButton Ok{this, "Ok"};
    // Read by design(), so a test can choose the frame style before Show and have it applied on
    // that load.
    int border = vbFixedSingle;

    DialogForm()
        : Form("DialogForm")
    {
        // Unloads the form from inside its own button's Click handler.
        Ok.onClick = [this] {
            note("Ok.Click");
            Unload();
        };
    }

protected:
    void design() override
    {
        setBorderStyle(border);
        // 3000 x 1500 twips is 200 x 100 pixels, the host size the fixed-frame test expects.
        Move(3000, 3000, 3000, 1500);
        Ok.Move(300, 300, 1200, 450);
        Ok.setCaption("确定");
    }
};

class Runtime : public ::testing::Test {
protected:
    // Each test starts with an empty log and 15 twips a pixel. Several tests switch to 12, and
    // TearDown puts 15 back even if a test fails midway.
    void SetUp() override
    {
        g_log.clear();
        setTwipsPerPixel(15, 15);
    }
    void TearDown() override { setTwipsPerPixel(15, 15); }
    // Returns the form object and shows it. The reload test shows the same object comes back after
    // an unload, with Show loading it again.
    TestForm& shown()
    {
        TestForm& f = form<TestForm>();
        f.Show();
        return f;
    }
    testkit::FormsReset reset_;
};

} // namespace

// Twips are stored exactly as given, while the widget is placed in rounded pixels. At 15:
// 1234.5678/15 = 82.3 becomes 82, 99.999/15 = 6.67 becomes 7, 600.25/15 = 40.02 becomes 40. At 12
// the left is 102.88, which becomes 103. A height of 0.3 twips is 0 pixels at either scale.
TEST_F(Runtime, GeometryIsKeptExactlyAndPaintedAtTheScreenScale)
{
    for (double tpp : {15.0, 12.0}) {
        SCOPED_TRACE(tpp);
        setTwipsPerPixel(tpp, tpp);
        TestForm& f = shown();
        f.LblA.Move(1234.5678, 99.999, 600.25, 0.3);
        EXPECT_EQ(f.LblA.Left(), 1234.5678);
        EXPECT_EQ(f.LblA.Top(), 99.999);
        EXPECT_EQ(f.LblA.Width(), 600.25);
        EXPECT_EQ(f.LblA.Height(), 0.3);
        const QRect g = f.LblA.widget()->geometry();
        EXPECT_EQ(g, QRect(qRound(1234.5678 / tpp), qRound(99.999 / tpp), qRound(600.25 / tpp), 0));
        // Unloading and settling between scales makes the next iteration load the form afresh at
        // the new scale.
        f.Unload();
        testkit::settle();
    }
}

// A click at 300,300 twips falls 150,150 inside A, since A starts at 150,150.
TEST_F(Runtime, ClickAndDoubleClickRaiseEventsInTheRuntimeOrder)
{
    TestForm& f = shown();
    testkit::click(f, 300, 300);
    EXPECT_EQ(g_log, QStringList({"A.Down 1 0 150 150", "A.Up 1 0 150 150", "A.Click"}));
    g_log.clear();
    // Waiting longer than the double-click interval keeps this click from pairing with the
    // previous one.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    testkit::dblClick(f, 300, 300);
    // The second press of a double click raises no Down. The expected order is Down, Up, Click,
    // DblClick, then a second Up.
    EXPECT_EQ(g_log, QStringList({"A.Down 1 0 150 150", "A.Up 1 0 150 150", "A.Click", "A.DblClick",
                                  "A.Up 1 0 150 150"}));
}

TEST_F(Runtime, SecondClickOnANeighbourIsAClickThereNotADoubleClick)
{
    TestForm& f = shown();
    // The raw clicks here are in window pixels, not twips.
    QWindow* w = f.hostWidget()->windowHandle();
    // A ends at pixel 30, B starts there: two quick clicks 2 pixels apart.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(29, 15));
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(31, 15));
    // Pixel 29 is 435 twips, minus A's left 150, giving 285. Pixel 15 is 225 twips, minus 150,
    // giving 75. Pixel 31 is 465 twips, minus B's left 450, giving 15. The second quick press
    // lands on a different control, so it counts as a fresh Click, not a DblClick.
    EXPECT_EQ(g_log, QStringList({"A.Down 1 0 285 75", "A.Up 1 0 285 75", "A.Click", "B.Down 1 0 15 75",
                                  "B.Up 1 0 15 75", "B.Click"}));
}

TEST_F(Runtime, APressCapturesMovesAndTheReleaseOutsideGivesNoClick)
{
    TestForm& f = shown();
    f.LblA.onMouseMove = [](int b, int, double x, double y) {
        note(QStringLiteral("A.Move %1 %2 %3").arg(b).arg(x).arg(y));
    };
    f.LblB.onMouseMove = [](int, int, double, double) { note("B.Move"); };
    // Puts the pointer over A before the press. The log is then cleared so only the pressed
    // sequence is compared.
    testkit::move(f, 300, 300);
    g_log.clear();
    testkit::press(f, 300, 300);
    testkit::move(f, 600, 300); // over B
    testkit::release(f, 600, 300);
    // While the button is held, A keeps the mouse: the move over B reaches A at 600-150 = 450
    // twips. The release outside A raises Up but no Click.
    EXPECT_EQ(g_log, QStringList({"A.Down 1 0 150 150", "A.Move 1 450 150", "A.Up 1 0 450 150"}));
    g_log.clear();
    testkit::move(f, 600, 330); // no button held: the control under the pointer hears it
    EXPECT_EQ(g_log, QStringList({"B.Move"}));
}

TEST_F(Runtime, TheFormHearsOnlyItsBareBackground)
{
    TestForm& f = shown();
    // 4500,3600 lies outside every control. Button 2 is the right button; shift 2 is the Ctrl bit
    // (Shift 1, Ctrl 2, Alt 4, as the key test shows). A right-button click raises no Click.
    testkit::click(f, 4500, 3600, 2, 2); // background, right button with Ctrl
    EXPECT_EQ(g_log, QStringList({"Form.Down 2 2 4500 3600", "Form.Up 2 2 4500 3600"}));
    g_log.clear();
    // Shift bits 1 | 4 (Shift and Alt) arrive as 5. A left click on the background does raise
    // Form.Click.
    testkit::click(f, 4500, 3600, 1, 1 | 4);
    EXPECT_EQ(g_log, QStringList({"Form.Down 1 5 4500 3600", "Form.Up 1 5 4500 3600", "Form.Click"}));
}

TEST_F(Runtime, WindowedControlsLieAboveGraphicalOnesAndShapesLetTheMouseThrough)
{
    TestForm& f = shown();
    // LblOver overlaps the picture box from 1500 to 1800: the box wins there, whatever the order.
    f.LblOver.ZOrder(0);
    // 1650,240 is 150,90 inside Pic, which starts at 1500,150. Sending LblOver to the front is not
    // enough to take the mouse from the picture box.
    testkit::click(f, 1650, 240);
    EXPECT_EQ(g_log.first(), "Pic.Down 1 0 150 90");
    g_log.clear();
    // A transparent label takes the mouse over its whole rectangle.
    testkit::click(f, 1350, 300);
    EXPECT_EQ(g_log.first(), "Over.Down 1 0 150 150");
    g_log.clear();
    // The shape lies over the image and lets the click through to it.
    testkit::click(f, 450, 1800);
    EXPECT_EQ(g_log.first(), "Img.Down 1 0 300 300");
    g_log.clear();
    // Children of a picture box take positions relative to it.
    testkit::click(f, 1500 + 300, 450);
    EXPECT_EQ(g_log.first(), "InPic.Down 1 0 150 150");
}

TEST_F(Runtime, ZOrderMovesAControlWithinItsStratum)
{
    TestForm& f = shown();
    // B now covers A exactly. B was created later, so it starts on top and receives the click.
    f.LblB.Move(150, 150, 300, 300); // now exactly over A, created after it
    testkit::click(f, 300, 300);
    EXPECT_EQ(g_log.first(), "B.Down 1 0 150 150");
    g_log.clear();
    // ZOrder(1) sends B behind A. The same point then reaches A.
    f.LblB.ZOrder(1);
    testkit::click(f, 300, 300);
    EXPECT_EQ(g_log.first(), "A.Down 1 0 150 150");
}

TEST_F(Runtime, KeysArriveAsVirtualKeyCodesWithShiftBits)
{
    TestForm& f = shown();
    QStringList keys;
    // The handlers take the key code by reference, as in the runtime's event signature. They only
    // log it here.
    f.onKeyDown = [&](int& k, int s) { keys << QStringLiteral("down %1 %2").arg(k).arg(s); };
    f.onKeyUp = [&](int& k, int s) { keys << QStringLiteral("up %1 %2").arg(k).arg(s); };
    f.onKeyPress = [&](int& a) { keys << QStringLiteral("press %1").arg(a); };
    // The form's host widget must hold the keyboard focus for the form's key handlers to hear
    // these keys.
    f.hostWidget()->setFocus();
    struct Case {
        // For each case: a key code, the shift bits to hold, and the exact sequence of down, press
        // and up lines expected.
        int vk, shift;
        QStringList expected;
    } cases[] = {
        {vbKeyReturn, 0, {"down 13 0", "press 13", "up 13 0"}},
        {vbKeyEscape, 0, {"down 27 0", "press 27", "up 27 0"}},
        {vbKeyF1, 0, {"down 112 0", "up 112 0"}},
        {vbKeyF12, 0, {"down 123 0", "up 123 0"}},
        // The modifier keys are keys too.
        {115, vbAltMask, {"down 18 4", "down 115 4", "up 115 4", "up 18 0"}}, // Alt+F4
        {vbKeyA, vbCtrlMask, {"down 17 2", "down 65 2", "press 1", "up 65 2", "up 17 0"}},
        {vbKeyDelete, vbShiftMask, {"down 16 1", "down 46 1", "up 46 1", "up 16 0"}},
        {vbKeyTab, 0, {"down 9 0"}}, // then the focus moves on, as Tab does
    };
    for (const auto& c : cases) {
        keys.clear();
        // The keys list is cleared per case, so each case is compared alone.
        testkit::key(f, c.vk, c.shift);
        EXPECT_EQ(keys, c.expected) << c.vk;
    }
}

// KeyPress gets the character by reference. Changing it changes what is typed, and 0 drops it:
// typing "axc" leaves "bc".
TEST_F(Runtime, KeyPressCanReplaceOrCancelTheTypedCharacterAndPreviewComesFirst)
{
    TestForm& f = shown();
    f.Txt.SetFocus();
    f.Txt.onKeyPress = [](int& a) {
        if (a == 'a')
            a = 'b';
        else if (a == 'x')
            a = 0;
    };
    testkit::type(f, "axc");
    EXPECT_EQ(f.Txt.Text(), "bc");
    QStringList order;
    f.setKeyPreview(true);
    f.onKeyDown = [&](int& k, int) { order << QStringLiteral("form %1").arg(k); };
    f.Txt.onKeyDown = [&](int& k, int) { order << QStringLiteral("text %1").arg(k); };
    // vbKeyF1 + 1 is 113, the F2 code. With KeyPreview on, the form's KeyDown runs before the text
    // box's.
    testkit::key(f, vbKeyF1 + 1);
    EXPECT_EQ(order, QStringList({"form 113", "text 113"}));
}

TEST_F(Runtime, TheSelectionOfATextBoxSurvivesChangesOfItsLook)
{
    TestForm& f = shown();
    f.Txt.setText("新建文件夹");
    f.Txt.SetFocus();
    // Selection 1..3 of the five characters is "建文件". None of the alignment, font or colour
    // changes that follow may reset it.
    f.Txt.setSelStart(1);
    f.Txt.setSelLength(3);
    f.Txt.setAlignment(vbRightJustify);
    f.Txt.setFontSize(12);
    f.Txt.setFontBold(true);
    f.Txt.setFontName("黑体");
    f.Txt.setForeColor(0xFF);
    f.Txt.setBackColor(0xC0C0C0);
    EXPECT_EQ(f.Txt.SelStart(), 1);
    EXPECT_EQ(f.Txt.SelLength(), 3);
    EXPECT_EQ(f.Txt.SelText(), "建文件");
}

TEST_F(Runtime, WritesFromCodeRaiseChangeAndClick)
{
    TestForm& f = shown();
    // Setting the same text a second time raises no Change. Likewise, a ListIndex already at 1
    // raises no second Click. Only one line of each is expected.
    f.Txt.setText("考试");
    f.Txt.setText("考试"); // unchanged: no event
    f.Lst.AddItem("一");
    f.Lst.AddItem("二");
    f.Lst.setListIndex(1);
    f.Lst.setListIndex(1);
    EXPECT_EQ(g_log, QStringList({"Txt.Change 考试", "Lst.Click 1"}));
    g_log.clear();
    f.Txt.SetFocus();
    // Writing the text moved the caret to the start, so it is placed after the second character
    // before typing.
    f.Txt.setSelStart(2); // writing the text put the caret at its start
    testkit::type(f, "练习");
    // Typing raises one Change per character. The typed characters land after "考试".
    EXPECT_EQ(g_log, QStringList({"Txt.Change 考试练", "Txt.Change 考试练习"}));
    EXPECT_EQ(f.Txt.Text(), "考试练习");
}

TEST_F(Runtime, SelectionReadsBackAsSet)
{
    TestForm& f = shown();
    f.Txt.setText("Windows XP");
    // Start 3 and length 4 of "Windows XP" select "dows". Replacing the selection with "D" leaves
    // "Win" + "D" + " XP".
    f.Txt.setSelStart(3);
    f.Txt.setSelLength(4);
    EXPECT_EQ(f.Txt.SelStart(), 3);
    EXPECT_EQ(f.Txt.SelLength(), 4);
    EXPECT_EQ(f.Txt.SelText(), "dows");
    f.Txt.setSelText("D");
    EXPECT_EQ(f.Txt.Text(), "WinD XP");
}

TEST_F(Runtime, EnterAndSpacePressTheFocusedButtonAndTheFormsDefaultAndCancelButtonsAnswer)
{
    // For each case: whether the button is Default or Cancel, whether it holds the focus, which
    // key to send, and whether that key must click it.
    struct Case {
        const char* what;
        bool isDefault, isCancel, focusButton;
        int key;
        bool clicks;
    };
    const Case cases[] = {
        {"Enter on the focused button", false, false, true, vbKeyReturn, true},
        {"Space on the focused button", false, false, true, vbKeySpace, true},
        {"Enter in a text box, no default", false, false, false, vbKeyReturn, false},
        {"Enter in a text box, a default", true, false, false, vbKeyReturn, true},
        {"Esc in a text box, a cancel button", false, true, false, vbKeyEscape, true},
        {"Esc, no cancel button", true, false, false, vbKeyEscape, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case loads a fresh form and unloads it at the end. Default and Cancel set in one
        // case cannot carry into the next.
        TestForm& f = shown();
        int clicks = 0;
        f.Cmd.onClick = [&] { ++clicks; };
        f.Cmd.setDefault(c.isDefault);
        f.Cmd.setCancel(c.isCancel);
        (c.focusButton ? static_cast<Control&>(f.Cmd) : f.Txt).SetFocus();
        testkit::key(f, c.key);
        EXPECT_EQ(clicks, c.clicks ? 1 : 0);
        f.Unload();
        testkit::settle();
    }
}

TEST_F(Runtime, ADisabledLabelIsDrawnGreyed)
{
    TestForm& f = shown();
    f.LblA.setCaption(QStringLiteral("上一题"));
    f.LblA.setForeColor(0xFF0000); // blue
    // Grabs the label's own widget, so only the label's pixels are measured.
    auto image = [&] { return f.LblA.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // Counts pixels where blue exceeds both red and green by more than 100. This catches the blue
    // text including its antialiased edges, while grey pixels never pass.
    auto bluePixels = [](const QImage& img) { // text pixels in the fore colour, antialiased or not
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                n += c.blue() - std::max(c.red(), c.green()) > 100;
            }
        return n;
    };
    EXPECT_GT(bluePixels(image()), 0);
    f.LblA.setEnabled(false);
    const QImage greyed = image();
    // Once disabled, no pixel may stay in the fore colour.
    EXPECT_EQ(bluePixels(greyed), 0);
    f.LblA.setCaption(QString());
    // Clearing the caption changes the picture. This shows the disabled image still had caption
    // pixels, drawn in grey rather than blue.
    EXPECT_NE(image(), greyed); // the caption still shows, in grey
}

TEST_F(Runtime, ATallSingleLineTextBoxWritesItsTextAtTheTop)
{
    TestForm& f = shown();
    // 3000 twips is 200 pixels, so text at the top must end above row 50.
    f.Txt.Move(0, 0, 3000, 3000); // 200 x 200 pixels
    f.Txt.setForeColor(0xFF0000); // blue
    f.Txt.setText(QStringLiteral("今天天气"));
    const QImage img = f.Txt.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Tracks the first and last rows holding blue text pixels, using the same test as the
            // disabled-label check.
            if (c.blue() - std::max(c.red(), c.green()) > 100) top = std::min(top, y), bottom = y;
        }
    ASSERT_GE(bottom, 0);
    EXPECT_LT(bottom, img.height() / 4) << "text from row " << top;
}

TEST_F(Runtime, ATextBoxsMenuIsChineseAndOffersWhatCanBeDone)
{
    TestForm& f = shown();
    f.Txt.setText(QStringLiteral("abc"));
    // The clipboard holds text, so Paste is expected to be enabled in both menus.
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    // Sets a selection, then opens the text box's context menu. The zero-delay timer fires inside
    // the menu's own loop, while sendEvent is still blocked. It reads the entries, marks disabled
    // ones with " -", and closes the popup so sendEvent returns.
    auto menuOf = [&](int selStart, int selLength) {
        f.Txt.setSelStart(selStart);
        f.Txt.setSelLength(selLength);
        QStringList shown;
        QTimer::singleShot(0, [&shown] {
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_TRUE(popup);
            for (QAction* a : popup->actions())
                if (!a->isSeparator()) shown << a->text() + (a->isEnabled() ? "" : " -");
            popup->close();
        });
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5),
                            f.Txt.widget()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(f.Txt.widget(), &e);
        return shown;
    };
    // With nothing selected, Cut, Copy and Delete are disabled. Undo stays disabled in both menus,
    // since no edit was made.
    EXPECT_EQ(menuOf(0, 0),
              QStringList({"撤消(&U) -", "剪切(&T) -", "复制(&C) -", "粘贴(&P)", "删除(&D) -", "全选(&A)"}));
    EXPECT_EQ(menuOf(0, 2),
              QStringList({"撤消(&U) -", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除(&D)", "全选(&A)"}));
}

TEST_F(Runtime, SetFocusRaisesGotFocusAndLostFocus)
{
    TestForm& f = shown();
    f.Txt.onGotFocus = [] { note("Txt.GotFocus"); };
    f.Txt.onLostFocus = [] { note("Txt.LostFocus"); };
    f.Lst.onGotFocus = [] { note("Lst.GotFocus"); };
    f.Txt.SetFocus();
    f.Lst.SetFocus();
    // Moving the focus from Txt to Lst raises Txt.LostFocus before Lst.GotFocus.
    EXPECT_EQ(g_log, QStringList({"Txt.GotFocus", "Txt.LostFocus", "Lst.GotFocus"}));
}

TEST_F(Runtime, ControlArraysLoadElementsAndIgnoreMissingOnes)
{
    TestForm& f = shown();
    // Loading an index that already exists returns false. The array stays sparse (1 and 7): Count
    // is 2 and UBound is 7.
    ASSERT_TRUE(f.Hot.Load(7)); // sparse: 1 and 7
    EXPECT_FALSE(f.Hot.Load(7));
    // The new element takes its caption from the designed one but starts hidden. It has to be
    // moved and shown before it can take a click.
    EXPECT_EQ(f.Hot(7).Caption(), "热");
    EXPECT_FALSE(f.Hot(7).Visible());
    EXPECT_EQ(f.Hot.Count(), 2);
    EXPECT_EQ(f.Hot.UBound(), 7);
    f.Hot(7).Move(1500, 3000, 300, 300);
    f.Hot(7).setVisible(true);
    testkit::click(f, 1650, 3150);
    EXPECT_EQ(g_log, QStringList({"Hot(7).Click"}));
    // A missing element takes writes without effect and reads as new.
    f.Hot(50).setCaption("x");
    f.Hot(50).Move(1, 2, 3, 4);
    EXPECT_EQ(f.Hot(50).Caption(), "");
    EXPECT_FALSE(f.Hot.exists(50));
}

TEST_F(Runtime, UnloadFromItsOwnHandlerAndReloadInDesignState)
{
    TestForm& f = shown();
    f.Hot.Load(9);
    f.LblA.setCaption("changed");
    // The form is unloaded from inside Cmd's own Click handler.
    f.Cmd.onClick = [&f] { f.Unload(); };
    testkit::click(f.Cmd);
    // isLoaded is false as soon as the handler returns, before any deferred cleanup has run.
    EXPECT_FALSE(f.isLoaded());
    testkit::settle();
    EXPECT_EQ(f.loads, 1);
    // The same object comes back. Design state is restored (caption "A", only element 1), while
    // member variables such as loads survive.
    TestForm& again = shown();
    EXPECT_EQ(&again, &f);
    EXPECT_EQ(f.loads, 2); // variables survive, the load handler ran again
    EXPECT_EQ(f.LblA.Caption(), "A");
    EXPECT_FALSE(f.Hot.exists(9));
    EXPECT_TRUE(f.Hot.exists(1));
}

// Unloading detaches each control's own event bridge and nothing else: the other children of a
// control's widget (a list box's viewport and scroll bars, say) must come through untouched.
TEST_F(Runtime, UnloadLeavesTheOtherChildrenOfAControlsWidgetIntact)
{
    TestForm& f = shown();
    // QPointer becomes null once the list widget is deleted. The final check uses that to confirm
    // the widget really goes away after settling.
    QPointer<QWidget> list = f.Lst.widget();
    ASSERT_TRUE(list);
    QList<QPointer<QWidget>> children;
    for (QWidget* w : list->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        children << w;
    ASSERT_FALSE(children.isEmpty());
    f.Unload();
    for (const QPointer<QWidget>& w : children) {
        // Right after Unload, every direct child still exists, still belongs to the list, and
        // still answers calls. Only after settle is the list itself gone.
        ASSERT_TRUE(w); // deletion is deferred
        EXPECT_EQ(w->parentWidget(), list.data());
        EXPECT_GT(w->logicalDpiX(), 0); // a call through the widget's paint-device table
    }
    testkit::settle();
    EXPECT_FALSE(list);
}

TEST_F(Runtime, UnloadCanBeRefusedAlsoFromTheWindowFrame)
{
    TestForm& f = shown();
    f.refuseUnload = 1;
    // With refuseUnload set, Unload from code returns false (mode 1). Closing from the frame is
    // refused as well (mode 0), and the form stays loaded.
    EXPECT_FALSE(f.Unload());
    f.hostWidget()->close();
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(g_log, QStringList({"QueryUnload 1", "QueryUnload 0"}));
    f.refuseUnload = 0;
    EXPECT_TRUE(f.Unload());
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(Runtime, ModalShowRunsANestedLoopInWhichTimersTick)
{
    // The expect callback runs while the modal DialogForm or TestForm is up. Inside it, the test
    // waits up to 3000 ms for the form to hide.
    testkit::ModalScript modals;
    TestForm& f = form<TestForm>();
    int ticks = 0;
    // This replaces the constructor's "Tick" logger, so ticks are only counted here. The third
    // tick hides the form, which ends the modal Show.
    f.Tick.onTimer = [&] {
        if (++ticks == 3) f.Hide();
    };
    f.Tick.setInterval(5);
    f.Tick.setEnabled(true);
    bool shownWhileWaiting = false;
    modals.expect("TestForm", [&](Form& shown) {
        shownWhileWaiting = shown.Visible();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.Visible(); }, 3000));
    });
    f.Show(vbModal);
    g_log << "returned";
    EXPECT_TRUE(shownWhileWaiting);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(f.Visible());
    // "returned" is logged only after Show(vbModal) comes back. No QueryUnload line shows that
    // hiding ended the modal show without going through an unload.
    EXPECT_EQ(g_log, QStringList({"returned"}));
}

TEST_F(Runtime, TimersTickOnlyWhileTheirFormIsLoadedAndRestartFromDesign)
{
    ManualClock clock;
    // The manual clock makes timer ticks depend only on advance(), never on wall time. It is
    // removed at the end of the test.
    setClock(&clock);
    TestForm& f = shown();
    f.Tick.setEnabled(true);
    clock.advance(120);
    EXPECT_EQ(g_log, QStringList({"Tick", "Tick"}));
    f.Unload();
    clock.advance(500);
    // Unloading logged its QueryUnload line, so the size is 3. The next 500 units add no tick
    // because the timer stopped with the unload.
    EXPECT_EQ(g_log.size(), 3); // the QueryUnload line only
    shown();
    clock.advance(500);
    // The reload restores Tick to its designed disabled state, so no tick follows.
    EXPECT_EQ(g_log.size(), 3); // designed disabled
    setClock(nullptr);
}

TEST_F(Runtime, EverySeparatorOfTheRealPopupDrawsItsLineAndACascadeKeepsItsItems)
{
    Menu root("root");
    Menu lead("lead", &root), file("file", &root), sep1("sep1", &root), sep2("sep2", &root);
    Menu cascade("cascade", &root), folder("folder", &cascade), del("del", &root), trail("trail", &root);
    // A caption of "-" makes a separator, except for cascade. Cascade has a child, so it becomes a
    // sub-menu titled "-" (shown as ">-" below).
    for (auto [m, caption] : {std::pair{&lead, "-"},
                              {&file, "新建"},
                              {&sep1, "-"},
                              {&sep2, "-"},
                              {&cascade, "-"},
                              {&folder, "文件夹"},
                              {&del, "删除"},
                              {&trail, "-"}})
        m->setCaption(QString::fromUtf8(caption));
    QMenu shown;
    fillPopup(shown, root);
    // Separators are not collapsible, so the leading, doubled and trailing separators all stay and
    // all draw a line.
    EXPECT_FALSE(shown.separatorsCollapsible());
    QStringList got;
    for (QAction* a : shown.actions())
        got << (a->isSeparator() ? QStringLiteral("|")
                : a->menu()      ? QStringLiteral(">") + a->text()
                                 : a->text());
    EXPECT_EQ(got, QStringList({"|", "新建", "|", "|", ">-", "删除", "|"}));
    // Index 4 is the cascade: after lead, file, sep1 and sep2.
    QMenu* sub = shown.actions().at(4)->menu();
    ASSERT_TRUE(sub);
    ASSERT_EQ(sub->actions().size(), 1);
    EXPECT_EQ(sub->actions().at(0)->text(), "文件夹");
    EXPECT_FALSE(sub->separatorsCollapsible());
}

TEST_F(Runtime, ALeadingSeparatorOfTheRealPopupIsALineApartFromTheBorder)
{
    Menu root("root");
    Menu lead("lead", &root), file("file", &root), mid("mid", &root), del("del", &root);
    for (auto [m, caption] : {std::pair{&lead, "-"}, {&file, "新建"}, {&mid, "-"}, {&del, "删除"}})
        m->setCaption(QString::fromUtf8(caption));
    QMenu shown;
    fillPopup(shown, root);
    shown.popup(QPoint(100, 100));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    const QImage img = shown.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The menu's background: the far end of an item's row.
    const QRect item = shown.actionGeometry(shown.actions().at(1));
    // The background colour is sampled near the right end of the first real item's row, away from
    // its text.
    const QColor background = img.pixelColor(item.right() - 2, item.center().y());
    // Down the middle of the menu: rows of the menu's background, and rows drawn in something else
    // (the border, a separator's line, an item's text).
    const int x = img.width() / 2;
    // A row counts as background when its three channel differences from the sample add up to less
    // than 24.
    auto plain = [&](int y) {
        const QColor c = img.pixelColor(x, y);
        return std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                   std::abs(c.blue() - background.blue()) <
               24;
    };
    // Counts top rows until the first background row. At most 3 border rows are allowed before the
    // leading separator's place.
    int border = 0; // the rows of the menu's top border
    while (border < img.height() && !plain(border))
        ++border;
    ASSERT_LT(border, 4);
    for (QAction* sep : {shown.actions().at(0), shown.actions().at(2)}) {
        const QRect r = shown.actionGeometry(sep);
        SCOPED_TRACE(r.top());
        ASSERT_TRUE(sep->isSeparator());
        // Inside the separator's place, below the border: background, the line, background again.
        const int from = std::max(r.top(), border);
        ASSERT_LT(from, r.bottom());
        EXPECT_TRUE(plain(from)) << "the line touches what lies above it";
        int line = -1;
        // Finds the first non-background row inside the separator's rectangle. That row must come
        // strictly after the first row, and the bottom row must be background again.
        for (int y = from; y <= r.bottom() && line < 0; ++y)
            if (!plain(y)) line = y;
        EXPECT_GT(line, from) << "no line of its own";
        EXPECT_TRUE(plain(r.bottom())) << "the line touches what lies below it";
    }
    shown.close();
}

// A form that stands for the candidate's screen keeps its pop-ups inside it, as a screen does:
// a menu opened at its edge opens leftwards and upwards from the point.
TEST(PopupPlace, InsideTheBoundsAsAScreenKeepsItsMenus)
{
    // The menu is 140 x 180. A point fits horizontally when x + 140 ≤ 900, and vertically when y +
    // 180 ≤ 650.
    const QRect bounds(100, 50, 800, 600); // right edge 899, bottom 649
    const QSize menu(140, 180);
    struct Case {
        const char* what;
        QPoint at, expected;
    } const cases[] = {
        {"room to the right and below", {300, 200}, {300, 200}},
        {"just fits", {760, 470}, {760, 470}},
        {"past the right edge: leftwards", {800, 200}, {660, 200}},
        {"past the bottom: upwards", {300, 600}, {300, 420}},
        {"past both", {880, 640}, {740, 460}},
        {"no room either way: at the left edge", {150, 100}, {150, 100}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(popupPlace(menu, c.at, bounds), c.expected) << c.what;

    // For sub-menus, the parent rectangle is where the sub-menu's parent menu lies. Each case
    // gives the rectangle the sub-menu was first placed at.
    const QRect parent(700, 300, 140, 180);
    struct SubCase {
        const char* what;
        QRect placed;
        QPoint expected;
    } const subs[] = {
        {"inside: left where Qt put it", {837, 320, 50, 100}, {837, 320}},
        {"past the right edge: on the parent's left", {837, 320, 150, 100}, {550, 320}},
        {"past the bottom: moved up", {837, 600, 50, 100}, {837, 550}},
    };
    for (const SubCase& c : subs)
        EXPECT_EQ(submenuPlace(c.placed, parent, bounds), c.expected) << c.what;
}

TEST_F(Runtime, ARealPopupAndItsSubmenuStayInsideTheFormThatHoldsThem)
{
    TestForm& f = shown();
    f.setPopupsInside(true);
    QWidget* w = f.hostWidget();
    const QRect bounds(w->mapToGlobal(QPoint(0, 0)), w->size());
    // Keeps the installed pop-up service and clears it, so the real menu opens. The service is put
    // back after PopupMenu returns.
    platform::PopupService* scripted = platform::installedPopupService();
    platform::setPopupService(nullptr); // the real pop-up
    QRect top, sub;
    // Runs inside PopupMenu's loop. It records the menu's place, then sends Right to the first
    // entry (新建) to open its sub-menu.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        top = menu->geometry();
        // Open "新建"'s sub-menu as the keyboard does.
        menu->setActiveAction(menu->actions().at(0));
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(menu, &right);
        // A second zero-delay callback lets the sub-menu open first. If the active popup is no
        // longer the top menu, it is the sub-menu, and its place is recorded before the menu
        // closes.
        QTimer::singleShot(0, [&, menu] {
            if (auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget()); open != menu)
                sub = open->geometry();
            menu->close();
        });
    });
    // Opening 30 twips from the bottom-right corner leaves no room for the menu there. It has to
    // be moved to stay inside the form.
    f.PopupMenu(f.mnuPop, 0, f.ScaleWidth() - 30, f.ScaleHeight() - 30);
    platform::setPopupService(scripted);
    ASSERT_FALSE(top.isEmpty());
    EXPECT_TRUE(bounds.contains(top)) << "menu at " << top.x() << "," << top.y();
    ASSERT_FALSE(sub.isEmpty()) << "the sub-menu did not open";
    EXPECT_TRUE(bounds.contains(sub)) << "sub-menu at " << sub.x() << "," << sub.y();
}

TEST_F(Runtime, PopupMenuRunsThePickedItemBeforeReturning)
{
    testkit::PopupScript popups;
    TestForm& f = shown();
    ASSERT_TRUE(f.mnuItem.Load(1));
    ASSERT_TRUE(f.mnuItem.Load(2));
    f.mnuItem(1).setCaption("-");
    f.mnuItem(2).setCaption("删除");
    // Element 0 is hidden, so the shown list is 新建, the separator from element 1, and 删除.
    f.mnuItem(0).setVisible(false);
    popups.pick("删除");
    // 3000,1500 twips is 200,100 pixels. This is the point expected in global coordinates,
    // together with the right-align flag.
    f.PopupMenu(f.mnuPop, vbPopupMenuRightAlign, 3000, 1500);
    g_log << "returned";
    EXPECT_EQ(popups.lastShown, QStringList({"新建", "-", "删除"}));
    EXPECT_TRUE(popups.lastRightAligned);
    EXPECT_EQ(popups.lastAt, f.hostWidget()->mapToGlobal(QPoint(200, 100)));
    // The picked item's Click runs before PopupMenu returns, so it precedes "returned".
    EXPECT_EQ(g_log, QStringList({"mnuItem(2).Click", "returned"}));
    g_log.clear();
    popups.pick("新建/文件夹");
    f.PopupMenu(f.mnuPop);
    EXPECT_EQ(g_log, QStringList({"mnuSub.Click"}));
}

TEST_F(Runtime, MovingAWindowWithTheButtonHeldEndsWithANotice)
{
    TestForm& f = shown();
    bool done = false;
    // Starting the move inside MouseDown hands the held button to the window move. The notice
    // callback runs once the move ends.
    f.LblA.onMouseDown = [&](int, int, double, double) { f.beginMoveByPointer([&] { done = true; }); };
    testkit::press(f, 300, 300);
    // A move of 1500,900 twips from the press at 300,300 is 100,40 pixels. The window follows by
    // that much.
    testkit::move(f, 1800, 900);
    // The window has followed the pointer: the same screen point is now where the press was.
    testkit::release(f, 300, 300);
    EXPECT_TRUE(done);
    // The form was at 0,0, so it is now at 1500,600 twips.
    EXPECT_EQ(f.Left(), 1500);
    EXPECT_EQ(f.Top(), 600);
}

TEST_F(Runtime, PicturesSizeImagesAndAutoSizedBoxes)
{
    for (double tpp : {15.0, 12.0}) {
        SCOPED_TRACE(tpp);
        setTwipsPerPixel(tpp, tpp);
        TestForm& f = shown();
        f.Img.setStretch(false);
        // With Stretch off, the image takes the picture's size: 40 x 20 pixels, which is 600 x 300
        // twips at 15 or 480 x 240 at 12.
        f.Img.setPicture(solid(40, 20, Qt::red));
        EXPECT_EQ(f.Img.Width(), 40 * tpp);
        EXPECT_EQ(f.Img.Height(), 20 * tpp);
        // AutoSize makes the picture box take the 64 x 32 picture's size in twips at the current
        // scale.
        f.Pic.setAutoSize(true);
        f.Pic.setPicture(solid(64, 32, Qt::blue));
        EXPECT_EQ(f.Pic.Width(), 64 * tpp);
        EXPECT_EQ(f.Pic.Height(), 32 * tpp);
        f.Unload();
        testkit::settle();
    }
}

TEST_F(Runtime, GraphicalButtonsShowTheirBackColour)
{
    TestForm& f = shown();
    f.Cmd.setStyle(1);
    // Colours are &HBBGGRR, so 0x0000FF is red. The pixel is taken 4 rows down the middle of a
    // graphical-style button.
    f.Cmd.setBackColor(0x0000FF); // &HBBGGRR: red
    QImage shot = f.Cmd.widget()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(shot.width() / 2, 4)), QColor(255, 0, 0));
}

TEST_F(Runtime, MaximisedFormReadsAsTheScreen)
{
    // A screen of 800 x 600 pixels reads as 12000 x 9000 twips at 15. The screen size is reset at
    // the end.
    setScreenPixels(QSize(800, 600));
    TestForm& f = shown();
    f.setWindowState(vbMaximized);
    EXPECT_EQ(f.Width(), 12000);
    EXPECT_EQ(f.Height(), 9000);
    // Returning to normal gives back the designed width of 6000.
    f.setWindowState(vbNormal);
    EXPECT_EQ(f.Width(), 6000);
    setScreenPixels(QSize());
}

namespace {

class BoxForm final : public Form {
public:
    Frame Fra{this, "Fra"};
    CheckBox Chk{this, "Chk"};
    Label Lbl{this, "Lbl"};
    BoxForm()
        : Form("BoxForm")
    {
        // Chk sits inside the frame, so its Move is relative to Fra.
        Chk.setContainer(&Fra);
        Chk.onClick = [this] { note(QStringLiteral("Chk.Click %1").arg(Chk.Value())); };
    }

protected:
    void design() override
    {
        Move(0, 0, 4500, 3000);
        setStayOnTop(true);
        Fra.Move(600, 600, 3000, 1800);
        Fra.setCaption("选项");
        Chk.Move(300, 450, 2000, 300);
        Chk.setCaption("自动");
        // The label starts with zero height. The autosize test sizes it from its caption.
        Lbl.Move(0, 0, 3000, 0);
        Lbl.setFontSize(9);
    }
};

} // namespace

TEST_F(Runtime, FramesHoldControlsAndCheckBoxesRaiseClick)
{
    BoxForm& f = form<BoxForm>();
    f.Show();
    EXPECT_TRUE(f.hostWidget()->windowFlags() & Qt::WindowStaysOnTopHint);
    // The check box lies 300 x 450 twips inside the frame; its centre, whole pixels at 15 twips.
    EXPECT_EQ(testkit::centreOf(f.Chk), QPointF(1890, 1200));
    testkit::click(f.Chk);
    // The click left Value at 1. Setting 0 raises Click 0, and setting 0 again raises nothing.
    f.Chk.setValue(0);
    f.Chk.setValue(0);
    EXPECT_EQ(g_log, QStringList({"Chk.Click 1", "Chk.Click 0"}));
}

TEST_F(Runtime, AutoSizedLabelsFitTheirCaption)
{
    BoxForm& f = form<BoxForm>();
    f.Show();
    f.Lbl.setAutoSize(true);
    f.Lbl.setCaption("考试");
    // One line of "考试" sets the reference height and width. Four characters must be well over 1.5
    // times wider.
    const double oneLine = f.Lbl.Height();
    const double twoChars = f.Lbl.Width();
    EXPECT_GT(oneLine, 0);
    f.Lbl.setCaption("考试考试");
    EXPECT_GT(f.Lbl.Width(), twoChars * 1.5);
    f.Lbl.setWordWrap(true);
    // With WordWrap on and the width fixed at two characters, four characters wrap onto a second
    // line. The width stays as set.
    f.Lbl.setWidth(twoChars);
    f.Lbl.setCaption("考试考试");
    EXPECT_GT(f.Lbl.Height(), oneLine * 1.5); // wraps onto a second line, width kept
    EXPECT_EQ(f.Lbl.Width(), twoChars);
    // Sized by hand, it fits its caption again when the caption is set again, the same one too.
    f.Lbl.setWordWrap(false);
    const double fourChars = f.Lbl.Width();
    EXPECT_EQ(f.Lbl.Height(), oneLine);
    // Sizing by hand, then setting the same caption again, must give back the one-line autosized
    // width and height.
    f.Lbl.Move(0, 0, 150, 900);
    f.Lbl.setCaption("考试考试");
    EXPECT_EQ(f.Lbl.Width(), fourChars);
    EXPECT_EQ(f.Lbl.Height(), oneLine);
}

TEST_F(Runtime, LoadPictureClearsOnAnEmptyPathAndKeepsThePictureWhenItCannotLoad)
{
    testkit::TempProgramFolder dir;
    QImage img(10, 6, QImage::Format_RGB32);
    img.fill(Qt::green);
    const QString file = dir.file("pic.rar");
    // Saved as BMP under a different extension, so loading must go by the file's content, not its
    // name.
    ASSERT_TRUE(img.save(file, "BMP"));
    QFile junk(dir.file("junk.rar"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();

    TestForm& f = shown();
    f.Img.setStretch(false);
    // The same three loads run against the image, the picture box and the form. A good file
    // succeeds; junk content and a missing file both fail.
    for (auto load :
         {std::function<bool(const QString&)>([&](const QString& p) { return f.Img.LoadPicture(p); }),
          std::function<bool(const QString&)>([&](const QString& p) { return f.Pic.LoadPicture(p); }),
          std::function<bool(const QString&)>([&](const QString& p) { return f.LoadPicture(p); })}) {
        EXPECT_TRUE(load(file));
        EXPECT_FALSE(load(dir.file("junk.rar")));
        EXPECT_FALSE(load(dir.file("missing.rar")));
    }
    // A failed load left each picture as it was.
    EXPECT_EQ(f.Img.picture().source(), file);
    EXPECT_EQ(f.Pic.picture().source(), file);
    EXPECT_EQ(f.picture().source(), file);
    // An empty path succeeds and clears the picture.
    EXPECT_TRUE(f.Img.LoadPicture(QString()));
    EXPECT_TRUE(f.Img.picture().isNull());
    EXPECT_TRUE(f.LoadPicture(QString()));
    EXPECT_TRUE(f.picture().isNull());
}

TEST_F(Runtime, AModalFormHoldsEveryOtherFormUntilItClosesAndGivesTheFocusBack)
{
    testkit::ModalScript modals;
    TestForm& owner = shown();
    owner.onKeyUp = [](int& k, int) { note(QStringLiteral("Form.KeyUp %1").arg(k)); };
    // With KeyPreview, the owner's KeyUp hears every key sent to the form, wherever its focus is.
    owner.setKeyPreview(true); // every key of the form, wherever its focus is
    owner.hostWidget()->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), owner.hostWidget());
    // Inside the modal loop, the dialog is active. Clicks and keys sent to the owner raise nothing
    // until Ok unloads the dialog.
    modals.expect("DialogForm", [&](Form& d) {
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), d.hostWidget());
        testkit::click(owner.Cmd);
        testkit::keyThroughWindow(owner, vbKeyA);
        EXPECT_EQ(g_log, QStringList());
        testkit::click(static_cast<DialogForm&>(d).Ok);
    });
    form<DialogForm>().Show(vbModal);
    EXPECT_EQ(g_log, QStringList{"Ok.Click"});
    QApplication::processEvents();
    // After the dialog closes, activation returns to the owner. Its button and keys work again,
    // and the log gains their lines after "Ok.Click".
    EXPECT_EQ(QApplication::activeWindow(), owner.hostWidget());
    testkit::click(owner.Cmd);
    testkit::keyThroughWindow(owner, vbKeyA);
    EXPECT_EQ(g_log, (QStringList{"Ok.Click", "Cmd.Click", "Form.KeyUp 65"}));
}

TEST_F(Runtime, AFixedFrameCannotBeResizedOrMaximisedByTheWindowManager)
{
    struct Case {
        int border;
        bool fixed;
    } cases[] = {{vbFixedSingle, true}, {vbFixedDialog, true}, {vbFixedToolWindow, true}, {vbSizable, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.border);
        // A fixed frame pins both minimum and maximum size to the current size and hides the
        // maximize button. Sizable pins neither.
        DialogForm& d = Forms::instance<DialogForm>();
        d.border = c.border;
        d.Show();
        QWidget* w = d.hostWidget();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->size(), QSize(200, 100));
        EXPECT_EQ(w->minimumSize() == w->size() && w->maximumSize() == w->size(), c.fixed);
        if (c.fixed) {
            EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
            // The program itself still sizes it.
            d.setWidth(3600);
            EXPECT_EQ(w->maximumSize(), QSize(240, 100));
            EXPECT_EQ(w->size(), QSize(240, 100));
        }
        // Unloaded each time, so the next case's design applies the new border.
        d.Unload();
    }
}

namespace {

// One control of each kind that draws itself, on a form with a picture.
class PaintForm final : public Form {
public:
    Label Lbl{this, "Lbl"}, Spot{this, "Spot"};
    Image Img{this, "Img"};
    PictureBox Box{this, "Box"};
    Shape Shp{this, "Shp"};
    Line Ln{this, "Ln"};
    CommandButton Cmd{this, "Cmd"};
    Picture back = solid(400, 300, Qt::darkCyan);
    Picture red = solid(40, 30, Qt::red);

    PaintForm()
        : Form("PaintForm")
    {}

protected:
    void design() override
    {
        setBorderStyle(vbBSNone);
        Move(0, 0, 6000, 4500);
        setPicture(back);
        Lbl.Move(150, 150, 1500, 300);
        Lbl.setCaption("提示");
        Lbl.setAutoSize(true);
        // A transparent label covering the whole form, drawn over everything designed before it.
        // Its back style is the last property changed below.
        Spot.Move(0, 0, 6000, 4500); // a hot-spot over the whole form
        Spot.setBackStyle(vbTransparent);
        Img.Move(150, 900, 600, 450);
        Img.setPicture(red);
        Box.Move(1500, 900, 1500, 1200);
        Box.setPicture(red);
        Shp.Move(3300, 900, 900, 900);
        Shp.setBorderColor(0xFF);
        Ln.setX1(150);
        Ln.setY1(2700);
        Ln.setX2(1500);
        Ln.setY2(3300);
        Cmd.Move(3300, 2700, 1200, 450);
        Cmd.setCaption("确定");
    }
};

// For one property: a setter that writes the value already held, and one that writes a different
// value.
struct Change {
    const char* what;
    std::function<void(PaintForm&)> same;  // sets the value the property has
    std::function<void(PaintForm&)> other; // sets another value
};

} // namespace

// A property set to the value it has changes nothing on the screen, so it repaints nothing; the
// same property set to another value is repainted.
TEST_F(Runtime, AValueAlreadySetRepaintsNothingAndAnotherValueIsRepainted)
{
    testkit::TempProgramFolder dir;
    const QString file = dir.file("box.rar");
    // Saved so the picture box can read the same file twice. The second read must repaint nothing.
    ASSERT_TRUE(solid(40, 30, Qt::yellow).pixmap().save(file, "BMP"));
    PaintForm& f = form<PaintForm>();
    f.Show();
    ASSERT_TRUE(f.Box.LoadPicture(file));
    // The rows run in order, and each other leaves its value in place for later rows. "empty
    // image" clears an image that "image picture" already cleared. "shape colour" writes 0xFF, its
    // designed value.
    const std::vector<Change> changes = {
        {"caption", [](PaintForm& f) { f.Lbl.setCaption("提示"); },
         [](PaintForm& f) { f.Lbl.setCaption("错误"); }},
        {"label alignment", [](PaintForm& f) { f.Lbl.setAlignment(vbLeftJustify); },
         [](PaintForm& f) { f.Lbl.setAlignment(vbCenter); }},
        {"font size", [](PaintForm& f) { f.Lbl.setFontSize(f.Lbl.FontSize()); },
         [](PaintForm& f) { f.Lbl.setFontSize(f.Lbl.FontSize() + 3); }},
        {"fore colour", [](PaintForm& f) { f.Lbl.setForeColor(f.Lbl.ForeColor()); },
         [](PaintForm& f) { f.Lbl.setForeColor(0xFF); }},
        {"image picture", [](PaintForm& f) { f.Img.setPicture(f.Img.picture()); },
         [](PaintForm& f) { f.Img.clearPicture(); }},
        {"empty image", [](PaintForm& f) { f.Img.clearPicture(); },
         [](PaintForm& f) { f.Img.setPicture(f.red); }},
        {"picture read again", [&file](PaintForm& f) { f.Box.LoadPicture(file); },
         [](PaintForm& f) { f.Box.setPicture(solid(40, 30, Qt::green)); }},
        {"picture box colour", [](PaintForm& f) { f.Box.setBackColor(f.Box.BackColor()); },
         [](PaintForm& f) { f.Box.setBackColor(0xFF); }},
        {"form picture", [](PaintForm& f) { f.setPicture(f.back); },
         [](PaintForm& f) { f.setPicture(solid(400, 300, Qt::darkRed)); }},
        {"form colour", [](PaintForm& f) { f.setBackColor(f.BackColor()); },
         [](PaintForm& f) { f.setBackColor(0xFF00); }},
        {"shape colour", [](PaintForm& f) { f.Shp.setBorderColor(0xFF); },
         [](PaintForm& f) { f.Shp.setBorderColor(0xFF00); }},
        {"shape width", [](PaintForm& f) { f.Shp.setBorderWidth(f.Shp.BorderWidth()); },
         [](PaintForm& f) { f.Shp.setBorderWidth(3); }},
        {"line end", [](PaintForm& f) { f.Ln.setX1(f.Ln.X1()); }, [](PaintForm& f) { f.Ln.setX1(600); }},
        {"line ends", [](PaintForm& f) { f.Ln.setPoints(f.Ln.X1(), f.Ln.Y1(), f.Ln.X2(), f.Ln.Y2()); },
         [](PaintForm& f) { f.Ln.setPoints(f.Ln.X2(), f.Ln.Y2(), f.Ln.X1(), f.Ln.Y1()); }},
        {"line colour", [](PaintForm& f) { f.Ln.setBorderColor(f.Ln.BorderColor()); },
         [](PaintForm& f) { f.Ln.setBorderColor(0xFF); }},
        {"button caption", [](PaintForm& f) { f.Cmd.setCaption(f.Cmd.Caption()); },
         [](PaintForm& f) { f.Cmd.setCaption("取消"); }},
        {"place", [](PaintForm& f) { f.Shp.Move(f.Shp.Left(), f.Shp.Top()); },
         [](PaintForm& f) { f.Shp.Move(f.Shp.Left() + 300, f.Shp.Top()); }},
        {"visibility", [](PaintForm& f) { f.Img.setVisible(true); },
         [](PaintForm& f) { f.Img.setVisible(false); }},
        {"back style", [](PaintForm& f) { f.Spot.setBackStyle(vbTransparent); },
         [](PaintForm& f) { f.Spot.setBackStyle(vbOpaque); }},
    };
    testkit::PaintLog log;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // Paints still pending from the previous row are flushed before the log is cleared. Only
        // this row's changes are then counted.
        testkit::paintPending();
        log.clear();
        c.same(f);
        testkit::paintPending();
        // On failure, the names of the widgets that repainted are printed.
        EXPECT_TRUE(log.paints().empty()) << log.names().toStdString();
        c.other(f);
        testkit::paintPending();
        EXPECT_FALSE(log.paints().empty());
    }
}
