// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// STAND-IN, to be deleted at the merge: the streamed safe save comes to common/file_save.h
// with this signature; until it is in this tree, this one buffers what `write` streams and
// hands it to save_file.

#include "record_file.h"

#include <QString>

#include <functional>
#include <optional>

class QIODevice;

// Makes the file hold what `write` streams into the device, with the rules of save_file.
// When `write` returns false the save is cancelled: nothing is left behind and nothing is
// reported.
std::optional<FileError> save_file_streamed(const QString& path,
                                            const std::function<bool(QIODevice&)>& write);
