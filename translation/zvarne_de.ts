<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Club</name>
    <message>
        <source>1 session</source>
        <translation>1 Sitzung</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n Sitzung</numerusform>
            <numerusform>%n Sitzungen</numerusform>
        </translation>
    </message>
    <message>
        <source>The session has no subject of the club and is not sent to the club database.</source>
        <translation>Die Sitzung hat keinen Fechter des Vereins und wird nicht an die Vereinsdatenbank gesendet.</translation>
    </message>
    <message>
        <source>This PC has 1 subject of its own. Copy them and their saved sessions into the club? Each is matched with the club&apos;s subjects by name, sex and age, and none is added twice.</source>
        <translation>Dieser PC hat 1 eigenen Fechter. Möchten Sie ihn und seine gespeicherten Sitzungen in den Verein kopieren? Jeder wird anhand von Name, Geschlecht und Alter mit den Fechtern des Vereins abgeglichen, und keiner wird doppelt angelegt.</translation>
    </message>
    <message numerus="yes">
        <source>This PC has %n subjects of its own. Copy them and their saved sessions into the club? Each is matched with the club&apos;s subjects by name, sex and age, and none is added twice.</source>
        <translation>
            <numerusform>Dieser PC hat %n eigenen Fechter. Möchten Sie ihn und seine gespeicherten Sitzungen in den Verein kopieren? Jeder wird anhand von Name, Geschlecht und Alter mit den Fechtern des Vereins abgeglichen, und keiner wird doppelt angelegt.</numerusform>
            <numerusform>Dieser PC hat %n eigene Fechter. Möchten Sie sie und ihre gespeicherten Sitzungen in den Verein kopieren? Jeder wird anhand von Name, Geschlecht und Alter mit den Fechtern des Vereins abgeglichen, und keiner wird doppelt angelegt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The subjects could not be copied into the club: %1</source>
        <translation>Die Fechter konnten nicht in den Verein kopiert werden: %1</translation>
    </message>
    <message>
        <source>zvarne-cli club import copies them later.</source>
        <translation>„zvarne-cli club import“ kopiert sie später.</translation>
    </message>
    <message>
        <source>Subjects: %1 copied into the club, %2 matched with the club&apos;s; %3 on the way.</source>
        <translation>Fechter: %1 in den Verein kopiert, %2 mit denen des Vereins abgeglichen; %3 unterwegs.</translation>
    </message>
    <message>
        <source>Connected, but the club database does not answer: %1</source>
        <translation>Verbunden, aber die Vereinsdatenbank antwortet nicht: %1</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>Verbunden mit %1.</translation>
    </message>
    <message>
        <source>The URL holds a password, which would be kept in the configuration. Put the password in ~/.pgpass (or PGPASSWORD, or a service file) and leave it out of the URL.</source>
        <translation>Die URL enthält ein Passwort, das in der Konfiguration gespeichert würde. Legen Sie das Passwort in ~/.pgpass ab (oder in PGPASSWORD oder einer Service-Datei) und lassen Sie es in der URL weg.</translation>
    </message>
    <message>
        <source>The URL cannot be read: %1</source>
        <translation>Die URL kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Mean reaction ms</source>
        <translation>RZ-Mittelwert ms</translation>
    </message>
    <message>
        <source>Mean total ms</source>
        <translation>GZ-Mittelwert ms</translation>
    </message>
    <message>
        <source>Best serie ms</source>
        <translation>Beste Serie ms</translation>
    </message>
    <message>
        <source>Club ranking</source>
        <translation>Vereinsrangliste</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Lunge and Bounce and Lunge</source>
        <translation>Ausfall sowie Sprung und Ausfall</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Ausfall</translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Sprung und Ausfall</translation>
    </message>
    <message>
        <source>Rank</source>
        <comment>button</comment>
        <translation>Rangliste erstellen</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>PDF exportieren...</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Reiz</translation>
    </message>
    <message>
        <source>all sessions</source>
        <translation>alle Sitzungen</translation>
    </message>
    <message>
        <source>since %1</source>
        <comment>period</comment>
        <translation>ab %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <comment>period</comment>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Period (UTC): %1; stimulus: %2</source>
        <translation>Zeitraum (UTC): %1; Reiz: %2</translation>
    </message>
    <message>
        <source>in any session</source>
        <translation>über alle Sitzungen</translation>
    </message>
    <message>
        <source>since %1</source>
        <comment>no answers</comment>
        <translation>seit %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <comment>no answers</comment>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>zwischen %1 und %2</translation>
    </message>
    <message>
        <source>Lunge answers</source>
        <translation>Antworten mit Ausfall</translation>
    </message>
    <message>
        <source>Bounce and Lunge answers</source>
        <translation>Antworten mit Sprung und Ausfall</translation>
    </message>
    <message>
        <source>Lunge or Bounce and Lunge answers</source>
        <translation>Antworten mit Ausfall oder Sprung und Ausfall</translation>
    </message>
    <message>
        <source>No correct %1 %2 (UTC).</source>
        <translation>Keine richtigen %1 %2 (UTC).</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Gedruckt: %1</translation>
    </message>
    <message>
        <source>CLUB RANKING</source>
        <translation>VEREINSRANGLISTE</translation>
    </message>
    <message>
        <source>Zvarne club ranking</source>
        <translation>Zvarne-Vereinsrangliste</translation>
    </message>
    <message>
        <source>The club ranking could not be written to %1: %2</source>
        <translation>Die Vereinsrangliste konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Club database</source>
        <translation>Vereinsdatenbank</translation>
    </message>
    <message>
        <source>The club&apos;s PostgreSQL server, shared by every station, for example
postgresql://station@club.example.org/zvarne?sslmode=verify-full
Passwords come from ~/.pgpass, PGPASSWORD or a service file, never from here.
Leave it empty to keep subjects and sessions on this PC only.</source>
        <translation>Der PostgreSQL-Server des Vereins, den alle Stationen gemeinsam nutzen, zum Beispiel
postgresql://station@club.example.org/zvarne?sslmode=verify-full
Passwörter kommen aus ~/.pgpass, PGPASSWORD oder einer Service-Datei, nie von hier.
Leer lassen, um Fechter und Sitzungen nur auf diesem PC zu halten.</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>No club database: subjects and sessions stay on this PC.</source>
        <translation>Keine Vereinsdatenbank: Fechter und Sitzungen bleiben auf diesem PC.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Club: 1 session waiting</source>
        <translation>Verein: 1 Sitzung wartet</translation>
    </message>
    <message>
        <source>Club: %1 sessions waiting</source>
        <translation>Verein: %1 Sitzungen warten</translation>
    </message>
    <message>
        <source>Club: connected</source>
        <translation>Verein: verbunden</translation>
    </message>
    <message>
        <source>Club: not reachable</source>
        <translation>Verein: nicht erreichbar</translation>
    </message>
    <message>
        <source>Club: refused</source>
        <translation>Verein: abgewiesen</translation>
    </message>
    <message>
        <source>Club: connecting</source>
        <translation>Verein: verbinde …</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>About ZelmoVarne</source>
        <translation>Über ZelmoVarne</translation>
    </message>
    <message>
        <source>ZelmoVarne Version %1</source>
        <translation>ZelmoVarne Version %1</translation>
    </message>
    <message>
        <source>Configuration: %1
Data (sessions, exports, subject database): %2</source>
        <translation>Konfiguration: %1
Daten (Sitzungen, Exporte, Fechterdatenbank): %2</translation>
    </message>
    <message>
        <source>Both are in your own folder, not beside the program.</source>
        <translation>Beide liegen in Ihrem eigenen Ordner, nicht beim Programm.</translation>
    </message>
    <message>
        <source>Check dialog</source>
        <translation>Sensorprüfung</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Sprung</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Custom setup</source>
        <translation>Benutzerdefinierte Einstellung</translation>
    </message>
    <message>
        <source>Random Time</source>
        <translation>Zufällige Zeit</translation>
    </message>
    <message>
        <source>Fixed Time</source>
        <translation>Feste Zeit</translation>
    </message>
    <message>
        <source>No reaction</source>
        <translation>Keine Reaktion</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Ausfall</translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Sprung und Ausfall</translation>
    </message>
    <message>
        <source>Epee, Sabre</source>
        <translation>Degen, Säbel</translation>
    </message>
    <message>
        <source>Foil</source>
        <translation>Florett</translation>
    </message>
    <message>
        <source>No of Test stimuli:</source>
        <translation>Anzahl der Reize:</translation>
    </message>
    <message>
        <source>Generation of Test stimuli after:</source>
        <translation>Auslösung der Reize nach:</translation>
    </message>
    <message>
        <source>Random Time Limits (100 - 60000 ms)</source>
        <translation>Grenzen der zufälligen Zeit (100 - 60.000 ms)</translation>
    </message>
    <message>
        <source>Lower:</source>
        <translation>Untergrenze:</translation>
    </message>
    <message>
        <source>Upper:</source>
        <translation>Obergrenze:</translation>
    </message>
    <message>
        <source>Fixed Time (100 - 60000 ms)</source>
        <translation>Feste Zeit (100 - 60.000 ms)</translation>
    </message>
    <message>
        <source>Stimuli to be generated</source>
        <translation>Auszulösende Reize</translation>
    </message>
    <message>
        <source>Typ</source>
        <extracomment>The weapon: &quot;Epee, Sabre&quot; or &quot;Foil&quot;.</extracomment>
        <translation>Waffe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Perform - Input assignment</source>
        <translation>Durchführen - Aufgabe eingeben</translation>
    </message>
    <message>
        <source>Input assignment</source>
        <translation>Aufgabe eingeben</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open a session of %1, or any session.</source>
        <translation>Eine Sitzung von %1 oder eine beliebige Sitzung öffnen.</translation>
    </message>
    <message>
        <source>No subject is chosen: open any session.</source>
        <translation>Kein Fechter gewählt: eine beliebige Sitzung öffnen.</translation>
    </message>
    <message>
        <source>From the subject&apos;s folder</source>
        <translation>Aus dem Ordner des Fechters</translation>
    </message>
    <message>
        <source>From the data folder</source>
        <translation>Aus dem Datenordner</translation>
    </message>
    <message>
        <source>Perform new serie</source>
        <translation>Neue Serie durchführen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Load protocol</source>
        <translation>Protokoll laden</translation>
    </message>
    <message>
        <source>Number of stimuli to follow:</source>
        <translation>Anzahl der folgenden Reize:</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>Protokollname:</translation>
    </message>
    <message>
        <source>no protocol loaded</source>
        <translation>kein Protokoll geladen</translation>
    </message>
    <message>
        <source>Protocol setup</source>
        <translation>Protokoll einrichten</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Zeit (ms)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Generation time (ms):</source>
        <translation>Auslösezeit (ms):</translation>
    </message>
    <message>
        <source>Typ akcie</source>
        <extracomment>The action of a step: &quot;No reaction&quot;, &quot;Lunge&quot; or &quot;Bounce and Lunge&quot;.</extracomment>
        <translation>Art der Aktion</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Fechter</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>Nach Name suchen</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Neu...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>New subject</source>
        <translation>Neuer Fechter</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Fechter</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Alter:</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Gewicht (kg):</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Bemerkung:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>Letzte Sitzung</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Trainer: none attached.</source>
        <translation>Trainingsgerät: keines angeschlossen.</translation>
    </message>
    <message>
        <source>Trainer: %1</source>
        <translation>Trainingsgerät: %1</translation>
    </message>
    <message>
        <source> (its latency timer cannot be read).</source>
        <translation> (sein Latenz-Timer kann nicht gelesen werden).</translation>
    </message>
    <message>
        <source>, latency timer %1 ms</source>
        <translation>, Latenz-Timer %1 ms</translation>
    </message>
    <message>
        <source>. At %1 ms the samples arrive in bursts and a lamp can light up to %2 ms late. Zvarne asks the bridge for low latency when a serie starts, which not every driver follows; Zvarne&apos;s udev rule sets 1 ms when the trainer is plugged in.</source>
        <translation>. Bei %1 ms kommen die Messwerte in Schüben an, und eine Lampe kann bis zu %2 ms zu spät aufleuchten. Zvarne bittet die Brücke zu Beginn einer Serie um niedrige Latenz, was nicht jeder Treiber befolgt; die udev-Regel von Zvarne stellt 1 ms ein, sobald das Trainingsgerät angeschlossen wird.</translation>
    </message>
    <message>
        <source> To set it now:</source>
        <translation> So stellen Sie es jetzt ein:</translation>
    </message>
    <message>
        <source>simulated</source>
        <translation>simuliert</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Test No. %1</source>
        <translation>Serie Nr. %1</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Subject: </source>
        <translation>Fechter: </translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is in force (from %2).</source>
        <translation>Protokoll „%1“ ist aktiv (aus %2).</translation>
    </message>
    <message>
        <source>Subjects and sessions stay on this PC.</source>
        <translation>Fechter und Sitzungen bleiben auf diesem PC.</translation>
    </message>
    <message>
        <source>This station now works for the club.</source>
        <translation>Diese Station arbeitet jetzt für den Verein.</translation>
    </message>
    <message>
        <source>MoRVANeX File:</source>
        <translation>MoRVANeX-Datei:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>EXIT ends the session; then Save</source>
        <translation>EXIT beendet die Sitzung; danach Speichern</translation>
    </message>
    <message>
        <source>Simulated trainer</source>
        <translation>Simuliertes Trainingsgerät</translation>
    </message>
    <message>
        <source>Start next test</source>
        <translation>Nächsten Test starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>EXIT </source>
        <translation>EXIT </translation>
    </message>
    <message>
        <source>Export xml</source>
        <translation>XML-Export</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Sort react. time</source>
        <translation>Nach Reaktionszeit</translation>
    </message>
    <message>
        <source>Sort total time</source>
        <translation>Nach Gesamtzeit</translation>
    </message>
    <message>
        <source>Reaction time: %1 ms </source>
        <translation>Reaktionszeit: %1 ms </translation>
    </message>
    <message>
        <source>Total time:  %1 ms</source>
        <translation>Gesamtzeit:  %1 ms</translation>
    </message>
    <message>
        <source>Hit value: %1 </source>
        <translation>Trefferwert: %1 </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open a data file</source>
        <translation>Eine Datendatei öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the session to a data file</source>
        <translation>Die Sitzung in einer Datendatei speichern</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Den Bericht drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Preview the report as printed</source>
        <translation>Den Bericht so anzeigen, wie er gedruckt wird</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Druck&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Choose the printer and its options</source>
        <translation>Drucker und Druckoptionen wählen</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckeinrichtung</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>&amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>Save the report as printed in a PDF file</source>
        <translation>Den Bericht wie gedruckt als PDF-Datei speichern</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>&amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>Save every test of the session as a table (CSV)</source>
        <translation>Alle Tests der Sitzung als Tabelle (CSV) speichern</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Die Anwendung beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Subject Info</source>
        <translation>Fechterdaten</translation>
    </message>
    <message>
        <source>Subject info</source>
        <translation>Angaben zum Fechter</translation>
    </message>
    <message>
        <source>Perform new serie</source>
        <translation>Neue Serie durchführen</translation>
    </message>
    <message>
        <source>Continue with same subject</source>
        <translation>Weiter mit demselben Fechter</translation>
    </message>
    <message>
        <source>Continue with different subject</source>
        <translation>Weiter mit anderem Fechter</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Check the trainer&apos;s sensors</source>
        <translation>Die Sensoren des Trainingsgeräts prüfen</translation>
    </message>
    <message>
        <source>Response by Response</source>
        <translation>Antwort für Antwort</translation>
    </message>
    <message>
        <source>Digital report</source>
        <translation>Digitaler Bericht</translation>
    </message>
    <message>
        <source>Serie Report</source>
        <translation>Serienbericht</translation>
    </message>
    <message>
        <source>Digital serie </source>
        <translation>Digitaler Serienbericht </translation>
    </message>
    <message>
        <source>Digital serie</source>
        <translation>Digitaler Serienbericht</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Statistics and charts of the session</source>
        <translation>Statistik und Diagramme der Sitzung</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>The samples the trainer sent during the selected test</source>
        <translation>Die Messwerte, die das Trainingsgerät während des gewählten Tests gesendet hat</translation>
    </message>
    <message>
        <source>Custom Configuration</source>
        <translation>Benutzerdefinierte Konfiguration</translation>
    </message>
    <message>
        <source>Create protocol</source>
        <translation>Protokoll erstellen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Create new protocol</source>
        <translation>Neues Protokoll erstellen</translation>
    </message>
    <message>
        <source>Edit Protocol</source>
        <translation>Protokoll bearbeiten</translation>
    </message>
    <message>
        <source>Edit protocol</source>
        <translation>Protokoll bearbeiten</translation>
    </message>
    <message>
        <source>Open Protocol</source>
        <translation>Protokoll öffnen</translation>
    </message>
    <message>
        <source>Open protocol file</source>
        <translation>Protokolldatei öffnen</translation>
    </message>
    <message>
        <source>Save Protocol</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>Save protocol file</source>
        <translation>Protokolldatei speichern</translation>
    </message>
    <message>
        <source>Simulated trainer</source>
        <translation>Simuliertes Trainingsgerät</translation>
    </message>
    <message>
        <source>Use the simulated trainer instead of the attached one</source>
        <translation>Das simulierte Trainingsgerät statt des angeschlossenen verwenden</translation>
    </message>
    <message>
        <source>Club database...</source>
        <translation>Vereinsdatenbank...</translation>
    </message>
    <message>
        <source>Connect this station to the club&apos;s database server</source>
        <translation>Diese Station mit dem Datenbankserver des Vereins verbinden</translation>
    </message>
    <message>
        <source>Club database</source>
        <translation>Vereinsdatenbank</translation>
    </message>
    <message>
        <source>Club ranking</source>
        <translation>Vereinsrangliste</translation>
    </message>
    <message>
        <source>Rank the club&apos;s subjects from every station&apos;s sessions</source>
        <translation>Rangliste der Fechter des Vereins aus den Sitzungen aller Stationen erstellen</translation>
    </message>
    <message>
        <source>&amp;About ZelmoVarne</source>
        <translation>Ü&amp;ber ZelmoVarne</translation>
    </message>
    <message>
        <source>Program information and version</source>
        <translation>Programminformationen und Version</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Fechter</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>Systemsprache (%1)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Der Bericht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The report could not be printed on %1.</source>
        <translation>Der Bericht konnte nicht auf %1 gedruckt werden.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The report is saved as %1. No program to open spreadsheets was found.</source>
        <translation>Der Bericht ist als %1 gespeichert. Es wurde kein Programm zum Öffnen von Tabellen gefunden.</translation>
    </message>
    <message>
        <source>The subject database %1 cannot be opened: %2</source>
        <translation>Die Fechterdatenbank %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Subjects are kept for this run only; sessions are saved as usual.</source>
        <translation>Fechter werden nur für diesen Programmlauf behalten; Sitzungen werden wie gewohnt gespeichert.</translation>
    </message>
    <message>
        <source>Zvarne Protocol Files (*.vrnprt)</source>
        <translation>Zvarne-Protokolldateien (*.vrnprt)</translation>
    </message>
    <message>
        <source>Zvarne CFG Files (*.vrnprt)</source>
        <translation>Zvarne-CFG-Dateien (*.vrnprt)</translation>
    </message>
    <message>
        <source>ZVARNE protocol Files (*.vrnprt)</source>
        <translation>ZVARNE-Protokolldateien (*.vrnprt)</translation>
    </message>
    <message>
        <source>1 part of the journal could not be read and is left out.
</source>
        <translation>1 Teil des Journals konnte nicht gelesen werden und wird ausgelassen.
</translation>
    </message>
    <message>
        <source>%1 parts of the journal could not be read and are left out.
</source>
        <translation>%1 Teile des Journals konnten nicht gelesen werden und werden ausgelassen.
</translation>
    </message>
    <message>
        <source>A journal of unsaved results cannot be read (%1). It is kept as %2.</source>
        <translation>Ein Journal nicht gespeicherter Ergebnisse kann nicht gelesen werden (%1). Es wird als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>no subject chosen</source>
        <translation>kein Fechter gewählt</translation>
    </message>
    <message>
        <source>The last session was not saved (%1, %2 series, %3 tests).
</source>
        <translation>Die letzte Sitzung wurde nicht gespeichert (%1, Serien: %2, Tests: %3).
</translation>
    </message>
    <message>
        <source>Recover it?</source>
        <translation>Möchten Sie sie wiederherstellen?</translation>
    </message>
    <message>
        <source>The unsaved session is kept in %1.</source>
        <translation>Die nicht gespeicherte Sitzung wird in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Zvarne Files (*.vrn)</source>
        <translation>Zvarne-Dateien (*.vrn)</translation>
    </message>
    <message>
        <source>Welcome to Zvarne.

Sessions, exports and the subject database are kept in
%1

The setup is kept in
%2

About &gt; About ZelmoVarne shows both again.</source>
        <translation>Willkommen bei Zvarne.

Sitzungen, Exporte und die Fechterdatenbank werden gespeichert in
%1

Die Einstellungen werden gespeichert in
%2

Info &gt; Über ZelmoVarne zeigt beides erneut an.</translation>
    </message>
    <message>
        <source>Incompatible data

%1 is not a Zvarne configuration.
</source>
        <translation>Inkompatible Daten

%1 ist keine Zvarne-Konfiguration.
</translation>
    </message>
    <message>
        <source>It is kept as %1; the default setup is used.</source>
        <translation>Sie wird als %1 aufbewahrt; die Standardeinstellungen werden verwendet.</translation>
    </message>
    <message>
        <source>It is left as it is; the default setup is used.</source>
        <translation>Sie bleibt unverändert; die Standardeinstellungen werden verwendet.</translation>
    </message>
    <message>
        <source>Test in progress.</source>
        <translation>Test läuft.</translation>
    </message>
    <message>
        <source>Data not saved. Save?</source>
        <translation>Daten nicht gespeichert. Speichern?</translation>
    </message>
    <message>
        <source>Unsaved results cannot be journaled here (another Zvarne uses this data folder, or it cannot be written):
</source>
        <translation>Nicht gespeicherte Ergebnisse können hier nicht im Journal gesichert werden (ein anderes Zvarne verwendet diesen Datenordner, oder er ist nicht beschreibbar):
</translation>
    </message>
    <message>
        <source>You are about to store data outside of predefined directory.</source>
        <translation>Sie sind dabei, Daten außerhalb des vorgesehenen Ordners zu speichern.</translation>
    </message>
    <message>
        <source>Error in communication
(Re)connect interface</source>
        <translation>Kommunikationsfehler
Schnittstelle (erneut) verbinden</translation>
    </message>
    <message>
        <source>To work without it, tick Setup &gt; Simulated trainer.</source>
        <translation>Um ohne Trainingsgerät zu arbeiten, aktivieren Sie Einstellungen &gt; Simuliertes Trainingsgerät.</translation>
    </message>
    <message>
        <source>Maximum of tests: %d !</source>
        <translation>Höchstzahl an Tests: %d!</translation>
    </message>
    <message>
        <source>No lines were selected!</source>
        <translation>Es wurden keine Zeilen ausgewählt!</translation>
    </message>
    <message>
        <source>Are You Sure You want to delete
 selected lines?</source>
        <translation>Möchten Sie die ausgewählten Zeilen
wirklich löschen?</translation>
    </message>
    <message>
        <source>Internal error: testno</source>
        <translation>Interner Fehler: testno</translation>
    </message>
    <message>
        <source>No protocol loaded</source>
        <translation>Kein Protokoll geladen</translation>
    </message>
    <message>
        <source>The protocol has no steps, and a protocol file without steps cannot be opened again: add a step first.</source>
        <translation>Das Protokoll hat keine Schritte, und eine Protokolldatei ohne Schritte kann nicht wieder geöffnet werden: Fügen Sie zuerst einen Schritt hinzu.</translation>
    </message>
    <message>
        <source>The protocol has no steps: give it steps in Edit protocol, or load a protocol file.</source>
        <translation>Das Protokoll hat keine Schritte: Legen Sie unter „Protokoll bearbeiten“ Schritte an, oder laden Sie eine Protokolldatei.</translation>
    </message>
    <message>
        <source>The statistics could not be printed.</source>
        <translation>Die Statistik konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>A serie needs at least one test: give the number of stimuli, or load a protocol with steps.</source>
        <translation>Eine Serie braucht mindestens einen Test: Geben Sie die Anzahl der Reize an, oder laden Sie ein Protokoll mit Schritten.</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>Fehler beim Speichern der Datei</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Fehler beim Öffnen der Datei</translation>
    </message>
    <message>
        <source>Incompatible data</source>
        <translation>Inkompatible Daten</translation>
    </message>
    <message>
        <source>Incompatible protocol</source>
        <translation>Inkompatibles Protokoll</translation>
    </message>
    <message>
        <source>
Save the results when the serie ends.</source>
        <translation>
Speichern Sie die Ergebnisse, wenn die Serie endet.</translation>
    </message>
    <message>
        <source>The upper limit must not be below the lower limit.</source>
        <translation>Die Obergrenze darf nicht unter der Untergrenze liegen.</translation>
    </message>
    <message>
        <source>The subjects cannot be read: </source>
        <translation>Die Fechter können nicht gelesen werden: </translation>
    </message>
    <message>
        <source>The subject could not be added: </source>
        <translation>Der Fechter konnte nicht hinzugefügt werden: </translation>
    </message>
    <message>
        <source>The subject could not be changed: </source>
        <translation>Der Fechter konnte nicht geändert werden: </translation>
    </message>
    <message>
        <source>Another program has removed this subject.</source>
        <translation>Ein anderes Programm hat diesen Fechter entfernt.</translation>
    </message>
    <message>
        <source>Delete the subject %1?</source>
        <translation>Den Fechter %1 löschen?</translation>
    </message>
    <message>
        <source>Their %1 saved session(s) stay on disk; only the subject and its list of sessions are removed.</source>
        <translation>Die gespeicherten Sitzungen (%1) bleiben auf der Festplatte; nur der Fechter und seine Sitzungsliste werden entfernt.</translation>
    </message>
    <message>
        <source>The subject could not be deleted: </source>
        <translation>Der Fechter konnte nicht gelöscht werden: </translation>
    </message>
    <message>
        <source>Please enter the subject&apos;s name.</source>
        <translation>Bitte geben Sie den Namen des Fechters ein.</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>das Schreiben ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>it could not be drawn</source>
        <translation>das Zeichnen ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>The PDF of the report could not be drawn.</source>
        <translation>Das PDF des Berichts konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2</source>
        <translation>Das PDF konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>There is no report to print. Choose View &gt; Response by Response or View &gt; Serie Report first.</source>
        <translation>Es gibt keinen Bericht zum Drucken. Wählen Sie zuerst Ansicht &gt; Antwort für Antwort oder Ansicht &gt; Serienbericht.</translation>
    </message>
    <message>
        <source>There is no report to print yet. Measure a serie first (Exercise &gt; Perform new serie).</source>
        <translation>Es gibt noch keinen Bericht zum Drucken. Messen Sie zuerst eine Serie (Übung &gt; Neue Serie durchführen).</translation>
    </message>
    <message>
        <source>The reports can be printed once the session has ended (EXIT).</source>
        <translation>Die Berichte können gedruckt werden, sobald die Sitzung beendet ist (EXIT).</translation>
    </message>
    <message>
        <source>The protocol already holds 1200 steps, as many as it can.</source>
        <translation>Das Protokoll enthält bereits 1200 Schritte, die Höchstzahl.</translation>
    </message>
    <message>
        <source>No item was selected!</source>
        <translation>Es wurde kein Eintrag ausgewählt!</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>The language changes when Zvarne starts again.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Zvarne.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Page: %1/%2</source>
        <translation>Seite: %1/%2</translation>
    </message>
    <message>
        <source>No
(#)</source>
        <translation>Nr.
(#)</translation>
    </message>
    <message>
        <source>Reaction time
(ms)</source>
        <translation>Reaktionszeit
(ms)</translation>
    </message>
    <message>
        <source>Total time
(ms)</source>
        <translation>Gesamtzeit
(ms)</translation>
    </message>
    <message>
        <source>Hit value
(#)</source>
        <translation>Trefferwert
(#)</translation>
    </message>
    <message>
        <source>Generated
 </source>
        <translation>Reiz
 </translation>
    </message>
    <message>
        <source>Attempt correctness
(OK/False)</source>
        <translation>Richtigkeit
(OK/Falsch)</translation>
    </message>
    <message>
        <source>Test No
(#)</source>
        <translation>Serie
(#)</translation>
    </message>
    <message>
        <source>Assigment
 </source>
        <translation>Aufgabe
 </translation>
    </message>
    <message>
        <source>Test No: </source>
        <translation>Serie Nr.: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Assignment: </source>
        <translation>Aufgabe: </translation>
    </message>
    <message>
        <source>Assignment:</source>
        <translation>Aufgabe:</translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>%d.%m.%Y</source>
        <translation>%d.%m.%Y</translation>
    </message>
    <message>
        <source>  at  </source>
        <translation>  um  </translation>
    </message>
    <message>
        <source>Test: Protocol</source>
        <translation>Test: Protokoll</translation>
    </message>
    <message>
        <source>Test: Custom Fix</source>
        <translation>Test: Benutzerdefiniert, fest</translation>
    </message>
    <message>
        <source>Test: Custom Random</source>
        <translation>Test: Benutzerdefiniert, zufällig</translation>
    </message>
    <message>
        <source>Hit value: the score of the zone the touch landed in, from the zone code the target reports: 9 for most codes; 5 (codes 7, 15), 4 (19, 23), 3 (25, 27), 2 (28, 29), 1 (30), 0 (31); -5 when the target reported code 0, no zone, up to the touch. The first positive value of an answer counts. Means are over the correct Lunge and Bounce-and-Lunge answers, -5 included.</source>
        <translation>Trefferwert: die Wertung der Zone, in der der Treffer landete, nach dem Zonencode, den das Ziel meldet: 9 für die meisten Codes; 5 (Codes 7, 15), 4 (19, 23), 3 (25, 27), 2 (28, 29), 1 (30), 0 (31); -5, wenn das Ziel bis zum Treffer Code 0 (keine Zone) meldete. Der erste positive Wert einer Antwort zählt. Die Mittelwerte beziehen sich auf die richtigen Antworten „Ausfall“ und „Sprung und Ausfall“, -5 eingeschlossen.</translation>
    </message>
    <message>
        <source>DIGITAL REPORT</source>
        <translation>DIGITALER BERICHT</translation>
    </message>
    <message>
        <source>SERIE REPORT</source>
        <translation>SERIENBERICHT</translation>
    </message>
    <message>
        <source> No reaction </source>
        <translation> Keine Reaktion </translation>
    </message>
    <message>
        <source> Lunge </source>
        <translation> Ausfall </translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Sprung und Ausfall</translation>
    </message>
    <message>
        <source> total: </source>
        <translation> Gesamt: </translation>
    </message>
    <message>
        <source> OK    </source>
        <translation> OK    </translation>
    </message>
    <message>
        <source> False </source>
        <translation> Falsch </translation>
    </message>
    <message>
        <source> no correct reaction time</source>
        <translation> keine richtige Reaktionszeit</translation>
    </message>
    <message>
        <source>No reaction</source>
        <translation>Keine Reaktion</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Ausfall</translation>
    </message>
    <message>
        <source>All stimuli</source>
        <translation>Alle Reize</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong action</source>
        <translation>Falsche Aktion</translation>
    </message>
    <message>
        <source>Moved on No reaction</source>
        <translation>Bewegt bei „Keine Reaktion“</translation>
    </message>
    <message>
        <source>Early start</source>
        <translation>Frühstart</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>RT mean</source>
        <translation>RZ-Mittelwert</translation>
    </message>
    <message>
        <source>RT median</source>
        <translation>RZ-Median</translation>
    </message>
    <message>
        <source>RT sd</source>
        <translation>RZ-SD</translation>
    </message>
    <message>
        <source>RT min</source>
        <translation>RZ-Min.</translation>
    </message>
    <message>
        <source>RT max</source>
        <translation>RZ-Max.</translation>
    </message>
    <message>
        <source>RT cv</source>
        <translation>RZ-VK</translation>
    </message>
    <message>
        <source>TT mean</source>
        <translation>GZ-Mittelwert</translation>
    </message>
    <message>
        <source>TT median</source>
        <translation>GZ-Median</translation>
    </message>
    <message>
        <source>TT sd</source>
        <translation>GZ-SD</translation>
    </message>
    <message>
        <source>TT min</source>
        <translation>GZ-Min.</translation>
    </message>
    <message>
        <source>TT max</source>
        <translation>GZ-Max.</translation>
    </message>
    <message>
        <source>TT cv</source>
        <translation>GZ-VK</translation>
    </message>
    <message>
        <source>Hit value mean</source>
        <translation>Trefferwert-Mittelwert</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>reaction %1 ms, total %2 ms, hit value %3, </source>
        <translation>Reaktion %1 ms, gesamt %2 ms, Trefferwert %3, </translation>
    </message>
    <message>
        <source>correct</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong action</source>
        <translation>falsche Aktion</translation>
    </message>
    <message>
        <source>moved on No reaction</source>
        <translation>bewegt bei „Keine Reaktion“</translation>
    </message>
    <message>
        <source>early start</source>
        <translation>Frühstart</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>No trace was kept for this test.</source>
        <translation>Für diesen Test wurde keine Aufzeichnung gespeichert.</translation>
    </message>
    <message>
        <source>Test %1 of %2</source>
        <translation>Test %1 von %2</translation>
    </message>
    <message>
        <source>Serie %1, test %2</source>
        <translation>Serie %1, Test %2</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Zvarne statistics</source>
        <translation>Zvarne-Statistik</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1: %2</source>
        <translation>Die Statistik konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Reaction times, serie %1 (10 ms bins)</source>
        <translation>Reaktionszeiten, Serie %1 (Klassen zu 10 ms)</translation>
    </message>
    <message>
        <source>: no reaction times</source>
        <translation>: keine Reaktionszeiten</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Ausfall</translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Sprung und Ausfall</translation>
    </message>
    <message>
        <source>False answers</source>
        <translation>Falsche Antworten</translation>
    </message>
    <message>
        <source>ms (bins from)</source>
        <translation>ms (Klassen ab)</translation>
    </message>
    <message>
        <source>tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Mean reaction time of each serie, ± sd</source>
        <translation>Reaktionszeit-Mittelwert je Serie, ± SD</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>mean + sd</source>
        <translation>Mittelwert + SD</translation>
    </message>
    <message>
        <source>mean - sd</source>
        <translation>Mittelwert - SD</translation>
    </message>
    <message>
        <source>: no correct reaction yet</source>
        <translation>: noch keine richtige Reaktion</translation>
    </message>
    <message>
        <source>serie</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Progress over the saved sessions</source>
        <translation>Verlauf über die gespeicherten Sitzungen</translation>
    </message>
    <message>
        <source>Progress: no saved session of a chosen subject yet</source>
        <translation>Verlauf: noch keine gespeicherte Sitzung eines gewählten Fechters</translation>
    </message>
    <message>
        <source>mean reaction time</source>
        <translation>Reaktionszeit-Mittelwert</translation>
    </message>
    <message>
        <source>no subject chosen</source>
        <translation>kein Fechter gewählt</translation>
    </message>
    <message>
        <source>Subject: %1     Session of %2 at %3     Setup: %4     Figures of: %5</source>
        <translation>Fechter: %1     Sitzung vom %2 um %3     Einstellung: %4     Diagramme für: %5</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>STATISTIK</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>PDF exportieren...</translation>
    </message>
    <message>
        <source>Figures of:</source>
        <translation>Diagramme für:</translation>
    </message>
</context>
<context>
    <name>Trace</name>
    <message>
        <source>Zvarne trace</source>
        <translation>Zvarne-Aufzeichnung</translation>
    </message>
    <message>
        <source>The trace could not be printed.</source>
        <translation>Die Aufzeichnung konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The trace could not be written to %1: %2</source>
        <translation>Die Aufzeichnung konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Ausgangsposition</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Sprung</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Hit zone</source>
        <translation>Trefferzone</translation>
    </message>
    <message>
        <source> (only its last 60 s are kept)</source>
        <translation> (nur die letzten 60 s sind gespeichert)</translation>
    </message>
    <message>
        <source>ms from the onset</source>
        <translation>ms ab Reizbeginn</translation>
    </message>
    <message>
        <source>onset</source>
        <translation>Reizbeginn</translation>
    </message>
    <message>
        <source>move %1 ms</source>
        <translation>Bewegung %1 ms</translation>
    </message>
    <message>
        <source>touch %1 ms, hit %2</source>
        <translation>Treffer %1 ms, Wert %2</translation>
    </message>
    <message>
        <source>&lt; Previous test</source>
        <translation>&lt; Vorheriger Test</translation>
    </message>
    <message>
        <source>Next test &gt;</source>
        <translation>Nächster Test &gt;</translation>
    </message>
    <message>
        <source>Whole test</source>
        <translation>Ganzer Test</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>PDF exportieren...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>From the start position on, not only the answer around the stimulus</source>
        <translation>Ab der Ausgangsposition, nicht nur die Antwort rund um den Reiz</translation>
    </message>
    <message>
        <source>Trace - %1</source>
        <translation>Aufzeichnung - %1</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>%1 is no date YYYY-MM-DD.</source>
        <translation>%1 ist kein Datum im Format JJJJ-MM-TT.</translation>
    </message>
    <message>
        <source>The stimulus is lunge, bounce-and-lunge or all, not %1.</source>
        <translation>Der Reiz muss „lunge“, „bounce-and-lunge“ oder „all“ sein, nicht %1.</translation>
    </message>
    <message>
        <source>the first session</source>
        <translation>der ersten Sitzung</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>all stimuli</source>
        <translation>alle Reize</translation>
    </message>
    <message>
        <source>From %1 to %2 (UTC), %3.</source>
        <translation>Von %1 bis %2 (UTC), %3.</translation>
    </message>
    <message>
        <source>No subject has a correct answer in this period.</source>
        <translation>Kein Fechter hat in diesem Zeitraum eine richtige Antwort.</translation>
    </message>
    <message>
        <source>%1 was removed from the club.</source>
        <translation>%1 wurde aus dem Verein entfernt.</translation>
    </message>
    <message>
        <source>No session of %1 has reached the club yet.</source>
        <translation>Noch keine Sitzung von %1 hat den Verein erreicht.</translation>
    </message>
    <message>
        <source>%1, %2, saved %3 UTC</source>
        <translation>%1, %2, gespeichert %3 UTC</translation>
    </message>
    <message>
        <source>Setup: %1.</source>
        <translation>Einstellung: %1.</translation>
    </message>
    <message>
        <source>This session was sent to the club without its traces.</source>
        <translation>Diese Sitzung wurde ohne ihre Aufzeichnungen an den Verein gesendet.</translation>
    </message>
    <message>
        <source>This session holds no serie.</source>
        <translation>Diese Sitzung enthält keine Serie.</translation>
    </message>
    <message>
        <source>Serie %1</source>
        <translation>Serie %1</translation>
    </message>
    <message>
        <source>Reaction times, serie %1 (10 ms bins)</source>
        <translation>Reaktionszeiten, Serie %1 (Klassen zu 10 ms)</translation>
    </message>
    <message>
        <source>ms (bins from)</source>
        <translation>ms (Klassen ab)</translation>
    </message>
    <message>
        <source>False answers</source>
        <translation>Falsche Antworten</translation>
    </message>
    <message>
        <source>Mean reaction time per session, ± sd</source>
        <translation>Reaktionszeit-Mittelwert je Sitzung, ± SD</translation>
    </message>
    <message>
        <source>Mean reaction time, ± sd</source>
        <translation>Reaktionszeit-Mittelwert, ± SD</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Ausgangsposition</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Sprung</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Hit zone</source>
        <translation>Trefferzone</translation>
    </message>
    <message>
        <source>ms from the onset</source>
        <translation>ms ab Reizbeginn</translation>
    </message>
    <message>
        <source>onset</source>
        <translation>Reizbeginn</translation>
    </message>
    <message>
        <source>move %1 ms</source>
        <translation>Bewegung %1 ms</translation>
    </message>
    <message>
        <source>touch %1 ms, hit %2</source>
        <translation>Treffer %1 ms, Wert %2</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>This session&apos;s data in the club database is damaged and cannot be shown.</source>
        <translation>Die Daten dieser Sitzung in der Vereinsdatenbank sind beschädigt und können nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>There is nothing at this address.</source>
        <translation>Unter dieser Adresse gibt es nichts.</translation>
    </message>
    <message>
        <source>The club database cannot be reached</source>
        <translation>Die Vereinsdatenbank ist nicht erreichbar</translation>
    </message>
    <message>
        <source>The club database cannot be reached just now, so no results can be shown. Try again in a moment.</source>
        <translation>Die Vereinsdatenbank ist gerade nicht erreichbar, daher können keine Ergebnisse angezeigt werden. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Rangliste</translation>
    </message>
    <message>
        <source>The whole ranking</source>
        <translation>Gesamte Rangliste</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>The sign-in form had expired. Sign in again.</source>
        <translation>Das Anmeldeformular war abgelaufen. Melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>The name or the password is wrong.</source>
        <translation>Name oder Passwort ist falsch.</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in 1 second.</source>
        <translation>Zu viele falsche Passwörter. Versuchen Sie es in 1 Sekunde erneut.</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 seconds.</source>
        <translation>Zu viele falsche Passwörter. Versuchen Sie es in %1 Sekunden erneut.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>The form had expired: nobody was signed out.</source>
        <translation>Das Formular war abgelaufen: Niemand wurde abgemeldet.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Reiz</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Reaction ms</source>
        <translation>Reaktion ms</translation>
    </message>
    <message>
        <source>Best serie ms</source>
        <translation>Beste Serie ms</translation>
    </message>
    <message>
        <source>Total ms</source>
        <translation>Gesamt ms</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Download as CSV</source>
        <translation>Als CSV herunterladen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Date (UTC)</source>
        <translation>Datum (UTC)</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serien</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Best series</source>
        <translation>Beste Serien</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Statistics as JSON</source>
        <translation>Statistik als JSON</translation>
    </message>
    <message>
        <source>Serie report</source>
        <translation>Serienbericht</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source> (only its last 60 s are kept)</source>
        <translation> (nur die letzten 60 s sind gespeichert)</translation>
    </message>
    <message>
        <source>Previous test</source>
        <translation>Vorheriger Test</translation>
    </message>
    <message>
        <source>Next test</source>
        <translation>Nächster Test</translation>
    </message>
    <message>
        <source>Bad request</source>
        <translation>Ungültige Anfrage</translation>
    </message>
    <message>
        <source>Request too large</source>
        <translation>Anfrage zu groß</translation>
    </message>
    <message>
        <source>Address too long</source>
        <translation>Adresse zu lang</translation>
    </message>
    <message>
        <source>The request could not be answered</source>
        <translation>Die Anfrage konnte nicht beantwortet werden</translation>
    </message>
    <message>
        <source>This request cannot be answered (HTTP %1).</source>
        <translation>Diese Anfrage kann nicht beantwortet werden (HTTP %1).</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Etwas ist schiefgelaufen</translation>
    </message>
    <message>
        <source>This page could not be made. Try again in a moment.</source>
        <translation>Diese Seite konnte nicht erstellt werden. Versuchen Sie es gleich noch einmal.</translation>
    </message>
</context>
</TS>
