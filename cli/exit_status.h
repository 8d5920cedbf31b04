#pragma once
// zvarne-cli's exit statuses, all in one place. 0 is success everywhere; the
// meaning of 1 and 3 depends on the command, as its --help line says.

namespace zvarne::cli {

// A command line the command does not accept, or a file it cannot use.
inline constexpr int kBadUsage = 2;
// Standard output did not take what the command printed (a full disk, a closed
// pipe); the program says why when it ends.
inline constexpr int kOutputFailed = 2;

// The trainer cannot be reached or fails during the command.
inline constexpr int kTrainerProblem = 3;
// A command ended early by Ctrl-C: 128 + SIGINT, as a shell reports a program
// that the signal ended (main gives 128 + the signal that really came).
inline constexpr int kInterrupted = 130;

// reevaluate: a stored result differs from its trace judged again.
inline constexpr int kSomeDiffer = 1;
// club, subjects --database: the club's server cannot be reached or refused.
inline constexpr int kServerProblem = 1;
// club push: some sessions still wait.
inline constexpr int kNotAllSent = 1;
// run --database, recover --database: saved, but no copy of it waits for the club.
inline constexpr int kClubNotKept = 1;
// recover: there is no journal.
inline constexpr int kNothingToRecover = 1;
// recover: written, but damaged frames of the journal are missing.
inline constexpr int kPartlyRecovered = 3;

}  // namespace zvarne::cli
