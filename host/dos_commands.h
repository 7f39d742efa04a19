// The command interpreter and program starts, in one include: the
// command-line reader with its redirections (command_line.h) and the program
// starts by argument vector (program_starts.h). Its built-in commands, for
// the few words that call one directly, are in builtin_commands.h.
#pragma once

#include "host/command_line.h"
#include "host/program_starts.h"
