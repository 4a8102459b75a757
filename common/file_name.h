// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The save rule of the statement and measurement files: `extension` (".txt", ".dat") is
// appended unless the character fourth from the end of the file's name is a point (a name
// shorter than four characters is judged by its first). Only the name is judged, never the
// folders before it: "x.y/b" becomes "x.y/b.txt".
QString with_extension(const QString& path, const QString& extension);
