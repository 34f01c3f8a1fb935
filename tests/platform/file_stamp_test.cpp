// Telling a file changed by another program from one whose attributes only
// were touched: the digest of its bytes, and the stamp a write leaves.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <string>

#include "platform/atomic_file.h"
#include "platform/file_util.h"
#include "tests/support/test_support.h"

using namespace platform;
using testing_support::MakeTempDir;
using testing_support::ReadFileBytes;
using testing_support::WriteFileBytes;

namespace {

uint64_t DigestOf(const std::string& bytes) {
    ContentDigest digest;
    digest.Add(bytes.data(), bytes.size());
    return digest.Value();
}

}  // namespace

// A file is read in pieces of one size and written in pieces of another:
// both must give the digest of the same bytes, and any byte changed, added
// or dropped must give another.
TEST(FileStamp, DigestIsOfTheBytesWhateverThePieces) {
    std::mt19937 random(7);
    for (const size_t size : {0, 1, 7, 31, 32, 33, 64, 1000, 100003}) {
        SCOPED_TRACE(size);
        std::string bytes(size, '\0');
        for (char& c : bytes) c = static_cast<char>(random());
        const uint64_t whole = DigestOf(bytes);
        for (int round = 0; round < 5; ++round) {
            ContentDigest pieces;
            for (size_t at = 0; at < size;) {
                const size_t n = std::min<size_t>(size - at, random() % 70);
                pieces.Add(bytes.data() + at, n);
                at += n;
            }
            EXPECT_EQ(pieces.Value(), whole);
        }
        for (size_t at : {size_t(0), size / 2, size - 1}) {
            if (at >= size) continue;
            std::string changed = bytes;
            changed[at] ^= 1;
            EXPECT_NE(DigestOf(changed), whole) << at;
        }
        EXPECT_NE(DigestOf(bytes + '\0'), whole);
        if (size > 0) {
            EXPECT_NE(DigestOf(bytes.substr(1)), whole);
        }
    }
}

// Only a move of the time of change (chmod, chown, a backup or indexing
// tool) is no change when the bytes are the same; another file, size or time
// of modification always is.
TEST(FileStamp, OnlyOtherBytesOrAnotherFileAreAChange) {
    const std::string dir = MakeTempDir();
    const std::string path = dir + "/lesson.lesx";
    const std::string bytes = "<stack>some lesson</stack>";
    auto inPlace = [&](const std::string& text, bool keepModified) {
        struct stat st;
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
        ::close(fd);
        if (keepModified) {
            struct timespec times[2] = {st.st_atim, st.st_mtim};
            ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        }
    };
    struct Case {
        const char* name;
        std::function<void()> change;
        FileChange expected;
        bool withDigest = true;
    };
    const Case cases[] = {
        {"untouched", [] {}, FileChange::None},
        {"attributes", [&] { ASSERT_EQ(::chmod(path.c_str(), 0600), 0); }, FileChange::None},
        {"the same bytes written again", [&] { inPlace(bytes, true); }, FileChange::None},
        {"other bytes, size and time kept", [&] { inPlace("<stack>Some lesson</stack>", true); },
         FileChange::Contents},
        {"attributes, no digest", [&] { ASSERT_EQ(::chmod(path.c_str(), 0600), 0); },
         FileChange::Contents, false},
        {"another size", [&] { inPlace(bytes + " ", true); }, FileChange::Contents},
        {"another time of modification",
         [&] {
             struct timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
             ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
         },
         FileChange::Contents},
        {"replaced by the same bytes", [&] { ASSERT_TRUE(AtomicWriteFile(path, bytes)); },
         FileChange::Contents},
        {"removed", [&] { ASSERT_EQ(::unlink(path.c_str()), 0); }, FileChange::Gone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(path, bytes);
        ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
        std::optional<FileStamp> stamp = StampOf(path);
        ASSERT_TRUE(stamp && stamp->digest);
        EXPECT_EQ(stamp->version, *VersionOf(path));
        EXPECT_EQ(*stamp->digest, DigestOf(bytes));
        if (!c.withDigest) stamp->digest.reset();
        c.change();
        // The clock may not have moved since the stamp: its time of change
        // is set back, as an earlier stamp would have it.
        stamp->version.changedSec -= 1;
        EXPECT_EQ(ChangeSince(*stamp, path), c.expected);
    }
}

// A written file's stamp is that of the file as it lies at the path after
// the write (nothing needs reading to see it unchanged), with the digest of
// the bytes written, also over several buffers.
TEST(FileStamp, AWriteStampsTheFileItPutInPlace) {
    const std::string dir = MakeTempDir();
    const std::string path = dir + "/lesson.lesx";
    std::string bytes(2 * AtomicFile::kBufferSize + 12345, 'x');
    for (size_t i = 0; i < bytes.size(); i += 97) bytes[i] = static_cast<char>(i);
    WriteFileBytes(path, "old");
    AtomicFile file(path);
    ASSERT_TRUE(file.Open());
    file.Append(bytes);
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(file.Stamp().version, *VersionOf(path));
    EXPECT_EQ(file.Stamp().digest, DigestOf(bytes));
    EXPECT_EQ(ChangeSince(file.Stamp(), path), FileChange::None);

    FileStamp written;
    ASSERT_TRUE(CreateNewFile(dir + "/new.lesx", "new", nullptr, nullptr, &written));
    EXPECT_EQ(written.version, *VersionOf(dir + "/new.lesx"));
    EXPECT_EQ(written.digest, DigestOf("new"));
}
