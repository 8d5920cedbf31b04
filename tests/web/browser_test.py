#!/usr/bin/python3
"""A coach and an athlete use zvarne-web in headless Chromium.

The test makes a club of its own in a temporary folder: a PostgreSQL server
(scripts/club-server.sh), two stations that each add a subject and send
sessions with zvarne-cli, a coach's and an athlete's web account, and a
zvarne-web on a free port of 127.0.0.1. Then, in the browser:

  the coach signs in with the keyboard and lands on the ranking, which shows
  what `zvarne-cli club ranking --csv` prints; opens a fencer, a session and a
  trace, and steps through the traces (also across a serie's end); the pages
  fit a 360 px wide phone; signing out ends the sign-in on the server too;

  the athlete lands on the own subject page and sees the own sessions and
  traces, while another subject's pages and downloads answer "Not found"
  (HTTP 404), the same addresses that answer the coach;

  no page logs an error to the console (a Content-Security-Policy violation
  is one).

Usage: browser_test.py --cli ZVARNE_CLI --web ZVARNE_WEB --source-dir SOURCE
                       [--screenshots DIR]
With --screenshots, phone-sized PNGs of the pages are written to DIR.
Exits 0 when every check passes; otherwise prints each failed check and
exits 1. Servers, the browser and the temporary folder are removed in any case.
"""

import argparse
import base64
import contextlib
import csv
import io
import os
import re
import selectors
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

from selenium import webdriver
from selenium.common.exceptions import TimeoutException, WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.support.select import Select
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
# Generous: a loaded machine (a build beside the test) may be slow, and every wait ends as soon as its condition holds.
WAIT_SECONDS = 45
COMMAND_SECONDS = 120
PHONE = {"width": 360, "height": 740}

COACH = ("trainer", "coach-pass-1")
ATHLETE = ("anna", "athlete-pass-1")
# Names that need escaping in HTML and quoting in CSV, and are not ASCII.
NAME_A = "Anna Nowak"
NAME_B = 'Zoë "Bo" Ødegård, Jr.'

NOT_FOUND = "Not found"
# The ranking's names, the subject page's sessions (not its best series), a session page's test numbers.
RANKING_LINKS = "//main//table[@class='ranking']/tbody//a"
SESSION_LINKS = "//main/h2[normalize-space()='Sessions']/following-sibling::div[1]//table/tbody//a"
TEST_LINKS = "//main//table[@class='responses']/tbody//a"
TRACE_LINK = re.compile(r"/sessions/(\d+)/series/(\d+)/tests/(\d+)$")
FAILED_LOAD = re.compile(r"^(\S+) - Failed to load resource: the server responded with a status of (\d+)")


class Stop(Exception):
    """A failure after which the rest of the test cannot go on."""


class Checks:
    """Failed checks, kept so that one failure does not hide the next."""

    def __init__(self):
        self.failures = []

    def expect(self, condition, what):
        if not condition:
            self.failures.append(what)
            print("FAILED: " + what, flush=True)
        return bool(condition)

    def equal(self, got, wanted, what):
        return self.expect(got == wanted, f"{what}: expected {wanted!r}, got {got!r}")


def run(command, stdin_text=None):
    """Runs a command to its end; its standard output, or Stop with what it said."""
    try:
        done = subprocess.run(command, input=stdin_text, capture_output=True, text=True, timeout=COMMAND_SECONDS)
    except subprocess.TimeoutExpired:
        raise Stop(f"{' '.join(command)} did not end within {COMMAND_SECONDS} s")
    except OSError as error:
        raise Stop(f"{command[0]} cannot be run: {error}")
    if done.returncode != 0:
        raise Stop(f"{' '.join(command)} exited with {done.returncode}:\n{done.stdout}{done.stderr}")
    return done.stdout


def run_bytes(command):
    """A command's standard output as it wrote it: CSV lines end in CR LF, which text mode would change."""
    try:
        done = subprocess.run(command, capture_output=True, timeout=COMMAND_SECONDS)
    except (subprocess.TimeoutExpired, OSError) as error:
        raise Stop(f"{' '.join(command)} could not be run to its end: {error}")
    if done.returncode != 0:
        raise Stop(f"{' '.join(command)} exited with {done.returncode}:\n{done.stderr.decode(errors='replace')}")
    return done.stdout


def csv_rows(text):
    return list(csv.DictReader(io.StringIO(text)))


class Club:
    """The club database with two stations' subjects and sessions, and the web accounts."""

    def __init__(self, cli, source_dir, folder, cleanup):
        self.cli = cli
        server_dir = os.path.join(folder, "db")
        script = os.path.join(source_dir, "scripts", "club-server.sh")
        cleanup.callback(lambda: subprocess.run([script, server_dir, "stop"], capture_output=True,
                                                timeout=COMMAND_SECONDS))
        urls = {}
        for line in run([script, server_dir]).splitlines():
            matched = re.match(r"^(coach|station|station 2|web):\s+(\S+)$", line)
            if matched:
                urls[matched.group(1)] = matched.group(2)
        if set(urls) != {"coach", "station", "station 2", "web"}:
            missing = sorted({"coach", "station", "station 2", "web"} - set(urls))
            raise Stop(f"club-server.sh printed no URL for {missing}")
        self.coach_url, self.web_url = urls["coach"], urls["web"]
        run([cli, "club", "init", "--database", self.coach_url])

        stations = [(urls["station"], os.path.join(folder, "d1")), (urls["station 2"], os.path.join(folder, "d2"))]
        self.a = self.add_subject(NAME_A, *stations[0])
        self.b = self.add_subject(NAME_B, *stations[1])
        for seed, subject, (url, data_dir), file in [(3, self.a, stations[0], "a1.vrn"),
                                                     (4, self.a, stations[0], "a2.vrn"),
                                                     (5, self.b, stations[1], "b1.vrn")]:
            said = run([cli, "run", "--simulate=virtual", "--seed", str(seed), "--series", "2", "--count", "12",
                        "--save", os.path.join(data_dir, file), "--subject", str(subject), "--database", url,
                        "--data-dir", data_dir])
            if "sent to the club database" not in said.splitlines():
                raise Stop(f"the session {file} was not sent to the club database:\n{said}")

        self.saved_files = [os.path.join(data_dir, file) for _, _, (_, data_dir), file in
                            [(3, self.a, stations[0], "a1.vrn"), (4, self.a, stations[0], "a2.vrn"),
                             (5, self.b, stations[1], "b1.vrn")]]
        sessions = csv_rows(run([cli, "club", "sessions", "--database", self.coach_url, "--csv"]))
        self.tests_of = {int(s["session_id"]): int(s["tests"]) for s in sessions}
        self.sessions_of = {subject: sorted(int(s["session_id"]) for s in sessions if int(s["subject_id"]) == subject)
                            for subject in (self.a, self.b)}
        if len(self.sessions_of[self.a]) != 2 or len(self.sessions_of[self.b]) != 1:
            raise Stop(f"the club holds other sessions than the three sent: {sessions}")
        self.ranking = csv_rows(run([cli, "club", "ranking", "--database", self.coach_url, "--csv"]))
        if sorted(int(r["subject_id"]) for r in self.ranking) != sorted([self.a, self.b]):
            raise Stop(f"the ranking does not hold both subjects: {self.ranking}")

        run([cli, "club", "user", "add", COACH[0], "--coach", "--database", self.coach_url], COACH[1] + "\n")
        run([cli, "club", "user", "add", ATHLETE[0], "--athlete", str(self.a), "--database", self.coach_url],
            ATHLETE[1] + "\n")

    def add_subject(self, name, url, data_dir):
        said = run([self.cli, "subjects", "add", "--name", name, "--database", url, "--data-dir", data_dir]).strip()
        if not said.isdigit():
            raise Stop(f"subjects add printed no id for {name}: {said!r}")
        return int(said)


class WebServer:
    """zvarne-web on a free port; stop() ends it with SIGTERM and says how it ended."""

    def __init__(self, program, database_url, folder):
        self.errors_path = os.path.join(folder, "web.err")
        self.errors = open(self.errors_path, "w")
        try:
            self.process = subprocess.Popen([program, "--database", database_url, "--listen", "127.0.0.1:0"],
                                            stdout=subprocess.PIPE, stderr=self.errors, text=True)
        except OSError as error:
            self.errors.close()
            raise Stop(f"{program} cannot be run: {error}")
        line = self.first_line()
        matched = re.fullmatch(r"listening on (http://127\.0\.0\.1:\d+)/\n", line)
        if not matched:
            raise Stop(f"zvarne-web did not say where it listens; it printed {line!r}; {self.stderr()}")
        self.base = matched.group(1)

    def first_line(self):
        with selectors.DefaultSelector() as waiting:
            waiting.register(self.process.stdout, selectors.EVENT_READ)
            if not waiting.select(WAIT_SECONDS):
                raise Stop(f"zvarne-web printed nothing within {WAIT_SECONDS} s; {self.stderr()}")
        return self.process.stdout.readline()

    def stderr(self):
        self.errors.flush()
        with open(self.errors_path) as f:
            said = f.read().strip()
        return "its standard error: " + (said if said else "(empty)")

    def stop(self):
        """The exit status after SIGTERM; None when it had to be killed."""
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
        try:
            status = self.process.wait(WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            status = None
        self.process.stdout.close()
        self.errors.close()
        return status


def start_browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--disable-dev-shm-usage", f"--user-data-dir={profile}", "--window-size=1280,900"):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    driver.set_page_load_timeout(WAIT_SECONDS)
    return driver


class Browser:
    """The driver with the waits and readings the test uses, and the console's errors checked on every page."""

    def __init__(self, driver, base, checks, screenshots):
        self.driver = driver
        self.base = base
        self.checks = checks
        self.screenshots = screenshots
        # Addresses the test opens knowing they answer 404: their failed load is no error of a page.
        self.expected_missing = set()

    def url(self, path):
        return self.base + path

    def path(self):
        return self.driver.current_url[len(self.base):] if self.driver.current_url.startswith(self.base) else \
            self.driver.current_url

    def wait(self, condition, what):
        try:
            return WebDriverWait(self.driver, WAIT_SECONDS).until(lambda d: condition())
        except TimeoutException:
            raise Stop(f"{what} (waited {WAIT_SECONDS} s; the browser is at {self.driver.current_url})")

    def wait_for_path(self, path, what):
        self.wait(lambda: self.path() == path, f"{what}: never reached {path}")
        self.wait(lambda: self.driver.execute_script("return document.readyState") == "complete",
                  f"{path} did not finish loading")

    def open(self, path):
        self.driver.get(self.url(path))

    def click(self, element, path, what):
        element.click()
        self.wait_for_path(path, what)

    def heading(self):
        headings = self.driver.find_elements(By.CSS_SELECTOR, "main h1")
        return headings[0].text.strip() if headings else None

    def has_svg(self):
        return bool(self.driver.find_elements(By.CSS_SELECTOR, "main svg"))

    def links(self, xpath):
        """The paths of the links the XPath finds, in page order."""
        return [a.get_dom_attribute("href") for a in self.driver.find_elements(By.XPATH, xpath)]

    def table_rows(self, selector):
        return self.driver.execute_script(
            "const t = document.querySelector(arguments[0]); if (!t) return null;"
            "return Array.from(t.querySelectorAll('tbody tr'))"
            ".map(r => Array.from(r.cells).map(c => c.textContent.trim()));", selector)

    def session_cookie(self):
        return "; ".join(f"{c['name']}={c['value']}" for c in self.driver.get_cookies())

    def console_clean(self, page):
        """Checks that nothing was logged as an error since the last look, while on `page`."""
        for entry in self.driver.get_log("browser"):
            if entry["level"] != "SEVERE":
                continue
            failed = FAILED_LOAD.match(entry["message"])
            if failed and failed.group(2) == "404" and failed.group(1) in self.expected_missing:
                continue
            self.checks.expect(False, f"the console has an error on {page}: {entry['message']}")

    def phone(self, on):
        if on:
            self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                        dict(PHONE, deviceScaleFactor=2, mobile=True))
        else:
            self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def fits_the_phone(self, page):
        scroll_width, inner_width = self.driver.execute_script(
            "return [document.documentElement.scrollWidth, window.innerWidth];")
        self.checks.equal(inner_width, PHONE["width"], f"the phone's viewport width on {page}")
        self.checks.expect(scroll_width <= inner_width,
                           f"{page} scrolls sideways on a phone: {scroll_width} px wide in a {inner_width} px window")

    def screenshot(self, name):
        if not self.screenshots:
            return
        # The whole page, as far down as it goes.
        height = self.driver.execute_script("return document.documentElement.scrollHeight;")
        shot = self.driver.execute_cdp_cmd("Page.captureScreenshot", {
            "format": "png", "captureBeyondViewport": True,
            "clip": {"x": 0, "y": 0, "width": PHONE["width"], "height": max(height, PHONE["height"]), "scale": 1}})
        with open(os.path.join(self.screenshots, name + ".png"), "wb") as f:
            f.write(base64.b64decode(shot["data"]))


class NoRedirects(urllib.request.HTTPRedirectHandler):
    def redirect_request(self, *args, **kwargs):
        return None


def status_of(base, path, cookie):
    """The HTTP status and Location of a GET with the given cookies, redirects not followed."""
    opener = urllib.request.build_opener(NoRedirects)
    request = urllib.request.Request(base + path, headers={"Cookie": cookie})
    try:
        with opener.open(request, timeout=WAIT_SECONDS) as answer:
            return answer.status, answer.headers.get("Location")
    except urllib.error.HTTPError as answer:
        return answer.code, answer.headers.get("Location")


def download(base, path, cookie):
    """The bytes a signed-in GET of `path` answers with."""
    request = urllib.request.Request(base + path, headers={"Cookie": cookie})
    with urllib.request.urlopen(request, timeout=COMMAND_SECONDS) as answer:
        return answer.read()


def trace_place(path):
    """(serie, test) of a trace's path."""
    matched = TRACE_LINK.search(path)
    if not matched:
        raise Stop(f"{path!r} is no address of a trace")
    return int(matched.group(2)), int(matched.group(3))


def trace_heading(path):
    serie, test = trace_place(path)
    return f"Serie {serie}, test {test}"


def sign_in_with_keyboard(browser, name, password):
    """The sign-in form with keys alone: the name field has the focus, TAB leads to the password, ENTER sends."""
    checks, driver = browser.checks, browser.driver
    browser.open("/ranking")
    browser.wait_for_path("/sign-in", "a stranger asking for the ranking is sent to the sign-in")
    browser.console_clean("the sign-in page")
    focused = lambda: driver.execute_script("return document.activeElement && document.activeElement.id;")
    checks.equal(focused(), "name", "the field with the focus on the sign-in page")
    if focused() != "name":
        ActionChains(driver).send_keys(Keys.TAB).send_keys(Keys.TAB).perform()  # past the site's name in the bar
    ActionChains(driver).send_keys(name).send_keys(Keys.TAB).perform()
    checks.equal(focused(), "password", "the field TAB leads to from the name")
    ActionChains(driver).send_keys(password).send_keys(Keys.ENTER).perform()


def sign_in(browser, name, password):
    browser.open("/sign-in")
    browser.driver.find_element(By.ID, "name").send_keys(name)
    browser.driver.find_element(By.ID, "password").send_keys(password)
    browser.driver.find_element(By.XPATH, "//form[@class='sign-in']//button[normalize-space()='Sign in']").click()


def coach_part(browser, club, checks):
    """The coach's visit, signed out at its end."""
    sign_in_with_keyboard(browser, *COACH)
    browser.wait_for_path("/ranking", "the coach, signed in, lands on the ranking")
    checks.equal(browser.heading(), "Ranking", "the heading after the coach signs in")
    browser.console_clean("the ranking")

    # The ranking shows what zvarne-cli prints, row by row; the reaction times first, where a phone shows them.
    wanted = [[r["rank"], r["name"], r["mean_reaction_ms"], r["best_serie_mean_ms"], r["mean_total_ms"],
               r["sessions"], r["tests"]] for r in club.ranking]
    checks.equal(browser.table_rows("table.ranking"), wanted, "the ranking table's rows against club ranking --csv")
    checks.equal(browser.links(RANKING_LINKS), [f"/subjects/{r['subject_id']}" for r in club.ranking],
                 "the ranking's name links")

    # A fencer, one of its sessions, a trace.
    fencer = browser.driver.find_element(By.CSS_SELECTOR, f'table.ranking a[href="/subjects/{club.a}"]')
    browser.click(fencer, f"/subjects/{club.a}", "the fencer's link in the ranking")
    checks.equal(browser.heading(), NAME_A, "the subject page's heading")
    checks.equal(sorted(browser.links(SESSION_LINKS)), sorted(f"/sessions/{s}" for s in club.sessions_of[club.a]),
                 "the sessions listed on the subject page")
    browser.console_clean("the subject page")

    session = club.sessions_of[club.a][0]
    browser.click(browser.driver.find_element(By.XPATH, f"{SESSION_LINKS}[@href='/sessions/{session}']"),
                  f"/sessions/{session}", "a session's link on the subject page")
    checks.expect((browser.heading() or "").startswith(NAME_A + ", "),
                  f"the session page's heading names the subject: {browser.heading()!r}")
    traces = browser.links(f"{TEST_LINKS}[starts-with(@href, '/sessions/{session}/series/')]")
    checks.equal(len(traces), club.tests_of[session], "the session page's links to traces, one a test")
    if len(traces) < 2 or len({trace_place(t)[0] for t in traces}) < 2:
        raise Stop(f"the session page has no traces of two series to step through: {traces}")
    browser.console_clean("the session page")

    first = browser.driver.find_element(By.XPATH, f"{TEST_LINKS}[@href='{traces[0]}']")
    browser.click(first, traces[0], "the first test's number on the session page")
    checks.equal(browser.heading(), trace_heading(traces[0]), "the first trace's heading")
    checks.expect(browser.has_svg(), f"the trace page {traces[0]} has an <svg>")
    browser.click(browser.driver.find_element(By.LINK_TEXT, "Next test"), traces[1], "the 'Next test' link")
    checks.equal(browser.heading(), trace_heading(traces[1]), "the heading after 'Next test'")
    checks.expect(browser.has_svg(), f"the trace page {traces[1]} has an <svg>")
    browser.console_clean("the trace pages")

    # The steps at the ends: across a serie's end, and none before the first or past the last test.
    serie_end = next(i for i in range(len(traces) - 1) if trace_place(traces[i])[0] != trace_place(traces[i + 1])[0])
    for start, rel, label, goal in [(serie_end, "next", "Next test", serie_end + 1),
                                    (serie_end + 1, "prev", "Previous test", serie_end),
                                    (0, "prev", "Previous test", None),
                                    (len(traces) - 1, "next", "Next test", None)]:
        browser.open(traces[start])
        checks.equal(browser.heading(), trace_heading(traces[start]), f"the heading of {traces[start]}")
        step = browser.driver.find_elements(By.CSS_SELECTOR, f'main a[rel="{rel}"]')
        if goal is None:
            checks.equal([a.get_dom_attribute("href") for a in step], [], f"the '{label}' link on {traces[start]}")
            continue
        if not checks.expect(len(step) == 1 and step[0].text == label,
                             f"{traces[start]} has one '{label}' link (rel={rel}), found {len(step)}"):
            continue
        browser.click(step[0], traces[goal], f"'{label}' on {traces[start]}")
        checks.equal(browser.heading(), trace_heading(traces[goal]), f"the heading after '{label}' on {traces[start]}")
        checks.expect(browser.has_svg(), f"the trace page {traces[goal]} has an <svg>")
    browser.console_clean("the trace pages at a serie's ends")

    # On a phone the pages scroll down only; wide tables scroll in their own box.
    browser.phone(True)
    for name, path in [("ranking", "/ranking"), ("subject", f"/subjects/{club.a}"),
                       ("session", f"/sessions/{session}"), ("trace", traces[1])]:
        browser.open(path)
        browser.fits_the_phone(f"the {name} page")
        browser.screenshot(f"phone-{name}")
        browser.console_clean(f"the {name} page on a phone")

    # The language at the foot of every page: chosen there, kept for the next pages, and back to English.
    def choose_language(code, path):
        Select(browser.driver.find_element(By.ID, "language")).select_by_value(code)
        choose = browser.driver.find_element(By.XPATH, "//footer//button[@type='submit']")
        browser.click(choose, path, f"choosing '{code}' at the foot of {path}")
        checks.equal(browser.driver.find_element(By.TAG_NAME, "html").get_dom_attribute("lang"), code,
                     f"the page's language after choosing '{code}'")
    browser.open(f"/subjects/{club.a}")
    choose_language("de", f"/subjects/{club.a}")
    browser.open("/ranking")
    checks.equal(browser.heading(), "Rangliste", "the ranking's heading in German, the choice kept")
    browser.fits_the_phone("the ranking in German")
    browser.console_clean("the ranking in German")
    browser.screenshot("phone-ranking-de")
    choose_language("en", "/ranking")
    checks.equal(browser.heading(), "Ranking", "the ranking's heading in English again")

    # The downloads are byte for byte what zvarne-cli prints for the same filters and files. The sessions
    # were sent in the order they were saved, so the club's ids follow the files.
    cookie = browser.session_cookie()
    for query in ["", "since=2000-01-01&until=2100-12-31&stimulus=lunge", "stimulus=bounce-and-lunge"]:
        options = []
        for pair in filter(None, query.split("&")):
            name, value = pair.split("=")
            options += ["--" + name, value]
        wanted = run_bytes([club.cli, "club", "ranking", "--database", club.coach_url, "--csv"] + options)
        checks.equal(download(browser.base, "/ranking.csv?" + query, cookie), wanted,
                     f"/ranking.csv?{query} against club ranking --csv {' '.join(options)}")
    ids = sorted(club.tests_of)
    for session_id, file in zip(ids, club.saved_files):
        checks.equal(download(browser.base, f"/sessions/{session_id}.csv", cookie),
                     run_bytes([club.cli, "export", file, "--csv", "-o", "-"]),
                     f"/sessions/{session_id}.csv against export --csv {os.path.basename(file)}")
        checks.equal(download(browser.base, f"/sessions/{session_id}.json", cookie),
                     run_bytes([club.cli, "stats", file]),
                     f"/sessions/{session_id}.json against stats {os.path.basename(file)}")

    # Sign out with the bar's button, on the phone; the sign-in is over on the server too.
    sign_out = browser.driver.find_element(By.XPATH, "//header//button[normalize-space()='Sign out']")
    browser.click(sign_out, "/sign-in", "'Sign out'")
    browser.screenshot("phone-sign-in")
    browser.phone(False)
    browser.open("/ranking")
    browser.wait_for_path("/sign-in", "the ranking after signing out sends to the sign-in")
    checks.equal(status_of(browser.base, "/ranking", cookie), (303, "/sign-in"),
                 "GET /ranking with the cookie from before signing out")
    browser.console_clean("the sign-in page after signing out")


def athlete_part(browser, club, checks):
    sign_in(browser, *ATHLETE)
    own_page = f"/subjects/{club.a}"
    browser.wait_for_path(own_page, "the athlete, signed in, lands on the own subject page")
    browser.open("/")
    browser.wait_for_path(own_page, "the athlete's / leads to the own subject page")
    checks.equal(browser.heading(), NAME_A, "the athlete's subject page's heading")
    browser.console_clean("the athlete's subject page")

    own = club.sessions_of[club.a][1]
    browser.click(browser.driver.find_element(By.XPATH, f"{SESSION_LINKS}[@href='/sessions/{own}']"),
                  f"/sessions/{own}", "the athlete's own session on the subject page")
    checks.expect((browser.heading() or "").startswith(NAME_A + ", "),
                  f"the athlete's own session page's heading: {browser.heading()!r}")
    browser.console_clean("the athlete's own session page")

    # An athlete's ranking holds the own row alone.
    browser.open("/ranking")
    checks.equal(browser.links(RANKING_LINKS), [own_page], "the subjects in the athlete's ranking")
    browser.console_clean("the athlete's ranking")

    # The same addresses for both: the athlete gets only the own; the coach, signed in anew, all of them.
    other = club.sessions_of[club.b][0]
    cases = [  # path, shown in the browser, status for the athlete, for the coach
        (own_page, True, 200, 200),
        (f"/sessions/{own}", True, 200, 200),
        (f"/sessions/{own}.csv", False, 200, 200),
        (f"/sessions/{own}/series/1/tests/1", True, 200, 200),
        (f"/subjects/{club.b}", True, 404, 200),
        (f"/sessions/{other}", True, 404, 200),
        (f"/sessions/{other}.csv", True, 404, 200),
        (f"/sessions/{other}.json", True, 404, 200),
        (f"/sessions/{other}/series/1/tests/1", True, 404, 200),
        (f"/sessions/{other}/series/2/tests/12", True, 404, 200),
    ]
    athlete_cookie = browser.session_cookie()
    for path, shown, status, _ in cases:
        checks.equal(status_of(browser.base, path, athlete_cookie)[0], status, f"the athlete's GET {path}")
        if not shown:
            continue
        if status == 404:
            browser.expected_missing.add(browser.url(path))
        browser.open(path)
        if status == 404:
            checks.equal(browser.heading(), NOT_FOUND, f"the heading of {path} for the athlete")
        else:
            checks.expect(browser.heading() not in (None, NOT_FOUND),
                          f"the athlete sees {path}, but its heading is {browser.heading()!r}")
        browser.console_clean(f"{path} as the athlete")

    # The coach, signed in anew, gets every address above.
    browser.driver.delete_all_cookies()
    sign_in(browser, *COACH)
    browser.wait_for_path("/ranking", "the coach signs in again")
    coach_cookie = browser.session_cookie()
    for path, _, _, status in cases:
        checks.equal(status_of(browser.base, path, coach_cookie)[0], status, f"the coach's GET {path}")
    browser.console_clean("the ranking, the coach signed in again")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--cli", required=True, help="the zvarne-cli program")
    parser.add_argument("--web", required=True, help="the zvarne-web program")
    parser.add_argument("--source-dir", required=True, help="the source tree (for scripts/club-server.sh)")
    parser.add_argument("--screenshots", help="a folder for phone-sized PNGs of the pages")
    arguments = parser.parse_args()
    cli, web = os.path.abspath(arguments.cli), os.path.abspath(arguments.web)
    screenshots = os.path.abspath(arguments.screenshots) if arguments.screenshots else None
    if screenshots:
        os.makedirs(screenshots, exist_ok=True)

    started = time.monotonic()
    checks = Checks()
    with contextlib.ExitStack() as cleanup:
        folder = tempfile.mkdtemp(prefix="/tmp/zvw-")  # short: a socket's path has at most 107 bytes
        cleanup.callback(shutil.rmtree, folder, ignore_errors=True)
        os.chmod(folder, 0o755)  # the database server may run as a user of its own
        server = None
        try:
            club = Club(cli, os.path.abspath(arguments.source_dir), folder, cleanup)
            print(f"the club database is ready ({time.monotonic() - started:.1f} s)", flush=True)
            server = WebServer(web, club.web_url, folder)
            cleanup.callback(lambda: server.process.poll() is None and server.stop())
            driver = start_browser(os.path.join(folder, "profile"))
            try:
                browser = Browser(driver, server.base, checks, screenshots)
                coach_part(browser, club, checks)
                print(f"the coach's visit is over ({time.monotonic() - started:.1f} s)", flush=True)
                athlete_part(browser, club, checks)
                print(f"the athlete's visit is over ({time.monotonic() - started:.1f} s)", flush=True)
            finally:
                with contextlib.suppress(WebDriverException):
                    driver.quit()
            checks.equal(server.stop(), 0,
                         f"zvarne-web's exit status after SIGTERM (None: killed after {WAIT_SECONDS} s)")
        except Stop as stopped:
            checks.expect(False, str(stopped))
        except WebDriverException as error:
            checks.expect(False, f"the browser failed: {error.msg or error}")
        if checks.failures and server is not None:
            print("zvarne-web's standard error:\n" + open(server.errors_path).read().strip())

    took = time.monotonic() - started
    if checks.failures:
        print(f"{len(checks.failures)} check(s) failed ({took:.1f} s)")
        return 1
    print(f"all checks passed ({took:.1f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
