#include "platform/sound_words.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "core/main_loop.h"
#include "core/stacks.h"
#include "core/text.h"
#include "core/word_registry.h"
#include "host/dos_commands.h"
#include "host/dos_paths.h"
#include "host/speaker.h"
#include "platform/launchers.h"

// tone ( n -- ): above 0 the speaker sounds at n hertz until the next tone;
// 0 or less silences it.
void RIDEREVURtone() {
  if (morenow < 1) return;
  const int32_t n = tolongint(top());
  pop_text();
  host::sound(n > 0 ? n : 0);
}

namespace {

constexpr const char* kTonesFolder = "cd \\keldo\\keldovan\\tones\\";
constexpr const char* kPlatformFolder = "cd \\keldo\\keldovan\\";

// A tune: the tones folder, the command, and back to the platform folder
// whether the command ran or not.
void play_tune(const std::string& command) {
  host::dos_system(kTonesFolder);
  host::dos_system(command);
  host::dos_system(kPlatformFolder);
}

void tune(int n) {
  quietok = 1;
  play_tune("tones" + std::to_string(n) + ".bat");
}

template <int N>
void RIDEREVURtones() {
  tune(N);
}

void RIDEREVURtovra() {
  quietok = 1;
  play_tune("tovra.bat");
}

void RIDEREVURq() { play_tune("tonesq"); }

void RIDEREVURresound() { host::dos_system("sing 3333 0"); }

// The WAV player; its screen output goes into contrib.wa.
void RIDEREVURwa() {
  std::vector<std::string> op;
  if (!pop_operands(1, op)) return;
  run_words("WA -bits 78 -nocache -silent " + op[0] + ".WAV", "contrib.wa");
}

void RIDEREVURwa2() {
  std::vector<std::string> op;  // bits NAME
  if (!pop_operands(2, op)) return;
  run_words("WA -bits " + op[0] + " -nocache -silent " + op[1] + ".WAV", "contrib.wa");
}

void RIDEREVURwa3() {
  std::vector<std::string> op;  // volume bits NAME
  if (!pop_operands(3, op)) return;
  run_words("WA -bits " + op[1] + " -nocache -silent -volume " + op[0] + " " + op[2] + ".WAV",
            "contrib.wa");
}

constexpr const char* kSndPlayer = "\\KELDO\\KELDOVAN\\RESOURCS\\MISSION\\SOUND\\SOUND ";

void RIDEREVURsnd() {
  std::vector<std::string> op;
  if (!pop_operands(1, op)) return;
  run_words(kSndPlayer + op[0] + ".SND 25");
}

void RIDEREVURsnd2() {
  std::vector<std::string> op;  // rate NAME
  if (!pop_operands(2, op)) return;
  run_words(kSndPlayer + op[1] + ".SND " + op[0]);
}

// The speech program gets the whole text as one argument.
void RIDEREVURorvoce() {
  std::vector<std::string> op;
  if (!pop_operands(1, op)) return;
  host::run_vector({"\\MIRVAX\\ORVOCE", op[0]});
}

}  // namespace

// The random tune: tune 14 one time in three; else tovra one time in seven
// and otherwise one of the fourteen. The system plays it on its own, so a
// missing tones folder or tune is passed over silently.
void RIDEREVURtovrafree() {
  quietok = 1;
  host::dos_chdir("\\keldo\\keldovan\\tones\\");
  std::string command;
  if (std::rand() % 3 == 0)
    command = "tones14";
  else if (std::rand() % 7 == 2)
    command = "tovra.bat";
  else
    command = "tones" + std::to_string(std::rand() % 14 + 1);
  host::dos_system(command, host::Missing::Silent);
  host::dos_chdir("\\keldo\\keldovan\\");
}

namespace {
const WordBinding bind_tone("tone", RIDEREVURtone);
const WordBinding bind_tones1("tones1", RIDEREVURtones<1>);
const WordBinding bind_tones2("tones2", RIDEREVURtones<2>);
const WordBinding bind_tones3("tones3", RIDEREVURtones<3>);
const WordBinding bind_tones4("tones4", RIDEREVURtones<4>);
const WordBinding bind_tones5("tones5", RIDEREVURtones<5>);
const WordBinding bind_tones6("tones6", RIDEREVURtones<6>);
const WordBinding bind_tones7("tones7", RIDEREVURtones<7>);
const WordBinding bind_tones8("tones8", RIDEREVURtones<8>);
const WordBinding bind_tones9("tones9", RIDEREVURtones<9>);
const WordBinding bind_tones10("tones10", RIDEREVURtones<10>);
const WordBinding bind_tones11("tones11", RIDEREVURtones<11>);
const WordBinding bind_tones12("tones12", RIDEREVURtones<12>);
const WordBinding bind_tones13("tones13", RIDEREVURtones<13>);
const WordBinding bind_tones14("tones14", RIDEREVURtones<14>);
const WordBinding bind_tovra("tovra", RIDEREVURtovra);
const WordBinding bind_q("q", RIDEREVURq);
const WordBinding bind_resound("resound", RIDEREVURresound);
const WordBinding bind_wa("wa", RIDEREVURwa);
const WordBinding bind_wa2("wa2", RIDEREVURwa2);
const WordBinding bind_wa3("wa3", RIDEREVURwa3);
const WordBinding bind_snd("snd", RIDEREVURsnd);
const WordBinding bind_snd2("snd2", RIDEREVURsnd2);
const WordBinding bind_orvoce("orvoce", RIDEREVURorvoce);
}  // namespace
