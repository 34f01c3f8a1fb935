// Replacing files whole: links followed, nothing left behind by a writer
// that stopped half-way, stale temporary files of killed writers removed.
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/file_util.h"
#include "tests/support/test_support.h"

using namespace platform;
using testing_support::FolderEntries;
using testing_support::MakeTempDir;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

TEST(AtomicFile, SymbolicLinkKeepsPointingAtTheReplacedFile) {
    std::string dir = MakeTempDir();
    ::mkdir((dir + "/real").c_str(), 0755);
    WriteFileBytes(dir + "/real/lesson.lesx", "old");
    // A relative link to a relative link.
    ASSERT_EQ(::symlink("real/lesson.lesx", (dir + "/first.lesx").c_str()), 0);
    ASSERT_EQ(::symlink("first.lesx", (dir + "/second.lesx").c_str()), 0);

    ASSERT_TRUE(AtomicWriteFile(dir + "/second.lesx", "new"));
    struct stat st;
    ASSERT_EQ(::lstat((dir + "/second.lesx").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::lstat((dir + "/first.lesx").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadFileBytes(dir + "/real/lesson.lesx"), "new");
    EXPECT_EQ(FolderEntries(dir), (std::vector<std::string>{"first.lesx", "real", "second.lesx"}));
    EXPECT_EQ(FolderEntries(dir + "/real"), std::vector<std::string>{"lesson.lesx"});
}

TEST(AtomicFile, WriterThatStopsBeforeCommitLeavesOldFileAndNothingElse) {
    std::string dir = MakeTempDir();
    std::string path = dir + "/f.txt";
    WriteFileBytes(path, "old");
    {
        AtomicFile file(path);
        ASSERT_TRUE(file.Open());
        // More than one buffer, so part of it has reached the temporary file.
        file.Append(std::string(AtomicFile::kBufferSize + 10, 'x'));
    }
    EXPECT_EQ(ReadFileBytes(path), "old");
    EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{"f.txt"});

    AtomicFile file(path);
    ASSERT_TRUE(file.Open());
    std::string big(3 * AtomicFile::kBufferSize + 7, 'y');
    for (char c : big) file.Put(c);
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(ReadFileBytes(path), big);
    EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{"f.txt"});
}

// A writer that said it would write a few bytes gets a buffer of that size;
// writing more than it said still writes every byte, in order.
TEST(AtomicFile, AWriterThatWritesMoreThanItExpectedWritesEveryByte) {
    std::string dir = MakeTempDir();
    std::string path = dir + "/f.txt";
    for (size_t size : {size_t{0}, size_t{100}, 2 * AtomicFile::kBufferSize + 5}) {
        std::string bytes;
        for (size_t i = 0; i < size + 3 * AtomicFile::kBufferSize; ++i)
            bytes += static_cast<char>('a' + i % 23);
        AtomicFile file(path);
        ASSERT_TRUE(file.Open(size));
        file.Append(std::string_view(bytes).substr(0, 150));
        for (size_t i = 150; i < bytes.size(); ++i) file.Put(bytes[i]);
        ASSERT_TRUE(file.Commit());
        EXPECT_EQ(ReadFileBytes(path), bytes) << size;
    }
}

TEST(AtomicFile, StaleTemporariesOfKilledWritersAreRemovedLockedOnesKept) {
    std::string dir = MakeTempDir();
    std::string path = dir + "/lesson.lesx";
    WriteFileBytes(path, "old");
    // Left by a writer that was killed (no one holds it).
    WriteFileBytes(dir + "/.lesson.lesx.aB3xY9", "half");
    // Held by a writer that is still writing.
    WriteFileBytes(dir + "/.lesson.lesx.Zz0000", "busy");
    int busy = ::open((dir + "/.lesson.lesx.Zz0000").c_str(), O_RDONLY);
    ASSERT_GE(busy, 0);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);
    // Files of other names, or not of the temporary form, are none of ours.
    WriteFileBytes(dir + "/.other.lesx.aB3xY9", "other");
    WriteFileBytes(dir + "/.lesson.lesx.toolong1", "mine");

    ASSERT_TRUE(AtomicWriteFile(path, "new"));
    EXPECT_EQ(ReadFileBytes(path), "new");
    EXPECT_EQ(FolderEntries(dir),
              (std::vector<std::string>{".lesson.lesx.Zz0000", ".lesson.lesx.toolong1",
                                        ".other.lesx.aB3xY9", "lesson.lesx"}));
    ::close(busy);
}

TEST(AtomicFile, NewFileGetsPermissionsOfTheUmask) {
    std::string dir = MakeTempDir();
    mode_t old = ::umask(027);
    ASSERT_TRUE(AtomicWriteFile(dir + "/n.txt", "n"));
    ::umask(old);
    struct stat st;
    ASSERT_EQ(::stat((dir + "/n.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}
