// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/testing/caption_check.h"

#include "ui/form_kit/drawn_caption.h"
#include "ui/testing/drawn_text.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <optional>

namespace {

// A caption as laid out, in window coordinates: the boxes of its lines (which must lie inside
// the room) and the ink of its glyphs (which no line may touch).
struct Caption {
    QWidget* owner;
    QString text;
    QRectF box;
    QList<QRect> ink;
    QRect room;
};

// A line of the form in window coordinates, and the control that draws it.
struct Line {
    QWidget* owner;
    QRect rect;
};

QString name_of(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

QRect to_window(const QWidget* w, const QRect& r, const QWidget* window) {
    return QRect(w->mapTo(window, r.topLeft()), r.size());
}

// A caption as drawn with its mnemonic shown: the underlined letter's "&" takes no room and
// "&&" draws one "&".
QString without_mnemonic_marks(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && ++i == text.size()) {
            break;
        }
        out.append(text[i]);
    }
    return out;
}

// Lays a text out as QPainter::drawText does with these flags: line breaks, word wrapping,
// mnemonic marks, the alignment of each line and of the block; the result in the room's
// coordinates.
Caption lay_out(QWidget* owner, const QFont& font, const QRect& room, int flags, QString text) {
    Caption c{owner, text, {}, {}, room};
    if ((flags & Qt::TextShowMnemonic) != 0) {
        text = without_mnemonic_marks(text);
    }
    const QFontMetricsF fm(font);
    for (const DrawnLine& line : drawn_lines(font, room, flags, text)) {
        c.box = c.box.isNull() ? line.box : c.box.united(line.box);
        if (line.part.trimmed().isEmpty()) {
            continue;
        }
        QRectF ink = fm.tightBoundingRect(line.part).translated(line.box.left(), line.baseline);
        if (font.underline()) {
            ink.setBottom(
                std::max(ink.bottom(), line.baseline + fm.underlinePos() + fm.lineWidth()));
        }
        c.ink.append(ink.toAlignedRect());
    }
    return c;
}

Caption to_window(Caption c, const QWidget* w, const QWidget* window) {
    const QPointF shift = w->mapTo(window, QPoint(0, 0));
    c.box.translate(shift);
    for (QRect& r : c.ink) {
        r.translate(shift.toPoint());
    }
    c.room.translate(shift.toPoint());
    return c;
}

QStyleOptionGroupBox group_box_option(const QGroupBox* box) {
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = box->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame;
    if (!box->title().isEmpty()) {
        opt.subControls |= QStyle::SC_GroupBoxLabel;
    }
    opt.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    return opt;
}

// The caption of one control, when it has one.
std::optional<Caption> caption_of(QWidget* w) {
    const QFont font = w->font();
    if (const auto* drawn = dynamic_cast<const DrawnCaption*>(w)) {
        if (drawn->caption_text().isEmpty()) {
            return std::nullopt;
        }
        return lay_out(w, font, drawn->caption_room(), drawn->caption_flags(),
                       drawn->caption_text());
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText) {
            return std::nullopt;
        }
        const int m = label->margin();
        const QRect room = label->contentsRect().adjusted(m, m, -m, -m);
        const int flags = static_cast<int>(QStyle::visualAlignment(label->layoutDirection(),
                                                                   label->alignment())) |
                          (label->wordWrap() ? Qt::TextWordWrap : 0);
        return lay_out(w, font, room, flags, label->text());
    }
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(radio);
        opt.text = radio->text();
        const QRect room = w->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, w);
        const QRect mark = w->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, w);
        const int flags =
            Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic |
            static_cast<int>(QStyle::visualAlignment(w->layoutDirection(), Qt::AlignLeft));
        Caption c = lay_out(w, font, room, flags, radio->text());
        // The round mark is part of the caption: no line may touch it either.
        c.ink.append(mark);
        return c;
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        if (button->text().isEmpty()) {
            return std::nullopt;
        }
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        opt.icon = button->icon();
        opt.iconSize = button->iconSize();
        QRect room = w->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, w);
        if (!button->icon().isNull()) {
            room.setLeft(room.left() + button->iconSize().width() + 4);
        }
        return lay_out(w, font, room, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                       button->text());
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        if (box->title().isEmpty()) {
            return std::nullopt;
        }
        const QStyleOptionGroupBox opt = group_box_option(box);
        const QRect label =
            w->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, w);
        return lay_out(w, font, label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                       box->title());
    }
    return std::nullopt;
}

// The lines a control draws: a frame's border, a framed box's outline, a drawn figure.
QList<QRect> lines_of(QWidget* w) {
    if (const auto* drawn = dynamic_cast<const DrawnLines*>(w)) {
        return drawn->drawn_lines();
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        // Where a style draws a frame's border differs from style to style: the top line is
        // read off the drawn box, near its right edge where no title stands.
        const QImage drawn = box->grab().toImage();
        const int x = drawn.width() - 3;
        int top = 0;
        while (top < drawn.height() / 2 &&
               std::abs(qGray(drawn.pixel(x, top)) - qGray(drawn.pixel(x, 0))) < 12) {
            ++top;
        }
        return outline_edges(box->rect().adjusted(0, top, 0, 0));
    }
    if (auto* frame = qobject_cast<QFrame*>(w)) {
        if (frame->inherits("QAbstractScrollArea") || frame->frameShape() == QFrame::NoFrame ||
            frame->frameWidth() == 0) {
            return {};
        }
        return outline_edges(frame->frameRect());
    }
    return {};
}

bool shown(const QWidget* w, const QWidget* window) {
    return w->isVisibleTo(window) && !w->isWindow();
}

// Controls that lie over a part of the window and hide what is under them.
QList<QRect> covers_of(QWidget* window) {
    QList<QRect> covers;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (shown(w, window) && (qobject_cast<QStatusBar*>(w) || qobject_cast<QMenuBar*>(w))) {
            covers.append(to_window(w, w->rect(), window));
        }
    }
    return covers;
}

// True when r lies wholly inside the control w and every control around it.
bool inside_ancestors(const QWidget* w, const QRect& r, const QWidget* window) {
    for (const QWidget* a = w; a != nullptr && a != window; a = a->parentWidget()) {
        if (!to_window(a, a->rect(), window).contains(r)) {
            return false;
        }
    }
    return window->rect().contains(r);
}

QString quoted(const QString& text) {
    return QStringLiteral("«") + text.simplified() + QStringLiteral("»");
}

} // namespace

QStringList caption_faults(QWidget* window) {
    QStringList faults;
    const QString form = window->objectName();
    QList<Caption> captions;
    QList<Line> lines;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!shown(w, window)) {
            continue;
        }
        if (std::optional<Caption> c = caption_of(w)) {
            captions.append(to_window(*c, w, window));
        }
        for (const QRect& line : lines_of(w)) {
            lines.append({w, to_window(w, line, window)});
        }
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            const int room = list->viewport()->width() - 2 * list->spacing() - 4;
            for (int i = 0; i < list->count(); ++i) {
                const QString text = list->item(i)->text();
                if (QFontMetrics(list->font()).horizontalAdvance(text) > room) {
                    faults.append(QStringLiteral("%1: %2 row %3 %4 is wider than the list")
                                      .arg(form, name_of(w))
                                      .arg(i)
                                      .arg(quoted(text)));
                }
            }
            if (list->horizontalScrollBar()->isVisible()) {
                faults.append(
                    QStringLiteral("%1: %2 shows a horizontal scroll bar").arg(form, name_of(w)));
            }
        }
    }

    for (const Caption& c : captions) {
        const QString who = QStringLiteral("%1: %2 %3").arg(form, name_of(c.owner), quoted(c.text));
        // Fractions of a pixel of the last glyph's advance do not cut anything.
        const QRectF room = QRectF(c.room).adjusted(-0.5, -0.5, 0.5, 0.5);
        const QRect whole = c.box.adjusted(0.5, 0.5, -0.5, -0.5).toAlignedRect();
        if (!room.contains(c.box) || !inside_ancestors(c.owner, whole, window)) {
            faults.append(who + QStringLiteral(" does not fit (text %1x%2 at %3,%4, room %5x%6 "
                                               "at %7,%8)")
                                    .arg(c.box.width(), 0, 'f', 1)
                                    .arg(c.box.height(), 0, 'f', 1)
                                    .arg(c.box.x(), 0, 'f', 1)
                                    .arg(c.box.y(), 0, 'f', 1)
                                    .arg(c.room.width())
                                    .arg(c.room.height())
                                    .arg(c.room.x())
                                    .arg(c.room.y()));
        }
        for (const Line& line : lines) {
            // A frame's title stands in the gap of its own border.
            if (line.owner == c.owner) {
                continue;
            }
            for (const QRect& ink : c.ink) {
                if (ink.intersects(line.rect)) {
                    faults.append(who +
                                  QStringLiteral(" touches a line of %1").arg(name_of(line.owner)));
                }
            }
        }
    }

    const QList<QRect> covers = covers_of(window);
    for (const Line& line : lines) {
        bool hidden = !inside_ancestors(line.owner, line.rect, window);
        for (const QRect& cover : covers) {
            hidden = hidden || cover.intersects(line.rect);
        }
        if (hidden) {
            faults.append(QStringLiteral("%1: a line of %2 is hidden (at %3,%4 %5x%6)")
                              .arg(form, name_of(line.owner))
                              .arg(line.rect.x())
                              .arg(line.rect.y())
                              .arg(line.rect.width())
                              .arg(line.rect.height()));
        }
    }
    faults.removeDuplicates();
    return faults;
}

namespace {

// Where a control stands in its window, the same in two windows built from one form: its own
// name and its parents', or for a control without a name its class and its place among its
// parent's children of that class.
QString path_of(const QWidget* w, const QWidget* window) {
    QStringList steps;
    for (const QWidget* a = w; a != nullptr && a != window; a = a->parentWidget()) {
        QString step = a->objectName();
        if (step.isEmpty()) {
            const QObject* parent = a->parent();
            int place = 0;
            for (const QObject* sibling : parent->children()) {
                if (sibling == a) {
                    break;
                }
                place += sibling->metaObject() == a->metaObject() ? 1 : 0;
            }
            step = QString::fromLatin1(a->metaObject()->className()) + QLatin1Char('#') +
                   QString::number(place);
        }
        steps.prepend(step);
    }
    return steps.join(QLatin1Char('/'));
}

bool in_menu_bar(const QWidget* w, const QWidget* window) {
    for (const QWidget* a = w; a != nullptr && a != window; a = a->parentWidget()) {
        if (qobject_cast<const QMenuBar*>(a)) {
            return true;
        }
    }
    return false;
}

} // namespace

ControlFonts fonts_of_controls(QWidget* window) {
    ControlFonts fonts;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isWindow()) {
            fonts.insert(path_of(w, window), w->font());
        }
    }
    return fonts;
}

QStringList font_faults(QWidget* window, const ControlFonts& form) {
    QStringList faults;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        const QString path = path_of(w, window);
        if (w->isWindow() || in_menu_bar(w, window) || !form.contains(path)) {
            continue;
        }
        const QFont own = form.value(path);
        if (w->font().key() != own.key()) {
            faults.append(
                QStringLiteral("%1: %2 draws in %3, its form gives %4")
                    .arg(window->objectName(), path, w->font().toString(), own.toString()));
        }
    }
    return faults;
}
