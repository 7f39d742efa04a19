// Which programs found in the platform's folders may run: only one that no
// other user can have put or changed, through every folder from the root
// down to it and through the links on the way.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "host/dos_commands.h"
#include "host/dos_paths.h"
#include "host_test_support.h"

namespace fs = std::filesystem;
using host_test::write_file;

namespace {

constexpr uid_t kOtherUser = 65534;

// Changes the fresh root (given as a real path) before the look-up.
using Setup = std::function<void(const std::string& root)>;

struct TrustCase {
  const char* name;
  Setup setup;
  const char* cd;       // the working folder
  const char* program;  // the name looked for
  const char* found;    // relative to the root; "" when none may run
  const char* refused;  // the refusal line's path, nullptr for no line
  bool needs_root = false;
};
void PrintTo(const TrustCase& c, std::ostream* os) { *os << c.name; }

void mode(const std::string& path, mode_t m) { ASSERT_EQ(chmod(path.c_str(), m), 0) << path; }
void owner(const std::string& path, uid_t u) {
  ASSERT_EQ(lchown(path.c_str(), u, static_cast<gid_t>(-1)), 0) << path;
}
void symlink_at(const std::string& target, const std::string& at) {
  fs::remove_all(at);
  fs::create_symlink(target, at);
}

// The setups that change one thing under the root.
Setup mode_of(const std::string& rel, mode_t m) {
  return [=](const std::string& r) { mode(r + rel, m); };
}
Setup owner_of(const std::string& rel) {
  return [=](const std::string& r) { owner(r + rel, kOtherUser); };
}
Setup sing_linked_to(const std::string& target) {
  return [=](const std::string& r) { symlink_at(target, r + "/KELDO/KELDOVAN/sing"); };
}
Setup both(Setup a, Setup b) {
  return [=](const std::string& r) {
    a(r);
    b(r);
  };
}

// Most cases look for the end tone's `sing` from the skeleton's own folder.
TrustCase sing_runs(const char* name, Setup setup) {
  return {name, std::move(setup), "\\KELDO\\KELDOVAN", "sing", "KELDO/KELDOVAN/sing", nullptr};
}
TrustCase sing_refused(const char* name, Setup setup, bool needs_root = false) {
  TrustCase c{name, std::move(setup), "\\KELDO\\KELDOVAN", "sing", "", "/KELDO/KELDOVAN/sing"};
  c.needs_root = needs_root;
  return c;
}

class ProgramTrustTest : public host_test::RootTest,
                         public ::testing::WithParamInterface<TrustCase> {
 protected:
  void SetUp() override {
    RootTest::SetUp();
    write_file(at("KELDO/KELDOVAN/sing"), "#!/bin/sh\n", 0755);
    write_file(at("PENNOR24/safe.sh"), "#!/bin/sh\n", 0755);
    write_file(at("YOURTEXT/prog.sh"), "#!/bin/sh\n", 0755);
  }
};

TEST_P(ProgramTrustTest, OnlyAProgramNoOtherUserCouldPlantRuns) {
  const TrustCase& c = GetParam();
  if (c.needs_root && geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  c.setup(root_);
  ASSERT_EQ(host::dos_chdir(c.cd), 0) << c.cd;
  testing::internal::CaptureStderr();
  const std::string found = host::resolve_program(c.program);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(found, *c.found ? at(c.found) : "");
  EXPECT_EQ(err, c.refused ? std::string("    PROGRAM REFUSED: ") + c.refused + "\n" : "");
}

// A folder beside the root, in the test's own temporary folder.
std::string open_outside(const std::string& root) {
  return (fs::path(root).parent_path() / "open").string();
}

const TrustCase kTrustCases[] = {
    sing_runs("TheSkeletonsOwnLayout", [](const std::string&) {}),
    sing_refused("APlatformFolderOthersCanWrite", mode_of("/KELDO/KELDOVAN", 0777)),
    sing_refused("AGroupWritableFolderOnTheWay", mode_of("/KELDO", 0775)),
    sing_refused("AGroupWritableRoot", mode_of("", 0775)),
    sing_refused("AFileOthersCanWrite", mode_of("/KELDO/KELDOVAN/sing", 0757)),
    sing_refused("AFileTheGroupCanWrite", mode_of("/KELDO/KELDOVAN/sing", 0775)),
    sing_refused("AFileOfAnotherUser", owner_of("/KELDO/KELDOVAN/sing"), true),
    sing_refused("AFolderOfAnotherUser", owner_of("/KELDO/KELDOVAN"), true),
    {"TheCommandsOwnFolder", mode_of("/YOURTEXT", 0777), "\\KELDO\\KELDOVAN", "\\yourtext\\prog",
     "", "/YOURTEXT/prog.sh"},
    {"TheWorkingFolder", mode_of("/YOURTEXT", 0777), "\\YOURTEXT", "prog", "", "/YOURTEXT/prog.sh"},
    {"ARefusedOneIsMissingAndTheLookGoesOn",
     both(mode_of("/YOURTEXT", 0777),
          [](const std::string& r) { write_file(r + "/YOURTEXT/SING.BAT", "planted\n", 0755); }),
     "\\YOURTEXT", "sing", "KELDO/KELDOVAN/sing", "/YOURTEXT/SING.BAT"},
    sing_runs("ALinkToAProgramInATrustedFolder", sing_linked_to("../../PENNOR24/safe.sh")),
    sing_runs("ALinkOutOfTheRootToASystemProgram", sing_linked_to("/bin/sh")),
    sing_refused("ALinkToAProgramOthersCanWrite", both(mode_of("/PENNOR24/safe.sh", 0777),
                                                       sing_linked_to("../../PENNOR24/safe.sh"))),
    sing_refused("ALinkIntoAFolderOthersCanWrite",
                 both(mode_of("/YOURTEXT", 0777), sing_linked_to("../../YOURTEXT/prog.sh"))),
    {"AFolderLinkedToOneOthersCanWrite",
     both(mode_of("/YOURTEXT", 0777),
          [](const std::string& r) { symlink_at("../../YOURTEXT", r + "/KELDO/KELDOVAN/tones"); }),
     "\\KELDO\\KELDOVAN", "\\keldo\\keldovan\\tones\\prog", "", "/KELDO/KELDOVAN/tones/prog.sh"},
    sing_refused("ALinkOutOfTheRootIntoAFolderOthersCanWrite",
                 [](const std::string& r) {
                   fs::create_directories(open_outside(r));
                   mode(open_outside(r), 0777);
                   write_file(open_outside(r) + "/prog", "#!/bin/sh\n", 0755);
                   symlink_at(open_outside(r) + "/prog", r + "/KELDO/KELDOVAN/sing");
                 }),
    sing_refused("ALinkInAFolderOthersCanWrite",
                 both(mode_of("/KELDO/KELDOVAN", 0777), sing_linked_to("../../PENNOR24/safe.sh"))),
};

INSTANTIATE_TEST_SUITE_P(Folders, ProgramTrustTest, ::testing::ValuesIn(kTrustCases),
                         [](const ::testing::TestParamInfo<TrustCase>& info) {
                           return std::string(info.param.name);
                         });

// The words that run a found program take the same road: a refused one is
// missing, reported or not as the word says.
class RefusedProgramTest : public host_test::RootTest {};

TEST_F(RefusedProgramTest, IsAMissingOneToEveryWordThatRunsOne) {
  // Were it run, it would leave a file; started in place of this process, it
  // would end it with a status of its own.
  write_file(at("KELDO/KELDOVAN/u.bat"), "echo ran > ran.txt\nexit 3\n", 0755);
  mode(at("KELDO/KELDOVAN"), 0777);
  ASSERT_EQ(host::dos_chdir("\\KELDO\\KELDOVAN"), 0);
  testing::internal::CaptureStderr();
  host_test::CaptureStdout out;
  EXPECT_EQ(host::dos_system("u"), -1);
  EXPECT_EQ(host::dos_system("u 1", host::Missing::Silent), -1);
  EXPECT_EQ(host::spawn_wait({"u"}, host::Missing::Silent), -1);
  EXPECT_EQ(host::run_vector({"u"}), -1);
  EXPECT_EQ(host::spawn_overlay({"u.bat"}), -1);
  EXPECT_EQ(out.finish(), "Bad command or file name\nBad command or file name\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "    PROGRAM REFUSED: /KELDO/KELDOVAN/u.bat\n"
            "    PROGRAM REFUSED: /KELDO/KELDOVAN/u.bat\n"
            "    PROGRAM REFUSED: /KELDO/KELDOVAN/u.bat\n"
            "    PROGRAM REFUSED: /KELDO/KELDOVAN/u.bat\n"
            "    PROGRAM REFUSED: /KELDO/KELDOVAN/u.bat\n");
  EXPECT_FALSE(fs::exists(at("KELDO/KELDOVAN/ran.txt")));
}

}  // namespace
