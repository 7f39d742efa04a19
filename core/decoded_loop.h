// The performer's fast road: compiled words performed from the decoded form
// of their blocks (core/decoded_code.h).
#pragma once

// Performs the definition whose cell 1 performingaddress is at, as
// startprocedure does on the plain road.
void perform_decoded_word();
