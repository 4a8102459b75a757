// SPDX-License-Identifier: GPL-3.0-or-later
// A save keeps the file it replaces: its owner, group, mode, extended attributes and links, for
// root and for ordinary users (those cases run in a child that drops root), and it replaces
// nothing that is not a regular file.
#include "file_faults.h"
#include "record_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

} // namespace
