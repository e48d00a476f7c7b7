#pragma once
// GBK lives only at the edges (files, wire protocols); inside, text is UTF-8.
// Rules that count bytes use the width helpers so a cut never splits a character.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// UTF-8 to GBK. A character GBK cannot hold becomes '?' and the loss is
// reported (problem_report.h).
std::string toGbk(std::string_view utf8);
// The same without the report: lost tells how many characters became '?'. For
// the one writer that must not report to itself, the log.
std::string toGbk(std::string_view utf8, std::size_t& lost);
// GBK to UTF-8. A byte sequence that is not GBK becomes '?' and is reported.
// Table-driven (gbk_decoder.cpp, with gbkSequenceLength), built once from
// the system's converter.
std::string fromGbk(std::string_view gbk);
// The same into utf8, replacing its text and reusing its storage, so text read
// again into the same strings allocates nothing. gbk must not lie inside utf8.
void fromGbk(std::string_view gbk, std::string& utf8);
// GBK bytes from outside quoted in a message (a log line, an error text): the
// characters as UTF-8, and every byte that is no text (a control byte, a
// sequence GBK does not hold) as "\xNN", so the reader sees what came.
// Nothing is reported: the bytes are the message's subject, not a loss.
std::string quotedGbk(std::string_view gbk);

// Width of UTF-8 text in GBK bytes, the size toGbk gives it: 1 for ASCII, the
// euro sign and a character GBK cannot hold (it becomes '?'), 2 for the rest.
std::size_t gbkWidth(std::string_view utf8);
// Longest prefix of the UTF-8 text whose GBK width is at most maxBytes,
// never ending inside a character.
std::string gbkCut(std::string_view utf8, std::size_t maxBytes);
// Byte length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t utf8SequenceLength(unsigned char lead);
// Byte length of the GBK character that starts the GBK bytes: 2 for a lead and
// trail byte, else 1 (0 for no bytes).
std::size_t gbkSequenceLength(std::string_view gbk);

// ASCII-only case mapping and comparison; other bytes pass unchanged, as the
// system's names and keys are compared.
std::string asciiUpper(std::string_view text);
std::string asciiLower(std::string_view text);
bool sameTextAscii(std::string_view a, std::string_view b);
int compareTextAscii(std::string_view a, std::string_view b);

}  // namespace platform
