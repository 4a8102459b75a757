// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include "file_save.h"
#include "ui/accessibility.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

// Qt's options that QApplication takes from the command line itself: accepted here and left
// for it, without a word in the help.
const char* const qt_value_options[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "title",         "name",
    "style",           "stylesheet",         "qmljsdebugger"};
const char* const qt_flag_options[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

enum class Takes { Nothing, Value };

// What an option of this name (without its dashes) takes; nothing for an unknown name.
std::optional<Takes> option_takes(const QString& name) {
    for (const char* flag : {"h", "help", "v", "version"}) {
        if (name == QLatin1String(flag)) {
            return Takes::Nothing;
        }
    }
    for (const char* flag : qt_flag_options) {
        if (name == QLatin1String(flag)) {
            return Takes::Nothing;
        }
    }
    for (const char* option : qt_value_options) {
        if (name == QLatin1String(option)) {
            return Takes::Value;
        }
    }
    return std::nullopt;
}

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

QString quoted(const QString& word) {
    return QStringLiteral("«") + word + QStringLiteral("»");
}

} // namespace

CommandLine parse_command_line(const QStringList& arguments, const ProgramInfo& info) {
    // QApplication is given the words before the first "--" and reads its options there, so
    // that is where ours end too; a value is never taken from beyond it.
    const qsizetype double_dash = arguments.indexOf(QStringLiteral("--"), 1);
    const qsizetype options_end = double_dash < 0 ? arguments.size() : double_dash;
    QStringList files;
    bool help = false;
    bool version = false;
    for (qsizetype i = 1; i < options_end; ++i) {
        const QString& word = arguments.at(i);
        if (word.size() < 2 || !word.startsWith(QLatin1Char('-'))) {
            files.append(word); // "-" too, as a name
            continue;
        }
        // One dash or two, as Qt reads its own options: -help is --help, --platform -platform.
        const qsizetype dashes = word.startsWith(QStringLiteral("--")) ? 2 : 1;
        const qsizetype equals = word.indexOf(QLatin1Char('='), dashes);
        const QString typed = equals < 0 ? word : word.left(equals); // without its "=value"
        const QString name = typed.mid(dashes);
        const std::optional<Takes> takes = option_takes(name);
        if (!takes) {
            return refused(info, QStringLiteral("неизвестный параметр ") + quoted(word));
        }
        if (*takes == Takes::Nothing) {
            if (equals >= 0) {
                return refused(info, QStringLiteral("параметр ") + quoted(typed) +
                                         QStringLiteral(" не принимает значения"));
            }
            help = help || name == QLatin1String("h") || name == QLatin1String("help");
            version = version || name == QLatin1String("v") || name == QLatin1String("version");
        } else if (equals < 0 && ++i == options_end) {
            return refused(info, QStringLiteral("параметру ") + quoted(typed) +
                                     QStringLiteral(" не хватает значения"));
        }
    }
    if (double_dash >= 0) {
        files += arguments.mid(double_dash + 1);
    }

    CommandLine line;
    line.qt_argument_count = int(options_end);
    if (help) {
        line.run = false;
        line.output = help_text(info);
        return line;
    }
    if (version) {
        line.run = false;
        line.output =
            info.name + QStringLiteral(" ") + QStringLiteral(KV_VERSION) + QStringLiteral("\n");
        return line;
    }
    const int allowed = info.file_help.isEmpty() ? 0 : 1;
    if (files.size() > allowed) {
        return refused(info, QStringLiteral("лишний аргумент ") + quoted(files.at(allowed)));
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
    // every caption of the forms out inside its box at the forms' own sizes, as the form look
    // tests check at 96 and 120 dpi; Liberation Serif is the serif italic of the same package.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Monotype Corsiva"),
                              QStringLiteral("Liberation Serif"));
    // The application's fonts stay the desktop's, as its platform theme gave them: our own
    // windows and the system's dialogs follow them, while each form sets its own fonts on its
    // controls (prepare_form).
}

int run_program(int argc, char** argv, const ProgramInfo& info, const WindowStart& start) {
    const CommandLine line = parse_command_line(arguments_of(argc, argv), info);
    if (!line.run) {
        return finish_command_line(line);
    }
    set_identity(info);
    // Qt reads -reverse, -platform, -display ... wherever they stand in what it is given: it
    // gets the words before "--" only, ended by a null as main()'s are.
    int qt_argc = line.qt_argument_count;
    std::vector<char*> qt_argv(argv, argv + qt_argc);
    qt_argv.push_back(nullptr);
    QApplication app(qt_argc, qt_argv.data());
    setup_application(app);
    RealDialogs dialogs;
    const std::unique_ptr<QWidget> window = start(dialogs, line.file);
    if (!window) {
        return 2;
    }
    return QApplication::exec();
}
