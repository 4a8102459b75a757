// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "accessibility.h"
#include "file_save.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

namespace {

// Qt's options that QApplication takes from the command line itself: accepted here and left
// for it, without a word in the help.
const char* const qt_value_options[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "title",         "name",
    "style",           "stylesheet",         "qmljsdebugger"};
const char* const qt_flag_options[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

QString help_text(const ProgramInfo& info) {
    const bool takes_file = !info.file_help.isEmpty();
    QString text = QStringLiteral("Использование: ") + info.name + QStringLiteral(" [параметры]") +
                   (takes_file ? QStringLiteral(" [ФАЙЛ]") : QString()) + QStringLiteral("\n") +
                   info.summary + QStringLiteral("\n\nПараметры:\n") +
                   QStringLiteral("  -h, --help     Показать эту справку и выйти.\n") +
                   QStringLiteral("  -v, --version  Показать версию программы и выйти.\n");
    if (takes_file) {
        text += QStringLiteral("\nАргументы:\n  ФАЙЛ           ") + info.file_help +
                QStringLiteral("\n");
    }
    return text;
}

CommandLine refused(const ProgramInfo& info, const QString& what) {
    CommandLine line;
    line.run = false;
    line.exit_code = 2;
    line.error = info.name + QStringLiteral(": ") + what + QStringLiteral("\nСправка: ") +
                 info.name + QStringLiteral(" --help\n");
    return line;
}

} // namespace

CommandLine parse_command_line(const QStringList& arguments, const ProgramInfo& info) {
    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform, -style).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : qt_value_options) {
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("x")));
    }
    for (const char* name : qt_flag_options) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    }

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString dashes =
                unknown.front().size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
            return refused(info, QStringLiteral("неизвестный параметр «") + dashes +
                                     unknown.front() + QStringLiteral("»"));
        }
        return refused(info, QStringLiteral("параметру не хватает значения"));
    }
    CommandLine line;
    if (parser.isSet(help)) {
        line.run = false;
        line.output = help_text(info);
        return line;
    }
    if (parser.isSet(version)) {
        line.run = false;
        line.output =
            info.name + QStringLiteral(" ") + QStringLiteral(KV_VERSION) + QStringLiteral("\n");
        return line;
    }
    const QStringList files = parser.positionalArguments();
    const int allowed = info.file_help.isEmpty() ? 0 : 1;
    if (files.size() > allowed) {
        return refused(info, QStringLiteral("лишний аргумент «") + files.at(allowed) +
                                 QStringLiteral("»"));
    }
    if (!files.isEmpty()) {
        line.file = QFileInfo(files.front()).absoluteFilePath();
    }
    return line;
}

int finish_command_line(const CommandLine& line) {
    std::fputs(line.output.toLocal8Bit().constData(), stdout);
    std::fputs(line.error.toLocal8Bit().constData(), stderr);
    return line.exit_code;
}

QString desktop_id(const ProgramInfo& info) {
    return QStringLiteral("ru.kvadriga.") +
           (info.desktop_name.isEmpty() ? info.name : info.desktop_name);
}

void set_identity(const ProgramInfo& info) {
    QCoreApplication::setApplicationName(info.name);
    QCoreApplication::setApplicationVersion(QStringLiteral(KV_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Kvadriga"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("kvadriga.ru"));
    QGuiApplication::setDesktopFileName(desktop_id(info));
}

QStringList arguments_of(int argc, char** argv) {
    QStringList out;
    for (int i = 0; i < argc; ++i) {
        out.append(QString::fromLocal8Bit(argv[i]));
    }
    return out;
}

void setup_application(QApplication& app) {
    ignore_file_size_signal();
    install_accessibility();
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    } else {
        delete translator;
    }
    // Of the sans serif faces with Cyrillic glyphs that Debian packages, Liberation Sans lays
    // every caption of the forms out inside its box at the forms' own sizes, as measured by
    // tools/font_widths; Liberation Serif is the serif italic of the same package.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Monotype Corsiva"),
                              QStringLiteral("Liberation Serif"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
}
