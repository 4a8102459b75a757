// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Texts go to files as one byte per character in Windows-1251. A character that the code page
// cannot hold is written as "?".
QByteArray to_cp1251(const QString& text);
QString from_cp1251(QByteArrayView bytes);
