// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's fonts against the forms' own: a platform theme that gives the program its fonts
// as the application starts (Plasma's does) keeps them for every window but the forms.
#include "ui/application.h"
#include "ui/form_setup.h"
#include "ui/testing/theme_fonts.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct FontSeen {
    QString family;
    double points;
    bool operator==(const FontSeen&) const = default;
};

FontSeen seen(const QFont& font) {
    return {font.family(), font.pointSizeF()};
}

void PrintTo(const FontSeen& f, std::ostream* out) {
    *out << f.family.toStdString() << " " << f.points;
}

TEST(DesktopFont, TheStartUpKeepsTheFontsTheDesktopGaveTheProgram) {
    const QFont general(QStringLiteral("DejaVu Sans"), 12);
    const QFont controls(QStringLiteral("DejaVu Serif"), 11);
    const ThemeFonts theme(general, controls);
    setup_application(*qobject_cast<QApplication*>(QCoreApplication::instance()));

    EXPECT_EQ(seen(QApplication::font()), seen(general));
    for (const char* kind : {"QPushButton", "QLabel", "QMenuBar", "QMessageBox"}) {
        EXPECT_EQ(seen(QApplication::font(kind)), seen(controls)) << kind;
    }
    // A window of our own and a message box follow the desktop.
    QWidget own;
    auto* button = new QPushButton(QStringLiteral("Закрыть"), &own);
    // Fonts for a kind of control come with the control's polish, before it is first shown.
    own.ensurePolished();
    EXPECT_EQ(seen(own.font()), seen(general));
    EXPECT_EQ(seen(button->font()), seen(controls));
    QMessageBox box;
    box.ensurePolished();
    EXPECT_EQ(seen(box.font()), seen(controls));
    // A form draws in its own font whatever the desktop's.
    QWidget form;
    auto* caption = new QLabel(QStringLiteral("Код причины"), &form);
    prepare_form(&form);
    EXPECT_EQ(seen(form.font()), seen(forms_font()));
    EXPECT_EQ(seen(caption->font()), seen(forms_font()));
}

} // namespace
