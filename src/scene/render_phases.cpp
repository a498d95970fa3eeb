// The render phases that work alike on both desktops.
#include "scene/render_phases.h"

#include "common/scale.h"
#include "steps/completion.h"
#include "steps/menu_tables.h"

using namespace platform;

namespace scene {

void teachingAids(bool teaching, Label& hint, Shape& shape1, Shape& shape2, Shape& shape4)
{
    // The one flag sets all four controls alike, so teaching shows the hint and the three frames
    // together, and any other mode hides them together.
    for (Control* c : std::initializer_list<Control*>{&hint, &shape1, &shape2, &shape4})
        c->setVisible(teaching);
}

void lastFrameRule(const Label& label1, Shape& shape1, Shape& shape2, const Label& hint)
{
    // Shape1 is only ever hidden here, never shown, so a frame an earlier phase hid stays hidden
    // even over a tall, visible target.
    if (label1.Height() <= 10 || !label1.Visible()) shape1.setVisible(false);
    // Shape2 copies the hint's visibility as the earlier phases left it.
    shape2.setVisible(hint.Visible());
}

void overlayField(const QString& code, TextBox& text1, TextBox& text2)
{
    const std::optional<steps::TypedText> typed = steps::typedText(code);
    // No typed text and a first-field step take the same path: Text2 is hidden and Text1 keeps
    // whatever visibility earlier phases gave it.
    if (!typed || typed->field != steps::TypedText::Field::Second) {
        text2.setVisible(false);
        return;
    }
    text2.setText(text1.Text());
    text2.setLeft(text1.Left());
    text2.setTop(text1.Top());
    text2.setHeight(text1.Height());
    text2.setWidth(text1.Width());
    text2.setVisible(true);
    text1.setVisible(false);
}

bool typesIntoCell(const QString& code)
{
    const std::optional<steps::TypedText> typed = steps::typedText(code);
    // A code without typed text gives false.
    return typed && typed->secondRelease;
}

void myComputerPane(const steps::Step& step, Control& pane)
{
    // Only an exact upper-case 'P' shows the pane; any other letter, or none, hides it.
    pane.setVisible(step.paneLetter() == u'P');
}

void placeMenuBar(const steps::Step& step, Control& box, LabelArray& titles, bool titlesOnForm)
{
    const double sx = common::scaleX(), sy = common::scaleY();
    const menus::Offset at = menus::menuBarPlace(step);
    box.Move(at.x * sx, at.y * sy);
    // Without an application letter only the box moves; the titles keep their last places.
    if (step.appLetter().isNull()) return;
    // On the form the box's new Left and Top are added to each title, so titles land over the box:
    // box at 600, 300 puts a title offset 40, 10 at 640, 310.
    const menus::Offset offset = titlesOnForm ? menus::Offset{box.Left(), box.Top()} : menus::Offset{};
    const auto boxes = menus::menuTitles(step.appLetter(), sx, sy, offset);
    if (!boxes) return;
    for (int i = menus::FirstTitleHotSpot; i <= menus::LastTitleHotSpot; ++i) {
        const menus::Box& b = (*boxes)[size_t(i)];
        titles(i).Move(b.left, b.top, b.width, b.height);
    }
}

} // namespace scene
