#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""a11y_check.py BUILD_DIR WORK_DIR: what a screen reader finds in the real programs.

Runs inside a private D-Bus session with the AT-SPI bus and an X server (see a11y.sh). Starts
procedures and moments with a file on the command line and unsold bare, then checks through
AT-SPI: the files named at start are open; the result window and the register editor are
windows with their captions; decorative pictures have no name; the result window's label has
the focus once a count wrote it; unsold's drop-down lists are named «Месяц» and «Год»; list
items are named without their padding blanks; each code item is described by its row's cipher
and count, also after a sort; unsold's heading rows are column headings; no name in the
windows holds blanks at either end, two blanks in a row or a line break.
"""
import os
import struct
import subprocess
import sys
import time

import pyatspi

build, work = sys.argv[1], sys.argv[2]
failures = []
started = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def start(program, *args):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    env.pop("QT_QPA_PLATFORM", None)
    p = subprocess.Popen([os.path.join(build, program, program), *args], env=env,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    started.append(p)
    return p


def wait_for(find, what, timeout=90):  # generous: the machine may be busy
    end = time.time() + timeout
    while time.time() < end:
        try:
            found = find()
        except Exception:  # the tree changes under us while the program starts
            found = None
        if found:
            print("ok   " + what, flush=True)
            return found
        time.sleep(0.2)
    check(False, what)
    return None


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == name:
            return app
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def find(root, role, name=None):
    for node in walk(root):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    return None


def window_named(app, caption):
    for child in app:
        if child is not None and child.name == caption:
            return child
    return None


def item_names(lst):
    return [child.name for child in lst]


def padded_names(window):
    return ["%s %r" % (n.getRoleName(), n.name) for n in walk(window)
            if n.name and n.name != " ".join(n.name.split())]


def descriptions(lst):
    return [child.description for child in lst]


def nameless_pictures(window):
    return [n.name for n in walk(window) if n.getRoleName() in ("image", "icon") and n.name]


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("Press", "press", "click", "activate"):
        if wanted in names:
            action.doAction(names.index(wanted))
            return
    action.doAction(0)


def click(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"],
                   check=True)


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def is_window(node):
    return node is not None and node.getRoleName() in ("frame", "window", "dialog")


def record(shif, code, col):
    pad = lambda text, n: text.encode("cp1251").ljust(n, b" ")[:n]
    return pad(shif, 20) + pad(code, 4) + struct.pack("<h", col)


try:
    # procedures with a register named on the command line.
    register = os.path.join(work, "register.dat")
    with open(register, "wb") as f:
        f.write(record("A1", "7", 3) + record("Завод", "12", 4) + record("B", "7", 6))
    start("procedures", register)
    app = wait_for(lambda: application("procedures"), "procedures is on the AT-SPI bus")
    main = wait_for(lambda: window_named(app, "Работа с кодами выбытия."), "procedures' main window")
    codes = wait_for(lambda: (l := find(main, "list", "Код выбытия")) and l.childCount == 3 and l,
                     "procedures FILE opens the register: three rows in the code list")
    if codes:
        check(item_names(codes) == ["7", "12", "7"], "code items named without padding: %s"
              % item_names(codes))
        ciphers = find(main, "list", "Шифр предприятия")
        check(item_names(ciphers) == ["A1", "Завод", "B"],
              "cipher items named without padding: %s" % item_names(ciphers))
        check(descriptions(codes) == ["Шифр предприятия: A1, выбыло: 3",
                                      "Шифр предприятия: Завод, выбыло: 4",
                                      "Шифр предприятия: B, выбыло: 6"],
              "code items described by their rows: %s" % descriptions(codes))
        check(padded_names(main) == [], "procedures' names are plain: %s" % padded_names(main))
        press(find(main, "push button", "по убыванию кодов выбытия"))
        wait_for(lambda: item_names(codes)[0] == "12", "the sort by falling codes")
        check(descriptions(codes)[0] == "Шифр предприятия: Завод, выбыло: 4",
              "the code item's description follows the sort: %s" % descriptions(codes))
        press(find(main, "push button", "по возрастанию кодов выбытия"))
        wait_for(lambda: item_names(codes)[2] == "12", "the sort by rising codes")
        check(descriptions(codes)[2] == "Шифр предприятия: Завод, выбыло: 4",
              "the code item's description follows the sort: %s" % descriptions(codes))
        click(codes[0])
        calc = find(main, "push button", "Подсчёт числа выбывших по заданному коду выбытия")
        wait_for(lambda: calc.getState().contains(pyatspi.STATE_ENABLED), "a code is chosen")
        press(calc)
        result = wait_for(lambda: window_named(app, "Результат"),
                          "the result window, named by its caption without the centring blanks")
        if result:
            check(is_window(result), "the result window is a window: %s" % result.getRoleName())
            check(padded_names(result) == [],
                  "the result window's names are plain: %s" % padded_names(result))
            label = find(result, "label")
            check(label is not None and "9" in label.name and "человек(а)." in label.name,
                  "the result label holds the total: %r" % (label.name if label else None))
            wait_for(lambda: focused(label), "the result label has the focus after the count")
            check(nameless_pictures(result) == [], "the result window's picture has no name")
    # Back to the main window, whose Ctrl+N opens the editor.
    click(find(main, "label", "Код выбытия"))
    wait_for(lambda: main.getState().contains(pyatspi.STATE_ACTIVE), "the main window is active")
    subprocess.run(["xdotool", "key", "ctrl+n"], check=True)
    editor = wait_for(lambda: window_named(app, "Создание новой базы кодов выбытия."),
                      "the register editor")
    if editor:
        check(is_window(editor), "the register editor is a window: %s" % editor.getRoleName())
        cipher = find(editor, "text", "Шифр предприятия")
        wait_for(lambda: focused(cipher), "the editor's cipher box has the focus")
        check(nameless_pictures(editor) == [],
              "the editor's pictures have no name: %s" % nameless_pictures(editor))

    # unsold: the drop-down lists by their names, the heading items as they read.
    start("unsold")
    app = wait_for(lambda: application("unsold"), "unsold is on the AT-SPI bus")
    main = wait_for(lambda: window_named(app, "Справка о нереализованной продукции"),
                    "unsold's main window")
    if main:
        combos = [n.name for n in walk(main) if n.getRoleName() == "combo box"]
        check(sorted(combos) == ["Год", "Месяц"], "unsold's drop-downs are named: %s" % combos)
        lists = [n for n in walk(main) if n.getRoleName() == "list" and ", " in n.name]
        # Qt gives a column heading AT-SPI's role of a table's column header.
        heads = sorted((l[0].getRoleName(), l[0].name) for l in lists if l.childCount == 1)
        check(len(lists) == 8 and heads == sorted(
            [("table column header", h) for h in ("Название", "Количество", "Цена",
                                                  "Плановая Дата")] * 2),
              "unsold's heading rows are column headings: %s" % heads)
        check(padded_names(main) == [], "unsold's names are plain: %s" % padded_names(main))

    # moments with a measurement file named on the command line.
    rows = os.path.join(work, "m.dat")
    with open(rows, "wb") as f:
        f.write(struct.pack("<hff", 5, 12.0, 7.0) + struct.pack("<hff", 3, 1.5, 1.0))
    start("moments", rows)
    app = wait_for(lambda: application("moments"), "moments is on the AT-SPI bus")
    caption = "Точечные оценки : начальные и центральные моменты. (m.dat)"
    main = wait_for(lambda: window_named(app, caption), "moments FILE opens the file: " + caption)
    if main:
        xs = find(main, "list", "Значения Xi")
        check(xs is not None and item_names(xs) == ["12", "1.5"],
              "moments' items named without padding: %s" % (item_names(xs) if xs else None))
        check(padded_names(main) == [], "moments' names are plain: %s" % padded_names(main))
finally:
    for p in started:
        p.kill()
        p.wait()

print("a11y: %s" % ("ok" if not failures else "%d failed" % len(failures)))
sys.exit(1 if failures else 0)
