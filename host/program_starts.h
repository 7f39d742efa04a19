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
// it is not a program, whatever its name. Nor is one that another user could
// have put or changed (see program_is_trusted): it counts as missing, the
// look goes on, and one line on stderr, "    PROGRAM REFUSED: PATH", names
// it as the platform sees it. "" when not found.
std::string resolve_program(const std::string& dos_name);

// Runs the found program `path` with `argv` (argv[0] as it was named) and
// waits, with the console flushed and the terminal handed over meanwhile.
// `in_fd` and `out_fd` (when >= 0) become its stdin and stdout. Returns the
// exit status (128 + the signal for one killed by a signal), or -1 with
// *err set when it could not be started.
int run_program(const std::string& path, const std::vector<std::string>& argv, int in_fd,
                int out_fd, int* err);

// Runs the program DOS names argv[0], found as resolve_program finds it (as
// the command-line reader finds its programs), with the vector as it is
// (argv[0] becomes the file found) and waits. With `out_file` its stdout
// goes into that file (through the path map, made anew), which is opened
// only once the program is found: a missing program changes nothing. Returns
// the exit status, or -1 when it was not found (reported as `missing` says)
// or the file could not be made ("File creation error").
int run_vector(std::vector<std::string> argv, const std::string& out_file = {},
               Missing missing = Missing::Report);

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
//
// When stdin is a pipe or a file and the console has read ahead, the new
// program's stdin is a pipe that a small feeder process fills with the bytes
// not taken yet, then with the rest of the input, so no input is lost.
int spawn_overlay(const std::vector<std::string>& argv);
// The same for the program DOS names `dos_name`, started with `argv` (whose
// argument 0 need not be that name).
int spawn_overlay(const std::string& dos_name, const std::vector<std::string>& argv);
// Replaces the process with a fresh copy of its own binary, started with
// `argv`, as spawn_overlay does. Returns -1 when that failed.
int overlay_self(const std::vector<std::string>& argv);

// The words whose job is to run the command line the program gives hand it to
// /bin/sh -c. Waits; returns the exit status.
int shell_command(const std::string& cmdline);

// Hook run before a program replaces this one (graphics shut down). The core
// sets it; the terminal is restored by the runner itself.
void set_before_overlay(void (*hook)());

}  // namespace host
