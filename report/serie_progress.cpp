#include "report/serie_progress.h"

#include <algorithm>

namespace zvarne::report {

std::string SerieProgress(const engine::SessionStore& store, const engine::RunStatus& serie,
                          const TextTranslator& say) {
    const std::int32_t current = store.currentSerie.load();
    const std::int32_t total = serie.testLimit.load();
    if (current < 0 || current >= engine::kMaxSeries || total <= 0) return {};
    const std::int32_t finished = store.series[static_cast<std::size_t>(current)].testCount.load();
    return FillIn(say("Report", ZVARNE_TRANSLATE_NOOP("Report", "Test %1 of %2")),
                  {std::to_string(std::clamp(finished + 1, 1, total)), std::to_string(total)});
}

}  // namespace zvarne::report
