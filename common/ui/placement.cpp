// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/placement.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

qint64 overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// The area that holds most of the frame, the first (the primary screen's) when none does.
const QRect& best_area(const QRect& frame, const QList<QRect>& areas) {
    const QRect* best = &areas.front();
    for (const QRect& area : areas) {
        if (overlap(frame, area) > overlap(frame, *best)) {
            best = &area;
        }
    }
    return *best;
}

// The first coordinate at which [start, start + length) lies in [low, low + room), as near to
// start as can be; the low end when the length is more than the room.
int keep_inside(int start, int length, int low, int room) {
    return std::max(low, std::min(start, low + room - length));
}

// The window system's decorations around the window, or an estimate before it has any: a
// title bar and a thin border, taken from the style.
QMargins decorations(const QWidget* window) {
    if (const QWindow* handle = window->windowHandle()) {
        const QMargins real = handle->frameMargins();
        if (!real.isNull()) {
            return real;
        }
    }
    const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return QMargins(border, title + border, border, border);
}

QList<QRect> available_areas() {
    QList<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        areas.append(primary->availableGeometry());
    }
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen()) {
            areas.append(screen->availableGeometry());
        }
    }
    return areas;
}

// Makes the layouts from `widget` up to its window take its size limits anew, at once: they
// otherwise learn of them through posted events, and never while they are hidden.
void relayout_up_from(QWidget* widget) {
    QWidget* window = widget->window();
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        w->updateGeometry();
        if (w->layout() != nullptr) {
            w->layout()->invalidate();
        }
        if (w == window) {
            break;
        }
    }
    if (window->layout() != nullptr) {
        window->layout()->activate();
    }
}

// The smallest size of a window at which none of its contents' scroll areas scrolls: each is
// held for a moment at the least size its contents need.
QSize unscrolled_size(QWidget* window) {
    QList<std::pair<QScrollArea*, QSize>> held;
    for (QScrollArea* area : window->findChildren<QScrollArea*>()) {
        if (area->widgetResizable() && area->widget() != nullptr) {
            held.append({area, area->minimumSize()});
            const QSize frame(2 * area->frameWidth(), 2 * area->frameWidth());
            area->setMinimumSize(area->widget()->minimumSizeHint() + frame);
            relayout_up_from(area);
        }
    }
    const QSize needed = window->minimumSizeHint();
    for (const auto& [area, size] : held) {
        area->setMinimumSize(size);
        relayout_up_from(area);
    }
    return needed;
}

void fit_now(QWidget* window) {
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : window->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QMargins around = decorations(window);
    const QSize room = area.size().shrunkBy(around);
    window->resize(window->size().expandedTo(unscrolled_size(window)).boundedTo(room));
    const QSize outer = window->size().grownBy(around);
    const QPoint centre = owner ? owner->frameGeometry().center() : area.center();
    const QPoint wanted = centre - QPoint(outer.width() / 2, outer.height() / 2);
    window->move(place_within(QRect(wanted, outer), {area}));
}

// Fits its window when the window is shown for the first time, before it reaches the screen.
class FitOnFirstShow : public QObject {
public:
    explicit FitOnFirstShow(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            watched->removeEventFilter(this);
            fit_now(static_cast<QWidget*>(watched));
            deleteLater();
        }
        return false;
    }
};

// The window's own part that holds its form's controls and must scroll: a main window's central
// widget, else a page made for the controls placed on the window itself. Moving a control to
// a parent inside the same window keeps its name and its place in the window's order of focus;
// only the focus itself is given up, and given back.
QWidget* form_page(QWidget* window, QScrollArea* scroll) {
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        return main->centralWidget();
    }
    auto* page = new QWidget(scroll);
    page->setObjectName(window->objectName() + QStringLiteral("_page"));
    for (QObject* child : window->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control == nullptr || control == scroll || control->isWindow()) {
            continue;
        }
        const QRect place = control->geometry();
        const bool hidden = control->isHidden();
        control->setParent(page);
        control->setGeometry(place);
        if (!hidden && control->isHidden()) {
            control->show();
        }
    }
    return page;
}

// The window's size when its form, `page` large, scrolls inside `room`, with `outside` around
// the form in the window (a main window's menu bar and status bar): the whole room the way the
// form does not fit; the form's own size and a scroll bar's the other way. Sets the scroll bar
// of each way on or off to match.
QSize scrolled_size(QScrollArea* scroll, QSize page, QSize outside, QSize room) {
    const QSize whole = page + outside;
    const int across = scroll->verticalScrollBar()->sizeHint().width();
    const int down = scroll->horizontalScrollBar()->sizeHint().height();
    bool tall = whole.height() > room.height();
    bool wide = whole.width() > room.width();
    // A scroll bar takes room from the other way, which may then not fit either.
    wide = wide || (tall && whole.width() + across > room.width());
    tall = tall || (wide && whole.height() + down > room.height());
    wide = wide || (tall && whole.width() + across > room.width());
    scroll->setHorizontalScrollBarPolicy(wide ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(tall ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    return QSize(wide ? room.width() : whole.width() + (tall ? across : 0),
                 tall ? room.height() : whole.height() + (wide ? down : 0));
}

// Puts the form of a window that its room cannot hold into a scroll area and gives the window
// its size in the room. `whole` is the window's size with its form unscrolled.
void scroll_form(QWidget* window, QSize whole, QSize room) {
    auto* main = qobject_cast<QMainWindow*>(window);
    if (main != nullptr && main->centralWidget() == nullptr) {
        return;
    }
    // The central widget's size at the form's size, as the main window lays it out.
    if (main != nullptr && main->layout() != nullptr) {
        main->layout()->invalidate();
        main->layout()->activate();
    }
    QWidget* focused = window->focusWidget();
    auto* scroll = new QScrollArea(window);
    QWidget* page = form_page(window, scroll);
    const QSize page_size = main != nullptr ? page->size() : whole;
    scroll->setObjectName(page->objectName() + QStringLiteral("_scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // the controls inside take the focus, not the area
    scroll->setWidgetResizable(false);   // the form keeps its size
    // The window's background shows through, as it does behind the form unscrolled.
    scroll->viewport()->setAutoFillBackground(false);
    const bool page_fills = page->autoFillBackground();
    page->resize(page_size);
    scroll->setWidget(page); // into the viewport: the same window, so the same order of focus
    page->setAutoFillBackground(page_fills);

    const QSize size = scrolled_size(scroll, page_size, whole - page_size, room);
    window->setFixedSize(size);
    if (main != nullptr) {
        // The page has left the main window's layout with its move into the viewport.
        main->setCentralWidget(scroll);
    } else {
        scroll->setGeometry(QRect(QPoint(0, 0), size));
    }
    if (focused != nullptr) {
        focused->setFocus();
    }
    // Tab scrolls the control it reaches into view by itself; so does any other focus but a
    // click's, which lands on what is already in view and must not move it under the pointer.
    QObject::connect(qApp, &QApplication::focusChanged, scroll, [scroll](QWidget*, QWidget* now) {
        if (now != nullptr && QGuiApplication::mouseButtons() == Qt::NoButton &&
            scroll->widget()->isAncestorOf(now)) {
            scroll->ensureWidgetVisible(now);
        }
    });
}

} // namespace

void fix_form_size(QWidget* window, QSize form, std::optional<QPoint> wanted) {
    int menu = 0;
    if (const auto* main = qobject_cast<const QMainWindow*>(window)) {
        if (const QWidget* bar = main->menuWidget()) {
            menu = bar->sizeHint().height();
        }
    }
    const QSize whole = form + QSize(0, menu);
    window->setFixedSize(whole);

    const QList<QRect> areas = available_areas();
    if (areas.isEmpty()) {
        return;
    }
    const QMargins around = decorations(window);
    const QRect& area =
        wanted ? best_area(QRect(*wanted, whole.grownBy(around)), areas) : areas.front();
    const QSize room = area.size().shrunkBy(around);
    if (whole.width() <= room.width() && whole.height() <= room.height()) {
        return;
    }
    scroll_form(window, whole, room);
}

QPoint place_within(const QRect& frame, const QList<QRect>& areas) {
    if (areas.isEmpty()) {
        return frame.topLeft();
    }
    for (const QRect& area : areas) {
        if (area.contains(frame)) {
            return frame.topLeft();
        }
    }
    const QRect& best = best_area(frame, areas);
    return QPoint(keep_inside(frame.x(), frame.width(), best.x(), best.width()),
                  keep_inside(frame.y(), frame.height(), best.y(), best.height()));
}

void place_on_screen(QWidget* window, QPoint wanted) {
    const QMargins around = decorations(window);
    const QSize outer = window->size().grownBy(around);
    window->move(place_within(QRect(wanted, outer), available_areas()));
}

void centre_on_screen(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize outer = window->size().grownBy(decorations(window));
    const QPoint centred = area.center() - QPoint(outer.width() / 2, outer.height() / 2);
    window->move(place_within(QRect(centred, outer), {area}));
}

void fit_to_screen(QWidget* window) {
    new FitOnFirstShow(window);
}

void scroll_contents(QWidget* holder, QLayout* below) {
    QLayout* inner = holder->layout();
    if (inner == nullptr) {
        return;
    }
    const QMargins margins = inner->contentsMargins();
    const int spacing = inner->spacing();
    if (below != nullptr) {
        inner->removeItem(below);
    }
    // Made inside the holder, so that its controls stay in the window's order of focus.
    auto* area = new QScrollArea(holder);
    area->setObjectName(holder->objectName() + QStringLiteral("_scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus); // the controls inside take the focus, not the area
    area->setWidgetResizable(true);
    auto* contents = new QWidget(area);
    contents->setObjectName(holder->objectName() + QStringLiteral("_contents"));
    area->setWidget(contents);
    contents->setLayout(inner); // takes the layout and its widgets from the holder
    inner->setContentsMargins(QMargins());
    // The holder's own background shows through, as before.
    contents->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);

    auto* outer = new QVBoxLayout(holder);
    outer->setContentsMargins(margins);
    outer->setSpacing(spacing);
    outer->addWidget(area);
    if (below != nullptr) {
        outer->addLayout(below);
    }
}
