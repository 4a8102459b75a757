// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Checks how a program's words become a command line: a file to open, a help or version text, or a
// refusal. Most tests call the parser directly through a helper that puts a program path first,
// and compare the fields of its result. The start-up test runs a real child process instead,
// because what Qt itself takes from the words shows only there. The last test sets the
// application's identity, which is state shared by the whole process.
const ProgramInfo with_file{QStringLiteral("procedures"), QStringLiteral("Кратко."),
                            QStringLiteral("Файл базы."), QString()};
// An empty description of the file means that the program takes none, so any file word is refused
// and the help leaves the argument out.
const ProgramInfo without_file{QStringLiteral("unsold"), QStringLiteral("Кратко."), QString(),
                               QString()};

// Puts the program's path first, as a real argument list has it, so counts in the result include
// it. The list is taken by value, which leaves the test's own words unchanged.
CommandLine parse(const ProgramInfo& info, QStringList args) {
    args.prepend(QStringLiteral("/usr/bin/") + info.name);
    return parse_command_line(args, info);
}

TEST(CommandLine, NoArgumentsRunsTheWindowWithNoFile) {
    for (const ProgramInfo& info : {with_file, without_file}) {
        const CommandLine line = parse(info, {});
        EXPECT_TRUE(line.run);
        EXPECT_TRUE(line.file.isEmpty());
        EXPECT_TRUE(line.output.isEmpty());
        // An ordinary start prints nothing: neither the output nor the error may hold text.
        EXPECT_TRUE(line.error.isEmpty());
    }
}

TEST(CommandLine, HelpIsRussianAndNamesTheFileOnlyWhereTaken) {
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const CommandLine line = parse(with_file, {option});
        EXPECT_FALSE(line.run);
        EXPECT_EQ(line.exit_code, 0);
        // Compared to the letter, so the order of the options and the width of the columns are
        // part of what is fixed here.
        EXPECT_EQ(line.output,
                  QStringLiteral("Использование: procedures [параметры] [ФАЙЛ]\n"
                                 "Кратко.\n\n"
                                 "Параметры:\n"
                                 "  -h, --help     Показать эту справку и выйти.\n"
                                 "  -v, --version  Показать версию программы и выйти.\n"
                                 "\nАргументы:\n"
                                 "  ФАЙЛ           Файл базы.\n"));
        EXPECT_TRUE(line.error.isEmpty());
    }
    const CommandLine line = parse(without_file, {QStringLiteral("--help")});
    EXPECT_TRUE(line.output.startsWith(QStringLiteral("Использование: unsold [параметры]\n")));
    // The word must be missing throughout, from the usage line as well as from a list of
    // arguments.
    EXPECT_FALSE(line.output.contains(QStringLiteral("ФАЙЛ")));
}

TEST(CommandLine, VersionIsTheProjectVersion) {
    for (const QString& option : {QStringLiteral("--version"), QStringLiteral("-v")}) {
        const CommandLine line = parse(without_file, {option});
        EXPECT_FALSE(line.run);
        EXPECT_EQ(line.exit_code, 0);
        // The version macro must expand to a string literal, as QStringLiteral accepts nothing
        // else.
        EXPECT_EQ(line.output,
                  QStringLiteral("unsold ") + QStringLiteral(KV_VERSION) + QStringLiteral("\n"));
    }
}

// What each command line gives: the words QApplication gets (those before the first "--"), the
// file to open, or the refusal on the standard error with exit code 2.
TEST(CommandLine, WhatQtGetsTheFileAndTheRefusals) {
    const ProgramInfo viewer{QStringLiteral("kvadriga-viewer"), QStringLiteral("Кратко."),
                             QStringLiteral("Текстовый файл."), QStringLiteral("viewer")};
    // Makes the expected path from the current folder, so the cases hold wherever the tests are
    // run; an absolute file such as /tmp/r.dat is expected as it is.
    const auto here = [](const char* name) {
        return QDir::current().absoluteFilePath(QString::fromUtf8(name));
    };
    struct Case {
        const char* name;
        ProgramInfo info;
        QStringList args;
        QStringList qt;     // after the program's path; ignored for a refusal
        QString file;       // the absolute path to open
        QString first_line; // of the refusal; empty when the program runs
    };
    // The cases that run come first, with an empty refusal, then the refused ones. The position of
    // a word decides its meaning: "-reverse" is an option of Qt, but after "--" it is a file. In
    // "-style -x r.dat" the word -x is the value of -style and so no unknown option, whereas
    // "-platform -- offscreen" lacks a value because "--" never serves as one.
    const Case cases[] = {
        {"a file", with_file, {"r.dat"}, {"r.dat"}, here("r.dat"), {}},
        {"an absolute file", with_file, {"/tmp/r.dat"}, {"/tmp/r.dat"}, "/tmp/r.dat", {}},
        {"a file in a folder", with_file, {"sub/r.dat"}, {"sub/r.dat"}, here("sub/r.dat"), {}},
        {"a lone dash is a file", with_file, {"-"}, {"-"}, here("-"), {}},
        {"nothing after the double dash", with_file, {"--"}, {}, {}, {}},
        {"a file after the double dash", with_file, {"--", "r.dat"}, {}, here("r.dat"), {}},
        {"a file before the double dash", with_file, {"r.dat", "--"}, {"r.dat"}, here("r.dat"), {}},
        {"a dash file after the double dash", with_file, {"--", "-r.dat"}, {}, here("-r.dat"), {}},
        {"Qt's reverse after the double dash is a file",
         with_file,
         {"--", "-reverse"},
         {},
         here("-reverse"),
         {}},
        {"Qt's platform after the double dash is a file",
         with_file,
         {"--", "-platform"},
         {},
         here("-platform"),
         {}},
        {"help after the double dash is a file",
         with_file,
         {"--", "--help"},
         {},
         here("--help"),
         {}},
        {"a second double dash is a file", with_file, {"--", "--"}, {}, here("--"), {}},
        {"Qt's options before the double dash go to Qt",
         with_file,
         {"-platform", "offscreen", "-style=fusion", "--", "-x.dat"},
         {"-platform", "offscreen", "-style=fusion"},
         here("-x.dat"),
         {}},
        {"Qt's options before a file",
         with_file,
         {"-platform", "xcb", "-style=fusion", "-reverse", "r.dat"},
         {"-platform", "xcb", "-style=fusion", "-reverse", "r.dat"},
         here("r.dat"),
         {}},
        {"Qt's options with two dashes",
         with_file,
         {"--platform=offscreen", "--reverse"},
         {"--platform=offscreen", "--reverse"},
         {},
         {}},
        {"a value that starts with a dash",
         with_file,
         {"-style", "-x", "r.dat"},
         {"-style", "-x", "r.dat"},
         here("r.dat"),
         {}},
        {"the viewer's dash file", viewer, {"--", "-x.txt"}, {}, here("-x.txt"), {}},
        {"the viewer's file before Qt's options",
         viewer,
         {"a.txt", "-reverse"},
         {"a.txt", "-reverse"},
         here("a.txt"),
         {}},

        {"an unknown long option as typed",
         with_file,
         {"--x"},
         {},
         {},
         "procedures: неизвестный параметр «--x»"},
        {"an unknown long option",
         with_file,
         {"--frobnicate"},
         {},
         {},
         "procedures: неизвестный параметр «--frobnicate»"},
        {"an unknown long option with a value",
         with_file,
         {"--frobnicate=1"},
         {},
         {},
         "procedures: неизвестный параметр «--frobnicate=1»"},
        {"an unknown short option",
         with_file,
         {"-x"},
         {},
         {},
         "procedures: неизвестный параметр «-x»"},
        {"an unknown option before the double dash",
         with_file,
         {"-x", "--", "r.dat"},
         {},
         {},
         "procedures: неизвестный параметр «-x»"},
        {"help takes no value",
         with_file,
         {"--help=3"},
         {},
         {},
         "procedures: параметр «--help» не принимает значения"},
        {"version takes no value",
         without_file,
         {"--version="},
         {},
         {},
         "unsold: параметр «--version» не принимает значения"},
        {"Qt's flag takes no value",
         with_file,
         {"-reverse=1"},
         {},
         {},
         "procedures: параметр «-reverse» не принимает значения"},
        {"Qt's option without its value",
         with_file,
         {"-platform"},
         {},
         {},
         "procedures: параметру «-platform» не хватает значения"},
        {"the double dash is no value",
         with_file,
         {"-platform", "--", "offscreen"},
         {},
         {},
         "procedures: параметру «-platform» не хватает значения"},
        {"a second file",
         with_file,
         {"a.dat", "b.dat"},
         {},
         {},
         "procedures: лишний аргумент «b.dat»"},
        {"a second file after the double dash",
         with_file,
         {"a.dat", "--", "b.dat"},
         {},
         {},
         "procedures: лишний аргумент «b.dat»"},
        {"two dash files",
         with_file,
         {"--", "-a", "-b"},
         {},
         {},
         "procedures: лишний аргумент «-b»"},
        {"no file taken", without_file, {"a.txt"}, {}, {}, "unsold: лишний аргумент «a.txt»"},
        {"no file taken after the double dash",
         without_file,
         {"--", "-reverse"},
         {},
         {},
         "unsold: лишний аргумент «-reverse»"},
        {"the viewer's second file",
         viewer,
         {"--", "-x.txt", "b.txt"},
         {},
         {},
         "kvadriga-viewer: лишний аргумент «b.txt»"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to each failure in this round; without it a failed check would not
        // tell which row it came from.
        SCOPED_TRACE(c.name);
        const CommandLine line = parse(c.info, c.args);
        EXPECT_TRUE(line.output.isEmpty());
        // An empty refusal marks a case that must run; the other fields are compared only then.
        if (c.first_line.isEmpty()) {
            EXPECT_TRUE(line.run);
            EXPECT_EQ(line.error.toStdString(), "");
            EXPECT_EQ(line.file.toStdString(), c.file.toStdString());
            // The count includes the program's path, which c.args lacks, hence the minus one. For
            // "r.dat --" the count is 2 and one word, r.dat, is left.
            const QStringList qt = QStringList(c.args).mid(0, line.qt_argument_count - 1);
            EXPECT_EQ(qt.join(QStringLiteral(" | ")).toStdString(),
                      c.qt.join(QStringLiteral(" | ")).toStdString());
            // Needed beside the comparison of words: mid() stops at the end of the list, so for
            // the single word r.dat a count of 5 would give the same words as the right count, 2.
            EXPECT_EQ(line.qt_argument_count, c.qt.size() + 1);
        } else {
            EXPECT_FALSE(line.run);
            EXPECT_EQ(line.exit_code, 2);
            // A refusal is two lines, the reason and then a pointer to the help under the
            // program's own name, each ended by a line break.
            EXPECT_EQ(line.error.toStdString(), (c.first_line + QStringLiteral("\nСправка: ") +
                                                 c.info.name + QStringLiteral(" --help\n"))
                                                    .toStdString());
        }
    }
}

// Help and version are options only before the double dash, whatever follows them.
TEST(CommandLine, HelpAndVersionBeforeTheDoubleDash) {
    // The first list would be refused for its second file if help did not win over it. The last
    // two show that one dash before the long name and two before the short one are accepted as
    // well.
    for (const QStringList& args : {QStringList{"-h", "--", "a", "b"}, QStringList{"--help", "--"},
                                    QStringList{"-help"}, QStringList{"--h"}}) {
        const CommandLine line = parse(with_file, args);
        EXPECT_FALSE(line.run) << args.join(' ').toStdString();
        EXPECT_EQ(line.exit_code, 0);
        EXPECT_TRUE(line.output.startsWith(QStringLiteral("Использование: procedures")));
    }
    // Version follows the same rule: a "--" after it changes nothing.
    const CommandLine line = parse(with_file, {"-v", "--"});
    EXPECT_EQ(line.output,
              QStringLiteral("procedures ") + QStringLiteral(KV_VERSION) + QStringLiteral("\n"));
}

// The programs' real start-up in a child process: what QApplication made of the words before
// "--", and what the window was given to open. QT_QPA_PLATFORM names the minimal platform, so
// that a "-platform" Qt reads shows.
TEST(StartUp, QtNeverSeesTheWordsAfterTheDoubleDash) {
    const QString here = QDir::currentPath() + QLatin1Char('/');
    struct Case {
        const char* name;
        QStringList args;
        // The lines the child prints, in order: direction, platform, any words left over for the
        // program by Qt, then the file to open.
        QStringList printed;
    };
    // The direction shows whether Qt took "-reverse", and the platform whether it took
    // "-platform". With "-- -reverse" the direction stays left-to-right and the word turns up as
    // the file instead.
    const Case cases[] = {
        {"no words", {}, {"direction: left-to-right", "platform: minimal"}},
        {"Qt reads reverse", {"-reverse"}, {"direction: right-to-left", "platform: minimal"}},
        {"reverse after the double dash is a file",
         {"--", "-reverse"},
         {"direction: left-to-right", "platform: minimal", "start file: " + here + "-reverse"}},
        {"Qt reads the platform before the double dash",
         {"-platform", "offscreen", "--", "-reverse"},
         {"direction: left-to-right", "platform: offscreen", "start file: " + here + "-reverse"}},
        {"a file before Qt's option",
         {"r.dat", "-reverse", "--"},
         {"direction: right-to-left", "platform: minimal", "qt argument: r.dat",
          "start file: " + here + "r.dat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess probe;
        // Starts from the full environment and replaces one variable, so the child keeps whatever
        // else it needs to run.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Overrides a platform that the test run itself may have set; otherwise the expected
        // "minimal" would depend on who runs the tests.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(KV_START_PROBE), c.args);
        // Exit status, exit code and output have a meaning only once the child has ended, so a
        // child that fails to start or runs past a minute stops the test.
        ASSERT_TRUE(probe.waitForFinished(60000));
        EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
        // The child's error text is added to the failure message, as the exit code alone would not
        // tell the cause.
        EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
        const QString printed = QString::fromUtf8(probe.readAllStandardOutput());
        // The whole output is compared, so an unexpected extra line, such as a word that Qt should
        // not have seen, fails too.
        EXPECT_EQ(printed.toStdString(),
                  (c.printed.join(QLatin1Char('\n')) + QLatin1Char('\n')).toStdString());
    }
}

TEST(Identity, NameVersionDomainAndDesktopFile) {
    // These values are static in Qt and outlast the test, so later tests in the same process see
    // them unless they set their own.
    set_identity(with_file);
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("procedures"));
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral(KV_VERSION));
    EXPECT_EQ(QCoreApplication::organizationDomain(), QStringLiteral("kvadriga.ru"));
    // The identifier is the domain turned round, "kvadriga.ru" to "ru.kvadriga", followed by the
    // program's name, since this program gives no identifier of its own.
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("ru.kvadriga.procedures"));
    const ProgramInfo viewer{QStringLiteral("kvadriga-viewer"), {}, {}, QStringLiteral("viewer")};
    // Here the fourth field is filled and replaces the name, so the result ends in "viewer" and
    // not in "kvadriga-viewer".
    EXPECT_EQ(desktop_id(viewer), QStringLiteral("ru.kvadriga.viewer"));
    // The window titles stay as the forms give them: no display name is appended.
    EXPECT_TRUE(QGuiApplication::applicationDisplayName() == QStringLiteral("procedures"));
}

} // namespace
