// The command interpreter and the program starts, with small stand-in
// programs written into a temporary platform root.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/conio.h"
#include "host/dos_commands.h"
#include "host/dos_paths.h"
#include "host_test_support.h"

namespace fs = std::filesystem;
using host::Missing;
using host_test::CaptureStdout;
using host_test::read_file;
using host_test::write_file;

namespace {

class CommandTest : public host_test::RootTest {
 protected:
  void SetUp() override {
    RootTest::SetUp();
    // Must be set before the first stand_in(), which writes this path into the body of each
    // script.
    calls_ = at("calls.txt");
    // Executable, no extension, with and without a "#!" line.
    stand_in("KELDO/KELDOVAN/sing", "sing", 0755);
    // The system's exec refuses a text file that has no "#!" line, so this one starts only if it
    // is then handed to a shell.
    stand_in("KELDO/KELDOVAN/tones/tonesq", "tonesq", 0755, /*shebang=*/false);
    // Batch and shell files, with and without a "#!" line.
    stand_in("KELDO/KELDOVAN/VORLIK.BAT", "vorlik", 0755, /*shebang=*/false);
    stand_in("KELDO/KELDOVAN/tones/TONES3.BAT", "tones3", 0755);
    stand_in("MIRVAX/orvoce.sh", "orvoce", 0755, /*shebang=*/false);
    // The two "dup" programs differ in folder and tag, so that a lookup shows which folder was
    // searched first.
    stand_in("KELDO/KELDOVAN/tones/dup.sh", "dup-tones", 0755);
    stand_in("KELDO/KELDOVAN/dup.sh", "dup-keldovan", 0755);
    // A fixed exit status here, and below a single byte without a newline, let the tests check the
    // returned value and the order of output exactly.
    write_file(at("KELDO/KELDOVAN/fail7.bat"), "exit 7\n", 0755);
    write_file(at("KELDO/KELDOVAN/sayb.sh"), "printf B\n", 0755);
    // Without an execute bit nothing is a program, whatever its name: a
    // program's own words can write such files into these folders.
    write_file(at("KELDO/KELDOVAN/notexec"), "#!/bin/sh\necho should not run\n", 0644);
    stand_in("KELDO/KELDOVAN/planted.bat", "planted-bat", 0644);
    stand_in("KELDO/KELDOVAN/planted.sh", "planted-sh", 0644);
    // A folder normally carries execute bits too, so the bit alone must not make it a program.
    fs::create_directories(at("KELDO/KELDOVAN/folderprog"));
    ASSERT_EQ(host::dos_chdir("\\KELDO\\KELDOVAN"), 0);
  }

  // A program that writes its name and each argument in brackets as one
  // line of calls.txt.
  void stand_in(const std::string& rel, const std::string& tag, mode_t mode, bool shebang = true) {
    std::string body = shebang ? "#!/bin/sh\n" : "";
    // "$@" in quotes keeps each argument whole, even an empty one, so the words "c de", "" and "f"
    // are recorded as [c de][][f]. The tag and the path stand in single quotes in the script and
    // must not contain one themselves.
    body += "{ printf '%s' '" + tag +
            "'; for a in \"$@\"; do printf '[%s]' \"$a\"; done; printf '\\n'; } >> '" + calls_ +
            "'\n";
    write_file(at(rel), body, mode);
  }

  // The calls recorded since the last look.
  std::string calls() {
    // Removing the file makes each look cover only the programs run since the last one. The tests
    // that start nothing rely on a missing file reading as an empty string.
    std::string s = read_file(calls_);
    fs::remove(calls_);
    return s;
  }

  std::string cwd() const { return host_test::working_folder(); }

  std::string calls_;
};

// ---- programs --------------------------------------------------------------

TEST_F(CommandTest, ProgramsReceiveTheWordsAsDosSplitsThem) {
  struct Case {
    const char* line;
    const char* call;
  } cases[] = {
      {"sing 3333 0", "sing[3333][0]\n"},
      {"SING 3333 0", "sing[3333][0]\n"},
      {"  sing   a\tb  ", "sing[a][b]\n"},
      {"sing \"c d\"e \"\" f", "sing[c de][][f]\n"},
      {"sing \"unclosed quote", "sing[unclosed quote]\n"},
      {"sing a\\b /c", "sing[a\\b][/c]\n"},
      {"\\keldo\\keldovan\\vorlik", "vorlik\n"},
      {"C:\\KELDO\\KELDOVAN\\VORLIK.bat one", "vorlik[one]\n"},
      {"/keldo/keldovan/sing x", "sing[x]\n"},
      {"\\MIRVAX\\ORVOCE \"hello there\" ", "orvoce[hello there]\n"},
      {"\\keldo\\keldovan\\tones\\tones3", "tones3\n"},
      {"\\keldo\\keldovan\\tones\\TONESQ 1", "tonesq[1]\n"},
      {"sing a;b,c=d", "sing[a;b,c=d]\n"},
  };
  // Quotes group blanks and are then dropped, and text that touches a closing quote joins the same
  // word: "c d"e is one argument, c de. An unclosed quote runs to the end of the line.
  // Backslashes, slashes, semicolons and commas reach the program unchanged.
  for (const auto& c : cases) {
    CaptureStdout out;
    EXPECT_EQ(host::dos_system(c.line), 0) << c.line;
    // Starting a program must print nothing of its own. The capture is new for each line, so a
    // stray message is charged to the line that caused it.
    EXPECT_EQ(out.finish(), "") << c.line;
    EXPECT_EQ(calls(), c.call) << c.line;
  }
}

TEST_F(CommandTest, ProgramsAreFoundCaseBlindInTheirFolderThenHereThenThePlatformFolder) {
  struct Case {
    const char* cd;  // folder to be in first
    const char* name;
    const char* found;  // relative to the root, "" when not found
  } cases[] = {
      {"\\KELDO\\KELDOVAN", "sing", "KELDO/KELDOVAN/sing"},
      {"\\KELDO\\KELDOVAN", "Sing", "KELDO/KELDOVAN/sing"},
      {"\\KELDO\\KELDOVAN", "vorlik", "KELDO/KELDOVAN/VORLIK.BAT"},
      {"\\KELDO\\KELDOVAN", "vorlik.bat", "KELDO/KELDOVAN/VORLIK.BAT"},
      {"\\KELDO\\KELDOVAN", "vorlik.sh", ""},
      {"\\KELDO\\KELDOVAN", "\\keldo\\keldovan\\tones\\tones3", "KELDO/KELDOVAN/tones/TONES3.BAT"},
      {"\\KELDO\\KELDOVAN", "tones3", ""},
      {"\\KELDO\\KELDOVAN\\TONES", "tones3", "KELDO/KELDOVAN/tones/TONES3.BAT"},
      {"\\KELDO\\KELDOVAN\\TONES", "sing", "KELDO/KELDOVAN/sing"},
      {"\\KELDO\\KELDOVAN\\TONES", "dup", "KELDO/KELDOVAN/tones/dup.sh"},
      {"\\KELDO\\KELDOVAN", "dup", "KELDO/KELDOVAN/dup.sh"},
      {"\\", "\\MIRVAX\\sing", "KELDO/KELDOVAN/sing"},
      {"\\", "\\MIRVAX\\orvoce", "MIRVAX/orvoce.sh"},
      {"\\KELDO\\KELDOVAN", "notexec", ""},
      {"\\KELDO\\KELDOVAN", "planted", ""},
      {"\\KELDO\\KELDOVAN", "planted.bat", ""},
      {"\\KELDO\\KELDOVAN", "planted.sh", ""},
      {"\\KELDO\\KELDOVAN", "folderprog", ""},
      {"\\KELDO\\KELDOVAN", "nothere", ""},
      {"\\KELDO\\KELDOVAN", "", ""},
      {"\\KELDO\\KELDOVAN", "\\keldo\\keldovan\\", ""},
  };
  // A folder in the name is only the first place to look: "\MIRVAX\sing" is not there, so the bare
  // name is tried further on and found in the platform folder. An extension that is given is not
  // exchanged for another, so "vorlik.sh" does not find VORLIK.BAT, while "vorlik" does.
  for (const auto& c : cases) {
    ASSERT_EQ(host::dos_chdir(c.cd), 0) << c.cd;
    // An empty expectation must stay empty; joined to the root it would name the root folder and
    // no longer mean "not found".
    std::string expected = *c.found ? root_ + "/" + c.found : "";
    EXPECT_EQ(host::resolve_program(c.name), expected) << c.cd << " " << c.name;
  }
}

TEST_F(CommandTest, AMissingProgramIsReportedUnlessSilent) {
  // These fail for different reasons, such as no such name, a file without the execute bit, a
  // folder, or a path through a missing folder, yet the message and the -1 are the same for each.
  for (const char* line :
       {"u", "b", "notexec", "planted", "planted.sh x", "folderprog x", "\\nowhere\\prog"}) {
    CaptureStdout out;
    EXPECT_EQ(host::dos_system(line), -1) << line;
    EXPECT_EQ(out.finish(), "Bad command or file name\n") << line;
  }
  CaptureStdout out;
  // The digits touch the name, so the first word is "sing3333" and the existing program "sing"
  // must not be taken for it.
  EXPECT_EQ(host::dos_system("sing3333 0", Missing::Silent), -1);
  EXPECT_EQ(host::dos_system("planted 1", Missing::Silent), -1);
  EXPECT_EQ(host::spawn_wait({"planted.bat"}, Missing::Silent), -1);
  // The overlay start needs no flag to be quiet. One capture spans all four calls, so a message
  // from any of them would show up below.
  EXPECT_EQ(host::spawn_overlay({"planted.sh"}), -1);
  EXPECT_EQ(out.finish(), "");
  EXPECT_EQ(calls(), "");
}

TEST_F(CommandTest, TheMissingMessageIsPrintedWhereTheCursorStands) {
  CaptureStdout out;
  host::con_printf("HI ");
  // The message follows "HI " directly: no newline is put in front of it when the cursor is not at
  // the start of a line.
  EXPECT_EQ(host::dos_system("u"), -1);
  EXPECT_EQ(out.finish(), "HI Bad command or file name\n");
}

TEST_F(CommandTest, TheExitStatusComesBack) {
  // A program's own status is passed on unchanged, here 7, while the other tests show -1 for a
  // program that could not be started.
  EXPECT_EQ(host::dos_system("fail7"), 7);
  EXPECT_EQ(host::dos_system("sing"), 0);
  EXPECT_EQ(host::spawn_wait({"FAIL7.BAT"}), 7);
  EXPECT_EQ(host::shell_command("exit 5"), 5);
}

TEST_F(CommandTest, OutputWrittenBeforeAProgramComesBeforeItsOutput) {
  CaptureStdout out;
  // The child writes to the same output by itself. If "A" were still held in a buffer when the
  // child starts, "B" would come out ahead of it, so pending text has to be written out before
  // each kind of start.
  host::con_printf("A");
  EXPECT_EQ(host::dos_system("sayb"), 0);
  host::con_printf("C");
  EXPECT_EQ(host::spawn_wait({"sayb"}), 0);
  host::con_printf("D");
  EXPECT_EQ(host::shell_command("printf E"), 0);
  // "A", "C" and "D" come from this process, both "B"s from sayb and "E" from the shell, each in
  // the order of the calls.
  EXPECT_EQ(out.finish(), "ABCBDE");
}

// ---- spawnlp stand-ins and /bin/sh -------------------------------------------

TEST_F(CommandTest, SpawnWaitPassesTheVectorAsItIs) {
  // Nothing is split or unquoted here: "a b" stays one argument, the empty one survives, and the
  // quote inside c"d is an ordinary character.
  EXPECT_EQ(host::spawn_wait({"sing", "a b", "", "c\"d"}), 0);
  EXPECT_EQ(calls(), "sing[a b][][c\"d]\n");
  // argv[0] is the program as it was named.
  fs::create_symlink("/bin/sh", at("KELDO/KELDOVAN/myshell"));
  // With -c and no further words the shell takes $0 from argv[0]. The file therefore shows
  // "MYSHELL" as it was typed, and not the name on disk or the target of the link.
  EXPECT_EQ(host::spawn_wait({"MYSHELL", "-c", "printf '%s' \"$0\" > zero.txt"}), 0);
  EXPECT_EQ(read_file(at("KELDO/KELDOVAN/zero.txt")), "MYSHELL");
  // Programs that are not the platform's come from the search path.
  EXPECT_EQ(host::spawn_wait({"sh", "-c", "exit 3"}), 3);
}

TEST_F(CommandTest, SpawnWaitReportsAMissingProgramUnlessSilent) {
  CaptureStdout out;
  EXPECT_EQ(host::spawn_wait({"nothere", "x"}), -1);
  // A bare "sh" comes from the search path, but a name with a platform folder in front does not
  // fall back to it, so this one is missing.
  EXPECT_EQ(host::spawn_wait({"\\keldo\\sh", "-c", "exit 0"}, Missing::Silent), -1);
  // An empty vector names no program and is answered with -1 like a missing one.
  EXPECT_EQ(host::spawn_wait({}, Missing::Silent), -1);
  EXPECT_EQ(out.finish(), "Bad command or file name\n");
}

TEST_F(CommandTest, ShellCommandRunsTheWholeLineThroughTheShell) {
  // The pipe and the redirection are the shell's work, and the relative file name lands in the
  // current working folder.
  EXPECT_EQ(host::shell_command("echo hi | tr h H > piped.txt"), 0);
  EXPECT_EQ(read_file(at("KELDO/KELDOVAN/piped.txt")), "Hi\n");
  // Only the shell looks for the program: the platform folder is not its path.
  EXPECT_EQ(host::shell_command("sing 2>/dev/null"), 127);
  // The shell's status 127 means that it found no such command, so sing must have left no record.
  EXPECT_EQ(calls(), "");
}

// The SIGINT bit of a mask line of /proc/PID/status.
bool sigint_in(const std::string& status, const std::string& field) {
  size_t at = status.find(field + ":");
  // A missing or empty field counts as "set", so that an unreadable status fails the test and does
  // not pass it by accident.
  if (at == std::string::npos) return true;
  at = status.find_first_not_of(" \t", at + field.size() + 1);
  if (at == std::string::npos) return true;
  // The masks are hexadecimal, with signal n at bit n - 1. SIGINT is 2, so a mask of
  // 0000000000000002 shifted right by 1 gives 1.
  return (std::stoull(status.substr(at), nullptr, 16) >> (SIGINT - 1)) & 1;
}

TEST_F(CommandTest, ChildrenGetSigintUnblockedAndAtItsDefault) {
  sigset_t block, old;
  sigemptyset(&block);
  sigaddset(&block, SIGINT);
  // A blocked signal stays blocked in a child, and an ignored one stays ignored across exec.
  // Setting both here means that the children pass only if each way of starting them resets the
  // mask and the action.
  ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &block, &old), 0);
  struct sigaction ign {
  }, old_act;
  ign.sa_handler = SIG_IGN;
  sigaction(SIGINT, &ign, &old_act);

  // The grep inside the script inherits the signal state of the shell that runs it, so its own
  // status file shows what the program was started with.
  write_file(at("KELDO/KELDOVAN/sigs.sh"), "grep -E '^Sig(Blk|Ign)' /proc/self/status > \"$1\"\n",
             0755);
  EXPECT_EQ(host::dos_system("sigs a.txt"), 0);
  EXPECT_EQ(host::spawn_wait({"sigs", "b.txt"}), 0);
  EXPECT_EQ(host::shell_command("grep -E '^Sig(Blk|Ign)' /proc/self/status > c.txt"), 0);
  for (const char* f : {"a.txt", "b.txt", "c.txt"}) {
    std::string status = read_file(at(std::string("KELDO/KELDOVAN/") + f));
    EXPECT_FALSE(sigint_in(status, "SigBlk")) << f << ": " << status;
    EXPECT_FALSE(sigint_in(status, "SigIgn")) << f << ": " << status;
  }

  // Mask and action belong to the test process and would carry over into later tests, so both are
  // put back.
  sigaction(SIGINT, &old_act, nullptr);
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

// The hook is a plain function without arguments, so what it counts and where it writes have to be
// globals.
int g_hook_calls = 0;
std::string g_hook_marker;
void overlay_hook() {
  ++g_hook_calls;
  // A file is used because in the exit test the hook runs in a child process, where a change to
  // the counter would be lost to the parent.
  if (!g_hook_marker.empty()) write_file(g_hook_marker, "hook ran");
}

TEST_F(CommandTest, OverlayReplacesTheProcess) {
  write_file(at("KELDO/KELDOVAN/yte.bat"), "printf '%s' \"$*\" > yte-args.txt\nexit 9\n", 0755);
  g_hook_marker = at("hook.txt");
  host::set_before_overlay(overlay_hook);
  // EXPECT_EXIT runs the statement in a child process, which the overlay then replaces. Status 9
  // can only come from the script; had spawn_overlay returned, the check would fail.
  EXPECT_EXIT(host::spawn_overlay({"YTE.BAT", "one", "two"}), ::testing::ExitedWithCode(9), "");
  EXPECT_EQ(read_file(at("KELDO/KELDOVAN/yte-args.txt")), "one two");
  EXPECT_EQ(read_file(at("hook.txt")), "hook ran");
  // The hook and its marker outlive the test, so both are cleared before another test starts an
  // overlay.
  host::set_before_overlay(nullptr);
  g_hook_marker.clear();
}

TEST_F(CommandTest, OverlayOfAMissingProgramGoesOnQuietly) {
  // The counter may hold calls from an earlier test, so it starts again from 0.
  g_hook_calls = 0;
  host::set_before_overlay(overlay_hook);
  CaptureStdout out;
  EXPECT_EQ(host::spawn_overlay({"yte.bat"}), -1);
  EXPECT_EQ(host::spawn_overlay({"notexec"}), -1);
  EXPECT_EQ(host::spawn_overlay({}), -1);
  EXPECT_EQ(out.finish(), "");
  // When no program is found the caller goes on running, so the hook must not have run. The lookup
  // therefore has to come before the hook.
  EXPECT_EQ(g_hook_calls, 0);
  host::set_before_overlay(nullptr);
}

// ---- cd ----------------------------------------------------------------------

TEST_F(CommandTest, CdChangesTheWorkingFolderThroughTheMap) {
  struct Case {
    const char* line;
    const char* folder;  // relative to the root afterwards
    const char* output;
  } cases[] = {
      {"cd \\keldo\\keldovan\\tones\\", "KELDO/KELDOVAN/tones", ""},
      {"cd..", "KELDO/KELDOVAN", ""},
      {"CD\\", "", ""},
      {"cd\\keldo\\KELDOVAN", "KELDO/KELDOVAN", ""},
      {"chdir tones", "KELDO/KELDOVAN/tones", ""},
      {"cd ..\\..", "KELDO", ""},
      {"cd C:\\KELDO\\KELDOVAN", "KELDO/KELDOVAN", ""},
      {"cd", "KELDO/KELDOVAN", "C:\\KELDO\\KELDOVAN\n"},
      {"cd \\nowhere", "KELDO/KELDOVAN", "Invalid directory\n"},
      {"cd \\keldo\\keldovan\\sing", "KELDO/KELDOVAN", "Invalid directory\n"},
      {"cd /keldo", "KELDO", ""},
  };
  // The cases form a chain, each starting in the folder the one before left: "cd.." relies on the
  // first line having gone to tones, and "cd ..\.." on "chdir tones". A refused change leaves the
  // folder as it was, which the next line depends on.
  for (const auto& c : cases) {
    CaptureStdout out;
    int rc = host::dos_system(c.line);
    EXPECT_EQ(out.finish(), c.output) << c.line;
    // Of the outputs in the table only "Invalid directory" begins with I, and it goes with status
    // 1. Printing the folder or changing it gives 0.
    EXPECT_EQ(rc, *c.output == 'I' ? 1 : 0) << c.line;
    // The empty folder stands for the root itself, which is compared without a trailing slash.
    EXPECT_EQ(cwd(), *c.folder ? root_ + "/" + c.folder : root_) << c.line;
  }
}

// ---- redirection -------------------------------------------------------------

TEST_F(CommandTest, RedirectionSendsOutputToAMappedFile) {
  // The name differs in case from the "out.txt" of the command. The old file must be found and
  // emptied, leaving "B" and none of the old text.
  write_file(at("KELDO/KELDOVAN/OUT.TXT"), "old contents");
  CaptureStdout out;
  EXPECT_EQ(host::dos_system("sayb > out.txt"), 0);
  EXPECT_EQ(host::dos_system("sayb>\\yourtext\\b.txt"), 0);
  // This appends to the file made one line earlier under the name b.txt, so it ends as "BB" with
  // its first spelling.
  EXPECT_EQ(host::dos_system("sayb >> \\YOURTEXT\\B.TXT"), 0);
  EXPECT_EQ(host::dos_system("cd > where.txt"), 0);
  // The ">" inside the quotes belongs to the argument; only the one after them redirects.
  EXPECT_EQ(host::dos_system("\\MIRVAX\\ORVOCE \"a > b\" > NEW.txt"), 0);
  EXPECT_EQ(out.finish(), "");
  EXPECT_EQ(read_file(at("KELDO/KELDOVAN/OUT.TXT")), "B");
  EXPECT_EQ(read_file(at("YOURTEXT/b.txt")), "BB");
  EXPECT_EQ(read_file(at("KELDO/KELDOVAN/where.txt")), "C:\\KELDO\\KELDOVAN\n");
  EXPECT_EQ(calls(), "orvoce[a > b]\n");
  EXPECT_TRUE(fs::exists(at("KELDO/KELDOVAN/NEW.txt")));
}

TEST_F(CommandTest, RedirectionErrors) {
  struct Case {
    const char* line;
    const char* output;
  } cases[] = {
      {"sayb >", "Syntax error\n"},
      {"sayb > \\nowhere\\x.txt", "File creation error\n"},
      {"sing < missing.txt", "File not found\n"},
  };
  // An error in the redirection ends the command before the program starts, even though sayb and
  // sing both exist. The empty record below confirms that for sing.
  for (const auto& c : cases) {
    CaptureStdout out;
    EXPECT_EQ(host::dos_system(c.line), -1) << c.line;
    EXPECT_EQ(out.finish(), c.output) << c.line;
  }
  EXPECT_EQ(calls(), "");
}

TEST_F(CommandTest, AMissingProgramLeavesItsOutputFileAlone) {
  write_file(at("KELDO/KELDOVAN/kept.txt"), "kept");
  CaptureStdout out;
  // The program has to be looked up before the output file is opened. Opening first would empty
  // kept.txt, and would create made.txt in the next call, for a command that never runs.
  EXPECT_EQ(host::dos_system("nosuchprog > kept.txt"), -1);
  EXPECT_EQ(host::dos_system("nosuchprog > made.txt", Missing::Silent), -1);
  EXPECT_EQ(host::run_vector({"nosuchprog"}, "kept.txt"), -1);
  // Two messages for three calls: the silent one adds none.
  EXPECT_EQ(out.finish(), "Bad command or file name\nBad command or file name\n");
  EXPECT_EQ(read_file(at("KELDO/KELDOVAN/kept.txt")), "kept");
  EXPECT_FALSE(fs::exists(at("KELDO/KELDOVAN/made.txt")));
}

TEST_F(CommandTest, RunVectorPassesTheWordsAsTheyAreAndCanFillAFile) {
  // The words are not read as a command line, so ">" and ";" are plain arguments and the quotes in
  // "q" are kept.
  EXPECT_EQ(host::run_vector({"SING", "a > b", "\"q\"", ";"}), 0);
  EXPECT_EQ(calls(), "sing[a > b][\"q\"][;]\n");
  // The output file is a parameter of its own, given as a platform path. The ">" and "x" in the
  // vector go to sayb, so no file x may appear.
  EXPECT_EQ(host::run_vector({"sayb", ">", "x"}, "\\YOURTEXT\\out.txt"), 0);
  EXPECT_EQ(read_file(at("YOURTEXT/out.txt")), "B");
  EXPECT_FALSE(fs::exists(at("KELDO/KELDOVAN/x")));
  EXPECT_EQ(host::run_vector({"fail7"}), 7);
}

TEST_F(CommandTest, InputRedirectionFeedsTheProgram) {
  write_file(at("KELDO/KELDOVAN/in.txt"), "fed\n");
  write_file(at("KELDO/KELDOVAN/cat.sh"), "cat > got.txt\n", 0755);
  // The platform's cat.sh must be found ahead of the system's cat, since only the script writes
  // got.txt. The cat inside the script reads the input that was redirected for the script.
  EXPECT_EQ(host::dos_system("cat < IN.TXT"), 0);
  EXPECT_EQ(read_file(at("KELDO/KELDOVAN/got.txt")), "fed\n");
}

// ---- DIR ---------------------------------------------------------------------

TEST_F(CommandTest, DirListsSortedWithoutRegardToCase) {
  fs::create_directories(at("YOURTEXT/Middle"));
  write_file(at("YOURTEXT/b.txt"), "12345");
  write_file(at("YOURTEXT/A.TXT"), std::string(1234, 'x'));
  write_file(at("YOURTEXT/c.doc"), "");
  write_file(at("YOURTEXT/NOEXT"), "");
  write_file(at("YOURTEXT/.hidden"), "");
  struct Case {
    const char* line;
    std::vector<const char*> names;  // in order; empty: "File not found"
  } cases[] = {
      {"DIR \\YOURTEXT", {"A.TXT", "b.txt", "c.doc", "Middle", "NOEXT"}},
      {"dir \\yourtext\\*.*", {"A.TXT", "b.txt", "c.doc", "Middle", "NOEXT"}},
      {"dir \\yourtext\\*.TXT", {"A.TXT", "b.txt"}},
      {"dir \\yourtext\\?.*", {"A.TXT", "b.txt", "c.doc"}},
      {"DIR \\YOURTEXT\\B.TXT", {"b.txt"}},
      {"DIR \\YOURTEXT\\*.xyz", {}},
      {"DIR \\YOURTEXT\\missing.txt", {}},
      {"DIR \\nowhere", {}},
  };
  // "*.*" also takes names without a dot, such as NOEXT and Middle, while "?.*" needs a name of
  // one character before the dot. The folder Middle is sorted in among the files, not placed ahead
  // of them.
  for (const auto& c : cases) {
    CaptureStdout out;
    int rc = host::dos_system(c.line);
    std::string text = out.finish();
    // An empty list of names stands for a failed listing: a pattern without a match, a missing
    // file and a missing folder all give the same message and status 1.
    if (c.names.empty()) {
      EXPECT_EQ(rc, 1) << c.line;
      EXPECT_EQ(text, "File not found\n") << c.line;
      continue;
    }
    EXPECT_EQ(rc, 0) << c.line;
    EXPECT_NE(text.find(" Directory of C:\\YOURTEXT\n"), std::string::npos) << text;
    EXPECT_EQ(text.find(".hidden"), std::string::npos) << text;
    size_t last = 0;
    for (const char* name : c.names) {
      // The newline in front and the blank behind make sure that a whole name at the start of a
      // line is found, and not a piece of another entry.
      size_t at_name = text.find(std::string("\n") + name + " ");
      ASSERT_NE(at_name, std::string::npos) << c.line << ": " << name << " in\n" << text;
      // Positions that grow from name to name prove the order, since the names are looked up in
      // the order expected.
      EXPECT_GT(at_name, last) << c.line << ": " << name << " out of order in\n" << text;
      last = at_name;
    }
  }
  CaptureStdout out;
  EXPECT_EQ(host::dos_system("dir \\yourtext\\*.txt"), 0);
  std::string text = out.finish();
  EXPECT_NE(text.find("1,234"), std::string::npos) << text;
  // The total is that of the two matching files, 1234 + 5 = 1239, shown with a comma between the
  // thousands.
  EXPECT_NE(text.find("2 file(s)          1,239 bytes"), std::string::npos) << text;
}

TEST_F(CommandTest, DirOfTheWorkingFolderAndIntoAFile) {
  // The list is written to another folder, so the output file does not appear in its own listing.
  EXPECT_EQ(host::dos_system("dir > \\YOURTEXT\\list.txt"), 0);
  std::string text = read_file(at("YOURTEXT/list.txt"));
  EXPECT_NE(text.find(" Directory of C:\\KELDO\\KELDOVAN\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\ntones "), std::string::npos) << text;
  EXPECT_NE(text.find("<DIR>"), std::string::npos) << text;
  EXPECT_NE(text.find("\nVORLIK.BAT "), std::string::npos) << text;
}

// ---- COPY --------------------------------------------------------------------

TEST_F(CommandTest, CopyCopiesOneFile) {
  // The length 9 is given because the text holds a zero byte, which would otherwise end it early.
  // With the line end and the byte 0xff, it shows any copy that treats the file as text.
  write_file(at("YOURTEXT/Hi.txt"), std::string("bytes\r\n\0\xff", 9));
  struct Case {
    const char* line;
    const char* made;  // relative to the root
  } cases[] = {
      {"COPY \\YOURTEXT\\HI.TXT copy1.txt", "KELDO/KELDOVAN/copy1.txt"},
      {"copy \\yourtext\\hi.txt \\KELDO", "KELDO/Hi.txt"},
      {"copy \\yourtext\\hi.txt", "KELDO/KELDOVAN/Hi.txt"},
      {"copy \\yourtext\\hi.txt COPY1.TXT", "KELDO/KELDOVAN/copy1.txt"},
  };
  // The order matters: the fourth line writes over the copy1.txt that the first one made. A folder
  // as destination, or none at all, keeps the source's name as spelled on disk, "Hi.txt" and not
  // "HI.TXT".
  for (const auto& c : cases) {
    CaptureStdout out;
    EXPECT_EQ(host::dos_system(c.line), 0) << c.line;
    EXPECT_EQ(out.finish(), "        1 file(s) copied\n") << c.line;
    EXPECT_EQ(read_file(at(c.made)), std::string("bytes\r\n\0\xff", 9)) << c.line;
  }
  // The last copy went over the file of that name, whatever its case.
  EXPECT_FALSE(fs::exists(at("KELDO/KELDOVAN/COPY1.TXT")));
}

TEST_F(CommandTest, CopyRefusalsLoseNothing) {
  write_file(at("YOURTEXT/keep.txt"), "keep me");
  struct Case {
    const char* line;
    const char* output;
  } cases[] = {
      {"COPY \\YOURTEXT\\missing.txt x.txt",
       "File not found - \\YOURTEXT\\missing.txt\n        0 file(s) copied\n"},
      {"COPY \\YOURTEXT\\keep.txt \\YOURTEXT\\KEEP.TXT",
       "File cannot be copied onto itself\n        0 file(s) copied\n"},
      {"COPY \\YOURTEXT\\keep.txt \\YOURTEXT",
       "File cannot be copied onto itself\n        0 file(s) copied\n"},
      {"COPY \\YOURTEXT\\keep.txt \\nowhere\\x.txt",
       "Unable to create destination\n        0 file(s) copied\n"},
      {"COPY", "Required parameter missing\n"},
  };
  // A copy onto itself has to be noticed after case and folder are resolved, since "KEEP.TXT" and
  // the bare folder both lead back to keep.txt. Opening the destination first would empty the
  // source.
  for (const auto& c : cases) {
    CaptureStdout out;
    EXPECT_EQ(host::dos_system(c.line), 1) << c.line;
    EXPECT_EQ(out.finish(), c.output) << c.line;
  }
  EXPECT_EQ(read_file(at("YOURTEXT/keep.txt")), "keep me");
  EXPECT_FALSE(fs::exists(at("KELDO/KELDOVAN/x.txt")));
  // Nothing else may be left in the folder, such as a partly written file from a refused copy.
  for (const auto& e : fs::directory_iterator(at("YOURTEXT")))
    EXPECT_EQ(e.path().filename(), "keep.txt");
}

TEST_F(CommandTest, CopyWritesNoFileThroughALinkPlantedBesideTheDestination) {
  write_file(at("YOURTEXT/src.txt"), "source");
  write_file(at("victim.txt"), "victim");
  // A link where a copy made under a name of its own would write.
  const std::string planted = at("KELDO/KELDOVAN/dst.txt.copy-" + std::to_string(getpid()));
  fs::create_symlink(at("victim.txt"), planted);
  CaptureStdout out;
  EXPECT_EQ(host::dos_system("COPY \\YOURTEXT\\src.txt dst.txt"), 0);
  EXPECT_EQ(out.finish(), "        1 file(s) copied\n");
  // Writing through the link would have put "source" into victim.txt. The link itself must also
  // stay, and dst.txt must be a file of its own.
  EXPECT_EQ(read_file(at("victim.txt")), "victim");
  EXPECT_EQ(read_file(at("KELDO/KELDOVAN/dst.txt")), "source");
  EXPECT_FALSE(fs::is_symlink(at("KELDO/KELDOVAN/dst.txt")));
  EXPECT_TRUE(fs::is_symlink(planted));
}

TEST_F(CommandTest, AQuestionMarkAsksFirst) {
  write_file(at("YOURTEXT/a.txt"), "A");
  struct Case {
    int key;  // the answer typed
    bool copied;
    const char* echo;
  } cases[] = {
      {'y', true, "y"}, {'Y', true, "Y"}, {'n', false, "n"}, {'N', false, "N"}, {27, false, "n"}};
  for (const auto& c : cases) {
    // The file from an earlier case must be gone, or its presence would say nothing about this
    // answer.
    fs::remove(at("KELDO/KELDOVAN/a.txt"));
    // The key is pushed back before the command runs, so the question finds its answer waiting. 27
    // is the Escape key, which counts as no and is echoed as "n".
    host::ungetch_key(c.key);
    CaptureStdout out;
    // The status is 0 whether the answer is yes or no: declining is not an error. The question
    // repeats the command without its leading question mark.
    EXPECT_EQ(host::dos_system("?COPY \\YOURTEXT\\a.txt ."), 0);
    std::string expected = std::string("COPY \\YOURTEXT\\a.txt . (y/n)? ") + c.echo + "\n" +
                           (c.copied ? "        1 file(s) copied\n" : "");
    EXPECT_EQ(out.finish(), expected) << c.key;
    EXPECT_EQ(fs::exists(at("KELDO/KELDOVAN/a.txt")), c.copied) << c.key;
  }
}

// ---- MORE and TIME -----------------------------------------------------------

std::string numbered_lines(int from, int to) {
  std::string s;
  for (int i = from; i <= to; ++i) s += "line " + std::to_string(i) + "\n";
  return s;
}

TEST_F(CommandTest, MoreShowsAPageAndWaitsForAKey) {
  std::string crlf;
  for (char ch : numbered_lines(1, 30)) {
    // The file gets a carriage return before each newline, while the expected page has none, so
    // MORE has to drop them.
    if (ch == '\n') crlf += '\r';
    crlf += ch;
  }
  write_file(at("BRELT.TXT"), crlf);
  write_file(at("KELDO/KELDOVAN/exact.txt"), numbered_lines(1, 24));
  write_file(at("KELDO/KELDOVAN/wide.txt"), std::string(200, 'w') + "\n" + numbered_lines(1, 22));
  // On a terminal the prompt is wiped out before the next page; otherwise it
  // stays on a line of its own.
  const std::string more = host::stdout_is_tty() ? "-- More --\r          \r" : "-- More --\n";
  struct Case {
    const char* line;
    int keys;  // how many keys it waits for
    int key;
    std::string output;
  } cases[] = {
      {"MORE \\BRELT.TXT", 1, ' ', numbered_lines(1, 24) + more + numbered_lines(25, 30)},
      {"more < \\brelt.txt", 1, 'x', numbered_lines(1, 24) + more + numbered_lines(25, 30)},
      {"MORE \\BRELT.TXT", 1, 3, numbered_lines(1, 24) + more},
      {"MORE exact.txt", 0, 0, numbered_lines(1, 24)},
      // A line of 200 characters fills three rows of the screen.
      {"MORE wide.txt", 1, ' ',
       std::string(200, 'w') + "\n" + numbered_lines(1, 21) + more + numbered_lines(22, 22)},
      {"MORE missing.txt", 0, 0, "File not found\n"},
  };
  for (const auto& c : cases) {
    // A key is pushed back only where a prompt is expected, so none is left over for the next
    // case. Key 3, which is Ctrl-C, ends the listing at the prompt; the blank and "x" both go on.
    if (c.keys) host::ungetch_key(c.key);
    CaptureStdout out;
    host::dos_system(c.line);
    EXPECT_EQ(out.finish(), c.output) << c.line;
  }
  // Into a file there is no paging.
  EXPECT_EQ(host::dos_system("MORE < \\BRELT.TXT > all.txt"), 0);
  // All 30 lines arrive without a prompt between them, and the carriage returns are dropped here
  // too.
  EXPECT_EQ(read_file(at("KELDO/KELDOVAN/all.txt")), numbered_lines(1, 30));
}

TEST_F(CommandTest, TimeShowsTheTimeAndAsksNothing) {
  CaptureStdout out;
  EXPECT_EQ(host::dos_system("TIME"), 0);
  std::string text = out.finish();
  // "Current time is HH:MM:SS.hh" with a blank for a leading zero and a/p.
  const std::string pattern = "Current time is _9:59:59.99a\n";
  // Equal lengths are checked first, so that text[i] stays in range in the loop, which stops at
  // the first character that does not fit. "Current time is 12:05:07.42p" passes: the "1" fits "_"
  // and the "p" fits "a".
  bool ok = text.size() == pattern.size();
  for (size_t i = 0; ok && i < pattern.size(); ++i) {
    char p = pattern[i], c = text[i];
    if (p == '_')
      ok = c == ' ' || c == '1';
    else if (p == '9')
      ok = c >= '0' && c <= '9';
    else if (p == '5')
      ok = c >= '0' && c <= '5';
    else if (p == 'a')
      ok = c == 'a' || c == 'p';
    else
      ok = c == p;
  }
  EXPECT_TRUE(ok) << text;
}

TEST_F(CommandTest, EmptyLinesDoNothing) {
  CaptureStdout out;
  EXPECT_EQ(host::dos_system(""), 0);
  EXPECT_EQ(host::dos_system("   "), 0);
  // The command ends at the first line break: sing runs once with 1, and the second line is
  // neither run nor passed on as arguments.
  EXPECT_EQ(host::dos_system("sing 1\r\nsing 2"), 0);
  EXPECT_EQ(out.finish(), "");
  EXPECT_EQ(calls(), "sing[1]\n");
}

}  // namespace
