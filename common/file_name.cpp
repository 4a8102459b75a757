// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_name.h"

// Goes by the point's position alone: with ".txt", "a.dat" stays and "a.jpeg" becomes
// "a.jpeg.txt".
QString with_extension(const QString& path, const QString& extension) {
    const QString name = path.mid(path.lastIndexOf(QChar('/')) + 1);
    const QString tail = name.right(4);
    if (tail.isEmpty() || tail.front() != QChar('.')) {
        return path + extension;
    }
    return path;
}
