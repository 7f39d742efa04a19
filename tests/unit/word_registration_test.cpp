// Every binding of a built-in word is checked against the table: a name
// bound twice, a bound name that is no procedure name of the table (a
// misspelling, or an alias bound instead of its group's first word), and a
// change in the words still unbound would otherwise pass without a word.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/word_registry.h"
#include "core/word_table.h"

namespace {

// The procedure names of the table: each row's own name for a first word,
// the first word of its group for an alias. The two direct entries have
// their routines built in and need no binding.
std::set<std::string> procedure_names() {
  std::set<std::string> names;
  for (int i = 0; i < kBuiltinCount; ++i)
    if (kBuiltinRows[i].kind != W_DIRECT) names.insert(kBuiltinRows[i].procedure_of);
  return names;
}

// tests/unit/unbound_words.txt: one procedure name a line, blank lines
// ignored. A word that gets its binding loses its line.
std::vector<std::string> listed_unbound() {
  std::ifstream f(TARNEL88_UNBOUND_LIST);
  EXPECT_TRUE(f.good()) << "cannot read " << TARNEL88_UNBOUND_LIST;
  std::vector<std::string> names;
  for (std::string line; std::getline(f, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty()) names.push_back(line);
  }
  return names;
}

TEST(WordRegistration, EachNameIsBoundOnceAndIsAProcedureNameOfTheTable) {
  const std::set<std::string> procedures = procedure_names();
  std::map<std::string, int> times;
  for (const std::string& name : bound_names()) ++times[name];
  for (const auto& [name, n] : times) {
    EXPECT_EQ(n, 1) << "\"" << name << "\" is bound " << n << " times";
    EXPECT_TRUE(procedures.count(name))
        << "\"" << name << "\" is bound but is no procedure name of the table"
        << " (misspelt, or an alias bound instead of the first word of its group)";
  }
}

TEST(WordRegistration, TheWordsStillUnboundAreTheListedOnes) {
  std::set<std::string> listed;
  for (const std::string& name : listed_unbound())
    EXPECT_TRUE(listed.insert(name).second) << "\"" << name << "\" is listed twice";
  for (const std::string& name : procedure_names()) {
    const bool bound = bound_procedure(name.c_str()) != nullptr;
    if (bound)
      EXPECT_FALSE(listed.count(name))
          << "\"" << name << "\" is bound now: remove its line from " << TARNEL88_UNBOUND_LIST;
    else
      EXPECT_TRUE(listed.count(name))
          << "\"" << name << "\" is not bound: bind it, or add its line to "
          << TARNEL88_UNBOUND_LIST;
  }
  const std::set<std::string> procedures = procedure_names();
  for (const std::string& name : listed)
    EXPECT_TRUE(procedures.count(name)) << "\"" << name << "\" is listed but is no procedure name";
}

}  // namespace
