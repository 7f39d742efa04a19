// The procedures of the array, matrix, raw memory, text-file and matrix-file
// words. Each is bound to its name in its own file.
#pragma once

// Integer arrays and matrix cells.
void RIDEREVURsignarray_make();
void RIDEREVURsignarray_rffg();
void RIDEREVURsignarray_newrffg();
void RIDEREVURsignarray_empty();
void RIDEREVURsignarray_rffgrange();
void RIDEREVURsignarray_levelbeneath();
void RIDEREVURsignarray_reverse();
void RIDEREVURsignarray_see();
void RIDEREVURsignarray_factoradd();
void RIDEREVURsignarray_factorsub();
void RIDEREVURsignarray_factormul();
void RIDEREVURsignarray_factordiv();
void RIDEREVURsignarray_factormod();
void RIDEREVURsignarray_length();
void RIDEREVURsignarray_get();
void RIDEREVURsignarray_put();
void RIDEREVURsignarray_switch();
void RIDEREVURsignarray_gtswitch();
void RIDEREVURsignarray_free();
void RIDEREVURgmatrix();
void RIDEREVURpmatrix();

// Matrix loops.
void RIDEREVURforpm();
void RIDEREVURforvpm();
void RIDEREVURforvpm2();

// Raw memory.
void RIDEREVURgetmem();
void RIDEREVURfreemem();
void RIDEREVURsignright_mem();
void RIDEREVURmem_signright();
void RIDEREVURsign_tobytemem();
void RIDEREVURbytememsign_to();
void RIDEREVURcopynums();
void RIDEREVURcopynumshigh();
void RIDEREVURbytes2nums();
void RIDEREVURnums2bytes();
void RIDEREVURputtext();
void RIDEREVURgettext();
void RIDEREVURfillnums();
void RIDEREVURfillchar();
void RIDEREVURvarstr_sign_to();
void RIDEREVURsign_to_varstr();

// Text files.
void RIDEREVURalreadyfile();
void RIDEREVURappendix();
void RIDEREVURtripendix();
void RIDEREVURquadrupendix();
void RIDEREVURfile2upc();
void RIDEREVURtxt2new();
void RIDEREVURcountlines();
void RIDEREVURmore();
void RIDEREVURmore2();
void RIDEREVURcfolder();
void RIDEREVURtohtml();

// Matrix files.
void RIDEREVURpm2file();
void RIDEREVURfile2pm();
void RIDEREVURpm2filenum();
void RIDEREVURfilenum2pm();
