// Program starts: finding the program a DOS name stands for and running it
// with an argument vector, waiting for it or letting it replace this one.
// Nothing here goes through a shell except shell_command, whose job that is.
#pragma once

#include <string>
#include <vector>

namespace host {

// How a missing program is answered: the system's own sounds and demo slots
// are skipped silently; everything else prints "Bad command or file name".
enum class Missing { Report, Silent };

// Prints "Bad command or file name" where the cursor stands, unless Silent.
void report_missing(Missing missing);

// The file that runs the program DOS names `dos_name`: looked for without
// regard to case in the mapped folder of its path, then the working folder,
// then ROOT/KELDO/KELDOVAN; a name without an extension also as NAME.bat,
// NAME.sh and NAME.exe. Only a regular file with its execute bit counts
// (an executable without a "#!" line runs through /bin/sh); a file without
// it is not a program, whatever its name. "" when not found.
std::string resolve_program(const std::string& dos_name);

// Runs the found program `path` with `argv` (argv[0] as it was named) and
// waits, with the console flushed and the terminal handed over meanwhile.
// `in_fd` and `out_fd` (when >= 0) become its stdin and stdout. Returns the
// exit status (128 + the signal for one killed by a signal), or -1 with
// *err set when it could not be started.
int run_program(const std::string& path, const std::vector<std::string>& argv, int in_fd,
                int out_fd, int* err);

// spawnlp(P_WAIT, ...): argv[0] is the program as DOS names it; it is looked
// for as resolve_program does, then on the search path (PATH). The vector is
// passed as it is. Returns its exit status, or -1 when it was not found
// (reported as `missing` says).
int spawn_wait(const std::vector<std::string>& argv, Missing missing = Missing::Report);
// spawnlp(P_OVERLAY, ...): found as spawn_wait finds it; restores the
// terminal, runs the before-overlay hook and replaces the process. Returns -1
// when the program could not be started: quietly and with the terminal
// untouched when it was not found, with the terminal taken again
// (term_resume) when it was found but would not start.
int spawn_overlay(const std::vector<std::string>& argv);

// The words whose job is to run the command line the program gives hand it to
// /bin/sh -c. Waits; returns the exit status.
int shell_command(const std::string& cmdline);

// Hook run before a program replaces this one (graphics shut down). The core
// sets it; the terminal is restored by the runner itself.
void set_before_overlay(void (*hook)());

}  // namespace host
