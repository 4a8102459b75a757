// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include <QDir>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

const ProgramInfo with_file{QStringLiteral("procedures"), QStringLiteral("Кратко."),
                            QStringLiteral("Файл базы."), QString()};
const ProgramInfo without_file{QStringLiteral("unsold"), QStringLiteral("Кратко."), QString(),
                               QString()};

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
        EXPECT_TRUE(line.error.isEmpty());
    }
}

TEST(CommandLine, HelpIsRussianAndNamesTheFileOnlyWhereTaken) {
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const CommandLine line = parse(with_file, {option});
        EXPECT_FALSE(line.run);
        EXPECT_EQ(line.exit_code, 0);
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
    EXPECT_FALSE(line.output.contains(QStringLiteral("ФАЙЛ")));
}

TEST(CommandLine, VersionIsTheProjectVersion) {
    for (const QString& option : {QStringLiteral("--version"), QStringLiteral("-v")}) {
        const CommandLine line = parse(without_file, {option});
        EXPECT_FALSE(line.run);
        EXPECT_EQ(line.exit_code, 0);
        EXPECT_EQ(line.output,
                  QStringLiteral("unsold ") + QStringLiteral(KV_VERSION) + QStringLiteral("\n"));
    }
}

TEST(CommandLine, RefusalsAreShortAndEndWithCodeTwo) {
    struct Case {
        ProgramInfo info;
        QStringList args;
        QString first_line;
    };
    const Case cases[] = {
        {with_file,
         {QStringLiteral("--frobnicate")},
         QStringLiteral("procedures: неизвестный параметр «--frobnicate»")},
        {with_file,
         {QStringLiteral("-x")},
         QStringLiteral("procedures: неизвестный параметр «-x»")},
        {with_file,
         {QStringLiteral("a.dat"), QStringLiteral("b.dat")},
         QStringLiteral("procedures: лишний аргумент «b.dat»")},
        {without_file,
         {QStringLiteral("a.txt")},
         QStringLiteral("unsold: лишний аргумент «a.txt»")},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse(c.info, c.args);
        EXPECT_FALSE(line.run);
        EXPECT_EQ(line.exit_code, 2);
        EXPECT_TRUE(line.output.isEmpty());
        EXPECT_EQ(line.error, c.first_line + QStringLiteral("\nСправка: ") + c.info.name +
                                  QStringLiteral(" --help\n"));
    }
}

TEST(CommandLine, AFileIsTakenAsAnAbsolutePath) {
    EXPECT_EQ(parse(with_file, {QStringLiteral("/tmp/r.dat")}).file, QStringLiteral("/tmp/r.dat"));
    const CommandLine line = parse(with_file, {QStringLiteral("sub/r.dat")});
    EXPECT_TRUE(line.run);
    EXPECT_EQ(line.file, QDir::current().absoluteFilePath(QStringLiteral("sub/r.dat")));
    // After "--" a name that starts with a dash is a file.
    EXPECT_EQ(parse(with_file, {QStringLiteral("--"), QStringLiteral("-r.dat")}).file,
              QDir::current().absoluteFilePath(QStringLiteral("-r.dat")));
}

TEST(CommandLine, QtsOwnOptionsPassThrough) {
    const CommandLine line =
        parse(with_file,
              {QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-style=fusion"),
               QStringLiteral("-reverse"), QStringLiteral("r.dat")});
    EXPECT_TRUE(line.run);
    EXPECT_EQ(line.file, QDir::current().absoluteFilePath(QStringLiteral("r.dat")));
}

TEST(Identity, NameVersionDomainAndDesktopFile) {
    set_identity(with_file);
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("procedures"));
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral(KV_VERSION));
    EXPECT_EQ(QCoreApplication::organizationDomain(), QStringLiteral("kvadriga.ru"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("ru.kvadriga.procedures"));
    const ProgramInfo viewer{QStringLiteral("kvadriga-viewer"), {}, {}, QStringLiteral("viewer")};
    EXPECT_EQ(desktop_id(viewer), QStringLiteral("ru.kvadriga.viewer"));
    // The window titles stay as the forms give them: no display name is appended.
    EXPECT_TRUE(QGuiApplication::applicationDisplayName() == QStringLiteral("procedures"));
}

} // namespace
