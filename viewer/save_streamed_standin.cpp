// SPDX-License-Identifier: GPL-3.0-or-later
// STAND-IN, to be deleted at the merge (see the header).
#include "save_streamed_standin.h"

#include <QBuffer>

std::optional<FileError> save_file_streamed(const QString& path,
                                            const std::function<bool(QIODevice&)>& write) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer)) {
        return std::nullopt;
    }
    buffer.close();
    return save_file(path, buffer.data());
}
