#pragma once
// Texts that come from files, the database or the system reach the terminal
// as something to read, never as something the terminal obeys: a name cannot
// retitle the window, move the cursor or fake a line of its own, and a tab in
// it cannot shift the columns of a listing.

#include <string>
#include <string_view>

namespace zvarne::text {

// Control characters (C0, DEL and C1) as \t, \n, \r, \e or \xNN, a backslash
// as \\, and each byte that is not UTF-8 as \xNN; everything else as it is.
[[nodiscard]] std::string TerminalText(std::string_view text);

// A message of several lines as one: its line breaks (a run of them) become ": ".
[[nodiscard]] std::string OneLine(std::string_view text);

}  // namespace zvarne::text
