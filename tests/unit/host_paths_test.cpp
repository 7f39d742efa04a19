// The platform root, the DOS path map and the DOS text-mode reader.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/dos_paths.h"
#include "host_test_support.h"

namespace fs = std::filesystem;
using host_test::read_file;
using host_test::RootTest;
using host_test::ScopedEnv;
using host_test::TempFolder;
using host_test::write_file;

namespace {

// Follows links; a path that cannot be examined counts as no folder.
bool is_dir(const std::string& p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// ---- the platform root -----------------------------------------------------

struct RootCase {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  const char* tarnel88_root;  // relative to the temporary folder; nullptr: unset
  const char* xdg_data_home;
  const char* home;
  const char* expected;  // the root, relative to the temporary folder
};

class PlatformRootTest : public ::testing::TestWithParam<RootCase> {};

TEST_P(PlatformRootTest, ChosenFromTheSettingsAndMadeFromTheSkeleton) {
  const RootCase& c = GetParam();
  TempFolder tmp;
  // Keeps three states apart: nullptr becomes nullopt (unset), "" stays an empty value, and "xdg"
  // becomes a path inside the temporary folder.
  auto in_tmp = [&](const char* rel) -> std::optional<std::string> {
    if (!rel) return std::nullopt;
    if (!*rel) return std::string();
    return tmp.path() + "/" + rel;
  };
  // All three variables are fixed in every case, so the environment the tests run in cannot decide
  // the result. This has to come before paths_init(), which picks the root from them.
  ScopedEnv root("TARNEL88_ROOT", in_tmp(c.tarnel88_root));
  ScopedEnv xdg("XDG_DATA_HOME", in_tmp(c.xdg_data_home));
  ScopedEnv home("HOME", in_tmp(c.home));
  ASSERT_TRUE(host::paths_init());
  std::string expected = tmp.path() + "/" + c.expected;
  EXPECT_EQ(host::platform_root(), expected);
  EXPECT_TRUE(is_dir(expected + "/KELDO/KELDOVAN"));
  // Every folder and file of the skeleton is there, its placeholders are not.
  for (const auto& e : fs::recursive_directory_iterator(TARNEL88_SKELETON_DIR)) {
    // The path below the skeleton, joined to `expected`, gives the place where the copy should be.
    std::string rel = fs::relative(e.path(), TARNEL88_SKELETON_DIR).string();
    if (e.path().filename() == ".gitkeep")
      EXPECT_FALSE(fs::exists(expected + "/" + rel)) << rel;
    else
      EXPECT_TRUE(fs::exists(expected + "/" + rel)) << rel;
  }
  // No temporary copy is left beside it, and no other user may write into it.
  for (const auto& e : fs::directory_iterator(fs::path(expected).parent_path()))
    EXPECT_EQ(e.path().string().find(".new-"), std::string::npos) << e.path();
  struct stat st;
  ASSERT_EQ(stat(expected.c_str(), &st), 0);
  // Only the write bit for others is checked; the group bit may be set, as root_is_safe() accepts
  // it.
  EXPECT_EQ(st.st_mode & 002, 0u);
}

// The cases spell out the order of choice: TARNEL88_ROOT is used as it stands, XDG_DATA_HOME gets
// "/tarnel88" added, and HOME gets "/.local/share/tarnel88". A variable that is set but empty
// falls through to the next choice.
INSTANTIATE_TEST_SUITE_P(
    Settings, PlatformRootTest,
    ::testing::Values(
        RootCase{"Setting", "mine/t88", nullptr, nullptr, "mine/t88"},
        RootCase{"SettingWinsOverXdg", "mine", "xdg", "home", "mine"},
        RootCase{"XdgDataHome", nullptr, "xdg", "home", "xdg/tarnel88"},
        RootCase{"HomeDefault", nullptr, nullptr, "home", "home/.local/share/tarnel88"},
        RootCase{"EmptySettingIsUnset", "", nullptr, "home", "home/.local/share/tarnel88"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlatformRoot, AnExistingRootGetsTheFoldersItLacksAndKeepsItsFiles) {
  TempFolder tmp;
  const std::string r = tmp.path() + "/r";
  fs::create_directories(r + "/mine");
  fs::create_directories(r + "/keldo");  // another case of KELDO
  // A file that occupies the name of a skeleton folder must neither make paths_init() fail nor be
  // replaced.
  write_file(r + "/YOURTEXT", "a file where a folder would be");
  write_file(r + "/keldo/note.txt", "kept");
  ScopedEnv root("TARNEL88_ROOT", r);
  ASSERT_TRUE(host::paths_init());
  EXPECT_EQ(host::platform_root(), r);
  EXPECT_TRUE(is_dir(r + "/mine"));
  // Missing folders are added below the spelling already on disk, so "tones" arrives under "keldo"
  // and no second "KELDO" appears beside it.
  EXPECT_TRUE(is_dir(r + "/keldo/KELDOVAN/tones"));
  EXPECT_FALSE(fs::exists(r + "/KELDO"));
  EXPECT_EQ(read_file(r + "/YOURTEXT"), "a file where a folder would be");
  EXPECT_EQ(read_file(r + "/keldo/note.txt"), "kept");
  // No skeleton file is copied into a root that exists.
  EXPECT_FALSE(fs::exists(r + "/keldo/KELDOVAN/triangle.ini"));
}

TEST(PlatformRoot, ItsFoldersAreNotWritableByGroupOrOthersWhateverTheUmask) {
  // A root made anew, and one made by hand that gets the folders it lacks:
  // the programs later put into their folders may run.
  TempFolder tmp;
  const std::string made = tmp.path() + "/made";
  const std::string lacking = tmp.path() + "/lacking";
  fs::create_directories(lacking);
  chmod(lacking.c_str(), 0755);
  for (const std::string& r : {made, lacking}) {
    ScopedEnv root("TARNEL88_ROOT", r);
    const mode_t old_mask = umask(0);
    const bool made_it = host::paths_init();
    umask(old_mask);
    ASSERT_TRUE(made_it) << r;
    struct stat st;
    ASSERT_EQ(stat(r.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 022, 0u) << r;
    for (const auto& e : fs::recursive_directory_iterator(r)) {
      if (!e.is_directory()) continue;
      ASSERT_EQ(stat(e.path().c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 022, 0u) << e.path();
    }
    write_file(r + "/KELDO/KELDOVAN/prog", "#!/bin/sh\n", 0755);
    EXPECT_TRUE(host::program_is_trusted(r + "/KELDO/KELDOVAN/prog", geteuid())) << r;
  }
}

TEST(PlatformRoot, TheOwnerRulesOfTheRootAndOfPrograms) {
  // The root: the user's own, not writable by others. A program and its
  // folders: the user's or root's, not writable by group or others.
  const struct {
    uint32_t owner, mode, user;
    bool root_ok, program_ok;
  } cases[] = {
      {1000, 040755, 1000, true, true},   {1000, 040700, 1000, true, true},
      {1000, 040555, 1000, true, true},   {1000, 0100755, 1000, true, true},
      {1001, 040755, 1000, false, false}, {0, 040755, 1000, false, true},
      {0, 0100755, 1000, false, true},    {1000, 040775, 1000, true, false},
      {1000, 0100775, 1000, true, false}, {0, 040775, 1000, false, false},
      {1000, 040757, 1000, false, false}, {1000, 041777, 1000, false, false},
      {1000, 040722, 1000, false, false}, {1000, 040720, 1000, true, false},
      {0, 040755, 0, true, true},         {65534, 040755, 0, false, false},
      {0, 041777, 0, false, false},       {1000, 0104755, 1000, true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(host::holds_owner_rule({c.owner, c.mode}, c.user, host::kRootRule), c.root_ok)
        << c.owner << " " << std::oct << c.mode << " " << std::dec << c.user;
    EXPECT_EQ(host::holds_owner_rule({c.owner, c.mode}, c.user, host::kProgramRule), c.program_ok)
        << c.owner << " " << std::oct << c.mode << " " << std::dec << c.user;
  }
}

TEST(PlatformRoot, ARootOthersCanWriteIsRefusedWithOneLine) {
  TempFolder tmp;
  const std::string r = tmp.path() + "/shared";
  fs::create_directories(r);
  // Set explicitly, because the umask takes bits away from the mode a folder is created with.
  chmod(r.c_str(), 0777);
  ScopedEnv root("TARNEL88_ROOT", r);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(host::paths_init());
  // Comparing the whole output also proves that nothing else was printed.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "    PLATFORM FOLDER REFUSED: " + r + "\n");
  // The refusal comes before any skeleton folder is made in the root.
  EXPECT_FALSE(fs::exists(r + "/KELDO"));
}

TEST(PlatformRoot, ARootThatIsAFileIsRefused) {
  TempFolder tmp;
  write_file(tmp.path() + "/file", "x");
  ScopedEnv root("TARNEL88_ROOT", tmp.path() + "/file");
  // Here some message is required, but its wording is left open.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(host::paths_init());
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
}

TEST(PlatformRoot, TheStartFolderIsKeptAcrossFolderChanges) {
  // Asked for before the chdir, so that the same answer afterwards shows it does not follow the
  // working folder.
  std::string start = host::start_folder();
  EXPECT_FALSE(start.empty());
  TempFolder tmp;
  std::string cwd = host_test::working_folder();
  ASSERT_EQ(chdir(tmp.path().c_str()), 0);
  EXPECT_EQ(host::start_folder(), start);
  // The working folder is shared by the whole process; go back so that later tests do not inherit
  // this one.
  ASSERT_EQ(chdir(cwd.c_str()), 0);
}

// ---- the path map ----------------------------------------------------------

class PathMapTest : public RootTest {
 protected:
  // The base class comes first, since the files are placed under its root. both.txt and BOTH.TXT
  // differ only by case, so the test needs a case-sensitive file system. The closing dos_chdir
  // makes KELDOVAN the base for relative names.
  void SetUp() override {
    RootTest::SetUp();
    write_file(at("KELDO/KELDOVAN/Prog.TXT"), "p");
    write_file(at("KELDO/KELDOVAN/both.txt"), "lower");
    write_file(at("KELDO/KELDOVAN/BOTH.TXT"), "upper");
    fs::create_directories(at("KELDO/KELDOVAN/Sounds"));
    ASSERT_EQ(host::dos_chdir("\\KELDO\\KELDOVAN"), 0);
  }
};

TEST_F(PathMapTest, DosAndLinuxNamesMapCaseBlindUnderTheRoot) {
  // Names are walked part by part. From KELDO/KELDOVAN, "..\keldovan\.\prog.txt" goes up to KELDO,
  // down to KELDOVAN, stays for ".", then finds Prog.TXT. In "\KELDO\..\..\KELDO" the second ".."
  // is already at the root and changes nothing.
  struct Case {
    const char* dos;
    const char* real;  // relative to the root; "" is the root itself
  } cases[] = {
      {"\\KELDO\\KELDOVAN\\x", "KELDO/KELDOVAN/x"},
      {"/KELDO/KELDOVAN/x", "KELDO/KELDOVAN/x"},
      {"C:\\KELDO\\KELDOVAN\\x", "KELDO/KELDOVAN/x"},
      {"c:/keldo/keldovan/x", "KELDO/KELDOVAN/x"},
      {"\\keldo\\keldovan\\prog.txt", "KELDO/KELDOVAN/Prog.TXT"},
      {"\\KELDO\\KELDOVAN\\PROG.TXT", "KELDO/KELDOVAN/Prog.TXT"},
      // An exact match wins over a case-blind one.
      {"\\keldo\\keldovan\\both.txt", "KELDO/KELDOVAN/both.txt"},
      {"\\keldo\\keldovan\\BOTH.TXT", "KELDO/KELDOVAN/BOTH.TXT"},
      // Names that do not exist keep the case given, all the way down.
      {"\\keldo\\keldovan\\NewFile.Txt", "KELDO/KELDOVAN/NewFile.Txt"},
      {"\\keldo\\NewDir\\Sub\\f.TXT", "KELDO/NewDir/Sub/f.TXT"},
      // Relative names resolve in the working folder.
      {"prog.txt", "KELDO/KELDOVAN/Prog.TXT"},
      {"sounds\\A.bat", "KELDO/KELDOVAN/Sounds/A.bat"},
      {"C:prog.txt", "KELDO/KELDOVAN/Prog.TXT"},
      {".\\prog.txt", "KELDO/KELDOVAN/Prog.TXT"},
      {"..\\keldovan\\.\\prog.txt", "KELDO/KELDOVAN/Prog.TXT"},
      {"C:", "KELDO/KELDOVAN"},
      // Folders, with or without a closing separator.
      {"\\", ""},
      {"\\keldo\\keldovan\\", "KELDO/KELDOVAN"},
      {"\\keldo\\\\keldovan", "KELDO/KELDOVAN"},
      // ".." never leads above the root.
      {"\\..\\..\\etc\\passwd", "etc/passwd"},
      {"..\\..\\..\\..\\x", "x"},
      {"\\KELDO\\..\\..\\KELDO", "KELDO"},
  };
  for (const auto& c : cases) {
    // The root itself is expected without a closing slash.
    std::string expected = *c.real ? root_ + "/" + c.real : root_;
    EXPECT_EQ(host::map_dos_path(c.dos), expected) << c.dos;
  }
}

TEST_F(PathMapTest, ARealPathInsideTheRootMapsToItself) {
  // Mapping a result again must not put it under the root a second time. Even so, the part below
  // the root is still matched case-blind, as the next lines check.
  std::string real = host::map_dos_path("\\keldo\\keldovan\\prog.txt");
  EXPECT_EQ(host::map_dos_path(real), real);
  EXPECT_EQ(host::map_dos_path(root_ + "/keldo/KELDOVAN/prog.txt"), real);
  EXPECT_EQ(host::map_dos_path(root_), root_);
}

TEST_F(PathMapTest, RelativeNamesInsideTheRootStopAtItsTop) {
  // The working folder is two levels deep, so the first two ".." reach the root and the other two
  // have no effect.
  EXPECT_EQ(host::map_dos_path("..\\..\\..\\..\\outside.txt"), root_ + "/outside.txt");
  // "x" does not exist, yet "x/.." cancels out, which leaves "y" at the root.
  EXPECT_EQ(host::map_dos_path("../../../x/../y"), root_ + "/y");
  EXPECT_EQ(host::map_dos_path_from(root_, "..\\x"), root_ + "/x");
}

TEST_F(PathMapTest, RelativeNamesOutsideTheRootFollowTheWorkingFolder) {
  TempFolder outside;
  fs::create_directories(outside.path() + "/Sub");
  // A plain chdir, because dos_chdir would map this absolute path to a place under the root.
  ASSERT_EQ(chdir(outside.path().c_str()), 0);
  // Case-blind matching works outside the root as well: "sub" finds "Sub".
  EXPECT_EQ(host::map_dos_path("sub\\x"), outside.path() + "/Sub/x");
  EXPECT_EQ(host::map_dos_path("a\\..\\b"), outside.path() + "/b");
  // Outside the root, ".." really climbs to the parent folder.
  EXPECT_EQ(host::map_dos_path("..\\x"), fs::path(outside.path()).parent_path().string() + "/x");
  // An absolute name still means the root.
  EXPECT_EQ(host::map_dos_path("\\KELDO"), root_ + "/KELDO");
  // Resolving in a named folder instead of the working folder.
  EXPECT_EQ(host::map_dos_path_from(root_ + "/KELDO/KELDOVAN", "PROG.txt"),
            root_ + "/KELDO/KELDOVAN/Prog.TXT");
}

TEST_F(PathMapTest, EmptyNameMapsToNothing) {
  EXPECT_EQ(host::map_dos_path(""), "");
  errno = 0;
  EXPECT_EQ(host::dos_fopen("", "r"), nullptr);
}

TEST_F(PathMapTest, ChdirGoesThroughTheMap) {
  EXPECT_EQ(host::dos_chdir("SOUNDS"), 0);
  EXPECT_EQ(host_test::working_folder(), root_ + "/KELDO/KELDOVAN/Sounds");
  EXPECT_EQ(host::dos_chdir("\\"), 0);
  EXPECT_EQ(host_test::working_folder(), root_);
  // Going up from the root succeeds and stays there, instead of failing.
  EXPECT_EQ(host::dos_chdir("..\\.."), 0);
  EXPECT_EQ(host_test::working_folder(), root_);
  EXPECT_NE(host::dos_chdir("\\nowhere"), 0);
  EXPECT_NE(host::dos_chdir("\\keldo\\keldovan\\prog.txt"), 0);
  // A failed change, to a missing folder or to a file, leaves the working folder as it was.
  EXPECT_EQ(host_test::working_folder(), root_);
}

TEST_F(PathMapTest, DisplayPathIsDosStyleInsideTheRoot) {
  EXPECT_EQ(host::dos_display_path(root_ + "/KELDO/KELDOVAN"), "C:\\KELDO\\KELDOVAN");
  EXPECT_EQ(host::dos_display_path(root_), "C:\\");
  EXPECT_EQ(host::dos_display_path("/usr/share"), "/usr/share");
  // This path starts with the same text as the root but is a sibling of it, so the prefix must end
  // at a separator to count.
  EXPECT_EQ(host::dos_display_path(root_ + "x/y"), root_ + "x/y");
}

// ---- dos_fopen ---------------------------------------------------------------

class DosFopenTest : public RootTest {
 protected:
  // The tests below open files by relative name, which resolves in this folder.
  void SetUp() override {
    RootTest::SetUp();
    ASSERT_EQ(host::dos_chdir("\\KELDO\\KELDOVAN"), 0);
  }
  // Everything a text-mode stream gives, read with `how`.
  static std::string read_all(FILE* f, int how) {
    std::string s;
    // 0 reads with fgetc and 1 with getline; any other value is the fread block size, which must
    // not exceed the 4097 bytes of `buf`.
    switch (how) {
      case 0: {  // byte by byte
        // An int, so that EOF stays distinct from a byte of value 0xFF.
        int c;
        while ((c = fgetc(f)) != EOF) s += static_cast<char>(c);
        break;
      }
      case 1: {  // lines
        // getline allocates this buffer and reuses or grows it from call to call, so one free
        // after the loop is enough, even if no line was read.
        char* line = nullptr;
        size_t cap = 0;
        ssize_t n;
        while ((n = getline(&line, &cap, f)) > 0) s.append(line, static_cast<size_t>(n));
        free(line);
        break;
      }
      default: {  // blocks of an odd size
        char buf[4097];
        size_t want = static_cast<size_t>(how), n;
        while ((n = fread(buf, 1, want, f)) > 0) s.append(buf, n);
        break;
      }
    }
    return s;
  }
};

// What DOS text mode makes of `raw`: CRLF is LF, any other CR stays.
std::string dos_text(const std::string& raw) {
  std::string s;
  for (size_t i = 0; i < raw.size(); ++i) {
    // Only the CR directly before an LF is dropped: "a\r\r\nb" keeps its first CR and becomes
    // "a\r\nb". The length test lets a CR at the very end stay.
    if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
    s += raw[i];
  }
  return s;
}

TEST_F(DosFopenTest, TextModeReadsCrlfAsLfAndKeepsALoneCr) {
  struct Case {
    const char* raw;
    const char* text;
  } cases[] = {
      {"a\r\nb\r\n", "a\nb\n"},
      {"a\nb\n", "a\nb\n"},
      {"a\rb\r", "a\rb\r"},
      {"a\r\r\nb", "a\r\nb"},
      {"\r", "\r"},
      {"\r\n", "\n"},
      {"x\n\r", "x\n\r"},
      {"\r\r\r\n\n", "\r\r\n\n"},
      {"", ""},
      {"no line end", "no line end"},
  };
  for (const auto& c : cases) {
    write_file(at("KELDO/KELDOVAN/t.txt"), c.raw);
    // "r" has to translate just as "rt" does.
    for (const char* mode : {"rt", "r"}) {
      // Blocks of 3 bytes end inside these short texts, so block reads also meet the line ends at
      // different places.
      for (int how : {0, 1, 3}) {
        FILE* f = host::dos_fopen("T.TXT", mode);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(read_all(f, how), c.text)
            << "mode " << mode << " how " << how << " raw " << c.raw;
        fclose(f);
      }
    }
  }
}

TEST_F(DosFopenTest, CrAtABufferBoundaryIsJoinedWithItsLf) {
  // CRLF pairs, lone CRs and CR runs at every offset across many buffer
  // ends, read in several ways, against the same text built directly.
  std::mt19937 rng(88);
  std::string raw;
  // CR is listed twice, so about a third of the bytes are CRs, and both runs of them and CRLF
  // pairs are common. The fixed seed gives the same text on each run.
  const char alphabet[] = {'a', 'b', '\r', '\n', '\r', 'z'};
  while (raw.size() < 70000) raw += alphabet[rng() % sizeof alphabet];
  // Pairs exactly at the usual buffer sizes.
  for (size_t edge : {4095u, 8191u, 16383u, 65535u}) {
    // With edge 4095 the CR is the last byte of the first 4096 and its LF opens the next block, so
    // a reader must look past its buffer to join them. The 70000 bytes leave room for the highest
    // pair, at 65535 and 65536.
    raw[edge] = '\r';
    raw[edge + 1] = '\n';
  }
  raw += '\r';  // a CR as the very last byte
  write_file(at("KELDO/KELDOVAN/big.txt"), raw);
  // dos_text() sees the whole text at once, so buffer ends cannot affect the expected result.
  const std::string expected = dos_text(raw);
  for (int how : {0, 1, 1, 7, 4096, 4097}) {
    FILE* f = host::dos_fopen("big.txt", "rt");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(read_all(f, how), expected) << "how " << how;
    fclose(f);
  }
  // Unbuffered: the reader is asked for one byte at a time.
  FILE* f = host::dos_fopen("big.txt", "rt");
  ASSERT_NE(f, nullptr);
  // setvbuf has to come before the first read from the stream.
  setvbuf(f, nullptr, _IONBF, 0);
  EXPECT_EQ(read_all(f, 0), expected);
  fclose(f);
}

TEST_F(DosFopenTest, TextPositionsAgreeWithWhatWasRead) {
  // 10 bytes on disk, but 8 characters once each CRLF is read as one LF.
  write_file(at("KELDO/KELDOVAN/pos.txt"), "ab\r\ncd\r\nef");
  FILE* f = host::dos_fopen("pos.txt", "rt");
  ASSERT_NE(f, nullptr);
  char buf[8] = {};
  ASSERT_EQ(fread(buf, 1, 4, f), 4u);
  EXPECT_EQ(std::string(buf, 4), "ab\nc");
  // The position counts translated characters: 4 have been read, although they took 5 bytes of the
  // file.
  long here = ftell(f);
  EXPECT_EQ(here, 4);
  EXPECT_EQ(read_all(f, 1), "d\nef");
  // A position from ftell must lead back to the same character, so the rest reads the same again.
  ASSERT_EQ(fseek(f, here, SEEK_SET), 0);
  EXPECT_EQ(read_all(f, 1), "d\nef");
  ASSERT_EQ(fseek(f, 0, SEEK_END), 0);
  // The end is at 8, the translated length, not at the file's 10 bytes.
  EXPECT_EQ(ftell(f), 8);
  rewind(f);
  EXPECT_EQ(read_all(f, 0), "ab\ncd\nef");
  fclose(f);
}

TEST_F(DosFopenTest, OtherModesWorkAsTheyAre) {
  write_file(at("KELDO/KELDOVAN/bin.dat"), "a\r\nb");
  // Binary mode keeps the CR, and the name is still matched case-blind.
  FILE* f = host::dos_fopen("BIN.DAT", "rb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(read_all(f, 0), "a\r\nb");
  fclose(f);

  f = host::dos_fopen("BIN.DAT", "r+");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(fputc('X', f), 'X');
  fclose(f);
  // Only the first byte changed; the CRLF in the file was not rewritten by "r+".
  EXPECT_EQ(read_file(at("KELDO/KELDOVAN/bin.dat")), "X\r\nb");

  // Text writing writes LF; a new file keeps the case it was given.
  f = host::dos_fopen("\\keldo\\keldovan\\Out.Txt", "wt");
  ASSERT_NE(f, nullptr);
  fputs("one\ntwo\n", f);
  fclose(f);
  EXPECT_EQ(read_file(at("KELDO/KELDOVAN/Out.Txt")), "one\ntwo\n");

  // Both modes must append to the existing Out.Txt, found as OUT.TXT, so two "3" lines are
  // expected.
  for (const char* mode : {"a", "at"}) {
    f = host::dos_fopen("OUT.TXT", mode);
    ASSERT_NE(f, nullptr) << mode;
    fputs("3\n", f);
    fclose(f);
  }
  EXPECT_EQ(read_file(at("KELDO/KELDOVAN/Out.Txt")), "one\ntwo\n3\n3\n");

  f = host::dos_fopen("w.bin", "wb");
  ASSERT_NE(f, nullptr);
  fputs("x\r\n", f);
  fclose(f);
  // Binary writing adds and removes nothing at the line end.
  EXPECT_EQ(read_file(at("KELDO/KELDOVAN/w.bin")), "x\r\n");
}

TEST_F(DosFopenTest, FailuresGiveNull) {
  // On Linux a plain fopen of a folder with "r" succeeds and only the read fails, so dos_fopen has
  // to refuse folders by itself.
  fs::create_directories(at("KELDO/KELDOVAN/adir"));
  struct Case {
    const char* name;
    const char* mode;
  } cases[] = {
      {"missing.txt", "r"}, {"missing.txt", "rt"}, {"missing.txt", "rb"}, {"\\nowhere\\x.txt", "w"},
      {"adir", "r"},        {"adir", "rb"},        {"adir", "w"},         {"x.txt", "q"},
  };
  for (const auto& c : cases) {
    FILE* f = host::dos_fopen(c.name, c.mode);
    EXPECT_EQ(f, nullptr) << c.name << " " << c.mode;
    // The check above does not stop the test, so a stream opened by mistake is closed before the
    // next case.
    if (f) fclose(f);
  }
  // The unknown mode "q" must be refused without creating the file.
  EXPECT_FALSE(fs::exists(at("KELDO/KELDOVAN/x.txt")));
}

}  // namespace
