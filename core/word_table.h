// The table of built-in words, in registration order.
#pragma once

enum BuiltinKind { W_ORDINARY, W_COMPILETIME, W_DIRECT };

struct BuiltinRow {
  const char* name;
  const char* procedure_of;  // the word whose procedure this name takes
  BuiltinKind kind;
};

extern const BuiltinRow kBuiltinRows[];
extern const int kBuiltinCount;
