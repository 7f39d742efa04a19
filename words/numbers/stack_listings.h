// Listings of the five stacks and the pop-print words.
#pragma once

// The key that `lookstk` read last.
extern int ch14;

void RIDEREVURstk();
void RIDEREVURrichstk();
void RIDEREVURsimplestk();
void RIDEREVURvarstk();
void RIDEREVURreturnstk();
void RIDEREVURlookstk();
// The integer and variable stacks in rows of 11, the top item first.
void printsimplestk();
void printvarstk();

void RIDEREVURpop();
void RIDEREVUR_signleftparen();
void RIDEREVURpops();
void RIDEREVURspop();
void RIDEREVURspops();
void RIDEREVUR_signleftparen_s();
void RIDEREVUR_signleftparen_lns();
void RIDEREVUR_signleftparen_v();
void RIDEREVUR_signleftparen_lnv();
void RIDEREVUR_signleftparen_r();
void RIDEREVUR_signleftparen_lnr();
