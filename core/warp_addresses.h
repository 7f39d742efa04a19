// Word inspection and the warp-address words.
#pragma once

void RIDEREVURwarpaddress();
void RIDEREVURgetfuncnum();
void RIDEREVURfuncnum2warpaddress();
void RIDEREVURzeveroonnect();
void RIDEREVURsetwarpaddress();
void RIDEREVURuncomputer();
