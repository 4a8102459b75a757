// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include "ui/testing/accessible_names.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Checks what assistive tools are told of widgets: role, name, value, description, children and
// actions. Each test builds real widgets, fetches their interfaces through this helper and
// compares the answers, often once before and once after a change, so that a stale answer shows.
// The visible texts are checked too where only the accessible ones may lose their blanks. Widgets
// on the stack are declared after their parent, so they are destroyed first and the parent never
// deletes them itself.
QAccessibleInterface* of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The test main runs the programs' start-up setup, which installs these additions.
TEST(Accessibility, APlainWidgetWindowIsAWindowNamedByItsCaption) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Создание новой базы кодов выбытия."));
    // The interface pointer is used directly in the next checks, so a null one must end the test
    // here.
    ASSERT_NE(of(&window), nullptr);
    EXPECT_EQ(of(&window)->role(), QAccessible::Window);
    EXPECT_EQ(of(&window)->text(QAccessible::Name), window.windowTitle());
    // A widget inside a window, and other kinds of window, keep Qt's own roles.
    QWidget inner(&window);
    EXPECT_EQ(of(&inner)->role(), QAccessible::Client);
    QMainWindow main;
    // Only the plain widget's role is ruled out; which role Qt gives a main window is left open.
    EXPECT_NE(of(&main)->role(), QAccessible::Client);
    QMenu menu;
    EXPECT_EQ(of(&menu)->role(), QAccessible::PopupMenu);
}

// A plain widget window with a dialog frame is a dialog to screen readers, named by its caption.
TEST(Accessibility, APlainWidgetWindowWithADialogFrameIsADialog) {
    QWidget window;
    // The call replaces the whole set of flags. With CustomizeWindowHint the default decorations
    // are off, so the title and the close button are asked for one by one.
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("Создание новой базы кодов выбытия."));
    ASSERT_NE(of(&window), nullptr);
    EXPECT_EQ(of(&window)->role(), QAccessible::Dialog);
    EXPECT_EQ(of(&window)->text(QAccessible::Name), window.windowTitle());
}

TEST(Accessibility, DecorativePicturesHaveNoName) {
    // The frame has a title on purpose: Qt can lend a group box's title to a child that has no
    // name of its own, and a picture must not be read out under it.
    QGroupBox frame(QStringLiteral("Записи"));
    QLabel picture(&frame);
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::gray);
    picture.setPixmap(pixmap);
    EXPECT_EQ(of(&picture)->role(), QAccessible::Graphic);
    EXPECT_TRUE(of(&picture)->text(QAccessible::Name).isEmpty());
    // The counterpart in the same frame: a label with text is named by that text, so the empty
    // name above belongs to the picture and not to the frame.
    QLabel caption(QStringLiteral("Шифр предприятия"), &frame);
    EXPECT_EQ(of(&caption)->text(QAccessible::Name), QStringLiteral("Шифр предприятия"));
}

TEST(Accessibility, ANamedDropDownIsCalledByItsName) {
    QWidget window;
    QComboBox combo(&window);
    // This comes before setEditText, which has an effect only when the box has a line edit; the
    // line edit is also the second child checked below.
    combo.setEditable(true);
    combo.addItems({QStringLiteral("01"), QStringLiteral("02")});
    combo.setAccessibleName(QStringLiteral("Месяц"));
    combo.setEditText(QStringLiteral("            Месяц        "));
    QAccessibleInterface* face = of(&combo);
    EXPECT_EQ(face->role(), QAccessible::ComboBox);
    // The name and the value part ways: the name is the one set above, without blanks, while the
    // value repeats the edit text with its padding.
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Месяц"));
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("            Месяц        "));
    // The children are dereferenced below, so their count must hold first: the drop-down view at
    // 0, the line edit at 1.
    ASSERT_EQ(face->childCount(), 2);
    EXPECT_EQ(face->child(0)->object(), combo.view());
    EXPECT_EQ(face->child(1)->object(), combo.lineEdit());
    EXPECT_EQ(face->indexOfChild(face->child(1)), 1);
}

TEST(Accessibility, ListItemsAreNamedWithoutTheirPadding) {
    QWidget window;
    auto* list = new QListWidget(&window);
    list->addItem(QStringLiteral("A1                  "));
    // Called when the list holds a single item, so the two added later, and the text changed after
    // that, show that the naming follows the list and is not done once.
    name_list_items_without_padding(&window);
    list->addItem(QStringLiteral(" 32767"));
    list->addItem(QStringLiteral("7"));
    // Row 2 first reads "7" and is then changed, so the expected "12" proves that a changed text
    // renews the name.
    list->item(2)->setText(QStringLiteral("12  "));
    const QStringList expected{QStringLiteral("A1"), QStringLiteral("32767"), QStringLiteral("12")};
    for (int row = 0; row < list->count(); ++row) {
        EXPECT_EQ(list->item(row)->data(Qt::AccessibleTextRole).toString(), expected[row]);
    }
    // Only the accessible text is trimmed; the item keeps its leading blank on screen.
    EXPECT_EQ(list->item(1)->text(), QStringLiteral(" 32767"));
}

// Labels, buttons and windows are named by their texts as they read, whatever blanks and line
// breaks lay the texts out.
TEST(Accessibility, TextsAreNamedWithoutPaddingOrLineBreaks) {
    struct Case {
        const char* what;
        QString text;
        QString name;
    };
    const QList<Case> cases{
        {"trailing blank", QStringLiteral("Шифр предприятия "), QStringLiteral("Шифр предприятия")},
        {"leading blank", QStringLiteral(" по возрастанию кодов выбытия"),
         QStringLiteral("по возрастанию кодов выбытия")},
        {"blanks pushing a word down", QString(51, QLatin1Char(' ')) + QStringLiteral("Очистить"),
         QStringLiteral("Очистить")},
        {"a number after two blanks", QStringLiteral("Всего записей:  3"),
         QStringLiteral("Всего записей: 3")},
        {"lines", QStringLiteral("Контрольная Дата:\r\n062005"),
         QStringLiteral("Контрольная Дата: 062005")},
        {"lines with blanks", QStringLiteral("выбыло:\n\n       9\n\n      человек(а)."),
         QStringLiteral("выбыло: 9 человек(а).")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh widgets for each case, all three carrying the same text, so no name can linger
        // from the case before. The window title, the label and the button must all reduce each
        // run of blanks and line breaks to one blank, and drop it at either end.
        QWidget window;
        window.setWindowTitle(c.text);
        QLabel label(c.text, &window);
        QPushButton button(c.text, &window);
        EXPECT_EQ(of(&window)->text(QAccessible::Name), c.name);
        EXPECT_EQ(of(&label)->text(QAccessible::Name), c.name);
        EXPECT_EQ(of(&label)->role(), QAccessible::StaticText);
        EXPECT_EQ(of(&button)->text(QAccessible::Name), c.name);
        EXPECT_EQ(of(&button)->role(), QAccessible::Button);
    }
}

// A label's name follows its text; a label of a control reads without its mnemonic mark and
// names the control it labels.
TEST(Accessibility, ALabelsNameFollowsItsText) {
    QWidget window;
    QLabel label(QStringLiteral("Всего записей:"), &window);
    EXPECT_EQ(of(&label)->text(QAccessible::Name), QStringLiteral("Всего записей:"));
    // The name was already asked for above, so one remembered from that first question would fail
    // here. The two blanks before 12 are read as one.
    label.setText(QStringLiteral("Всего записей:  12"));
    EXPECT_EQ(of(&label)->text(QAccessible::Name), QStringLiteral("Всего записей: 12"));
    // Rich text is read without its tags, and then its blanks are reduced: two blanks before the
    // colon leave one.
    label.setText(QStringLiteral("<b>Итого</b>  : 5"));
    EXPECT_EQ(of(&label)->text(QAccessible::Name), QStringLiteral("Итого : 5"));

    QLineEdit box(&window);
    QLabel caption(QStringLiteral("&Нижняя  граница && шаг"), &window);
    // The buddy is what makes "&" a mnemonic mark in a label. Hence "&Н" reads as "Н", "&&" as one
    // "&", and the doubled blank as one.
    caption.setBuddy(&box);
    EXPECT_EQ(of(&caption)->text(QAccessible::Name), QStringLiteral("Нижняя граница & шаг"));
    const auto labelled = of(&caption)->relations(QAccessible::Labelled);
    // The single relation is opened by index below, so the count is required first.
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled[0].first->object(), &box);
}

// A command button keeps what Qt tells of it: its press, its toggle, its states.
TEST(Accessibility, AButtonPressesAndTogglesAsQtsOwn) {
    QWidget window;
    QPushButton press(QStringLiteral(" &Копировать"), &window);
    QSignalSpy clicks(&press, &QPushButton::clicked);
    QAccessibleActionInterface* action = of(&press)->actionInterface();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(of(&press)->text(QAccessible::Name), QStringLiteral("Копировать"));
    // The shortcut comes from the letter after "&" in the caption, though the name itself drops
    // both the mark and the leading blank.
    EXPECT_EQ(of(&press)->text(QAccessible::Accelerator), QStringLiteral("Alt+К"));
    EXPECT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    action->doAction(QAccessibleActionInterface::pressAction());
    // Qt carries out a press as an animated click, which ends later in the event loop. The spy
    // therefore waits up to two seconds for the signal instead of counting at once.
    EXPECT_TRUE(clicks.wait(2000));

    QPushButton toggle(QStringLiteral("Сумма"), &window);
    toggle.setCheckable(true);
    // A checkable button is told as a check box, so its action is a toggle rather than a press.
    EXPECT_EQ(of(&toggle)->role(), QAccessible::CheckBox);
    of(&toggle)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // Unlike the press, the toggle takes effect before doAction returns, so no waiting is needed.
    EXPECT_TRUE(toggle.isChecked());
    EXPECT_TRUE(of(&toggle)->state().checked);
    press.setEnabled(false);
    // A disabled button must not offer an action that it would not carry out.
    EXPECT_FALSE(of(&press)->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
}

TEST(Accessibility, DropDownItemsAreNamedWithoutTheirPadding) {
    QWidget window;
    QComboBox combo(&window);
    combo.addItem(QStringLiteral(" 1990 г."));
    // One item exists before this call and one comes after it; both must end up with trimmed
    // names.
    name_list_items_without_padding(&window);
    combo.addItem(QStringLiteral(" 2005 г."));
    EXPECT_EQ(combo.itemData(0, Qt::AccessibleTextRole).toString(), QStringLiteral("1990 г."));
    EXPECT_EQ(combo.itemData(1, Qt::AccessibleTextRole).toString(), QStringLiteral("2005 г."));
    EXPECT_EQ(combo.itemText(1), QStringLiteral(" 2005 г."));
}

// Each item of the list that takes the focus tells the rest of its row, and follows the other
// lists as they change.
TEST(Accessibility, AnItemIsDescribedByItsRow) {
    QWidget window;
    QListWidget codes(&window);
    QListWidget ciphers(&window);
    QListWidget counts(&window);
    // Set up while all three lists are still empty, so every description below comes from
    // following later changes.
    describe_items_by_row(&codes, {{QStringLiteral("Шифр предприятия"), &ciphers},
                                   {QStringLiteral("выбыло"), &counts}});
    // Looks the item up anew at each call. The row must exist in the codes list, as item() gives
    // null for a missing one.
    auto description = [&codes](int row) {
        return codes.item(row)->data(Qt::AccessibleDescriptionRole).toString();
    };
    // The other list gets its row first: there is no code to describe yet, and the text must be
    // found once the code is added.
    ciphers.addItem(QStringLiteral("0012345             "));
    codes.addItem(QStringLiteral("12  "));
    // The counts have no row 0 yet, so that part is left out along with its heading and comma.
    EXPECT_EQ(description(0), QStringLiteral("Шифр предприятия: 0012345"));
    counts.addItem(QStringLiteral(" 3"));
    EXPECT_EQ(description(0), QStringLiteral("Шифр предприятия: 0012345, выбыло: 3"));
    counts.item(0)->setText(QStringLiteral(" 4"));
    EXPECT_EQ(description(0), QStringLiteral("Шифр предприятия: 0012345, выбыло: 4"));
    // Emptying a list takes its part away again, and what remains starts without a comma.
    ciphers.clear();
    EXPECT_EQ(description(0), QStringLiteral("выбыло: 4"));
}

// A list marked after Qt made its interface is a headed list all the same.
TEST(Accessibility, AListHeadedByItsFirstRow) {
    QWidget window;
    QListWidget list(&window);
    list.addItems({QStringLiteral("Цена"), QStringLiteral(" 1500")});
    // This question makes Qt create the list's interface with plain items before the list is
    // marked, which is the order that the test is about.
    ASSERT_EQ(of(&list)->child(0)->role(), QAccessible::ListItem);
    head_columns_by_first_row({&list});
    QAccessibleInterface* face = of(&list);
    EXPECT_EQ(face->role(), QAccessible::List);
    // The heading row names the column's first child only; the list itself gets no name from it.
    EXPECT_EQ(face->text(QAccessible::Name), QString());
    ASSERT_EQ(face->childCount(), 2);
    EXPECT_EQ(face->child(0)->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(face->child(0)->text(QAccessible::Name), QStringLiteral("Цена"));
    EXPECT_EQ(face->child(1)->role(), QAccessible::ListItem);
    EXPECT_EQ(face->child(1)->text(QAccessible::Name), QStringLiteral("1500"));
    // Asking twice must give the same interface, so a child keeps its identity between calls.
    EXPECT_EQ(face->child(0), face->child(0));
    list.setCurrentRow(1);
    // Selection is told by row, with the heading counted as row 0, so row 1 is the first value.
    EXPECT_TRUE(face->child(1)->state().selected);
    EXPECT_FALSE(face->child(0)->state().selected);
    // Rows that go are gone; rows that come are asked for afresh.
    list.clear();
    list.addItem(QStringLiteral("Плановая Дата"));
    // The interface fetched before the clearing is still in use, so it must count the rows as they
    // are now.
    ASSERT_EQ(face->childCount(), 1);
    EXPECT_EQ(face->child(0)->text(QAccessible::Name), QStringLiteral("Плановая Дата"));
    EXPECT_EQ(face->child(0)->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(face->indexOfChild(face->child(0)), 0);
    // A row past the end gives null and not an old child.
    EXPECT_EQ(face->child(1), nullptr);
}

// The real message box of the About message, whose lines are joined by single CRs and whose
// second line is indented with blanks.
TEST(Accessibility, AMessageBoxReadsItsTextAsPlainWords) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Об авторах"),
                    QStringLiteral("Данная работа - часть прикладного пакета под названием\r") +
                        QString(39, QLatin1Char(' ')) + QStringLiteral("'Квадрига'."),
                    QMessageBox::Ok);
    box.show();
    // The check covers the whole box, not only the label with the message.
    EXPECT_ACCESSIBLE_NAMES_PLAIN(&box);
}

} // namespace
