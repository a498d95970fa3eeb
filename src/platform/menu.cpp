/*
 * Menus form a tree of raw pointers. Each Menu adds itself to its parent's children when built and
 * leaves them when destroyed, and the children's order is the order a pop-up shows. Each item
 * keeps a design caption, visibility and enabled state, which reset() restores through the whole
 * subtree. MenuArray owns indexed items of one name in a map, adds run-time items beside the
 * design ones and keeps them as one block in the parent's order. fillPopup turns the shown items
 * into a QMenu whose actions carry their Menu pointer, and popupService() runs either an installed
 * PopupService or the real QMenu.
 */
#include "platform/menu.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <algorithm>

namespace platform {

Menu::Menu(QString name, Menu* parent)
    : name_(std::move(name))
    , parent_(parent)
{
    if (parent_) parent_->addChild(this);
}

Menu::~Menu()
{
    if (parent_) parent_->removeChild(this);
    // Children are not deleted, only cut loose, so a child that outlives this menu does not reach
    // back to it from its own destructor.
    for (Menu* c : children_)
        c->parent_ = nullptr;
}

std::vector<Menu*> Menu::items() const
{
    return children_;
}

std::vector<Menu*> Menu::shownItems() const
{
    std::vector<Menu*> out;
    // Only visibility filters here: disabled items and separators stay, to be drawn greyed or as
    // lines.
    for (Menu* c : children_)
        if (c->visible_) out.push_back(c);
    return out;
}

void Menu::setDesign(const QString& caption, bool visible, bool enabled)
{
    designCaption_ = caption;
    designVisible_ = visible;
    designEnabled_ = enabled;
    // This overwrites the current state of this item and, through reset(), of every item below it.
    reset();
}

void Menu::reset()
{
    caption_ = designCaption_;
    visible_ = designVisible_;
    enabled_ = designEnabled_;
    for (Menu* c : children_)
        c->reset();
}

void Menu::addChild(Menu* m)
{
    children_.push_back(m);
}

void Menu::removeChild(Menu* m)
{
    children_.erase(std::remove(children_.begin(), children_.end(), m), children_.end());
}

// ---------------------------------------------------------------------------------------------

MenuArray::MenuArray(QString name, Menu* parent)
    : name_(std::move(name))
    , parent_(parent)
{}

Menu& MenuArray::design(int index, const QString& caption)
{
    // operator[] makes an empty slot for a new index. Only the first design call for an index
    // creates the item under the parent and records it as a design index; later calls only change
    // its caption.
    auto& m = items_[index];
    if (!m) {
        m = std::make_unique<Menu>(name_, parent_);
        m->setIndex(index);
        m->onClick = [this, index] {
            if (onClick) onClick(index);
        };
        designIndexes_.push_back(index);
    }
    m->setDesign(caption);
    return *m;
}

Menu& MenuArray::operator()(int index)
{
    auto it = items_.find(index);
    if (it != items_.end()) return *it->second;
    qWarning().noquote() << "menu array" << name_ << "has no element" << index;
    scratch_ = std::make_unique<Menu>(name_);
    return *scratch_;
}

bool MenuArray::Load(int index)
{
    // An existing index is refused, and so is an empty array, which has no element to copy from;
    // the model is the lowest index, the map's first entry.
    if (exists(index) || items_.empty()) return false;
    const Menu& model = *items_.begin()->second;
    // The item is made without a parent, so its destructor never touches the parent's list; the
    // parent learns of it only through the addChild calls below.
    auto m = std::make_unique<Menu>(name_, nullptr);
    m->setIndex(index);
    m->setCaption(model.Caption());
    m->onClick = [this, index] {
        if (onClick) onClick(index);
    };
    // Keep the parent's items in index order, as the loaded items show in that order.
    if (parent_) {
        std::vector<Menu*> kids = parent_->items();
        for (Menu* k : kids)
            parent_->removeChild(k);
        items_[index] = std::move(m);
        std::vector<Menu*> mine;
        for (auto& [i, e] : items_)
            mine.push_back(e.get());
        bool placed = false;
        // All of the array's elements go back in as one block, in index order, where the first of
        // them stood, and the other children keep their order. With children File, 0, 2, Exit,
        // loading 1 gives File, 0, 1, 2, Exit.
        for (Menu* k : kids) {
            bool isMine = std::find(mine.begin(), mine.end(), k) != mine.end();
            if (isMine && !placed) {
                for (Menu* e : mine)
                    parent_->addChild(e);
                placed = true;
            } else if (!isMine) {
                parent_->addChild(k);
            }
        }
        // None of the array stood under the parent yet, so the block goes at the end.
        if (!placed)
            for (Menu* e : mine)
                parent_->addChild(e);
    } else {
        items_[index] = std::move(m);
    }
    return true;
}

bool MenuArray::Unload(int index)
{
    if (!exists(index) ||
        std::find(designIndexes_.begin(), designIndexes_.end(), index) != designIndexes_.end())
        return false;
    // Loaded elements have no parent_ of their own, so this call is what takes them out of the
    // parent's list before the item is destroyed.
    if (parent_) parent_->removeChild(items_[index].get());
    items_.erase(index);
    return true;
}

void MenuArray::unloadRuntime()
{
    // Indexes are gathered first, since Unload erases from the map being walked.
    std::vector<int> runtime;
    for (auto& [i, e] : items_)
        if (std::find(designIndexes_.begin(), designIndexes_.end(), i) == designIndexes_.end())
            runtime.push_back(i);
    for (int i : runtime)
        Unload(i);
}

// ---------------------------------------------------------------------------------------------

namespace {

// The pop-ups' look: a separator is a band nine pixels tall with its line across the
// middle, as XP draws its menus. The style's own separator is two pixels tall, so one at the top
// lay on the menu's border and could not be seen.
class PopupStyle final : public QProxyStyle {
public:
    static constexpr int SeparatorHeight = 9;
    using QProxyStyle::QProxyStyle;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // Only plain separators are resized; a separator with text keeps the style's height.
        if (type == CT_MenuItem && item && item->menuItemType == QStyleOptionMenuItem::Separator &&
            item->text.isEmpty())
            s.setHeight(SeparatorHeight);
        return s;
    }
};

QStyle* popupStyle()
{
    // The QPointer empties when the application deletes the style, so a later call makes a new
    // one.
    static QPointer<QStyle> style;
    if (!style) {
        // The application's own style underneath; gone with the application.
        style = new PopupStyle(QApplication::style()->name());
        style->setParent(qApp);
    }
    return style;
}

} // namespace

void fillPopup(QMenu& into, Menu& menu)
{
    into.setStyle(popupStyle());
    // Every "-" draws its own line, also first, last or doubled.
    into.setSeparatorsCollapsible(false);
    for (Menu* item : menu.shownItems()) {
        const QString caption = item->Caption();
        // An item whose children are all hidden gets a plain action, not an empty sub-menu.
        if (!item->shownItems().empty()) { // a cascade keeps its items whatever its caption
            QMenu* sub = into.addMenu(caption);
            sub->setEnabled(item->Enabled());
            fillPopup(*sub, *item);
            continue;
        }
        if (item->isSeparator()) {
            into.addSeparator();
            continue;
        }
        QAction* a = into.addAction(caption);
        a->setEnabled(item->Enabled());
        a->setData(QVariant::fromValue(static_cast<void*>(item)));
    }
}

namespace {

// Keeps every sub-menu of a pop-up inside the bounds: Qt places a sub-menu inside the screen, and
// this moves it, as it is shown, to where it lies inside the bounds instead.
class SubmenusInside final : public QObject {
public:
    explicit SubmenusInside(const QRect& bounds)
        : bounds_(bounds)
    {}
    void watch(QMenu& menu)
    {
        for (QAction* a : menu.actions())
            if (QMenu* sub = a->menu()) {
                sub->installEventFilter(this);
                watch(*sub);
            }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* sub = qobject_cast<QMenu*>(watched);
        auto* parent = sub ? qobject_cast<QMenu*>(sub->parentWidget()) : nullptr;
        if (event->type() == QEvent::Show && parent)
            sub->move(submenuPlace(sub->geometry(), parent->geometry(), bounds_));
        // Returning false lets Qt still handle the show; the move only changes where the sub-menu
        // lands.
        return false;
    }

private:
    QRect bounds_;
};

class RealPopup final : public PopupService {
public:
    Menu* pick(Menu& menu, QPoint globalPx, bool rightAlign) override
    {
        return pickWithin(menu, globalPx, rightAlign, QRect());
    }
    Menu* pickWithin(Menu& menu, QPoint globalPx, bool rightAlign, const QRect& bounds) override
    {
        QMenu popup;
        fillPopup(popup, menu);
        if (rightAlign) globalPx.rx() -= popup.sizeHint().width();
        SubmenusInside inside(bounds);
        // With empty bounds, Qt places the pop-up and its sub-menus against the screen itself.
        if (!bounds.isEmpty()) {
            globalPx = popupPlace(popup.sizeHint(), globalPx, bounds);
            inside.watch(popup);
        }
        // This runs modally and gives nullptr when the pop-up is dismissed without a pick.
        QAction* chosen = popup.exec(globalPx);
        if (!chosen) return nullptr;
        return static_cast<Menu*>(chosen->data().value<void*>());
    }
};

PopupService* g_popup = nullptr;

} // namespace

QPoint popupPlace(QSize size, QPoint at, const QRect& bounds)
{
    QPoint place = at;
    // Take size 100x50 at (950, 700) in bounds (0, 0, 1000x750): 950 + 100 = 1050 passes 1000, so
    // x becomes 850; 750 does not pass 750, so y stays 700.
    if (at.x() + size.width() > bounds.right() + 1) place.rx() = at.x() - size.width();
    if (at.y() + size.height() > bounds.bottom() + 1) place.ry() = at.y() - size.height();
    return {std::max(place.x(), bounds.left()), std::max(place.y(), bounds.top())};
}

QPoint submenuPlace(const QRect& placed, const QRect& parentMenu, const QRect& bounds)
{
    QPoint place = placed.topLeft();
    if (placed.right() > bounds.right()) {
        // Beside the parent on the right, as far as it reaches; on the left when it does not fit.
        const int right = parentMenu.right() + 1;
        // Take a parent spanning x 700 to 899, a sub-menu 150 wide and a bounds right edge of 999:
        // 900 + 150 = 1050 passes 1000, so the sub-menu goes to 700 - 150 = 550.
        place.rx() =
            right + placed.width() <= bounds.right() + 1 ? right : parentMenu.left() - placed.width();
    }
    if (placed.bottom() > bounds.bottom()) place.ry() = bounds.bottom() + 1 - placed.height();
    return {std::max(place.x(), bounds.left()), std::max(place.y(), bounds.top())};
}

void setPopupService(PopupService* s)
{
    g_popup = s;
}

PopupService* installedPopupService()
{
    return g_popup;
}

PopupService& popupService()
{
    static RealPopup real;
    // An installed service wins; otherwise the static RealPopup is used.
    return g_popup ? *g_popup : real;
}

} // namespace platform
