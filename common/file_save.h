// SPDX-License-Identifier: GPL-3.0-or-later
// The safe save: the rules every save of the programs follows, and a streaming form for large
// outputs.
#pragma once

#include "file_error.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>
#include <optional>

// Makes a write past the file-size limit (ulimit -f) fail with EFBIG instead of ending the
// program by SIGXFSZ, so a save can report it and clean up. Every program calls it at start
// (setup_application); the saves check the limit before writing besides.
void ignore_file_size_signal();

// The reason given for a file that may be written but not read, where it would have to be
// written into itself: its old bytes could not be kept to put back on a failure.
QString unreadable_file_reason();

// Whether a save to `path` would create a file at the end of a symbolic link: the path is a
// link that a save may follow (see below) and what it leads to does not exist yet. The save
// dialogs ask then, as before replacing a file, since the file would be made elsewhere.
bool saving_creates_through_link(const QString& path);

// Why a missing file may not be made at `path` when the way to it leads through a symbolic
// link that the rule below does not follow (the system's reason for EACCES, or that the links
// lead round); nothing when it may be made there. The Open commands ask this before they
// create a missing file, so that an Open never creates a file through another user's link.
std::optional<QString> create_refusal(const QString& path);

// The rules of save_file and save_file_streamed for symbolic links, as the kernel's guard for
// shared folders (fs.protected_symlinks) has them, applied whatever the system's setting: a link
// that lies in a sticky world-writable folder (/tmp) is followed only when it belongs to the user
// (the effective user id) or to the folder's owner, at every link of a chain, folders on the way
// included. Any other such link refuses the save with the system's reason for EACCES, and
// nothing anywhere changes.

// Makes the file hold exactly `contents`; a failed save leaves the old file byte for byte.
// A symbolic link is kept and the file it leads to is written, where the link may be followed
// (the rules above tell when; the file-size limit is checked too). The saved file keeps its
// owner, group, mode, extended attributes (ACLs among them) and hard links: the new bytes go to a
// temporary file that replaces the old one where that keeps all of these, else into the old
// file itself, whose bytes are put back on any failure. Only regular files are ever replaced.
std::optional<FileError> save_file(const QString& path, const QByteArray& contents);

// The streaming form of save_file, for outputs too large to hold at once: `write` writes the
// whole content into the device (which may also seek) and returns true, or false to cancel.
// The same rules as save_file hold: links as above, the file's owner, group, mode, attributes
// and links kept, the file-size limit checked before every write (the device's write fails with
// EFBIG, and the save with it), and a failed or cancelled save leaves nothing behind: no
// temporary file, no new file, the old file byte for byte. A cancelled save returns a FileError
// whose `cancelled` is true (its reason «запись отменена»); the caller usually shows nothing for
// it. A write error of the device takes precedence over a cancel. The device buffers: an error
// may show at a later write, or only in the result. Where the file must be written into itself
// (a second hard link, a folder the user may not write) the content is gathered in memory first,
// as the old bytes are kept there for the restore.
std::optional<FileError> save_file_streamed(const QString& path,
                                            const std::function<bool(QIODevice&)>& write);
