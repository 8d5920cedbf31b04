// The statistics as JSON, read back by a JSON parser.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <memory>

#include "cli/stats_command.h"
#include "report/statistics_json.h"

namespace zvarne::cli {
namespace {

TEST(StatsJson, ParsesWithTheKeysAndNullsItPromises) {
    auto store = std::make_unique<engine::SessionStore>();
    store->currentSerie = 1;
    store->series[0].assignment = "quote \" backslash \\ tab \t bell \x07 broken \xE9 end";
    store->series[0].tests[0] = {250, 410, 7, 1, 0};
    store->series[0].tests[1] = {0, 0, 0, 12, 0};
    store->series[0].testCount = 2;
    store->series[1].tests[0] = {300, 500, 3, 2, 0};
    store->series[1].tests[1] = {200, 300, 5, 2, 0};
    store->series[1].testCount = 2;

    const std::string json = report::StatisticsJson(report::ComputeStatistics(*store));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << json;
    const QJsonArray series = document.object().value(QStringLiteral("series")).toArray();
    ASSERT_EQ(series.size(), 2);

    const QJsonObject first = series[0].toObject();
    EXPECT_EQ(first.value(QStringLiteral("serie")).toInt(), 1) << "counted from 1";
    EXPECT_EQ(first.value(QStringLiteral("assignment")).toString(),
              QString::fromUtf8("quote \" backslash \\ tab \t bell \x07 broken \xEF\xBF\xBD end"));
    EXPECT_EQ(first.value(QStringLiteral("tests")).toInt(), 2);
    EXPECT_EQ(first.value(QStringLiteral("wrong_action")).toInt(), 1);
    const QJsonObject reaction = first.value(QStringLiteral("reaction_ms")).toObject();
    EXPECT_EQ(reaction.value(QStringLiteral("n")).toInt(), 1);
    EXPECT_EQ(reaction.value(QStringLiteral("mean")).toDouble(), 250.0);
    EXPECT_TRUE(reaction.value(QStringLiteral("sd")).isNull()) << "no sd of one value";
    EXPECT_TRUE(reaction.value(QStringLiteral("cv")).isNull());
    EXPECT_EQ(first.value(QStringLiteral("hit_value_mean")).toDouble(), 7.0);

    const QJsonObject session = document.object().value(QStringLiteral("session")).toObject();
    EXPECT_FALSE(session.contains(QStringLiteral("serie")));
    EXPECT_EQ(session.value(QStringLiteral("tests")).toInt(), 4);
    EXPECT_EQ(session.value(QStringLiteral("total_ms")).toObject().value(QStringLiteral("median")).toDouble(), 410.0);
    const QJsonObject bounce =
        session.value(QStringLiteral("by_stimulus")).toObject().value(QStringLiteral("bounce_and_lunge")).toObject();
    EXPECT_EQ(bounce.value(QStringLiteral("reaction_ms")).toObject().value(QStringLiteral("mean")).toDouble(), 250.0);
    EXPECT_EQ(bounce.value(QStringLiteral("wrong_action")).toInt(), 1);
}

}  // namespace
}  // namespace zvarne::cli
