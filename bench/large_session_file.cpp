// Writes the largest session a data file can hold for the export benchmark:
// 20 series of 1200 tests, with a subject name and assignments as long as
// asked. Usage: large_session_file OUT.vrn NAME_BYTES ASSIGNMENT_BYTES

#include <cstdlib>
#include <iostream>
#include <string>

#include "files/data_file.h"

int main(int argc, char* argv[]) {
    using namespace zvarne;
    if (argc != 4) {
        std::cerr << "usage: large_session_file OUT.vrn NAME_BYTES ASSIGNMENT_BYTES\n";
        return 2;
    }
    const auto nameBytes = static_cast<std::size_t>(std::strtoul(argv[2], nullptr, 10));
    const auto assignmentBytes = static_cast<std::size_t>(std::strtoul(argv[3], nullptr, 10));
    files::SessionData session;
    session.setupName = "Custom";
    // Commas and quotes, so that every field of the table must be quoted.
    session.subject.name = std::string(nameBytes, 'n');
    for (std::size_t i = 0; i < nameBytes; i += 97) session.subject.name[i] = i % 2 == 0 ? ',' : '"';
    for (int s = 0; s < engine::kMaxSeries; ++s) {
        files::SerieData serie;
        serie.assignment = std::string(assignmentBytes, 'a');
        for (std::size_t i = 0; i < assignmentBytes; i += 89) serie.assignment[i] = ',';
        for (int t = 0; t < engine::kMaxTests; ++t) serie.tests.push_back({200 + t % 100, 300, 5, 1 + t % 2, 0});
        session.series.push_back(std::move(serie));
    }
    const Status written = files::WriteDataFile(argv[1], session);
    if (!written.ok()) {
        std::cerr << written.error() << '\n';
        return 1;
    }
    return 0;
}
