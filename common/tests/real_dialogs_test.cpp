// SPDX-License-Identifier: GPL-3.0-or-later
// The real seam: the message box a user sees, and the file dialog's preset and its cancel.
#include "ui/dialogs.h"
#include "ui/testing/file_faults.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `inspect` on the first top-level widget of type T once it is shown.
template <class T> void when_shown(std::function<void(T*)> inspect) {
    // The dialog calls block in an event loop of their own until the dialog closes, so this has to
    // be called before them: the timer then ticks inside that loop and finds the dialog. For the
    // same reason inspect has to close the dialog, or the call would not return.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, inspect] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* t = qobject_cast<T*>(w); t != nullptr && t->isVisible()) {
                // Stopped before inspect runs, since anything in it that lets events through could
                // tick the timer again and run inspect twice. The timer is deleted later because
                // its signal is still being handled, by a lambda that the timer's connection
                // holds.
                timer->stop();
                timer->deleteLater();
                inspect(t);
                return;
            }
        }
    });
    timer->start(10);
}

TEST(RealDialogs, YesNoMessageInRussianWithLineBreaks) {
    RealDialogs dialogs;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString default_button;
    when_shown<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        for (QAbstractButton* b : box->buttons()) {
            // The ampersand only marks the access key, so it is taken out before the words are
            // compared.
            buttons.append(b->text().remove('&'));
        }
        default_button = box->defaultButton()->text().remove('&');
        // The click ends the box and lets message return, so everything is read from the box
        // before it.
        box->button(QMessageBox::No)->click();
    });
    // Both kinds of old line end are in the text. CR LF has to become one break and not two, and a
    // lone CR becomes a break as well.
    const MsgAnswer answer =
        dialogs.message(nullptr, QStringLiteral("Ваш файл изменён.\r\nХотите его сохранить ?\rК"),
                        QStringLiteral("Ошибка."), MsgIcon::Exclamation, MsgButtons::YesNo);
    EXPECT_EQ(answer, MsgAnswer::No);
    EXPECT_EQ(text, QStringLiteral("Ваш файл изменён.\nХотите его сохранить ?\nК"));
    EXPECT_EQ(title, QStringLiteral("Ошибка."));
    EXPECT_EQ(icon, QMessageBox::Warning);
    // Sorted because the order of the buttons is not what is checked here.
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({QStringLiteral("Да"), QStringLiteral("Нет")}));
    EXPECT_EQ(default_button, QStringLiteral("Да"));
}

// What a question box offered, and the answer it gave after `respond` pressed its button.
struct Offered {
    QStringList buttons; // sorted
    QString default_button;
    // Starts as Ok, which none of the question tests expects.
    MsgAnswer answer = MsgAnswer::Ok;
};
// Arms the timer first and then asks, since the message blocks until respond has closed the box.
// The result is captured by reference, which holds because the box is gone before this returns.
Offered ask(MsgButtons buttons, const std::function<void(QMessageBox*)>& respond) {
    Offered out;
    when_shown<QMessageBox>([&](QMessageBox* box) {
        for (QAbstractButton* b : box->buttons()) {
            out.buttons.append(b->text().remove('&'));
        }
        out.buttons.sort();
        out.default_button = box->defaultButton()->text().remove('&');
        respond(box);
    });
    RealDialogs dialogs;
    out.answer = dialogs.message(nullptr, "x", "t", MsgIcon::Exclamation, buttons);
    return out;
}

TEST(RealDialogs, AQuestionWhoseYesDestroysDefaultsToNo) {
    // Presses whatever button is the default, as Enter would, so the answer No shows what a user
    // gets who confirms without reading.
    const Offered o =
        ask(MsgButtons::YesNoDefaultNo, [](QMessageBox* box) { box->defaultButton()->click(); });
    EXPECT_EQ(o.answer, MsgAnswer::No);
    EXPECT_EQ(o.buttons, QStringList({QStringLiteral("Да"), QStringLiteral("Нет")}));
    EXPECT_EQ(o.default_button, QStringLiteral("Нет"));
}

TEST(RealDialogs, YesNoCancelQuestionDefaultsToYesAndEscCancels) {
    const Offered o = ask(MsgButtons::YesNoCancel,
                          [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(o.answer, MsgAnswer::Cancel);
    EXPECT_EQ(o.buttons,
              QStringList({QStringLiteral("Да"), QStringLiteral("Нет"), QStringLiteral("Отмена")}));
    EXPECT_EQ(o.default_button, QStringLiteral("Да"));
    // A new box is asked for each button, since a click closes it. The lambda copies the button
    // under its own name because a structured binding cannot be captured directly before C++20.
    for (const auto& [button, answer] :
         {std::pair{QMessageBox::Yes, MsgAnswer::Yes}, std::pair{QMessageBox::No, MsgAnswer::No}}) {
        EXPECT_EQ(ask(MsgButtons::YesNoCancel,
                      [button = button](QMessageBox* box) { box->button(button)->click(); })
                      .answer,
                  answer);
    }
}

TEST(RealDialogs, InformationWithOk) {
    RealDialogs dialogs;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int count = 0;
    when_shown<QMessageBox>([&](QMessageBox* box) {
        icon = box->icon();
        count = static_cast<int>(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(dialogs.message(nullptr, "x", "t", MsgIcon::Information, MsgButtons::Ok),
              MsgAnswer::Ok);
    EXPECT_EQ(icon, QMessageBox::Information);
    EXPECT_EQ(count, 1);
}

TEST(RealDialogs, SaveDialogStartsInTheFolderWithTheNameAndFilter) {
    QTemporaryDir dir;
    RealDialogs dialogs;
    QString folder;
    QStringList filters;
    QStringList selected;
    QString chosen_filter;
    // Everything is read as soon as the dialog appears, before anything is chosen, so it shows the
    // preset alone. Rejecting it must then give no path at all, not an empty one.
    when_shown<QFileDialog>([&](QFileDialog* d) {
        folder = d->directory().absolutePath();
        filters = d->nameFilters();
        chosen_filter = d->selectedNameFilter();
        selected = d->selectedFiles();
        d->reject();
    });
    const auto path = dialogs.save_file(
        nullptr, {QString(), QStringLiteral("Cправка"), QStringLiteral("*.txt"), dir.path()});
    EXPECT_FALSE(path.has_value());
    EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
    // The requested filter comes first and is the chosen one; the entry for all files is added
    // after it.
    EXPECT_EQ(filters, QStringList({"*.txt", QStringLiteral("Все файлы (*)")}));
    EXPECT_EQ(chosen_filter, QStringLiteral("*.txt"));
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0], QDir(dir.path()).filePath(QStringLiteral("Cправка")));
}

TEST(RealDialogs, OpenDialogAcceptsANameThatDoesNotExistYet) {
    QTemporaryDir dir;
    RealDialogs dialogs;
    when_shown<QFileDialog>([&](QFileDialog* d) {
        // Typed into the name box, as a user does.
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("new.dat"));
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(d, "accept");
        if (d->isVisible()) {
            d->reject(); // never leave the test waiting on the dialog
        }
    });
    const auto path = dialogs.open_file(nullptr, {QString(), QString(), QString(), dir.path()});
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, QDir(dir.path()).filePath(QStringLiteral("new.dat")));
}

TEST(RealDialogs, ACaptionOnlyFilterIsShownAsItIsAndListsEveryFile) {
    QTemporaryDir dir;
    RealDialogs dialogs;
    QStringList shown;
    QStringList model_filters;
    when_shown<QFileDialog>([&](QFileDialog* d) {
        // The combo box holds what the user reads, while the file model's filters decide which
        // files are listed. The two differ here on purpose of the request: "*.txt" is shown, but
        // "*" is applied.
        if (auto* types = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
            for (int i = 0; i < types->count(); ++i) {
                shown.append(types->itemText(i));
            }
        }
        if (auto* model = d->findChild<QFileSystemModel*>()) {
            model_filters = model->nameFilters();
        }
        d->reject();
    });
    FileRequest request{QString(), QString(), QStringLiteral("*.txt"), dir.path()};
    request.list_every_file = true;
    EXPECT_FALSE(dialogs.open_file(nullptr, request).has_value());
    EXPECT_EQ(shown, QStringList{QStringLiteral("*.txt")});
    EXPECT_EQ(model_filters, QStringList{QStringLiteral("*")});
}

// The first folder of the dialogs, with a home of the test's own.
class DialogFolder : public ::testing::Test {
protected:
    // Home and settings folder both point into a temporary folder, so the real user's folders play
    // no part; the settings folder matters because it can name another place for documents.
    // Documents is only a path here: a test that needs the folder creates it.
    void SetUp() override {
        saved_home = qgetenv("HOME");
        saved_config = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
        documents = QDir(home.path()).filePath(QStringLiteral("Documents"));
    }
    // The environment belongs to the whole process, so it is put back for the tests that run after
    // this one.
    void TearDown() override {
        qputenv("HOME", saved_home);
        qputenv("XDG_CONFIG_HOME", saved_config);
    }
    QTemporaryDir home;
    QTemporaryDir program;
    QString documents;
    QByteArray saved_home;
    QByteArray saved_config;
};

TEST_F(DialogFolder, TheProgramsFolderWhereTheUserMayWriteIt) {
    EXPECT_EQ(dialog_folder(program.path()), program.path());
}

TEST_F(DialogFolder, TheSystemsProgramFolderNeverEvenForRoot) {
    ASSERT_TRUE(QDir().mkpath(documents));
    // Root may write to these folders, so a check for write access alone would accept them. They
    // have to be turned down by their place, whoever runs the program.
    EXPECT_EQ(dialog_folder(QStringLiteral("/usr/bin")), documents);
    EXPECT_EQ(dialog_folder(QStringLiteral("/usr/local/bin")), documents);
}

TEST_F(DialogFolder, HomeWhenThereIsNoDocumentsFolder) {
    // Documents was not created in this test, so the choice falls back to the home folder itself.
    EXPECT_EQ(dialog_folder(QStringLiteral("/usr/bin")), home.path());
}

TEST_F(DialogFolder, AFolderNobodyMayChange) {
    ASSERT_TRUE(QDir().mkpath(documents));
    // Permission bits do not hold root back, but an immutable folder does. Not every file system
    // can make one, hence the check that it took hold.
    ImmutableFolder frozen(program.path());
    if (!frozen.active()) {
        GTEST_SKIP() << "this file system cannot make a folder immutable";
    }
    EXPECT_EQ(dialog_folder(program.path()), documents);
}

TEST_F(DialogFolder, AFolderAnOrdinaryUserMayNotWrite) {
    ASSERT_TRUE(QDir().mkpath(documents));
    ReadOnlyFolder enter_home(home.path());
    ReadOnlyFolder read_only(program.path());
    const QString folder = program.path();
    const QString expected = documents;
    // The comparison is made inside the call, under the reduced rights, and comes back as a
    // number: 0 for a match, 1 otherwise. The expectation itself stays out here in the test.
    EXPECT_EQ(run_unprivileged([&] { return dialog_folder(folder) == expected ? 0 : 1; }), 0);
}

} // namespace
