// SPDX-License-Identifier: GPL-3.0-or-later
// A save keeps the file it replaces: its owner, group, mode, extended attributes and links, for
// root and for ordinary users (those cases run in a child that drops root), it replaces nothing
// that is not a regular file, follows no other user's link in a shared folder, and survives a
// file-size limit leaving nothing behind.
#include "file_save.h"
#include "record_file.h"
#include "ui/application.h"
#include "ui/testing/file_faults.h"
#include "ui/testing/qt_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

struct stat stat_of(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

void set_owner(const QString& path, uid_t uid, gid_t gid, mode_t mode) {
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::chown(name.constData(), uid, gid), 0);
    ASSERT_EQ(::chmod(name.constData(), mode), 0);
}

// What a save must not change about a file.
void expect_same_identity(const struct stat& before, const QString& path) {
    const struct stat after = stat_of(path);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_nlink, before.st_nlink);
}

constexpr uid_t owner = 1234;  // the file's owner
constexpr gid_t shared = 4321; // the group that shares it
constexpr uid_t member = 4444; // another user, a member of that group
const Ordinary as_member{member, member, {shared}};

class FileSave : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.filePath("r.dat");
        ASSERT_TRUE(write_file(path, "old bytes"));
    }
    // Files of other users, and a child that becomes one, need root.
    static bool is_root() { return ::geteuid() == 0; }
    // Lets every user into the folder and gives it this mode.
    void folder_mode(mode_t mode) const {
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), mode), 0);
    }
    // Saves as the group member in a child; true when the save reported success.
    bool save_as_member(const QByteArray& contents) const {
        const QString target = path;
        return run_unprivileged([&] { return save_file(target, contents) ? 1 : 0; }, as_member) ==
               0;
    }
    // Saves as the group member in a child; true when the save was refused because the file
    // cannot be read to be put back.
    bool member_refused_as_unreadable() const {
        const QString target = path;
        return run_unprivileged(
                   [&] {
                       const auto error = save_file(target, "new");
                       return error && error->reason ==
                                           QStringLiteral("файл нельзя прочитать, поэтому его "
                                                          "прежнее содержимое не сохранить при "
                                                          "сбое")
                                  ? 0
                                  : 1;
                   },
                   as_member) == 0;
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(FileSave, ASecondHardLinkSeesTheNewBytes) {
    const QString other = dir.filePath("link.dat");
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    const struct stat before = stat_of(path);
    ASSERT_FALSE(save_file(path, "new"));
    EXPECT_EQ(read_file(other), QByteArray("new"));
    EXPECT_EQ(stat_of(other).st_ino, before.st_ino);
    expect_same_identity(before, path);
}

TEST_F(FileSave, RootKeepsTheOwnerGroupAndModeOfAnotherUsersFile) {
    if (!is_root()) {
        GTEST_SKIP() << "making files of other users needs root";
    }
    set_owner(path, owner, shared, 0640);
    const struct stat before = stat_of(path);
    ASSERT_FALSE(save_file(path, "new"));
    EXPECT_EQ(read_file(path), QByteArray("new"));
    expect_same_identity(before, path);
}

TEST_F(FileSave, ExtendedAttributesAndTheAccessListStay) {
    const QByteArray name = QFile::encodeName(path);
    // An access ACL in the kernel's form: version 2, then (tag, permissions, id) entries:
    // the owner rw, user 1234 rw, the group r, the mask rw, others nothing.
    QByteArray acl;
    const auto put = [&acl](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            acl.append(char((value >> (8 * i)) & 0xff));
        }
    };
    put(2, 4);
    for (const auto& [tag, perm, id] : {std::tuple{0x01u, 6u, ~0u},
                                        {0x02u, 6u, quint32(owner)},
                                        {0x04u, 4u, ~0u},
                                        {0x10u, 6u, ~0u},
                                        {0x20u, 0u, ~0u}}) {
        put(tag, 2);
        put(perm, 2);
        put(id, 4);
    }
    const char acl_name[] = "system.posix_acl_access";
    if (::setxattr(name.constData(), "user.origin", "lab", 3, 0) != 0 ||
        ::setxattr(name.constData(), acl_name, acl.constData(), size_t(acl.size()), 0) != 0) {
        GTEST_SKIP() << "this file system keeps no extended attributes or ACLs";
    }
    const struct stat before = stat_of(path);
    ASSERT_FALSE(save_file(path, "new"));
    char value[256] = {};
    EXPECT_EQ(::getxattr(name.constData(), "user.origin", value, sizeof(value)), 3);
    EXPECT_EQ(QByteArray(value, 3), QByteArray("lab"));
    const ssize_t size = ::getxattr(name.constData(), acl_name, value, sizeof(value));
    EXPECT_EQ(QByteArray(value, int(std::max<ssize_t>(size, 0))), acl);
    expect_same_identity(before, path);
}

// An ordinary user saves a file he may write where a rename would lose something or is not
// allowed: the file is written into, and stays whose it was.
TEST_F(FileSave, AnOrdinaryUserSavingKeepsTheFileWhoseItWas) {
    if (!is_root()) {
        GTEST_SKIP() << "making files of other users needs root";
    }
    struct Case {
        const char* what;
        mode_t folder;
        uid_t uid;
        gid_t gid;
        mode_t mode;
    };
    const Case cases[] = {
        {"another member's group-shared file", 0777, owner, shared, 0660},
        {"his own file in a folder he may not write", 0755, member, member, 0644},
        {"another user's file in a sticky folder", 01777, owner, owner, 0666},
    };
    for (const Case& c : cases) {
        folder_mode(c.folder);
        set_owner(path, c.uid, c.gid, c.mode);
        const struct stat before = stat_of(path);
        EXPECT_TRUE(save_as_member(c.what)) << c.what;
        EXPECT_EQ(read_file(path), QByteArray(c.what));
        expect_same_identity(before, path);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"r.dat"})
            << c.what;
    }
}

TEST_F(FileSave, AFileTheUserMayNotWriteStaysAsItWas) {
    if (!is_root()) {
        GTEST_SKIP() << "making files of other users needs root";
    }
    folder_mode(0777);
    set_owner(path, owner, owner, 0644);
    EXPECT_FALSE(save_as_member("new"));
    EXPECT_EQ(read_file(path), QByteArray("old bytes"));
}

TEST_F(FileSave, WritingIntoTheFileMakesItExactlyTheNewBytes) {
    // The second link keeps the save in the file itself.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                     QFile::encodeName(dir.filePath("link.dat")).constData()),
              0);
    ASSERT_FALSE(save_file(path, "shorter"));
    EXPECT_EQ(read_file(path), QByteArray("shorter"));
    ASSERT_FALSE(save_file(path, QByteArray(100, 'x')));
    EXPECT_EQ(read_file(path), QByteArray(100, 'x'));
}

TEST_F(FileSave, WritingIntoTheFileOnAFullDiskKeepsTheOldBytes) {
    ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                     QFile::encodeName(dir.filePath("link.dat")).constData()),
              0);
    std::optional<FileError> error;
    {
        FileSizeLimit full(20);
        error = save_file(path, QByteArray(100, 'x'));
    }
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->reason.isEmpty());
    EXPECT_EQ(read_file(path), QByteArray("old bytes"));
    EXPECT_EQ(read_file(dir.filePath("link.dat")), QByteArray("old bytes"));
}

TEST(FileSaveLinks, ASymbolicLinkStaysAndItsFileIsWritten) {
    QTemporaryDir dir;
    const QString target = dir.filePath("target.dat");
    const QString link = dir.filePath("link.dat");
    ASSERT_TRUE(write_file(target, "old"));
    ASSERT_TRUE(QFile::link("target.dat", link));
    ASSERT_FALSE(save_file(link, "new"));
    EXPECT_EQ(file_type(link), mode_t(S_IFLNK));
    EXPECT_EQ(read_file(target), QByteArray("new"));
}

TEST(FileSaveLinks, WhatIsNotARegularFileIsNeverReplaced) {
    QTemporaryDir dir;
    with_each_special_file(dir.filePath("special"), [&](const SpecialFile& special) {
        const auto error = save_file(dir.filePath("special"), "new");
        ASSERT_TRUE(error) << special.what;
        EXPECT_EQ(error->reason, not_a_regular_file) << special.what;
    });
}

// ---- The streaming form ----

// Writes `bytes` in pieces of `piece`, as a streaming writer does; false when the device
// refused one.
bool write_in_pieces(QIODevice& device, const QByteArray& bytes, int piece = 7) {
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        if (device.write(bytes.mid(at, piece)) < 0) {
            return false;
        }
    }
    return true;
}

std::optional<FileError> stream(const QString& path, const QByteArray& bytes) {
    return save_file_streamed(path,
                              [&](QIODevice& device) { return write_in_pieces(device, bytes); });
}

TEST_F(FileSave, TheStreamedSaveWritesANewFileAndReplacesAnOldOne) {
    const QString fresh = dir.filePath("new.pdf");
    ASSERT_FALSE(stream(fresh, random_bytes(200000, 1)));
    EXPECT_EQ(read_file(fresh), random_bytes(200000, 1));
    // The writer may go back and fill in what it left open.
    ASSERT_FALSE(save_file_streamed(path, [](QIODevice& device) {
        return device.write("xxxx tail") == 9 && device.seek(0) && device.write("head") == 4;
    }));
    EXPECT_EQ(read_file(path), QByteArray("head tail"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"new.pdf", "r.dat"}));
}

TEST_F(FileSave, TheStreamedSaveKeepsTheOwnerGroupAndModeOfAnotherUsersFile) {
    if (!is_root()) {
        GTEST_SKIP() << "making files of other users needs root";
    }
    set_owner(path, owner, shared, 0640);
    const struct stat before = stat_of(path);
    ASSERT_FALSE(stream(path, "new"));
    EXPECT_EQ(read_file(path), QByteArray("new"));
    expect_same_identity(before, path);
}

// How a streamed save ends early, and where: each leaves the folder exactly as it was.
TEST_F(FileSave, ACancelledOrFailedStreamedSaveLeavesNothingBehind) {
    const QString second = dir.filePath("second.dat");
    struct Case {
        const char* what;
        QString target;
        bool in_place; // a second hard link keeps the save in the file itself
        rlim_t limit;  // the file-size limit, or none
        bool cancel;
    };
    const Case cases[] = {
        {"a new file, cancelled", dir.filePath("new.pdf"), false, RLIM_INFINITY, true},
        {"a replaced file, cancelled", path, false, RLIM_INFINITY, true},
        {"a file written into itself, cancelled", path, true, RLIM_INFINITY, true},
        {"a new file past the size limit", dir.filePath("new.pdf"), false, 50, false},
        {"a replaced file past the size limit", path, false, 50, false},
        {"a file written into itself past the size limit", path, true, 50, false},
    };
    for (const Case& c : cases) {
        QFile::remove(second);
        if (c.in_place) {
            ASSERT_EQ(
                ::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()),
                0);
        }
        const auto before = folder_snapshot(dir.path());
        std::optional<FileError> error;
        {
            FileSizeLimit limit(c.limit);
            error = save_file_streamed(c.target, [&](QIODevice& device) {
                return write_in_pieces(device, QByteArray(100, 'x')) && !c.cancel;
            });
        }
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(error->op, FileOp::Write) << c.what;
        EXPECT_EQ(error->path, c.target) << c.what;
        EXPECT_EQ(error->cancelled, c.cancel) << c.what;
        EXPECT_EQ(error->reason,
                  c.cancel ? QStringLiteral("запись отменена") : qt_error_string(EFBIG))
            << c.what;
        EXPECT_EQ(folder_snapshot(dir.path()), before) << c.what;
    }
}

TEST_F(FileSave, TheStreamedSaveWritesIntoAFileWithASecondLink) {
    const QString second = dir.filePath("second.dat");
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()),
              0);
    const struct stat before = stat_of(path);
    ASSERT_FALSE(stream(path, random_bytes(5000, 2)));
    EXPECT_EQ(read_file(second), random_bytes(5000, 2));
    EXPECT_EQ(stat_of(second).st_ino, before.st_ino);
    expect_same_identity(before, path);
}

TEST(FileSaveLinks, TheStreamedSaveWritesTheFileALinkLeadsTo) {
    QTemporaryDir dir;
    const QString target = dir.filePath("target.pdf");
    const QString link = dir.filePath("link.pdf");
    ASSERT_TRUE(write_file(target, "old"));
    ASSERT_TRUE(QFile::link("target.pdf", link));
    ASSERT_FALSE(stream(link, "new"));
    EXPECT_EQ(file_type(link), mode_t(S_IFLNK));
    EXPECT_EQ(read_file(target), QByteArray("new"));
}

// ---- Links in shared folders ----

constexpr uid_t user = 1234;     // who saves (or root)
constexpr uid_t stranger = 5555; // another user of the shared folders
constexpr uid_t keeper = 6666;   // the shared folders' owner

// Both save functions, for the rules they share.
const std::pair<const char*,
                std::function<std::optional<FileError>(const QString&, const QByteArray&)>>
    saves[] = {{"save_file", save_file}, {"save_file_streamed", stream}};

// The user's notes in his own folder, reached through links in two shared folders:
// first/report.txt → ../second/hop.txt → home/notes.txt, and first/docs → home.
class SharedFolderLinks : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "links and files of other users need root";
        }
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        for (const char* folder : {"home", "first", "second"}) {
            ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
        }
        set_owner(dir.filePath("home"), user, user, 0755);
        notes = dir.filePath("home/notes.txt");
        ASSERT_TRUE(write_file(notes, "notes"));
        set_owner(notes, user, user, 0644);
    }
    // The shared folders get this mode, the keeper as their owner, and the links these owners.
    void share(mode_t mode, uid_t first_link, uid_t second_link) const {
        for (const char* folder : {"first", "second"}) {
            set_owner(dir.filePath(folder), keeper, keeper, mode);
        }
        make_link("../second/hop.txt", "first/report.txt", first_link);
        make_link(dir.filePath("home/notes.txt"), "second/hop.txt", second_link);
        make_link(dir.filePath("home"), "first/docs", first_link);
    }
    void make_link(const QString& to, const char* at, uid_t owner_id) const {
        const QByteArray link = QFile::encodeName(dir.filePath(at));
        ::unlink(link.constData());
        ASSERT_EQ(::symlink(QFile::encodeName(to).constData(), link.constData()), 0);
        ASSERT_EQ(::lchown(link.constData(), owner_id, owner_id), 0);
    }
    // Saves as `saver` (root saves in this process, anybody else in a child): 0 saved,
    // 1 refused with the system's reason for EACCES, 2 anything else.
    template <class Save>
    int save_as(uid_t saver, const Save& save, const QString& at, const QByteArray& bytes) const {
        const auto body = [&] {
            const auto error = save(at, bytes);
            if (!error) {
                return 0;
            }
            return error->op == FileOp::Write && error->path == at &&
                           error->reason == qt_error_string(EACCES)
                       ? 1
                       : 2;
        };
        return saver == 0 ? body() : run_unprivileged(body, Ordinary{saver, saver, {}});
    }
    // The folders as a save of "new" leaves them: with `file` holding it when the links were
    // followed, else as they are now. `file` is put back as it was.
    QStringList what_followed_leaves(bool followed, const QString& file) const {
        if (!followed) {
            return folder_snapshot(dir.path());
        }
        const bool existed = QFileInfo::exists(file);
        const QByteArray old = read_file(file);
        EXPECT_TRUE(write_file(file, "new"));
        const QStringList out = folder_snapshot(dir.path());
        EXPECT_TRUE(existed ? write_file(file, old) : QFile::remove(file));
        return out;
    }

    QTemporaryDir dir;
    QString notes;
};

TEST_F(SharedFolderLinks, ALinkIsFollowedOnlyWhenTheUserOrTheFoldersOwnerMadeIt) {
    struct Case {
        const char* what;
        uid_t saver;
        mode_t folders;
        uid_t first_link;  // first/report.txt and first/docs
        uid_t second_link; // second/hop.txt
        const char* save;
        bool followed;
    };
    const Case cases[] = {
        {"the user's own links", user, 01777, user, user, "first/report.txt", true},
        {"the folder owner's links", user, 01777, keeper, keeper, "first/report.txt", true},
        {"a stranger's first link", user, 01777, stranger, user, "first/report.txt", false},
        {"a stranger's second link", user, 01777, user, stranger, "first/report.txt", false},
        {"a stranger's link to a folder", user, 01777, stranger, user, "first/docs/notes.txt",
         false},
        {"the user's own link to a folder", user, 01777, user, stranger, "first/docs/notes.txt",
         true},
        {"a stranger's links in a shared folder that is not sticky", user, 0777, stranger, stranger,
         "first/report.txt", true},
        {"a stranger's links in a sticky folder only a group may write", user, 01775, stranger,
         stranger, "first/report.txt", true},
        {"root through a stranger's first link", 0, 01777, stranger, 0, "first/report.txt", false},
        {"root through a stranger's second link", 0, 01777, 0, stranger, "first/report.txt", false},
        {"root through a stranger's link to a folder", 0, 01777, stranger, 0,
         "first/docs/notes.txt", false},
        {"root through its own links", 0, 01777, 0, 0, "first/report.txt", true},
        {"root through the folder owner's links", 0, 01777, keeper, keeper, "first/report.txt",
         true},
    };
    for (const Case& c : cases) {
        for (const auto& [name, save] : saves) {
            const std::string what = std::string(c.what) + ", " + name;
            ASSERT_TRUE(write_file(notes, "notes"));
            share(c.folders, c.first_link, c.second_link);
            const QStringList expected = what_followed_leaves(c.followed, notes);
            EXPECT_EQ(save_as(c.saver, save, dir.filePath(c.save), "new"), c.followed ? 0 : 1)
                << what;
            EXPECT_EQ(folder_snapshot(dir.path()), expected) << what;
        }
    }
}

// A link that leads to no file yet: a save would make the file where it leads.
TEST_F(SharedFolderLinks, ADanglingLinkMakesItsFileOnlyWhereItMayBeFollowed) {
    struct Case {
        const char* what;
        uid_t saver;
        uid_t link;
        bool followed;
    };
    const Case cases[] = {
        {"the user's own link", user, user, true},
        {"a stranger's link", user, stranger, false},
        {"root through a stranger's link", 0, stranger, false},
        {"root through its own link", 0, 0, true},
    };
    const QString planted = dir.filePath("home/planted.dat");
    const QString link = dir.filePath("first/meas.dat");
    for (const Case& c : cases) {
        for (const auto& [name, save] : saves) {
            const std::string what = std::string(c.what) + ", " + name;
            QFile::remove(planted);
            share(01777, user, user);
            make_link(planted, "first/meas.dat", c.link);
            const int asks =
                c.saver == 0
                    ? (saving_creates_through_link(link) ? 1 : 0)
                    : run_unprivileged([&] { return saving_creates_through_link(link) ? 1 : 0; },
                                       Ordinary{c.saver, c.saver, {}});
            EXPECT_EQ(asks, c.followed ? 1 : 0) << what;
            const QStringList expected = what_followed_leaves(c.followed, planted);
            EXPECT_EQ(save_as(c.saver, save, link, "new"), c.followed ? 0 : 1) << what;
            EXPECT_EQ(folder_snapshot(dir.path()), expected) << what;
        }
    }
}

TEST(FileSaveLinks, OnlyALinkToAMissingFileCreatesThroughIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(write_file(dir.filePath("file.dat"), "old"));
    ASSERT_TRUE(QFile::link("file.dat", dir.filePath("to-file.dat")));
    ASSERT_TRUE(QFile::link("missing.dat", dir.filePath("to-missing.dat")));
    ASSERT_TRUE(QFile::link("to-missing.dat", dir.filePath("to-link.dat")));
    EXPECT_FALSE(saving_creates_through_link(dir.filePath("file.dat")));
    EXPECT_FALSE(saving_creates_through_link(dir.filePath("new.dat")));
    EXPECT_FALSE(saving_creates_through_link(dir.filePath("to-file.dat")));
    EXPECT_TRUE(saving_creates_through_link(dir.filePath("to-missing.dat")));
    EXPECT_TRUE(saving_creates_through_link(dir.filePath("to-link.dat")));
}

// ---- A write-only file ----

TEST_F(FileSave, AWriteOnlyFileThatMustBeWrittenIntoItselfSaysWhyItIsRefused) {
    if (!is_root()) {
        GTEST_SKIP() << "a file of another user and a child that drops root need root";
    }
    // The member may write his file but not the folder, so only a write into the file is left,
    // and its old bytes cannot be read to be put back on a failure.
    folder_mode(0755);
    set_owner(path, member, member, 0220);
    EXPECT_TRUE(member_refused_as_unreadable()) << "not refused with the reason why";
    EXPECT_EQ(read_file(path), QByteArray("old bytes"));
    // Where a new file can replace it, it is saved and stays write-only.
    folder_mode(0777);
    EXPECT_TRUE(save_as_member("new"));
    EXPECT_EQ(read_file(path), QByteArray("new"));
    EXPECT_EQ(stat_of(path).st_mode & 07777, mode_t(0220));
}

// A second hard link also leaves only a write into the file, even in a folder that may be
// written: a new file put in its place would part the two names.
TEST_F(FileSave, AWriteOnlyFileWithASecondHardLinkIsRefusedWithTheReason) {
    if (!is_root()) {
        GTEST_SKIP() << "a file of another user and a child that drops root need root";
    }
    folder_mode(0777);
    set_owner(path, member, member, 0220);
    const QString second = dir.filePath("second name.dat");
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()),
              0);
    EXPECT_TRUE(member_refused_as_unreadable()) << "not refused with the reason why";
    EXPECT_EQ(read_file(path), QByteArray("old bytes"));
    EXPECT_EQ(read_file(second), QByteArray("old bytes"));
    EXPECT_EQ(stat_of(path).st_ino, stat_of(second).st_ino);
}

// ---- The file-size limit ----

TEST(FileSizeSignal, TheProgramsStartUpIgnoresIt) {
    std::signal(SIGXFSZ, SIG_DFL);
    setup_application(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    struct sigaction now {};
    ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
}

// Even where the signal keeps its default action (which ends the process), no save writes past
// the limit: each checks it first and fails with EFBIG, leaving the folder as it was.
TEST_F(FileSave, NoSavePathWritesPastTheSizeLimit) {
    const QString second = dir.filePath("second.dat");
    struct Case {
        const char* what;
        QString target;
        bool in_place;
    };
    const Case cases[] = {
        {"a new file", dir.filePath("new.dat"), false},
        {"a file replaced by a new one", path, false},
        {"a file written into itself", path, true},
    };
    for (const Case& c : cases) {
        for (const auto& [name, save] : saves) {
            const std::string what = std::string(c.what) + ", " + name;
            QFile::remove(second);
            if (c.in_place) {
                ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                                 QFile::encodeName(second).constData()),
                          0);
            }
            const auto before = folder_snapshot(dir.path());
            const QString target = c.target;
            const auto& run = save;
            const int code = run_in_child([&] {
                std::signal(SIGXFSZ, SIG_DFL);
                rlimit limit{};
                ::getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = 64;
                ::setrlimit(RLIMIT_FSIZE, &limit);
                const auto error = run(target, QByteArray(100, 'x'));
                return error && error->op == FileOp::Write &&
                               error->reason == qt_error_string(EFBIG)
                           ? 0
                           : 1;
            });
            EXPECT_EQ(code, 0) << what << ": -1 the signal ended it, 1 no such failure";
            EXPECT_EQ(folder_snapshot(dir.path()), before) << what;
        }
    }
}

} // namespace
