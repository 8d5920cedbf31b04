#include "report/column_sets.h"

#include <array>

#include "base/translation.h"

namespace zvarne::report {
namespace {

constexpr std::array kResponseColumns = {
    Column{ZVARNE_TRANSLATE_NOOP("Report", "No\n(#)"), 90, 160, false},
    Column{ZVARNE_TRANSLATE_NOOP("Report", "Reaction time\n(ms)"), 150, 360, true},
    Column{ZVARNE_TRANSLATE_NOOP("Report", "Total time\n(ms)"), 120, 320, false},
    Column{ZVARNE_TRANSLATE_NOOP("Report", "Hit value\n(#)"), 90, 280, false},
    Column{ZVARNE_TRANSLATE_NOOP("Report", "Generated\n "), 130, 290, false},
    Column{ZVARNE_TRANSLATE_NOOP("Report", "Attempt correctness\n(OK/False)"), 120, 390, false},
};

constexpr std::array kSerieColumns = {
    Column{ZVARNE_TRANSLATE_NOOP("Report", "Test No\n(#)"), 120, 160, false},
    Column{ZVARNE_TRANSLATE_NOOP("Report", "Assigment\n "), 140, 360, true},
    Column{ZVARNE_TRANSLATE_NOOP("Report", "Reaction time\n(ms)"), 150, 360, false},
    Column{ZVARNE_TRANSLATE_NOOP("Report", "Total time\n(ms)"), 120, 320, false},
    Column{ZVARNE_TRANSLATE_NOOP("Report", "Hit value\n(#)"), 120, 320, false},
};

}  // namespace

std::span<const Column> ResponseColumns() { return kResponseColumns; }
std::span<const Column> SerieColumns() { return kSerieColumns; }

}  // namespace zvarne::report
