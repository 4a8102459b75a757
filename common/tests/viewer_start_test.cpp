// SPDX-License-Identifier: GPL-3.0-or-later
// The real seam's viewer start: where the viewer is found, and that it starts as a separate
// process with the whole path as one argument, or reports that it could not start.
#include "ui/dialogs.h"
#include "ui/testing/file_faults.h"
#include "ui/testing/wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Sets PATH for the object's lifetime.
class PathVariable {
public:
    explicit PathVariable(const QString& value) : old_(qgetenv("PATH")) {
        qputenv("PATH", QFile::encodeName(value));
    }
    ~PathVariable() { qputenv("PATH", old_); }
    PathVariable(const PathVariable&) = delete;
    PathVariable& operator=(const PathVariable&) = delete;

private:
    QByteArray old_;
};

bool make_program(const QString& path, const QByteArray& script, bool executable = true) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!write_file(path, "#!/bin/sh\n" + script)) {
        return false;
    }
    QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) {
        p |= QFile::ExeOwner;
    }
    return QFile::setPermissions(path, p);
}

TEST(FindViewer, BesideTheProgramThenInABuildTreeThenOnPath) {
    QTemporaryDir dir;
    const QString installed = dir.filePath(QStringLiteral("bin"));
    const QString build = dir.filePath(QStringLiteral("build/unsold"));
    const QString on_path = dir.filePath(QStringLiteral("path"));
    const QString nowhere = dir.filePath(QStringLiteral("nowhere"));
    ASSERT_TRUE(make_program(installed + QStringLiteral("/kvadriga-viewer"), "exit 0\n"));
    ASSERT_TRUE(
        make_program(dir.filePath(QStringLiteral("build/viewer/kvadriga-viewer")), "exit 0\n"));
    ASSERT_TRUE(QDir().mkpath(build));
    ASSERT_TRUE(make_program(on_path + QStringLiteral("/kvadriga-viewer"), "exit 0\n"));
    // A file of that name that cannot be run is passed over.
    ASSERT_TRUE(make_program(nowhere + QStringLiteral("/kvadriga-viewer"), "exit 0\n", false));

    const PathVariable path(on_path);
    EXPECT_EQ(find_viewer(installed), installed + QStringLiteral("/kvadriga-viewer"));
    EXPECT_EQ(find_viewer(build), dir.filePath(QStringLiteral("build/viewer/kvadriga-viewer")));
    EXPECT_EQ(find_viewer(nowhere), on_path + QStringLiteral("/kvadriga-viewer"));
    const PathVariable empty(dir.filePath(QStringLiteral("empty")));
    EXPECT_EQ(find_viewer(nowhere), QString());
}

TEST(StartViewer, StartsDetachedWithTheWholePathAsOneArgumentAndWithoutTheFocus) {
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("kvadriga-viewer"));
    const QString args = dir.filePath(QStringLiteral("args"));
    const QString pid = dir.filePath(QStringLiteral("pid"));
    const QString told = dir.filePath(QStringLiteral("told"));
    // It records its arguments, one a line, and what it was told about the focus, and stays
    // running as a viewer does.
    ASSERT_TRUE(
        make_program(program, "printf '%s' \"${" + QByteArray(viewer_no_focus_variable) +
                                  "-unset}\" >\"" + QFile::encodeName(told) + "\"\necho $$ >\"" +
                                  QFile::encodeName(pid) + ".tmp\"; mv \"" +
                                  QFile::encodeName(pid) + ".tmp\" \"" + QFile::encodeName(pid) +
                                  "\"\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >\"" +
                                  QFile::encodeName(args) + "\"\nexec sleep 30\n"));
    const QString statement = dir.filePath(QStringLiteral("моя справка; $HOME 'и' \"ещё\".txt"));
    ASSERT_TRUE(start_viewer(program, statement));
    ASSERT_TRUE(wait_until([&] { return QFile::exists(pid); }));
    ASSERT_TRUE(wait_until([&] { return read_file(args) == statement.toUtf8() + "\n"; }))
        << read_file(args).toStdString();
    const pid_t started = read_file(pid).trimmed().toInt();
    ASSERT_GT(started, 0);
    EXPECT_EQ(kill(started, 0), 0); // still running: the start did not wait for it
    // The viewer opens beside the program that started it, leaving it the focus.
    EXPECT_EQ(read_file(told), QByteArray("1"));
    EXPECT_TRUE(qEnvironmentVariableIsEmpty(viewer_no_focus_variable)); // for that process only
    kill(started, SIGTERM);
}

TEST(StartViewer, AProgramThatCannotStartIsReported) {
    QTemporaryDir dir;
    const QString not_executable = dir.filePath(QStringLiteral("plain"));
    ASSERT_TRUE(make_program(not_executable, "exit 0\n", false));
    for (const QString& program :
         {dir.filePath(QStringLiteral("missing")), not_executable, dir.path(), QString()}) {
        EXPECT_FALSE(start_viewer(program, dir.filePath(QStringLiteral("a.txt"))))
            << program.toStdString();
    }
}

TEST(RealDialogs, OpenInViewerIsFalseWhenThereIsNoViewer) {
    QTemporaryDir dir;
    const PathVariable path(dir.path());
    RealDialogs dialogs;
    EXPECT_FALSE(dialogs.open_in_viewer(dir.filePath(QStringLiteral("a.txt"))));
}

} // namespace
