#pragma once
// Comma-separated text as RFC 4180 has it: a field holding a comma, a
// double quote or a line break is put in double quotes, its quotes doubled;
// records end with CR LF.

#include <string>
#include <string_view>
#include <vector>

namespace zvarne::text {

[[nodiscard]] std::string CsvField(std::string_view text);
// One record: the fields joined by commas, then CR LF.
[[nodiscard]] std::string CsvRecord(const std::vector<std::string>& fields);

}  // namespace zvarne::text
