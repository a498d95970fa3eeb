// The home screen's load: module information, the module check, titles, the layout and the
// cards filled from the set table, the exam history and the unit progress.
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "common/drill_state.h"
#include "common/naming.h"
#include "common/numbers.h"
#include "common/scale.h"
#include "common/text_file.h"
#include "common/trim.h"
#include "home/frm_fengmian.h"
#include "home/home_files.h"
#include "home/km_info.h"
#include "platform/app.h"
#include "platform/files.h"

namespace home {

namespace {

double sx()
{
    return common::scaleX();
}
double sy()
{
    return common::scaleY();
}
// A grid value, a whole number of twips.
double whole(double twips)
{
    return common::roundHalfEven(twips);
}

} // namespace

void FrmFengmian::Form_Load()
{
    // The flag is cleared on every load, so it reports only this load's outcome; it is set below
    // just before the program is ended over a foreign question bank.
    endedAtLoad = false;
    proPage = 0;
    // The scale factors must exist before layoutTitleArea and the size below, since every sx() and
    // sy() call reads what this computes.
    common::computeScale();
    layoutTitleArea();
    readInfo();
    // The form is designed at 12000 by 9000 twips and grows or shrinks with the two factors.
    setWidth(12000 * sx());
    setHeight(9000 * sy());

    common::DrillState& d = common::drill();
    // A missing or empty version file yields an empty list, and value(0) then gives an empty
    // string, so the captions still build with no version text.
    const QString bankVersion = common::readTextFile(common::bankFile(d.dataPath, 95)).lines.value(0);
    // A question bank of another module: the program ends at once, silently.
    const QString bankNo = common::readTextFile(common::bankFile(d.dataPath, 99)).lines.value(0);
    // Only the number at the start of file 99's first line is compared with the module number.
    if (common::leadingNumber(bankNo) != d.kmNo) {
        endedAtLoad = true;
        // end() does not come back in the running program, but it returns when a test has set an
        // end handler; Unload and return then keep the rest of the load from running.
        platform::app::end();
        Unload();
        return;
    }

    setCaption(QStringLiteral("QuenmarMerovan——") + d.kmName + QStringLiteral("模块  题库版本：") +
               bankVersion);
    LblKmMc.setCaption(QStringLiteral("── ") + d.kmTitle);
    // The second label repeats the title and is placed 15 twips right of and below the first (see
    // layoutScreen).
    LblKmMc1.setCaption(LblKmMc.Caption());
    LblCaption.setCaption(QStringLiteral("V%1.%2.%3──")
                              .arg(platform::app::Major)
                              .arg(platform::app::Minor)
                              .arg(platform::app::Revision) +
                          d.kmName + QStringLiteral("模块(题库版本：") + bankVersion + QStringLiteral(")"));
    // The cards are placed before loadCards hides the ones beyond the set and unit counts.
    layoutScreen();
    loadCards();
    kmSetupYN();
}

void FrmFengmian::readInfo()
{
    const InfoLoad info = loadModuleInfo();
    // Unreadable now: the values read at start-up stay, and the unit titles are not set.
    if (!info.ok) return;
    for (int u = 0; u < UnitCards; ++u)
        LblJinRuXX(u).setToolTipText(common::trimSpaces(info.lines.value(u + 4)));
}

void FrmFengmian::layoutTitleArea()
{
    ImgClose.Move(11250 * sx(), 0);
    // The label takes the image's exact rectangle, so it serves as the close button's click area.
    LblClose.Move(ImgClose.Left(), ImgClose.Top(), ImgClose.Width(), ImgClose.Height());
}

void FrmFengmian::layoutScreen()
{
    LblCaption.Move(4665 * sx(), 135 * sy());
    LblCaption.setFontSize(9 * sx());

    ImgTiKu.setVisible(true);
    ImgKaCH.setVisible(true);
    for (platform::Image* i : {&ImgTiKu1, &ImgKaCH1, &ImgTiKu2, &ImgKaCH2})
        i->setVisible(false);

    // The unit, exam and third panels all take this one rectangle; only one of them is shown at a
    // time.
    PicTiKu.Move(15 * sx(), 420 * sy(), 11970 * sx(), 8175 * sy());
    for (platform::PictureBox* p : {&PicKaCH, &PicPro})
        p->Move(PicTiKu.Left(), PicTiKu.Top(), PicTiKu.Width(), PicTiKu.Height());

    // Four shapes per row: for shape 5, i % 4 is 1 and i / 4 is 1, giving left 360 + 2865 = 3225
    // and top 990 + 1095 = 2085, before scaling.
    ShapeKm.forEach([](int i, platform::Shape& s) {
        s.setWidth(2655 * sx());
        s.setHeight(765 * sy());
        s.setLeft(360 * sx() + (i % 4) * 2865 * sx());
        s.setTop(990 * sy() + (i / 4) * 1095 * sy());
        s.setBorderColor(0);
    });
    LblKmLj.forEach([this](int i, platform::Label& l) {
        const platform::Shape& s = ShapeKm(i);
        l.Move(s.Left(), s.Top(), s.Width(), s.Height());
    });

    LblKmMc.Move(3600 * sx(), 1440 * sy());
    LblKmMc.setFontSize(21 * sx());
    LblKmMc1.Move(LblKmMc.Left() + 15 * sx(), LblKmMc.Top() + 15 * sy());
    LblKmMc1.setFontSize(21 * sx());

    // The height is also scaled by sx, so the label stays square when the two factors differ.
    LblTiKu.Move(2400 * sx(), 2520 * sy(), 2250 * sx(), 2250 * sx());
    for (platform::Image* i : {&ImgTiKu, &ImgTiKu1, &ImgTiKu2})
        i->Move(LblTiKu.Left(), LblTiKu.Top());
    LblKaCH.Move(6900 * sx(), LblTiKu.Top(), 2250 * sx(), 2250 * sx());
    for (platform::Image* i : {&ImgKaCH, &ImgKaCH1, &ImgKaCH2})
        i->Move(LblKaCH.Left(), LblKaCH.Top());

    Shape2.Move(9600 * sx(), 7080 * sy());
    // This centres the label in Shape2; the button takes Shape2's whole rectangle as its click
    // area.
    LblExit.Move(Shape2.Left() + (Shape2.Width() - LblExit.Width()) / 2,
                 Shape2.Top() + (Shape2.Height() - LblExit.Height()) / 2);
    CmdExit.Move(Shape2.Left(), Shape2.Top(), Shape2.Width(), Shape2.Height());

    LblWeb1.Move(1620 * sx(), 7230 * sy(), 1395 * sx(), 330 * sy());
    LblWeb2.Move(3075 * sx(), 7230 * sy(), 1395 * sx(), 330 * sy());
    LblQQ1.Move(1620 * sx(), 7830 * sy(), 1395 * sx(), 330 * sy());
    LblQQ2.Move(3075 * sx(), 7830 * sy(), 1395 * sx(), 330 * sy());
    LblAbout.Move(720 * sx(), 6900 * sy(), 2535 * sx(), 375 * sy());

    for (int i = 1; i <= 4; ++i) {
        platform::Label& l = LblPro(i);
        l.setTop(8700 * sy());
        // Unlike the other labels' font sizes, this one follows the vertical factor.
        l.setFontSize(10 * sy());
        l.setFontName(QStringLiteral("宋体"));
        l.setForeColor(11700815);
        l.setFontUnderline(false);
        // Lefts step by 1200 twips from 4230 + 2400: label 1 sits at 6630 and label 4 at 10230,
        // before scaling.
        l.setLeft(4230 * sx() + (i + 1) * 1200 * sx());
    }

    LblLast.Move(7320 * sx(), 7620 * sy(), 1635 * sx(), 495 * sy());
    LblNext.Move(9405 * sx(), 7620 * sy(), 1635 * sx(), 495 * sy());
    LblExit.setCaption(QStringLiteral("题库升级"));

    // The unit panel: three cards a row, seven rows. The column pitch follows the vertical factor.
    PicTiKu.setVisible(false);
    ImgJinRuXXM.setVisible(false);
    ImgJinRuXXD.setVisible(false);
    // Origins and pitches are rounded before they are multiplied by a card index, so each card
    // moves by the same whole step and rounding error does not pile up down the grid.
    double x0 = whole(480 * sx()), y0 = whole(120 * sy());
    const double rowPitch = whole(1080 * sy());
    double colPitch = whole(3720 * sy());
    LblFanHui1.Move(7320 * sx(), 7650 * sy(), 1620 * sx(), 495 * sy());
    LblExit1.Move(9390 * sx(), 7650 * sy(), 1620 * sx(), 495 * sy());
    for (int u = 0; u < UnitCards; ++u) {
        platform::Image& img = ImgUnit(u);
        // Unit 4 is in column 1 and row 1, so it goes to x0 + colPitch and y0 + rowPitch: 480 +
        // 3720 and 120 + 1080 at factor 1.
        img.Move(x0 + (u % 3) * colPitch, y0 + (u / 3) * rowPitch);
        LblUnitNo(u).Move(img.Left() + 450 * sx(), img.Top() + 120 * sy());
        // Padding to two characters lines up the numbers: 1 gives " 1" and 12 gives "12".
        LblUnitNo(u).setCaption((QStringLiteral(" ") + QString::number(u + 1)).right(2));
        LblUnintSL(u).Move(img.Left() + 1020 * sx(), img.Top() + 645 * sy());
        LblUnitWei(u).Move(img.Left() + 2190 * sx(), LblUnintSL(u).Top());
        LblJinRuXX(u).Move(img.Left() + 1635 * sx(), img.Top() + 75 * sy(), 1770 * sx(), 375 * sy());
        LblUnitNo(u).setFontSize(14 * sx());
        LblUnintSL(u).setFontSize(10 * sx());
        LblUnitWei(u).setFontSize(LblUnintSL(u).FontSize());
        LblUnitNo(u).setForeColor(32896);
        LblUnintSL(u).setForeColor(12582912);
        LblUnitWei(u).setForeColor(255);
    }

    // The exam-set panel: two cards a row, seven rows.
    PicKaCH.setVisible(false);
    ImgStartKsM.setVisible(false);
    ImgStartKsD.setVisible(false);
    x0 = whole(390 * sx());
    // Only the column values change; y0 and rowPitch carry over from the unit panel, so both
    // panels share the same row positions.
    colPitch = whole(5700 * sy());
    LblFanHui2.Move(7320 * sx(), 7650 * sy(), 1620 * sx(), 495 * sy());
    LblExit2.Move(9390 * sx(), 7650 * sy(), 1620 * sx(), 495 * sy());
    for (int s = 0; s < ExamCards; ++s) {
        platform::Image& img = ImgShiJuan(s);
        // Set 3 is in column 1 and row 1: x0 + colPitch and y0 + rowPitch.
        img.Move(x0 + (s % 2) * colPitch, y0 + (s / 2) * rowPitch);
        LblShiJuanNo(s).Move(img.Left() + 1470 * sx(), img.Top() + 120 * sy());
        LblShiJuanNo(s).setCaption(QString::number(s + 1));
        LblKSInFo(s).Move(img.Left() + 180 * sx(), img.Top() + 690 * sy());
        LblKSInFo(s).setFontSize(9 * sx());
        LblErr(s).Move(LblKSInFo(s).Left() + 4500 * sx(), LblKSInFo(s).Top());
        LblErr(s).setFontSize(9 * sx());
        LblStartKs(s).Move(img.Left() + 3390 * sx(), img.Top() + 90 * sy(), 1770 * sx(), 375 * sy());
        LblShiJuanNo(s).setFontSize(16 * sx());
        LblShiJuanNo(s).setForeColor(16448);
        LblKSInFo(s).setForeColor(255);
    }
}

void FrmFengmian::loadCards()
{
    common::DrillState& d = common::drill();
    // The counts are stored in the drill state for the other screens; the cards here follow them.
    const SetTable table = readSetTable(d.dataPath);
    d.setCount = table.setCount;
    d.unitCount = table.unitCount;

    // Cards from setCount up are hidden. A negative count is raised to 0, which hides every card,
    // and a count of ExamCards or more hides none.
    for (int s = std::max(d.setCount, 0); s < ExamCards; ++s) {
        ImgShiJuan(s).setVisible(false);
        LblShiJuanNo(s).setVisible(false);
        LblKSInFo(s).setVisible(false);
        LblStartKs(s).setVisible(false);
        LblErr(s).setVisible(false);
    }
    // A missing or unreadable history reads as empty entries.
    const QStringList history = firstLines(common::readTextFile(examHistoryPath()), HistoryLines);
    for (int s = 0; s < std::min(d.setCount, ExamCards); ++s)
        LblKSInFo(s).setCaption(historyCaption(history.at(3 * s), history.at(3 * s + 1)));

    // Unit 20 is never offered: its question list would be the answer-text file.
    const int offered = std::clamp(d.unitCount, 0, OfferedUnits);
    for (int u = offered; u < UnitCards; ++u) {
        ImgUnit(u).setVisible(false);
        LblUnitNo(u).setVisible(false);
        LblUnintSL(u).setVisible(false);
        LblUnitWei(u).setVisible(false);
        LblJinRuXX(u).setVisible(false);
    }

    const QString progressPath = unitProgressPath();
    const common::TextReadResult progress = common::readTextFile(progressPath);
    QStringList entries = firstLines(progress, ProgressRead);
    // Without the bank's counts there is nothing to normalise against, and the candidate's
    // progress is kept as it is.
    if (table.countsRead) {
        // The progress lines are brought into line with the bank's question counts and written
        // back. The folder is made first, so the write can also create a file that did not exist.
        entries = normaliseProgress(entries, table.unitQuestions);
        platform::makeFolders(QFileInfo(progressPath).absolutePath());
        common::rewriteTextFile(progressPath, progress.status, entries, common::TextEnding::ExtraCrLfAtEnd);
    }
    for (int u = 0; u < offered; ++u) {
        // A unit's line holds one character per question, as prepareUnitPractice reads it. Its
        // trimmed length is the question count and its F characters are counted for the other
        // label: "TFF" shows 3 and 2.
        LblUnintSL(u).setCaption(QString::number(common::trimSpaces(entries.at(u)).size()));
        LblUnitWei(u).setCaption(QString::number(entries.at(u).count(u'F')));
    }
}

} // namespace home
