// The command interpreter and program starts, in one include: the
// command-line reader with its redirections (command_line.h), its built-in
// commands (builtin_commands.h) and the program starts by argument vector
// (program_starts.h).
#pragma once

#include "host/command_line.h"
#include "host/program_starts.h"
