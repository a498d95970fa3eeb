/*
 * Implements the form controls as Qt widgets: labels, images, picture boxes, text boxes, list
 * boxes, command buttons, frames, check boxes, shapes and lines. Each control keeps its properties
 * in p_, its geometry in cp_ and, for text-bearing controls, its font and colours in look_.
 * makeWidget builds a Qt widget that holds a pointer back to the control and reads those fields
 * when it paints or reacts. Setters first store the value in p_, then repaint the widget or re-run
 * applyAll when a widget exists, so properties can be set before any widget is made. Where a
 * control writes into its own widget, writing_ is set around the write, so the widget's signal
 * handlers skip raising Click or Change for it.
 */
#include "platform/controls.h"

#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QWidget>
#include <cmath>

#include "platform/event_bridge.h"
#include "platform/fonts.h"
#include "platform/units.h"

namespace platform {

namespace {

// Builds the QFont from the look's name, size and bold, italic and underline flags; every control
// that draws or sets text goes through here.
QFont lookFont(const TextLook& look)
{
    return makeFont(look.fontName, look.fontSize, look.bold, look.italic, look.underline);
}

// Draws a one-pixel 3D edge on r's outline. Sunken puts grey on the top and left edges and white
// on the bottom and right. Raised puts white on the top and left and dark grey on the bottom and
// right.
void paintBorder(QPainter& p, const QRect& r, bool sunken)
{
    p.setPen(sunken ? QColor(128, 128, 128) : QColor(255, 255, 255));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(sunken ? QColor(255, 255, 255) : QColor(64, 64, 64));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// Maps a border-style code to a Qt pen style; any code not listed, solid included, gives a solid
// line.
Qt::PenStyle penStyle(int borderStyle)
{
    switch (borderStyle) {
    case vbBSTransparent:
        return Qt::NoPen;
    case vbBSDash:
        return Qt::DashLine;
    case vbBSDot:
        return Qt::DotLine;
    case vbBSDashDot:
        return Qt::DashDotLine;
    case vbBSDashDotDot:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

// Removes mnemonic markers from a caption for display: "&File" gives "File", "a&&b" gives "a&b",
// and a lone trailing "&" is dropped.
QString stripMnemonic(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (int i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            // A doubled "&" stands for one literal "&", so one is kept and the second is skipped.
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) out += QLatin1Char('&'), ++i;
            continue;
        }
        out += caption.at(i);
    }
    return out;
}

// Converts an alignment code to a horizontal Qt flag; codes other than right-justify and center
// fall back to left.
int alignFlags(int alignment)
{
    switch (alignment) {
    case vbRightJustify:
        return Qt::AlignRight;
    case vbCenter:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace

// Label --------------------------------------------------------------------------------------

class LabelWidget final : public QWidget {
public:
    LabelWidget(Label* l, QWidget* parent)
        : QWidget(parent)
        , l_(l)
    {}
    // Paints the caption by hand instead of using QLabel, so the back style, border and greyed
    // disabled text follow the control's own properties.
    void paintEvent(QPaintEvent*) override
    {
        const auto& pr = l_->p_;
        const TextLook& look = l_->look_;
        const QString text = l_->shownText();
        // A hot-spot (transparent, no border, no caption) draws nothing: what lies under it shows.
        if (pr.backStyle != vbOpaque && pr.borderStyle != 1 && text.isEmpty()) return;
        QPainter p(this);
        if (pr.backStyle == vbOpaque) p.fillRect(rect(), toQColor(look.backColor));
        // Qt rect() includes its right and bottom pixel rows, so shrinking by one keeps the
        // border's right and bottom lines inside the widget.
        if (pr.borderStyle == 1) paintBorder(p, rect().adjusted(0, 0, -1, -1), true);
        p.setFont(lookFont(look));
        // The caption is anchored at the top and word-wrapped at the widget's width, whatever the
        // alignment.
        const int flags = alignFlags(pr.alignment) | Qt::AlignTop | Qt::TextWordWrap;
        if (!isEnabled()) {
            // A disabled caption is greyed: a light copy one pixel down and right under the text in
            // the button-shadow grey.
            p.setPen(Qt::white);
            p.drawText(rect().translated(1, 1), flags, text);
            p.setPen(QColor(0xAC, 0xA8, 0x99));
        } else {
            p.setPen(toQColor(look.foreColor));
        }
        p.drawText(rect(), flags, text);
    }
    Label* l_;
};

// The text as it is drawn and measured: without mnemonic markers when useMnemonic is on, otherwise
// the raw caption.
QString Label::shownText() const
{
    return p_.useMnemonic ? stripMnemonic(p_.caption) : p_.caption;
}

// The auto-size is refitted even when the flag is unchanged; fitToText's cache turns that into a
// no-op.
void Label::setUseMnemonic(bool on)
{
    const bool same = on == p_.useMnemonic;
    p_.useMnemonic = on;
    // Switching mnemonics changes the shown text, for example "&&" becomes one character, so the
    // fitted size may change.
    fitToText();
    if (widget_ && !same) widget_->update();
}

QWidget* Label::makeWidget(QWidget* parent)
{
    return new LabelWidget(this, parent);
}

// Repaints after the base control has applied the shared properties, since the label's look is
// read only at paint time.
void Label::applyAll()
{
    Control::applyAll();
    widget_->update();
}

// Resizes an auto-sized label to its shown text. With word wrap the width stays and only the
// height follows the wrapped text; without it both follow the single unwrapped line.
void Label::fitToText()
{
    if (!p_.autoSize) return;
    const QString text = shownText();
    const double wrapWidth = p_.wordWrap ? cp_.width : 0;
    // Fit records every input that affects the result, including the current size. A call whose
    // inputs match the last fit returns without measuring, and a size changed from elsewhere makes
    // the next call refit.
    Fit now{text, look_, p_.wordWrap, wrapWidth, twipsPerPixelX(), twipsPerPixelY(), cp_.width, cp_.height};
    if (fit_ && *fit_ == now) return;
    QFontMetrics fm(lookFont(look_));
    QRect r;
    // 100000 pixels stands for an unbounded height (and, unwrapped, width) for measuring. The wrap
    // width is at least one pixel so that a zero width still gives a valid rectangle.
    if (p_.wordWrap)
        r = fm.boundingRect(QRect(0, 0, std::max(1, toPixelsX(cp_.width)), 100000), Qt::TextWordWrap, text);
    else
        r = fm.boundingRect(QRect(0, 0, 100000, 100000), 0, text);
    if (!p_.wordWrap) cp_.width = fromPixelsX(r.width());
    // The height is at least one line of the font, so an empty caption still leaves a label one
    // line tall.
    cp_.height = fromPixelsY(std::max(r.height(), fm.height()));
    applyGeometry();
    // The cache stores the size after fitting, so the next call with the same inputs sees a match
    // and skips.
    now.width = cp_.width;
    now.height = cp_.height;
    fit_ = now;
}

void Label::setCaption(const QString& c)
{
    // The caption is always stored and refitted; the repaint is skipped only when the text is
    // unchanged.
    const bool same = c == p_.caption;
    p_.caption = c;
    fitToText();
    if (widget_ && !same) widget_->update();
}
void Label::setAutoSize(bool on)
{
    p_.autoSize = on;
    fitToText();
}
void Label::setWordWrap(bool on)
{
    p_.wordWrap = on;
    fitToText();
}
void Label::setAlignment(int a)
{
    if (a == p_.alignment) return;
    p_.alignment = a;
    if (widget_) widget_->update();
}
void Label::setBackStyle(int s)
{
    if (s == p_.backStyle) return;
    p_.backStyle = s;
    if (widget_) widget_->update();
}
void Label::setBorderStyle(int s)
{
    if (s == p_.borderStyle) return;
    p_.borderStyle = s;
    if (widget_) widget_->update();
}

// Font changes alter the measured size, so an auto-sized label is refitted before the repaint.
void Label::lookChanged()
{
    fitToText();
    if (widget_) widget_->update();
}

void Label::resetProps()
{
    Control::resetProps();
    p_ = Props{};
    resetLook();
    // Clearing the cache forces the next fitToText to measure, since the reset properties may
    // match old inputs only by chance.
    fit_.reset();
}
void Label::copyPropsFrom(const Control& other)
{
    Control::copyPropsFrom(other);
    // Only a source of the same type lends its label properties and look; the cache is cleared in
    // either case.
    if (auto* o = dynamic_cast<const Label*>(&other)) p_ = o->p_, look_ = o->look_;
    fit_.reset();
}

// Image --------------------------------------------------------------------------------------

class ImageWidget final : public QWidget {
public:
    ImageWidget(Image* i, QWidget* parent)
        : QWidget(parent)
        , i_(i)
    {}
    // Draws the picture at its own size from the top-left corner, or scaled to fill the whole
    // widget when stretch is on; with no picture nothing is drawn.
    void paintEvent(QPaintEvent*) override
    {
        const auto& pr = i_->p_;
        if (pr.picture.isNull()) return;
        QPainter p(this);
        if (pr.stretch)
            p.drawPixmap(rect(), pr.picture.pixmap());
        else
            p.drawPixmap(0, 0, pr.picture.pixmap());
    }
    Image* i_;
};

QWidget* Image::makeWidget(QWidget* parent)
{
    return new ImageWidget(this, parent);
}

void Image::applyAll()
{
    Control::applyAll();
    widget_->update();
}

// Without stretch, the control takes the picture's size, so setting a picture moves the geometry
// as well as the image.
void Image::setPicture(const Picture& pic)
{
    // Compared before assigning, so reassigning the same image resizes but does not repaint.
    const bool same = pic.sameImage(p_.picture);
    p_.picture = pic;
    if (!pic.isNull() && !p_.stretch) {
        cp_.width = pic.widthTwips();
        cp_.height = pic.heightTwips();
        applyGeometry();
    }
    if (widget_ && !same) widget_->update();
}

// Returns false and keeps the current picture when the file cannot be loaded.
bool Image::LoadPicture(const QString& path)
{
    auto pic = loadPictureOrEmpty(path);
    if (pic) setPicture(*pic);
    return pic.has_value();
}

void Image::setStretch(bool on)
{
    const bool same = on == p_.stretch;
    p_.stretch = on;
    // Turning stretch off sizes the control to its picture again by passing the picture through
    // setPicture. That call sees the same image and so does not repaint by itself.
    if (!on && !p_.picture.isNull()) setPicture(p_.picture); // sized to its picture again
    if (widget_ && !same) widget_->update();
}

void Image::setBorderStyle(int s)
{
    p_.borderStyle = s;
}

void Image::resetProps()
{
    Control::resetProps();
    p_ = Props{};
}
void Image::copyPropsFrom(const Control& other)
{
    Control::copyPropsFrom(other);
    if (auto* o = dynamic_cast<const Image*>(&other)) p_ = o->p_;
}

// PictureBox ---------------------------------------------------------------------------------

class PictureBoxWidget final : public QWidget {
public:
    PictureBoxWidget(PictureBox* b, QWidget* parent)
        : QWidget(parent)
        , b_(b)
    {
        // Clicking gives the box focus, which a plain QWidget would not take.
        setFocusPolicy(Qt::ClickFocus);
    }
    // Fills with the back colour, draws the picture inside the border and then draws two nested
    // sunken edges, making the two-pixel border that borderPx reports.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const auto& pr = b_->p_;
        p.fillRect(rect(), toQColor(pr.backColor));
        const int b = b_->borderPx();
        if (!pr.picture.isNull()) p.drawPixmap(b, b, pr.picture.pixmap());
        if (b) {
            paintBorder(p, rect().adjusted(0, 0, -1, -1), true);
            paintBorder(p, rect().adjusted(1, 1, -2, -2), true);
        }
    }
    PictureBox* b_;
};

// A border style of 1 makes a two-pixel border; any other value means none.
int PictureBox::borderPx() const
{
    return p_.borderStyle == 1 ? 2 : 0;
}
// Child controls are placed relative to this point, just inside the border.
QPoint PictureBox::clientOriginPx() const
{
    return QPoint(borderPx(), borderPx());
}
// Inner width: the outer width minus two border widths. With a border, this is 4 pixels converted
// to control units.
double PictureBox::ScaleWidth() const
{
    return cp_.width - fromPixelsX(2 * borderPx());
}
double PictureBox::ScaleHeight() const
{
    return cp_.height - fromPixelsY(2 * borderPx());
}

QWidget* PictureBox::makeWidget(QWidget* parent)
{
    return new PictureBoxWidget(this, parent);
}

void PictureBox::applyAll()
{
    Control::applyAll();
    widget_->update();
}

// Sizes an auto-sized box to its picture plus the border on both sides. It does nothing when
// auto-size is off or there is no picture.
void PictureBox::fitToPicture()
{
    if (!p_.autoSize || p_.picture.isNull()) return;
    cp_.width = p_.picture.widthTwips() + fromPixelsX(2 * borderPx());
    cp_.height = p_.picture.heightTwips() + fromPixelsY(2 * borderPx());
    applyGeometry();
}

void PictureBox::setPicture(const Picture& pic)
{
    const bool same = pic.sameImage(p_.picture);
    p_.picture = pic;
    fitToPicture();
    if (widget_ && !same) widget_->update();
}

bool PictureBox::LoadPicture(const QString& path)
{
    auto pic = loadPictureOrEmpty(path);
    if (pic) setPicture(*pic);
    return pic.has_value();
}

void PictureBox::setAutoSize(bool on)
{
    p_.autoSize = on;
    fitToPicture();
}

void PictureBox::setBorderStyle(int s)
{
    p_.borderStyle = s;
    fitToPicture();
    // Moving each child to its own position places it again against the new client origin.
    for (Control* c : children())
        c->Move(c->Left(), c->Top()); // their origin moved with the border
    if (widget_) widget_->update();
}

void PictureBox::setBackColor(long c)
{
    if (c == p_.backColor) return;
    p_.backColor = c;
    if (widget_) widget_->update();
}

void PictureBox::resetProps()
{
    Control::resetProps();
    p_ = Props{};
}
void PictureBox::copyPropsFrom(const Control& other)
{
    Control::copyPropsFrom(other);
    if (auto* o = dynamic_cast<const PictureBox*>(&other)) p_ = o->p_;
}

// TextBox ------------------------------------------------------------------------------------

namespace {

// The edit fields' right-click menu, in Chinese as on the candidate's system. Each entry is
// offered when it can act; paste goes through `paste`, so pasted text meets the field's filter.
void showEditMenu(QWidget* w, QPoint globalPos, bool canUndo, bool hasSelection, bool readOnly, bool secret,
                  const std::function<void()>& undo, const std::function<void()>& cut,
                  const std::function<void()>& copy, const std::function<void()>& paste,
                  const std::function<void()>& del, const std::function<void()>& selectAll, bool hasText)
{
    QMenu menu(w);
    auto add = [&menu](const QString& text, bool enabled, const std::function<void()>& act) {
        QAction* a = menu.addAction(text);
        a->setEnabled(enabled);
        QObject::connect(a, &QAction::triggered, &menu, act);
    };
    // Paste is offered only when the clipboard holds text.
    const bool clipboardText = !QGuiApplication::clipboard()->text().isEmpty();
    add(QStringLiteral("撤消(&U)"), canUndo && !readOnly, undo);
    menu.addSeparator();
    // Cut and copy are off for a field that hides its text (secret), so hidden text cannot reach
    // the clipboard from this menu.
    add(QStringLiteral("剪切(&T)"), hasSelection && !readOnly && !secret, cut);
    add(QStringLiteral("复制(&C)"), hasSelection && !secret, copy);
    add(QStringLiteral("粘贴(&P)"), clipboardText && !readOnly, paste);
    add(QStringLiteral("删除(&D)"), hasSelection && !readOnly, del);
    menu.addSeparator();
    add(QStringLiteral("全选(&A)"), hasText, selectAll);
    // Runs modally; the actions are connected with the menu as context, so the connections end
    // when the menu is destroyed on return.
    menu.exec(globalPos);
}

// A single-line field whose pasted, dropped and input-method text passes the same key-press
// filter as typed text.
class LineEditWidget final : public QLineEdit {
public:
    LineEditWidget(TextBox* t, QWidget* parent)
        : QLineEdit(parent)
        , t_(t)
    {
        setAcceptDrops(false); // an edit field takes no dropped text
    }
    // Only the first line of the clipboard is pasted, since the field has one line: "ab\r\ncd"
    // pastes "ab". The text then goes through pasteTyped, so it meets the same key-press filter as
    // typing.
    void pasteFiltered()
    {
        if (isReadOnly()) return;
        QString text = QGuiApplication::clipboard()->text();
        const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        if (end >= 0) text.truncate(end);
        t_->pasteTyped(text);
    }

protected:
    // Undo, cut, copy, delete and select-all go straight to QLineEdit. Paste goes through
    // pasteFiltered. Any echo mode other than Normal counts as secret.
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        showEditMenu(
            this, e->globalPos(), isUndoAvailable(), hasSelectedText(), isReadOnly(), echoMode() != Normal,
            [this] { undo(); }, [this] { cut(); }, [this] { copy(); }, [this] { pasteFiltered(); },
            [this] { del(); }, [this] { selectAll(); }, !text().isEmpty());
    }
    // The standard paste shortcut is routed through the filter instead of QLineEdit's own paste.
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e == QKeySequence::Paste) {
            pasteFiltered();
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::MiddleButton) { // the selection paste of X11
            e->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(e);
    }
    // Committed input-method text is sent through the key-press filter one character at a time. An
    // event with no committed text, only composition, passes through unchanged.
    void inputMethodEvent(QInputMethodEvent* e) override
    {
        if (e->commitString().isEmpty()) {
            QLineEdit::inputMethodEvent(e);
            return;
        }
        // A handler run during typeThroughKeyPress may delete this widget; the guard turns null
        // then, and the method stops before touching it.
        QPointer<QLineEdit> self(this);
        typeThroughKeyPress(t_->form(), t_, e->commitString(), [this](QChar c) {
            QInputMethodEvent one;
            one.setCommitString(QString(c));
            // An accepted character is committed by itself, so a rejected character in the middle
            // of a committed string is left out.
            QLineEdit::inputMethodEvent(&one);
        });
        if (!self) return;
        // The remaining composition text and its attributes are applied after the committed
        // characters, so the pending composition stays on show.
        QInputMethodEvent rest(e->preeditString(), e->attributes());
        QLineEdit::inputMethodEvent(&rest);
    }

private:
    TextBox* t_;
};

class PlainTextWidget final : public QPlainTextEdit {
public:
    PlainTextWidget(TextBox* t, QWidget* parent)
        : QPlainTextEdit(parent)
        , t_(t)
    {}
    // Unlike the single-line field, the clipboard text is pasted whole, line breaks included.
    void pasteFiltered()
    {
        if (isReadOnly()) return;
        t_->pasteTyped(QGuiApplication::clipboard()->text());
    }

protected:
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        // Passes false for secret: multi-line text has no hidden echo mode.
        showEditMenu(
            this, e->globalPos(), document()->isUndoAvailable(), textCursor().hasSelection(), isReadOnly(),
            false, [this] { undo(); }, [this] { cut(); }, [this] { copy(); }, [this] { pasteFiltered(); },
            [this] { textCursor().removeSelectedText(); }, [this] { selectAll(); }, !document()->isEmpty());
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e == QKeySequence::Paste) {
            pasteFiltered();
            e->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
    }

private:
    TextBox* t_;
};

} // namespace

// The multi-line property picks the widget class when the widget is built; the widget starts with
// the stored text.
QWidget* TextBox::makeWidget(QWidget* parent)
{
    if (p_.multiLine) {
        auto* e = new PlainTextWidget(this, parent);
        e->setPlainText(p_.text);
        QObject::connect(e, &QPlainTextEdit::textChanged, e, [this, e] {
            // A signal from a widget that is no longer the control's current one is ignored. One
            // raised while code is writing the text is also ignored, because setText raises Change
            // itself.
            if (widget_ != e || writing_) return;
            p_.text = e->toPlainText();
            raiseChange();
        });
        return e;
    }
    auto* e = new LineEditWidget(this, parent);
    e->setText(p_.text);
    QObject::connect(e, &QLineEdit::textChanged, e, [this, e](const QString& t) {
        if (widget_ != e || writing_) return;
        p_.text = t;
        raiseChange();
    });
    return e;
}

void TextBox::applyLook()
{
    if (!widget_) return;
    widget_->setFont(lookFont(look_));
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Text, toQColor(look_.foreColor));
    pal.setColor(QPalette::Base, toQColor(look_.backColor));
    widget_->setPalette(pal);
    // The line field and the plain-text field take different settings, so the widget's actual
    // class is checked.
    if (auto* e = qobject_cast<QLineEdit*>(widget_)) {
        // An edit field writes its line at the top, however tall the field is.
        e->setAlignment(Qt::Alignment(alignFlags(p_.alignment)) | Qt::AlignTop);
        // QLineEdit writes its text again on a new maximum length, which drops the selection: only
        // when it changes, so a change of font, colour or alignment keeps what is selected.
        const int maxLength = p_.maxLength > 0 ? p_.maxLength : 32767;
        if (e->maxLength() != maxLength) e->setMaxLength(maxLength);
        e->setReadOnly(p_.locked);
        e->setFrame(p_.borderStyle != 0);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(widget_)) {
        m->setReadOnly(p_.locked);
        m->setFrameShape(p_.borderStyle != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
    }
}

// Re-applies the stored selection after the base properties and look, so a rebuilt widget shows
// the same selection.
void TextBox::applyAll()
{
    Control::applyAll();
    widget_->setFocusPolicy(Qt::StrongFocus);
    applyLook();
    setSelStart(p_.selStart);
    setSelLength(p_.selLength);
}

QString TextBox::Text() const
{
    return p_.text;
}

// Text from code is cut to the maximum length first. When it then equals the current text, nothing
// changes and no Change event is raised.
void TextBox::setText(const QString& t)
{
    QString text = t;
    if (p_.maxLength > 0 && text.size() > p_.maxLength) text.truncate(p_.maxLength);
    if (text == p_.text) return;
    // The count lets pasteTyped notice that a handler wrote the text while a paste was being
    // filtered.
    ++codeWrites_;
    p_.text = text;
    p_.selStart = 0;
    p_.selLength = 0;
    if (widget_) {
        // writing_ keeps the widget's textChanged handler from raising a second Change; this
        // method raises it once below.
        writing_ = true;
        if (auto* e = qobject_cast<QLineEdit*>(widget_))
            e->setText(text), e->setCursorPosition(0);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(widget_))
            m->setPlainText(text);
        writing_ = false;
    }
    raiseChange();
}

// Read from the live widget when one exists, since the user moves the caret and selection there. A
// line field with no selection reports its caret position.
int TextBox::SelStart() const
{
    if (auto* e = qobject_cast<QLineEdit*>(widget_))
        return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
    if (auto* m = qobject_cast<QPlainTextEdit*>(widget_)) return m->textCursor().selectionStart();
    return p_.selStart;
}

int TextBox::SelLength() const
{
    if (auto* e = qobject_cast<QLineEdit*>(widget_)) return int(e->selectedText().size());
    if (auto* m = qobject_cast<QPlainTextEdit*>(widget_))
        return m->textCursor().selectionEnd() - m->textCursor().selectionStart();
    return p_.selLength;
}

// Example: text "hello" with selection start 1 and length 3 gives "ell".
QString TextBox::SelText() const
{
    return p_.text.mid(SelStart(), SelLength());
}

void TextBox::setSelStart(int s)
{
    // The start is clamped into the text, so -5 gives 0 and 99 on a five-character text gives 5.
    // Setting a start always collapses the selection.
    p_.selStart = std::clamp(s, 0, int(p_.text.size()));
    p_.selLength = 0;
    if (auto* e = qobject_cast<QLineEdit*>(widget_))
        e->setCursorPosition(p_.selStart);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(widget_)) {
        QTextCursor c = m->textCursor();
        c.setPosition(p_.selStart);
        m->setTextCursor(c);
    }
}

void TextBox::setSelLength(int n)
{
    const int start = SelStart();
    p_.selStart = start;
    // The length is clamped so the selection does not run past the end. Example: start 3 on
    // "hello" and length 10 give length 2.
    p_.selLength = std::clamp(n, 0, int(p_.text.size()) - start);
    if (auto* e = qobject_cast<QLineEdit*>(widget_))
        e->setSelection(start, p_.selLength);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(widget_)) {
        QTextCursor c = m->textCursor();
        c.setPosition(start);
        c.setPosition(start + p_.selLength, QTextCursor::KeepAnchor);
        m->setTextCursor(c);
    }
}

// Replaces the selection and leaves the caret after the new text. Example: "hello" with "ell"
// selected and t = "a" gives "hao" with the caret at 2. setText clears the selection, so the caret
// is set afterwards.
void TextBox::setSelText(const QString& t)
{
    const int start = SelStart();
    QString text = p_.text;
    text.replace(start, SelLength(), t);
    setText(text);
    setSelStart(start + int(t.size()));
}

// Puts text into the field as if typed. Each character goes through the form's key-press handling,
// and only accepted characters are inserted.
void TextBox::pasteTyped(const QString& text)
{
    auto* line = qobject_cast<QLineEdit*>(widget_);
    auto* plain = qobject_cast<QPlainTextEdit*>(widget_);
    if (!line && !plain) return;
    // Each accepted character goes into the text the handlers read (replacing the selection first,
    // stopping at the greatest length) as typing would put it; the widget takes them all at once.
    // A handler that writes the text from code drops what was accepted before, as typing over it.
    QString before = p_.text;
    int at = SelStart(), selection = SelLength();
    int writes = codeWrites_;
    bool replaced = false;
    QString accepted;
    // Example: text "abc" with "b" selected, pasting "XY". The first accepted character removes
    // the selection, giving "ac". X is inserted at 1 ("aXc") and Y at 2 ("aXYc"), so handlers see
    // the text as typing would leave it.
    const bool alive = typeThroughKeyPress(form(), this, text, [&](QChar c) {
        // A code write from a handler changed the text: the new text, selection and position
        // become the base, and earlier accepted characters are dropped.
        if (writes != codeWrites_) {
            before = p_.text, at = SelStart(), selection = SelLength();
            writes = codeWrites_;
            replaced = false;
            accepted.clear();
        }
        if (!replaced) p_.text.remove(at, selection), replaced = true;
        // In a line field, a character that would pass the maximum length is left out.
        if (line && p_.text.size() >= line->maxLength()) return;
        p_.text.insert(at + accepted.size(), c);
        accepted += c;
    });
    // The text is restored only when the filter call reports success and the control still has a
    // widget.
    if (!alive || !widget_) return;
    // The stored text goes back to how it was before the paste. The widget insert below then makes
    // the real edit, and its textChanged handler stores the result and raises Change.
    p_.text = before; // the widget's change below writes it, raising Change once
    if (accepted.isEmpty()) return;
    if (line)
        line->insert(accepted);
    else
        plain->insertPlainText(accepted);
}

void TextBox::setMaxLength(int n)
{
    p_.maxLength = n;
    applyLook();
}
void TextBox::setAlignment(int a)
{
    p_.alignment = a;
    applyLook();
}
void TextBox::setLocked(bool on)
{
    p_.locked = on;
    applyLook();
}
// Only the stored flag changes; makeWidget reads it when a widget is built.
void TextBox::setMultiLine(bool on)
{
    p_.multiLine = on;
}
void TextBox::setBorderStyle(int s)
{
    p_.borderStyle = s;
    applyLook();
}

void TextBox::lookChanged()
{
    applyLook();
}

void TextBox::resetProps()
{
    Control::resetProps();
    p_ = Props{};
    resetLook();
}
void TextBox::copyPropsFrom(const Control& other)
{
    Control::copyPropsFrom(other);
    if (auto* o = dynamic_cast<const TextBox*>(&other)) p_ = o->p_, look_ = o->look_;
}

// ListBox ------------------------------------------------------------------------------------

QWidget* ListBox::makeWidget(QWidget* parent)
{
    auto* l = new QListWidget(parent);
    // A row change made by the user records the new index and raises Click; rows set by code are
    // skipped through writing_.
    QObject::connect(l, &QListWidget::currentRowChanged, l, [this, l](int row) {
        if (widget_ != l || writing_) return;
        p_.listIndex = row;
        raiseClick();
    });
    return l;
}

// Rebuilds the whole list from p_.items and then selects the stored index. writing_ keeps the
// clear and refill from raising Click.
void ListBox::fillWidget()
{
    auto* l = qobject_cast<QListWidget*>(widget_);
    if (!l) return;
    writing_ = true;
    l->clear();
    l->addItems(p_.items);
    l->setCurrentRow(p_.listIndex);
    writing_ = false;
}

void ListBox::applyAll()
{
    Control::applyAll();
    widget_->setFocusPolicy(Qt::StrongFocus);
    widget_->setFont(lookFont(look_));
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Text, toQColor(look_.foreColor));
    pal.setColor(QPalette::Base, toQColor(look_.backColor));
    widget_->setPalette(pal);
    fillWidget();
}

// An index out of range, such as -1 or past the end, appends the item.
void ListBox::AddItem(const QString& item, int index)
{
    if (index < 0 || index > p_.items.size()) index = int(p_.items.size());
    p_.items.insert(index, item);
    // Keeps the same item selected: with "a", "b" and "b" selected at 1, adding at 0 moves the
    // selection to 2. Adding after the selected row leaves it alone.
    if (p_.listIndex >= index) ++p_.listIndex;
    fillWidget();
}

void ListBox::Clear()
{
    p_.items.clear();
    p_.listIndex = -1;
    fillWidget();
}

QString ListBox::List(int index) const
{
    return index >= 0 && index < p_.items.size() ? p_.items.at(index) : QString();
}

// -1 is accepted and means no selection. An index outside the items, or the current one, is
// ignored and raises no Click.
void ListBox::setListIndex(int index)
{
    if (index < -1 || index >= p_.items.size() || index == p_.listIndex) return;
    p_.listIndex = index;
    if (auto* l = qobject_cast<QListWidget*>(widget_)) {
        writing_ = true;
        l->setCurrentRow(index);
        writing_ = false;
    }
    // Click is raised here for a change from code, because writing_ keeps the widget's handler
    // from raising it.
    raiseClick();
}

void ListBox::lookChanged()
{
    if (widget_) applyAll();
}

void ListBox::resetProps()
{
    Control::resetProps();
    p_ = Props{};
    resetLook();
}
void ListBox::copyPropsFrom(const Control& other)
{
    Control::copyPropsFrom(other);
    if (auto* o = dynamic_cast<const ListBox*>(&other)) p_ = o->p_, look_ = o->look_;
}

// CommandButton ------------------------------------------------------------------------------

class ButtonWidget final : public QPushButton {
public:
    ButtonWidget(CommandButton* b, QWidget* parent)
        : QPushButton(parent)
        , b_(b)
    {
        // With auto-default on, Enter presses the focused button, as Space does.
        setAutoDefault(true); // Enter presses the focused button, as Space does
    }
    void paintEvent(QPaintEvent* e) override
    {
        const auto& pr = b_->p_;
        const TextLook& look = b_->look_;
        // Styles other than 1 are drawn by Qt's own push button.
        if (pr.style != 1) {
            QPushButton::paintEvent(e);
            return;
        }
        // Graphical style: the back colour and picture show, with a raised or sunken edge.
        QPainter p(this);
        p.fillRect(rect(), toQColor(look.backColor));
        if (!pr.picture.isNull()) {
            const QPixmap& px = pr.picture.pixmap();
            // The picture is centred in the button; a picture larger than the button overflows
            // equally on both sides.
            p.drawPixmap((width() - px.width()) / 2, (height() - px.height()) / 2, px);
        }
        p.setFont(font());
        p.setPen(toQColor(look.foreColor));
        p.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
        // The edge shows sunken while the button is held down.
        paintBorder(p, rect().adjusted(0, 0, -1, -1), isDown());
    }
    CommandButton* b_;
};

QWidget* CommandButton::makeWidget(QWidget* parent)
{
    auto* b = new ButtonWidget(this, parent);
    QObject::connect(b, &QPushButton::clicked, b, [this, b] {
        if (widget_ == b) raiseClick();
    });
    return b;
}

void CommandButton::applyAll()
{
    Control::applyAll();
    auto* b = static_cast<QPushButton*>(widget_);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setText(p_.caption);
    b->setFont(lookFont(look_));
    b->update();
}

void CommandButton::setCaption(const QString& c)
{
    if (c == p_.caption) return;
    p_.caption = c;
    if (widget_) applyAll();
}
void CommandButton::setStyle(int s)
{
    if (s == p_.style) return;
    p_.style = s;
    if (widget_) widget_->update();
}
void CommandButton::setPicture(const Picture& pic)
{
    const bool same = pic.sameImage(p_.picture);
    p_.picture = pic;
    if (widget_ && !same) widget_->update();
}
// Setting the value to true acts as a press and raises Click; false does nothing.
void CommandButton::setValue(bool pressed)
{
    if (pressed) raiseClick();
}

void CommandButton::lookChanged()
{
    if (widget_) applyAll();
}

void CommandButton::resetProps()
{
    Control::resetProps();
    p_ = Props{};
    resetLook();
}
void CommandButton::copyPropsFrom(const Control& other)
{
    Control::copyPropsFrom(other);
    if (auto* o = dynamic_cast<const CommandButton*>(&other)) p_ = o->p_, look_ = o->look_;
}

// Frame --------------------------------------------------------------------------------------

class FrameWidget final : public QWidget {
public:
    FrameWidget(Frame* f, QWidget* parent)
        : QWidget(parent)
        , f_(f)
    {}
    // Draws a group box by hand: the border starts half a line below the top, so the caption,
    // painted over it with the back colour, sits across the top line.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const auto& pr = f_->p_;
        const TextLook& look = f_->look_;
        p.fillRect(rect(), toQColor(look.backColor));
        QFont font = lookFont(look);
        QFontMetrics fm(font);
        const int top = fm.height() / 2;
        if (pr.borderStyle != 0) {
            // Example: a 16-pixel line height puts the border's top at y 8. The right and bottom
            // are pulled in two pixels to leave room for the white copy offset by one.
            QRect r = rect().adjusted(0, top, -2, -2);
            p.setPen(QColor(128, 128, 128));
            p.drawRect(r);
            p.setPen(QColor(255, 255, 255));
            p.drawRect(r.translated(1, 1));
        }
        const QString caption = stripMnemonic(pr.caption);
        if (!caption.isEmpty()) {
            // The caption box starts at x 8 and is 4 pixels wider than the text, giving 2 pixels
            // of back colour on each side of the centred text.
            QRect tr(8, 0, fm.horizontalAdvance(caption) + 4, fm.height());
            p.fillRect(tr, toQColor(look.backColor));
            p.setFont(font);
            p.setPen(toQColor(look.foreColor));
            p.drawText(tr, Qt::AlignCenter, caption);
        }
    }
    Frame* f_;
};

QWidget* Frame::makeWidget(QWidget* parent)
{
    return new FrameWidget(this, parent);
}
void Frame::applyAll()
{
    Control::applyAll();
    widget_->update();
}
void Frame::setCaption(const QString& c)
{
    if (c == p_.caption) return;
    p_.caption = c;
    if (widget_) widget_->update();
}
void Frame::setBorderStyle(int s)
{
    if (s == p_.borderStyle) return;
    p_.borderStyle = s;
    if (widget_) widget_->update();
}

void Frame::lookChanged()
{
    if (widget_) widget_->update();
}

void Frame::resetProps()
{
    Control::resetProps();
    p_ = Props{};
    resetLook();
}
void Frame::copyPropsFrom(const Control& other)
{
    Control::copyPropsFrom(other);
    if (auto* o = dynamic_cast<const Frame*>(&other)) p_ = o->p_, look_ = o->look_;
}

// CheckBox -----------------------------------------------------------------------------------

// The whole control answers a click, not just its box and caption.
class CheckWidget final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // Any point inside the widget counts as a hit on the box.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

QWidget* CheckBox::makeWidget(QWidget* parent)
{
    auto* c = new CheckWidget(parent);
    // Tristate is on so that code can show value 2 as partly checked.
    c->setTristate(true);
    QObject::connect(c, &QCheckBox::stateChanged, c, [this, c](int state) {
        if (widget_ != c || writing_) return;
        // A click cycles between checked and unchecked only.
        int v = state == Qt::Checked ? 1 : 0;
        // Qt's tristate click order goes from unchecked to partly checked, so a click on an
        // unchecked box lands here. It is turned into checked with value 1, and writing_ keeps
        // that second change from running this handler again.
        if (state == Qt::PartiallyChecked) {
            v = 1;
            writing_ = true;
            c->setCheckState(Qt::Checked);
            writing_ = false;
        }
        p_.value = v;
        raiseClick();
    });
    return c;
}

void CheckBox::applyAll()
{
    Control::applyAll();
    auto* c = static_cast<QCheckBox*>(widget_);
    c->setFocusPolicy(Qt::StrongFocus);
    c->setText(p_.caption);
    c->setFont(lookFont(look_));
    writing_ = true;
    // Values: 0 unchecked, 1 checked, 2 partly checked.
    c->setCheckState(p_.value == 1 ? Qt::Checked : p_.value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    writing_ = false;
}

void CheckBox::setCaption(const QString& c)
{
    p_.caption = c;
    if (widget_) applyAll();
}
// Values outside 0 to 2, or equal to the current value, are ignored. A real change from code
// raises Click, like a click.
void CheckBox::setValue(int v)
{
    if (v == p_.value || v < 0 || v > 2) return;
    p_.value = v;
    if (widget_) applyAll();
    raiseClick();
}

void CheckBox::lookChanged()
{
    if (widget_) applyAll();
}

void CheckBox::resetProps()
{
    Control::resetProps();
    p_ = Props{};
    resetLook();
}
void CheckBox::copyPropsFrom(const Control& other)
{
    Control::copyPropsFrom(other);
    if (auto* o = dynamic_cast<const CheckBox*>(&other)) p_ = o->p_, look_ = o->look_;
}

// Shape --------------------------------------------------------------------------------------

class ShapeWidget final : public QWidget {
public:
    ShapeWidget(Shape* s, QWidget* parent)
        : QWidget(parent)
        , s_(s)
    {}
    void paintEvent(QPaintEvent*) override
    {
        const auto& pr = s_->p_;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, pr.shape >= vbShapeOval);
        // Width 0 or less draws as 1. Wider pens are drawn solid whatever the style, so dashes and
        // dots apply only at width 1.
        const int bw = std::max(1, pr.borderWidth);
        QPen pen(toQColor(pr.borderColor), bw, bw > 1 ? Qt::SolidLine : penStyle(pr.borderStyle));
        if (pr.borderStyle == vbBSTransparent) pen = Qt::NoPen;
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        QBrush brush = Qt::NoBrush;
        // A solid fill uses the fill colour. Otherwise an opaque back style fills with the back
        // colour, and anything else leaves the inside clear.
        if (pr.fillStyle == vbFSSolid)
            brush = toQColor(pr.fillColor);
        else if (pr.backStyle == vbOpaque)
            brush = toQColor(pr.backColor);
        p.setBrush(brush);
        // Insetting by half the pen width keeps the whole stroke inside the widget. Example: width
        // 4 insets 2 pixels on each side.
        QRectF r = QRectF(rect()).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
        // Square, circle and rounded square use the largest centred square: in a 100 by 60 area
        // the side is 60, starting at x 20.
        if (pr.shape == vbShapeSquare || pr.shape == vbShapeCircle || pr.shape == vbShapeRoundedSquare) {
            const qreal side = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        switch (pr.shape) {
        case vbShapeOval:
        case vbShapeCircle:
            p.drawEllipse(r);
            break;
        case vbShapeRoundedRectangle:
        case vbShapeRoundedSquare:
            // The corner radius is 15 percent of the shape's width and of its height.
            p.drawRoundedRect(r, 15, 15, Qt::RelativeSize);
            break;
        default:
            p.drawRect(r);
        }
    }
    Shape* s_;
};

QWidget* Shape::makeWidget(QWidget* parent)
{
    return new ShapeWidget(this, parent);
}
void Shape::applyAll()
{
    Control::applyAll();
    widget_->update();
}
// A value it already has changes nothing and repaints nothing.
#define SHAPE_PROP(Name, field, Type)                                                                        \
    void Shape::set##Name(Type v)                                                                            \
    {                                                                                                        \
        if (p_.field == v) return;                                                                           \
        p_.field = v;                                                                                        \
        if (widget_) widget_->update();                                                                      \
    }
// Each line expands to one setter that stores the field and repaints only on a change.
SHAPE_PROP(Shape, shape, int)
SHAPE_PROP(BorderColor, borderColor, long)
SHAPE_PROP(BorderWidth, borderWidth, int)
SHAPE_PROP(BorderStyle, borderStyle, int)
SHAPE_PROP(FillStyle, fillStyle, int)
SHAPE_PROP(FillColor, fillColor, long)
SHAPE_PROP(BackStyle, backStyle, int)
SHAPE_PROP(BackColor, backColor, long)

void Shape::resetProps()
{
    Control::resetProps();
    p_ = Props{};
}
void Shape::copyPropsFrom(const Control& other)
{
    Control::copyPropsFrom(other);
    if (auto* o = dynamic_cast<const Shape*>(&other)) p_ = o->p_;
}

// Line ---------------------------------------------------------------------------------------

class LineWidget final : public QWidget {
public:
    LineWidget(Line* l, QWidget* parent)
        : QWidget(parent)
        , l_(l)
    {}
    void paintEvent(QPaintEvent*) override
    {
        const auto& pr = l_->p_;
        if (pr.borderStyle == vbBSTransparent) return;
        QPainter p(this);
        const int bw = std::max(1, pr.borderWidth);
        p.setPen(QPen(toQColor(pr.borderColor), bw, bw > 1 ? Qt::SolidLine : penStyle(pr.borderStyle)));
        // The end points are in the container's units. They are converted to pixels, shifted by
        // the container's client origin and then by this widget's own position, to get
        // widget-local points.
        const QPoint origin = geometry().topLeft();
        const QPoint parentOrigin = l_->container() ? l_->container()->clientOriginPx() : QPoint();
        auto at = [&](double x, double y) {
            return QPointF(toPixelsX(x) + parentOrigin.x() - origin.x(),
                           toPixelsY(y) + parentOrigin.y() - origin.y());
        };
        p.drawLine(at(pr.x1, pr.y1), at(pr.x2, pr.y2));
    }
    Line* l_;
};

// The line's pixel box padded by half the pen width plus one. Example: width 3 pads 2 pixels on
// each side, so a thick line's edges stay inside.
QRect Line::pixelRect() const
{
    const int pad = std::max(1, p_.borderWidth) / 2 + 1;
    QRect r = QRect(QPoint(toPixelsX(std::min(p_.x1, p_.x2)), toPixelsY(std::min(p_.y1, p_.y2))),
                    QPoint(toPixelsX(std::max(p_.x1, p_.x2)), toPixelsY(std::max(p_.y1, p_.y2))));
    return r.adjusted(-pad, -pad, pad, pad);
}

// The control's box spans the two end points, whichever end is the top-left: ends (100, 50) and
// (20, 80) give left 20, top 50, width 80, height 30.
void Line::relayout()
{
    cp_.left = std::min(p_.x1, p_.x2);
    cp_.top = std::min(p_.y1, p_.y2);
    cp_.width = std::abs(p_.x2 - p_.x1);
    cp_.height = std::abs(p_.y2 - p_.y1);
    const QRect before = widget_ ? widget_->geometry() : QRect();
    applyGeometry();
    // A line whose box moved is repainted where the box was and where it is by the move itself;
    // one whose box stayed (its ends swapped corners) is repainted in place.
    if (widget_ && widget_->geometry() == before) widget_->update();
}

QWidget* Line::makeWidget(QWidget* parent)
{
    return new LineWidget(this, parent);
}
void Line::applyAll()
{
    Control::applyAll();
    widget_->update();
}
void Line::setX1(double v)
{
    setPoints(v, p_.y1, p_.x2, p_.y2);
}
void Line::setY1(double v)
{
    setPoints(p_.x1, v, p_.x2, p_.y2);
}
void Line::setX2(double v)
{
    setPoints(p_.x1, p_.y1, v, p_.y2);
}
void Line::setY2(double v)
{
    setPoints(p_.x1, p_.y1, p_.x2, v);
}
// Setting the same four coordinates does nothing. Any change lays the box out again, which also
// repaints.
void Line::setPoints(double x1, double y1, double x2, double y2)
{
    if (x1 == p_.x1 && y1 == p_.y1 && x2 == p_.x2 && y2 == p_.y2) return;
    p_.x1 = x1;
    p_.y1 = y1;
    p_.x2 = x2;
    p_.y2 = y2;
    relayout();
}
void Line::setBorderColor(long c)
{
    if (c == p_.borderColor) return;
    p_.borderColor = c;
    if (widget_) widget_->update();
}
// The width affects the padded box, so it lays the control out again rather than only repainting.
void Line::setBorderWidth(int w)
{
    if (w == p_.borderWidth) return;
    p_.borderWidth = w;
    relayout();
}
void Line::setBorderStyle(int s)
{
    if (s == p_.borderStyle) return;
    p_.borderStyle = s;
    if (widget_) widget_->update();
}

void Line::resetProps()
{
    Control::resetProps();
    p_ = Props{};
}
void Line::copyPropsFrom(const Control& other)
{
    Control::copyPropsFrom(other);
    if (auto* o = dynamic_cast<const Line*>(&other)) p_ = o->p_;
}

} // namespace platform
