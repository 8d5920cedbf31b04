#pragma once
// A PostgreSQL server of the test's own, made by scripts/club-server.sh in a
// fresh temporary folder: it listens only on a socket in that folder, holds
// the club schema, and is stopped and removed at the end. Without the server
// programs it says what to install; the tests then fail, never skip.

#include <stdlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "club/club_schema.h"
#include "club/pg_connection.h"

namespace zvarne::testing {

class ClubServer {
public:
    ClubServer() {
        char folder[] = "/tmp/zvpg-XXXXXX";  // short: a socket's path has at most 107 bytes
        if (mkdtemp(folder) == nullptr) {
            problem_ = "cannot make a temporary folder";
            return;
        }
        folder_ = folder;
        if (!start()) return;
        club::PgConnection coach;
        if (!coach.open(coachUrl_)) {
            problem_ = "the test server does not answer: " + coach.lastError();
            return;
        }
        const club::SchemaInit init = club::InitClubSchema(coach);
        if (!init.ok()) problem_ = init.problem;
    }
    ~ClubServer() {
        if (folder_.empty()) return;
        stop();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    ClubServer(const ClubServer&) = delete;
    ClubServer& operator=(const ClubServer&) = delete;

    // Empty when the server runs with the schema; otherwise why not.
    [[nodiscard]] const std::string& problem() const { return problem_; }
    [[nodiscard]] const std::string& coachUrl() const { return coachUrl_; }
    [[nodiscard]] const std::string& stationUrl() const { return stationUrl_; }
    [[nodiscard]] const std::string& webUrl() const { return webUrl_; }

    // Starts it (again), with the data it had.
    bool start() {
        std::string output;
        if (!script("", output)) return false;
        const auto urlAfter = [&output](const std::string& label) {
            const auto at = output.find(label);
            if (at == std::string::npos) return std::string();
            const auto begin = output.find_first_not_of(' ', at + label.size());
            return output.substr(begin, output.find('\n', begin) - begin);
        };
        coachUrl_ = urlAfter("coach:");
        stationUrl_ = urlAfter("station:");
        webUrl_ = urlAfter("web:");
        if (coachUrl_.empty() || stationUrl_.empty() || webUrl_.empty())
            problem_ = "scripts/club-server.sh printed no URL: " + output;
        return problem_.empty();
    }
    void stop() {
        std::string output;
        (void)script("stop", output);
    }

private:
    bool script(const std::string& action, std::string& output) {
        const std::string command =
            std::string(ZVARNE_SOURCE_DIR) + "/scripts/club-server.sh '" + folder_ + "' " + action + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) {
            problem_ = "cannot run scripts/club-server.sh";
            return false;
        }
        std::array<char, 512> chunk{};
        while (std::fgets(chunk.data(), chunk.size(), pipe) != nullptr) output += chunk.data();
        const int status = pclose(pipe);
        if (status != 0) problem_ = "scripts/club-server.sh " + action + " failed: " + output;
        return status == 0;
    }

    std::string folder_;
    std::string coachUrl_;
    std::string stationUrl_;
    std::string webUrl_;
    std::string problem_;
};

}  // namespace zvarne::testing
