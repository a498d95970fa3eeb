// The hot-spots of the candidate's desktop: the fixed layout of toolbar, desktop icons, Start menu
// and My Computer, the task-pane and dialog layouts of each step, and what the pointer does over
// them and over the bare areas (hover highlights, clicks, double clicks, right clicks, the Start
// button, the travel reset). A mismatch is never reported; a match moves the task on by one step.
#include <QColor>
#include <QPixmap>
#include <cmath>
#include <optional>

#include "common/drill_state.h"
#include "common/naming.h"
#include "common/numbers.h"
#include "common/record.h"
#include "common/scale.h"
#include "desktop/frm_main.h"
#include "steps/desk_pictures.h"
#include "steps/dropdown.h"
#include "steps/hotspot_tables.h"
#include "steps/menu_tables.h"
#include "steps/step.h"

using namespace platform;

namespace {

// Border colours for the dialog hover line: hot-spots numbered up to 50 get White, higher ones get
// SeeAlsoBlue.
constexpr long White = 0xFFFFFF;
constexpr long SeeAlsoBlue = 0xFF8E42;
// The colour of the task-pane underline.
constexpr long LinkBlue = 0xC65D21;

// The image that marks a hot-spot on this desktop; none for marks it has not.
Image* markImage(FrmMain& f, steps::SpotMark mark)
{
    // A mark with no image on this desktop yields nullptr, and LblZHU_MouseUp then moves and loads
    // nothing for it.
    switch (mark) {
    case steps::SpotMark::Title:
        return &f.ImgMenu;
    case steps::SpotMark::ToolbarButton:
        return &f.ImgTool;
    case steps::SpotMark::DesktopIcon:
        return &f.ImgTable;
    case steps::SpotMark::StartItem:
        return &f.ImgStart;
    case steps::SpotMark::MyComputerItem:
        return &f.ImgMyPc;
    default:
        return nullptr;
    }
}

// The box hot-spot n lies in.
const Control* spotBox(const FrmMain& f, int n)
{
    // The box's Left and Top turn the hot-spot's place into form coordinates. For Area::None the
    // caller adds 0 to both, so the hot-spot's own place is taken as already on the form.
    switch (hotspots::areaOf(n)) {
    case hotspots::Area::MenuBar:
        return &f.PicMenu;
    case hotspots::Area::Toolbar:
        return &f.PicTool;
    case hotspots::Area::TaskPane:
        return &f.PicHui;
    case hotspots::Area::Dialog:
        return &f.PicCtrl;
    case hotspots::Area::Desktop:
        return &f.PicTable;
    case hotspots::Area::StartMenu:
        return &f.PicStart;
    case hotspots::Area::MyComputer:
        return &f.PicMyPc;
    case hotspots::Area::None:
        break;
    }
    return nullptr;
}

// The returned callback holds the array by reference and moves label n to the given place, so it
// must not be kept past the array's life.
hotspots::Put into(LabelArray& spots)
{
    return [&spots](int n, double left, double top, double width, double height) {
        spots(n).Move(left, top, width, height);
    };
}

} // namespace

// ---- Pictures -------------------------------------------------------------------------------

void FrmMain::underlinePictures()
{
    // A single pixel is enough because setStretch(true) spreads it over the whole image. The
    // constant's low byte is taken as red, so 0xC65D21 gives red 0x21, green 0x5D and blue 0xC6.
    QPixmap line(1, 1);
    line.fill(QColor(int(LinkBlue & 0xFF), int((LinkBlue >> 8) & 0xFF), int((LinkBlue >> 16) & 0xFF)));
    // Both underlines get an unscaled height of 15 here; HuiRenwuCSH later gives ImgHui the scaled
    // height 15*sy.
    for (Image* img : {&ImgHui, &ImgHui2}) {
        img->setStretch(true);
        img->setPicture(Picture(line, QStringLiteral("underline")));
        img->setHeight(15);
    }
}

// ---- Layout ---------------------------------------------------------------------------------

void FrmMain::ToolCSH()
{
    // Every unscaled layout number below is multiplied by these factors; at sx = 1.5 a left of 100
    // becomes 150.
    const double sx = common::scaleX(), sy = common::scaleY();
    using namespace hotspots;

    // The pictures of the three fixed boxes: the desktop, the open Start menu and My Computer.
    loadDeskPicture(PicTable, steps::desk::desktopArea(), scene::OnFailure::KeepPicture);
    // With KeepPicture, a box whose picture cannot be loaded keeps the one it already shows.
    loadDeskPicture(PicStart, steps::desk::startMenuArea(), scene::OnFailure::KeepPicture);
    loadDeskPicture(PicMyPc, steps::desk::myComputerArea(), scene::OnFailure::KeepPicture);

    // Highlights and marks from the previous step are cleared before the boxes move, so none is
    // left at a stale place.
    restHighlights();
    ImgTable.clearPicture();
    ImgMyPc.clearPicture();
    StartMenu.Move(StartButton.left * sx, StartButton.top * sy, StartButton.width * sx,
                   StartButton.height * sy);
    // The three drop-down levels and the dialog box start hidden, so a new layout never opens with
    // a panel already showing.
    for (Control* c : std::initializer_list<Control*>{&Pic1J, &Pic2J, &Pic3J, &PicCtrl})
        c->setVisible(false);

    // Only left and top are set, so each box keeps its current size.
    PicStart.Move(StartBox.left * sx, StartBox.top * sy);
    PicTool.Move(ToolBox.left * sx, ToolBox.top * sy);
    layoutToolbar(sx, sy, {}, into(LblZHU));
    PicHui.Move(TaskPaneBox.left * sx, TaskPaneBox.top * sy);
    PicTable.Move(DesktopBox.left * sx, DesktopBox.top * sy);
    layoutDesktop(sx, sy, {}, into(LblZHU));
    layoutStartMenu(sx, sy, {}, into(LblZHU));
    PicMyPc.Move(MyPcBox.left * sx, MyPcBox.top * sy);
    layoutMyComputer(sx, sy, {}, into(LblZHU));
}

// The task-pane hot-spots depend on the record's taskPaneCode, so this layout is run per step, not
// once like ToolCSH.
void FrmMain::HuiRenwuCSH()
{
    const double sx = common::scaleX(), sy = common::scaleY();
    hotspots::layoutTaskPane(step().taskPaneCode(), sx, sy, {}, into(LblZHU));
    ImgHui.setHeight(15 * sy);
}

void FrmMain::CtrlCSH()
{
    const double sx = common::scaleX(), sy = common::scaleY();
    const steps::Step s = step();
    // The box is placed before its page loads, so even when the load fails it sits at the dialog
    // place.
    PicCtrl.Move(hotspots::DialogBox.left * sx, hotspots::DialogBox.top * sy);
    // A panel that cannot be read ends the layout here: the box keeps its picture and that
    // picture keeps its items, so no item of another panel lies over it.
    if (!loadDeskPicture(PicCtrl, steps::desk::dialogPage(s.driveLetter()), scene::OnFailure::KeepPicture))
        return;
    // The record's dialog digit picks which hot-spot layout goes over the page just loaded.
    hotspots::layoutDialog(s.dialogDigit(), sx, sy, {}, into(LblZHU));
}

// ---- Wiring ---------------------------------------------------------------------------------

void FrmMain::wireHotspots()
{
    LblZHU.onMouseMove = [this](int i, int b, int s, double x, double y) { LblZHU_MouseMove(i, b, s, x, y); };
    LblZHU.onMouseUp = [this](int i, int b, int s, double x, double y) { LblZHU_MouseUp(i, b, s, x, y); };
    LblZHU.onDblClick = [this](int i) { LblZHU_DblClick(i); };
    ImgElse.onMouseUp = [this](int b, int s, double x, double y) { ImgElse_MouseUp(b, s, x, y); };
    ImgElse.onDblClick = [this] { ImgElse_DblClick(); };
    PicTool.onMouseUp = [this](int b, int s, double x, double y) { PicTool_MouseUp(b, s, x, y); };
    PicTable.onMouseUp = [this](int b, int s, double x, double y) { PicTable_MouseUp(b, s, x, y); };
    PicMyPc.onMouseUp = [this](int b, int s, double x, double y) { PicMyPc_MouseUp(b, s, x, y); };
    StartMenu.onMouseUp = [this](int b, int s, double x, double y) { StartMenu_MouseUp(b, s, x, y); };
    // Moves over the dialog and the desktop only check pointer travel, while moves over My
    // Computer also redraw the drive highlight.
    PicCtrl.onMouseMove = [this](int, int, double x, double y) { travelReset(x, y); };
    PicTable.onMouseMove = [this](int, int, double x, double y) { travelReset(x, y); };
    PicMyPc.onMouseMove = [this](int b, int s, double x, double y) { PicMyPc_MouseMove(b, s, x, y); };
    // Any move over the form itself runs frmCsh at once, with no travel threshold.
    onMouseMove = [this](int, int, double, double) { frmCsh(); };
}

// ---- Hover ----------------------------------------------------------------------------------

QString FrmMain::hotSpotMenuId(int n) const
{
    // The same hot-spot number can give a different menu id in another application, because the
    // record's app letter is part of the lookup.
    return steps::menuIdOf(n, step().appLetter());
}

void FrmMain::restHighlights()
{
    // Here -90*sy places the underlines and the dialog line above the top edge, out of view,
    // instead of hiding them.
    const double sy = common::scaleY();
    ImgMenu.clearPicture();
    ImgTool.clearPicture();
    ImgHui.setTop(-90 * sy);
    ImgHui2.setTop(ImgHui.Top());
    ImgCtrl.setY1(-90 * sy);
    // Setting Y2 equal to Y1 keeps the dialog line flat as it moves away.
    ImgCtrl.setY2(ImgCtrl.Y1());
}

void FrmMain::closeHotSpotMenus()
{
    // The id "00" is owned by no hot-spot: indexes 1 to 9 never pair it with the prefix 0, 10 and
    // up compare two-digit numbers, and 100 and up need a leading Z.
    menuId = QStringLiteral("00");
    Pic1J.setVisible(false);
    Pic2J.setVisible(false);
    Pic3J.setVisible(false);
    restHighlights();
}

// Hovering redraws a highlight only when the hot-spot does not own the open drop-down; any other
// hot-spot first closes all menus and highlights.
void FrmMain::LblZHU_MouseMove(int index, int, int, double, double)
{
    const double sx = common::scaleX(), sy = common::scaleY();
    const int h = index;

    // The hot-spot that opened the drop-down keeps it open, so the pointer may cross it on its way
    // into the drop-down.
    bool owns = false;
    // Example: with menuId "B3", hot-spot 3 owns it. For index 0 or below, none of the three
    // branches runs and nothing is owned.
    if (h >= 1 && h <= 9) {
        for (QChar c : QStringLiteral("0ABCDEFG"))
            owns = owns || menuId == QString(c) + QString::number(h);
    } else if (h >= 10 && h <= 99) {
        owns = menuId == QString::number(h);
    } else if (h >= 100) {
        // Only the last digit counts, so with menuId "Z3" both 103 and 123 own the drop-down.
        owns = menuId == QStringLiteral("Z") + QString::number(h % 10);
    }
    if (owns) return;

    closeHotSpotMenus();
    const Label& spot = LblZHU(h);
    const double L = spot.Left(), T = spot.Top(), W = spot.Width(), H = spot.Height();
    const hotspots::Area area = hotspots::areaOf(h);
    if (area == hotspots::Area::MenuBar) {
        ImgMenu.Move(L, T);
        loadDeskPicture(ImgMenu, steps::desk::titleHighlight(hotSpotMenuId(h)),
                        scene::OnFailure::EmptyPicture);
    } else if (area == hotspots::Area::Toolbar) {
        ImgTool.Move(L, T);
        loadDeskPicture(ImgTool, steps::desk::toolbarHovered(h), scene::OnFailure::EmptyPicture);
    } else if (h >= 26 && h <= 38) {
        ImgHui.setLeft(645 * sx);
        ImgHui.setTop(T + 210 * sy);
        ImgHui.setWidth(W - 480 * sx);
        // Left at 6000*sx, the second underline is moved out of the way unless the link is 30 or
        // 38.
        ImgHui2.setLeft(6000 * sx);
        if (h == 30 || h == 38) {
            // A link of two lines gets a second underline.
            ImgHui2.setLeft(645 * sx);
            ImgHui2.setTop(ImgHui.Top() + 165 * sy);
            ImgHui2.setWidth(360 * sx);
        }
        // For 38 these values replace those just set for 30 and 38: width 1275 instead of 360,
        // offset 180 instead of 165.
        if (h == 38) {
            ImgHui2.setWidth(1275 * sx);
            ImgHui2.setTop(ImgHui.Top() + 180 * sy);
        }
    } else if (area == hotspots::Area::Dialog) {
        // The line starts 1.088*H in from the label's left and ends at its right edge. Example: L
        // = 100, T = 200, W = 1000, H = 200 gives X1 = 317.6, Y1 = 330, X2 = 1100.
        ImgCtrl.setBorderColor(h <= 50 ? White : SeeAlsoBlue);
        ImgCtrl.setX1(L + 1.088 * H);
        ImgCtrl.setY1(T + 0.65 * H);
        ImgCtrl.setX2(ImgCtrl.X1() + W - 1.088 * H);
        ImgCtrl.setY2(ImgCtrl.Y1());
    } else if (area == hotspots::Area::StartMenu) {
        ImgStart.Move(L, T);
        loadDeskPicture(ImgStart, steps::desk::startItemHighlight(h), scene::OnFailure::EmptyPicture);
    }
}

// ---- Clicks ---------------------------------------------------------------------------------

bool FrmMain::judgeMenuPick(const steps::Step& s, steps::MenuAt at)
{
    // The current menuId takes part in the match; no jump means the pick was wrong, and nothing at
    // all happens.
    const std::optional<QString> jump = steps::menuPickJump(s, at, menuId);
    if (!jump) return false;
    advance(*jump);
    return true;
}

void FrmMain::openDropDown(const Placement& place, std::optional<steps::Edges> edges)
{
    // The panel loads before it is placed, because place needs its loaded width and height. On a
    // failed load the background image is hidden and nothing opens.
    if (!loadDropDownPanel(Pic1J, Lbl1J, menus::MaxRows1, Img1J, menus::firstLevelPanel(menuId))) {
        Img1jBK.setVisible(false);
        return;
    }
    steps::Rect r = place(Pic1J.Width(), Pic1J.Height());
    if (edges) r = steps::flipAtEdges(r, *edges);
    Pic1J.Move(r.left, r.top);
    Pic1J.setVisible(true);
    // Rows are laid out only after the panel is at its final place and visible.
    Tool1JCSH();
}

void FrmMain::openDropDown(double left, double top, std::optional<steps::Edges> edges)
{
    openDropDown(
        [left, top](double width, double height) {
            return steps::Rect{left, top, width, height};
        },
        edges);
}

void FrmMain::LblZHU_MouseUp(int index, int button, int, double, double)
{
    const double sx = common::scaleX(), sy = common::scaleY();
    const int n = index;
    // The targets of the record this release was made on.
    const steps::Step s = step();
    // menuId is set before any drop-down opens or any pick is judged, since both read it.
    menuId = hotSpotMenuId(n);
    const bool left = button == vbLeftButton;
    const steps::SpotResponse r =
        steps::spotResponse(n, left ? steps::SpotClick::Left : steps::SpotClick::Other, s);

    // A left release first takes every highlight away; another button judges nothing.
    if (left) {
        restHighlights();
        ImgTable.clearPicture();
        Pic1J.setVisible(false);
    }
    // The hot-spot's mark lies in the hot-spot's own box, at its place there.
    const Label& spot = LblZHU(n);
    if (Image* mark = markImage(*this, r.mark)) {
        mark->Move(spot.Left(), spot.Top());
        loadDeskPicture(*mark, r.look, scene::OnFailure::EmptyPicture);
    }
    if (!r.panel.isEmpty()) {
        // The hot-spot and the menu bar on the form, their boxes' places added.
        const Control* box = spotBox(*this, n);
        // The hot-spot's place inside its box, plus the box's place, gives its rectangle on the
        // form for panelPlace.
        const steps::Rect at{spot.Left() + (box ? box->Left() : 0), spot.Top() + (box ? box->Top() : 0),
                             spot.Width(), spot.Height()};
        const steps::Rect bar{PicMenu.Left(), PicMenu.Top(), PicMenu.Width(), PicMenu.Height()};
        openDropDown([&](double width, double height) {
            return steps::panelPlace(r, at, bar, width, height, Width(), Height(), sx, sy);
        });
    } else if (r.rows) {
        Tool1JCSH();
    }
    if (!left) return;

    // Menu paths that end at this hot-spot; the first that fires moves the task on.
    judgeMenuPick(s, steps::MenuAt::HotSpot);
}

void FrmMain::LblZHU_DblClick(int)
{
    // Which hot-spot was double-clicked plays no part; the pick is judged against menuId and the
    // record.
    judgeMenuPick(step(), steps::MenuAt::DoubleClick);
}

void FrmMain::ImgElse_MouseUp(int button, int, double x, double y)
{
    const double sx = common::scaleX(), sy = common::scaleY();
    const steps::Step s = step();
    // The record's pane code becomes menuId, so the drop-down opened and the pick judged both
    // follow the record.
    menuId = s.paneCode();
    loadStepPicture(ImgElse, s.objectPicture());
    static const QStringList underTarget = {"S5", "S6", "S7", "S8", "S9"};
    static const QStringList atPointer = {"S1", "S2", "S3"};

    // Any button other than the right one judges a pick. Only S5–S9 open a panel below Label1,
    // with S6 at a fixed left of 780*sx.
    if (button != vbRightButton) {
        if (underTarget.contains(menuId)) {
            if (menuId == QLatin1String("S6"))
                openDropDown(780 * sx, Label1.Top() + Label1.Height());
            else
                openDropDown(Label1.Left(), Label1.Top() + Label1.Height() + 15 * sy);
        }
        judgeMenuPick(s, steps::MenuAt::Object);
        return;
    }
    // A right release opens a panel at the pointer only for S1–S3; for every other pane code it
    // does nothing.
    if (!atPointer.contains(menuId)) return;
    openDropDown(ImgElse.Left() + x, ImgElse.Top() + y, steps::Edges{false, Width(), Height()});
}

void FrmMain::ImgElse_DblClick()
{
    judgeMenuPick(step(), steps::MenuAt::DoubleClick);
}

// ---- Bare areas -----------------------------------------------------------------------------

void FrmMain::PicTool_MouseUp(int button, int, double x, double y)
{
    if (button != vbRightButton) return;
    // Each bare area opens a fixed menu id at the release point.
    menuId = QStringLiteral("25");
    openDropDown(x, PicTool.Top() + y, steps::Edges{false, Width(), std::nullopt});
}

void FrmMain::PicTable_MouseUp(int button, int, double x, double y)
{
    if (button != vbRightButton) return;
    menuId = QStringLiteral("69");
    openDropDown(x, y, steps::Edges{false, Width(), PicTable.Height()});
}

void FrmMain::PicMyPc_MouseUp(int button, int, double x, double y)
{
    if (button != vbRightButton) return;
    menuId = QStringLiteral("Z3");
    openDropDown(PicMyPc.Left() + x, PicMyPc.Top() + y, steps::Edges{false, Width(), Height()});
}

void FrmMain::StartMenu_MouseUp(int button, int, double, double)
{
    const double sx = common::scaleX(), sy = common::scaleY();
    if (button == vbLeftButton) {
        // A left click opens or closes the Start menu, and closing it runs frmCsh to reset the
        // rest.
        PicStart.setVisible(!PicStart.Visible());
        if (!PicStart.Visible()) frmCsh();
        return;
    }
    menuId = QString::number(steps::StartButtonMenu);
    // The dereference relies on fixedPanelPlace having a place for StartButtonMenu.
    const steps::Place at = *steps::fixedPanelPlace(steps::StartButtonMenu);
    openDropDown(at.left * sx, at.top * sy);
}

// ---- Pointer travel -------------------------------------------------------------------------

void FrmMain::travelReset(double x, double y)
{
    const double sx = common::scaleX(), sy = common::scaleY();
    // Example at sx = sy = 1: last point (0, 0) and pointer at (3001.5, 10). The x gap passes
    // 3000, so the point becomes (3002, 10), since 3001.5 rounds half to even, and frmCsh runs;
    // smaller moves change nothing.
    if (std::abs(x - lastMoveX) > 3000 * sx || std::abs(y - lastMoveY) > 3000 * sy) {
        lastMoveX = long(common::roundHalfEven(x));
        lastMoveY = long(common::roundHalfEven(y));
        frmCsh();
    }
}

void FrmMain::showStepDrive()
{
    const steps::Step s = step();
    // The drive highlight applies only to records whose pane letter is P.
    if (s.paneLetter() != u'P') return;
    // A record without column 5 names no drive: 0.
    const int k = hotspots::driveHotSpot(s.driveLetter().toLatin1());
    if (k == 0) return;
    ImgMyPc.Move(LblZHU(k).Left(), LblZHU(k).Top());
    loadDeskPicture(ImgMyPc, steps::desk::itemHighlight(QString::number(k)), scene::OnFailure::EmptyPicture);
}

void FrmMain::PicMyPc_MouseMove(int, int, double x, double y)
{
    // The drive highlight is redrawn on every move over My Computer, before the travel check.
    showStepDrive();
    travelReset(x, y);
}
