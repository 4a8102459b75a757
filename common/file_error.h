// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What went wrong with a file, for the message the program shows: the command's failure, the
// path and the system's reason.
enum class FileOp { Open, Read, Write };
struct FileError {
    FileOp op = FileOp::Open;
    QString path;
    QString reason;
    bool cancelled = false; // a streamed save that its writer cancelled (file_save.h)

    // "Не удалось открыть файл" (or прочитать, записать), CR LF, the path, CR LF, the reason.
    QString text() const;
};
