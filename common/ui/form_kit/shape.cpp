// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_kit/shape.h"

#include <QDynamicPropertyChangeEvent>
#include <QHash>
#include <QPainter>

namespace {

// Draws the figure that the dynamic property "kind" names, looked up anew whenever it is needed
// instead of being stored. Painting and drawn_lines both branch on that kind and must agree on
// where the lines lie. A change of "kind" arrives as an event, which resets the mouse handling and
// repaints.
constexpr qreal panel_radius = 8.0;

// Tells the drawn figures, which let the mouse through, from the two kinds that hold controls.
bool is_figure(Shape::Kind kind) {
    return kind != Shape::Kind::RoundedPanel && kind != Shape::Kind::Background;
}

} // namespace

// Matches the kind before any property is set, an outline; event() corrects it once "kind" is
// given.
Shape::Shape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Shape::Kind Shape::kind() const {
    static const QHash<QString, Kind> kinds{{QStringLiteral("filled"), Kind::Filled},
                                            {QStringLiteral("line_down"), Kind::LineDown},
                                            {QStringLiteral("line_up"), Kind::LineUp},
                                            {QStringLiteral("rounded_panel"), Kind::RoundedPanel},
                                            {QStringLiteral("background"), Kind::Background}};
    // A missing or unknown name gives an outline.
    return kinds.value(property("kind").toString(), Kind::Outline);
}

// An invalid colour hands the choice back to the "fill" property.
void Shape::setFillColour(const QColor& colour) {
    fill_ = colour;
    update();
}

// The program's colour comes first, then the form's property, then black.
QColor Shape::fillColour() const {
    if (fill_.isValid()) {
        return fill_;
    }
    const QVariant given = property("fill");
    return given.isValid() ? given.value<QColor>() : QColor(Qt::black);
}

void Shape::setBorderWidth(int width) {
    border_ = width;
    update();
}

QList<QRect> Shape::drawn_lines() const {
    switch (kind()) {
    case Kind::LineDown:
    case Kind::LineUp:
        return {rect()};
    case Kind::Background:
        return {};
    case Kind::RoundedPanel:
        // The straight runs of the border; the rounded corners lie inside their bounding boxes.
        return outline_edges(rect());
    case Kind::Outline:
    case Kind::Filled:
        break;
    }
    QList<QRect> lines;
    // An outline is always one pixel wide, whatever border width was set. A filled figure with
    // width 3 gives three nested outlines, twelve rectangles in all; width 0 gives none.
    const int width = kind() == Kind::Filled ? border_ : 1;
    for (int i = 0; i < width; ++i) {
        lines += outline_edges(rect().adjusted(i, i, -i, -i));
    }
    return lines;
}

bool Shape::event(QEvent* event) {
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "kind") {
        setAttribute(Qt::WA_TransparentForMouseEvents, is_figure(kind()));
        update();
    }
    // The base class still gets the event, so nothing else that depends on it is lost.
    return QWidget::event(event);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    const QRect box = rect();
    switch (kind()) {
    case Kind::LineDown:
        p.drawLine(box.topLeft(), box.bottomRight());
        break;
    case Kind::LineUp:
        p.drawLine(box.bottomLeft(), box.topRight());
        break;
    case Kind::Filled:
        // The fill goes first, as it would cover the border.
        p.fillRect(box, fillColour());
        // The border lies inside the rectangle, as wide as asked.
        for (int i = 0; i < border_; ++i) {
            // The extra -1 makes up for drawRect covering one pixel more than the size given: in a
            // box 20 wide, the first ring spans columns 0 to 19 and the second 1 to 18.
            p.drawRect(box.adjusted(i, i, -1 - i, -1 - i));
        }
        break;
    case Kind::RoundedPanel: {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF outer(box);
        // Filled without a pen first, so that the border can be stroked on a path of its own.
        p.setPen(Qt::NoPen);
        p.setBrush(fillColour());
        p.drawRoundedRect(outer, panel_radius, panel_radius);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        // Moved in by half the pen's width, so that the antialiased line falls on whole pixels
        // inside the box and is not cut off at its edge; the radius shrinks to 7.5 to stay
        // parallel with the fill.
        p.drawRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), panel_radius - 0.5,
                          panel_radius - 0.5);
        break;
    }
    case Kind::Background:
        p.fillRect(box, fillColour());
        break;
    case Kind::Outline:
        p.drawRect(box.adjusted(0, 0, -1, -1));
        break;
    }
}
