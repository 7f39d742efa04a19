// File facts, folder listings and the replacing writer.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "host/files.h"
#include "host/program_starts.h"
#include "host_test_support.h"

namespace fs = std::filesystem;
using host::FileType;
using host_test::in_child;
using host_test::read_file;
using host_test::TempFolder;
using host_test::write_file;

namespace {

// Only the permission bits, with setuid, setgid and sticky, are kept; the file type is masked off.
// A failed stat gives 0, which cannot match an expected mode such as 0640.
mode_t mode_of(const std::string& p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Nothing but `names` lies in `folder` (no temporary file left behind).
void expect_only(const std::string& folder, std::set<std::string> names) {
  // A set drops the unspecified order in which the iterator yields entries. Dot files count too.
  std::set<std::string> got;
  for (const auto& e : fs::directory_iterator(folder)) got.insert(e.path().filename().string());
  EXPECT_EQ(got, names);
}

TEST(HostFiles, ListFolderIsSortedByBytesWithTypesAndSizes) {
  TempFolder t;
  write_file(t.path() + "/b.txt", "12345");
  write_file(t.path() + "/B.TXT", "");
  write_file(t.path() + "/.hidden", "x");
  fs::create_directories(t.path() + "/a-folder");
  fs::create_symlink("nowhere", t.path() + "/dangling");
  fs::create_symlink("b.txt", t.path() + "/link");
  const auto entries = host::list_folder(t.path());
  // Byte order puts '.' (0x2E) before 'B' (0x42) before 'a' (0x61). Links are followed: "link"
  // takes the type and the 5 bytes of b.txt, while "dangling" is still listed, as Missing.
  const struct {
    const char* name;
    FileType type;
    uint64_t size;
  } want[] = {{".hidden", FileType::File, 1},     {"B.TXT", FileType::File, 0},
              {"a-folder", FileType::Folder, 0},  {"b.txt", FileType::File, 5},
              {"dangling", FileType::Missing, 0}, {"link", FileType::File, 5}};
  // Stop here on a mismatch, because the loop indexes `want` by the number of entries.
  ASSERT_EQ(entries.size(), std::size(want));
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].name, want[i].name) << i;
    EXPECT_EQ(entries[i].type, want[i].type) << want[i].name;
    EXPECT_EQ(entries[i].size, want[i].size) << want[i].name;
  }
  EXPECT_TRUE(host::list_folder(t.path() + "/missing").empty());
  EXPECT_TRUE(host::list_folder(t.path() + "/b.txt").empty());
  EXPECT_EQ(host::file_info(t.path() + "/missing").type, FileType::Missing);
  EXPECT_TRUE(host::same_file_on_disk(t.path() + "/link", t.path() + "/b.txt"));
  EXPECT_FALSE(host::same_file_on_disk(t.path() + "/B.TXT", t.path() + "/b.txt"));
  // Two equal paths that name nothing do not count as the same file.
  EXPECT_FALSE(host::same_file_on_disk(t.path() + "/missing", t.path() + "/missing"));
}

TEST(HostFiles, ReplacingWriterReplacesOnlyAtCommitAndKeepsPermissions) {
  TempFolder t;
  const std::string f = t.path() + "/f.txt";
  // A new file under the common umask 022 would get 0644, so 0640 shows that the old mode was
  // carried over.
  write_file(f, "old", 0640);
  {
    host::ReplacingWriter w;
    ASSERT_TRUE(w.open(f));
    std::fputs("new", w.file());
    // Without the flush, "new" could still sit in the stdio buffer, and the next check would prove
    // nothing about where the bytes go.
    std::fflush(w.file());
    EXPECT_EQ(read_file(f), "old");
    EXPECT_TRUE(w.commit());
  }
  EXPECT_EQ(read_file(f), "new");
  EXPECT_EQ(mode_of(f), 0640u);
  // Abandoned, explicitly or by going out of scope: the file stays.
  {
    host::ReplacingWriter w;
    ASSERT_TRUE(w.open(f));
    std::fputs("lost", w.file());
    w.abandon();
    EXPECT_FALSE(w.commit());
  }
  {
    host::ReplacingWriter w;
    ASSERT_TRUE(w.open(f));
    std::fputs("lost", w.file());
  }
  EXPECT_EQ(read_file(f), "new");
  expect_only(t.path(), {"f.txt"});
}

TEST(HostFiles, ReplacingWriterMakesNewFilesAndReplacesALinksTarget) {
  TempFolder t;
  fs::create_directories(t.path() + "/real");
  write_file(t.path() + "/real/target.txt", "old", 0600);
  // The target is relative to the link's own folder, not to the working folder.
  fs::create_symlink("real/target.txt", t.path() + "/link.txt");
  {
    host::ReplacingWriter w;
    ASSERT_TRUE(w.open(t.path() + "/link.txt"));
    std::fputs("through the link", w.file());
    ASSERT_TRUE(w.commit());
  }
  // The link itself must survive; a rename onto its path would have put a regular file in its
  // place.
  EXPECT_TRUE(fs::is_symlink(t.path() + "/link.txt"));
  EXPECT_EQ(read_file(t.path() + "/real/target.txt"), "through the link");
  EXPECT_EQ(mode_of(t.path() + "/real/target.txt"), 0600u);
  // A new file gets 0666 less the umask.
  const mode_t mask = umask(022);
  {
    host::ReplacingWriter w;
    ASSERT_TRUE(w.open(t.path() + "/new.txt"));
    ASSERT_TRUE(w.commit());
  }
  // The umask belongs to the whole process, so the earlier value is put back.
  umask(mask);
  EXPECT_EQ(mode_of(t.path() + "/new.txt"), 0644u);
  // No folder, no writer.
  host::ReplacingWriter w;
  // The writer does not create a missing parent folder.
  EXPECT_FALSE(w.open(t.path() + "/nofolder/x.txt"));
  EXPECT_FALSE(w.open(""));
  expect_only(t.path(), {"real", "link.txt", "new.txt"});
  // The commit through the link must leave no temporary file in the target's folder either.
  expect_only(t.path() + "/real", {"target.txt"});
}

TEST(HostFiles, ReplacingWriterReplacesOnlyARegularFile) {
  TempFolder t;
  fs::create_directories(t.path() + "/folder");
  // Opening a pipe for writing normally waits for a reader, so the refusal has to come without
  // such a wait.
  ASSERT_EQ(mkfifo((t.path() + "/pipe").c_str(), 0600), 0);
  // What counts is the file the link leads to, here a character device.
  fs::create_symlink("/dev/null", t.path() + "/device");
  for (const char* name : {"folder", "pipe", "device"}) {
    host::ReplacingWriter w;
    EXPECT_FALSE(w.open(t.path() + "/" + name)) << name;
  }
  EXPECT_TRUE(fs::is_directory(t.path() + "/folder"));
  EXPECT_TRUE(fs::is_fifo(t.path() + "/pipe"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  expect_only(t.path(), {"folder", "pipe", "device"});
}

// Writes `text` through a replacing writer on `path`: 0 when committed, 1
// when the commit failed, 2 when it did not open; 10 more when it wrote in
// place.
int write_through(const std::string& path, const std::string& text) {
  host::ReplacingWriter w;
  if (!w.open(path)) return 2;
  const int place = w.in_place() ? 10 : 0;
  std::fputs(text.c_str(), w.file());
  return place + (w.commit() ? 0 : 1);
}

ino_t inode_of(const std::string& p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(HostFiles, AHardLinkedFileIsWrittenInPlaceAndMayBeItsOwnInput) {
  TempFolder t;
  const std::string f = t.path() + "/f.txt", g = t.path() + "/g.txt";
  write_file(f, "old contents");
  fs::create_hard_link(f, g);
  const ino_t inode = inode_of(f);
  for (const std::string text : {"longer new contents", "short"}) {
    EXPECT_EQ(write_through(f, text), 10) << text;
    EXPECT_EQ(read_file(f), text);
    EXPECT_EQ(read_file(g), text);
    EXPECT_EQ(inode_of(f), inode);
  }
  // The new contents wait in memory, so the file can be read while it is
  // written: upper-cased onto itself.
  FILE* in = std::fopen(f.c_str(), "r");
  ASSERT_NE(in, nullptr);
  host::ReplacingWriter w;
  ASSERT_TRUE(w.open(g));
  for (int c; (c = std::fgetc(in)) != EOF;) std::fputc(std::toupper(c), w.file());
  std::fclose(in);
  EXPECT_TRUE(w.commit());
  EXPECT_EQ(read_file(f), "SHORT");
  expect_only(t.path(), {"f.txt", "g.txt"});
}

// As another user: a folder that user may not write into, holding a file
// that user may write (written in place), one the user may not write, and
// no third; and a folder the user may write into, holding a file the user
// may not write (not replaced either).
TEST(HostFiles, WhereNoTemporaryFileCanBeMadeAWritableFileIsWrittenInPlace) {
  TempFolder t;
  const uid_t other = geteuid() == 0 ? 65534 : 0;
  const std::string locked = t.path() + "/locked", open = t.path() + "/open";
  write_file(locked + "/mine.txt", "old mine", 0644);
  write_file(locked + "/theirs.txt", "old theirs", 0644);
  write_file(open + "/theirs.txt", "old theirs", 0644);
  chmod(t.path().c_str(), 0755);
  chmod(open.c_str(), 0777);
  if (other != 0) {
    ASSERT_EQ(chown((locked + "/mine.txt").c_str(), other, other), 0);
  } else {
    chmod(locked.c_str(), 0555);  // not root: this user is the other one
    chmod((locked + "/theirs.txt").c_str(), 0444);
    chmod((open + "/theirs.txt").c_str(), 0444);
  }
  const int status = in_child(
      [&] {
        const int answers[] = {write_through(locked + "/mine.txt", "new mine, longer"),
                               write_through(locked + "/theirs.txt", "lost"),
                               write_through(locked + "/fresh.txt", "lost"),
                               write_through(open + "/theirs.txt", "lost")};
        return answers[0] == 10 && answers[1] == 2 && answers[2] == 2 && answers[3] == 2 ? 0 : 1;
      },
      RLIM_INFINITY, other);
  chmod(locked.c_str(), 0755);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(read_file(locked + "/mine.txt"), "new mine, longer");
  EXPECT_EQ(read_file(locked + "/theirs.txt"), "old theirs");
  EXPECT_EQ(read_file(open + "/theirs.txt"), "old theirs");
  expect_only(locked, {"mine.txt", "theirs.txt"});
  expect_only(open, {"theirs.txt"});
}

TEST(HostFiles, PastTheSizeLimitEveryWriteFailsAndKeepsTheOldBytes) {
  TempFolder t;
  const std::string plain = t.path() + "/plain.txt", linked = t.path() + "/linked.txt";
  const std::string big = std::string(100, 'x');
  const struct {
    std::string path;
    std::string old;
    int want;  // write_through's answer
  } cases[] = {{plain, "old plain", 1},
               {linked, "old linked", 11},
               {linked, "an old file already past the limit", 11},
               {t.path() + "/fresh.txt", "", 1}};
  for (const auto& c : cases) {
    if (!c.old.empty()) write_file(c.path, c.old);
    if (c.path == linked && !fs::exists(t.path() + "/other.txt"))
      fs::create_hard_link(linked, t.path() + "/other.txt");
    const int status = in_child(
        [&] {
          host::ignore_file_size_signal();
          return write_through(c.path, big);
        },
        20);
    EXPECT_EQ(status, c.want) << c.path << " " << c.old;
    EXPECT_EQ(fs::exists(c.path) ? read_file(c.path) : "", c.old) << c.path;
  }
  expect_only(t.path(), {"plain.txt", "linked.txt", "other.txt"});
}

TEST(HostFiles, ASizeLimitEndsNoRunAndStartedProgramsGetTheSignalBack) {
  TempFolder t;
  const std::string f = t.path() + "/f";
  const int status = in_child(
      [&] {
        host::ignore_file_size_signal();
        FILE* out = std::fopen(f.c_str(), "w");
        const bool failed =
            out && std::fputs(std::string(100, 'x').c_str(), out) >= 0 && std::fflush(out) != 0;
        if (out) std::fclose(out);
        int err = 0;
        // The shell's own child writes past the limit and is ended by it.
        const int rc = host::run_program(
            "/bin/sh",
            {"sh", "-c",
             "exec 2>/dev/null; head -c 100 /dev/zero > " + f + "2; echo $? > " + f + "3"},
            -1, -1, &err);
        return failed && rc == 0 ? 0 : 1;
      },
      20);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(read_file(f + "3"), std::to_string(128 + SIGXFSZ) + "\n");
}

}  // namespace
