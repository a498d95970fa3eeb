/*
 * The candidate's login screen. Timer1 centres the login page and shows it once. CmdLog builds the
 * exam set and logs the login time (InitShiTI), then fills the confirmation card from the drill
 * state and from the typed seat and ID, and fills tmStart. Timer2 then widens a progress bar, and
 * once the bar is wider than its track, startExam loads the set's saved marks and hands over to
 * the question panel and the desktop. A bank failure at either step shows its text and returns to
 * the home screen through backHome. CmdExit asks before it goes home.
 */
#include "drill/frm_logon.h"

#include "common/drill_state.h"
#include "common/naming.h"
#include "common/scale.h"
#include "drill/bank_files.h"
#include "drill/drill_art.h"
#include "drill/exam_clock.h"
#include "drill/panel_link.h"
#include "drill/progress_files.h"
#include "platform/msgbox.h"
#include "platform/units.h"

using namespace platform;

namespace drill {

namespace {

// The ID box starts with this text, and idNumber fills a short number from its leading digits.
const QString DefaultId = QStringLiteral("110101198001011234");

} // namespace

FrmLogon::FrmLogon()
    : Form(QStringLiteral("FrmLogon"))
{
    for (Control* c : std::initializer_list<Control*>{&TxtZwh, &TxtSFZ, &CmdLog, &CmdExit})
        c->setContainer(&Picture1);
    for (Control* c :
         std::initializer_list<Control*>{&LblName, &LblZwh, &LblCC, &LblKm, &LblSfz, &LblDah, &LblDate, &P2})
        c->setContainer(&Picture2);
    LJD.setContainer(&P2);
    registerTimer(&Timer1);
    registerTimer(&Timer2);
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
    TxtSFZ.onKeyPress = [this](int& k) { TxtSFZ_KeyPress(k); };
    CmdLog.onClick = [this] { CmdLog_Click(); };
    CmdExit.onClick = [this] { CmdExit_Click(); };
}

void FrmLogon::design()
{
    setBorderStyle(vbBSNone);
    setWindowState(vbMaximized);
    setBackColor(0x808040);
    setCaption(QStringLiteral("考生登录"));

    // These are design sizes only; Form_Load moves every control to its scaled place.
    for (PictureBox* p : {&Picture1, &Picture2}) {
        p->Move(0, 0, 12000, 9000);
        p->setBorderStyle(0);
        p->setVisible(false);
    }
    Picture1.setPicture(art::loginPage());
    Picture2.setPicture(art::confirmCard());

    for (TextBox* t : {&TxtZwh, &TxtSFZ}) {
        t->setFontName(QStringLiteral("宋体"));
        t->setFontSize(12);
        t->setFontBold(true);
    }
    TxtZwh.Move(0, 0, 1215, 345);
    TxtZwh.setText(QStringLiteral("18"));
    TxtZwh.setMaxLength(3);
    TxtSFZ.Move(0, 0, 3135, 345);
    TxtSFZ.setText(DefaultId);
    TxtSFZ.setMaxLength(18);
    // The two "buttons" are transparent labels with no caption, laid over the page picture as hit
    // areas with a custom hand pointer (99).
    for (Label* b : {&CmdLog, &CmdExit}) {
        b->Move(0, 0, 1335, 495);
        b->setBackStyle(vbTransparent);
        b->setCaption(QString());
        b->setMousePointer(99);
        b->setMouseIcon(art::handPointer());
    }

    for (Label* l : {&LblName, &LblZwh, &LblCC, &LblKm, &LblSfz, &LblDah, &LblDate}) {
        l->setBackStyle(vbTransparent);
        l->setAutoSize(true);
        l->setFontName(QStringLiteral("宋体"));
        l->setFontSize(12);
        l->setFontBold(true);
        l->setCaption(QString());
    }
    // P2 is the progress track and LJD the bar inside it that Timer2 widens from 255.
    P2.Move(0, 0, 10335, 180);
    P2.setBorderStyle(0);
    P2.setBackColor(WindowBackgroundColor);
    LJD.Move(0, 0, 255, 375);
    LJD.setBackColor(0xFF0000);
    LJD.setCaption(QString());
}

void FrmLogon::Form_Load()
{
    const double sx = common::scaleX(), sy = common::scaleY();
    // The pages are pictures of fixed pixels, and the controls lie on them at scaled places: each
    // box keeps to its picture's size, so that centring the box centres the page at any dpi.
    for (PictureBox* p : {&Picture1, &Picture2})
        p->Move(0, 0, 12000 * sx, 9000 * sy);
    TxtZwh.Move(5070 * sx, 4440 * sy);
    TxtSFZ.Move(TxtZwh.Left(), 4905 * sy);
    CmdLog.Move(4275 * sx, 5640 * sy);
    CmdExit.Move(6660 * sx, 5640 * sy);
    LblName.Move(4080 * sx, 2610 * sy);
    LblZwh.Move(LblName.Left(), 2940 * sy);
    LblCC.Move(LblName.Left(), 3300 * sy);
    LblKm.Move(2505 * sx, 4215 * sy);
    LblSfz.Move(LblKm.Left(), 4590 * sy);
    LblDah.Move(LblKm.Left(), 4950 * sy);
    LblDate.Move(LblKm.Left(), 5250 * sy);
    // Only the width is given, so the track keeps its height of 180.
    P2.Move(1110 * sx, 7980 * sy, 10335 * sx);

    auto& d = common::drill();
    d.dataExt = common::defaultDataExt();
    d.txtPath = common::txtPath(d.dataPath, d.dataExt);
    common::setDrillPaths(d);
}

void FrmLogon::Timer1_Timer()
{
    // Picture2 takes the same place, and the timer turns itself off, so the page is placed and
    // shown once.
    Picture1.Move((Width() - Picture1.Width()) / 2, (Height() - Picture1.Height()) / 2);
    Picture2.Move(Picture1.Left(), Picture1.Top());
    Picture1.setVisible(true);
    Picture2.setVisible(false);
    Timer1.setEnabled(false);
    TxtZwh.SetFocus();
}

void FrmLogon::TxtSFZ_KeyPress(int& keyAscii)
{
    // Digits and backspace (8) pass. An x or X passes only as the 18th character, when at least 17
    // are already typed. Every other key is cancelled by setting it to 0.
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8) return;
    if ((keyAscii == 'x' || keyAscii == 'X') && TxtSFZ.Text().size() >= 17) return;
    keyAscii = 0;
}

QString FrmLogon::seatNumber(const QString& typed)
{
    const QString seat = typed.trimmed();
    // A seat that begins with a, A, ａ or Ａ is kept as typed. Any other seat is padded with zeros
    // and cut to its last two characters: "7" gives "07", "123" gives "23" and an empty entry
    // gives "00".
    if (seatDisablesReview(seat)) return seat;
    return (QStringLiteral("00") + seat).right(2);
}

bool FrmLogon::seatDisablesReview(const QString& trimmedSeat)
{
    static const QString Marks = QStringLiteral("aAａＡ");
    return !trimmedSeat.isEmpty() && Marks.contains(trimmedSeat.front());
}

QString FrmLogon::idNumber(const QString& typed)
{
    // A short number is completed from the left with the default's leading digits.
    const QString id = typed.trimmed().right(18);
    return DefaultId.left(18 - id.size()) + id;
}

bool FrmLogon::InitShiTI()
{
    auto& d = common::drill();
    const ExamSetBuild build = buildExamSet(d.setNo, d.setCount, platform::clock().now());
    if (!build.ok()) {
        backHome(build.failure);
        return false;
    }
    if (!build.logFailure.isEmpty())
        MsgBox(build.logFailure + QStringLiteral("\r\n本次登录时间没有记录。"), vbOKOnly + vbExclamation);
    return true;
}

void FrmLogon::backHome(const QString& failure)
{
    MsgBox(failure + QStringLiteral("\r\n无法开始考试，请检查或重新安装题库。"), vbOKOnly + vbExclamation);
    Unload();
    showHomeScreen();
}

void FrmLogon::CmdLog_Click()
{
    // Nothing of the candidate's is written to the drill state until the set has been built.
    if (!InitShiTI()) return;
    auto& d = common::drill();
    d.canUnload = false;
    d.ksZwh = seatNumber(TxtZwh.Text());
    d.ksCc = QStringLiteral("18");
    d.ksSfz = idNumber(TxtSFZ.Text());
    d.ksDah = QStringLiteral("888888");

    LblName.setCaption(d.ksName);
    LblZwh.setCaption(d.ksZwh);
    LblCC.setCaption(d.ksCc);
    LblKm.setCaption(d.kmName);
    LblSfz.setCaption(d.ksSfz);
    LblDah.setCaption(d.ksDah);
    LblDate.setCaption(platform::clock().now().toString(QStringLiteral("yyyy年MM月dd日")));

    d.dqTm = 1;
    d.dqStep = 1;
    d.timeLeft = ExamMinutes;
    // Reads the question list the build has just written, so it must come after InitShiTI.
    const TmStartResult starts = buildTmStart();
    if (!starts.ok()) {
        backHome(starts.failure);
        return;
    }
    Picture1.setVisible(false);
    Picture2.setVisible(true);
    Timer2.setEnabled(true);
}

void FrmLogon::Timer2_Timer()
{
    // Each tick adds 1500 scaled units. At scale 1 the bar is 9255 wide after six ticks, which is
    // still within the 10335 track, and 10755 after the seventh, which starts the exam.
    LJD.setWidth(LJD.Width() + 1500 * common::scaleX());
    if (LJD.Width() <= P2.Width()) return;
    Timer2.setEnabled(false);
    startExam();
}

void FrmLogon::startExam()
{
    auto& d = common::drill();
    // The marks left by the set's previous exam; nothing visited or solved.
    d.tmState = readStates(examStatesPath(d.setNo)).states;
    Unload();

    const PanelParts p = panel();
    resetQuestionColours(p);
    offerQuestions(p, d.tmCount);
    // recordExamHistory later writes this time as the set's time line.
    d.ksStart = fileTime(platform::clock().now());
    d.dqTm = 1;
    reloadQuestion(p);
    setExamCaptions(p);
    showUnitBox(p, false);
    startExamClock(p);
    showDesktop();
    if (p.form) p.form->Show();
}

void FrmLogon::CmdExit_Click()
{
    // No is the default button, and any answer but Yes keeps the login screen open.
    if (MsgBox(QStringLiteral("确实要退出考试系统吗？"), vbYesNo + vbQuestion + vbDefaultButton2,
               QStringLiteral("Ostrel软件")) != vbYes)
        return;
    Unload();
    showHomeScreen();
}

} // namespace drill
