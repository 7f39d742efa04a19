// The control-flow words, all compile-time: numbered labels, the counted
// loop, the conditional loop, the choice and the trust block.
#pragma once

void RIDEREVURgolabel1_signcolon();
void RIDEREVURgolabel2_signcolon();
void RIDEREVURgolabel3_signcolon();
void RIDEREVURgolabel4_signcolon();
void RIDEREVURgoforward1();
void RIDEREVURgoforward2();
void RIDEREVURgoforward3();
void RIDEREVURgoforward4();
void RIDEREVURgoup1();
void RIDEREVURgoup2();
void RIDEREVURgoup3();
void RIDEREVURgoup4();
void RIDEREVURfor_signslashslash();
void RIDEREVURsignlonglegged_next();
void RIDEREVURonwards_signslashslash();
void RIDEREVUR_signlonglegged_check_signlonglegged();
void RIDEREVUR_signlonglegged_afresh();
void RIDEREVURmaybe_signslashslash();
void RIDEREVURsignlonglegged_or_signlonglegged();
void RIDEREVURsignlonglegged_on();
void RIDEREVURtrust_signslashslash();
void RIDEREVURsignlonglegged_gotonexttrust_signlonglegged();
void RIDEREVURsignlonglegged_newtrust_signlonglegged();
void RIDEREVURsignlonglegged_gototrust();
