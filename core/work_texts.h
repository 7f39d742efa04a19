// The work texts: 256-byte text buffers made once at start-up and reused
// by whoever needs a scratch text. `s`, `enter18` and `enter19` are made by
// start-up before the others; `make_work_texts` makes the rest.
#pragma once

#include "core/text.h"

extern Text* s;
extern Text* enter18;
extern Text* enter19;
extern Text* lre_str1;
extern Text* tt_temptxt;
extern Text* shortstring;
extern Text* buf_xxa;
extern Text* s1;
extern Text* s2;
extern Text* s3;
extern Text* s4;
extern Text* s5;
extern Text* s6;
extern Text* s7;
extern Text* s8;
extern Text* s9;
extern Text* s10;
extern Text* s11;
extern Text* s12;
extern Text* s13;
extern Text* s14;
extern Text* s15;
extern Text* s16;
extern Text* s17;
extern Text* s18;
extern Text* s19;
extern Text* s20;
extern Text* s21;
extern Text* s22;
extern Text* s23;
extern Text* s24;
extern Text* s25;
extern Text* s26;
extern Text* t1;
extern Text* t2;
extern Text* t3;
extern Text* t4;
extern Text* t5;
extern Text* t6;
extern Text* t7;
extern Text* t8;
extern Text* t9;
extern Text* t10;
extern Text* t11;
extern Text* t12;
extern Text* t13;
extern Text* t14;
extern Text* t18;
extern Text* t19;
extern Text* t20;
extern Text* t21;
extern Text* t22;
extern Text* t23;
extern Text* ntext5;
extern Text* ntext6;
extern Text* ntext7;
extern Text* ntext8;
extern Text* ntext9;
extern Text* ntext10;
extern Text* ntext11;
extern Text* ntext12;
extern Text* ntext13;
extern Text* ntext14;
extern Text* ntext15;
extern Text* ntext16;
extern Text* ntext17;
extern Text* ntext18;
extern Text* ntext19;
extern Text* ntext20;
extern Text* ntext21;
extern Text* enter20;
extern Text* enter21;
extern Text* enter22;
extern Text* enter23;
extern Text* match1_scf;
extern Text* match2_scf;
extern Text* vl_scf;
extern Text* actualcompileddocline;
extern Text* justcompileddocline2;
extern Text* justcompileddocline3;
extern Text* compiledocname;
extern Text* cname;
extern Text* textline;
extern Text* nextword;
extern Text* nextwordcf;
extern Text* aspace;
extern Text* fivespaces;

// The typed line (a NUL-terminated string of up to 255 bytes).
extern char* buf;
// Command buffers of the launcher words (515 bytes, NUL-terminated).
extern char* extras;
extern char* extras2;
extern char* extras3;
// The disk view's start path (512 bytes, NUL-terminated).
extern char* currentfilepathetc2;

// One 256-byte text buffer in the address space, empty.
Text* make_work_text();
void make_early_work_texts();
void make_work_texts();
