#pragma once
// Texts of web addresses: recognising them, the escapes a value or a whole address needs,
// and which addresses may be handed to the system to open.
#include <cstddef>
#include <string>

// Whether a text looks like an address: "://" among its first 10 characters, or one of
// WWW, MAILTO, NEWS, TELNET, HTTP, FTP, FILE there in any letter case.
bool LooksLikeURLText(const std::string& text);

// Whether the address starts with "http://" or "https://", in any letter case.
bool IsWebAddress(const std::string& address);

// The only addresses the program hands on to be opened: absolute http and https addresses
// with a host, and mailto addresses, without control characters or quotes. Whatever else a
// template, plug-in, clipboard or list supplies could name a program or a local file.
bool IsOpenableURL(const std::string& address);

// The address with the blank, < > # { } | \ ^ ~ [ ] and the grave accent written as "%" and
// two hex digits, and bytes above 127 too; "%" stays.
std::string EscapeAddress(const std::string& address);

// A value to stand in an address: as EscapeAddress, and "%" ; / ? : @ = & escaped as well.
std::string EscapeAddressValue(const std::string& value);

// The address with every byte but letters, digits and "-._" written as "%" and two hex
// digits: safe as one value inside an address.
std::string EscapeURLValue(const unsigned char* bytes, size_t length);

// Replaces the first occurrence of the token by the value escaped with EscapeAddressValue;
// false when the token is not there (the text is then unchanged).
bool ReplaceToken(const std::string& token, const std::string& value, std::string& text);
