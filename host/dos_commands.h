// The command interpreter and program starts. One runner stands in for the
// DOS command interpreter: "cd", DIR, COPY (a leading "?" asks y/n), MORE,
// TIME (shows the time, never sets it) and ">" redirection are done here;
// any other command is a program, looked for without regard to case and with
// ".bat"/".sh"/".exe" added where DOS would, in the mapped folder of its
// path, then the working folder, then ROOT/KELDO/KELDOVAN. A command built
// from a program's text never goes through a shell: it is split into words
// as DOS splits them and started with an argument vector.
#pragma once

#include <string>
#include <vector>

namespace host {

// How a missing program is answered: the system's own sounds and demo slots
// are skipped silently; everything else prints "Bad command or file name".
enum class Missing { Report, Silent };

// system(): runs one command line and waits. Returns the program's exit
// status (128 + the signal for one killed by a signal), 0 for the built-in
// commands that worked and 1 for those that failed (with DOS's message:
// "Invalid directory", "File not found", ...), -1 when nothing ran.
int dos_system(const std::string& cmdline, Missing missing = Missing::Report);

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

// The file that runs the program DOS names `dos_name`: looked for without
// regard to case in the mapped folder of its path, then the working folder,
// then ROOT/KELDO/KELDOVAN; a name without an extension also as NAME.bat,
// NAME.sh and NAME.exe. It must be an executable file, or a .bat/.sh file
// (which runs through /bin/sh). "" when not found.
std::string resolve_program(const std::string& dos_name);

}  // namespace host
