#include "report/column_sets.h"

#include <array>

namespace zvarne::report {
namespace {

constexpr std::array kResponseColumns = {
    Column{"No\n(#)", 90, 160, false},           Column{"Reaction time\n(ms)", 150, 360, true},
    Column{"Total time\n(ms)", 120, 320, false}, Column{"Hit value\n(#)", 90, 280, false},
    Column{"Generated\n ", 130, 290, false},     Column{"Attempt correctness\n(OK/False)", 120, 390, false},
};

constexpr std::array kSerieColumns = {
    Column{"Test No\n(#)", 120, 160, false},        Column{"Assigment\n ", 140, 360, true},
    Column{"Reaction time\n(ms)", 150, 360, false}, Column{"Total time\n(ms)", 120, 320, false},
    Column{"Hit value\n(#)", 120, 320, false},
};

}  // namespace

std::span<const Column> ResponseColumns() { return kResponseColumns; }
std::span<const Column> SerieColumns() { return kSerieColumns; }

}  // namespace zvarne::report
