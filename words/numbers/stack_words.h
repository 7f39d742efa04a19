// The stack words: juggling on the four data stacks, the indexed words, the
// moves between stacks and the variable words. Each procedure reads and
// writes the global stacks and does nothing when its stack holds too few
// items.
#pragma once

#include <cstdint>

// Juggling: copy, drop, exchange, rotate, reach under the top.
void RIDEREVURone();
void RIDEREVURtwo();
void RIDEREVURthree();
void RIDEREVURfour();
void RIDEREVURfive();
void RIDEREVURsix();
void RIDEREVURoner();
void RIDEREVURtwor();
void RIDEREVURthreer();
void RIDEREVURfourr();
void RIDEREVURfiver();
void RIDEREVURsixr();
void RIDEREVURones();
void RIDEREVURtwos();
void RIDEREVURthrees();
void RIDEREVURfours();
void RIDEREVURfives();
void RIDEREVURsixs();
void RIDEREVURonev();
void RIDEREVURtwov();
void RIDEREVURthreev();
void RIDEREVURfourv();
void RIDEREVURfivev();
void RIDEREVURsixv();
void RIDEREVURrm();
void RIDEREVURrmr();
void RIDEREVURrms();
void RIDEREVURrmv();
void RIDEREVURrmgently();
void RIDEREVURswitch();
void RIDEREVURswitchr();
void RIDEREVURswitchs();
void RIDEREVURswitchv();
void RIDEREVURangel();
void RIDEREVURangelr();
void RIDEREVURangels();
void RIDEREVURangelv();
void RIDEREVURbridge();
void RIDEREVURtantra();
void RIDEREVURyantra();
void RIDEREVURmantra();
void RIDEREVURdhyana();
void RIDEREVURpurusha();
void RIDEREVURnirvana();
void RIDEREVURbridger();
void RIDEREVURtantrar();
void RIDEREVURyantrar();
void RIDEREVURmantrar();
void RIDEREVURdhyanar();
void RIDEREVURpurushar();
void RIDEREVURnirvanar();
void RIDEREVURbridges();
void RIDEREVURtantras();
void RIDEREVURyantras();
void RIDEREVURmantras();
void RIDEREVURdhyanas();
void RIDEREVURpurushas();
void RIDEREVURnirvanas();
void RIDEREVURbridgev();
void RIDEREVURtantrav();
void RIDEREVURyantrav();
void RIDEREVURmantrav();
void RIDEREVURdhyanav();
void RIDEREVURpurushav();
void RIDEREVURnirvanav();
void RIDEREVURfreshsimple();

// Indexed words: the depth comes from the main stack.
void RIDEREVURpick();
void RIDEREVURselect();
void RIDEREVURremove();
void RIDEREVURseveralrm();
void RIDEREVURpicks();
void RIDEREVURselects();
void RIDEREVURremoves();
void RIDEREVURpickr();
void RIDEREVURselectr();
void RIDEREVURremover();
void RIDEREVURpickv();
void RIDEREVURselectv();
void RIDEREVURremovev();

// Moves between stacks.
void RIDEREVURsimpletovar();
void RIDEREVURvartosimple();
void RIDEREVURsimpletorich();
void RIDEREVURvartorich();
void RIDEREVURrichtosimple();
void RIDEREVURrichtovar();
void RIDEREVURrichtostk();
void RIDEREVURstktorich();
void RIDEREVURstktovar();
void RIDEREVURvartostk();
void RIDEREVURsimpletoreturn();
void RIDEREVURreturntosimple();

// Variable words: the address is the top of the variable stack.
void RIDEREVURsignright_var();
void RIDEREVURvar_signright();
void RIDEREVURsignsmoothright_var();
void RIDEREVURvar_signsmoothright();
void RIDEREVURaddvar();
void RIDEREVURincvar();
void RIDEREVURinc4var();
void RIDEREVURsetdance();
void RIDEREVURsetbasis();
void RIDEREVURvisdance();
void RIDEREVURvisbasis();
void RIDEREVURvmul2();
void RIDEREVURvdiv2();
void RIDEREVURvmul4();
void RIDEREVURvdiv4();
void RIDEREVURvmul16();
void RIDEREVURvdiv16();
