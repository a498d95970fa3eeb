/*
 * Works out from a step record how the step can be completed and which step follows. acceptance
 * gathers the targets that take the pointer, the keys, the click with keys and the menu picks, and
 * only then has actionDoable judge the action code against them. ways lists the completions in a
 * fixed order, and completion picks one: the action rule first, otherwise a way that moves
 * forward. Nothing is cached, so acceptedMenus and acceptedKeys rebuild their lists from the
 * record on every call.
 */
#include "steps/completion.h"

#include <algorithm>
#include <vector>

#include "common/numbers.h"
#include "steps/smenu.h"

namespace steps {

namespace {

// An empty JumpChar, as from a field the record lacks, counts as no jump, just like "0".
bool isJump(const QString& jump)
{
    return !jump.isEmpty() && jump != QLatin1String("0");
}

// The jump that an action code's own rule follows.
QString actionJump(const Step& s)
{
    switch (s.kind()) {
    case ActionKind::Click:
        // A pointer over the target advances; a click goes by the target's JumpChar.
        return actionNumber(s.action()) == 30 ? QStringLiteral("0") : s.mainJump();
    case ActionKind::DoubleClick:
    case ActionKind::RightClick:
    case ActionKind::Hint:
        return s.mainJump();
    case ActionKind::Drag:
        // Where a press on the second target advances, the press that starts the drag ends the step.
        return secondTargetPressAdvances(s) ? QStringLiteral("0") : s.cursorJump();
    // Every other kind advances by one; ways never asks this for a Menu step, because it takes
    // that jump from the menu path instead.
    default:
        return QStringLiteral("0");
    }
}

} // namespace

int leadsTo(const Completion& c, int step)
{
    // Example: completing step 4 with jump "0" leads to step 5; any other character leads to the
    // step jumpStep gives for it.
    return c.jump == QLatin1String("0") ? step + 1 : jumpStep(c.jump);
}

const desktop::Shortcut* shortcutOf(const QString& item)
{
    // A linear search compares the item with each table entry's Latin-1 text, so the first
    // matching entry wins; an item the table lacks gives nullptr.
    for (const desktop::Shortcut& s : desktop::ShortcutTable)
        if (item == QLatin1String(s.item.data(), qsizetype(s.item.size()))) return &s;
    return nullptr;
}

bool secondTargetShown(const Step& s)
{
    return s.field(col::AuxRect + 10, 10) != QLatin1String("0000000000");
}

bool pictureShown(const Step& s, int k)
{
    const QString code = s.slotCode(k);
    // The code is read before k is range-checked; an empty code, as for a slot the record does not
    // reach, means no picture.
    return k >= 1 && k <= 6 && !code.isEmpty() && code != QLatin1String("000000");
}

bool targetsTakePointer(const Step& s)
{
    const int n = actionNumber(s.action());
    // The range is inclusive at both ends, so 8000, 8005 and 8099 all leave the targets without
    // the pointer, while 9003 keeps it.
    return n < 8000 || n > 8099;
}

bool mainTargetShown(const Step& s)
{
    // An all-"0" mainRect is rejected before its numbers are read; a Width or Height that is no
    // number counts as 0.
    if (!targetsTakePointer(s) || s.mainRect() == QLatin1String("00000000000000000000")) return false;
    const Step::Numbers at = s.mainNumbers();
    return at.width.value_or(0) > 0 && at.height.value_or(0) > 0;
}

bool secondTargetReachable(const Step& s)
{
    return targetsTakePointer(s) && secondTargetShown(s);
}

bool keyboardHas(int vk)
{
    // The codes the window system's keys map to; the rest of 0-255 no key gives.
    static constexpr std::pair<int, int> ranges[] = {
        {8, 9},   {13, 13},  {16, 20},   {27, 27},   {32, 40},   {44, 46},   {48, 57},
        {65, 93}, {96, 107}, {109, 135}, {144, 145}, {186, 192}, {219, 222},
    };
    for (const auto& [first, last] : ranges)
        if (vk >= first && vk <= last) return true;
    return false;
}

std::optional<KeyStroke> keyOf(int code, KeyAt at)
{
    if (!isKeyCode(code)) return std::nullopt;
    // The hundreds digit is the Shift state and the last two digits the key. Example: 6305 in
    // alternative 1 gives shift 3 and kk 5, which becomes 105; the same code in alternative 2
    // keeps kk 5, which keyboardHas rejects.
    const int shift = (code % 1000) / 100;
    int kk = code % 100;
    if (at != KeyAt::Alternative2) {
        // kk 12 and 13 are remapped before the up-to-20 rule, so in alternatives 1 and 3 they end
        // at 112 and 113 either way.
        if (kk == 12)
            kk = 112;
        else if (kk == 13)
            kk = 113;
        else if (at == KeyAt::Alternative1Or3 && kk <= 20)
            kk += 100;
    }
    // The Shift state is a single digit, so only 8 and 9 exceed MaxShift.
    if (shift > MaxShift || !keyboardHas(kk)) return std::nullopt;
    return KeyStroke{kk, shift};
}

std::optional<PointerClick> hintClick(const QString& code)
{
    if (actionKind(code) != ActionKind::Hint) return std::nullopt;
    const int n = actionNumber(code);
    // Example: 9204 gives button 4 with shift 2; 9003 gives button 3, which no mouse has.
    const PointerClick c{n % 100, (n % 1000) / 100};
    if ((c.button != 1 && c.button != 2 && c.button != 4) || c.shift > MaxShift) return std::nullopt;
    return c;
}

bool secondTargetPressAdvances(const Step& s)
{
    const QString ee = QStringLiteral("EE");
    const std::optional<TypedText> typed = typedText(s.action());
    // "0028" is the only code that sets secondRelease; its release on the second target confirms
    // the answer, so a press there must not advance.
    return s.auxJump() == QLatin1String("0") && !(typed && typed->secondRelease) && s.paneCode() != ee &&
           s.winCode() != ee;
}

bool mainReleaseJumps(const Step& s)
{
    switch (s.kind()) {
    case ActionKind::Hint:
    case ActionKind::Terminal:
    case ActionKind::RightClick:
    case ActionKind::PopupPick:
        return false;
    default:
        break;
    }
    const int n = actionNumber(s.action());
    if (n == 1 || n == 2) return false;
    // Codes 0022, 0026 and 0028 set click, so their release over the main target confirms the
    // typed answer instead of jumping.
    if (const std::optional<TypedText> typed = typedText(s.action()); typed && typed->click) return false;
    return isJump(s.mainJump());
}

std::optional<TypedText> typedText(const QString& code)
{
    if (actionKind(code) != ActionKind::Typing) return std::nullopt;
    using F = TypedText::Field;
    using C = TypedText::Compare;
    using S = TypedText::Shown;
    TypedText t;
    // Codes 22 and 28 both accept Enter or a click; 28 also accepts a release on the second
    // target. Any number outside 20-28 has no rule.
    switch (actionNumber(code)) {
    case 20:
        t.onChange = true;
        break;
    case 21:
        t.field = F::Second;
        t.onChange = true;
        t.compare = C::WholeEntry;
        break;
    case 22:
        t.enter = t.click = true;
        t.shown = S::Click;
        break;
    case 23:
        t.selection = true;
        t.shown = S::Selection;
        break;
    case 24:
        t.enter = true;
        t.shown = S::Enter;
        break;
    case 25:
        t.onChange = true;
        t.compare = C::CaseKept;
        break;
    case 26:
        t.click = true;
        t.shown = S::Click;
        break;
    case 27:
        t.field = F::Third;
        t.onChange = true;
        break;
    case 28:
        t.enter = t.click = t.secondRelease = true;
        t.shown = S::Enter;
        break;
    default:
        return std::nullopt;
    }
    return t;
}

QString typedAnswer(const TypedText& rule, const QString& entry)
{
    if (rule.compare == TypedText::Compare::WholeEntry) return entry;
    // Example: the entry "abc|ABC" gives "abc"; an entry without "|" is returned whole.
    return entry.section(QLatin1Char('|'), 0, 0);
}

std::optional<PictureDrag> pictureDrag(int code)
{
    // 8005 is absent, so that code is not a drag; 8006-8009 move the picture along both axes.
    switch (code) {
    case 8001:
        return PictureDrag{-1, 0};
    case 8002:
        return PictureDrag{+1, 0};
    case 8003:
        return PictureDrag{0, -1};
    case 8004:
        return PictureDrag{0, +1};
    case 8006:
        return PictureDrag{-1, +1};
    case 8007:
        return PictureDrag{+1, +1};
    case 8008:
        return PictureDrag{-1, -1};
    case 8009:
        return PictureDrag{+1, -1};
    default:
        return std::nullopt;
    }
}

bool pictureDropAccepted(const PictureDrag& drag, double left, double top, double tx, double ty)
{
    const auto past = [](int side, double at, double line) {
        // Side 0 accepts any position on that axis, and both comparisons include equality.
        // Example: 8001 with left 500 and tx 600 is accepted whatever the top.
        return side == 0 || (side < 0 ? at <= line : at >= line);
    };
    return past(drag.x, left, tx) && past(drag.y, top, ty);
}

namespace {

// The menu picks a target slot names (see acceptedMenus).
void addMenuTargets(std::vector<MenuTarget>& out, const QString& t, bool isTargetC, bool isTargetA)
{
    // The layout is: character 0 the kind, 1-2 the menu id, 3-4, 5-6 and 7-8 the rows of levels
    // 1-3, and 9 the jump.
    if (t.size() != 10) return;
    // A row field that is not a number reads as 0, which later ends the path without a target.
    const auto row = [&t](int pos) { return common::FieldNumber(QStringView(t).mid(pos, 2)).value_or(0); };
    const auto zero = [&t](int pos, int n) { return QStringView(t).mid(pos, n).count(u'0') == n; };
    MenuPath p;
    p.menuId = t.mid(1, 2);
    p.jump = t.mid(9, 1);
    if (t.at(0) == u'S') {
        if (isTargetA && zero(3, 4)) out.push_back({MenuAt::DoubleClick, p});
        return;
    }
    if (t.at(0) != u'H') return;
    // Example: "HA20300005" has "0300" at 3-6 and reads row1 as 3; "00" at 5-6 then makes it a
    // Level1 pick in menu "A2" with jump "5".
    if (zero(3, 4)) {
        out.push_back({MenuAt::HotSpot, p});
        if (isTargetC) out.push_back({MenuAt::Object, p});
        return;
    }
    p.row1 = row(3);
    // A first or second row of 0 stops the parse here, so a path naming row 0 accepts no pick at
    // all.
    if (p.row1 < 1) return;
    if (zero(5, 2)) {
        out.push_back({MenuAt::Level1, p});
        return;
    }
    p.row2 = row(5);
    if (p.row2 < 1) return;
    if (zero(7, 2)) {
        out.push_back({MenuAt::Level2, p});
        return;
    }
    p.row3 = row(7);
    if (p.row3 >= 1) out.push_back({MenuAt::Level3, p});
}

} // namespace

std::vector<MenuTarget> acceptedMenus(const Step& s)
{
    std::vector<MenuTarget> out;
    // This order matters: menuPickJump returns the first match, and acceptedMenuPath and ways take
    // the front of this list.
    addMenuTargets(out, s.targetC(), true, false);
    addMenuTargets(out, s.targetA(), false, true);
    addMenuTargets(out, s.targetB(), false, false);
    if (const std::optional<MenuPick> pick = s.menuPick(); pick && pick->row > 0) {
        MenuPath p;
        p.menuId = pick->menuId;
        p.row1 = pick->row;
        out.push_back({MenuAt::Level1, p});
    }
    return out;
}

std::optional<QString> menuPickJump(const Step& s, MenuAt at, const QString& menuId, int row1, int row2,
                                    int row3)
{
    // HotSpot, Object and DoubleClick have level 0, so only the place and the menu id are compared
    // for them.
    const int level = at == MenuAt::Level1 ? 1 : at == MenuAt::Level2 ? 2 : at == MenuAt::Level3 ? 3 : 0;
    for (const MenuTarget& m : acceptedMenus(s)) {
        if (m.at != at || m.path.menuId != menuId) continue;
        if ((level >= 1 && m.path.row1 != row1) || (level >= 2 && m.path.row2 != row2) ||
            (level >= 3 && m.path.row3 != row3))
            continue;
        return m.path.jump;
    }
    return std::nullopt;
}

std::optional<MenuPath> acceptedMenuPath(const Step& s)
{
    const std::vector<MenuTarget> all = acceptedMenus(s);
    if (all.empty()) return std::nullopt;
    return all.front().path;
}

namespace {

// The keys that complete a step: its action code, its key alternatives 1-3, the shortcuts of its
// menu paths (targetC, targetA, targetB), each only where a keyboard gives it.
std::vector<KeyStroke> acceptedKeys(const Step& s)
{
    std::vector<KeyStroke> keys;
    // Duplicates are dropped, so a stroke given both by the action code and by an alternative is
    // listed once.
    const auto add = [&keys](std::optional<KeyStroke> k) {
        if (k && std::find(keys.begin(), keys.end(), *k) == keys.end()) keys.push_back(*k);
    };
    add(keyOf(actionNumber(s.action()), KeyAt::ActionCode));
    // Alternatives 1 and 3 share one decoding rule; index k - 1 picks the place of alternative k.
    const KeyAt places[] = {KeyAt::Alternative1Or3, KeyAt::Alternative2, KeyAt::Alternative1Or3};
    for (int k = 1; k <= 3; ++k)
        if (const std::optional<int> alt = s.keyAlt(k)) add(keyOf(*alt, places[k - 1]));
    for (const QString& target : {s.targetC(), s.targetA(), s.targetB()}) {
        // Only "H" paths have shortcuts; characters 1-4 (menu id and first row) form the item
        // looked up.
        if (!target.startsWith(QLatin1Char('H'))) continue;
        if (const desktop::Shortcut* sc = shortcutOf(target.mid(1, 4)))
            add(KeyStroke{sc->keyCode, sc->shift});
    }
    return keys;
}

// Whether the action code's own rule can be carried out, given the targets the step shows.
bool actionDoable(const Step& s, const Acceptance& a)
{
    const int n = actionNumber(s.action());
    switch (s.kind()) {
    case ActionKind::None:
        return false;
    case ActionKind::Typing: {
        const std::optional<TypedText> typed = typedText(s.action());
        // A typed answer confirmed by a click alone needs the target to click.
        return typed && (!typed->click || typed->enter || a.mainTarget);
    }
    case ActionKind::Band:
    case ActionKind::Drag:
        // From the second target onto the main target, with the Shift state of column 11 held; a
        // drag is accepted only once the second target's pointer has changed to the drag pointer.
        return a.secondTarget && a.mainTarget && s.shiftDigit() <= MaxShift &&
               !(s.kind() == ActionKind::Drag && s.cursorKind() == u'S' && s.cursorNumber() == 0);
    case ActionKind::Click:
        // "0004" has no click of its own: a release over the target only jumps.
        return a.mainTarget && (n != 4 || isJump(s.mainJump()));
    case ActionKind::DoubleClick:
    case ActionKind::RightClick:
        return a.mainTarget;
    case ActionKind::Hint:
        return a.mainTarget && a.click.has_value();
    case ActionKind::PopupPick: {
        // A right click on the main target opens the pop-up; a pick is judged in lists 1-9 only.
        const int list = smenu::listDigit(smenu::judgingCode(s.text()));
        return a.mainTarget && list >= 1 && list <= 9;
    }
    case ActionKind::Key:
        // Other keys in the list do not count here: the action code itself must decode to a key.
        return !a.keys.empty() && keyOf(n, KeyAt::ActionCode).has_value();
    case ActionKind::ImageDrag:
        // The picture drag needs only slot 5 shown; both targets are shrunk and are not checked.
        return pictureShown(s, 5);
    case ActionKind::Menu:
        return !a.menus.empty();
    default:
        return true;
    }
}

} // namespace

Acceptance acceptance(const Step& s)
{
    Acceptance a;
    // These fields must be filled before actionDoable, which reads mainTarget, secondTarget, keys,
    // click and menus from `a`.
    a.mainTarget = mainTargetShown(s);
    a.secondTarget = secondTargetReachable(s);
    a.keys = acceptedKeys(s);
    a.click = hintClick(s.action());
    a.menus = acceptedMenus(s);
    a.action = actionDoable(s, a);
    return a;
}

bool acceptsKey(const Step& s, const KeyStroke& key)
{
    const std::vector<KeyStroke> keys = acceptedKeys(s);
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

QString pictureJump(const Step& s, int k)
{
    const QString jump = k >= 1 && k <= 6 ? s.slotJump(k) : QString();
    return isJump(jump) ? jump : QString();
}

std::vector<Completion> ways(const Step& s)
{
    const Acceptance a = acceptance(s);
    std::vector<Completion> ways;
    if (a.action) {
        // For a Menu step, a.action implies that a.menus is not empty, so front() is always valid
        // here.
        const QString jump = s.kind() == ActionKind::Menu ? a.menus.front().path.jump : actionJump(s);
        // An empty jump from the rule is stored as "0", which means advance.
        ways.push_back({Way::Action, 0, isJump(jump) ? jump : QStringLiteral("0")});
    }
    if (a.secondTarget && secondTargetPressAdvances(s))
        ways.push_back({Way::SecondPress, 0, QStringLiteral("0")});
    for (int k = 1; k <= 6; ++k)
        if (pictureShown(s, k) && !pictureJump(s, k).isEmpty())
            ways.push_back({Way::Picture, k, pictureJump(s, k)});
    if (a.mainTarget && mainReleaseJumps(s)) ways.push_back({Way::MainRelease, 0, s.mainJump()});
    if (a.secondTarget && isJump(s.auxJump())) ways.push_back({Way::SecondRelease, 0, s.auxJump()});
    // A single Key entry stands for every accepted key; a key never jumps.
    if (!a.keys.empty()) ways.push_back({Way::Key, 0, QStringLiteral("0")});
    return ways;
}

Completion completion(const Step& s, int step)
{
    const std::vector<Completion> all = ways(s);
    if (all.empty()) return {};
    // The action rule, when doable, is always first in ways and is taken whatever its jump leads
    // to.
    if (all.front().way == Way::Action) return all.front();
    for (const Completion& c : all)
        if (leadsTo(c, step) > step) return c;
    // When every way leads back or stays at the same step, the first way is taken anyway.
    return all.front();
}

} // namespace steps
