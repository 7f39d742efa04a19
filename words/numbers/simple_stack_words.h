// Integer words on the cells of the integer stack (suffix s) and the
// variable stack (suffix v), with 32-bit wrap-around.
#pragma once

// One item, no depth test: ( s:x -- s:y )
void RIDEREVURincs();
void RIDEREVURinc4s();
void RIDEREVURdecs();
void RIDEREVURdec4s();
void RIDEREVURtwices();
void RIDEREVURsquares();
void RIDEREVURhundreths();
// One item: ( s:x -- s:y )
void RIDEREVURnegates();
void RIDEREVURabss();
// Two items: ( s:a s:b -- s:c )
void RIDEREVURadds();
void RIDEREVURsubs();
void RIDEREVURmuls();
void RIDEREVURdivs();
void RIDEREVURmods();
void RIDEREVURbitslefts();
void RIDEREVURbitsrights();
// Fixed slots near the top of the integer stack, rewritten in place.
void RIDEREVURsimpleaddsub();
void RIDEREVURsimplemul();
void RIDEREVURsimpleaddadd();
void RIDEREVURsimplesubs();
// The variable stack.
void RIDEREVURaddv();
void RIDEREVURnegatev();
void RIDEREVURabsv();
void RIDEREVURmul8btv();
void RIDEREVURdiv8btv();
void RIDEREVURmul16btv();
void RIDEREVURdiv16btv();
void RIDEREVURfastrffg();
