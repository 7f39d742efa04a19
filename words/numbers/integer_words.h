// The integer words on number texts: each reads its operands from the top
// of the main stack by the integer reading rule, computes on wrapping
// 32-bit integers and leaves fresh "%d" texts (or "y"/"n") in their place.
#pragma once

// One number: ( n -- m )
void RIDEREVURinc();
void RIDEREVURinc4();
void RIDEREVURinc8();
void RIDEREVURinc12();
void RIDEREVURinc16();
void RIDEREVURinc20();
void RIDEREVURinc24();
void RIDEREVURinc28();
void RIDEREVURinc32();
void RIDEREVURinc36();
void RIDEREVURinc40();
void RIDEREVURinc44();
void RIDEREVURinc48();
void RIDEREVURadd4();
void RIDEREVURdec();
void RIDEREVURdec4();
void RIDEREVURsub4();
void RIDEREVURtwice();
void RIDEREVURmul2();
void RIDEREVURmul4();
void RIDEREVURmul8();
void RIDEREVURmul16();
void RIDEREVURmul8bt();
void RIDEREVURmul16bt();
void RIDEREVURdiv2();
void RIDEREVURdiv4();
void RIDEREVURdiv8();
void RIDEREVURdiv16();
void RIDEREVURdiv8bt();
void RIDEREVURdiv16bt();
void RIDEREVURmod2();
void RIDEREVURmod4();
void RIDEREVURmod8();
void RIDEREVURmod16();
void RIDEREVURmod8bt();
void RIDEREVURmod16bt();
void RIDEREVURsquare();
void RIDEREVURhundreth();
void RIDEREVURabs();
void RIDEREVURnegate();
void RIDEREVURheal();

// Two numbers: ( a b -- c )
void RIDEREVURadd();
void RIDEREVURsub();
void RIDEREVURmul();
void RIDEREVURdiv();
void RIDEREVURmod();
void RIDEREVURinc4th();
void RIDEREVURbitsleft();
void RIDEREVURbitsright();

// One number applied to two others: ( x y k -- x' y' )
void RIDEREVURbothadd();
void RIDEREVURbothsub();
void RIDEREVURbothmul();
void RIDEREVURbothdiv();
void RIDEREVURbothmod();

// Comparisons
void RIDEREVURintequal();
void RIDEREVURnot_intequal();
void RIDEREVURintgreater();
void RIDEREVURintgtorequal();
void RIDEREVURintlessthan();
void RIDEREVURintltorequal();
void RIDEREVURrange();
void RIDEREVURwith();
void RIDEREVURtest();

// Predicates on one number
void RIDEREVURnoz();
void RIDEREVURf2y();
void RIDEREVURispro();
void RIDEREVURissigned();
void RIDEREVURisbasis();
void RIDEREVURisdance();
void RIDEREVURequalstwo();
void RIDEREVURequalsfour();
void RIDEREVURfact();
void RIDEREVURaffirm();

// Number sources and formats
void RIDEREVURtops();
void RIDEREVURos();
void RIDEREVURrffg();
void RIDEREVURhex();
