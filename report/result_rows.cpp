#include "report/result_rows.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/action_code.h"

namespace zvarne::report {
namespace {

constexpr std::size_t kResponseColumnCount = 6;
constexpr std::size_t kSerieColumnCount = 5;
constexpr float kNoMean = 9999;

template <typename Value>
std::string format(const char* pattern, Value value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string integer(std::int64_t value) { return format("%13lld", static_cast<long long>(value)); }
std::string twoDecimals(double value) { return format("%13.2f", value); }
std::string oneDecimal(double value) { return format("%13.1f", value); }

// Sums over the tests that count for the means: correct, and not a correct No-reaction.
struct Sums {
    std::int64_t reactionTime = 0;
    std::int64_t totalTime = 0;
    std::int64_t hitValue = 0;
    std::int64_t count = 0;

    void add(const engine::TestRecord& test) {
        if (!engine::IsCorrectAnswer(test.actionCode) || test.actionCode == 0) return;
        reactionTime += test.reactionTime;
        totalTime += test.totalTime;
        hitValue += test.hitValue;
        ++count;
    }
    [[nodiscard]] double mean(std::int64_t sum) const { return static_cast<double>(sum) / static_cast<double>(count); }
};

Sums sumsOf(const engine::Serie& serie, std::int32_t testCount) {
    Sums sums;
    for (std::int32_t i = 0; i < testCount; ++i) sums.add(serie.tests[static_cast<std::size_t>(i)]);
    return sums;
}

std::int32_t finishedTests(const engine::Serie& serie) {
    return std::clamp(serie.testCount.load(std::memory_order_acquire), 0, engine::kMaxTests);
}

int lastSerie(const engine::SessionStore& store) { return std::min(store.currentSerie.load(), engine::kMaxSeries - 1); }

}  // namespace

std::string ActionName(std::int32_t actionCode) {
    static const char* const kNames[10] = {ZVARNE_TRANSLATE_NOOP("Report", " No reaction "),
                                           ZVARNE_TRANSLATE_NOOP("Report", " Lunge "),
                                           ZVARNE_TRANSLATE_NOOP("Report", "Bounce and Lunge"),
                                           " xxxx ",
                                           " xxxx",
                                           "xxx",
                                           " xxxx ",
                                           " xxxx",
                                           "xxx",
                                           " xxxx "};
    const std::int32_t index = engine::ExpectedAction(actionCode);
    return index >= 0 ? kNames[index] : " xxxx ";  // a file may bring a negative code
}

std::vector<Row> ResponseListRows(const engine::SessionStore& store, int serieIndex) {
    std::vector<Row> rows;
    if (serieIndex < 0 || serieIndex >= engine::kMaxSeries) return rows;
    const engine::Serie& serie = store.series[static_cast<std::size_t>(serieIndex)];
    const std::int32_t count = finishedTests(serie);
    for (std::int32_t i = 0; i < count; ++i) {
        const engine::TestRecord& test = serie.tests[static_cast<std::size_t>(i)];
        rows.push_back({integer(i + 1), integer(test.reactionTime), integer(test.totalTime), integer(test.hitValue),
                        ActionName(test.actionCode),
                        engine::IsCorrectAnswer(test.actionCode) ? kCorrectText : kFalseText});
    }
    const Sums sums = sumsOf(serie, count);
    Row blank(kResponseColumnCount);
    blank[0] = " ";
    rows.push_back(blank);
    Row total(kResponseColumnCount);
    total[0] = ZVARNE_TRANSLATE_NOOP("Report", " total: ");
    if (sums.count > 0) {
        total[1] = twoDecimals(sums.mean(sums.reactionTime));
        total[2] = twoDecimals(sums.mean(sums.totalTime));
        total[3] = oneDecimal(sums.mean(sums.hitValue));
    } else {
        total[1] = kNoCorrectReaction;
    }
    rows.push_back(total);
    return rows;
}

std::vector<Row> SerieReportRows(const engine::SessionStore& store, SerieMeans& means) {
    std::vector<Row> rows;
    for (int s = 0; s <= lastSerie(store); ++s) {
        const engine::Serie& serie = store.series[static_cast<std::size_t>(s)];
        const Sums sums = sumsOf(serie, finishedTests(serie));
        Row row(kSerieColumnCount);
        row[0] = integer(s + 1);
        row[1] = serie.assignment;
        if (sums.count > 0) {
            const double reaction = sums.mean(sums.reactionTime);
            const double total = sums.mean(sums.totalTime);
            row[2] = twoDecimals(reaction);
            row[3] = twoDecimals(total);
            row[4] = oneDecimal(sums.mean(sums.hitValue));
            means[static_cast<std::size_t>(s)] = {static_cast<float>(reaction), static_cast<float>(total)};
        } else {
            row[2] = kNoCorrectReaction;
            means[static_cast<std::size_t>(s)] = {kNoMean, kNoMean};
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<Row> SortedSerieReportRows(const engine::SessionStore& store, const SerieMeans& means, int key) {
    const int last = lastSerie(store);
    std::vector<float> keys;
    std::vector<int> order;
    for (int s = 0; s <= last; ++s) {
        const SerieMean& mean = means[static_cast<std::size_t>(s)];
        keys.push_back(key == 0 ? mean.reactionTime : mean.totalTime);
        order.push_back(s);
    }
    // An exchange sort, so that equal keys end up in the order users know from the printed reports.
    for (std::size_t a = 0; a + 1 < keys.size(); ++a) {
        for (std::size_t b = a + 1; b < keys.size(); ++b) {
            if (keys[b] < keys[a]) {
                std::swap(keys[a], keys[b]);
                std::swap(order[a], order[b]);
            }
        }
    }
    std::vector<Row> rows;
    for (int s : order) {
        const SerieMean& mean = means[static_cast<std::size_t>(s)];
        Row row(kSerieColumnCount);
        row[0] = integer(s + 1);
        row[1] = store.series[static_cast<std::size_t>(s)].assignment;
        row[2] = twoDecimals(mean.reactionTime);
        row[3] = twoDecimals(mean.totalTime);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace zvarne::report
