#include "app/club_link.h"

#include <QLabel>
#include <QMetaObject>

#include <chrono>
#include <filesystem>

#include "app/main_frame.h"
#include "app/windows/statistics_window.h"
#include "club/club_database.h"
#include "club/club_import.h"
#include "club/club_subject_store.h"
#include "club/club_sync.h"
#include "control/prompt.h"
#include "control/session/session_state.h"
#include "subjects/sqlite_subject_library.h"
#include "subjects/subject_database.h"
#include "translation/translation.h"

namespace zvarne::app {

using translation::Tr;

namespace {

// "1 session", "3 sessions", as club::Sessions counts them, in the reader's language.
QString sessionsText(int count) {
    return count == 1 ? Tr("Club", "1 session") : Tr("Club", "%n sessions", nullptr, count);
}

std::string bytes(const QString& text) { return text.toStdString(); }

}  // namespace

ClubLink::ClubLink(control::SessionState& session) : session_(session) {}

ClubLink::~ClubLink() { stop(); }

std::unique_ptr<subjects::SqliteSubjectLibrary> ClubLink::makeLibrary(const std::string& url,
                                                                      const std::string& dataFolder,
                                                                      subjects::SubjectChooser* chooser) {
    stop();
    store_.reset();
    url_ = url;
    dataFolder_ = dataFolder;
    if (url_.empty()) return std::make_unique<subjects::SqliteSubjectLibrary>(dataFolder, chooser);
    const std::string copy = dataFolder + "/" + club::kClubFolderName;
    std::error_code ignored;  // a folder that cannot be made is the database's to report
    std::filesystem::create_directories(copy, ignored);
    auto library = std::make_unique<subjects::SqliteSubjectLibrary>(copy, chooser);
    store_ = std::make_unique<club::ClubSubjectStore>(url_, dataFolder, library->database());
    store_->setDeadline(kWindowDeadline);
    library->setSubjectStore(store_.get());
    return library;
}

void ClubLink::start(CMainFrame& frame) {
    stop();
    frame_ = &frame;
    if (url_.empty()) {
        frame.setClubStatus(std::nullopt);
        return;
    }
    // Told on the sender's thread; shown on the window's, unless the link has gone by then.
    receiver_ = std::make_unique<QObject>();
    QObject* receiver = receiver_.get();
    sync_ = std::make_unique<club::ClubSync>(url_, dataFolder_, [this, receiver] {
        QMetaObject::invokeMethod(
            receiver, [this] { showState(); }, Qt::QueuedConnection);
    });
    session_.copySavedSession = [this](const files::SessionData& session, const std::vector<std::uint8_t>& traces,
                                       const std::string& identity,
                                       const std::string& dataFilePath) -> Result<std::unique_ptr<files::SessionCopy>> {
        const auto subject = session_.subjects->currentSubjectId();
        if (!subject)
            return Fail(
                bytes(Tr("Club", "The session has no subject of the club and is not sent to the club database.")));
        return sync_->prepareCopy(session, traces, identity, *subject, dataFilePath);
    };
    showState();
}

void ClubLink::stop() {
    session_.copySavedSession = nullptr;
    historyDatabase_.reset();
    cachedHistory_ = {};
    sync_.reset();  // waits for a send in progress
    receiver_.reset();
    if (frame_) frame_->setClubStatus(std::nullopt);
}

void ClubLink::showState() {
    if (!frame_ || !sync_) return;
    const club::ClubSync::State state = sync_->state();
    frame_->setClubStatus(QString::fromStdString(club::ClubSync::StatusText(state, translation::WindowTranslator())));
    if (frame_->clubPane() != nullptr) frame_->clubPane()->setToolTip(QString::fromStdString(state.problem));
    session_.events.publish(control::SessionEvent::ClubStateChanged);
}

results::StatisticsView::History ClubLink::history(subjects::SqliteSubjectLibrary& library) {
    results::StatisticsView::History own = SubjectHistory(library);
    return [this, &library, own] {
        const auto subject = library.currentSubjectId();
        // Only while the sender has just reached the server: the window never waits for one that is away.
        if (!subject || !sync_ || sync_->state().link != club::ClubSync::State::Link::Connected) return own();
        const std::int64_t now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
        if (cachedHistory_.subjectId == *subject && now - cachedHistory_.readAt < kHistorySeconds)
            return cachedHistory_.points;
        if (!historyDatabase_) {
            historyDatabase_ = std::make_unique<club::ClubDatabase>();
            historyDatabase_->setDeadline(kWindowDeadline);
        }
        if (!historyDatabase_->isOpen() && !historyDatabase_->open(url_)) return own();
        const auto means = historyDatabase_->sessionMeans(*subject);
        if (!means) {
            historyDatabase_->close();
            return own();
        }
        cachedHistory_ = {*subject, now, {}};
        for (const club::ClubSessionMean& m : *means) cachedHistory_.points.push_back({m.startTime, m.meanReactionMs});
        return cachedHistory_.points;
    };
}

void ClubLink::OfferImport(const std::string& url, const std::string& dataFolder, control::Prompt& prompt) {
    std::error_code ignored;
    if (std::filesystem::exists(dataFolder + "/" + club::kClubFolderName + "/" + club::kClubIdFileName, ignored))
        return;  // it has joined a club before
    const std::string own = dataFolder + "/" + subjects::kDatabaseFileName;
    if (!std::filesystem::is_regular_file(own, ignored)) return;
    subjects::SubjectDatabase database;
    if (!database.open(own)) return;
    const std::size_t count = database.list().size();
    if (count == 0) return;
    // One subject in the singular; more take the language's plural forms.
    const int subjectCount = static_cast<int>(count);
    const QString question =
        subjectCount == 1
            ? Tr("Club",
                 "This PC has 1 subject of its own. Copy them and their saved sessions into the club? Each is "
                 "matched with the club's subjects by name, sex and age, and none is added twice.")
            : Tr("Club",
                 "This PC has %n subjects of its own. Copy them and their saved sessions into the club? Each is "
                 "matched with the club's subjects by name, sex and age, and none is added twice.",
                 nullptr, subjectCount);
    if (!prompt.askYesNo(bytes(question))) return;
    club::ClubStation station(url, dataFolder);
    station.database().setDeadline(kWindowDeadline);
    const club::StationImport imported = club::ImportStation(station, database);
    if (!imported.failure.empty()) {
        prompt.message(
            FillIn(bytes(Tr("Club", "The subjects could not be copied into the club: %1")), {imported.failure}) +
            "\n\n" + bytes(Tr("Club", "zvarne-cli club import copies them later.")));
        return;
    }
    std::string said =
        FillIn(bytes(Tr("Club", "Subjects: %1 copied into the club, %2 matched with the club's; %3 on the way.")),
               {std::to_string(imported.copied.size()), std::to_string(imported.matched.size()),
                bytes(sessionsText(imported.sessionsQueued))});
    for (const std::string& problem : imported.problems) said += "\n" + problem;
    prompt.inform(said);
}

std::string ClubLink::TestConnection(const std::string& url) {
    club::ClubDatabase database;
    database.setDeadline(kWindowDeadline);
    if (const Status opened = database.open(url); !opened) return opened.error();
    const auto described = database.describe();
    if (!described)
        return FillIn(bytes(Tr("Club", "Connected, but the club database does not answer: %1")), {described.error()});
    return FillIn(bytes(Tr("Club", "Connected to %1.")), {*described});
}

std::string ClubLink::UrlProblem(const std::string& url) {
    if (club::UrlHasPassword(url))
        return bytes(Tr("Club",
                        "The URL holds a password, which would be kept in the configuration. Put the password in "
                        "~/.pgpass (or PGPASSWORD, or a service file) and leave it out of the URL."));
    if (const std::string problem = club::UrlProblem(url); !problem.empty())
        return FillIn(bytes(Tr("Club", "The URL cannot be read: %1")), {problem});
    return {};
}

}  // namespace zvarne::app
