// Unit 4: the accessories and the system tools.
#include "sample/context_menus.h"
#include "sample/dialogs.h"
#include "sample/flows.h"
#include "sample/layout.h"
#include "sample/model.h"
#include "sample/screens.h"

#include <QPainterPath>

namespace sample {

using namespace screens;
using dialogs::DialogAt;
using xp::Icon;

namespace {

// Shared by the three long-text Notepad scenes, so the unwrapped, wrapped and 黑体 versions all show
// the same passage and differ only in the flags passed to notepad.
const QString LongText = QStringLiteral("Windows XP 是一款视窗操作系统，它的界面美观，操作简便。在 Windows "
                                        "XP 中，我们可以管理文件、运行程序、设置系统，"
                                        "还可以使用记事本、写字板、画图和计算器等附件程序。");

// The desktop with one open window, its button pressed on the task bar.
xp::Desk deskWithTask(const QString& task, Icon icon)
{
    // Starts from a default desk and fills in only the task bar, so anything else on the desk
    // keeps its default.
    xp::Desk d;
    // The task list and the icon list are parallel, one entry each, so index 0 names the same task
    // in both.
    d.taskbar.tasks = {task};
    d.taskbar.taskIcons = {icon};
    // Index 0 is the only task, so setting it active draws its button pressed.
    d.taskbar.active = 0;
    return d;
}

// Where a drop-down of title `title` opens in a window whose menu bar follows the letter's layout.
QPoint menuUnder(const QRect& client, char letter, int title)
{
    // layout::menuTitle gives the title's box relative to the client area, so it is shifted by the
    // client's top-left into canvas coordinates.
    const QRect box = layout::menuTitle(letter, title).px().translated(client.topLeft());
    // The drop-down is left-aligned with its title and starts 20 px below the client top, under
    // the menu bar. For example, a client at (10, 50) and a title box starting 40 px in give (50,
    // 70).
    return {box.left(), client.top() + 20};
}

QRect notepadClient()
{
    // Takes 4 px off each side and 29 px off the top, so a frame (x, y, w, h) becomes (x+4, y+29,
    // w-8, h-33). calcClient in unitAccessories uses the same insets for the calculator frame.
    return notepadFrame().adjusted(4, 29, -4, -4);
}

// Standard-mode frame; the question's menu position is computed from this frame.
const QRect CalculatorFrame(150, 90, 262, 262);
// Wider and taller than the standard frame, leaving room for the function buttons to the left of
// the number keys.
const QRect ScientificFrame(110, 60, 460, 300);

// Draws the desktop with the calculator's task button pressed, then the calculator window over it.
// `scientific` chooses the frame, where the key grid starts, and whether the function buttons and
// base radios are drawn.
void calculator(Canvas& c, bool scientific)
{
    xp::desktop(c, deskWithTask(QStringLiteral("计算器"), Icon::Calculator));
    appWindow(
        c,
        AppWindow{scientific ? ScientificFrame : CalculatorFrame,
                  QStringLiteral("计算器"),
                  Icon::Calculator,
                  {QStringLiteral("编辑(E)"), QStringLiteral("查看(V)"), QStringLiteral("帮助(H)")}},
        [&](Canvas& cc, const QRect& r) {
            QPainter& p = cc.p();
            // The read-out is inset 10 px on each side and is 22 px tall, above the button rows
            // that start at top + 44.
            const QRect display(r.left() + 10, r.top() + 8, r.width() - 20, 22);
            p.fillRect(display, Qt::white);
            p.setPen(QColor(0x7F, 0x9D, 0xB9));
            p.setBrush(Qt::NoBrush);
            p.drawRect(display.adjusted(0, 0, -1, -1));
            // Right-aligned with a 6 px margin, so the idle "0." sits against the right edge.
            xp::text(p, display.adjusted(0, 0, -6, 0), QStringLiteral("0."),
                     Qt::AlignRight | Qt::AlignVCenter);
            // Twenty keys in reading order; the loop below lays them out five to a row, giving
            // four rows.
            QStringList keys{
                QStringLiteral("7"),    QStringLiteral("8"), QStringLiteral("9"),   QStringLiteral("/"),
                QStringLiteral("sqrt"), QStringLiteral("4"), QStringLiteral("5"),   QStringLiteral("6"),
                QStringLiteral("*"),    QStringLiteral("%"), QStringLiteral("1"),   QStringLiteral("2"),
                QStringLiteral("3"),    QStringLiteral("-"), QStringLiteral("1/x"), QStringLiteral("0"),
                QStringLiteral("+/-"),  QStringLiteral("."), QStringLiteral("+"),   QStringLiteral("=")};
            // In scientific mode the keys move right by 200 px. This clears the three function
            // columns, which end at 12 + 2*60 + 54 = 186 px.
            const int left = scientific ? r.left() + 200 : r.left() + 44;
            if (scientific) {
                const QStringList fn{QStringLiteral("sin"), QStringLiteral("cos"), QStringLiteral("tan"),
                                     QStringLiteral("x^y"), QStringLiteral("x^3"), QStringLiteral("x^2"),
                                     QStringLiteral("log"), QStringLiteral("n!"),  QStringLiteral("ln"),
                                     QStringLiteral("Exp"), QStringLiteral("pi"),  QStringLiteral("Int")};
                // Function button i goes to column i % 3 and row i / 3, on a 60 px by 34 px pitch,
                // in the same rows as the number keys. For example, i = 4 (x^3) lands at left +
                // 72, top + 114.
                for (int i = 0; i < fn.size(); ++i)
                    xp::button(cc, QRect(r.left() + 12 + (i % 3) * 60, r.top() + 80 + (i / 3) * 34, 54, 28),
                               fn[i]);
                // The base radios share the top+44 row with Backspace, CE and C; only the decimal
                // one is drawn checked.
                xp::radio(cc, {r.left() + 14, r.top() + 44}, QStringLiteral("十六进制"), false);
                xp::radio(cc, {r.left() + 94, r.top() + 44}, QStringLiteral("十进制"), true);
                xp::radio(cc, {r.left() + 164, r.top() + 44}, QStringLiteral("八进制"), false);
                xp::radio(cc, {r.left() + 234, r.top() + 44}, QStringLiteral("二进制"), false);
            }
            // Key i goes to column i % 5 and row i / 5, with 36x28 buttons on a 40 px by 34 px
            // pitch. For example, i = 7 ("6") gives column 2, row 1, so it lands at left + 80, top
            // + 114.
            for (int i = 0; i < keys.size(); ++i)
                xp::button(cc, QRect(left + (i % 5) * 40, r.top() + 80 + (i / 5) * 34, 36, 28), keys[i]);
            // The clear buttons sit above the key grid at offsets 0, 68 and 128 from its left
            // edge, with widths of 64, 56 and 56, leaving a 4 px gap between each pair.
            xp::button(cc, QRect(left, r.top() + 44, 64, 26), QStringLiteral("Backspace"));
            xp::button(cc, QRect(left + 68, r.top() + 44, 56, 26), QStringLiteral("CE"));
            xp::button(cc, QRect(left + 128, r.top() + 44, 56, 26), QStringLiteral("C"));
        });
}

// Spans the full 800 px width, from the top down to the task bar. WordPad reuses this frame too.
const QRect PaintFrame(0, 0, 800, layout::TaskbarTop);

// Paint's tools, in the tool box's order.
const char* const PaintTools[] = {"任意形状的裁剪", "选定",   "橡皮/彩色橡皮擦",
                                  "用颜色填充",     "取色",   "放大镜",
                                  "铅笔",           "刷子",   "喷枪",
                                  "文字",           "直线",   "曲线",
                                  "矩形",           "多边形", "椭圆",
                                  "圆角矩形"};

// The glyph of Paint's tool n (0-15) in its button: free-form select, select, eraser, fill, pick
// colour, magnifier, pencil, brush, airbrush, text, line, curve, rectangle, polygon, ellipse,
// rounded rectangle.
void paintTool(QPainter& p, const QRect& g, int n)
{
    // Saves the painter so the pen, brush and render-hint changes in each case are undone by the
    // restore at the end and do not reach the next button.
    p.save();
    // Antialiasing is off so the small 1 px outlines stay on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor ink(0x20, 0x20, 0x20);
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::NoBrush);
    // Every shape below is placed relative to g's edges, so the glyph scales with the box the
    // caller passes in.
    const int l = g.left(), t = g.top(), w = g.width(), h = g.height();
    // Cases 0–14 are spelled out, and case 15 falls to the default. Any other n also gets the
    // rounded rectangle.
    switch (n) {
    case 0: // a dashed star
        p.setPen(QPen(ink, 1, Qt::DotLine));
        // Five points around the box's edges, stroked with a dotted pen.
        p.drawPolygon(QPolygon({QPoint(l + w / 2, t), QPoint(l + w, t + h / 2 - 2), QPoint(l + w - 3, t + h),
                                QPoint(l + 2, t + h - 2), QPoint(l, t + 4)}));
        break;
    case 1: // a dashed rectangle
        p.setPen(QPen(ink, 1, Qt::DotLine));
        // Trimming 1 px on the right and bottom keeps the 1 px stroke inside g. Cases 12, 14 and
        // 15 use the same inset.
        p.drawRect(g.adjusted(0, 2, -1, -3));
        break;
    case 2: // an eraser
        p.setBrush(QColor(0xF0, 0xE8, 0x80));
        p.drawPolygon(QPolygon({QPoint(l + 2, t + h - 4), QPoint(l + 7, t + 3), QPoint(l + w - 1, t + 3),
                                QPoint(l + w - 6, t + h - 4)}));
        break;
    case 3: // a tipped bucket
        p.setBrush(QColor(0xC0, 0xC0, 0xC0));
        p.drawPolygon(QPolygon(
            {QPoint(l + 3, t + 6), QPoint(l + 9, t), QPoint(l + w - 1, t + 7), QPoint(l + 8, t + h - 2)}));
        // A small blue bar at the left edge, level with the bucket's lower half.
        p.fillRect(QRect(l, t + 8, 2, 6), QColor(0x20, 0x40, 0xC0));
        break;
    case 4: // a dropper
        p.setPen(QPen(ink, 2));
        p.drawLine(l + 2, t + h - 2, l + w - 5, t + 4);
        p.setBrush(ink);
        // The dropper's bulb is a filled 5 px circle at the top-right, at the end of the 2 px
        // stem.
        p.drawEllipse(QRect(l + w - 6, t, 5, 5));
        break;
    case 5: // a magnifier
        p.setPen(QPen(ink, 1));
        p.drawEllipse(QRect(l + 1, t, 9, 9));
        p.setPen(QPen(ink, 3));
        // A 3 px stroke from the lens's lower-right to the box corner forms the handle.
        p.drawLine(l + 9, t + 9, l + w - 1, t + h - 1);
        break;
    case 6: // a pencil
        p.setBrush(QColor(0xF0, 0xC0, 0x40));
        p.drawPolygon(QPolygon({QPoint(l + 1, t + h - 1), QPoint(l + 3, t + h - 6), QPoint(l + w - 4, t),
                                QPoint(l + w - 1, t + 3), QPoint(l + 6, t + h - 3)}));
        break;
    case 7: // a brush
        p.setPen(QPen(QColor(0x90, 0x60, 0x20), 2));
        // The handle is a brown 2 px line from the top-right down towards the tip. The tip is a
        // filled 7 px circle at the lower-left.
        p.drawLine(l + w - 1, t, l + 6, t + h - 7);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QRect(l + 1, t + h - 8, 7, 7));
        break;
    case 8: // an airbrush's spray
        p.setBrush(QColor(0x80, 0x80, 0x80));
        // The can is a grey bar. The five single points at the top-left corner, given as offsets
        // from (l, t), form the spray.
        p.drawRect(QRect(l + 6, t + 5, 6, h - 5));
        for (const QPoint d : {QPoint(1, 1), QPoint(3, 0), QPoint(0, 4), QPoint(2, 3), QPoint(4, 2)})
            p.drawPoint(l + d.x(), t + d.y());
        break;
    case 9: // the letter A
        // The text box is widened by 2 px and heightened by 3 px on each side, so the bold 14 px
        // "A" is not clipped by the glyph box.
        xp::text(p, g.adjusted(-2, -3, 2, 3), QStringLiteral("A"), Qt::AlignCenter, ink, 14, true);
        break;
    case 10: // a line
        p.setPen(QPen(ink, 1));
        p.drawLine(l, t + h - 1, l + w - 1, t);
        break;
    case 11: { // a curve
        QPainterPath curve(QPointF(l, t + h - 1));
        // Control points above the top edge and below the bottom edge bend the path into an S from
        // the lower-left to the upper-right. Using w/3.0 keeps the thirds fractional.
        curve.cubicTo(l + w / 3.0, t - 4, l + 2 * w / 3.0, t + h + 4, l + w - 1, t);
        p.drawPath(curve);
        break;
    }
    // Rectangle tool.
    case 12:
        p.drawRect(g.adjusted(0, 2, -1, -3));
        break;
    // Polygon tool: an irregular five-point outline.
    case 13:
        p.drawPolygon(QPolygon({QPoint(l, t + h - 1), QPoint(l + 4, t + 1), QPoint(l + w - 1, t + 4),
                                QPoint(l + w - 5, t + h - 4), QPoint(l + w - 1, t + h - 1)}));
        break;
    // Ellipse tool.
    case 14:
        p.drawEllipse(g.adjusted(0, 2, -1, -3));
        break;
    // Rounded-rectangle tool, with 3 px corner radii.
    default:
        p.drawRoundedRect(QRectF(g.adjusted(0, 2, -1, -3)), 3, 3);
        break;
    }
    p.restore();
}

// canvasSize is the image size. It only limits the white drawing area; the tool box and the colour
// box are the same for every size.
void paint(Canvas& c, QSize canvasSize)
{
    xp::desktop(c, deskWithTask(QStringLiteral("未命名 - 画图"), Icon::Paint));
    appWindow(c,
              AppWindow{PaintFrame,
                        QStringLiteral("未命名 - 画图"),
                        Icon::Paint,
                        {QStringLiteral("文件(F)"), QStringLiteral("编辑(E)"), QStringLiteral("查看(V)"),
                         QStringLiteral("图像(I)"), QStringLiteral("颜色(C)"), QStringLiteral("帮助(H)")},
                        'D',
                        true},
              [&](Canvas& cc, const QRect& r) {
                  QPainter& p = cc.p();
                  // Grey fills the whole client first, so any part not covered by the tool box,
                  // the colour box or the image shows as the grey surround.
                  p.fillRect(r, QColor(0x80, 0x80, 0x80));
                  // The tool box and the colour box.
                  p.fillRect(QRect(r.left(), r.top(), 56, r.height()), QColor(0xEC, 0xE9, 0xD8));
                  // The sixteen tool buttons form two columns of 23 px squares on a 25 px pitch,
                  // eight rows deep. For example, i = 5 goes to column 1, row 2, at left + 29, top
                  // + 56.
                  for (int i = 0; i < 16; ++i) {
                      const QRect t(r.left() + 4 + (i % 2) * 25, r.top() + 6 + (i / 2) * 25, 23, 23);
                      xp::button(cc, t, QString());
                      // The glyph is drawn 4 px inside its button, in a 15x15 box, after the
                      // button so it sits on top.
                      paintTool(p, t.adjusted(4, 4, -4, -4), i);
                      // Marks the button under "工具:" plus the name at the same index. PaintTools
                      // must therefore stay in the same order as paintTool's cases.
                      cc.mark(QStringLiteral("工具:") + PaintTools[i], t);
                  }
                  // A 46 px strip along the bottom of the client, drawn over the tool box's lower
                  // end.
                  const QRect colours(r.left(), r.bottom() - 46, r.width(), 46);
                  p.fillRect(colours, QColor(0xEC, 0xE9, 0xD8));
                  // Sixteen colours: the dark row first, then the light row.
                  const QColor palette[] = {Qt::black,     Qt::gray,      Qt::darkRed,  Qt::darkYellow,
                                            Qt::darkGreen, Qt::darkCyan,  Qt::darkBlue, Qt::darkMagenta,
                                            Qt::white,     Qt::lightGray, Qt::red,      Qt::yellow,
                                            Qt::green,     Qt::cyan,      Qt::blue,     Qt::magenta};
                  // Swatch i goes to column i % 8 and row i / 8, as 15 px squares on a 17 px
                  // pitch, starting 40 px in. For example, i = 10 (red) lands at left + 74, top +
                  // 23 within the strip.
                  for (int i = 0; i < 16; ++i)
                      p.fillRect(
                          QRect(colours.left() + 40 + (i % 8) * 17, colours.top() + 6 + (i / 8) * 17, 15, 15),
                          palette[i]);
                  // The image is clipped to the client minus 70 px across and 60 px down, which
                  // leaves room for the tool box on the left and the colour strip below. An
                  // 800x600 image is cut to that space, while a 400x300 image shows at full size
                  // when the space is large enough.
                  const QSize shown(std::min(canvasSize.width(), r.width() - 70),
                                    std::min(canvasSize.height(), r.height() - 60));
                  // The image starts 4 px right of the 56 px tool box and 4 px below the client
                  // top.
                  p.fillRect(QRect(r.left() + 60, r.top() + 4, shown.width(), shown.height()), Qt::white);
              });
}

// stage 0 shows the plain sentence, stage 1 highlights "计算机", and stage 2 shows it in bold with
// the bold button lit. addScenes registers one scene for each of these stages.
void wordpad(Canvas& c, int stage)
{
    xp::desktop(c, deskWithTask(QStringLiteral("文档 - 写字板"), Icon::WordPad));
    appWindow(
        c,
        AppWindow{PaintFrame,
                  QStringLiteral("文档 - 写字板"),
                  Icon::WordPad,
                  {QStringLiteral("文件(F)"), QStringLiteral("编辑(E)"), QStringLiteral("查看(V)"),
                   QStringLiteral("插入(I)"), QStringLiteral("格式(O)"), QStringLiteral("帮助(H)")},
                  'G',
                  true},
        [&](Canvas& cc, const QRect& r) {
            QPainter& p = cc.p();
            // Tool bar, format bar and ruler.
            int x = r.left() + 6;
            for (const Icon ic :
                 {Icon::TextFile, Icon::FolderOpen, Icon::Floppy, Icon::Printer, Icon::Search}) {
                xp::icon(p, QRectF(x, r.top() + 5, 18, 18), ic);
                x += 26;
            }
            // The format bar row sits 30 px below the client top. The three combos and the B/I/U
            // buttons share it.
            const int fy = r.top() + 30;
            xp::combo(cc, QRect(r.left() + 6, fy, 150, 20), QStringLiteral("宋体"), QStringLiteral("字体"));
            xp::combo(cc, QRect(r.left() + 162, fy, 50, 20), QStringLiteral("10"), QStringLiteral("字号"));
            xp::combo(cc, QRect(r.left() + 218, fy, 110, 20), QStringLiteral("CHINESE_GB2312"),
                      QStringLiteral("字符集"));
            // Each glyph is paired with the name used in its mark, so the question can click
            // "工具栏:粗体".
            const QList<std::pair<QString, QString>> format{{QStringLiteral("B"), QStringLiteral("粗体")},
                                                            {QStringLiteral("I"), QStringLiteral("斜体")},
                                                            {QStringLiteral("U"), QStringLiteral("下划线")}};
            // The buttons start at 338, 10 px past the charset combo, which ends at 218 + 110 =
            // 328.
            x = r.left() + 338;
            for (const auto& [g, name] : format) {
                const QRect b(x, fy - 1, 22, 22);
                // In stage 2, only the bold button gets the pressed-looking tint.
                if (stage == 2 && name == QStringLiteral("粗体")) p.fillRect(b, QColor(0xC1, 0xD2, 0xEE));
                QFont f(QStringLiteral("DejaVu Serif"));
                f.setPixelSize(15);
                // Each glyph is drawn in its own style, and exactly one of the three flags is true
                // for each glyph.
                f.setBold(g == QStringLiteral("B"));
                f.setItalic(g == QStringLiteral("I"));
                f.setUnderline(g == QStringLiteral("U"));
                p.setFont(f);
                p.setPen(Qt::black);
                p.drawText(b, Qt::AlignCenter, g);
                // The mark covers the 22 px button box, not just the glyph.
                cc.mark(QStringLiteral("工具栏:") + name, b);
                x += 26;
            }
            // A 22 px ruler band at top + 56, between the format bar and the page.
            p.fillRect(QRect(r.left(), r.top() + 56, r.width(), 22), QColor(0xF4, 0xF3, 0xEE));
            // Seventy ticks at 10 px spacing. Every fifth tick (t % 5 == 0) runs up from 70 to 66;
            // the rest run down to 74. So t = 0, 5, 10 are long and t = 1 is short.
            for (int t = 0; t < 70; ++t) {
                const int tx = r.left() + 20 + t * 10;
                p.setPen(QColor(0x60, 0x60, 0x60));
                p.drawLine(tx, r.top() + 70, tx, r.top() + (t % 5 ? 74 : 66));
            }
            // The page is inset 4 px on each side and starts at top + 80, just under the ruler.
            const QRect page(r.left() + 4, r.top() + 80, r.width() - 8, r.height() - 84);
            p.fillRect(page, Qt::white);
            // selectText finds the sentence through this 430x100 marked box. Its text must match
            // the three pieces drawn below.
            const QRect body(page.left() + 16, page.top() + 12, 430, 100);
            cc.mark(QStringLiteral("写字板:正文"), body);
            const QString before = QStringLiteral("我们每天都在使用");
            const QString word = QStringLiteral("计算机");
            const QString after = QStringLiteral("学习和工作。");
            // The sentence is drawn in three pieces so the middle word can be highlighted or
            // bolded on its own. tx advances by each piece's measured width.
            int tx = body.left();
            xp::text(p, QRect(tx, body.top(), 200, 18), before);
            tx += xp::textWidth(before);
            // In stage 2 the word is measured bold, so the wider bold word pushes "学习和工作。" right
            // rather than overlapping it.
            const int ww = xp::textWidth(word, 12, stage == 2);
            if (stage == 1) p.fillRect(QRect(tx, body.top(), ww, 18), QColor(0x31, 0x6A, 0xC5));
            // The text box is 2 px wider than the measured word, giving slack so the last glyph is
            // not clipped.
            xp::text(p, QRect(tx, body.top(), ww + 2, 18), word, Qt::AlignLeft | Qt::AlignVCenter,
                     stage == 1 ? Qt::white : Qt::black, 12, stage == 2);
            tx += ww;
            xp::text(p, QRect(tx, body.top(), 200, 18), after);
        });
}

// The console window's frame, used only by commandPrompt.
const QRect CmdFrame(40, 30, 580, 380);
// Starts every prompt line and sets where the command-line mark begins.
const QString Prompt = QStringLiteral("C:\\Documents and Settings\\Administrator>");

void commandPrompt(Canvas& c, bool ran)
{
    xp::desktop(c, deskWithTask(QStringLiteral("命令提示符"), Icon::Cmd));
    appWindow(
        c, AppWindow{CmdFrame, QStringLiteral("命令提示符"), Icon::Cmd, {}}, [&](Canvas& cc, const QRect& r) {
            QPainter& p = cc.p();
            // The whole client area is black, and the lines are drawn over it in light grey.
            p.fillRect(r, Qt::black);
            QFont f(QStringLiteral("DejaVu Sans Mono"));
            f.setPixelSize(12);
            // A two-line banner and a blank line come before any command.
            QStringList lines{QStringLiteral("Microsoft Windows XP [版本 5.1.2600]"),
                              QStringLiteral("(C) 版权所有 1985-2001 Microsoft Corp."), QString()};
            // When `ran` is set, the echoed "dir" command and its listing come before the final
            // prompt. The listing ends with a blank line, as the banner does.
            if (ran) {
                lines += {Prompt + QStringLiteral("dir"),
                          QStringLiteral(" 驱动器 C 中的卷没有标签。"),
                          QStringLiteral(" 卷的序列号是 3C2A-1F08"),
                          QString(),
                          QStringLiteral(" C:\\Documents and Settings\\Administrator 的目录"),
                          QString(),
                          QStringLiteral("2008-03-09  11:11    <DIR>          ."),
                          QStringLiteral("2008-03-09  11:11    <DIR>          .."),
                          QStringLiteral("2008-03-09  11:11    <DIR>          My Documents"),
                          QStringLiteral("2008-03-01  09:00    <DIR>          「开始」菜单"),
                          QStringLiteral("2008-03-01  09:00    <DIR>          桌面"),
                          QStringLiteral("               0 个文件              0 字节"),
                          QStringLiteral("               5 个目录  4,294,967,296 可用字节"),
                          QString()};
            }
            // The fresh prompt is always the last line, whether or not the command ran.
            lines += Prompt;
            int y = r.top() + 4;
            // Lines are 16 px apart, starting 4 px below the client top, each 8 px narrower than
            // the client.
            for (const QString& l : lines) {
                xp::text(p, QRect(r.left() + 4, y, r.width() - 8, 16), l, Qt::AlignLeft | Qt::AlignVCenter,
                         QColor(0xC0, 0xC0, 0xC0));
                y += 16;
            }
            // Once the loop ends, y is one line past the last one, so y - 16 is the prompt line's
            // top. The mark starts right after the prompt's text. For example, with no command
            // there are 4 lines, so the mark's top is top + 52.
            cc.mark(QStringLiteral("命令行"), QRect(r.left() + 4 + xp::textWidth(Prompt), y - 16, 200, 16));
        });
}

struct Task {
    QString name;
    bool running = true;
};

// Registers a 400x430 scene whose whole canvas is the task manager window. The flags are captured
// by value, so each registered scene keeps its own.
void taskManager(Scenes& s, const QString& name, bool notepadRunning, bool selected)
{
    s.add(name, QSize(400, 430), [=](Canvas& c) {
        // With no body lambda, appWindow returns the client rect, and the rest of this lambda
        // draws into it.
        const QRect client = appWindow(
            c, AppWindow{c.rect(),
                         QStringLiteral("Windows 任务管理器"),
                         Icon::TaskManager,
                         {QStringLiteral("文件(F)"), QStringLiteral("选项(O)"), QStringLiteral("查看(V)"),
                          QStringLiteral("窗口(W)"), QStringLiteral("关机(U)"), QStringLiteral("帮助(H)")},
                         'F'});
        // The first tab (index 0) is shown. The page leaves 30 px at the bottom of the client for
        // the status line.
        const QRect page = xp::tabs(c, client.adjusted(6, 6, -6, -30),
                                    {QStringLiteral("应用程序"), QStringLiteral("进程"),
                                     QStringLiteral("性能"), QStringLiteral("联网"), QStringLiteral("用户")},
                                    0);
        QPainter& p = c.p();
        // The list stops 40 px above the page bottom, leaving the button row under it.
        const QRect list(page.left(), page.top(), page.width(), page.height() - 40);
        p.fillRect(list, Qt::white);
        p.setPen(QColor(0x7F, 0x9D, 0xB9));
        p.setBrush(Qt::NoBrush);
        p.drawRect(list.adjusted(0, 0, -1, -1));
        // A 20 px header band inside the 1 px border, holding the two column titles.
        p.fillRect(QRect(list.left() + 1, list.top() + 1, list.width() - 2, 20), QColor(0xEB, 0xEA, 0xDB));
        xp::text(p, QRect(list.left() + 8, list.top() + 1, 200, 20), QStringLiteral("任务"));
        xp::text(p, QRect(list.right() - 90, list.top() + 1, 80, 20), QStringLiteral("状态"));
        QList<std::pair<Icon, QString>> tasks;
        // The Notepad row is listed first, and only when it runs. The 我的电脑 row is always present,
        // so the list never becomes empty.
        if (notepadRunning) tasks.append({Icon::Notepad, QStringLiteral("无标题 - 记事本")});
        tasks.append({Icon::MyComputer, QStringLiteral("我的电脑")});
        // Rows start 24 px below the list top, just past the header, on a 20 px pitch.
        int y = list.top() + 24;
        for (const auto& [ic, t] : tasks) {
            const QRect row(list.left() + 2, y, list.width() - 4, 18);
            // Only the Notepad row can be selected. With selected set but Notepad not running, no
            // row is highlighted.
            const bool sel = selected && t == QStringLiteral("无标题 - 记事本");
            if (sel) p.fillRect(row, QColor(0x31, 0x6A, 0xC5));
            xp::icon(p, QRectF(row.left() + 4, row.top() + 1, 16, 16), ic);
            xp::text(p, row.adjusted(24, 0, 0, 0), t, Qt::AlignLeft | Qt::AlignVCenter,
                     sel ? Qt::white : Qt::black);
            xp::text(p, QRect(list.right() - 90, row.top(), 80, 18), QStringLiteral("正在运行"),
                     Qt::AlignLeft | Qt::AlignVCenter, sel ? Qt::white : Qt::black);
            // Each row is marked as "任务:" plus its title. The question clicks "任务:无标题 - 记事本".
            c.mark(QStringLiteral("任务:") + t, row);
            y += 20;
        }
        // The end and switch buttons pass `selected` as their last flag, so they change between
        // the unselected and the selected scene. 新任务 keeps the default flags.
        xp::button(c, QRect(page.right() - 250, page.bottom() - 28, 80, 23), QStringLiteral("结束任务(E)"),
                   false, selected);
        xp::button(c, QRect(page.right() - 164, page.bottom() - 28, 80, 23), QStringLiteral("切换至(S)"),
                   false, selected);
        xp::button(c, QRect(page.right() - 78, page.bottom() - 28, 78, 23), QStringLiteral("新任务(N)..."));
        // The status line is fixed text, 22 px above the client bottom.
        xp::text(p, QRect(client.left() + 6, client.bottom() - 22, client.width() - 12, 20),
                 QStringLiteral("进程数: 28    CPU 使用: 3%    提交更改: 180M / 1246M"));
    });
}

const QRect RestoreFrame(10, 10, 456, 500);

// stage runs 0–4, and addScenes registers one scene for each. Stage 0 is the welcome page and
// stage 1 the same page with the create option chosen. Stage 2 is the description page, stage 3
// the progress page and stage 4 the result.
void systemRestore(Canvas& c, int stage)
{
    xp::desktop(c, deskWithTask(QStringLiteral("系统还原"), Icon::SystemRestore));
    appWindow(
        c, AppWindow{RestoreFrame, QStringLiteral("系统还原"), Icon::SystemRestore, {}},
        [&](Canvas& cc, const QRect& r) {
            QPainter& p = cc.p();
            p.fillRect(r, Qt::white);
            // A 50 px light-blue banner, on which the heading is centred vertically.
            p.fillRect(QRect(r.left(), r.top(), r.width(), 50), QColor(0xD6, 0xE4, 0xF8));
            // Indexed by stage. Stages 0 and 1 share the welcome heading because they are the same
            // page.
            const QStringList headings{QStringLiteral("欢迎使用系统还原"), QStringLiteral("欢迎使用系统还原"),
                                       QStringLiteral("创建一个还原点"), QStringLiteral("正在创建还原点"),
                                       QStringLiteral("已创建还原点")};
            xp::text(p, QRect(r.left() + 16, r.top(), r.width() - 32, 50), headings[stage],
                     Qt::AlignLeft | Qt::AlignVCenter, QColor(0x00, 0x33, 0x99), 18, true);
            const int x = r.left() + 20;
            int y = r.top() + 70;
            // The button row sits 40 px above the client bottom on every page.
            const int by = r.bottom() - 40;
            switch (stage) {
            // Stages 0 and 1 differ only in which radio is checked, which is why the question's
            // first click moves from stage 0 to stage 1.
            case 0:
            case 1:
                xp::label(cc, QRect(x, y, r.width() - 40, 60),
                          QStringLiteral("您可以使用系统还原撤消对计算机所做的有害更改，\n并恢复它的设置和性"
                                         "能。系统还原不会丢失您最近\n的工作，"
                                         "如保存的文档、电子邮件或历史记录。"),
                          Qt::AlignLeft | Qt::AlignTop);
                // y is advanced inside the call arguments: from top + 70 to top + 160 for this
                // label, then top + 190 and top + 218 for the two radios.
                xp::label(cc, QRect(x, y += 90, 300, 18), QStringLiteral("要开始，选择您想要执行的任务："));
                xp::radio(cc, {x + 10, y += 30}, QStringLiteral("恢复我的计算机到一个较早的时间(R)"),
                          stage == 0);
                xp::radio(cc, {x + 10, y += 28}, QStringLiteral("创建一个还原点(C)"), stage == 1);
                xp::button(cc, QRect(r.right() - 180, by, 90, 23), QStringLiteral("下一步(N) >"), true);
                xp::button(cc, QRect(r.right() - 84, by, 75, 23), QStringLiteral("取消"));
                break;
            // The description field is marked "还原点描述", which the question types into. 创建 is the
            // default button.
            case 2:
                xp::label(cc, QRect(x, y, r.width() - 40, 40),
                          QStringLiteral("您的计算机会按计划自动创建还原点。您也可以在\n安装程序或更改系统之"
                                         "前自己创建还原点。"),
                          Qt::AlignLeft | Qt::AlignTop);
                xp::label(cc, QRect(x, y += 70, 200, 18), QStringLiteral("还原点描述："));
                xp::edit(cc, QRect(x, y += 22, 300, 20), QString(), QStringLiteral("还原点描述"));
                xp::label(cc, QRect(x, y += 30, 380, 18),
                          QStringLiteral("当前日期和时间会自动添加到您的还原点。"));
                xp::button(cc, QRect(r.right() - 260, by, 80, 23), QStringLiteral("< 上一步(B)"));
                xp::button(cc, QRect(r.right() - 172, by, 80, 23), QStringLiteral("创建(R)"), true);
                xp::button(cc, QRect(r.right() - 84, by, 75, 23), QStringLiteral("取消"));
                break;
            // The bar is fixed at 50, since the scene is a still frame.
            case 3:
                xp::label(cc, QRect(x, y, 300, 18), QStringLiteral("正在创建还原点，请稍候..."));
                xp::progress(cc, QRect(x, y + 30, 300, 16), 50);
                break;
            // Stage 4 and above shows the new restore point's details and the close buttons.
            default:
                xp::label(cc, QRect(x, y, 300, 18), QStringLiteral("新的还原点："));
                xp::label(cc, QRect(x + 20, y + 26, 360, 18), QStringLiteral("2008年3月10日  10:30:00"));
                xp::label(cc, QRect(x + 20, y + 48, 360, 18), QStringLiteral("安装软件前"));
                xp::button(cc, QRect(r.right() - 172, by, 80, 23), QStringLiteral("主页(H)"));
                xp::button(cc, QRect(r.right() - 84, by, 75, 23), QStringLiteral("关闭(C)"), true);
                break;
            }
        });
}

// Aggregate fields, filled in declaration order by the brace lists in addScenes: {} leaves all
// defaults, {"BACKUP"} sets only the label, and adding true, true turns on quick and then running.
struct FormatState {
    QString label;
    bool quick = false;
    bool running = false;
};

// st is captured by value, so each registered dialog keeps its own state.
void formatDialog(Scenes& s, const QString& name, const FormatState& st)
{
    s.dialog(name, QSize(270, 410), QStringLiteral("格式化 3.5 软盘 (A:)"),
             [st](Canvas& c, const QRect& client) {
                 const int x = client.left() + 12;
                 const int w = client.width() - 24;
                 int y = client.top() + 10;
                 // Each field takes 48 px: a 16 px label, its combo 18 px lower, then y moves 30
                 // px past the combo's top. From top + 10 the combos land at top + 28, 76 and 124,
                 // and y ends at top + 154.
                 const QList<std::pair<QString, QString>> fields{
                     {QStringLiteral("容量(P):"), QStringLiteral("3.5 英寸, 1.44MB, 512 字节/扇区")},
                     {QStringLiteral("文件系统(F):"), QStringLiteral("FAT")},
                     {QStringLiteral("分配单元大小(A):"), QStringLiteral("默认配置大小")}};
                 for (const auto& [l, v] : fields) {
                     xp::label(c, QRect(x, y, w, 16), l);
                     xp::combo(c, QRect(x, y += 18, w, 20), v, l);
                     y += 30;
                 }
                 xp::label(c, QRect(x, y, w, 16), QStringLiteral("卷标(L):"));
                 // The volume field is at top + 172. The options group then starts 32 px lower, at
                 // top + 204, and is 100 px tall.
                 xp::edit(c, QRect(x, y += 18, w, 20), st.label, QStringLiteral("卷标"));
                 xp::group(c, QRect(x, y += 32, w, 100), QStringLiteral("格式化选项(O)"));
                 xp::checkBox(c, {x + 10, y + 22}, QStringLiteral("快速格式化(Q)"), st.quick);
                 // The compression box is the only one passing a second false flag.
                 xp::checkBox(c, {x + 10, y + 46}, QStringLiteral("启用压缩(E)"), false, false);
                 xp::checkBox(c, {x + 10, y + 70}, QStringLiteral("创建一个 MS-DOS 启动盘(M)"), false);
                 // The progress bar sits 12 px below the 100 px group and appears only while
                 // formatting.
                 if (st.running) xp::progress(c, QRect(x, y + 112, w, 16), 45);
                 // Both of 开始's flags are off while running, so the start button changes between
                 // the ready and the in-progress scene.
                 xp::button(c, QRect(client.right() - 170, client.bottom() - 32, 75, 23),
                            QStringLiteral("开始(S)"), !st.running, !st.running);
                 xp::button(c, QRect(client.right() - 88, client.bottom() - 32, 75, 23),
                            QStringLiteral("关闭(C)"));
             });
}

// stage 0 is idle, 1 is analysing and 2 is analysed. It sets the status cell, the upper band's
// stripes, the button flags and the final message.
void defragmenter(Scenes& s, const QString& name, int stage)
{
    s.add(name, QSize(580, 400), [stage](Canvas& c) {
        const QRect client = appWindow(c, AppWindow{c.rect(),
                                                    QStringLiteral("磁盘碎片整理程序"),
                                                    Icon::Defrag,
                                                    {QStringLiteral("文件(F)"), QStringLiteral("操作(A)"),
                                                     QStringLiteral("查看(V)"), QStringLiteral("帮助(H)")}});
        QPainter& p = c.p();
        const QRect list(client.left() + 6, client.top() + 6, client.width() - 12, 70);
        p.fillRect(list, Qt::white);
        const QStringList heads{QStringLiteral("卷"),       QStringLiteral("会话状态"),
                                QStringLiteral("文件系统"), QStringLiteral("容量"),
                                QStringLiteral("可用空间"), QStringLiteral("% 可用空间")};
        // Six columns on a 90 px pitch, with headings on the first row and the C: row 22 px below.
        for (int i = 0; i < heads.size(); ++i)
            xp::text(p, QRect(list.left() + 6 + i * 90, list.top() + 2, 88, 18), heads[i]);
        // Stage 0 leaves the status cell empty. Stage 1 and any stage above 1 each get a fixed
        // text.
        const QString status = stage == 0   ? QString()
                               : stage == 1 ? QStringLiteral("正在分析...")
                                            : QStringLiteral("已分析");
        const QStringList row{QStringLiteral("(C:)"),    status,
                              QStringLiteral("NTFS"),    QStringLiteral("10.00 GB"),
                              QStringLiteral("4.00 GB"), QStringLiteral("40 %")};
        for (int i = 0; i < row.size(); ++i)
            xp::text(p, QRect(list.left() + 6 + i * 90, list.top() + 24, 88, 18), row[i]);
        // Two labelled bands, at 90 and 150 px below the client top, each 26 px tall and 20 px
        // under its label.
        for (const auto& [label, y] : {std::pair{QStringLiteral("进行碎片整理前预计磁盘使用量:"), 90},
                                       std::pair{QStringLiteral("进行碎片整理后预计磁盘使用量:"), 150}}) {
            xp::label(c, QRect(client.left() + 8, client.top() + y, 300, 16), label);
            const QRect band(client.left() + 8, client.top() + y + 20, client.width() - 16, 26);
            p.fillRect(band, Qt::white);
            // Only the upper ("before") band is striped, and only in stage 2. Otherwise both bands
            // stay white.
            if (stage == 2 && y == 90) {
                // The band is cut into 3 px stripes. For stripe k = i/3, k % 7 == 0 is red,
                // otherwise k % 3 == 0 is white, otherwise blue. So stripe 0 is red, 3 is white, 7
                // is red, 21 is red because the test for 7 comes first, and 1 is blue.
                for (int i = 0; i < band.width(); i += 3) {
                    const QColor col = (i / 3) % 7 == 0   ? Qt::red
                                       : (i / 3) % 3 == 0 ? Qt::white
                                                          : QColor(0x20, 0x40, 0xE0);
                    p.fillRect(QRect(band.left() + i, band.top(), 3, band.height()), col);
                }
            }
        }
        // The button row is fixed at 210 px below the client top; the legend and the message hang
        // 40 and 66 px below it.
        const int by = client.top() + 210;
        // The last flags follow the stage: analyse and defragment are off only in stage 1, pause
        // and stop are on only in stage 1, and the report button is on only in stage 2.
        xp::button(c, QRect(client.left() + 8, by, 75, 23), QStringLiteral("分析(A)"), false, stage != 1);
        xp::button(c, QRect(client.left() + 90, by, 90, 23), QStringLiteral("碎片整理(D)"), false,
                   stage != 1);
        xp::button(c, QRect(client.left() + 188, by, 75, 23), QStringLiteral("暂停(P)"), false, stage == 1);
        xp::button(c, QRect(client.left() + 270, by, 75, 23), QStringLiteral("停止(S)"), false, stage == 1);
        xp::button(c, QRect(client.left() + 352, by, 90, 23), QStringLiteral("查看报告(R)"), false,
                   stage == 2);
        // The colours match the stripes drawn above: red for fragmented and blue for contiguous.
        // White is also the band's background.
        const QList<std::pair<QColor, QString>> legend{
            {Qt::red, QStringLiteral("零碎的文件")},
            {QColor(0x20, 0x40, 0xE0), QStringLiteral("连续的文件")},
            {QColor(0x20, 0xA0, 0x20), QStringLiteral("无法移动的文件")},
            {Qt::white, QStringLiteral("可用空间")}};
        int lx = client.left() + 8;
        // Each swatch gets a black outline so the white one stays visible. Entries are 130 px
        // apart.
        for (const auto& [col, text] : legend) {
            p.fillRect(QRect(lx, by + 40, 12, 12), col);
            p.setPen(Qt::black);
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(lx, by + 40, 12, 12));
            xp::text(p, QRect(lx + 16, by + 37, 110, 18), text);
            lx += 130;
        }
        if (stage == 2)
            xp::text(p, QRect(client.left() + 8, by + 66, client.width() - 16, 18),
                     QStringLiteral("已完成分析：(C:)。您应该对该卷进行碎片整理。"));
    });
}

// Registers every named screen, menu, dialog and sheet that the steps in unitAccessories refer to
// by name, so each name there must match one registered here or elsewhere.
void addScenes(Scenes& s)
{
    // Notepad.
    s.screen(QStringLiteral("记事本-已输入"), [](Canvas& c) {
        // The first two fields are the title and the text. The third and fourth are set only for
        // the wrapped and the 黑体 scenes below.
        notepad(c, {QStringLiteral("无标题"), QStringLiteral("今天天气很好")});
    });
    s.screen(QStringLiteral("记事本-日记"), [](Canvas& c) {
        notepad(c, {QStringLiteral("日记"), QStringLiteral("今天天气很好")});
    });
    s.screen(QStringLiteral("记事本-长文"), [](Canvas& c) {
        notepad(c, {QStringLiteral("介绍"), LongText});
    });
    s.screen(QStringLiteral("记事本-长文-换行"), [](Canvas& c) {
        notepad(c, {QStringLiteral("介绍"), LongText, true});
    });
    s.screen(QStringLiteral("记事本-长文-黑体"), [](Canvas& c) {
        notepad(c, {QStringLiteral("介绍"), LongText, false, true});
    });
    // Entries spelled "-" sit between the groups.
    s.menu(QStringLiteral("记事本文件菜单"),
           {{QStringLiteral("新建(N)")},
            {QStringLiteral("打开(O)...")},
            {QStringLiteral("保存(S)")},
            {QStringLiteral("另存为(A)...")},
            {QStringLiteral("-")},
            {QStringLiteral("页面设置(U)...")},
            {QStringLiteral("打印(P)...")},
            {QStringLiteral("-")},
            {QStringLiteral("退出(X)")}},
           -1, 150);
    s.menu(QStringLiteral("记事本格式菜单"),
           {{QStringLiteral("自动换行(W)")}, {QStringLiteral("字体(F)...")}}, -1, 130);
    // The Save As dialog shown over Notepad during the first question. Its 文件名 combo and 保存 button
    // are what that question types into and submits.
    s.dialog(
        QStringLiteral("另存为"), QSize(530, 330), QStringLiteral("另存为"),
        [](Canvas& c, const QRect& client) {
            QPainter& p = c.p();
            xp::label(c, QRect(client.left() + 10, client.top() + 10, 70, 20), QStringLiteral("保存在(I):"));
            xp::combo(c, QRect(client.left() + 84, client.top() + 10, 240, 20), QStringLiteral("我的文档"),
                      QStringLiteral("保存在"));
            const QRect places(client.left() + 8, client.top() + 40, 80, 200);
            p.fillRect(places, QColor(0x9C, 0xB2, 0xE4));
            // The five place icons sit 40 px apart from 6 px down, filling the 200 px panel.
            int y = places.top() + 6;
            for (const auto& [ic, t] :
                 QList<std::pair<Icon, QString>>{{Icon::MyDocuments, QStringLiteral("我最近的文档")},
                                                 {Icon::Display, QStringLiteral("桌面")},
                                                 {Icon::MyDocuments, QStringLiteral("我的文档")},
                                                 {Icon::MyComputer, QStringLiteral("我的电脑")},
                                                 {Icon::Network, QStringLiteral("网上邻居")}}) {
                // x is the panel centre minus 12, so the 24 px icon is centred, with its 14 px
                // caption directly under it.
                xp::icon(p, QRectF(places.center().x() - 12, y, 24, 24), ic);
                xp::text(p, QRect(places.left(), y + 24, places.width(), 14), t, Qt::AlignCenter, Qt::white,
                         11);
                y += 40;
            }
            const QRect files(client.left() + 94, client.top() + 40, client.width() - 104, 160);
            p.fillRect(files, Qt::white);
            p.setPen(QColor(0x7F, 0x9D, 0xB9));
            p.setBrush(Qt::NoBrush);
            p.drawRect(files.adjusted(0, 0, -1, -1));
            xp::icon(p, QRectF(files.left() + 6, files.top() + 6, 16, 16), Icon::Folder);
            xp::text(p, QRect(files.left() + 26, files.top() + 6, 100, 16), QStringLiteral("资料"));
            xp::icon(p, QRectF(files.left() + 6, files.top() + 26, 16, 16), Icon::TextFile);
            xp::text(p, QRect(files.left() + 26, files.top() + 26, 100, 16), QStringLiteral("报告.txt"));
            const int fx = client.left() + 94;
            // Three label-and-combo rows 26 px apart, at 208, 234 and 260 below the client top,
            // all aligned with the file list's left edge.
            xp::label(c, QRect(fx, client.top() + 208, 80, 20), QStringLiteral("文件名(N):"));
            xp::combo(c, QRect(fx + 84, client.top() + 208, 250, 20), QStringLiteral("*.txt"),
                      QStringLiteral("文件名"));
            xp::label(c, QRect(fx, client.top() + 234, 80, 20), QStringLiteral("保存类型(T):"));
            xp::combo(c, QRect(fx + 84, client.top() + 234, 250, 20), QStringLiteral("文本文档(*.txt)"),
                      QStringLiteral("保存类型"));
            xp::label(c, QRect(fx, client.top() + 260, 80, 20), QStringLiteral("编码(E):"));
            xp::combo(c, QRect(fx + 84, client.top() + 260, 120, 20), QStringLiteral("ANSI"),
                      QStringLiteral("编码"));
            // 保存 and 取消 line up with the first two rows, 1 px higher so the 23 px buttons frame
            // the 20 px combos.
            xp::button(c, QRect(client.right() - 90, client.top() + 207, 80, 23), QStringLiteral("保存(S)"),
                       true);
            xp::button(c, QRect(client.right() - 90, client.top() + 233, 80, 23), QStringLiteral("取消"));
        });
    // Index 1 is 宋体 and index 2 is 黑体, matching the font indices in the tuples below and the
    // pickFromList from 1 to 2.
    const QStringList fonts{QStringLiteral("Fixedsys"),       QStringLiteral("宋体"),
                            QStringLiteral("黑体"),           QStringLiteral("楷体_GB2312"),
                            QStringLiteral("隶书"),           QStringLiteral("仿宋_GB2312"),
                            QStringLiteral("Times New Roman")};
    // Index 10 is 五号 and index 9 is 小四, matching the size indices below and the pickFromList from
    // 10 to 9.
    const QStringList sizes{QStringLiteral("初号"), QStringLiteral("小初"), QStringLiteral("一号"),
                            QStringLiteral("小一"), QStringLiteral("二号"), QStringLiteral("小二"),
                            QStringLiteral("三号"), QStringLiteral("小三"), QStringLiteral("四号"),
                            QStringLiteral("小四"), QStringLiteral("五号"), QStringLiteral("小五")};
    // Three snapshots of the Font dialog: 宋体/五号 at the start, 黑体/五号 after choosing the font, and
    // 黑体/小四 after choosing the size.
    for (const auto& [name, font, size] : {std::tuple{QStringLiteral("字体对话框"), 1, 10},
                                           std::tuple{QStringLiteral("字体对话框-黑体"), 2, 10},
                                           std::tuple{QStringLiteral("字体对话框-黑体-小四"), 2, 9}}) {
        // Copies, not the bindings themselves: lambdas may not capture structured bindings everywhere.
        s.dialog(
            name, QSize(430, 330), QStringLiteral("字体"),
            [=, font = font, size = size](Canvas& c, const QRect& client) {
                const int y = client.top() + 10;
                xp::label(c, QRect(client.left() + 10, y, 150, 16), QStringLiteral("字体(F):"));
                // The edit shows the same entry the list highlights, so both change together with
                // the font index.
                xp::edit(c, QRect(client.left() + 10, y + 18, 150, 20), fonts[font], QStringLiteral("字体"));
                xp::listBox(c, QRect(client.left() + 10, y + 40, 150, 120), fonts, font,
                            QStringLiteral("字体"), xp::ListRow);
                xp::label(c, QRect(client.left() + 170, y, 100, 16), QStringLiteral("字形(Y):"));
                xp::edit(c, QRect(client.left() + 170, y + 18, 90, 20), QStringLiteral("常规"),
                         QStringLiteral("字形"));
                xp::listBox(c, QRect(client.left() + 170, y + 40, 90, 120),
                            {QStringLiteral("常规"), QStringLiteral("倾斜"), QStringLiteral("粗体"),
                             QStringLiteral("粗偏斜体")},
                            0, QStringLiteral("字形"), xp::ListRow);
                xp::label(c, QRect(client.left() + 270, y, 60, 16), QStringLiteral("大小(S):"));
                // As with the font column, the size index drives both the edit and the list
                // highlight.
                xp::edit(c, QRect(client.left() + 270, y + 18, 60, 20), sizes[size], QStringLiteral("大小"));
                xp::listBox(c, QRect(client.left() + 270, y + 40, 60, 120), sizes, size,
                            QStringLiteral("大小"), xp::ListRow);
                xp::button(c, QRect(client.right() - 80, y + 18, 72, 23), QStringLiteral("确定"), true);
                xp::button(c, QRect(client.right() - 80, y + 46, 72, 23), QStringLiteral("取消"));
                xp::group(c, QRect(client.left() + 170, y + 170, 160, 70), QStringLiteral("示例"));
                // Only the font index changes the sample: 16 px when it is 2 (黑体), otherwise 12.
                // The size index does not affect the sample.
                QFont f = xp::font(font == 2 ? 16 : 12);
                c.p().setFont(f);
                c.p().setPen(Qt::black);
                c.p().drawText(QRect(client.left() + 176, y + 186, 148, 48), Qt::AlignCenter,
                               QStringLiteral("微软中文软件"));
                xp::label(c, QRect(client.left() + 170, y + 246, 120, 16), QStringLiteral("字符集(R):"));
                xp::combo(c, QRect(client.left() + 170, y + 264, 160, 20), QStringLiteral("CHINESE_GB2312"),
                          QStringLiteral("字符集"));
            });
    }

    // Calculator, Paint, WordPad and the command prompt.
    s.screen(QStringLiteral("计算器"), [](Canvas& c) { calculator(c, false); });
    // The same calculator drawing in scientific mode. It is the final scene of the calculator
    // question.
    s.screen(QStringLiteral("计算器-科学型"), [](Canvas& c) { calculator(c, true); });
    // The third field is set only on 标准型.
    s.menu(QStringLiteral("计算器查看菜单"),
           {{QStringLiteral("标准型(T)"), Icon::None, true},
            {QStringLiteral("科学型(S)")},
            {QStringLiteral("-")},
            {QStringLiteral("数字分组(I)")}},
           -1, 130);
    // The two Paint scenes differ only in the image size passed to paint; the 400x300 one is the
    // end state of the properties question.
    s.screen(QStringLiteral("画图"), [](Canvas& c) { paint(c, QSize(800, 600)); });
    s.screen(QStringLiteral("画图-400x300"), [](Canvas& c) { paint(c, QSize(400, 300)); });
    // 图像 is the fourth title, which is why the question opens this menu at menuUnder(paintClient,
    // 'D', 4).
    s.menu(QStringLiteral("画图图像菜单"),
           {{QStringLiteral("翻转/旋转(F)...")},
            {QStringLiteral("拉伸/扭曲(S)...")},
            {QStringLiteral("反色(I)")},
            {QStringLiteral("属性(A)...")},
            {QStringLiteral("清除图像(C)")},
            {QStringLiteral("不透明处理(D)"), Icon::None, true}},
           -1, 150);
    // Two Properties dialogs: the plain one shows width 800, and the narrowed one shows 400 after
    // the first typing step.
    for (const bool narrowed : {false, true}) {
        s.dialog(
            narrowed ? QStringLiteral("图像属性-宽400") : QStringLiteral("图像属性"), QSize(330, 260),
            QStringLiteral("属性"), [narrowed](Canvas& c, const QRect& client) {
                const int x = client.left() + 12;
                xp::label(c, QRect(x, client.top() + 10, 300, 16), QStringLiteral("文件修改时间：  不可用"));
                xp::label(c, QRect(x, client.top() + 30, 300, 16), QStringLiteral("磁盘上的大小：  不可用"));
                xp::label(c, QRect(x, client.top() + 64, 60, 20), QStringLiteral("宽度(W):"));
                xp::edit(c, QRect(x + 60, client.top() + 64, 60, 20),
                         narrowed ? QStringLiteral("400") : QStringLiteral("800"), QStringLiteral("宽度"));
                xp::label(c, QRect(x + 136, client.top() + 64, 60, 20), QStringLiteral("高度(H):"));
                xp::edit(c, QRect(x + 196, client.top() + 64, 60, 20), QStringLiteral("600"),
                         QStringLiteral("高度"));
                xp::group(c, QRect(x, client.top() + 96, 200, 50), QStringLiteral("单位"));
                xp::radio(c, {x + 8, client.top() + 118}, QStringLiteral("英寸(I)"), false);
                xp::radio(c, {x + 72, client.top() + 118}, QStringLiteral("厘米(M)"), false);
                xp::radio(c, {x + 136, client.top() + 118}, QStringLiteral("像素(P)"), true);
                xp::group(c, QRect(x, client.top() + 152, 200, 50), QStringLiteral("颜色"));
                xp::radio(c, {x + 8, client.top() + 174}, QStringLiteral("黑白(B)"), false);
                xp::radio(c, {x + 100, client.top() + 174}, QStringLiteral("彩色(L)"), true);
                xp::button(c, QRect(client.right() - 88, client.top() + 10, 75, 23), QStringLiteral("确定"),
                           true);
                xp::button(c, QRect(client.right() - 88, client.top() + 38, 75, 23), QStringLiteral("取消"));
                // Below the row of the two fields, which reaches under the column of buttons.
                xp::button(c, QRect(client.right() - 88, client.top() + 100, 75, 23),
                           QStringLiteral("默认值(D)"));
            });
    }
    // stage indexes both the names and the wordpad stage, so the names must stay in the same order
    // as wordpad's stages.
    for (int stage = 0; stage < 3; ++stage) {
        static const QString names[] = {QStringLiteral("写字板"), QStringLiteral("写字板-已选中"),
                                        QStringLiteral("写字板-粗体")};
        s.screen(names[stage], [stage](Canvas& c) { wordpad(c, stage); });
    }
    // The prompt before the command; the question types into its "命令行" mark.
    s.screen(QStringLiteral("命令提示符"), [](Canvas& c) { commandPrompt(c, false); });
    s.screen(QStringLiteral("命令提示符-dir"), [](Canvas& c) { commandPrompt(c, true); });

    // Disk cleanup and the defragmenter.
    s.dialog(QStringLiteral("选择驱动器"), QSize(300, 160), QStringLiteral("磁盘清理 : 驱动器选择"),
             [](Canvas& c, const QRect& client) {
                 // The drive-selection dialog shown over the desktop once Disk Cleanup is started.
                 xp::icon(c.p(), QRectF(client.left() + 12, client.top() + 12, 32, 32), Icon::DiskCleanup);
                 xp::label(c, QRect(client.left() + 56, client.top() + 14, 200, 18),
                           QStringLiteral("选择要清理的驱动器。"));
                 xp::label(c, QRect(client.left() + 56, client.top() + 44, 80, 20),
                           QStringLiteral("驱动器(D):"));
                 xp::combo(c, QRect(client.left() + 136, client.top() + 44, 120, 20), QStringLiteral("(C:)"),
                           QStringLiteral("驱动器"));
                 xp::button(c, QRect(client.right() - 170, client.bottom() - 32, 75, 23),
                            QStringLiteral("确定"), true);
                 xp::button(c, QRect(client.right() - 88, client.bottom() - 32, 75, 23),
                            QStringLiteral("退出(X)"));
             });
    // The progress dialog shown during the wait step while the space is being counted.
    s.dialog(
        QStringLiteral("磁盘清理-计算"), QSize(360, 150), QStringLiteral("磁盘清理"),
        [](Canvas& c, const QRect& client) {
            xp::icon(c.p(), QRectF(client.left() + 12, client.top() + 12, 32, 32), Icon::DiskCleanup);
            xp::label(
                c, QRect(client.left() + 56, client.top() + 10, 280, 36),
                QStringLiteral("“磁盘清理”正在计算可以在 (C:) 上释放多少空\n间。这可能需要几分钟时间。"),
                Qt::AlignLeft | Qt::AlignTop);
            xp::progress(c, QRect(client.left() + 12, client.top() + 58, client.width() - 24, 16), 30);
            xp::label(c, QRect(client.left() + 12, client.top() + 80, 280, 18),
                      QStringLiteral("正在扫描：  回收站"));
        },
        false);
    // A two-tab sheet with the first tab (index 0) shown; its page rect is what the lambda draws
    // into.
    s.sheet(
        QStringLiteral("磁盘清理-C"), QSize(380, 420), QStringLiteral("(C:)的磁盘清理"),
        {QStringLiteral("磁盘清理"), QStringLiteral("其他选项")}, 0, [](Canvas& c, const QRect& page) {
            xp::icon(c.p(), QRectF(page.left() + 4, page.top() + 4, 32, 32), Icon::DiskCleanup);
            xp::label(c, QRect(page.left() + 44, page.top() + 4, page.width() - 48, 36),
                      QStringLiteral("使用“磁盘清理”可以释放 (C:) 上多达 152,341 KB\n的磁盘空间。"),
                      Qt::AlignLeft | Qt::AlignTop);
            xp::label(c, QRect(page.left(), page.top() + 48, 200, 16), QStringLiteral("要删除的文件(F):"));
            // Each row holds a name, a size and whether its box starts checked.
            const QList<std::tuple<QString, QString, bool>> rows{
                {QStringLiteral("已下载的程序文件"), QStringLiteral("0 KB"), true},
                {QStringLiteral("Internet 临时文件"), QStringLiteral("2,341 KB"), true},
                {QStringLiteral("回收站"), QStringLiteral("150,000 KB"), false},
                {QStringLiteral("临时文件"), QStringLiteral("0 KB"), false}};
            int y = page.top() + 70;
            // Rows are 22 px apart from 70 px below the page top, with the sizes right-aligned 6
            // px inside the page edge.
            for (const auto& [t, size, on] : rows) {
                xp::checkBox(c, {page.left() + 6, y}, t, on);
                xp::label(c, QRect(page.right() - 90, y, 84, 16), size, Qt::AlignRight | Qt::AlignVCenter);
                y += 22;
            }
        });
    // Registers the C: properties scene that the defragment question shows under its level-2
    // defragmenter scenes.
    dialogs::diskProperties(s, QStringLiteral("C盘属性-工具"), QStringLiteral("本地磁盘 (C:)"), 1);
    // One scene per defragmenter stage, used in order by the analysis question's click, wait and
    // done steps.
    defragmenter(s, QStringLiteral("磁盘碎片整理程序"), 0);
    defragmenter(s, QStringLiteral("磁盘碎片整理-分析中"), 1);
    defragmenter(s, QStringLiteral("磁盘碎片整理-分析完毕"), 2);

    // Task Manager, System Restore and the floppy's format.
    taskManager(s, QStringLiteral("任务管理器"), true, false);
    // Same Notepad row, now selected, so the end-task button can be clicked.
    taskManager(s, QStringLiteral("任务管理器-选中记事本"), true, true);
    // Notepad no longer runs, so only the 我的电脑 row remains.
    taskManager(s, QStringLiteral("任务管理器-已结束"), false, false);
    // stage indexes both names and systemRestore's stage, so the names follow the wizard's pages
    // in order.
    for (int stage = 0; stage < 5; ++stage) {
        static const QString names[] = {QStringLiteral("系统还原"), QStringLiteral("系统还原-创建"),
                                        QStringLiteral("系统还原-描述"), QStringLiteral("系统还原-创建中"),
                                        QStringLiteral("系统还原-已创建")};
        s.screen(names[stage], [stage](Canvas& c) { systemRestore(c, stage); });
    }
    // Each step of the format question shows the next of these four states.
    formatDialog(s, QStringLiteral("格式化软盘"), {});
    formatDialog(s, QStringLiteral("格式化软盘-卷标"), {QStringLiteral("BACKUP")});
    formatDialog(s, QStringLiteral("格式化软盘-快速"), {QStringLiteral("BACKUP"), true});
    formatDialog(s, QStringLiteral("格式化软盘-进行中"), {QStringLiteral("BACKUP"), true, true});
    // The warning shown at warningAt, over the quick-format scene, before formatting starts.
    dialogs::messageBox(s, QStringLiteral("格式化警告"), QStringLiteral("格式化 3.5 软盘 (A:)"),
                        Icon::Warning,
                        {QStringLiteral("警告：格式化将删除磁盘上的所有数据。"),
                         QStringLiteral("要格式化磁盘，请单击“确定”。要退出，请单击“取消”。")},
                        {QStringLiteral("确定"), QStringLiteral("取消")});
    // The completion message shown at (100, 200), over the in-progress format dialog.
    dialogs::messageBox(s, QStringLiteral("格式化完毕"), QStringLiteral("格式化 3.5 软盘 (A:)"),
                        Icon::InfoIcon, {QStringLiteral("格式化完毕。")}, {QStringLiteral("确定")});
}

} // namespace

// Registers this unit's scenes first, then returns the unit's title and question list. The
// questions name those scenes and the marks that the drawing code places.
UnitDef unitAccessories(Scenes& s)
{
    addScenes(s);
    // The Notepad client rect, from which the File and Format drop-downs are placed.
    const QRect notepadArea = notepadClient();
    // Paint's client area only drops 26 px for the title bar. menuUnder uses it with layout 'D',
    // the same letter paint passes to its window.
    const QRect paintClient = PaintFrame.adjusted(0, 26, 0, 0);
    // Same 4/29/4/4 insets as notepadClient. It gives (154, 119) as the calculator client's
    // top-left for the View menu's position.
    const QRect calcClient = CalculatorFrame.adjusted(4, 29, -4, -4);
    // Shared by every format-question step, so the dialog stays in place as its state changes.
    const QPoint formatAt(60, 40);
    // The warning box's position, used only for the step that confirms formatting.
    const QPoint warningAt(40, 200);
    UnitDef u;
    u.title = QStringLiteral("附件与系统工具");
    // Each question pairs a prompt with its steps; each step names a scene and a mark key.
    // menuUnder's title numbers count from 1: File is 1 and Format is 3 in Notepad, and Image is 4
    // in Paint. The calculator's View menu opens at calcClient.left() + 2 + the width of "编辑(E)" +
    // 14, i.e. past the first title. The pickFromList indices move from 1 to 2 and from 10 to 9,
    // matching fonts and sizes in addScenes. The keys "工具栏:粗体", "写字板:正文", "命令行" and "任务:无标题 - 记事本"
    // are the marks placed by wordpad, commandPrompt and taskManager.
    u.questions = {
        {QStringLiteral("在已打开的“记事本”中输入“今天天气很好”，然后以“日记”为文件名保存在“我的文档”中。"),
         {typeText(QStringLiteral("0027"), QStringLiteral("记事本"), QStringLiteral("记事本:正文"), QString(),
                   QStringLiteral("今天天气很好")),
          click(QStringLiteral("记事本-已输入"), QStringLiteral("菜单栏:文件(F)"),
                QStringLiteral("单击“文件”菜单")),
          click(QStringLiteral("记事本-已输入"), QStringLiteral("菜单:另存为(A)..."),
                QStringLiteral("单击“另存为”"))
              .over(1, QStringLiteral("记事本文件菜单"), menuUnder(notepadArea, 'B', 1)),
          typeText(QStringLiteral("0026"), QStringLiteral("记事本-已输入"), QStringLiteral("文本框:文件名"),
                   QString(), QStringLiteral("日记|日记.txt"), QStringLiteral("按钮:保存(S)"))
              .over(1, QStringLiteral("另存为"), QPoint(20, 20)),
          done(QStringLiteral("记事本-日记"))}},
        {QStringLiteral("在已打开的“记事本”中设置“自动换行”。"),
         {click(QStringLiteral("记事本-长文"), QStringLiteral("菜单栏:格式(O)"),
                QStringLiteral("单击“格式”菜单")),
          click(QStringLiteral("记事本-长文"), QStringLiteral("菜单:自动换行(W)"),
                QStringLiteral("单击“自动换行”"))
              .over(1, QStringLiteral("记事本格式菜单"), menuUnder(notepadArea, 'B', 3)),
          done(QStringLiteral("记事本-长文-换行"))}},
        {QStringLiteral("将已打开的“记事本”的字体设置为“黑体”，大小为“小四”。"),
         {click(QStringLiteral("记事本-长文"), QStringLiteral("菜单栏:格式(O)"),
                QStringLiteral("单击“格式”菜单")),
          click(QStringLiteral("记事本-长文"), QStringLiteral("菜单:字体(F)..."),
                QStringLiteral("单击“字体”"))
              .over(1, QStringLiteral("记事本格式菜单"), menuUnder(notepadArea, 'B', 3)),
          pickFromList(QStringLiteral("记事本-长文"), QStringLiteral("列表:字体"),
                       {QStringLiteral("Fixedsys"), QStringLiteral("宋体"), QStringLiteral("黑体"),
                        QStringLiteral("楷体_GB2312"), QStringLiteral("隶书"), QStringLiteral("仿宋_GB2312"),
                        QStringLiteral("Times New Roman")},
                       1, 2, QStringLiteral("在“字体”列表中选择“黑体”"))
              .over(1, QStringLiteral("字体对话框"), DialogAt),
          pickFromList(QStringLiteral("记事本-长文"), QStringLiteral("列表:大小"),
                       {QStringLiteral("初号"), QStringLiteral("小初"), QStringLiteral("一号"),
                        QStringLiteral("小一"), QStringLiteral("二号"), QStringLiteral("小二"),
                        QStringLiteral("三号"), QStringLiteral("小三"), QStringLiteral("四号"),
                        QStringLiteral("小四"), QStringLiteral("五号"), QStringLiteral("小五")},
                       10, 9, QStringLiteral("在“大小”列表中选择“小四”"))
              .over(1, QStringLiteral("字体对话框-黑体"), DialogAt),
          click(QStringLiteral("记事本-长文"), QStringLiteral("按钮:确定"), QStringLiteral("单击“确定”"))
              .over(1, QStringLiteral("字体对话框-黑体-小四"), DialogAt),
          done(QStringLiteral("记事本-长文-黑体"))}},
        {QStringLiteral("启动“计算器”，并将它切换为“科学型”。"),
         flows::openAccessories()
             << flows::withAccessoriesOpen(
                    click(QString(), QStringLiteral("菜单:计算器"), QStringLiteral("单击“计算器”")))
             << click(QStringLiteral("计算器"), QStringLiteral("菜单栏:查看(V)"),
                      QStringLiteral("单击“查看”菜单"))
             << click(QStringLiteral("计算器"), QStringLiteral("菜单:科学型(S)"),
                      QStringLiteral("单击“科学型”"))
                    .over(1, QStringLiteral("计算器查看菜单"),
                          QPoint(calcClient.left() + 2 + xp::textWidth(QStringLiteral("编辑(E)")) + 14,
                                 calcClient.top() + 20))
             << done(QStringLiteral("计算器-科学型"))},
        {QStringLiteral("在已打开的“画图”中，将图像的宽度设置为 400 像素、高度设置为 300 像素。"),
         {click(QStringLiteral("画图"), QStringLiteral("菜单栏:图像(I)"), QStringLiteral("单击“图像”菜单")),
          click(QStringLiteral("画图"), QStringLiteral("菜单:属性(A)..."), QStringLiteral("单击“属性”"))
              .over(1, QStringLiteral("画图图像菜单"), menuUnder(paintClient, 'D', 4)),
          // The fields start empty: the value typed in is the whole value.
          typeText(QStringLiteral("0022"), QStringLiteral("画图"), QStringLiteral("文本框:宽度"), QString(),
                   QStringLiteral("400"), QStringLiteral("文本框:高度"))
              .over(1, QStringLiteral("图像属性"), QPoint(80, 80)),
          typeText(QStringLiteral("0024"), QStringLiteral("画图"), QStringLiteral("文本框:高度"), QString(),
                   QStringLiteral("300"))
              .over(1, QStringLiteral("图像属性-宽400"), QPoint(80, 80)),
          done(QStringLiteral("画图-400x300"))}},
        {QStringLiteral("使用“磁盘清理”程序清理C盘。"),
         flows::openSystemTools()
             << flows::withSystemToolsOpen(
                    click(QString(), QStringLiteral("菜单:磁盘清理"), QStringLiteral("单击“磁盘清理”")))
             << click(QStringLiteral("桌面"), QStringLiteral("按钮:确定"),
                      QStringLiteral("选择驱动器 (C:)，单击“确定”"))
                    .over(1, QStringLiteral("选择驱动器"), QPoint(100, 150))
             << wait(QStringLiteral("桌面"), QStringLiteral("正在计算可以释放的空间，请稍候"))
                    .over(1, QStringLiteral("磁盘清理-计算"), QPoint(100, 150))
             << done(QStringLiteral("桌面")).over(1, QStringLiteral("磁盘清理-C"), DialogAt)},
        {QStringLiteral("对C盘进行碎片整理前的分析。"),
         {doubleClick(QStringLiteral("桌面"), QStringLiteral("图标:我的电脑"),
                      QStringLiteral("双击桌面上的“我的电脑”图标")),
          contextPick(QStringLiteral("我的电脑"), QStringLiteral("图标:本地磁盘 (C:)"),
                      menuCode(QStringLiteral("本地磁盘"), QStringLiteral("属性(R)")),
                      QStringLiteral("右键单击“本地磁盘 (C:)”，选择“属性”")),
          click(QStringLiteral("我的电脑"), QStringLiteral("选项卡:工具"), QStringLiteral("单击“工具”选项卡"))
              .over(1, QStringLiteral("C盘属性"), DialogAt),
          click(QStringLiteral("我的电脑"), QStringLiteral("按钮:开始整理(D)..."),
                QStringLiteral("单击“开始整理”"))
              .over(1, QStringLiteral("C盘属性-工具"), DialogAt),
          click(QStringLiteral("我的电脑"), QStringLiteral("按钮:分析(A)"), QStringLiteral("单击“分析”"))
              .over(1, QStringLiteral("C盘属性-工具"), DialogAt)
              .over(2, QStringLiteral("磁盘碎片整理程序"), QPoint(10, 10)),
          wait(QStringLiteral("我的电脑"), QStringLiteral("正在分析，请稍候"))
              .over(1, QStringLiteral("C盘属性-工具"), DialogAt)
              .over(2, QStringLiteral("磁盘碎片整理-分析中"), QPoint(10, 10)),
          done(QStringLiteral("我的电脑"))
              .over(1, QStringLiteral("C盘属性-工具"), DialogAt)
              .over(2, QStringLiteral("磁盘碎片整理-分析完毕"), QPoint(10, 10))}},
        {QStringLiteral("在已打开的“写字板”中选中文字“计算机”，并将其设置为粗体。"),
         {selectText(QStringLiteral("写字板"), QStringLiteral("写字板:正文"),
                     QStringLiteral("我们每天都在使用计算机学习和工作。"), QStringLiteral("计算机")),
          click(QStringLiteral("写字板-已选中"), QStringLiteral("工具栏:粗体"),
                QStringLiteral("单击格式栏上的“粗体”按钮")),
          done(QStringLiteral("写字板-粗体"))}},
        {QStringLiteral("打开“命令提示符”窗口，输入 dir 命令并按回车键执行。"),
         flows::openAccessories() << flows::withAccessoriesOpen(click(QString(),
                                                                      QStringLiteral("菜单:命令提示符"),
                                                                      QStringLiteral("单击“命令提示符”")))
                                  << typeText(QStringLiteral("0024"), QStringLiteral("命令提示符"),
                                              QStringLiteral("命令行"), QString(), QStringLiteral("dir"))
                                         .format(QStringLiteral("0090000900"))
                                  << done(QStringLiteral("命令提示符-dir"))},
        {QStringLiteral("使用“任务管理器”结束“记事本”程序。"),
         {contextPick(QStringLiteral("记事本"), QStringLiteral("任务栏:空白"),
                      menuCode(QStringLiteral("任务栏"), QStringLiteral("任务管理器(K)")),
                      QStringLiteral("右键单击任务栏空白处，选择“任务管理器”")),
          click(QStringLiteral("记事本"), QStringLiteral("任务:无标题 - 记事本"),
                QStringLiteral("选中“无标题 - 记事本”"))
              .over(1, QStringLiteral("任务管理器"), DialogAt),
          click(QStringLiteral("记事本"), QStringLiteral("按钮:结束任务(E)"),
                QStringLiteral("单击“结束任务”"))
              .over(1, QStringLiteral("任务管理器-选中记事本"), DialogAt),
          done(QStringLiteral("桌面")).over(1, QStringLiteral("任务管理器-已结束"), DialogAt)}},
        {QStringLiteral("在已打开的“系统还原”中，创建一个名为“安装软件前”的还原点。"),
         {click(QStringLiteral("系统还原"), QStringLiteral("单选:创建一个还原点(C)"),
                QStringLiteral("选中“创建一个还原点”")),
          click(QStringLiteral("系统还原-创建"), QStringLiteral("按钮:下一步(N) >"),
                QStringLiteral("单击“下一步”")),
          typeText(QStringLiteral("0026"), QStringLiteral("系统还原-描述"),
                   QStringLiteral("文本框:还原点描述"), QString(), QStringLiteral("安装软件前"),
                   QStringLiteral("按钮:创建(R)")),
          wait(QStringLiteral("系统还原-创建中"), QStringLiteral("正在创建还原点，请稍候")),
          done(QStringLiteral("系统还原-已创建"))}},
        {QStringLiteral("将 3.5 英寸软盘快速格式化，卷标为“BACKUP”。"),
         {doubleClick(QStringLiteral("桌面"), QStringLiteral("图标:我的电脑"),
                      QStringLiteral("双击桌面上的“我的电脑”图标")),
          contextPick(QStringLiteral("我的电脑"), QStringLiteral("图标:3.5 软盘 (A:)"),
                      menuCode(QStringLiteral("软盘"), QStringLiteral("格式化(A)...")),
                      QStringLiteral("右键单击“3.5 软盘 (A:)”，选择“格式化”")),
          typeText(QStringLiteral("0021"), QStringLiteral("我的电脑"), QStringLiteral("文本框:卷标"),
                   QString(), QStringLiteral("BACKUP"))
              .over(1, QStringLiteral("格式化软盘"), formatAt),
          click(QStringLiteral("我的电脑"), QStringLiteral("复选框:快速格式化(Q)"),
                QStringLiteral("选中“快速格式化”"))
              .over(1, QStringLiteral("格式化软盘-卷标"), formatAt),
          click(QStringLiteral("我的电脑"), QStringLiteral("按钮:开始(S)"), QStringLiteral("单击“开始”"))
              .over(1, QStringLiteral("格式化软盘-快速"), formatAt),
          click(QStringLiteral("我的电脑"), QStringLiteral("按钮:确定"),
                QStringLiteral("单击“确定”开始格式化"))
              .over(1, QStringLiteral("格式化软盘-快速"), formatAt)
              .over(2, QStringLiteral("格式化警告"), warningAt),
          wait(QStringLiteral("我的电脑"), QStringLiteral("正在格式化，请稍候"))
              .over(1, QStringLiteral("格式化软盘-进行中"), formatAt),
          done(QStringLiteral("我的电脑"))
              .over(1, QStringLiteral("格式化软盘-进行中"), formatAt)
              .over(2, QStringLiteral("格式化完毕"), QPoint(100, 200))}},
    };
    // The question list refers to scenes by name only, so it relies on addScenes having run at the
    // start of this function.
    return u;
}

} // namespace sample
