// SPDX-License-Identifier: GPL-3.0-or-later
// read_clipboard: prints the X clipboard's text (UTF-8) as its owner gives it, for the
// end-to-end tests that copy a window's text.
#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    return text.isEmpty() ? 1 : 0;
}
