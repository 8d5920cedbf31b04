#include "club/club_schema.h"

#include <array>
#include <optional>
#include <span>

#include "club/pg_connection.h"

namespace zvarne::club {
namespace {

// Version 1. Sessions are insert-only: each save of a session is one row,
// unique by the session's identity and its bytes, so a retry never adds one;
// the newest save of each identity is the session (`current_sessions`).
constexpr std::array kVersion1 = {
    // The club's own name for its database: a station's copy and outbox belong to one club.
    "CREATE TABLE zvarne_schema (version integer NOT NULL, club_id text NOT NULL DEFAULT gen_random_uuid()::text)",
    "CREATE TABLE subjects ("
    " id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
    " name text NOT NULL CHECK (name <> ''),"
    " sex smallint NOT NULL DEFAULT 0, age smallint NOT NULL DEFAULT 0, weight smallint NOT NULL DEFAULT 0,"
    " comment1 text NOT NULL DEFAULT '', comment2 text NOT NULL DEFAULT '',"
    " revision integer NOT NULL DEFAULT 1,"
    // A removed subject stays, hidden: sessions a station saved for it before may still arrive.
    " removed boolean NOT NULL DEFAULT false,"
    " created_at timestamptz NOT NULL DEFAULT now(), changed_at timestamptz NOT NULL DEFAULT now())",
    "CREATE INDEX subjects_name ON subjects (lower(name))",
    "CREATE TABLE sessions ("
    " id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
    " identity text NOT NULL,"
    " station text NOT NULL,"
    " subject_id bigint NOT NULL REFERENCES subjects (id),"
    " subject_name text NOT NULL,"
    " start_time timestamptz NOT NULL,"
    " saved_at timestamptz NOT NULL,"
    " series integer NOT NULL, tests integer NOT NULL,"
    " data bytea NOT NULL,"
    " data_sha256 bytea GENERATED ALWAYS AS (sha256(data)) STORED,"
    " received_at timestamptz NOT NULL DEFAULT now(),"
    " UNIQUE (identity, data_sha256))",
    "CREATE INDEX sessions_subject ON sessions (subject_id, start_time)",
    "CREATE INDEX sessions_start ON sessions (start_time)",
    "CREATE INDEX sessions_newest ON sessions (identity, saved_at DESC, id DESC)",
    // One row per test. No foreign key: a full session's 24 000 key checks
    // would cost more than the rest of its save; a trigger removes the tests
    // of a removed session instead.
    "CREATE TABLE tests ("
    " session_id bigint NOT NULL,"
    " serie smallint NOT NULL, test smallint NOT NULL,"
    " expected smallint NOT NULL, action smallint NOT NULL,"
    " reaction_ms integer NOT NULL, total_ms integer NOT NULL, hit_value integer NOT NULL,"
    " PRIMARY KEY (session_id, serie, test))",
    // What the ranking reads, one row per serie with answers: its correct
    // Lunge (action 1) and Bounce-and-Lunge (action 2) answers, counted and
    // summed when the session arrives.
    "CREATE TABLE serie_answers ("
    " session_id bigint NOT NULL REFERENCES sessions (id) ON DELETE CASCADE,"
    " serie smallint NOT NULL,"
    " lunges integer NOT NULL, lunge_reaction_sum bigint NOT NULL, lunge_total_sum bigint NOT NULL,"
    " bounces integer NOT NULL, bounce_reaction_sum bigint NOT NULL, bounce_total_sum bigint NOT NULL,"
    " PRIMARY KEY (session_id, serie))",
    "CREATE FUNCTION zvarne_remove_session_tests() RETURNS trigger LANGUAGE plpgsql"
    " SET search_path = pg_catalog, public AS"
    " $$ BEGIN DELETE FROM public.tests WHERE session_id = OLD.id; RETURN OLD; END $$",
    "CREATE TRIGGER sessions_remove_tests AFTER DELETE ON sessions FOR EACH ROW"
    " EXECUTE FUNCTION zvarne_remove_session_tests()",
    "CREATE VIEW current_sessions AS SELECT DISTINCT ON (identity) id, identity, station, subject_id, subject_name,"
    " start_time, saved_at, series, tests FROM sessions ORDER BY identity, saved_at DESC, id DESC",
    "INSERT INTO zvarne_schema (version) VALUES (1)",
};

// Version 2: a station no longer writes the session tables itself. It sends
// the data file's bytes to zvarne_send_session, which runs as the schema's
// owner and derives everything the ranking reads from those bytes: the
// session's start, series and test count, its tests rows and serie_answers.
// Sums that disagree with a session's own tests cannot be stored. Decoding
// follows files/data_file.cpp and files/text_encoding.cpp byte for byte.
//
// An identity belongs to the login that first sent it (session_owners): a
// station cannot put a newer save over another station's session, whatever
// station name it gives. Sessions stored before version 2 belong to no login
// until a coach names one, since nobody recorded who sent them (every station
// can read every station's name, so a name proves nothing).
constexpr std::array kVersion2 = {
    "CREATE TABLE session_owners (identity text PRIMARY KEY, login text)",
    "INSERT INTO session_owners (identity) SELECT DISTINCT identity FROM sessions",
    // The data file's little-endian int32 at byte `pos`; the caller checked that the bytes are there.
    "CREATE FUNCTION zvarne_i32(d bytea, pos integer) RETURNS integer LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS"
    " $$ SELECT pg_catalog.get_byte(d, pos) | (pg_catalog.get_byte(d, pos + 1) << 8)"
    " | (pg_catalog.get_byte(d, pos + 2) << 16) | (pg_catalog.get_byte(d, pos + 3) << 24) $$",
    // Where the text at `pos` holds its bytes (two per unit when wide); nulls when it is cut short.
    R"sql(CREATE FUNCTION zvarne_text(d bytea, pos integer, OUT bytes_at integer, OUT bytes_end integer,
 OUT wide boolean) LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    size constant integer := length(d);
    units bigint;
BEGIN
    wide := false;
    LOOP
        IF size - pos < 1 THEN RETURN; END IF;
        units := get_byte(d, pos);
        pos := pos + 1;
        IF units = 255 THEN
            IF size - pos < 2 THEN RETURN; END IF;
            units := get_byte(d, pos) | (get_byte(d, pos + 1) << 8);
            pos := pos + 2;
            IF units = 65534 THEN  -- the wide-text marker, once
                IF wide THEN RETURN; END IF;
                wide := true;
                CONTINUE;
            END IF;
            IF units = 65535 THEN
                IF size - pos < 4 THEN RETURN; END IF;
                units := public.zvarne_i32(d, pos)::bigint & 4294967295;
                pos := pos + 4;
                IF units = 4294967295 THEN RETURN; END IF;
            END IF;
        END IF;
        IF wide THEN units := units * 2; END IF;
        IF units > size - pos THEN RETURN; END IF;
        bytes_at := pos;
        bytes_end := pos + units;
        RETURN;
    END LOOP;
END $$)sql",
    // Where each serie's test records start and how many it holds, and the
    // session's start time: all nulls when the bytes are no whole data file.
    R"sql(CREATE FUNCTION zvarne_data_file(d bytea, OUT start_time integer, OUT serie_at integer[],
 OUT serie_tests integer[]) LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE
 SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    size constant integer := length(d);
    tag record;
    pos integer;
    last_serie integer;
    step_count integer;
    serie_size integer;
    starts integer[] := '{}';
    counts integer[] := '{}';
BEGIN
    tag := public.zvarne_text(d, 0);
    IF tag.bytes_end IS NULL OR substring(d FROM tag.bytes_at + 1 FOR tag.bytes_end - tag.bytes_at)
        <> (CASE WHEN tag.wide THEN '\x5a007600610072006e0065005f00560031002e003000'::bytea
            ELSE 'Zvarne_V1.0'::bytea END) THEN
        RETURN;
    END IF;
    pos := (public.zvarne_text(d, tag.bytes_end)).bytes_end;  -- the setup's name
    -- The custom setup (48 bytes), the protocol header (28, its step count first), the last serie's index.
    IF pos IS NULL OR size - pos < 80 THEN RETURN; END IF;
    step_count := public.zvarne_i32(d, pos + 48);
    last_serie := public.zvarne_i32(d, pos + 76);
    pos := pos + 80;
    IF last_serie < -1 OR last_serie >= 20 OR step_count < 0 OR step_count > 1200 THEN RETURN; END IF;
    FOR s IN 0 .. last_serie LOOP  -- the assignments
        pos := (public.zvarne_text(d, pos)).bytes_end;
        IF pos IS NULL THEN RETURN; END IF;
    END LOOP;
    -- The subject: sex, age and weight, two comments, the name.
    IF size - pos < 12 THEN RETURN; END IF;
    pos := pos + 12;
    FOR k IN 1 .. 3 LOOP
        pos := (public.zvarne_text(d, pos)).bytes_end;
        IF pos IS NULL THEN RETURN; END IF;
    END LOOP;
    FOR s IN 0 .. last_serie LOOP
        IF size - pos < 4 THEN RETURN; END IF;
        serie_size := public.zvarne_i32(d, pos);
        pos := pos + 4;
        IF serie_size < 0 OR serie_size > 1200 OR (size - pos) / 20 < serie_size THEN RETURN; END IF;
        starts := starts || pos;
        counts := counts || serie_size;
        pos := pos + serie_size * 20;
    END LOOP;
    IF size - pos < 4 THEN RETURN; END IF;
    -- Then, when the file carries them, the protocol's steps, 8 bytes each.
    IF size - pos - 4 > 0 AND (size - pos - 4) / 8 < step_count THEN RETURN; END IF;
    start_time := public.zvarne_i32(d, pos);
    serie_at := starts;
    serie_tests := counts;
END $$)sql",
    // True when it stored a new save; false when this very save was there already.
    R"sql(CREATE FUNCTION zvarne_send_session(sent_identity text, sent_station text, sent_subject_id bigint,
 sent_subject_name text, sent_saved_at_ms bigint, sent_data bytea) RETURNS boolean LANGUAGE plpgsql SECURITY DEFINER
 SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    file record;
    sender text;
    stored bigint;
BEGIN
    file := public.zvarne_data_file(sent_data);
    IF file.start_time IS NULL THEN
        RAISE EXCEPTION 'the session % is no whole data file', sent_identity
            USING ERRCODE = 'invalid_binary_representation';
    END IF;
    -- The first sender takes the identity; the key makes a second login wait for the first one's commit.
    INSERT INTO public.session_owners (identity, login) VALUES (sent_identity, session_user)
        ON CONFLICT (identity) DO NOTHING;
    SELECT o.login INTO sender FROM public.session_owners o WHERE o.identity = sent_identity;
    IF sender IS DISTINCT FROM session_user THEN
        RAISE EXCEPTION 'the session % belongs to %, not to %: a station sends only its own sessions', sent_identity,
            coalesce('the login ' || sender, 'no login yet (stored before logins were kept; a coach may name one)'),
            session_user USING ERRCODE = 'insufficient_privilege';
    END IF;
    -- Held until the commit: the subject cannot be hidden while its session arrives.
    PERFORM 1 FROM public.subjects WHERE id = sent_subject_id FOR SHARE;
    INSERT INTO public.sessions AS s (identity, station, subject_id, subject_name, start_time, saved_at, series, tests,
        data)
    VALUES (sent_identity, sent_station, sent_subject_id, sent_subject_name, to_timestamp(file.start_time),
        to_timestamp(sent_saved_at_ms::double precision / 1000), cardinality(file.serie_tests),
        (SELECT coalesce(sum(c), 0) FROM unnest(file.serie_tests) c), sent_data)
    ON CONFLICT (identity, data_sha256) DO NOTHING RETURNING s.id INTO stored;
    IF stored IS NULL THEN RETURN false; END IF;
    INSERT INTO public.tests (session_id, serie, test, expected, action, reaction_ms, total_ms, hit_value)
    SELECT stored, f.serie, t.test + 1, r.code % 10, r.code, public.zvarne_i32(sent_data, r.record_at),
        public.zvarne_i32(sent_data, r.record_at + 4), public.zvarne_i32(sent_data, r.record_at + 8)
    FROM unnest(file.serie_at, file.serie_tests) WITH ORDINALITY AS f (records_at, records, serie)
    CROSS JOIN LATERAL generate_series(0, f.records - 1) AS t (test)
    CROSS JOIN LATERAL (SELECT f.records_at + t.test * 20 AS record_at,
        public.zvarne_i32(sent_data, f.records_at + t.test * 20 + 12) AS code) r;
    -- The ranking's sums, from the rows just stored.
    INSERT INTO public.serie_answers (session_id, serie, lunges, lunge_reaction_sum, lunge_total_sum, bounces,
        bounce_reaction_sum, bounce_total_sum)
    SELECT stored, t.serie, count(*) FILTER (WHERE t.action = 1),
        coalesce(sum(t.reaction_ms) FILTER (WHERE t.action = 1), 0),
        coalesce(sum(t.total_ms) FILTER (WHERE t.action = 1), 0), count(*) FILTER (WHERE t.action = 2),
        coalesce(sum(t.reaction_ms) FILTER (WHERE t.action = 2), 0),
        coalesce(sum(t.total_ms) FILTER (WHERE t.action = 2), 0)
    FROM public.tests t WHERE t.session_id = stored AND t.action IN (1, 2) GROUP BY t.serie;
    RETURN true;
END $$)sql",
    // Run with its owner's rights by whoever may call it: stations and coaches only.
    "REVOKE ALL ON FUNCTION zvarne_send_session(text, text, bigint, text, bigint, bytea) FROM PUBLIC",
    // Owned by the tables' owner, also when a superuser migrates: it needs no more than their rights.
    "DO $$ BEGIN EXECUTE format('ALTER FUNCTION public.zvarne_send_session(text, text, bigint, text, bigint, bytea)"
    " OWNER TO %I', (SELECT pg_get_userbyid(relowner) FROM pg_class WHERE oid = 'public.sessions'::regclass)); END $$",
    // A subject with sessions is the club's measurement: only a coach (or the owner) may hide it.
    R"sql(CREATE FUNCTION zvarne_keep_measured_subject() RETURNS trigger LANGUAGE plpgsql
 SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM public.sessions WHERE subject_id = OLD.id)
        AND NOT pg_has_role(current_user, (SELECT relowner FROM pg_class WHERE oid = TG_RELID), 'MEMBER')
        AND NOT EXISTS (SELECT 1 FROM pg_roles r WHERE r.rolname = 'zvarne_coach'
                        AND pg_has_role(current_user, r.oid, 'MEMBER')) THEN
        RAISE EXCEPTION 'subject % has sessions in the club database and stays: they are the club''s measurements',
            OLD.id USING ERRCODE = 'insufficient_privilege';
    END IF;
    RETURN NEW;
END $$)sql",
    "CREATE TRIGGER subjects_keep_measured BEFORE UPDATE ON subjects FOR EACH ROW"
    " WHEN (NEW.removed AND NOT OLD.removed) EXECUTE FUNCTION zvarne_keep_measured_subject()",
    "UPDATE zvarne_schema SET version = 2",
};

// Version 3: each serie's own start, which a data file does not hold (it
// holds the latest serie's), travels beside the data and is kept with the
// save: null where the station did not know it. The data's bytes still decide
// whether a save is new; a save stored without starts takes them from the
// first send that brings them. Sent through the version-2 function, so that
// a save is checked and stored one way only.
constexpr std::array kVersion3 = {
    "ALTER TABLE sessions ADD COLUMN serie_starts timestamptz[]",
    R"sql(CREATE FUNCTION zvarne_send_session(sent_identity text, sent_station text, sent_subject_id bigint,
 sent_subject_name text, sent_saved_at_ms bigint, sent_data bytea, sent_serie_starts bigint[]) RETURNS boolean
 LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    stored boolean;
BEGIN
    stored := public.zvarne_send_session(sent_identity, sent_station, sent_subject_id, sent_subject_name,
        sent_saved_at_ms, sent_data);
    IF sent_serie_starts IS NULL OR cardinality(sent_serie_starts) = 0 THEN RETURN stored; END IF;
    -- Starts that are no list of times are not kept; the save itself stands.
    IF array_ndims(sent_serie_starts) <> 1
        OR EXISTS (SELECT 1 FROM unnest(sent_serie_starts) s WHERE s IS NULL OR s < 0 OR s > 253402300799) THEN
        RETURN stored;
    END IF;
    -- The owner was checked above: this is the sender's own save.
    UPDATE public.sessions AS s
    SET serie_starts = (SELECT array_agg(CASE WHEN u.start > 0 THEN to_timestamp(u.start) END ORDER BY u.n)
                        FROM unnest(sent_serie_starts) WITH ORDINALITY AS u (start, n))
    WHERE s.identity = sent_identity AND s.data_sha256 = sha256(sent_data) AND s.serie_starts IS NULL
        AND s.series = cardinality(sent_serie_starts);
    RETURN stored;
END $$)sql",
    "REVOKE ALL ON FUNCTION zvarne_send_session(text, text, bigint, text, bigint, bytea, bigint[]) FROM PUBLIC",
    "DO $$ BEGIN EXECUTE format('ALTER FUNCTION public.zvarne_send_session(text, text, bigint, text, bigint, bytea,"
    " bigint[]) OWNER TO %I', (SELECT pg_get_userbyid(relowner) FROM pg_class WHERE oid = "
    "'public.sessions'::regclass));"
    " END $$",
    "UPDATE zvarne_schema SET version = 3",
};

// Version 4: the ranking no longer reads every save ever made. The newest
// save of each session, summed per stimulus, is kept in session_sums, and
// each subject's sums per UTC day, per month and over all time in
// subject_days, subject_months and subject_sums. A deferred trigger keeps them current at the end of the very
// transaction that changed a session (a send, or a coach mending or removing
// one), so they never disagree with the saves. Migrated from what is there.
constexpr std::array kVersion4 = {
    "CREATE TABLE session_sums ("
    " identity text PRIMARY KEY, session_id bigint NOT NULL, subject_id bigint NOT NULL,"
    " start_time timestamptz NOT NULL,"
    " lunges integer NOT NULL, lunge_reaction bigint NOT NULL, lunge_total bigint NOT NULL,"
    " lunge_best double precision,"
    " bounces integer NOT NULL, bounce_reaction bigint NOT NULL, bounce_total bigint NOT NULL,"
    " bounce_best double precision, all_best double precision)",
    "CREATE INDEX session_sums_start ON session_sums (start_time)",
    "CREATE INDEX session_sums_subject ON session_sums (subject_id, start_time)",
    // One row per subject and UTC day with answers; the sessions counted are those with answers of the kind.
    "CREATE TABLE subject_days ("
    " subject_id bigint NOT NULL, day date NOT NULL,"
    " lunge_sessions integer NOT NULL, lunges bigint NOT NULL, lunge_reaction bigint NOT NULL,"
    " lunge_total bigint NOT NULL, lunge_best double precision,"
    " bounce_sessions integer NOT NULL, bounces bigint NOT NULL, bounce_reaction bigint NOT NULL,"
    " bounce_total bigint NOT NULL, bounce_best double precision,"
    " all_sessions integer NOT NULL, all_best double precision,"
    " PRIMARY KEY (subject_id, day))",
    "CREATE INDEX subject_days_day ON subject_days (day)",
    // The same per calendar month (its first day): a month's ranking reads one row a subject.
    "CREATE TABLE subject_months ("
    " subject_id bigint NOT NULL, month date NOT NULL,"
    " lunge_sessions integer NOT NULL, lunges bigint NOT NULL, lunge_reaction bigint NOT NULL,"
    " lunge_total bigint NOT NULL, lunge_best double precision,"
    " bounce_sessions integer NOT NULL, bounces bigint NOT NULL, bounce_reaction bigint NOT NULL,"
    " bounce_total bigint NOT NULL, bounce_best double precision,"
    " all_sessions integer NOT NULL, all_best double precision,"
    " PRIMARY KEY (subject_id, month))",
    "CREATE INDEX subject_months_month ON subject_months (month)",
    "CREATE TABLE subject_sums ("
    " subject_id bigint PRIMARY KEY,"
    " lunge_sessions integer NOT NULL, lunges bigint NOT NULL, lunge_reaction bigint NOT NULL,"
    " lunge_total bigint NOT NULL, lunge_best double precision,"
    " bounce_sessions integer NOT NULL, bounces bigint NOT NULL, bounce_reaction bigint NOT NULL,"
    " bounce_total bigint NOT NULL, bounce_best double precision,"
    " all_sessions integer NOT NULL, all_best double precision)",
    // Each session's newest save summed per stimulus, as session_sums keeps it; asked for one
    // session, the server reads only that session's saves.
    R"sql(CREATE VIEW newest_save_sums AS
    SELECT s.identity, s.id AS session_id, s.subject_id, s.start_time,
        coalesce(sum(a.lunges), 0) AS lunges, coalesce(sum(a.lunge_reaction_sum), 0) AS lunge_reaction,
        coalesce(sum(a.lunge_total_sum), 0) AS lunge_total,
        min(a.lunge_reaction_sum::double precision / a.lunges) FILTER (WHERE a.lunges > 0) AS lunge_best,
        coalesce(sum(a.bounces), 0) AS bounces, coalesce(sum(a.bounce_reaction_sum), 0) AS bounce_reaction,
        coalesce(sum(a.bounce_total_sum), 0) AS bounce_total,
        min(a.bounce_reaction_sum::double precision / a.bounces) FILTER (WHERE a.bounces > 0) AS bounce_best,
        min((a.lunge_reaction_sum + a.bounce_reaction_sum)::double precision / (a.lunges + a.bounces))
            FILTER (WHERE a.lunges + a.bounces > 0) AS all_best
    FROM (SELECT DISTINCT ON (identity) id, identity, subject_id, start_time FROM sessions
          ORDER BY identity, saved_at DESC, id DESC) s
    LEFT JOIN serie_answers a ON a.session_id = s.id
    GROUP BY s.identity, s.id, s.subject_id, s.start_time)sql",
    // A subject's day, its month and its totals, each summed again from the rows below it.
    R"sql(CREATE FUNCTION zvarne_sum_subject(sid bigint, d date) RETURNS void LANGUAGE plpgsql
 SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    DELETE FROM public.subject_days WHERE subject_id = sid AND day = d;
    INSERT INTO public.subject_days
    SELECT sid, d, count(*) FILTER (WHERE lunges > 0), sum(lunges), sum(lunge_reaction), sum(lunge_total),
        min(lunge_best), count(*) FILTER (WHERE bounces > 0), sum(bounces), sum(bounce_reaction), sum(bounce_total),
        min(bounce_best), count(*) FILTER (WHERE lunges + bounces > 0), min(all_best)
    FROM public.session_sums
    WHERE subject_id = sid AND start_time >= d::timestamp AT TIME ZONE 'UTC'
        AND start_time < (d + 1)::timestamp AT TIME ZONE 'UTC'
    HAVING count(*) FILTER (WHERE lunges + bounces > 0) > 0;
    DELETE FROM public.subject_months WHERE subject_id = sid AND month = date_trunc('month', d::timestamp)::date;
    INSERT INTO public.subject_months
    SELECT sid, date_trunc('month', d::timestamp)::date, sum(lunge_sessions), sum(lunges), sum(lunge_reaction),
        sum(lunge_total), min(lunge_best), sum(bounce_sessions), sum(bounces), sum(bounce_reaction),
        sum(bounce_total), min(bounce_best), sum(all_sessions), min(all_best)
    FROM public.subject_days
    WHERE subject_id = sid AND day >= date_trunc('month', d::timestamp)::date
        AND day < (date_trunc('month', d::timestamp) + interval '1 month')::date
    HAVING count(*) > 0;
    DELETE FROM public.subject_sums WHERE subject_id = sid;
    INSERT INTO public.subject_sums
    SELECT sid, sum(lunge_sessions), sum(lunges), sum(lunge_reaction), sum(lunge_total), min(lunge_best),
        sum(bounce_sessions), sum(bounces), sum(bounce_reaction), sum(bounce_total), min(bounce_best),
        sum(all_sessions), min(all_best)
    FROM public.subject_months WHERE subject_id = sid HAVING count(*) > 0;
END $$)sql",
    // The session's newest save summed again, and the subjects' days it left and joined.
    R"sql(CREATE FUNCTION zvarne_sum_session(changed text) RETURNS void LANGUAGE plpgsql
 SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    before_subject bigint;
    before_day date;
    after_subject bigint;
    after_day date;
BEGIN
    -- One session at a time, and each subject's sums by one transaction at a time, smallest id first.
    PERFORM pg_advisory_xact_lock(hashtextextended('zvarne-session:' || changed, 0));
    SELECT subject_id, (start_time AT TIME ZONE 'UTC')::date INTO before_subject, before_day
    FROM public.session_sums WHERE identity = changed;
    DELETE FROM public.session_sums WHERE identity = changed;
    INSERT INTO public.session_sums SELECT * FROM public.newest_save_sums WHERE identity = changed;
    SELECT subject_id, (start_time AT TIME ZONE 'UTC')::date INTO after_subject, after_day
    FROM public.session_sums WHERE identity = changed;
    PERFORM pg_advisory_xact_lock(hashtextextended('zvarne-subject:' || x, 0))
    FROM (SELECT DISTINCT x FROM unnest(ARRAY[before_subject, after_subject]) x WHERE x IS NOT NULL ORDER BY x) l;
    IF before_subject IS NOT NULL THEN PERFORM public.zvarne_sum_subject(before_subject, before_day); END IF;
    IF after_subject IS NOT NULL AND (after_subject, after_day) IS DISTINCT FROM (before_subject, before_day) THEN
        PERFORM public.zvarne_sum_subject(after_subject, after_day);
    END IF;
END $$)sql",
    R"sql(CREATE FUNCTION zvarne_session_changed() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER
 SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF TG_OP <> 'INSERT' THEN PERFORM public.zvarne_sum_session(OLD.identity); END IF;
    IF TG_OP <> 'DELETE' AND (TG_OP = 'INSERT' OR NEW.identity IS DISTINCT FROM OLD.identity) THEN
        PERFORM public.zvarne_sum_session(NEW.identity);
    END IF;
    RETURN NULL;
END $$)sql",
    // Owned, as the sums are, by the sessions' owner, also when a superuser migrates.
    R"sql(DO $$
DECLARE
    owner name := (SELECT pg_get_userbyid(relowner) FROM pg_class WHERE oid = 'public.sessions'::regclass);
BEGIN
    EXECUTE format('ALTER TABLE public.session_sums OWNER TO %I', owner);
    EXECUTE format('ALTER TABLE public.subject_days OWNER TO %I', owner);
    EXECUTE format('ALTER TABLE public.subject_months OWNER TO %I', owner);
    EXECUTE format('ALTER TABLE public.subject_sums OWNER TO %I', owner);
    EXECUTE format('ALTER VIEW public.newest_save_sums OWNER TO %I', owner);
    EXECUTE format('ALTER FUNCTION public.zvarne_sum_subject(bigint, date) OWNER TO %I', owner);
    EXECUTE format('ALTER FUNCTION public.zvarne_sum_session(text) OWNER TO %I', owner);
    EXECUTE format('ALTER FUNCTION public.zvarne_session_changed() OWNER TO %I', owner);
END $$)sql",
    "REVOKE ALL ON FUNCTION zvarne_session_changed(), zvarne_sum_session(text), zvarne_sum_subject(bigint, date)"
    " FROM PUBLIC",
    // Sessions emptied at once (a coach's TRUNCATE, which no row trigger sees) empty their sums too.
    R"sql(CREATE FUNCTION zvarne_sessions_emptied() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER
 SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    TRUNCATE public.session_sums, public.subject_days, public.subject_months, public.subject_sums;
    RETURN NULL;
END $$)sql",
    "DO $$ BEGIN EXECUTE format('ALTER FUNCTION public.zvarne_sessions_emptied() OWNER TO %I',"
    " (SELECT pg_get_userbyid(relowner) FROM pg_class WHERE oid = 'public.sessions'::regclass)); END $$",
    "REVOKE ALL ON FUNCTION zvarne_sessions_emptied() FROM PUBLIC",
    "CREATE TRIGGER sessions_emptied AFTER TRUNCATE ON sessions FOR EACH STATEMENT"
    " EXECUTE FUNCTION zvarne_sessions_emptied()",
    // At the end of the transaction: a send's tests and answers are stored by then.
    "CREATE CONSTRAINT TRIGGER sessions_keep_sums AFTER INSERT OR UPDATE OR DELETE ON sessions"
    " DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION zvarne_session_changed()",
    // What is there already, summed in three passes; in time order, as sessions arrive, so that a
    // period's rows lie together.
    R"sql(CREATE FUNCTION zvarne_sum_everything() RETURNS void LANGUAGE sql
 SET search_path = pg_catalog, pg_temp AS $$
    TRUNCATE public.session_sums, public.subject_days, public.subject_months, public.subject_sums;
    INSERT INTO public.session_sums SELECT * FROM public.newest_save_sums ORDER BY start_time;
    INSERT INTO public.subject_days
    SELECT subject_id, (start_time AT TIME ZONE 'UTC')::date, count(*) FILTER (WHERE lunges > 0), sum(lunges),
        sum(lunge_reaction), sum(lunge_total), min(lunge_best), count(*) FILTER (WHERE bounces > 0), sum(bounces),
        sum(bounce_reaction), sum(bounce_total), min(bounce_best), count(*) FILTER (WHERE lunges + bounces > 0),
        min(all_best)
    FROM public.session_sums GROUP BY 1, 2 HAVING count(*) FILTER (WHERE lunges + bounces > 0) > 0
    ORDER BY 2, 1;
    INSERT INTO public.subject_months
    SELECT subject_id, date_trunc('month', day::timestamp)::date, sum(lunge_sessions), sum(lunges), sum(lunge_reaction),
        sum(lunge_total), min(lunge_best), sum(bounce_sessions), sum(bounces), sum(bounce_reaction),
        sum(bounce_total), min(bounce_best), sum(all_sessions), min(all_best)
    FROM public.subject_days GROUP BY 1, 2 ORDER BY 2, 1;
    INSERT INTO public.subject_sums
    SELECT subject_id, sum(lunge_sessions), sum(lunges), sum(lunge_reaction), sum(lunge_total), min(lunge_best),
        sum(bounce_sessions), sum(bounces), sum(bounce_reaction), sum(bounce_total), min(bounce_best),
        sum(all_sessions), min(all_best)
    FROM public.subject_months GROUP BY subject_id;
$$)sql",
    "REVOKE ALL ON FUNCTION zvarne_sum_everything() FROM PUBLIC",
    "DO $$ BEGIN EXECUTE format('ALTER FUNCTION public.zvarne_sum_everything() OWNER TO %I',"
    " (SELECT pg_get_userbyid(relowner) FROM pg_class WHERE oid = 'public.sessions'::regclass)); END $$",
    "SELECT zvarne_sum_everything()",
    "UPDATE zvarne_schema SET version = 4",
};

// Version 5: the club keeps the traces a station saved with a session (the
// bytes of its trace file; null for saves sent without them), sent through
// the version-3 function, and the accounts of the web view: who may sign in
// (a coach sees the whole club, an athlete one subject), the sign-ins that
// are open, and the wrong passwords that hold a name or an address off.
constexpr std::array kVersion5 = {
    "ALTER TABLE sessions ADD COLUMN traces bytea",
    // A number raised by every statement that changes what the results show, in that statement's
    // transaction: a page made at one number is still true while the number stays.
    "CREATE TABLE results_version (version bigint NOT NULL)",
    "INSERT INTO results_version VALUES (0)",
    // Raises it, and nothing else: whoever may call it can only make pages be made afresh.
    R"sql(CREATE FUNCTION zvarne_raise_results_version() RETURNS void LANGUAGE sql SECURITY DEFINER
 SET search_path = pg_catalog, pg_temp AS $$ UPDATE public.results_version SET version = version + 1 $$)sql",
    // With the rights of whoever changed the table, so that it can tell the send function (which runs
    // as the tables' owner) from a login that merely sets the send's flag.
    R"sql(CREATE FUNCTION zvarne_results_changed() RETURNS trigger LANGUAGE plpgsql
 SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    -- A send raises it itself, once, at its end.
    IF current_setting('zvarne.sending', true) = 'on' AND current_user =
        (SELECT pg_get_userbyid(relowner) FROM pg_class WHERE oid = 'public.sessions'::regclass) THEN
        RETURN NULL;
    END IF;
    PERFORM public.zvarne_raise_results_version();
    RETURN NULL;
END $$)sql",
    R"sql(DO $$
DECLARE
    owner name := (SELECT pg_get_userbyid(relowner) FROM pg_class WHERE oid = 'public.sessions'::regclass);
BEGIN
    EXECUTE format('ALTER TABLE public.results_version OWNER TO %I', owner);
    EXECUTE format('ALTER FUNCTION public.zvarne_raise_results_version() OWNER TO %I', owner);
    EXECUTE format('ALTER FUNCTION public.zvarne_results_changed() OWNER TO %I', owner);
END $$)sql",
    "REVOKE ALL ON FUNCTION zvarne_raise_results_version() FROM PUBLIC",
    "REVOKE ALL ON FUNCTION zvarne_results_changed() FROM PUBLIC",
    "CREATE TRIGGER subjects_results_changed AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON subjects"
    " FOR EACH STATEMENT EXECUTE FUNCTION zvarne_results_changed()",
    "CREATE TRIGGER sessions_results_changed AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON sessions"
    " FOR EACH STATEMENT EXECUTE FUNCTION zvarne_results_changed()",
    "CREATE TRIGGER tests_results_changed AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON tests"
    " FOR EACH STATEMENT EXECUTE FUNCTION zvarne_results_changed()",
    "CREATE TRIGGER serie_answers_results_changed AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON serie_answers"
    " FOR EACH STATEMENT EXECUTE FUNCTION zvarne_results_changed()",
    R"sql(CREATE FUNCTION zvarne_send_session(sent_identity text, sent_station text, sent_subject_id bigint,
 sent_subject_name text, sent_saved_at_ms bigint, sent_data bytea, sent_serie_starts bigint[], sent_traces bytea)
 RETURNS boolean LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    stored boolean;
    traced integer := 0;
    startless boolean;
BEGIN
    -- The results' version is raised once, at the end, so that sends wait on each other only from here
    -- to their commit.
    PERFORM set_config('zvarne.sending', 'on', true);
    -- A save stored without its series' starts may take them now: that changes what its page shows.
    SELECT s.serie_starts IS NULL INTO startless FROM public.sessions AS s
    WHERE s.identity = sent_identity AND s.data_sha256 = sha256(sent_data);
    stored := public.zvarne_send_session(sent_identity, sent_station, sent_subject_id, sent_subject_name,
        sent_saved_at_ms, sent_data, sent_serie_starts);
    -- A save stored without traces takes them from the first send that brings them.
    IF sent_traces IS NOT NULL AND length(sent_traces) > 0 THEN
        UPDATE public.sessions AS s SET traces = sent_traces
        WHERE s.identity = sent_identity AND s.data_sha256 = sha256(sent_data) AND s.traces IS NULL;
        GET DIAGNOSTICS traced = ROW_COUNT;
    END IF;
    PERFORM set_config('zvarne.sending', '', true);
    IF stored OR traced > 0 OR (startless AND EXISTS (SELECT 1 FROM public.sessions AS s
        WHERE s.identity = sent_identity AND s.data_sha256 = sha256(sent_data) AND s.serie_starts IS NOT NULL)) THEN
        PERFORM public.zvarne_raise_results_version();
    END IF;
    RETURN stored;
END $$)sql",
    "REVOKE ALL ON FUNCTION zvarne_send_session(text, text, bigint, text, bigint, bytea, bigint[], bytea) FROM PUBLIC",
    "DO $$ BEGIN EXECUTE format('ALTER FUNCTION public.zvarne_send_session(text, text, bigint, text, bigint, bytea,"
    " bigint[], bytea) OWNER TO %I', (SELECT pg_get_userbyid(relowner) FROM pg_class WHERE oid = "
    "'public.sessions'::regclass));"
    " END $$",
    // subject_id null: a coach's account, which sees the whole club.
    "CREATE TABLE web_accounts ("
    " name text PRIMARY KEY CHECK (name <> '' AND length(name) <= 64),"
    " password_hash text NOT NULL,"
    " subject_id bigint REFERENCES subjects (id),"
    " created_at timestamptz NOT NULL DEFAULT now(), changed_at timestamptz NOT NULL DEFAULT now())",
    // Only a hash of each sign-in's token is kept: a copy of the table signs nobody in.
    "CREATE TABLE web_sign_ins ("
    " token_sha256 bytea PRIMARY KEY,"
    " account text NOT NULL REFERENCES web_accounts (name) ON DELETE CASCADE ON UPDATE CASCADE,"
    " form_token text NOT NULL,"
    " expires_at timestamptz NOT NULL)",
    "CREATE INDEX web_sign_ins_account ON web_sign_ins (account)",
    // Wrong passwords in a row, per name ("name:...") and per address ("address:...").
    "CREATE TABLE web_refusals (key text PRIMARY KEY, failures integer NOT NULL, last_failure timestamptz NOT NULL)",
    "UPDATE zvarne_schema SET version = 5",
};

// -1: no schema; -2: it cannot be read (lastError says why).
int ReadVersion(PgConnection& connection) {
    PgResult exists = connection.query("SELECT to_regclass('zvarne_schema') IS NOT NULL");
    if (!exists.ok() || exists.rows() != 1) return -2;
    if (exists.text(0, 0) != "t") return -1;
    PgResult version = connection.query("SELECT max(version) FROM zvarne_schema");
    if (!version.ok() || version.rows() != 1 || version.isNull(0, 0)) return -2;
    return static_cast<int>(version.integer(0, 0));
}

// Whether the role exists; none when the server could not say.
std::optional<bool> RoleExists(PgConnection& connection, const char* role) {
    PgResult found = connection.query("SELECT 1 FROM pg_roles WHERE rolname = $1", {PgParam::text(role)});
    if (!found.ok()) return std::nullopt;
    return found.rows() == 1;
}

// What each role may do at a version, granted by every `club init`, each
// statement followed by the role's name (fixed by this program, never taken
// from input). A later version first revokes what an earlier one gave.
constexpr std::array<const char*, 3> kStationRights1 = {
    "GRANT SELECT ON zvarne_schema, current_sessions TO ",
    "GRANT SELECT, INSERT, UPDATE, DELETE ON subjects TO ",
    "GRANT SELECT, INSERT ON sessions, tests, serie_answers TO ",
};
constexpr std::array<const char*, 2> kCoachRights1 = {
    "GRANT SELECT ON zvarne_schema, current_sessions TO ",
    "GRANT SELECT, INSERT, UPDATE, DELETE ON subjects, sessions, tests, serie_answers TO ",
};
constexpr std::array<const char*, 4> kStationRights2 = {
    "REVOKE ALL ON subjects, sessions, tests, serie_answers FROM ",
    "GRANT SELECT ON zvarne_schema, current_sessions, sessions, tests, serie_answers TO ",
    // No DELETE: a subject is hidden (removed), which the server refuses for a measured one.
    "GRANT SELECT, INSERT, UPDATE ON subjects TO ",
    "GRANT EXECUTE ON FUNCTION zvarne_send_session(text, text, bigint, text, bigint, bytea) TO ",
};
constexpr std::array<const char*, 3> kCoachRights2 = {
    "GRANT SELECT ON zvarne_schema, current_sessions TO ",
    "GRANT SELECT, INSERT, UPDATE, DELETE ON subjects, sessions, tests, serie_answers, session_owners TO ",
    "GRANT EXECUTE ON FUNCTION zvarne_send_session(text, text, bigint, text, bigint, bytea) TO ",
};

bool Grant(PgConnection& connection, const char* role, std::span<const char* const> rights) {
    const auto exists = RoleExists(connection, role);
    if (!exists) return false;
    if (!*exists) return true;
    for (const char* statement : rights)
        if (!connection.execute(statement + std::string(role))) return false;
    return true;
}

// Version 3 adds to version 2's: the send that brings the series' starts.
constexpr std::array<const char*, 1> kRights3 = {
    "GRANT EXECUTE ON FUNCTION zvarne_send_session(text, text, bigint, text, bigint, bytea, bigint[]) TO ",
};

// Version 4 adds the sums the ranking reads; only the trigger writes them.
constexpr std::array<const char*, 1> kRights4 = {
    "GRANT SELECT ON session_sums, subject_days, subject_months, subject_sums TO ",
};

// Version 5: the send that brings the traces; a coach also manages the web view's accounts.
// Whoever changes what the results show raises their version through the trigger (with their own rights).
constexpr std::array<const char*, 3> kStationRights5 = {
    "GRANT EXECUTE ON FUNCTION zvarne_send_session(text, text, bigint, text, bigint, bytea, bigint[], bytea) TO ",
    "GRANT SELECT ON results_version TO ",
    "GRANT EXECUTE ON FUNCTION zvarne_raise_results_version() TO ",
};
constexpr std::array<const char*, 4> kCoachRights5 = {
    "GRANT SELECT ON results_version TO ",
    "GRANT EXECUTE ON FUNCTION zvarne_raise_results_version() TO ",
    "GRANT EXECUTE ON FUNCTION zvarne_send_session(text, text, bigint, text, bigint, bytea, bigint[], bytea) TO ",
    "GRANT SELECT, INSERT, UPDATE, DELETE ON web_accounts, web_sign_ins, web_refusals TO ",
};
// The web view reads results and keeps its accounts and sign-ins; it changes no subject, session or test.
constexpr std::array<const char*, 2> kWebRights5 = {
    "GRANT SELECT ON zvarne_schema, subjects, sessions, current_sessions, tests, serie_answers, session_sums,"
    " subject_days, subject_months, subject_sums, results_version TO ",
    "GRANT SELECT, INSERT, UPDATE, DELETE ON web_accounts, web_sign_ins, web_refusals TO ",
};

bool Grant(PgConnection& connection, int version) {
    if (version == 1)
        return Grant(connection, kStationRole, kStationRights1) && Grant(connection, kCoachRole, kCoachRights1);
    if (!Grant(connection, kStationRole, kStationRights2) || !Grant(connection, kCoachRole, kCoachRights2))
        return false;
    if (version >= 3 && (!Grant(connection, kStationRole, kRights3) || !Grant(connection, kCoachRole, kRights3)))
        return false;
    if (version >= 4 && (!Grant(connection, kStationRole, kRights4) || !Grant(connection, kCoachRole, kRights4)))
        return false;
    return version < 5 || (Grant(connection, kStationRole, kStationRights5) &&
                           Grant(connection, kCoachRole, kCoachRights5) && Grant(connection, kWebRole, kWebRights5));
}

std::string VersionProblem(int version) {
    if (version == -2) return {};
    if (version < 0) return "the club database has no Zvarne schema yet: run zvarne-cli club init";
    if (version > kClubSchemaVersion)
        return "the club database has schema version " + std::to_string(version) + ", newer than this program's " +
               std::to_string(kClubSchemaVersion) + ": update Zvarne on this station";
    if (version < kClubSchemaVersion)
        return "the club database has schema version " + std::to_string(version) +
               ", older than this program's: run zvarne-cli club init to update it";
    return {};
}

}  // namespace

std::string CheckClubSchema(PgConnection& connection) {
    const int version = ReadVersion(connection);
    if (version == -2) return "cannot read the club database's schema: " + connection.lastError();
    return VersionProblem(version);
}

std::string CheckClubSchemaForWriting(PgConnection& connection) {
    if (!connection.execute("SELECT pg_advisory_xact_lock_shared($1)", {PgParam::integer(kSchemaLock)}))
        return "cannot write to the club database: " + connection.lastError();
    return CheckClubSchema(connection);
}

SchemaInit InitClubSchema(PgConnection& connection, int version) {
    SchemaInit result;
    const bool done = connection.inTransaction([&] {
        // Alone: writers hold this lock shared, so none writes while the schema changes.
        if (!connection.execute("SELECT pg_advisory_xact_lock($1)", {PgParam::integer(kSchemaLock)})) return false;
        const int found = ReadVersion(connection);
        if (found == -2) return false;
        result.fromVersion = found < 0 ? 0 : found;
        if (found > kClubSchemaVersion) {
            result.problem = VersionProblem(found);
            return false;
        }
        if (found > version) {
            result.problem = "the club database has schema version " + std::to_string(found) +
                             "; it is never taken back to version " + std::to_string(version);
            return false;
        }
        // A new database is made as every older one is migrated, one version at a time.
        const auto run = [&connection](std::span<const char* const> statements) {
            for (const char* statement : statements)
                if (!connection.execute(statement)) return false;
            return true;
        };
        if (found < 1 && !run(kVersion1)) return false;
        if (found < 2 && version >= 2 && !run(kVersion2)) return false;
        if (found < 3 && version >= 3 && !run(kVersion3)) return false;
        if (found < 4 && version >= 4 && !run(kVersion4)) return false;
        if (found < 5 && version >= 5 && !run(kVersion5)) return false;
        return Grant(connection, version);
    });
    if (!done && result.problem.empty()) result.problem = "cannot set up the club database: " + connection.lastError();
    return result;
}

}  // namespace zvarne::club
