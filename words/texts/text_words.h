// The text words of the main stack: filters, case and builders; characters,
// substrings and searches; comparisons and truth values.
#pragma once

// Character-class filters ( t -- t' )
void RIDEREVURextractnumber();
void RIDEREVURextractletters();
void RIDEREVURkeepletters();
void RIDEREVURkeepdigitsletters();
void RIDEREVURkeepdigitslettersalpha();
void RIDEREVURfilterspecchars();
void RIDEREVURextractnumberstuff();
void RIDEREVURremovedot();
// Blank, order and control-character filters
void RIDEREVURrmbl();
void RIDEREVURrmblupc();
void RIDEREVURrmbl2();
void RIDEREVURrmbl2upc();
void RIDEREVURleftadjust();
void RIDEREVURreverse();
void RIDEREVURtostandardspace();
// Case, slash and code words, in place
void RIDEREVURuppercase();
void RIDEREVURlowercase();
void RIDEREVURbothup();
void RIDEREVURthreeup();
void RIDEREVURfourup();
void RIDEREVURgetbslashes();
void RIDEREVURgetfslashes();
void RIDEREVURaddcase();
void RIDEREVURupc();
void RIDEREVURlpc();
// Builders
void RIDEREVURconcat();
void RIDEREVURmakebl();
void RIDEREVURalignr();
void RIDEREVURsetmaxlen();
void RIDEREVURrmsuffix();
void RIDEREVURfixsuffix();
void RIDEREVURhex2dec();

// Characters and codes
void RIDEREVURch();
void RIDEREVURchn();
void RIDEREVURfromch();
void RIDEREVURgetascii();
void RIDEREVURascii();
void RIDEREVURtoch();
void RIDEREVURintoch();
void RIDEREVURcodes();
void RIDEREVURshowcodes();
// Measures
void RIDEREVURlength();
void RIDEREVURtolen();
void RIDEREVURcountwords();
// Code arithmetic ( a b -- c )
void RIDEREVURaddcodes();
void RIDEREVURsubcodes();
void RIDEREVURmulcodes();
void RIDEREVURdivcodes();
// Substrings
void RIDEREVURsubstr();
void RIDEREVURdell();
void RIDEREVURinsert();
void RIDEREVURoverwrite();
// Searches
void RIDEREVURfinl();
void RIDEREVURrepl();

// Comparisons ( a b -- f )
void RIDEREVURtxtequal();
void RIDEREVURnot_txtequal();
void RIDEREVURcfequal();
void RIDEREVURnot_cfequal();
void RIDEREVURtxtequal_spfree();
void RIDEREVURnot_txtequal_spfree();
void RIDEREVURcfequal_spfree();
void RIDEREVURnot_cfequal_spfree();
void RIDEREVUReq();
void RIDEREVURteq();
void RIDEREVUReqstart();
void RIDEREVURlastchareq();
void RIDEREVURhassuffix();
// Orderings
void RIDEREVURtxtgreater();
void RIDEREVURtxtlessthan();
void RIDEREVURtxtgtorequal();
void RIDEREVURtxtltorequal();
void RIDEREVURtxtcompare();
void RIDEREVURcfgreater();
void RIDEREVURcflessthan();
void RIDEREVURcfgtorequal();
void RIDEREVURcfltorequal();
void RIDEREVURcfcompare();
// Truth values
void RIDEREVURyes();
void RIDEREVURno();
void RIDEREVURnot();
void RIDEREVURand();
void RIDEREVURorr();
void RIDEREVURxor();
void RIDEREVURtripleand();
void RIDEREVURtripleorr();
