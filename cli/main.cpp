// zvarne-cli: the trainer's engine from the command line.

#include <atomic>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/data_commands.h"
#include "cli/replay_command.h"
#include "cli/report_file_commands.h"
#include "cli/run_command.h"
#include "cli/schedule_command.h"
#include "cli/stats_command.h"
#include "cli/subjects_command.h"
#include "cli/trainer_commands.h"

#ifdef ZVARNE_CLI_PRINTS
#include <QGuiApplication>

#include "printing/report_pdf.h"
#endif

namespace {

std::atomic<bool> interrupted{false};
std::atomic<int> interruptSignal{0};

extern "C" void onInterrupt(int signal) {
    interruptSignal.store(signal);
    interrupted.store(true);
}

// Commands that end early on Ctrl-C (SIGINT) or SIGTERM instead of being killed by it.
void catchInterrupts() {
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
}

// An interrupted command reports the signal that ended it as a shell would: 128 + its number.
int interruptedStatus(int status) {
    return status == zvarne::cli::kInterrupted ? 128 + interruptSignal.load() : status;
}

void printUsage(std::ostream& out) {
    out << "Usage: zvarne-cli COMMAND [ARGS]\n"
           "The fencing reaction trainer's engine from the command line: run series on the trainer,\n"
           "replay recorded samples, read, export and print data files, keep the subject database.\n"
           "\n"
           "Commands:\n"
           "  replay --schedule DELAY:ACTION[,DELAY:ACTION...] [--foil] FILE\n"
           "      evaluate a recorded sample stream (FILE, or - for standard input)\n"
           "  schedule [--config FILE] [--protocol FILE] [--count N] [--series K]\n"
           "      print the schedules of K consecutive series: serie test delayMs action\n"
           "  run [--simulate[=virtual]] [--seed S] [--series K] [--protocol FILE | --count N] [--foil]\n"
           "    [--save FILE.vrn [--subject ID]] [--data-dir DIR]\n"
           "      run a session of K series and print its response lists and serie report;\n"
           "      Ctrl-C stops the running serie and still prints them (status 130);\n"
           "      --save writes the session as a data file, journaling it while it runs\n"
           "  dump FILE.vrn\n"
           "      print a data file: setup, subject, start, its series and serie report\n"
           "  export FILE.vrn [--report R] [--serie N] -o OUT.xml\n"
           "      write one report of a data file as an XML spreadsheet, as \"Export xml\" does;\n"
           "      R is response (the default), serie, sorted-reaction or sorted-total; N counts from 1\n"
           "  export --csv FILE.vrn -o OUT.csv\n"
           "      write every test of a data file as a tidy table (one line per test, UTF-8, RFC 4180)\n"
           "  stats FILE.vrn\n"
           "      print the statistics of each serie and of the session as one JSON object\n"
           "  print FILE.vrn [--report R] [--serie N] -o OUT.pdf\n"
           "      write one report of a data file as its printed pages (A4) in a PDF file\n"
           "  recover [--data-dir DIR] -o FILE.vrn\n"
           "      write the unsaved session of the journal as a data file (status 1: none)\n"
           "  subjects list | add --name NAME [--sex 0|1] [--age N] [--weight N] [--comment1 T] [--comment2 T]\n"
           "    | edit ID [the same options] | remove ID | sessions ID [--data-dir DIR]\n"
           "      the subject database: one subject a line (ID, name, sex, age, weight), or a subject's sessions\n"
           "  devices [--simulate]\n"
           "      list the attached bridges: index, description, device path\n"
           "  record [--simulate] --seconds N FILE\n"
           "      capture the trainer's raw sample stream for N seconds, at most 86400 (24 hours);\n"
           "      Ctrl-C ends it early, keeping what was captured (status 130)\n"
           "  monitor [--simulate] [--foil] [--seconds N]\n"
           "      show the trainer's sensors as they change, until interrupted\n"
           "\n"
           "Options:\n"
           "  -h, --help     print this help and exit\n"
           "  --version      print the version and exit\n";
}

int runPrint(int argc, char* argv[], const std::vector<std::string>& rest) {
#ifdef ZVARNE_CLI_PRINTS
    // The pages need fonts, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return zvarne::cli::RunPrintCommand(rest, zvarne::printing::WriteReportPdf, std::cout, std::cerr);
#else
    (void)argc;
    (void)argv;
    return zvarne::cli::RunPrintCommand(rest, {}, std::cout, std::cerr);
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "-h") {
        printUsage(arguments.empty() ? std::cerr : std::cout);
        return arguments.empty() ? 2 : 0;
    }
    if (arguments[0] == "--version") {
        std::cout << "zvarne-cli " << ZVARNE_VERSION << '\n';
        return 0;
    }
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    const std::string& command = arguments[0];
    if (command == "replay") {
        // Unsynchronised, standard input reports a read error (a folder, a failing device) instead of
        // ending as if the stream were complete.
        std::ios::sync_with_stdio(false);
        return zvarne::cli::RunReplayCommand(rest, std::cin, std::cout, std::cerr);
    }
    if (command == "schedule") return zvarne::cli::RunScheduleCommand(rest, std::cout, std::cerr);
    if (command == "run") {
        catchInterrupts();
        return interruptedStatus(zvarne::cli::RunSessionCommand(rest, interrupted, std::cout, std::cerr));
    }
    if (command == "dump") return zvarne::cli::RunDumpCommand(rest, std::cout, std::cerr);
    if (command == "recover") return zvarne::cli::RunRecoverCommand(rest, std::cout, std::cerr);
    if (command == "export") return zvarne::cli::RunExportCommand(rest, std::cout, std::cerr);
    if (command == "stats") return zvarne::cli::RunStatsCommand(rest, std::cout, std::cerr);
    if (command == "print") return runPrint(argc, argv, rest);
    if (command == "subjects") return zvarne::cli::RunSubjectsCommand(rest, std::cout, std::cerr);
    if (command == "devices") return zvarne::cli::RunDevicesCommand(rest, std::cout, std::cerr);
    if (command == "record") {
        catchInterrupts();
        return interruptedStatus(zvarne::cli::RunRecordCommand(rest, interrupted, std::cout, std::cerr));
    }
    if (command == "monitor") {
        catchInterrupts();
        return zvarne::cli::RunMonitorCommand(rest, interrupted, std::cout, std::cerr);
    }
    std::cerr << "zvarne-cli: unknown command '" << command << "'\n";
    printUsage(std::cerr);
    return 2;
}
