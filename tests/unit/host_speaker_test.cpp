// The PC speaker's state and its log of changes.
#include <gtest/gtest.h>

#include "host/speaker.h"
#include "host_test_support.h"

namespace {

TEST(Speaker, KeepsTheStateAndLogsEachChange) {
  host_test::TempFolder tmp;
  std::string log = tmp.path() + "/speaker.log";
  host_test::ScopedEnv env("TARNEL88_SPEAKER_LOG", log);
  // Puts the state at 0 whatever an earlier test left. The file is removed right afterwards, so a
  // line written by this call cannot reach the comparison below.
  host::nosound();
  std::remove(log.c_str());
  struct Step {
    int hz;  // -1000: nosound()
    int state;
  } steps[] = {{440, 440}, {440, 440}, {880, 880}, {0, 0}, {0, 0},
               {37, 37},   {-1000, 0}, {-5, 0},    {1, 1}, {-5, 0}};
  for (const auto& s : steps) {
    if (s.hz == -1000)
      host::nosound();
    else
      host::sound(s.hz);
    EXPECT_EQ(host::speaker_hz(), s.state) << s.hz;
  }
  // The repeated 440 and 0 add no line. The stop at 37 logs 0, the -5 after it logs nothing, and
  // the -5 after 1 logs 0.
  EXPECT_EQ(host_test::read_file(log), "440\n880\n0\n37\n0\n1\n0\n");
}

TEST(Speaker, WithoutTheSettingNothingIsWritten) {
  host_test::ScopedEnv env("TARNEL88_SPEAKER_LOG", std::nullopt);
  host::sound(523);
  EXPECT_EQ(host::speaker_hz(), 523);
  host::nosound();
  EXPECT_EQ(host::speaker_hz(), 0);
}

}  // namespace

namespace {

TEST(Speaker, PlaysTheTimerChipsFrequency) {
  // The expected values follow from 1193046 / n cut to a whole divisor of 16 bits: 440 gives 2711,
  // so 440.076; 18 gives 66280, which wraps to 744, so 1603.556.
  struct Case {
    int n;
    double hz;
  } cases[] = {{440, 440.076}, {18, 1603.556}, {1193046, 1193046.0}, {1, 89.047}, {0, 0}, {-5, 0}};
  for (const auto& c : cases) EXPECT_NEAR(host::speaker_played_hz(c.n), c.hz, 1e-3) << c.n;
}

}  // namespace
