#include "app/command_line.h"

#include <QCommandLineParser>

#include <cstdio>
#include <cstring>

namespace zvarne::app {

std::optional<CommandLineRequest> ParseCommandLine(const QStringList& arguments, int& exitCode) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Fencing reaction trainer"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption simulate(QStringLiteral("simulate"),
                                      QStringLiteral("Run on the simulated trainer instead of the attached one."));
    parser.addOption(simulate);
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("The folder for sessions and exports instead of the default."),
                                     QStringLiteral("DIR"));
    parser.addOption(dataDir);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A data file (.vrn) to open, or a protocol file (.vrnprt) to use."),
                                 QStringLiteral("[FILE]"));
    exitCode = 1;
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        // Under the program's name, not the path it was started by (the manual page is made from this).
        QString help = parser.helpText();
        if (!arguments.isEmpty()) help.replace(arguments.first() + QLatin1Char(' '), QStringLiteral("zvarne "));
        std::fprintf(stdout, "%s", qPrintable(help));
        exitCode = 0;
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::fprintf(stdout, "zvarne %s\n", ZVARNE_VERSION);
        exitCode = 0;
        return std::nullopt;
    }
    if (parser.positionalArguments().size() > 1) {
        std::fprintf(stderr, "zvarne: one FILE at most\n");
        return std::nullopt;
    }
    CommandLineRequest request;
    request.simulate = parser.isSet(simulate);
    request.dataFolder = parser.value(dataDir).toStdString();
    if (!parser.positionalArguments().isEmpty()) request.file = parser.positionalArguments().first().toStdString();
    exitCode = 0;
    return request;
}

bool AsksForHelpOrVersion(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0) return true;
        }
    }
    return false;
}

}  // namespace zvarne::app
