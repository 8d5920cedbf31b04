// The web view under load: zvarne-web on loopback serves a club of 10 000
// sessions (or --club-sessions=N) on a PostgreSQL server of the benchmark's
// own, and wrk keeps 200 signed-in connections busy for 30 s (or
// --seconds=S) with a mix of ranking, subject and session pages. Prints
// wrk's figures (requests per second, latency percentiles) and the server's
// peak memory.
//
//   web_load ZVARNE_WEB [--club-sessions=N] [--seconds=S] [--connections=C] [--mix=all|ranking|subject|session]

#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "club/club_database.h"
#include "club/web_accounts.h"
#include "club_fill.h"
#include "tests/support/club_server.h"
#include "web/http_parts.h"

extern char** environ;

namespace {

using namespace zvarne;

std::string Option(const std::vector<std::string>& arguments, const std::string& name, const std::string& fallback) {
    for (const std::string& a : arguments)
        if (a.rfind(name + "=", 0) == 0) return a.substr(name.size() + 1);
    return fallback;
}

// Runs a program with its standard output into a pipe; its pid and the pipe's reading end.
pid_t Spawn(const std::vector<std::string>& words, int& output) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    output = pipeEnds[0];
    return pid;
}

std::string ReadLine(int fd) {
    std::string line;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

std::string ReadAll(int fd) {
    std::string all;
    char chunk[4096];
    for (ssize_t n; (n = read(fd, chunk, sizeof chunk)) > 0;) all.append(chunk, static_cast<std::size_t>(n));
    return all;
}

// The peak resident memory of a process, as the kernel counts it ("VmHWM:  12345 kB").
std::string PeakMemory(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return line.substr(6);
    return "unknown";
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty() || arguments[0].rfind("--", 0) == 0) {
        std::cerr << "usage: web_load ZVARNE_WEB [--club-sessions=N] [--seconds=S] [--connections=C] "
                     "[--mix=all|ranking|subject|session]\n";
        return 2;
    }
    const long sessions = std::stol(Option(arguments, "--club-sessions", "10000"));
    const std::string seconds = Option(arguments, "--seconds", "30");
    const std::string connections = Option(arguments, "--connections", "200");
    // all: the mix; ranking, subject or session: that page alone.
    const std::string mix = Option(arguments, "--mix", "all");
    const std::string only = mix == "ranking" ? "0" : mix == "subject" ? "1" : mix == "session" ? "2" : "n % 3";

    testing::ClubServer server;
    std::string why;
    if (!server.problem().empty() || !bench::FillClub(server, sessions, why)) {
        std::cerr << "web_load: cannot make the club: " << server.problem() << why << '\n';
        return 1;
    }
    {
        club::ClubDatabase coach;
        if (!coach.open(server.coachUrl()) || !club::WebAccounts(coach).add("coach", "load test password", {})) {
            std::cerr << "web_load: cannot add the coach's web account\n";
            return 1;
        }
    }
    int output = -1;
    const pid_t web = Spawn({arguments[0], "--database", server.webUrl(), "--listen", "127.0.0.1:0"}, output);
    const std::string listening = ReadLine(output);
    const std::size_t colon = listening.rfind(':');
    if (web < 0 || listening.rfind("listening on http://", 0) != 0 || colon == std::string::npos) {
        std::cerr << "web_load: zvarne-web did not start: " << listening << '\n';
        return 1;
    }
    const int port = std::stoi(listening.substr(colon + 1));

    // One sign-in for every connection, as tabs of one browser share it.
    httplib::Client client("127.0.0.1", port);
    auto form = client.Get("/sign-in");
    const std::string token =
        form ? web::CookieValue(form->get_header_value("Set-Cookie"), web::kFormCookie).value_or("") : "";
    auto in =
        client.Post("/sign-in", {{"Cookie", std::string(web::kFormCookie) + "=" + token}},
                    httplib::Params{{"name", "coach"}, {"password", "load test password"}, {"form_token", token}});
    const std::string session =
        in ? web::CookieValue(in->get_header_value("Set-Cookie"), web::kSessionCookie).value_or("") : "";
    if (session.empty()) {
        std::cerr << "web_load: cannot sign in\n";
        kill(web, SIGTERM);
        return 1;
    }

    // The mix: every third request a ranking (all time or a month), then a subject's page, then a session's.
    const long subjects = std::max(1L, sessions / 50);
    const std::string script = "/tmp/zvarne-web-load-" + std::to_string(getpid()) + ".lua";
    std::ofstream(script)
        << "local n = 0\n"
           "request = function()\n"
           "  n = n + 1\n"
           "  local k = "
        << only
        << "\n"
           "  local path\n"
           "  if k == 0 then\n"
           "    if n % 2 == 0 then path = '/ranking' else path = '/ranking?since=2026-06-01&until=2026-06-30' end\n"
           "  elseif k == 1 then path = '/subjects/' .. (1 + n % "
        << subjects
        << ")\n"
           "  else path = '/sessions/' .. (1 + (n * 7919) % "
        << sessions
        << ") end\n"
           "  return wrk.format('GET', path, {['Cookie'] = 'zvarne_session="
        << session << "'})\nend\n";
    int wrkOutput = -1;
    const pid_t wrk = Spawn({"wrk", "-t2", "-c" + connections, "-d" + seconds + "s", "--timeout", "10s", "--latency",
                             "-s", script, "http://127.0.0.1:" + std::to_string(port) + "/"},
                            wrkOutput);
    const std::string report = wrk > 0 ? ReadAll(wrkOutput) : std::string();
    int wrkStatus = 0;
    if (wrk > 0) waitpid(wrk, &wrkStatus, 0);
    std::remove(script.c_str());
    const std::string peak = PeakMemory(web);
    kill(web, SIGTERM);
    int webStatus = 0;
    waitpid(web, &webStatus, 0);
    if (wrk <= 0 || !WIFEXITED(wrkStatus) || WEXITSTATUS(wrkStatus) != 0) {
        std::cerr << "web_load: wrk did not run (Debian's wrk package)\n" << report;
        return 1;
    }
    std::cout << "zvarne-web on a club of " << sessions << " sessions, " << connections << " signed-in connections for "
              << seconds << " s (ranking, subject and session pages):\n"
              << report << "zvarne-web peak memory (VmHWM):" << peak << '\n'
              << "zvarne-web stopped " << (WIFEXITED(webStatus) && WEXITSTATUS(webStatus) == 0 ? "cleanly" : "badly")
              << '\n';
    return 0;
}
