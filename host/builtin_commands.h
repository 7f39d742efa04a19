// The commands the command-line reader does itself: "cd" (in-process,
// through the path map), DIR, COPY, MORE and TIME (shows the time, never
// sets it).
#pragma once

#include <string>

#include "host/command_line.h"

namespace host {

enum class Builtin { None, Cd, Dir, Copy, More, Time };

// DOS knows a built-in command by its name followed by a blank, a path
// character, a dot or the end: "cd\x", "cd..", "DIR". `args` gets the rest
// of the line.
Builtin find_builtin(const std::string& line, std::string& args);

// Runs one; 0 when it worked, 1 (with DOS's message) when it failed.
int run_builtin(Builtin b, const std::string& args, const Redirection& r, const CommandOutput& out);

// DIR and "?COPY" of paths given as they are, each one word whatever it
// holds (blanks, quotes, ">"), to the console: for words that build their
// paths from a program's text.
int dos_dir(const std::string& path);
int dos_copy_asking(const std::string& src, const std::string& dst);

// The "?" before a command: asks "LINE (y/n)? " and waits for y or n
// (Esc and Ctrl-C answer n).
bool ask_yes_no(const std::string& what);

}  // namespace host
