// The command-line reader that stands in for the DOS command interpreter:
// one line is split into its command and its "<", ">" and ">>"
// redirections; a built-in command (builtin_commands.h) runs here, any other
// command is a program (program_starts.h), started with the words of the
// line as its argument vector and never through a shell.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "host/program_starts.h"

namespace host {

// system(): runs one command line and waits. Returns the program's exit
// status (128 + the signal for one killed by a signal), 0 for the built-in
// commands that worked and 1 for those that failed (with DOS's message:
// "Invalid directory", "File not found", ...), -1 when nothing ran.
int dos_system(const std::string& cmdline, Missing missing = Missing::Report);

// The command line a program gives to the words that run one (p, vesk,
// veskcode): a "cd" or "chdir" without shell punctuation (; & | < > $ or a
// backquote) is this runner's own, so the program's folder moves as on DOS;
// anything else goes to /bin/sh -c as it stands. Waits; returns the status.
int run_given_command(const std::string& text);

// Splits a command tail into words as DOS programs receive them: blanks
// separate, double quotes group (and are removed); nothing else is special.
std::vector<std::string> split_dos_words(std::string_view s);

// A command line with its redirections taken out.
struct Redirection {
  std::string command;  // the line without its redirections
  std::string in, out;
  bool has_in = false, has_out = false, append = false;
};

// Where a built-in command writes: the console, or the file of a ">".
struct CommandOutput {
  FILE* f = nullptr;
  void write(std::string_view s) const;
  void line(std::string_view s) const;
  // A DOS message: on the console where the cursor stands, ended with a
  // line end.
  void message(const char* msg) const;
};

}  // namespace host
