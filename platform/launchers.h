// What the words that start programs and run commands share: their
// operands, the steps they take around a command, and the words themselves.
#pragma once

#include <string>
#include <vector>

#include "host/dos_commands.h"

// ---- operands ----------------------------------------------------------------

// Pops k texts when at least k are on the main stack: `out` gets them
// deepest first, each cut to 250 characters. False, with the stack left as
// it is, when there are fewer.
bool pop_operands(int k, std::vector<std::string>& out);
// A command line split into its words at blanks, as DOS split it. Nothing
// else is special: quotes, < > | & ; ? stay plain characters of the words.
std::vector<std::string> split_at_blanks(const std::string& line);
// Runs the words of `line` (split at blanks) as one program with its
// arguments, its output into `out_file` when given. The line never becomes
// command syntax: an operand's ">" is an argument like any other.
int run_words(const std::string& line, const std::string& out_file = {},
              host::Missing missing = host::Missing::Report);

// ---- steps ---------------------------------------------------------------------

// TEXTCOLOR and TEXTBACKGROUND applied to the console.
void apply_console_colours();
// The hardware cursor from `solidcursorflag`: solid when set, else normal.
void apply_cursor_shape();

// ---- the words -------------------------------------------------------------------

// The greeting of `mirvax`, `keldo` and `keldovan`.
void RIDEREVURmirvax();
void RIDEREVURtarnel88();
void RIDEREVURrecompile();
void RIDEREVURpaint();
void RIDEREVURfixf();
