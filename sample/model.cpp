/*
 * Holds the question bank as plain data: named pictures, step records and the module that groups
 * them. Scenes keeps each picture's size and drawing function under one name. Its wrappers
 * (screen, dialog, sheet, menu) wrap a caller's body in a frame, tabs or menu and pass the result
 * to add. StepDef's chainable setters and the free builder functions fill the fields each kind of
 * step uses. buildModule fills one Scenes through the common scenes and every unit builder in
 * turn, then lists three exam sets of question codes. sampleModule builds all this once and
 * returns that same object on every call.
 */
#include "sample/model.h"

namespace sample {

void Scenes::add(const QString& name, QSize size, std::function<void(Canvas&)> draw)
{
    // A repeated name is not stored, so the first definition wins. The name is appended to dups
    // once per repeat, so duplicates() can report it instead of one picture silently replacing
    // another.
    if (defs.count(name)) {
        dups.append(name);
        return;
    }
    defs.emplace(name, SceneDef{name, size, std::move(draw)});
}

void Scenes::screen(const QString& name, std::function<void(Canvas&)> draw)
{
    add(name, QSize(800, 600), std::move(draw));
}

void Scenes::dialog(const QString& name, QSize size, const QString& title,
                    std::function<void(Canvas&, const QRect&)> body, bool help)
{
    // The lambda captures title, help and body by value, so the scene can still be drawn after
    // this call returns. The frame is painted first, and the client rectangle it returns is handed
    // to body, so the body lands inside the frame.
    add(name, size, [=](Canvas& c) {
        const QRect client = xp::window(c, xp::Frame{c.rect(), title, xp::Icon::None, true, help});
        body(c, client);
    });
}

void Scenes::sheet(const QString& name, QSize size, const QString& title, const QStringList& tabTitles,
                   int active, std::function<void(Canvas&, const QRect&)> page, bool applyEnabled)
{
    dialog(name, size, title, [=](Canvas& c, const QRect& client) {
        // The tabs take the client inset by 6 on three sides and by 40 at the bottom, leaving a
        // strip for the buttons. With client.bottom() at 400, the tabs end at 360 and the buttons
        // span rows 370 to 392.
        const QRect area = client.adjusted(6, 6, -6, -40);
        const QRect body = xp::tabs(c, area, tabTitles, active);
        page(c, body);
        const int y = client.bottom() - 30;
        // The buttons are 75 wide at offsets 245, 164 and 83 from the right edge. That leaves
        // 6-pixel gaps (170 to 164, 89 to 83) and 8 pixels after the last button.
        xp::button(c, QRect(client.right() - 245, y, 75, 23), QStringLiteral("确定"), true);
        xp::button(c, QRect(client.right() - 164, y, 75, 23), QStringLiteral("取消"));
        xp::button(c, QRect(client.right() - 83, y, 75, 23), QStringLiteral("应用(A)"), false, applyEnabled);
    });
}

void Scenes::menu(const QString& name, const QList<xp::MenuRow>& rows, int highlighted, int minWidth)
{
    // The picture's size comes from xp::menuSize with the same rows and minWidth the drawing uses,
    // so the menu drawn at (0,0) fills the picture exactly.
    add(name, xp::menuSize(rows, minWidth),
        [=](Canvas& c) { xp::menu(c, QPoint(0, 0), rows, highlighted, minWidth); });
}

const SceneDef* Scenes::find(const QString& name) const
{
    const auto it = defs.find(name);
    // The pointer points into the std::map node, so it stays valid while later add calls insert
    // other names. A name that was never added gives nullptr.
    return it == defs.end() ? nullptr : &it->second;
}

// Each setter returns *this, so a builder's result can be chained, as in
// click(...).over(...).jumpTo(...). Overlays are kept in call order, and the slot is neither
// checked nor made unique here.
StepDef& StepDef::over(int slot, const QString& scene, QPoint at, QChar jumpChar)
{
    overlays.append(OverlayDef{slot, scene, at, jumpChar});
    return *this;
}

StepDef& StepDef::at(int column, const QString& text)
{
    // Entries accumulate, so writing the same column twice keeps both pairs.
    columns.append({column, text});
    return *this;
}

StepDef& StepDef::number(int column, int width, int value)
{
    numbers.append({column, width, value});
    return *this;
}

StepDef& StepDef::jumpTo(QChar step)
{
    // A later jumpTo overwrites the earlier value; alsoBy likewise replaces both aux fields
    // together.
    jump = step;
    return *this;
}

StepDef& StepDef::alsoBy(const QString& auxTarget, QChar jumpChar)
{
    aux = auxTarget;
    auxJump = jumpChar;
    return *this;
}

StepDef& StepDef::page(const QString& name)
{
    pages.append(name);
    return *this;
}

StepDef& StepDef::pointer(const QString& shape)
{
    cursor = shape;
    return *this;
}

StepDef& StepDef::format(const QString& f)
{
    editFormat = f;
    return *this;
}

namespace {

// This is the common base of the builders: a default StepDef with only these four fields set, so
// jump, overlays and the edit fields keep their defaults.
StepDef aimed(const QString& action, const QString& bg, const QString& target, const QString& hint)
{
    StepDef s;
    s.background = bg;
    s.action = action;
    s.target = target;
    s.hint = hint;
    return s;
}

} // namespace

StepDef click(const QString& bg, const QString& target, const QString& hint)
{
    return aimed(QStringLiteral("0001"), bg, target, hint);
}

StepDef doubleClick(const QString& bg, const QString& target, const QString& hint)
{
    return aimed(QStringLiteral("0002"), bg, target, hint);
}

StepDef rightClick(const QString& bg, const QString& target, const QString& hint)
{
    return aimed(QStringLiteral("0003"), bg, target, hint);
}

StepDef contextPick(const QString& bg, const QString& target, int code, const QString& hint)
{
    // The code is zero-padded to four characters; 3000 stays "3000", and 42 would become "0042".
    return aimed(QString::number(code).rightJustified(4, u'0'), bg, target, hint);
}

StepDef hover(const QString& bg, const QString& target, const QString& hint)
{
    return aimed(QStringLiteral("0030"), bg, target, hint);
}

StepDef wait(const QString& bg, const QString& hint)
{
    return aimed(QStringLiteral("8888"), bg, QString(), hint);
}

StepDef keyClick(const QString& bg, const QString& target, int code, const QString& hint)
{
    // Unlike contextPick, the code is written unpadded, so it keeps as many digits as it has.
    return aimed(QString::number(code), bg, target, hint);
}

StepDef typeText(const QString& code, const QString& bg, const QString& field, const QString& initial,
                 const QString& answer, const QString& target)
{
    // The hint starts as the first alternative: "abc" stays "abc", and "abc|def" yields "abc"
    // before the next line replaces it.
    StepDef s = aimed(code, bg, target, answer.section(QLatin1Char('|'), 0, 0));
    // Both accepted answers show in the prompt ("或" between them).
    if (answer.contains(QLatin1Char('|'))) s.hint = answer;
    s.edit = field;
    s.text = initial;
    s.answer = answer;
    return s;
}

StepDef selectText(const QString& bg, const QString& field, const QString& content, const QString& selection)
{
    StepDef s = aimed(QStringLiteral("0023"), bg, QString(), selection);
    s.edit = field;
    s.text = content;
    return s;
}

StepDef pickFromList(const QString& bg, const QString& field, const QStringList& entries, int shown, int pick,
                     const QString& hint)
{
    // The action here is an empty string rather than the "0000" default, and no target is set.
    StepDef s = aimed(QString(), bg, QString(), hint);
    s.edit = field;
    s.list = entries;
    s.listShown = shown;
    s.listPick = pick;
    return s;
}

StepDef openDropDown(const StepDef& pick)
{
    // section(':', 1) keeps everything after the first colon: "列表区:X" gives "X". The pick is
    // copied so its background and overlays stay, and list and edit are cleared so the result is a
    // plain click.
    const QString name = pick.edit.section(u':', 1);
    StepDef s = pick;
    s.list.clear();
    s.edit.clear();
    s.action = QStringLiteral("0001");
    s.target = QStringLiteral("下拉按钮:") + name;
    s.hint = QStringLiteral("单击“%1”框的下拉按钮").arg(name);
    return s;
}

StepDef done(const QString& bg)
{
    return aimed(QStringLiteral("9999"), bg, QString(), QString());
}

StepDef menuPick(const QString& bg, const QString& winCode, const QString& menuId, int row1, int row2,
                 int row3, const QString& hint)
{
    StepDef s = aimed(QStringLiteral("7000"), bg, QString(), hint);
    s.winCode = winCode;
    const auto two = [](int n) { return QString::number(n).rightJustified(2, u'0'); };
    // Each row becomes two digits. For example, menuId "A" with rows 2, 5 and 0 gives "HA020500".
    s.menuPath = QStringLiteral("H") + menuId + two(row1) + two(row2) + two(row3) + QStringLiteral("0");
    return s;
}

namespace {

ModuleDef buildModule()
{
    ModuleDef m;
    // The common scenes go in first, and units are appended in a fixed order. Exam codes use unit
    // numbers 0 to 3, which are the first four units in this list.
    addCommonScenes(m.scenes);
    m.units = {unitDesktop(m.scenes), unitFiles(m.scenes), unitSettings(m.scenes), unitAccessories(m.scenes)};
    // The drop-down menus' unit.
    m.units.append(unitMenus(m.scenes));
    // Units outside the exam sets.
    m.units.append(unitHotspots(m.scenes));
    // Drags, keys and tab dialogs: a unit of its own, outside the exam sets.
    m.units.append(unitActions(m.scenes));
    // Exam sets: forty different questions each, every unit represented by ten.
    const auto code = [](int unit, int q) {
        // Example: unit 2, question 7 gives "0207".
        return QString::number(unit).rightJustified(2, u'0') + QString::number(q).rightJustified(2, u'0');
    };
    QStringList first;
    QStringList second;
    QStringList third;
    // There are 10 rounds of 4 units, so each set holds 40 codes. first takes questions 1 to 10.
    // second runs the units backwards with questions 12 down to 3, so k=0, u=0 gives "0312". third
    // takes (k*7+u)%12+1; since 7 and 12 share no factor, its ten questions per unit are distinct
    // (k=1, u=2 gives "0210").
    for (int k = 0; k < 10; ++k) {
        for (int u = 0; u < 4; ++u) {
            first += code(u, k + 1);
            second += code(3 - u, 12 - k);
            third += code(u, (k * 7 + u) % 12 + 1);
        }
    }
    m.examSets = {first, second, third};
    return m;
}

} // namespace

const ModuleDef& sampleModule()
{
    // As a function-local static, it is built on the first call with thread-safe initialisation,
    // and every later call returns the same object.
    static const ModuleDef m = buildModule();
    return m;
}

} // namespace sample
