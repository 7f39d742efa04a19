// The command-line reader (see command_line.h).
#include "host/command_line.h"

#include <fcntl.h>
#include <unistd.h>

#include "host/builtin_commands.h"
#include "host/conio.h"
#include "host/dos_paths.h"

namespace host {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Strips spaces and tabs only; text of nothing else becomes empty.
std::string trim(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && is_blank(s[a])) ++a;
  while (b > a && is_blank(s[b - 1])) --b;
  return std::string(s.substr(a, b - a));
}

// One word from s[i]: up to a blank or one of `stops` outside double
// quotes, the quotes removed. `i` is left at what ended it.
std::string take_word(std::string_view s, size_t& i, std::string_view stops) {
  std::string w;
  bool quoted = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    // A quote may open in the middle of a word: a"b c"d gives ab cd. One that is never closed runs
    // to the end of the text.
    if (c == '"') {
      quoted = !quoted;
      continue;
    }
    if (!quoted && (is_blank(c) || stops.find(c) != std::string_view::npos)) break;
    w += c;
  }
  return w;
}

// Takes "<", ">" and ">>" with their file names out of a command line
// (not inside double quotes). False on a redirection without a name.
bool parse_redirections(std::string_view line, Redirection& r) {
  bool quoted = false;
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == '"') quoted = !quoted;
    // Quotes stay in r.command, because split_dos_words needs them later to group words.
    if (quoted || (c != '<' && c != '>')) {
      r.command += c;
      ++i;
      continue;
    }
    ++i;
    bool append = false;
    if (c == '>' && i < line.size() && line[i] == '>') {
      append = true;
      ++i;
    }
    while (i < line.size() && is_blank(line[i])) ++i;
    std::string target = take_word(line, i, "<>");
    // A name of "" is refused as well, since it is empty once the quotes are gone.
    if (target.empty()) return false;
    if (c == '<') {
      // With several redirections of one kind the last name counts.
      r.in = target;
      r.has_in = true;
    } else {
      r.out = target;
      r.has_out = true;
      r.append = append;
    }
    r.command += ' ';
  }
  return true;
}

// Closes its descriptor on every way out of dos_system; -1 means none. It must not be copied, or
// both copies would close the same one.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

void CommandOutput::write(std::string_view s) const {
  if (f)
    fwrite(s.data(), 1, s.size(), f);
  else
    con_write(s.data(), s.size());
}

void CommandOutput::line(std::string_view s) const {
  write(s);
  write("\n");
}

void CommandOutput::message(const char* msg) const {
  if (f)
    line(msg);
  else
    con_puts(msg);
}

// With no stop characters "<" and ">" are ordinary here, and "" yields an empty word.
std::vector<std::string> split_dos_words(std::string_view s) {
  std::vector<std::string> words;
  size_t i = 0;
  for (;;) {
    while (i < s.size() && is_blank(s[i])) ++i;
    if (i >= s.size()) break;
    words.push_back(take_word(s, i, ""));
  }
  return words;
}

// The steps run from harmless to lasting: parse, ask, find the program, open the input, open the
// output, run. Each failure returns before a later step can change anything.
int dos_system(const std::string& cmdline, Missing missing) {
  // Only the first line counts; without a line end find_first_of gives npos and substr takes
  // everything.
  std::string line = trim(std::string_view(cmdline).substr(0, cmdline.find_first_of("\r\n")));
  bool ask = false;
  if (!line.empty() && line[0] == '?') {
    ask = true;
    line = trim(std::string_view(line).substr(1));
  }
  Redirection r;
  if (!parse_redirections(line, r)) {
    con_puts("Syntax error");
    return -1;
  }
  std::string body = trim(r.command);
  // A line of redirections alone does nothing, so ">x" creates no file.
  if (body.empty()) return 0;
  if (ask && !ask_yes_no(line)) return 0;

  // A program is looked for first: when it is missing, no file is opened,
  // so a ">" file it names is left as it was.
  std::string args;
  Builtin b = find_builtin(body, args);
  std::vector<std::string> words;
  std::string prog;
  if (b == Builtin::None) {
    words = split_dos_words(body);
    if (words.empty()) return 0;
    prog = resolve_program(words[0]);
    if (prog.empty()) {
      report_missing(missing);
      return -1;
    }
  }

  Fd in, out;
  // Input comes before output: if it is missing, the ">" file has not yet been emptied by O_TRUNC.
  if (r.has_in) {
    in.fd = open(map_dos_path(r.in).c_str(), O_RDONLY | O_CLOEXEC);
    if (in.fd < 0) {
      con_puts("File not found");
      return -1;
    }
  }
  if (r.has_out) {
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (r.append ? O_APPEND : O_TRUNC);
    out.fd = open(map_dos_path(r.out).c_str(), flags, 0666);
    if (out.fd < 0) {
      con_puts("File creation error");
      return -1;
    }
  }

  if (b != Builtin::None) {
    CommandOutput sink;
    if (out.fd >= 0) {
      // fdopen does not truncate; the open call above already did.
      sink.f = fdopen(out.fd, r.append ? "a" : "w");
      if (!sink.f) {
        con_puts("File creation error");
        return -1;
      }
      out.fd = -1;  // the stream owns it now
    }
    int rc = run_builtin(b, args, r, sink);
    // Buffered text may fail to reach the disk only at the close, so a failing fclose makes the
    // command fail.
    if (sink.f && fclose(sink.f) != 0) rc = 1;
    return rc;
  }

  words[0] = prog;
  int err = 0;
  int rc = run_program(prog, words, in.fd, out.fd, &err);
  // The program was found but could not be started; err carries the reason.
  if (rc == -1 && err != 0) report_missing(missing);
  return rc;
}

int run_given_command(const std::string& text) {
  std::string line = trim(text);
  std::string args;
  // A folder change made inside /bin/sh would end with that shell, so a plain cd has to run in
  // this process.
  if (line.find_first_of(";&|<>$`\r\n") == std::string::npos &&
      find_builtin(line, args) == Builtin::Cd)
    return dos_system(line);
  return shell_command(text);
}

}  // namespace host
