/*
 * Drives forms through Qt's test tools as a user would. Mouse and key helpers take positions in
 * the platform's units, convert them to pixels of the form's host widget, and send events to its
 * window or focus widget, failing the test instead of sending when the form has no target.
 * PaintLog records paint events of all widgets through an application-wide event filter.
 * ModalScript and PopupScript install themselves as the platform's modal hook and pop-up service
 * for their lifetime, answer from a queue in order, restore what was installed before, and fail
 * the test for answers left unused. TempProgramFolder and FormsReset undo the program path and the
 * forms when they go out of scope.
 */
#include "support/kit.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/event_bridge.h"
#include "platform/form_window.h"
#include "platform/keys.h"
#include "platform/units.h"

namespace testkit {

namespace {

// Gives the window that mouse events go to; a form that is not shown fails the test and yields
// null, so each caller skips its event.
QWindow* windowOf(platform::Form& f)
{
    QWidget* w = f.hostWidget();
    if (!w || !w->isVisible()) {
        ADD_FAILURE() << "form " << f.Name().toStdString() << " is not shown";
        return nullptr;
    }
    return w->windowHandle();
}

// Rounds through platform::toPixelsX/Y, the conversion that centreOf and bareSpotOf reverse with
// fromPixelsX/Y.
QPoint px(double x, double y)
{
    return QPoint(platform::toPixelsX(x), platform::toPixelsY(y));
}

// Button numbers are 1, 2 and 4; any other value, such as 0 or 3, gives the left button.
Qt::MouseButton qtButton(int button)
{
    switch (button) {
    case 2:
        return Qt::RightButton;
    case 4:
        return Qt::MiddleButton;
    default:
        return Qt::LeftButton;
    }
}

// Unlike the mouse helpers, keys need the form only loaded, not shown; with nothing focused the
// host widget itself takes the key.
QWidget* keyTarget(platform::Form& f)
{
    QWidget* w = f.hostWidget();
    if (!w) {
        ADD_FAILURE() << "form " << f.Name().toStdString() << " is not loaded";
        return nullptr;
    }
    QWidget* focus = w->focusWidget();
    return focus ? focus : w;
}

} // namespace

void press(platform::Form& f, double x, double y, int button, int shift)
{
    if (QWindow* w = windowOf(f))
        QTest::mousePress(w, qtButton(button), platform::modifiersOf(shift), px(x, y));
}

void release(platform::Form& f, double x, double y, int button, int shift)
{
    if (QWindow* w = windowOf(f))
        QTest::mouseRelease(w, qtButton(button), platform::modifiersOf(shift), px(x, y));
}

void move(platform::Form& f, double x, double y)
{
    if (QWindow* w = windowOf(f)) QTest::mouseMove(w, px(x, y));
}

void click(platform::Form& f, double x, double y, int button, int shift)
{
    if (QWindow* w = windowOf(f))
        QTest::mouseClick(w, qtButton(button), platform::modifiersOf(shift), px(x, y));
}

void rightClick(platform::Form& f, double x, double y, int shift)
{
    click(f, x, y, 2, shift);
}

void dblClick(platform::Form& f, double x, double y, int shift)
{
    if (QWindow* w = windowOf(f))
        QTest::mouseDClick(w, Qt::LeftButton, platform::modifiersOf(shift), px(x, y));
}

// The path is split into `steps` equal moves: from (0,0) to (100,0) with steps 4 the moves land at
// x 25, 50, 75 and 100, and the release repeats the end point; with steps 0 no move is sent.
void drag(platform::Form& f, double x1, double y1, double x2, double y2, int button, int shift, int steps)
{
    QWindow* w = windowOf(f);
    if (!w) return;
    QTest::mousePress(w, qtButton(button), platform::modifiersOf(shift), px(x1, y1));
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        QTest::mouseMove(w, px(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t));
    }
    QTest::mouseRelease(w, qtButton(button), platform::modifiersOf(shift), px(x2, y2));
}

// Built by hand because the move must carry the held buttons: each of the bits 1, 2 and 4 in
// `buttons` is mapped through qtButton, so 5 holds left and middle, while the event's own button
// stays NoButton.
void moveHeld(platform::Form& f, double x, double y, int buttons, int shift)
{
    QWindow* w = windowOf(f);
    if (!w) return;
    Qt::MouseButtons held;
    for (int b : {1, 2, 4})
        if (buttons & b) held |= qtButton(b);
    const QPointF local = px(x, y);
    QMouseEvent e(QEvent::MouseMove, local, local, w->mapToGlobal(local), Qt::NoButton, held,
                  platform::modifiersOf(shift));
    QCoreApplication::sendEvent(w, &e);
}

void dragHeld(platform::Form& f, double x1, double y1, double x2, double y2, int button, int shift, int steps,
              int rest)
{
    QWindow* w = windowOf(f);
    if (!w) return;
    // Sent as they are: the test tool would put a move of its own before a release elsewhere.
    const auto send = [&](QEvent::Type type, double x, double y, Qt::MouseButtons held) {
        const QPointF local = px(x, y);
        QMouseEvent e(type, local, local, w->mapToGlobal(local), qtButton(button), held,
                      platform::modifiersOf(shift));
        QCoreApplication::sendEvent(w, &e);
    };
    // The press lists its own button as held, as a real press does.
    send(QEvent::MouseButtonPress, x1, y1, qtButton(button));
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        moveHeld(f, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, button, shift);
    }
    // `rest` further moves at the end point, the button still held, before the release.
    for (int i = 0; i < rest; ++i)
        moveHeld(f, x2, y2, button, shift);
    // Skipped when the form has lost its host widget during the drag, as keyUp skips its release.
    if (f.hostWidget()) send(QEvent::MouseButtonRelease, x2, y2, Qt::NoButton);
}

// Between press and release, `repeats` auto-repeat presses are sent; the target is looked up again
// for each, and if it is gone the release is never sent.
void keyHeld(platform::Form& f, int vk, int shift, int repeats)
{
    keyDown(f, vk, shift);
    for (int i = 0; i < repeats; ++i) {
        QWidget* t = keyTarget(f);
        if (!t) return;
        QKeyEvent e(QEvent::KeyPress, platform::qtKey(vk), platform::modifiersOf(shift), QString(), true);
        QCoreApplication::sendEvent(t, &e);
    }
    keyUp(f, vk, shift);
}

// Maps the middle of the control's widget into the host widget and back to the platform's units,
// so the point fits the form-level helpers; a control without widget or form fails the test and
// gives (0,0).
QPointF centreOf(const platform::Control& c)
{
    QWidget* w = c.widget();
    QWidget* top = c.form() ? c.form()->hostWidget() : nullptr;
    if (!w || !top) {
        ADD_FAILURE() << "control " << c.Name().toStdString() << " has no window";
        return {};
    }
    QPoint p = w->mapTo(top, QPoint(w->width() / 2, w->height() / 2));
    return QPointF(platform::fromPixelsX(p.x()), platform::fromPixelsY(p.y()));
}

void click(const platform::Control& c, int button, int shift)
{
    QPointF p = centreOf(c);
    click(*c.form(), p.x(), p.y(), button, shift);
}

// Searches a grid at 7-pixel spacing, starting 4 pixels in from the bottom-right and going up row
// by row, for a point no child covers: on a 30 by 20 widget it tries y 16 then 9, each with x 26,
// 19, 12 and 5.
QPointF bareSpotOf(const platform::Control& c)
{
    QWidget* w = c.widget();
    QWidget* top = c.form() ? c.form()->hostWidget() : nullptr;
    if (!w || !top) {
        ADD_FAILURE() << "control " << c.Name().toStdString() << " has no window";
        return {};
    }
    for (int y = w->height() - 4; y > 2; y -= 7)
        for (int x = w->width() - 4; x > 2; x -= 7)
            if (!w->childAt(x, y)) {
                const QPoint p = w->mapTo(top, QPoint(x, y));
                return QPointF(platform::fromPixelsX(p.x()), platform::fromPixelsY(p.y()));
            }
    ADD_FAILURE() << "control " << c.Name().toStdString() << " has no bare place";
    return {};
}

void dblClick(const platform::Control& c)
{
    QPointF p = centreOf(c);
    dblClick(*c.form(), p.x(), p.y());
}

// The modifiers of a key as the keyboard sends them: the number pad's keys (96-111) carry the
// keypad modifier.
static Qt::KeyboardModifiers keyModifiers(int vk, int shift)
{
    const Qt::KeyboardModifiers m = platform::modifiersOf(shift);
    // Virtual key 100 gains the keypad modifier; 112 does not.
    return vk >= 96 && vk <= 111 ? m | Qt::KeypadModifier : m;
}

void keyDown(platform::Form& f, int vk, int shift)
{
    if (QWidget* t = keyTarget(f)) QTest::keyPress(t, Qt::Key(platform::qtKey(vk)), keyModifiers(vk, shift));
}

void keyUp(platform::Form& f, int vk, int shift)
{
    if (!f.hostWidget()) return; // the press closed the form: the release goes elsewhere
    if (QWidget* t = keyTarget(f))
        QTest::keyRelease(t, Qt::Key(platform::qtKey(vk)), keyModifiers(vk, shift));
    // The event loop would judge the release once the events queued with it are delivered.
    platform::judgeHeldKeyRelease();
}

// The click enters through the form's QWindow rather than a widget, so Qt's own window handling
// chooses the receiving widget; the window must exist but need not be checked for visibility.
void keyThroughWindow(platform::Form& f, int vk, int shift)
{
    QWidget* w = f.hostWidget();
    if (!w || !w->windowHandle()) {
        ADD_FAILURE() << "form " << f.Name().toStdString() << " has no window";
        return;
    }
    QTest::keyClick(w->windowHandle(), Qt::Key(platform::qtKey(vk)), platform::modifiersOf(shift));
    platform::judgeHeldKeyRelease();
}

void key(platform::Form& f, int vk, int shift)
{
    keyDown(f, vk, shift);
    keyUp(f, vk, shift);
}

// Focus is looked up again for each character. Printable ASCII (32 to 126) goes as key clicks,
// each release judged as keyUp does; any other character, such as a tab or an accented letter, is
// committed as input-method text instead.
void type(platform::Form& f, const QString& text)
{
    for (QChar ch : text) {
        QWidget* t = keyTarget(f);
        if (!t) return;
        if (ch.unicode() >= 32 && ch.unicode() < 127) {
            QTest::keyClick(t, ch.toLatin1());
            platform::judgeHeldKeyRelease();
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(ch));
            QApplication::sendEvent(t, &commit);
        }
    }
}

// The second call names DeferredDelete so that objects queued by deleteLater() are destroyed now,
// which the plain call does not do.
void settle()
{
    QApplication::sendPostedEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void paintPending()
{
    // Delivers pending events first, so that update requests they cause are in place before the
    // forced frames below.
    QApplication::processEvents();
    // The top-level widget's own update request paints what is dirty; the same request sent to
    // its QWindow would repaint the whole window.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        QEvent frame(QEvent::UpdateRequest);
        QApplication::sendEvent(w, &frame);
    }
}

PaintLog::PaintLog()
{
    // Filtering the whole application lets one log see paints of every widget; the destructor
    // removes the filter again.
    qApp->installEventFilter(this);
}

PaintLog::~PaintLog()
{
    qApp->removeEventFilter(this);
}

// Stores each paint in its top-level window's coordinates: a 10 by 10 paint of a child placed at
// (40,20) in its window is kept as a region at (40,20). Returning false lets painting go on.
bool PaintLog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return false;
    const QRegion painted = static_cast<QPaintEvent*>(event)->region();
    paints_.push_back({w->objectName(), w->window(), painted.translated(w->mapTo(w->window(), QPoint()))});
    return false;
}

// The union of all regions recorded for one window, empty when it never painted.
QRegion PaintLog::area(const QWidget* window) const
{
    QRegion all;
    for (const Paint& p : paints_)
        if (p.window == window) all += p.inWindow;
    return all;
}

// Widget names in paint order, separated by spaces, repeats kept.
QString PaintLog::names() const
{
    QStringList out;
    for (const Paint& p : paints_)
        out << (p.widget.isEmpty() ? QStringLiteral("(unnamed)") : p.widget);
    return out.join(QLatin1Char(' '));
}

// ---------------------------------------------------------------------------------------------

ModalScript::ModalScript()
    : previous_(platform::modalHook())
{
    // previous_ was read in the initializer, before this replaces it.
    platform::setModalHook(this);
}

ModalScript::~ModalScript()
{
    platform::setModalHook(previous_);
    if (!queue_.empty())
        ADD_FAILURE() << queue_.size() << " expected modal form(s) never shown, first "
                      << queue_.front().first.toStdString();
}

void ModalScript::expect(const QString& formName, std::function<void(platform::Form&)> answer)
{
    queue_.emplace_back(formName, std::move(answer));
}

void ModalScript::modalShown(platform::Form& form)
{
    // Forms must appear in the order expected; a wrong or unexpected one fails the test and is
    // hidden rather than left shown.
    if (queue_.empty() || queue_.front().first != form.Name()) {
        ADD_FAILURE() << "unexpected modal form " << form.Name().toStdString();
        form.Hide();
        return;
    }
    // The answer is taken off the queue before it runs, so a modal form it opens in turn meets the
    // next entry.
    auto answer = std::move(queue_.front().second);
    queue_.pop_front();
    answer(form);
    // An answer must close its form; one still shown and modal is hidden after the failure.
    if (form.isModalRunning() && form.Visible()) {
        ADD_FAILURE() << "modal form " << form.Name().toStdString() << " still shown after its answer";
        form.Hide();
    }
}

// ---------------------------------------------------------------------------------------------

PopupScript::PopupScript()
    : previous_(platform::installedPopupService())
{
    platform::setPopupService(this);
}

PopupScript::~PopupScript()
{
    platform::setPopupService(previous_);
    if (!queue_.empty())
        ADD_FAILURE() << queue_.size() << " expected pop-up pick(s) never made, first "
                      << queue_.front().toStdString();
}

// Captions are joined with '/': "Edit/Paste" picks Paste in the Edit submenu. An empty path acts
// as dismiss().
void PopupScript::pick(const QString& captionPath)
{
    queue_.push_back(captionPath);
}

void PopupScript::dismiss()
{
    queue_.push_back(QString());
}

// What the menu showed, where and how it was aligned is recorded before the queue is consulted, so
// tests can check it even for unexpected or dismissed menus. A null result means nothing was
// picked.
platform::Menu* PopupScript::pick(platform::Menu& menu, QPoint globalPx, bool rightAlign)
{
    lastShown.clear();
    for (platform::Menu* m : menu.shownItems())
        lastShown << m->Caption();
    lastAt = globalPx;
    lastRightAligned = rightAlign;
    if (queue_.empty()) {
        ADD_FAILURE() << "unexpected pop-up menu " << menu.Name().toStdString();
        return nullptr;
    }
    const QString path = queue_.front();
    queue_.pop_front();
    if (path.isEmpty()) return nullptr;
    platform::Menu* at = &menu;
    // Each caption is matched among the items shown at that level, separators excluded; the first
    // match wins.
    for (const QString& caption : path.split(QLatin1Char('/'))) {
        platform::Menu* next = nullptr;
        for (platform::Menu* m : at->shownItems())
            if (m->Caption() == caption && !m->isSeparator()) {
                next = m;
                break;
            }
        if (!next) {
            ADD_FAILURE() << "pop-up has no item " << path.toStdString();
            return nullptr;
        }
        at = next;
    }
    return at;
}

// Hook for tests that expect no modal form: each one shown fails the test and is hidden.
void UnexpectedModals::modalShown(platform::Form& form)
{
    ADD_FAILURE() << "unexpected modal form " << form.Name().toStdString();
    form.Hide();
}

// Service for tests that expect no pop-up: each menu fails the test and nothing is picked.
platform::Menu* UnexpectedPopups::pick(platform::Menu& menu, QPoint, bool)
{
    ADD_FAILURE() << "unexpected pop-up menu " << menu.Name().toStdString();
    return nullptr;
}

// ---------------------------------------------------------------------------------------------

TempProgramFolder::TempProgramFolder()
    : oldPath_(platform::app::path())
{
    // For the object's lifetime the program path is dir_'s path; oldPath_ was read in the
    // initializer, before the change.
    platform::app::setPath(dir_.path());
}

TempProgramFolder::~TempProgramFolder()
{
    platform::app::setPath(oldPath_);
}

FormsReset::~FormsReset()
{
    // Destroys every form, then settles so their deferred deletions happen before the next test.
    platform::Forms::destroyAll();
    settle();
}

} // namespace testkit
