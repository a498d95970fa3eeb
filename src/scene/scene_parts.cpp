// The scene parts shared by the candidate's desktop and the demonstration desktop.
#include "scene/scene_parts.h"

#include "common/drill_state.h"
#include "common/naming.h"
#include "common/numbers.h"
#include "common/record.h"
#include "common/scale.h"
#include "common/text_file.h"
#include "platform/app.h"
#include "platform/picture.h"
#include "steps/completion.h"
#include "steps/desk_pictures.h"
#include "steps/question_block.h"
#include "steps/step_file.h"
#include "steps/tabs.h"

using namespace platform;

namespace scene {

namespace {

// The list's frame: a greyish blue (&HB99D7F).
constexpr long ListFrameColour = 0xB99D7F;

// Edit-field fonts and colours by format digit; a digit without an entry leaves the value.
std::optional<QString> formatFont(int digit)
{
    // Digits 0 to 4 index this table and 9 gives Fixedsys; 5 to 8 and any other digit give
    // nothing, so the caller keeps the current font.
    static const char* const fonts[] = {"宋体", "Times New Roman", "黑体", "楷体_GB2312", "隶书"};
    if (digit >= 0 && digit <= 4) return QString::fromUtf8(fonts[digit]);
    if (digit == 9) return QStringLiteral("Fixedsys");
    return std::nullopt;
}

std::optional<long> formatBackColor(int digit)
{
    constexpr long colours[] = {0xFFFFFF, 0xFF0000, 0xFF,     0xC0C0C0, 0xAAA9FF,
                                0xD6D5FF, 0x18000,  0xB3B2CC, 0xE0E3BA, 0xE1FFFF};
    // One colour for each digit 0 to 9, passed on as it stands; any other digit gives nothing and
    // the back colour is left.
    if (digit >= 0 && digit <= 9) return colours[digit];
    return std::nullopt;
}

// The answer-text entry named by a 3-character field, from its fourth character; an empty text
// when the file cannot give it.
QString entryNamed(const QString& lineField, const QString& txtPath)
{
    // A missing entry becomes an empty string, so a hint or edit field shows nothing instead of
    // failing.
    return common::readTextEntryNamed(txtPath, lineField).line.value_or(QString());
}

} // namespace

void prefetchNextSteps(int question, int step)
{
    const auto& d = common::drill();
    // Nothing is prefetched for a question the drill variables do not hold.
    if (!common::DrillVars::holds(question)) return;
    QStringList pictures;
    const auto add = [&](int q, int s) {
        const std::optional<QString> line = steps::questionRecord(q, s);
        // A record that cannot be read adds no paths; the other records are still gathered.
        if (!line) return;
        const steps::Step rec(*line);
        pictures << common::pictureFile(d.dataPath, rec.background(), d.dataExt);
        for (int k = 1; k <= 6; ++k)
            pictures << common::pictureFile(d.dataPath, rec.slotCode(k), d.dataExt);
    };
    // Question 3 at step 5, with tmCount 10, gathers steps 6 and 7 of question 3 and steps 1 and 2
    // of question 4: up to four records of seven pictures each.
    add(question, step + 1);
    add(question, step + 2);
    // The last question has no next one, so only its own next two steps are gathered.
    if (question < d.tmCount) {
        add(question + 1, 1);
        add(question + 1, 2);
    }
    platform::prefetchPictures(pictures);
}

void parkTabLabels(LabelArray& tabs)
{
    const double sx = common::scaleX(), sy = common::scaleY();
    // All fourteen tab labels, 0 to 13, are shrunk to 1 by 1 just off the top-left corner with no
    // caption; tabDialog later moves only the ones its layout uses.
    for (int i = 0; i <= 13; ++i) {
        Label& l = tabs(i);
        l.setHeight(1);
        l.setWidth(1);
        l.setLeft(-1 * sx);
        l.setTop(-1 * sy);
        l.setCaption(QString());
    }
}

namespace {

// A control placed by a RectSpec's numbers, design twips scaled, in the order Left, Top, Width,
// Height; a number that does not fit leaves its property as it was.
void placeBy(Control& c, const steps::Step::Numbers& at)
{
    const double sx = common::scaleX(), sy = common::scaleY();
    // Each number is applied on its own: left 1200 with scale 1.25 gives Left 1500, while a
    // missing width leaves Width as the last step set it.
    if (auto v = at.left) c.setLeft(*v * sx);
    if (auto v = at.top) c.setTop(*v * sy);
    if (auto v = at.width) c.setWidth(*v * sx);
    if (auto v = at.height) c.setHeight(*v * sy);
}

QString initialEditText(const steps::Step& step, const QString& txtPath)
{
    // Only the text before the first '|' is used: "abc|def" gives "abc", and a text without '|' is
    // kept whole.
    return entryNamed(step.textLine(), txtPath).section(QLatin1Char('|'), 0, 0);
}

void applyEditFormat(const steps::Step& format, TextBox& text1, std::optional<long> fourthColour)
{
    const double sx = common::scaleX();
    // Reset to left first, so a right or centred alignment from an earlier step does not carry
    // over when the code is neither R nor M.
    text1.setAlignment(vbLeftJustify);
    const QString align = format.alignCode();
    if (align == QLatin1String("R") || align == QLatin1String("r")) text1.setAlignment(vbRightJustify);
    if (align == QLatin1String("M") || align == QLatin1String("m")) text1.setAlignment(vbCenter);
    // The size comes in tenths of a point: 105 gives 10.5, times scale 1.2 gives 12.6; a zero size
    // becomes 9 points before scaling.
    if (auto tenths = format.fontTenths()) {
        double size = *tenths / 10.0;
        if (size == 0) size = 9;
        text1.setFontSize(size * sx);
    }
    // The digit is a bit set: 1 bold, 2 italic, 4 underline, so 5 gives bold and underline; a
    // digit outside 0 to 7 leaves all three as they were.
    if (auto style = format.styleDigit(); style && *style >= 0 && *style <= 7) {
        text1.setFontBold(*style & 1);
        text1.setFontItalic(*style & 2);
        text1.setFontUnderline(*style & 4);
    }
    if (auto f = format.fontDigit())
        if (auto font = formatFont(*f)) text1.setFontName(*font);
    // Digits 0 to 2 take this table; 3 takes the caller's fourth colour only when one is given;
    // any other digit leaves the fore colour.
    if (auto f = format.colourDigit()) {
        constexpr long colours[] = {0x0, 0xFF0000, 0xFF};
        if (*f >= 0 && *f <= 2) text1.setForeColor(colours[*f]);
        if (*f == 3 && fourthColour) text1.setForeColor(*fourthColour);
    }
    if (auto f = format.backDigit())
        if (auto c = formatBackColor(*f)) text1.setBackColor(*c);
}

} // namespace

void showEditField(const steps::Step& step, const QString& txtPath, TextBox& text1, TextBox& text2,
                   const EditLook& look)
{
    // With a zero leading number both fields are hidden and nothing else is reset, so their text,
    // place and format stay as the last step left them.
    if (!common::leadingNumberNonZero(step.editRect())) {
        text1.setVisible(false);
        text2.setVisible(false);
        return;
    }
    text1.setVisible(true);
    placeBy(text1, step.editNumbers());
    const QString text = initialEditText(step, txtPath);
    text1.setText(text);
    // Focus is set before the selection, so the caret or selection is laid on the focused field.
    text1.SetFocus();
    // With caretAfterText the caret sits after "abc" (start 3, length 0); otherwise all of "abc"
    // is selected (start 0, length 3).
    text1.setSelStart(look.caretAfterText ? int(text.size()) : 0);
    text1.setSelLength(look.caretAfterText ? 0 : int(text.size()));
    // Formatting comes after the text is set, so the alignment and fonts apply to the new text.
    applyEditFormat(step, text1, look.fourthColour);
}

std::optional<QString> placeHint(const steps::Step& step, Label& hint, const QString& txtPath)
{
    const double sx = common::scaleX(), sy = common::scaleY();
    // An all-zero position returns before the hint is touched: its place and caption stay from the
    // earlier step.
    if (step.hintPos() == QLatin1String("0000000000")) return std::nullopt;
    if (auto v = step.hintLeft()) hint.setLeft(*v * sx);
    if (auto v = step.hintTop()) hint.setTop(*v * sy);
    const QString lineField = step.hintLine();
    // Position has already been applied, so a "000" line moves the hint but empties its caption.
    if (lineField == QLatin1String("000")) {
        hint.setCaption(QString());
        return std::nullopt;
    }
    const QString text = entryNamed(lineField, txtPath);
    hint.setCaption(text);
    // The text is returned so the caller can reuse it, for example as tabDialog's tabHint.
    return text;
}

void placeMainTarget(const steps::Step& step, Label& label1, Shape& shape1, int& width, int& height)
{
    const double sx = common::scaleX(), sy = common::scaleY();
    // Starting from 1 by 1 means a width or height the record lacks does not keep an earlier
    // step's size.
    label1.setHeight(1);
    label1.setWidth(1);
    const steps::Step::Numbers at = step.mainNumbers();
    const bool none = step.mainRect() == QLatin1String("00000000000000000000");
    if (!none) {
        label1.setVisible(true);
        if (auto v = at.left) label1.setLeft(*v * sx);
        if (auto v = at.top) label1.setTop(*v * sy);
        if (auto v = at.width) {
            // width and height are written back only when the record gives them, so the caller's
            // values otherwise stay from before.
            width = *v;
            label1.setWidth(width * sx);
        }
        if (auto v = at.height) {
            height = *v;
            if (height == 0) {
                // A zero height lets the label size itself, though the rule below then forces it
                // back to 1 by 1 and hides the frame.
                label1.setAutoSize(true);
            } else {
                label1.setAutoSize(false);
                label1.setHeight(height * sy);
            }
        }
    } else {
        label1.setVisible(false);
        shape1.setVisible(false);
    }
    // Decided on this record's own Height, never on one an earlier step left in `height`.
    if (none || at.height.value_or(0) == 0) {
        label1.setHeight(1);
        label1.setWidth(1);
        shape1.setVisible(false);
    }
    // The frame follows the label's final rectangle on every path, visible or not.
    shape1.Move(label1.Left(), label1.Top(), label1.Width(), label1.Height());
}

void placeSecondTarget(const steps::Step& step, Label& label4, Shape& shape4)
{
    // Shown or not, label4's visibility is only ever set to true here; when parked, its Top stays
    // where it was.
    if (steps::secondTargetShown(step)) {
        label4.setVisible(true);
        placeBy(label4, step.auxNumbers());
    } else {
        // Parked in real twips, out of reach; the render never hides it.
        label4.setWidth(1);
        label4.setHeight(1);
        label4.setLeft(-1);
    }
    // Shape4 tracks label4 on both paths.
    shape4.Move(label4.Left(), label4.Top(), label4.Width(), label4.Height());
}

void showOverlaySlots(const steps::Step& step, const Slots& slots)
{
    const double sx = common::scaleX(), sy = common::scaleY();
    for (int k = 1; k <= 6; ++k) {
        Control& image = *slots.images[k - 1];
        const QString code = step.slotCode(k);
        // "000000" hides a slot; slot 6 is also hidden when it has no code at all.
        if (code == QLatin1String("000000") || (k == 6 && code.isEmpty())) {
            image.setVisible(false);
            continue;
        }
        const steps::Step::Numbers at = step.slotNumbers(k);
        const std::optional<qint16> left = at.left, top = at.top;
        if (left) image.setLeft(*left * sx);
        if (top) image.setTop(*top * sy);
        // The hook gets the design values before scaling, and is called even when neither number
        // is present.
        if (slots.placed) slots.placed(k, left, top);
        // "888888" still moves and shows the slot but keeps the picture it already has.
        if (code != QLatin1String("888888") && slots.load) slots.load(k, code);
        image.setVisible(true);
    }
}

void typedTextPrompts(const QString& code, Label& hint, Shape& shape1, TextBox& text1, bool demonstration)
{
    // Codes that are not typing return at once and leave the hint, frame and field as they are.
    if (steps::actionKind(code) != steps::ActionKind::Typing) return;
    shape1.setVisible(false);
    const std::optional<steps::TypedTextPrompt> prompt = steps::typedTextPrompt(code, demonstration);
    if (!prompt) {
        // Without a prompt only the caption is rewritten; Shape1 stays hidden.
        hint.setCaption(steps::typedTextHint(code, hint.Caption(), demonstration));
        return;
    }
    // Clearing the selection leaves no selected text for the prompt to cover.
    text1.setSelLength(0);
    // The frame returns only for a framed prompt whose hint is showing.
    shape1.setVisible(prompt->framed && hint.Visible());
    hint.setCaption(steps::typedTextHint(code, hint.Caption(), demonstration));
}

void setUpList(const steps::Step& step, const QString& txtPath, const ListParts& parts)
{
    const double sx = common::scaleX(), sy = common::scaleY();
    ListBox& list = *parts.list;
    Label& display = *parts.display;
    // A step that is not a list hides the list and bars and empties the display, but leaves Text1
    // alone.
    if (step.kind() != steps::ActionKind::List) {
        list.setVisible(false);
        for (PictureBox* b : parts.bars)
            b->setVisible(false);
        display.setCaption(QString());
        return;
    }
    list.setVisible(true);
    for (PictureBox* b : parts.bars)
        b->setVisible(true);
    TextBox& text1 = *parts.text1;
    // The list takes Text1's rectangle and Text1 is hidden, so the list stands where the edit
    // field would.
    list.Move(text1.Left(), text1.Top(), text1.Width(), text1.Height());
    text1.setVisible(false);
    // The four bars frame the list, one design pixel thick.
    const double left = list.Left(), top = list.Top(), width = list.Width(), height = list.Height();
    const double barWidth = 15 * sx, barHeight = 15 * sy;
    parts.bars[0]->Move(left, top, barWidth, height);
    // A list at Left 1000 and Width 3000 with scale 1 puts the right bar at 3985, inside the
    // list's edge.
    parts.bars[1]->Move(left + width - barWidth, top, barWidth, height);
    parts.bars[2]->Move(left, top, width, barHeight);
    parts.bars[3]->Move(left, top + height - barHeight, width, barHeight);

    QString line;
    if (auto n = step.listLine()) {
        const common::LineResult r = common::readLineOrLast(txtPath, *n);
        // Without a line number, or a line that cannot be read, the text stays empty.
        if (r.line) line = common::entryText(*r.line);
    }
    list.Clear();
    // Each '|' part is one item: "a|b|c" gives three items, and an empty text gives a single empty
    // item.
    for (const QString& item : line.split(QLatin1Char('|')))
        list.AddItem(item);
    if (auto first = step.firstEntry()) list.setListIndex(*first);
    // The display shows the selected item's text and takes the list's width.
    display.setCaption(list.List(list.ListIndex()));
    display.setWidth(list.Width());
}

void tabDialog(const steps::Step& step, const TabParts& parts, TabState& state, int mainWidth, int mainHeight,
               const QString& tabHint)
{
    const double sx = common::scaleX(), sy = common::scaleY();
    LabelArray& labels = *parts.labels;
    Label& label1 = *parts.label1;
    auto frameOn = [&parts](const Label& l) { parts.shape1->Move(l.Left(), l.Top(), l.Width(), l.Height()); };
    auto move = [](Label& l, const steps::Rect& r) { l.Move(r.left, r.top, r.width, r.height); };

    // A letter that names no template lays out no tab dialog: another question's template would
    // put its tabs and its "choose a tab" hint over this step's picture.
    const QString tpl = steps::tabTemplateText(step.tabLetter());
    // Both a tab flag and a template text are needed; either missing skips to framing Label1
    // alone.
    const bool tabs = step.hasTabs() && !tpl.isEmpty();
    if (tabs) {
        const int shown = step.tabShown();
        state.expected = step.tabExpected();
        state.slot = step.tabSlot();
        parts.hint->setCaption(steps::chooseTabHint(state.expected));
        state.tpl = tpl;

        // Only slots 1 to 5 give a page origin; any other slot keeps the page position from the
        // last tab step.
        if (state.slot >= 1 && state.slot <= 5) {
            Image& overlay = *parts.overlays[size_t(state.slot - 1)];
            // The page origin is the overlay's scaled place, rounded half to even (1234.5 gives
            // 1234).
            state.pageLeft = int(common::roundHalfEven(overlay.Left()));
            state.pageTop = int(common::roundHalfEven(overlay.Top()));
            // The page picture is loaded only when a tab other than the expected one is shown; the
            // step's own picture already shows the expected page.
            if (shown != state.expected && parts.loadPage)
                parts.loadPage(overlay, steps::tabPage(state.tpl, shown));
        }

        const steps::TabLayout layout =
            steps::layoutTabs(state.tpl, shown, sx, sy, state.pageLeft, state.pageTop);
        state.count = layout.count;
        state.row = layout.row;
        // Label 0 is included and is laid out by the tabs too, unless a back button replaces it
        // below.
        for (int i = 0; i <= std::min(layout.count, steps::TabLabels - 1); ++i) {
            move(labels(i), layout.labels[size_t(i)]);
            labels(i).setCaption(QString());
        }

        if (shown == state.expected) {
            // The main target gets back the design size placeMainTarget read, since a wrong tab
            // had shrunk it, and its hint replaces the "choose a tab" hint.
            label1.setWidth(mainWidth * sx);
            label1.setHeight(mainHeight * sy);
            parts.hint->setCaption(tabHint);
            frameOn(label1);
        } else {
            // Out of reach until the expected tab is chosen; the frame marks that tab.
            label1.setWidth(1);
            label1.setHeight(1);
            frameOn(labels(state.expected));
        }
    } else {
        frameOn(label1);
    }

    if (step.hasBack()) {
        // The back button is placed after the tabs, so it takes label 0 over any tab layout.
        state.backKey = step.backKey();
        move(labels(0), steps::backButton(step, sx, sy));
        labels(0).setCaption(QString());
    } else {
        // "NONO" is stored when the step has no back button.
        state.backKey = QStringLiteral("NONO");
    }
    // As the back button it lies unseen over the button drawn in the dialog; elsewhere it is the
    // list's white display.
    labels(0).setBackStyle(tabs || step.hasBack() ? vbTransparent : vbOpaque);
}

void tabRows(LabelArray& labels, const TabState& state)
{
    steps::TabLayout layout;
    // Built from the labels' current places and the state tabDialog saved, so this needs tabDialog
    // to have run for the same step.
    layout.count = state.count;
    for (int i = 1; i <= std::min(state.count, steps::TabLabels - 1); ++i)
        layout.labels[size_t(i)] = {labels(i).Left(), labels(i).Top(), labels(i).Width(), labels(i).Height()};
    // placeRows works out new tops only, so Left, Width and Height come back as they went in.
    steps::placeRows(layout, state.tpl, state.row, common::scaleY(), state.pageTop);
    // Label 0 is skipped, so the back button or the list's display is not moved.
    for (int i = 1; i <= std::min(state.count, steps::TabLabels - 1); ++i)
        labels(i).setTop(layout.labels[size_t(i)].top);
}

QString cursorFile(const QString& nn)
{
    // A code isSafeCode rejects gives an empty name; otherwise code "05" names ico05.CUR in the
    // application folder.
    if (!common::isSafeCode(nn)) return {};
    return common::joinPath(app::path(), QStringLiteral("ico") + nn + QStringLiteral(".CUR"));
}

void targetPointer(const steps::Step& step, Label& target, bool dragPointer)
{
    const QChar kind = step.cursorKind();
    // 'S' takes the record's cursor number as the pointer and overrides dragPointer.
    if (kind == u'S') {
        target.setMousePointer(step.cursorNumber());
    } else if (kind == u'M' || dragPointer) {
        target.setMousePointer(99);
        // Pointer 99 is set first; if the cursor file cannot be loaded the icon keeps its earlier
        // picture.
        if (auto cursor = loadPicture(cursorFile(step.cursorCode()))) target.setMouseIcon(*cursor);
    } else {
        target.setMousePointer(0);
    }
}

void frameShape(Shape& shape, long colour, int width)
{
    // All five properties are set on each call, so a frame reused from another look takes this one
    // completely, with a see-through inside.
    shape.setShape(vbShapeRectangle);
    shape.setBorderColor(colour);
    shape.setBorderWidth(width);
    shape.setBorderStyle(vbBSSolid);
    shape.setFillStyle(vbFSTransparent);
}

void hintLineBreaks(Label& hint)
{
    QString caption = hint.Caption();
    // Every '|' becomes a line break: "Click|here" shows as two lines. renderPhases does this
    // last, after every phase has set the caption.
    caption.replace(QLatin1Char('|'), QStringLiteral("\r\n"));
    hint.setCaption(caption);
}

void shrinkTargetsForPictureDrag(const steps::Step& step, Label& label1, Label& label4)
{
    // Targets that take the pointer are left alone; otherwise both shrink to 1 by 1 in place,
    // keeping their Left and Top.
    if (steps::targetsTakePointer(step)) return;
    for (Label* l : {&label1, &label4}) {
        l->setWidth(1);
        l->setHeight(1);
    }
}

bool windowShown(const steps::Step& step)
{
    static const QString windowLetters = QStringLiteral("ABCDEFGO");
    const QChar letter = step.appLetter();
    // A missing letter, one outside A to G and O, or window code "EE" gives false: 'B' with "EE"
    // shows no window.
    return !letter.isNull() && windowLetters.contains(letter) && step.winCode() != QLatin1String("EE");
}

void hideEditParts(std::initializer_list<TextBox*> fields, ListBox& list,
                   const std::array<PictureBox*, 4>& bars)
{
    for (TextBox* t : fields) {
        t->setVisible(false);
        // Borders are removed as the fields are hidden, so a later step that shows them starts
        // without a border.
        t->setBorderStyle(0);
    }
    list.setVisible(false);
    for (PictureBox* p : bars) {
        p->setBorderStyle(0);
        // The bars get the frame colour here, so setUpList only has to move and show them.
        p->setBackColor(ListFrameColour);
        p->setVisible(false);
    }
}

} // namespace scene
