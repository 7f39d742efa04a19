// run .. run6 and switchto .. switchto6: the top text names a program, the
// texts below it are its arguments, the deepest first; each operand is one
// argument whatever it holds. run waits for the program; switchto lets it
// replace the language, which goes on only when it could not be started.
#include "core/word_registry.h"
#include "host/dos_commands.h"
#include "platform/launchers.h"

namespace {

// The program's vector: the program first, then the arguments in order.
bool pop_program(int k, std::vector<std::string>& argv) {
  std::vector<std::string> op;
  if (!pop_operands(k, op)) return false;
  argv.assign(1, op.back());
  argv.insert(argv.end(), op.begin(), op.end() - 1);
  return true;
}

template <int K>
void RIDEREVURrun() {
  std::vector<std::string> argv;
  if (pop_program(K, argv)) host::spawn_wait(argv);
}

template <int K>
void RIDEREVURswitchto() {
  std::vector<std::string> argv;
  if (pop_program(K, argv)) host::spawn_overlay(argv);
}

const WordBinding bind_run("run", RIDEREVURrun<1>);
const WordBinding bind_run2("run2", RIDEREVURrun<2>);
const WordBinding bind_run3("run3", RIDEREVURrun<3>);
const WordBinding bind_run4("run4", RIDEREVURrun<4>);
const WordBinding bind_run5("run5", RIDEREVURrun<5>);
const WordBinding bind_run6("run6", RIDEREVURrun<6>);
const WordBinding bind_switchto("switchto", RIDEREVURswitchto<1>);
const WordBinding bind_switchto2("switchto2", RIDEREVURswitchto<2>);
const WordBinding bind_switchto3("switchto3", RIDEREVURswitchto<3>);
const WordBinding bind_switchto4("switchto4", RIDEREVURswitchto<4>);
const WordBinding bind_switchto5("switchto5", RIDEREVURswitchto<5>);
const WordBinding bind_switchto6("switchto6", RIDEREVURswitchto<6>);

}  // namespace
