/*
 * Implements the step library's readers of action codes, jump characters, menu ids and tab
 * characters, plus the Step members too long for the header. actionKind is the hub: it classifies
 * a code by the number actionNumber reads, and popupCodeOf, typedTextPrompt and typedTextHint each
 * begin by asking it, so moving a range there changes all of them. jumpStep turns a jump character
 * into a step number, and jumpIn checks that number against the block's record count. menuPathIn
 * cuts a fixed-column target slot into a MenuPath, and Step::menuPath feeds it from targetC or
 * targetA.
 */
#include "steps/step.h"

#include "common/numbers.h"
#include "steps/tab_templates.h"

namespace steps {

int actionNumber(const QString& code)
{
    // A list code's tail is a line, not an action number, so it reads 0 to keep it out of every
    // numeric range below.
    if (code.startsWith(QLatin1Char('L'))) return 0;
    // A number too large for 16 bits also reads 0, so such a code falls to ActionKind::None.
    return common::FieldNumber(code).value_or(0);
}

ActionKind actionKind(const QString& code)
{
    if (code.startsWith(QLatin1Char('L'))) return ActionKind::List;
    const int n = actionNumber(code);
    if (n == 1 || n == 4 || n == 30) return ActionKind::Click;
    if (n == 2) return ActionKind::DoubleClick;
    if (n == 3) return ActionKind::RightClick;
    if (n >= 20 && n <= 29) return ActionKind::Typing;
    if (n >= 40 && n <= 49) return ActionKind::Band;
    if (n >= 50 && n <= 59) return ActionKind::Drag;
    // 6000 falls in this range and is a pop-up pick; the key range starts at 6001.
    if (n >= 3000 && n <= 6000) return ActionKind::PopupPick;
    if (isKeyCode(n)) return ActionKind::Key;
    if (n == 7000) return ActionKind::Menu;
    // 8005 is in neither half, and 8100-8999 starts above it, so 8005 falls to None.
    if ((n >= 8001 && n <= 8004) || (n >= 8006 && n <= 8009)) return ActionKind::ImageDrag;
    // This must come before the 8100-8999 test, whose range contains 8888; swapped, 8888 would
    // become a pop-up pick.
    if (n == 8888) return ActionKind::Auto;
    if (n >= 8100 && n <= 8999) return ActionKind::PopupPick;
    if (n >= 9000 && n <= 9998) return ActionKind::Hint;
    if (n == 9999) return ActionKind::Terminal;
    return ActionKind::None;
}

int popupCodeOf(const QString& code)
{
    if (actionKind(code) != ActionKind::PopupPick) return 0;
    const int n = actionNumber(code);
    // The upper range maps down onto 6100-6999, e.g. 8150 opens pop-up 6150.
    return n >= 8100 ? n - 2000 : n;
}

bool isKeyCode(int n)
{
    return n >= 6001 && n <= 6999;
}

bool isPointing(ActionKind kind)
{
    // Every kind not listed here, List and Typing included, counts as pointing.
    switch (kind) {
    case ActionKind::None:
    case ActionKind::Key:
    case ActionKind::Auto:
    case ActionKind::Terminal:
        return false;
    default:
        return true;
    }
}

std::optional<TypedTextPrompt> typedTextPrompt(const QString& code, bool demonstration)
{
    // Stored as UTF-8 bytes; typedTextHint converts the words with fromUtf8.
    static constexpr const char* Input = "输入 ";
    if (actionKind(code) != ActionKind::Typing) return std::nullopt;
    const int n = actionNumber(code);
    // Code 25 has words only on the candidate's desktop; in the demonstration it falls through to
    // nullopt.
    if (n == 20 || n == 21 || n == 27 || (n == 25 && !demonstration))
        return TypedTextPrompt{Input, "", false};
    if (n == 22) return TypedTextPrompt{Input, " 并按回车键或点红色方框处", true};
    if (n == 24) return TypedTextPrompt{Input, " 并按回车键", false};
    if (n == 23) return TypedTextPrompt{"请选中 ", "", false};
    if (n == 26) return TypedTextPrompt{Input, " 并点击红色方框处", true};
    // Code 28 has words only in the demonstration; code 29 never has any.
    if (n == 28 && demonstration)
        return TypedTextPrompt{"在单元格或编辑栏中输入 ", " 并按回车键或点编辑区或点“√”", true};
    return std::nullopt;
}

QString typedTextHint(const QString& code, QString hint, bool demonstration)
{
    if (actionKind(code) != ActionKind::Typing) return hint;
    // The replacement happens for every typed-text code, even one with no prompt words, so "a|b"
    // always becomes "a或  b".
    hint.replace(QLatin1Char('|'), QStringLiteral("或  "));
    const std::optional<TypedTextPrompt> p = typedTextPrompt(code, demonstration);
    if (!p) return hint;
    return QString::fromUtf8(p->before) + hint + QString::fromUtf8(p->after);
}

int jumpStep(const QString& jump)
{
    if (jump.isEmpty() || jump == QLatin1String("0")) return 0;
    const std::optional<qint16> value = common::FieldNumber(jump);
    // A number too large for 16 bits names no jump.
    if (!value) return 0;
    // A nonzero leading number is the step itself: "5" gives 5.
    if (*value != 0) return *value;
    // A text that reads 0 but is not "0" is looked up by its first letter: "A" gives 0+1+9 = 10
    // and "C" gives 12. A character outside A-Z gives -1+1+9 = 9.
    return int(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ").indexOf(jump.left(1))) + 1 + 9;
}

bool jumpInBlock(int step, int count)
{
    // With count 0 only the lower bound applies. Step 12 is in with count 0, but past the block
    // with count 10.
    return step >= 1 && (count == 0 || step <= count);
}

Jump jumpIn(const QString& jump, int count)
{
    const int n = jumpStep(jump);
    if (n == 0) return {};
    return {jumpInBlock(n, count) ? Jump::Outcome::ToStep : Jump::Outcome::PastBlock, n};
}

int hotSpotOf(const QString& menuId)
{
    const int last = common::FieldNumber(menuId.right(1)).value_or(0);
    // A "Z" id adds its last digit to 100, so "Z3" gives 103.
    if (menuId.startsWith(QLatin1Char('Z'))) return 100 + last;
    const int n = common::FieldNumber(menuId).value_or(0);
    // A letter-led id such as "S2" reads 0 as a whole and falls back to its last character.
    return n != 0 ? n : last;
}

QString menuIdOf(int n, QChar appLetter)
{
    // Only the units digit survives, so 103 and 113 both give "Z3", which hotSpotOf reads back as
    // 103.
    if (n >= 100) return QStringLiteral("Z") + QString::number(n % 10);
    // The text is cut to two characters: letter 'A' with 3 gives "A3", but with 84 gives "84",
    // dropping the letter. With no letter, 3 gives "3".
    return ((appLetter.isNull() ? QString() : QString(appLetter)) + QString::number(n)).right(2);
}

int tabNumber(QChar c)
{
    if (c.isDigit()) return c.digitValue();
    // Lowercase letters and letters past 'D' read 0, like any other character.
    if (c >= u'A' && c <= u'D') return 10 + (c.unicode() - u'A');
    return 0;
}

bool Step::tabChange() const
{
    const QChar letter = tabLetter();
    // The ASCII check keeps a wide character from narrowing into an unrelated template byte. The
    // raw tab characters are compared, so '0' and 'X' differ even though both read 0.
    return hasTabs() && letter.unicode() < 128 && !desktop::tabTemplate(char(letter.unicode())).empty() &&
           at(col::TabSpec + 2) != at(col::TabSpec + 3);
}

std::optional<MenuPick> Step::menuPick() const
{
    const QString t = targetB();
    // A text shorter than three characters cannot hold the letter and a two-character id. A short
    // row or picture reads 0 or empty through mid.
    if (t.size() < 3 || t.at(0) != u'D') return std::nullopt;
    // For "DA302x1234", this gives menu id "A3", row 2 and picture "1234".
    return MenuPick{t.mid(1, 2), common::FieldNumber(t.mid(3, 2)).value_or(0), t.mid(6, 4)};
}

MenuPath Step::menuPath() const
{
    return menuPathIn(is(col::TargetC, 'H') ? targetC() : targetA());
}

MenuPath menuPathIn(const QString& t)
{
    MenuPath p;
    // Index 0 is the kind letter. "HA3010203B" gives menu id "A3", rows 1, 2 and 3, and jump "B".
    p.menuId = t.mid(1, 2);
    p.row1 = common::FieldNumber(t.mid(3, 2)).value_or(0);
    p.row2 = common::FieldNumber(t.mid(5, 2)).value_or(0);
    p.row3 = common::FieldNumber(t.mid(7, 2)).value_or(0);
    p.jump = t.mid(9, 1);
    // A slot too short to hold a jump character gets "0", which jumpStep reads as no jump.
    if (p.jump.isEmpty()) p.jump = QStringLiteral("0");
    return p;
}

} // namespace steps
