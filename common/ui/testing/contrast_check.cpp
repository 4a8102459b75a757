// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/testing/contrast_check.h"

#include "ui/form_kit/drawn_caption.h"
#include "ui/form_kit/ink.h"
#include "ui/form_kit/shape.h"
#include "ui/testing/drawn_text.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <optional>

namespace {

// A text as the window draws it: the control, the words and the boxes of the ink of its
// lines (window coordinates), each a pixel larger all round so as to take in its background.
struct Text {
    QWidget* owner;
    QString words;
    QList<QRect> lines;
};

QString name_of(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

QRect to_window(const QWidget* w, const QRect& r, const QWidget* window) {
    return QRect(w->mapTo(window, r.topLeft()), r.size());
}

// The room of a control's own caption, in its own coordinates; none when it shows no text.
std::optional<QRect> caption_room(QWidget* w) {
    if (const auto* drawn = dynamic_cast<const DrawnCaption*>(w)) {
        if (drawn->caption_text().trimmed().isEmpty()) {
            return std::nullopt;
        }
        return drawn->caption_room();
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().trimmed().isEmpty()) {
            return std::nullopt;
        }
        const int m = label->margin();
        return label->contentsRect().adjusted(m, m, -m, -m);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (button->text().trimmed().isEmpty()) {
            return std::nullopt;
        }
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        if (qobject_cast<QRadioButton*>(w)) {
            return w->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, w);
        }
        if (qobject_cast<QCheckBox*>(w)) {
            return w->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, w);
        }
        if (qobject_cast<QPushButton*>(w)) {
            QRect room = w->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, w);
            if (!button->icon().isNull()) {
                room.setLeft(room.left() + button->iconSize().width() + 4);
            }
            return room;
        }
        return std::nullopt;
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        if (box->title().trimmed().isEmpty()) {
            return std::nullopt;
        }
        QStyleOptionGroupBox opt;
        opt.initFrom(box);
        opt.text = box->title();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        return w->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, w);
    }
    return std::nullopt;
}

QString caption_words(QWidget* w) {
    if (const auto* drawn = dynamic_cast<const DrawnCaption*>(w)) {
        return drawn->caption_text();
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        return button->text();
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        return box->title();
    }
    return {};
}

// How a control lays its caption out.
int text_flags(QWidget* w) {
    if (const auto* drawn = dynamic_cast<const DrawnCaption*>(w)) {
        return drawn->caption_flags();
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        return static_cast<int>(
                   QStyle::visualAlignment(label->layoutDirection(), label->alignment())) |
               (label->wordWrap() ? Qt::TextWordWrap : 0);
    }
    if (qobject_cast<QPushButton*>(w) != nullptr) {
        return Qt::AlignCenter | Qt::TextSingleLine;
    }
    return Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
}

// The ink boxes of a text's lines as QPainter::drawText with these flags lays it out in the room.
QList<QRect> ink_lines(const QFont& font, const QRect& room, int flags, QString words) {
    words.remove(QLatin1Char('&'));
    const QFontMetricsF fm(font);
    QList<QRect> boxes;
    for (const DrawnLine& line : drawn_lines(font, room, flags, words)) {
        if (line.part.trimmed().isEmpty()) {
            continue;
        }
        boxes.append(fm.tightBoundingRect(line.part)
                         .translated(line.box.left(), line.baseline)
                         .toAlignedRect()
                         .adjusted(-1, -1, 1, 1) &
                     room);
    }
    return boxes;
}

// The rows and cells of a list or table that show on its viewport, selected ones left out.
void add_rows(QAbstractItemView* view, const QWidget* window, QList<Text>& texts) {
    const QAbstractItemModel* model = view->model();
    if (model == nullptr) {
        return;
    }
    const QRect shown = view->viewport()->rect();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            const QString words = index.data(Qt::DisplayRole).toString();
            const QRect r = view->visualRect(index) & shown;
            if (words.trimmed().isEmpty() || r.isEmpty() ||
                (view->selectionModel() != nullptr && view->selectionModel()->isSelected(index))) {
                continue;
            }
            texts.append({view->viewport(), words, {to_window(view->viewport(), r, window)}});
        }
    }
}

// A plain frame of the form: a rectangle drawn round controls, with nothing of its own inside.
const QFrame* plain_frame(const QWidget* w) {
    return w->metaObject() == &QFrame::staticMetaObject && !w->autoFillBackground()
               ? static_cast<const QFrame*>(w)
               : nullptr;
}

// A figure of lines only, which shows what lies under it.
bool see_through(const QWidget* w) {
    if (plain_frame(w) != nullptr) {
        return true;
    }
    const auto* shape = qobject_cast<const Shape*>(w);
    return shape != nullptr &&
           (shape->kind() == Shape::Kind::Outline || shape->kind() == Shape::Kind::LineDown ||
            shape->kind() == Shape::Kind::LineUp);
}

// What of a control the window shows: its rectangle, inside every control around it, less
// what the controls stacked over it and over those around it cover.
QRegion visible_part(const QWidget* w, const QWidget* window) {
    QRegion part(to_window(w, w->rect(), window));
    for (const QWidget* a = w; a != nullptr && a != window; a = a->parentWidget()) {
        const QWidget* parent = a->parentWidget();
        part &= to_window(a, a->rect(), window);
        if (parent == nullptr) {
            break;
        }
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(a)) + 1; i < siblings.size();
             ++i) {
            auto* over = qobject_cast<QWidget*>(siblings[i]);
            if (over != nullptr && over->isVisible() && !over->isWindow() && !see_through(over)) {
                part -= to_window(over, over->rect(), window);
            }
        }
    }
    return part & window->rect();
}

bool checked(const QWidget* w, const QWidget* window) {
    if (!w->isVisibleTo(window) || w->isWindow()) {
        return false;
    }
    // Lists that show data are disabled on purpose; other disabled controls are not read.
    return w->isEnabled() || qobject_cast<const QAbstractItemView*>(w) != nullptr;
}

struct Reading {
    QColor ink;
    QColor background;
    double contrast = 21;
};

// The drawn line in `part` of the picture: the commonest colour is its background, the pixel
// farthest from it its ink. None when the line holds no ink at all.
std::optional<Reading> read_line(const QImage& picture, const QRegion& part) {
    QHash<QRgb, int> counts;
    for (const QRect& r : part) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                ++counts[picture.pixel(x, y) | 0xff000000u];
            }
        }
    }
    if (counts.isEmpty()) {
        return std::nullopt;
    }
    QRgb background = counts.begin().key();
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        if (it.value() > counts.value(background)) {
            background = it.key();
        }
    }
    Reading best{QColor(background), QColor(background), 1};
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        const double c = contrast_ratio(QColor(it.key()), QColor(background));
        if (c > best.contrast) {
            best = {QColor(it.key()), QColor(background), c};
        }
    }
    if (best.contrast <= 1.0) {
        return std::nullopt;
    }
    return best;
}

} // namespace

QStringList contrast_faults(QWidget* window) {
    QList<Text> texts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!checked(w, window) || qobject_cast<QHeaderView*>(w) != nullptr) {
            continue;
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            add_rows(view, window, texts);
            continue;
        }
        if (const std::optional<QRect> room = caption_room(w)) {
            const QString words = caption_words(w);
            QList<QRect> lines;
            for (const QRect& line : ink_lines(w->font(), *room, text_flags(w), words)) {
                lines.append(to_window(w, line, window));
            }
            texts.append({w, words, lines});
        }
    }

    // The lines of the form's figures and frames are neither ink nor background of a caption.
    QRegion lines;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (const auto* drawn = dynamic_cast<const DrawnLines*>(w);
            drawn && w->isVisibleTo(window)) {
            for (const QRect& line : drawn->drawn_lines()) {
                lines += to_window(w, line, window);
            }
        }
        if (const QFrame* frame = plain_frame(w); frame && w->isVisibleTo(window)) {
            for (const QRect& line : outline_edges(frame->frameRect())) {
                lines += to_window(w, line, window);
            }
        }
    }

    const QImage picture = window->grab().toImage();
    QStringList faults;
    for (const Text& t : texts) {
        const QRegion shown = visible_part(t.owner, window) - lines;
        for (const QRect& line : t.lines) {
            const std::optional<Reading> reading = read_line(picture, shown & line);
            if (!reading || reading->contrast >= least_contrast) {
                continue;
            }
            faults.append(QStringLiteral("%1: %2 «%3» is drawn in %4 on %5, %6:1")
                              .arg(window->objectName(), name_of(t.owner), t.words.simplified(),
                                   reading->ink.name(), reading->background.name())
                              .arg(reading->contrast, 0, 'f', 2));
        }
    }
    faults.removeDuplicates();
    return faults;
}
