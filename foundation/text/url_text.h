#pragma once
// Text routines of the online services that strings and value lists share.

// Decodes every "%hh" (two hex digits, either case) in place into the byte it names;
// anything else, '+' included, stays. Returns text.
char* URLDecodeInPlace(char* text);
// Replaces every byte from by to, in place.
void ReplaceChar(char* text, char from, char to);
