<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Club</name>
    <message>
        <source>1 session</source>
        <translation>1 sesja</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n sesja</numerusform>
            <numerusform>%n sesje</numerusform>
            <numerusform>%n sesji</numerusform>
        </translation>
    </message>
    <message>
        <source>The session has no subject of the club and is not sent to the club database.</source>
        <translation>Sesja nie należy do żadnego szermierza klubu i nie zostanie wysłana do bazy danych klubu.</translation>
    </message>
    <message>
        <source>This PC has 1 subject of its own. Copy them and their saved sessions into the club? Each is matched with the club&apos;s subjects by name, sex and age, and none is added twice.</source>
        <translation>Na tym komputerze jest 1 szermierz zapisany lokalnie. Czy skopiować go wraz z jego zapisanymi sesjami do klubu? Zostanie dopasowany do szermierzy klubu według nazwiska, płci i wieku i nie zostanie dodany dwukrotnie.</translation>
    </message>
    <message numerus="yes">
        <source>This PC has %n subjects of its own. Copy them and their saved sessions into the club? Each is matched with the club&apos;s subjects by name, sex and age, and none is added twice.</source>
        <translation>
            <numerusform>Na tym komputerze jest %n szermierz zapisany lokalnie. Czy skopiować go wraz z jego zapisanymi sesjami do klubu? Zostanie dopasowany do szermierzy klubu według nazwiska, płci i wieku i nie zostanie dodany dwukrotnie.</numerusform>
            <numerusform>Na tym komputerze są %n szermierze zapisani lokalnie. Czy skopiować ich wraz z ich zapisanymi sesjami do klubu? Każdy zostanie dopasowany do szermierzy klubu według nazwiska, płci i wieku; żaden nie zostanie dodany dwukrotnie.</numerusform>
            <numerusform>Na tym komputerze jest %n szermierzy zapisanych lokalnie. Czy skopiować ich wraz z ich zapisanymi sesjami do klubu? Każdy zostanie dopasowany do szermierzy klubu według nazwiska, płci i wieku; żaden nie zostanie dodany dwukrotnie.</numerusform>
        </translation>
    </message>
    <message>
        <source>The subjects could not be copied into the club: %1</source>
        <translation>Nie udało się skopiować szermierzy do klubu: %1</translation>
    </message>
    <message>
        <source>zvarne-cli club import copies them later.</source>
        <translation>Można ich skopiować później poleceniem zvarne-cli club import.</translation>
    </message>
    <message>
        <source>Subjects: %1 copied into the club, %2 matched with the club&apos;s; %3 on the way.</source>
        <translation>Szermierze skopiowani do klubu: %1, dopasowani do szermierzy klubu: %2; w drodze do klubu: %3.</translation>
    </message>
    <message>
        <source>Connected, but the club database does not answer: %1</source>
        <translation>Połączono, ale baza danych klubu nie odpowiada: %1</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>Połączono z %1.</translation>
    </message>
    <message>
        <source>The URL holds a password, which would be kept in the configuration. Put the password in ~/.pgpass (or PGPASSWORD, or a service file) and leave it out of the URL.</source>
        <translation>Adres URL zawiera hasło, które zostałoby zapisane w konfiguracji. Umieść hasło w ~/.pgpass (albo w PGPASSWORD lub w pliku usługi) i usuń je z adresu URL.</translation>
    </message>
    <message>
        <source>The URL cannot be read: %1</source>
        <translation>Nie można odczytać adresu URL: %1</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesje</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>Mean reaction ms</source>
        <translation>Śr. czas reakcji ms</translation>
    </message>
    <message>
        <source>Mean total ms</source>
        <translation>Śr. czas całk. ms</translation>
    </message>
    <message>
        <source>Best serie ms</source>
        <translation>Najlepsza seria ms</translation>
    </message>
    <message>
        <source>Club ranking</source>
        <translation>Ranking klubu</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Lunge and Bounce and Lunge</source>
        <translation>Wypad oraz skok i wypad</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Wypad</translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Skok i wypad</translation>
    </message>
    <message>
        <source>Rank</source>
        <comment>button</comment>
        <translation>Pokaż ranking</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Eksportuj PDF...</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Bodziec</translation>
    </message>
    <message>
        <source>all sessions</source>
        <translation>wszystkie sesje</translation>
    </message>
    <message>
        <source>since %1</source>
        <comment>period</comment>
        <translation>od %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <comment>period</comment>
        <translation>do %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>Period (UTC): %1; stimulus: %2</source>
        <translation>Okres (UTC): %1; bodziec: %2</translation>
    </message>
    <message>
        <source>in any session</source>
        <translation>w żadnej sesji</translation>
    </message>
    <message>
        <source>since %1</source>
        <comment>no answers</comment>
        <translation>od %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <comment>no answers</comment>
        <translation>do %1</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>między %1 a %2</translation>
    </message>
    <message>
        <source>Lunge answers</source>
        <translation>odpowiedzi wypadem</translation>
    </message>
    <message>
        <source>Bounce and Lunge answers</source>
        <translation>odpowiedzi skokiem i wypadem</translation>
    </message>
    <message>
        <source>Lunge or Bounce and Lunge answers</source>
        <translation>odpowiedzi wypadem lub skokiem i wypadem</translation>
    </message>
    <message>
        <source>No correct %1 %2 (UTC).</source>
        <translation>Brak poprawnych %1 %2 (UTC).</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Wydrukowano %1</translation>
    </message>
    <message>
        <source>CLUB RANKING</source>
        <translation>RANKING KLUBU</translation>
    </message>
    <message>
        <source>Zvarne club ranking</source>
        <translation>Zvarne – ranking klubu</translation>
    </message>
    <message>
        <source>The club ranking could not be written to %1: %2</source>
        <translation>Nie udało się zapisać rankingu klubu w pliku %1: %2</translation>
    </message>
    <message>
        <source>Club database</source>
        <translation>Baza danych klubu</translation>
    </message>
    <message>
        <source>The club&apos;s PostgreSQL server, shared by every station, for example
postgresql://station@club.example.org/zvarne?sslmode=verify-full
Passwords come from ~/.pgpass, PGPASSWORD or a service file, never from here.
Leave it empty to keep subjects and sessions on this PC only.</source>
        <translation>Serwer PostgreSQL klubu, wspólny dla wszystkich stanowisk, na przykład
postgresql://station@club.example.org/zvarne?sslmode=verify-full
Hasła pochodzą z ~/.pgpass, PGPASSWORD lub pliku usługi, nigdy stąd.
Pozostaw puste, aby przechowywać szermierzy i sesje tylko na tym komputerze.</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Sprawdź połączenie</translation>
    </message>
    <message>
        <source>No club database: subjects and sessions stay on this PC.</source>
        <translation>Brak bazy danych klubu: szermierze i sesje pozostają na tym komputerze.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Club: 1 session waiting</source>
        <translation>Klub: 1 sesja czeka</translation>
    </message>
    <message>
        <source>Club: %1 sessions waiting</source>
        <translation>Klub: sesje czekające: %1</translation>
    </message>
    <message>
        <source>Club: connected</source>
        <translation>Klub: połączono</translation>
    </message>
    <message>
        <source>Club: not reachable</source>
        <translation>Klub: nieosiągalny</translation>
    </message>
    <message>
        <source>Club: refused</source>
        <translation>Klub: odmowa</translation>
    </message>
    <message>
        <source>Club: connecting</source>
        <translation>Klub: łączenie…</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>About ZelmoVarne</source>
        <translation>O programie ZelmoVarne</translation>
    </message>
    <message>
        <source>ZelmoVarne Version %1</source>
        <translation>ZelmoVarne, wersja %1</translation>
    </message>
    <message>
        <source>Configuration: %1
Data (sessions, exports, subject database): %2</source>
        <translation>Konfiguracja: %1
Dane (sesje, eksporty, baza szermierzy): %2</translation>
    </message>
    <message>
        <source>Both are in your own folder, not beside the program.</source>
        <translation>Oba znajdują się w folderze użytkownika, a nie obok programu.</translation>
    </message>
    <message>
        <source>Check dialog</source>
        <translation>Kontrola czujników</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pozycja wyjściowa</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Skok</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Tarcza</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Custom setup</source>
        <translation>Konfiguracja własna</translation>
    </message>
    <message>
        <source>Random Time</source>
        <translation>Czas losowy</translation>
    </message>
    <message>
        <source>Fixed Time</source>
        <translation>Czas stały</translation>
    </message>
    <message>
        <source>No reaction</source>
        <translation>Brak reakcji</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Wypad</translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Skok i wypad</translation>
    </message>
    <message>
        <source>Epee, Sabre</source>
        <translation>Szpada, szabla</translation>
    </message>
    <message>
        <source>Foil</source>
        <translation>Floret</translation>
    </message>
    <message>
        <source>No of Test stimuli:</source>
        <translation>Liczba bodźców:</translation>
    </message>
    <message>
        <source>Generation of Test stimuli after:</source>
        <translation>Generowanie bodźców po:</translation>
    </message>
    <message>
        <source>Random Time Limits (100 - 60000 ms)</source>
        <translation>Granice czasu losowego (100 - 60000 ms)</translation>
    </message>
    <message>
        <source>Lower:</source>
        <translation>Dolna:</translation>
    </message>
    <message>
        <source>Upper:</source>
        <translation>Górna:</translation>
    </message>
    <message>
        <source>Fixed Time (100 - 60000 ms)</source>
        <translation>Czas stały (100 - 60000 ms)</translation>
    </message>
    <message>
        <source>Stimuli to be generated</source>
        <translation>Generowane bodźce</translation>
    </message>
    <message>
        <source>Typ</source>
        <extracomment>The weapon: &quot;Epee, Sabre&quot; or &quot;Foil&quot;.</extracomment>
        <translation>Broń</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Perform - Input assignment</source>
        <translation>Wykonanie - wpisz zadanie</translation>
    </message>
    <message>
        <source>Input assignment</source>
        <translation>Wpisz zadanie</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Open a session of %1, or any session.</source>
        <translation>Otwórz sesję szermierza %1 lub dowolną sesję.</translation>
    </message>
    <message>
        <source>No subject is chosen: open any session.</source>
        <translation>Nie wybrano szermierza: otwórz dowolną sesję.</translation>
    </message>
    <message>
        <source>From the subject&apos;s folder</source>
        <translation>Z folderu szermierza</translation>
    </message>
    <message>
        <source>From the data folder</source>
        <translation>Z folderu danych</translation>
    </message>
    <message>
        <source>Perform new serie</source>
        <translation>Wykonaj nową serię</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Konfiguracja własna</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokół</translation>
    </message>
    <message>
        <source>Load protocol</source>
        <translation>Wczytaj protokół</translation>
    </message>
    <message>
        <source>Number of stimuli to follow:</source>
        <translation>Liczba kolejnych bodźców:</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>Nazwa protokołu:</translation>
    </message>
    <message>
        <source>no protocol loaded</source>
        <translation>nie wczytano protokołu</translation>
    </message>
    <message>
        <source>Protocol setup</source>
        <translation>Konfiguracja protokołu</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Czas (ms)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>Generation time (ms):</source>
        <translation>Czas generowania (ms):</translation>
    </message>
    <message>
        <source>Typ akcie</source>
        <extracomment>The action of a step: &quot;No reaction&quot;, &quot;Lunge&quot; or &quot;Bounce and Lunge&quot;.</extracomment>
        <translation>Rodzaj akcji</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Szermierze</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>Szukaj wg nazwiska</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nowy...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edytuj...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Usuń...</translation>
    </message>
    <message>
        <source>New subject</source>
        <translation>Nowy szermierz</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Szermierz</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kobieta</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Mężczyzna</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwisko:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Płeć:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Wiek:</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Waga (kg):</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentarz:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Płeć</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Wiek</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Waga</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesje</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>Ostatnia sesja</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Trainer: none attached.</source>
        <translation>Urządzenie: nie podłączono.</translation>
    </message>
    <message>
        <source>Trainer: %1</source>
        <translation>Urządzenie: %1</translation>
    </message>
    <message>
        <source> (its latency timer cannot be read).</source>
        <translation> (nie można odczytać jego timera opóźnienia).</translation>
    </message>
    <message>
        <source>, latency timer %1 ms</source>
        <translation>, timer opóźnienia %1 ms</translation>
    </message>
    <message>
        <source>. At %1 ms the samples arrive in bursts and a lamp can light up to %2 ms late. Zvarne asks the bridge for low latency when a serie starts, which not every driver follows; Zvarne&apos;s udev rule sets 1 ms when the trainer is plugged in.</source>
        <translation>. Przy %1 ms odczyty docierają porcjami, a lampka może zapalić się nawet %2 ms później. Zvarne prosi mostek o niskie opóźnienie na początku serii, ale nie każdy sterownik się do tego stosuje; reguła udev programu Zvarne ustawia 1 ms po podłączeniu urządzenia.</translation>
    </message>
    <message>
        <source> To set it now:</source>
        <translation> Aby ustawić to teraz:</translation>
    </message>
    <message>
        <source>simulated</source>
        <translation>symulowane</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Test No. %1</source>
        <translation>Seria nr %1</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Subject: </source>
        <translation>Szermierz: </translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is in force (from %2).</source>
        <translation>Obowiązuje protokół „%1” (z pliku %2).</translation>
    </message>
    <message>
        <source>Subjects and sessions stay on this PC.</source>
        <translation>Szermierze i sesje pozostają na tym komputerze.</translation>
    </message>
    <message>
        <source>This station now works for the club.</source>
        <translation>To stanowisko pracuje teraz dla klubu.</translation>
    </message>
    <message>
        <source>MoRVANeX File:</source>
        <translation>Plik MoRVANeX:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>EXIT ends the session; then Save</source>
        <translation>EXIT kończy sesję; potem Zapisz</translation>
    </message>
    <message>
        <source>Simulated trainer</source>
        <translation>Symulowane urządzenie</translation>
    </message>
    <message>
        <source>Start next test</source>
        <translation>Następna próba</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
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
        <translation>Eksport xml</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Sort react. time</source>
        <translation>Wg czasu reakcji</translation>
    </message>
    <message>
        <source>Sort total time</source>
        <translation>Wg czasu całk.</translation>
    </message>
    <message>
        <source>Reaction time: %1 ms </source>
        <translation>Czas reakcji: %1 ms </translation>
    </message>
    <message>
        <source>Total time:  %1 ms</source>
        <translation>Czas całkowity:  %1 ms</translation>
    </message>
    <message>
        <source>Hit value: %1 </source>
        <translation>Wartość trafienia: %1 </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Otwórz...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open a data file</source>
        <translation>Otwórz plik danych</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save the session to a data file</source>
        <translation>Zapisz sesję w pliku danych</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drukuj...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Drukuj raport</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Podgląd &amp;wydruku</translation>
    </message>
    <message>
        <source>Preview the report as printed</source>
        <translation>Pokaż podgląd raportu w postaci wydruku</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Ustawienia wydruku...</translation>
    </message>
    <message>
        <source>Choose the printer and its options</source>
        <translation>Wybierz drukarkę i jej opcje</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Ustawienia wydruku</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>Eksportuj &amp;PDF...</translation>
    </message>
    <message>
        <source>Save the report as printed in a PDF file</source>
        <translation>Zapisz raport w postaci wydruku w pliku PDF</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Eksportuj PDF</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Eksportuj &amp;CSV...</translation>
    </message>
    <message>
        <source>Save every test of the session as a table (CSV)</source>
        <translation>Zapisz wszystkie próby sesji jako tabelę (CSV)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Eksportuj CSV</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Zakończ program</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Subject Info</source>
        <translation>Dane szermierza</translation>
    </message>
    <message>
        <source>Subject info</source>
        <translation>Dane szermierza</translation>
    </message>
    <message>
        <source>Perform new serie</source>
        <translation>Wykonaj nową serię</translation>
    </message>
    <message>
        <source>Continue with same subject</source>
        <translation>Kontynuuj z tym samym szermierzem</translation>
    </message>
    <message>
        <source>Continue with different subject</source>
        <translation>Kontynuuj z innym szermierzem</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Check the trainer&apos;s sensors</source>
        <translation>Sprawdź czujniki urządzenia</translation>
    </message>
    <message>
        <source>Response by Response</source>
        <translation>Odpowiedź po odpowiedzi</translation>
    </message>
    <message>
        <source>Digital report</source>
        <translation>Raport cyfrowy</translation>
    </message>
    <message>
        <source>Serie Report</source>
        <translation>Raport serii</translation>
    </message>
    <message>
        <source>Digital serie </source>
        <translation>Raport cyfrowy serii </translation>
    </message>
    <message>
        <source>Digital serie</source>
        <translation>Raport cyfrowy serii</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Statistics and charts of the session</source>
        <translation>Statystyki i wykresy sesji</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Zapis</translation>
    </message>
    <message>
        <source>The samples the trainer sent during the selected test</source>
        <translation>Odczyty, które urządzenie wysłało podczas wybranej próby</translation>
    </message>
    <message>
        <source>Custom Configuration</source>
        <translation>Konfiguracja własna</translation>
    </message>
    <message>
        <source>Create protocol</source>
        <translation>Utwórz protokół</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Create new protocol</source>
        <translation>Utwórz nowy protokół</translation>
    </message>
    <message>
        <source>Edit Protocol</source>
        <translation>Edytuj protokół</translation>
    </message>
    <message>
        <source>Edit protocol</source>
        <translation>Edytuj protokół</translation>
    </message>
    <message>
        <source>Open Protocol</source>
        <translation>Otwórz protokół</translation>
    </message>
    <message>
        <source>Open protocol file</source>
        <translation>Otwórz plik protokołu</translation>
    </message>
    <message>
        <source>Save Protocol</source>
        <translation>Zapisz protokół</translation>
    </message>
    <message>
        <source>Save protocol file</source>
        <translation>Zapisz plik protokołu</translation>
    </message>
    <message>
        <source>Simulated trainer</source>
        <translation>Symulowane urządzenie</translation>
    </message>
    <message>
        <source>Use the simulated trainer instead of the attached one</source>
        <translation>Użyj symulowanego urządzenia zamiast podłączonego</translation>
    </message>
    <message>
        <source>Club database...</source>
        <translation>Baza danych klubu...</translation>
    </message>
    <message>
        <source>Connect this station to the club&apos;s database server</source>
        <translation>Połącz to stanowisko z serwerem bazy danych klubu</translation>
    </message>
    <message>
        <source>Club database</source>
        <translation>Baza danych klubu</translation>
    </message>
    <message>
        <source>Club ranking</source>
        <translation>Ranking klubu</translation>
    </message>
    <message>
        <source>Rank the club&apos;s subjects from every station&apos;s sessions</source>
        <translation>Uszereguj szermierzy klubu na podstawie sesji ze wszystkich stanowisk</translation>
    </message>
    <message>
        <source>&amp;About ZelmoVarne</source>
        <translation>&amp;O programie ZelmoVarne</translation>
    </message>
    <message>
        <source>Program information and version</source>
        <translation>Informacje o programie i jego wersji</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Szermierz</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ćwiczenie</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>Język systemu (%1)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Nie udało się wydrukować raportu.</translation>
    </message>
    <message>
        <source>The report could not be printed on %1.</source>
        <translation>Nie udało się wydrukować raportu na drukarce %1.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report is saved as %1. No program to open spreadsheets was found.</source>
        <translation>Raport zapisano jako %1. Nie znaleziono programu do otwierania arkuszy kalkulacyjnych.</translation>
    </message>
    <message>
        <source>The subject database %1 cannot be opened: %2</source>
        <translation>Nie można otworzyć bazy szermierzy %1: %2</translation>
    </message>
    <message>
        <source>Subjects are kept for this run only; sessions are saved as usual.</source>
        <translation>Szermierze zostaną zachowani tylko do zamknięcia programu; sesje są zapisywane jak zwykle.</translation>
    </message>
    <message>
        <source>Zvarne Protocol Files (*.vrnprt)</source>
        <translation>Pliki protokołów Zvarne (*.vrnprt)</translation>
    </message>
    <message>
        <source>Zvarne CFG Files (*.vrnprt)</source>
        <translation>Pliki konfiguracji Zvarne (*.vrnprt)</translation>
    </message>
    <message>
        <source>ZVARNE protocol Files (*.vrnprt)</source>
        <translation>Pliki protokołów ZVARNE (*.vrnprt)</translation>
    </message>
    <message>
        <source>1 part of the journal could not be read and is left out.
</source>
        <translation>Nie udało się odczytać 1 części dziennika; pominięto ją.
</translation>
    </message>
    <message>
        <source>%1 parts of the journal could not be read and are left out.
</source>
        <translation>Nie udało się odczytać %1 części dziennika; pominięto je.
</translation>
    </message>
    <message>
        <source>A journal of unsaved results cannot be read (%1). It is kept as %2.</source>
        <translation>Nie można odczytać dziennika niezapisanych wyników (%1). Zachowano go jako %2.</translation>
    </message>
    <message>
        <source>no subject chosen</source>
        <translation>nie wybrano szermierza</translation>
    </message>
    <message>
        <source>The last session was not saved (%1, %2 series, %3 tests).
</source>
        <translation>Ostatnia sesja nie została zapisana (%1, serie: %2, próby: %3).
</translation>
    </message>
    <message>
        <source>Recover it?</source>
        <translation>Czy ją przywrócić?</translation>
    </message>
    <message>
        <source>The unsaved session is kept in %1.</source>
        <translation>Niezapisaną sesję zachowano w %1.</translation>
    </message>
    <message>
        <source>Zvarne Files (*.vrn)</source>
        <translation>Pliki Zvarne (*.vrn)</translation>
    </message>
    <message>
        <source>Welcome to Zvarne.

Sessions, exports and the subject database are kept in
%1

The setup is kept in
%2

About &gt; About ZelmoVarne shows both again.</source>
        <translation>Witamy w programie Zvarne.

Sesje, eksporty i baza szermierzy są przechowywane w folderze
%1

Konfiguracja jest przechowywana w folderze
%2

Oba foldery pokazuje też polecenie O programie &gt; O programie ZelmoVarne.</translation>
    </message>
    <message>
        <source>Incompatible data

%1 is not a Zvarne configuration.
</source>
        <translation>Niezgodne dane

%1 nie jest konfiguracją Zvarne.
</translation>
    </message>
    <message>
        <source>It is kept as %1; the default setup is used.</source>
        <translation>Plik zachowano jako %1; używana jest konfiguracja domyślna.</translation>
    </message>
    <message>
        <source>It is left as it is; the default setup is used.</source>
        <translation>Plik pozostawiono bez zmian; używana jest konfiguracja domyślna.</translation>
    </message>
    <message>
        <source>Test in progress.</source>
        <translation>Trwa próba.</translation>
    </message>
    <message>
        <source>Data not saved. Save?</source>
        <translation>Dane nie zostały zapisane. Czy zapisać?</translation>
    </message>
    <message>
        <source>Unsaved results cannot be journaled here (another Zvarne uses this data folder, or it cannot be written):
</source>
        <translation>Nie można tu prowadzić dziennika niezapisanych wyników (z tego folderu danych korzysta inna kopia Zvarne albo nie można w nim zapisywać):
</translation>
    </message>
    <message>
        <source>You are about to store data outside of predefined directory.</source>
        <translation>Dane zostaną zapisane poza domyślnym folderem.</translation>
    </message>
    <message>
        <source>Error in communication
(Re)connect interface</source>
        <translation>Błąd komunikacji
Podłącz (ponownie) interfejs</translation>
    </message>
    <message>
        <source>To work without it, tick Setup &gt; Simulated trainer.</source>
        <translation>Aby pracować bez niego, zaznacz Ustawienia &gt; Symulowane urządzenie.</translation>
    </message>
    <message>
        <source>Maximum of tests: %d !</source>
        <translation>Maksymalna liczba prób: %d!</translation>
    </message>
    <message>
        <source>No lines were selected!</source>
        <translation>Nie zaznaczono żadnych wierszy!</translation>
    </message>
    <message>
        <source>Are You Sure You want to delete
 selected lines?</source>
        <translation>Czy na pewno usunąć
zaznaczone wiersze?</translation>
    </message>
    <message>
        <source>Internal error: testno</source>
        <translation>Błąd wewnętrzny: testno</translation>
    </message>
    <message>
        <source>No protocol loaded</source>
        <translation>Nie wczytano protokołu</translation>
    </message>
    <message>
        <source>The protocol has no steps, and a protocol file without steps cannot be opened again: add a step first.</source>
        <translation>Protokół nie ma kroków, a pliku protokołu bez kroków nie da się ponownie otworzyć: najpierw dodaj krok.</translation>
    </message>
    <message>
        <source>The protocol has no steps: give it steps in Edit protocol, or load a protocol file.</source>
        <translation>Protokół nie ma kroków: dodaj kroki w oknie Edytuj protokół albo wczytaj plik protokołu.</translation>
    </message>
    <message>
        <source>The statistics could not be printed.</source>
        <translation>Nie udało się wydrukować statystyk.</translation>
    </message>
    <message>
        <source>A serie needs at least one test: give the number of stimuli, or load a protocol with steps.</source>
        <translation>Seria wymaga co najmniej jednej próby: podaj liczbę bodźców albo wczytaj protokół z krokami.</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>Błąd zapisu pliku</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Błąd otwierania pliku</translation>
    </message>
    <message>
        <source>Incompatible data</source>
        <translation>Niezgodne dane</translation>
    </message>
    <message>
        <source>Incompatible protocol</source>
        <translation>Niezgodny protokół</translation>
    </message>
    <message>
        <source>
Save the results when the serie ends.</source>
        <translation>
Zapisz wyniki po zakończeniu serii.</translation>
    </message>
    <message>
        <source>The upper limit must not be below the lower limit.</source>
        <translation>Górna granica nie może być niższa od dolnej.</translation>
    </message>
    <message>
        <source>The subjects cannot be read: </source>
        <translation>Nie można odczytać danych szermierzy: </translation>
    </message>
    <message>
        <source>The subject could not be added: </source>
        <translation>Nie udało się dodać szermierza: </translation>
    </message>
    <message>
        <source>The subject could not be changed: </source>
        <translation>Nie udało się zmienić danych szermierza: </translation>
    </message>
    <message>
        <source>Another program has removed this subject.</source>
        <translation>Inny program usunął tego szermierza.</translation>
    </message>
    <message>
        <source>Delete the subject %1?</source>
        <translation>Czy usunąć szermierza %1?</translation>
    </message>
    <message>
        <source>Their %1 saved session(s) stay on disk; only the subject and its list of sessions are removed.</source>
        <translation>Zapisane sesje szermierza pozostaną na dysku (liczba: %1); usunięty zostanie tylko szermierz i jego lista sesji.</translation>
    </message>
    <message>
        <source>The subject could not be deleted: </source>
        <translation>Nie udało się usunąć szermierza: </translation>
    </message>
    <message>
        <source>Please enter the subject&apos;s name.</source>
        <translation>Wpisz nazwisko szermierza.</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>nie udało się go zapisać</translation>
    </message>
    <message>
        <source>it could not be drawn</source>
        <translation>nie udało się go wygenerować</translation>
    </message>
    <message>
        <source>The PDF of the report could not be drawn.</source>
        <translation>Nie udało się wygenerować pliku PDF raportu.</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2</source>
        <translation>Nie udało się zapisać pliku PDF %1: %2</translation>
    </message>
    <message>
        <source>There is no report to print. Choose View &gt; Response by Response or View &gt; Serie Report first.</source>
        <translation>Brak raportu do wydruku. Najpierw wybierz Widok &gt; Odpowiedź po odpowiedzi lub Widok &gt; Raport serii.</translation>
    </message>
    <message>
        <source>There is no report to print yet. Measure a serie first (Exercise &gt; Perform new serie).</source>
        <translation>Nie ma jeszcze raportu do wydruku. Najpierw zmierz serię (Ćwiczenie &gt; Wykonaj nową serię).</translation>
    </message>
    <message>
        <source>The reports can be printed once the session has ended (EXIT).</source>
        <translation>Raporty można drukować po zakończeniu sesji (EXIT).</translation>
    </message>
    <message>
        <source>The protocol already holds 1200 steps, as many as it can.</source>
        <translation>Protokół ma już 1200 kroków, czyli tyle, ile może pomieścić.</translation>
    </message>
    <message>
        <source>No item was selected!</source>
        <translation>Nie zaznaczono żadnej pozycji!</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Wpisz liczbę całkowitą od %1 do %2.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Wpisz liczbę całkowitą.</translation>
    </message>
    <message>
        <source>The language changes when Zvarne starts again.</source>
        <translation>Język zmieni się po ponownym uruchomieniu Zvarne.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Page: %1/%2</source>
        <translation>Strona: %1/%2</translation>
    </message>
    <message>
        <source>No
(#)</source>
        <translation>Nr
(#)</translation>
    </message>
    <message>
        <source>Reaction time
(ms)</source>
        <translation>Czas reakcji
(ms)</translation>
    </message>
    <message>
        <source>Total time
(ms)</source>
        <translation>Czas całkowity
(ms)</translation>
    </message>
    <message>
        <source>Hit value
(#)</source>
        <translation>Wartość traf.
(#)</translation>
    </message>
    <message>
        <source>Generated
 </source>
        <translation>Bodziec
 </translation>
    </message>
    <message>
        <source>Attempt correctness
(OK/False)</source>
        <translation>Poprawność
(OK/Błąd)</translation>
    </message>
    <message>
        <source>Test No
(#)</source>
        <translation>Seria
(#)</translation>
    </message>
    <message>
        <source>Assigment
 </source>
        <translation>Zadanie
 </translation>
    </message>
    <message>
        <source>Test No: </source>
        <translation>Seria nr: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nazwisko: </translation>
    </message>
    <message>
        <source>Assignment: </source>
        <translation>Zadanie: </translation>
    </message>
    <message>
        <source>Assignment:</source>
        <translation>Zadanie:</translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Data: </translation>
    </message>
    <message>
        <source>%d.%m.%Y</source>
        <translation>%d.%m.%Y</translation>
    </message>
    <message>
        <source>  at  </source>
        <translation>  godz.  </translation>
    </message>
    <message>
        <source>Test: Protocol</source>
        <translation>Konfiguracja: protokół</translation>
    </message>
    <message>
        <source>Test: Custom Fix</source>
        <translation>Konfiguracja: własna, czas stały</translation>
    </message>
    <message>
        <source>Test: Custom Random</source>
        <translation>Konfiguracja: własna, czas losowy</translation>
    </message>
    <message>
        <source>Hit value: the score of the zone the touch landed in, from the zone code the target reports: 9 for most codes; 5 (codes 7, 15), 4 (19, 23), 3 (25, 27), 2 (28, 29), 1 (30), 0 (31); -5 when the target reported code 0, no zone, up to the touch. The first positive value of an answer counts. Means are over the correct Lunge and Bounce-and-Lunge answers, -5 included.</source>
        <translation>Wartość trafienia: punktacja strefy, w którą padło trafienie, według kodu strefy zgłaszanego przez tarczę: 9 dla większości kodów; 5 (kody 7, 15), 4 (19, 23), 3 (25, 27), 2 (28, 29), 1 (30), 0 (31); -5, gdy do chwili trafienia tarcza zgłaszała kod 0, czyli brak strefy. Liczy się pierwsza dodatnia wartość odpowiedzi. Średnie obejmują poprawne odpowiedzi wypadem oraz skokiem i wypadem, łącznie z wartościami -5.</translation>
    </message>
    <message>
        <source>DIGITAL REPORT</source>
        <translation>RAPORT CYFROWY</translation>
    </message>
    <message>
        <source>SERIE REPORT</source>
        <translation>RAPORT SERII</translation>
    </message>
    <message>
        <source> No reaction </source>
        <translation> Brak reakcji </translation>
    </message>
    <message>
        <source> Lunge </source>
        <translation> Wypad </translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Skok i wypad</translation>
    </message>
    <message>
        <source> total: </source>
        <translation> średnio: </translation>
    </message>
    <message>
        <source> OK    </source>
        <translation> OK    </translation>
    </message>
    <message>
        <source> False </source>
        <translation> Błąd </translation>
    </message>
    <message>
        <source> no correct reaction time</source>
        <translation> brak poprawnego czasu reakcji</translation>
    </message>
    <message>
        <source>No reaction</source>
        <translation>Brak reakcji</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Wypad</translation>
    </message>
    <message>
        <source>All stimuli</source>
        <translation>Wszystkie bodźce</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Seria</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Próby</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Poprawne</translation>
    </message>
    <message>
        <source>Wrong action</source>
        <translation>Błędna akcja</translation>
    </message>
    <message>
        <source>Moved on No reaction</source>
        <translation>Ruch przy „Brak reakcji”</translation>
    </message>
    <message>
        <source>Early start</source>
        <translation>Falstart</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>RT mean</source>
        <translation>CR średnia</translation>
    </message>
    <message>
        <source>RT median</source>
        <translation>CR mediana</translation>
    </message>
    <message>
        <source>RT sd</source>
        <translation>CR SD</translation>
    </message>
    <message>
        <source>RT min</source>
        <translation>CR min</translation>
    </message>
    <message>
        <source>RT max</source>
        <translation>CR maks.</translation>
    </message>
    <message>
        <source>RT cv</source>
        <translation>CR CV</translation>
    </message>
    <message>
        <source>TT mean</source>
        <translation>CC średnia</translation>
    </message>
    <message>
        <source>TT median</source>
        <translation>CC mediana</translation>
    </message>
    <message>
        <source>TT sd</source>
        <translation>CC SD</translation>
    </message>
    <message>
        <source>TT min</source>
        <translation>CC min</translation>
    </message>
    <message>
        <source>TT max</source>
        <translation>CC maks.</translation>
    </message>
    <message>
        <source>TT cv</source>
        <translation>CC CV</translation>
    </message>
    <message>
        <source>Hit value mean</source>
        <translation>Średnia wartość trafienia</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesja</translation>
    </message>
    <message>
        <source>reaction %1 ms, total %2 ms, hit value %3, </source>
        <translation>czas reakcji %1 ms, czas całkowity %2 ms, wartość trafienia %3, </translation>
    </message>
    <message>
        <source>correct</source>
        <translation>poprawna</translation>
    </message>
    <message>
        <source>wrong action</source>
        <translation>błędna akcja</translation>
    </message>
    <message>
        <source>moved on No reaction</source>
        <translation>ruch przy „Brak reakcji”</translation>
    </message>
    <message>
        <source>early start</source>
        <translation>falstart</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>kod %1</translation>
    </message>
    <message>
        <source>No trace was kept for this test.</source>
        <translation>Dla tej próby nie zachowano zapisu.</translation>
    </message>
    <message>
        <source>Test %1 of %2</source>
        <translation>Próba %1 z %2</translation>
    </message>
    <message>
        <source>Serie %1, test %2</source>
        <translation>Seria %1, próba %2</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Konfiguracja własna</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Zvarne statistics</source>
        <translation>Zvarne – statystyki</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1: %2</source>
        <translation>Nie udało się zapisać statystyk w pliku %1: %2</translation>
    </message>
    <message>
        <source>Reaction times, serie %1 (10 ms bins)</source>
        <translation>Czasy reakcji, seria %1 (przedziały 10 ms)</translation>
    </message>
    <message>
        <source>: no reaction times</source>
        <translation>: brak czasów reakcji</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Wypad</translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Skok i wypad</translation>
    </message>
    <message>
        <source>False answers</source>
        <translation>Błędne odpowiedzi</translation>
    </message>
    <message>
        <source>ms (bins from)</source>
        <translation>ms (początek przedziału)</translation>
    </message>
    <message>
        <source>tests</source>
        <translation>próby</translation>
    </message>
    <message>
        <source>Mean reaction time of each serie, ± sd</source>
        <translation>Średni czas reakcji w każdej serii, ± SD</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>średnia</translation>
    </message>
    <message>
        <source>mean + sd</source>
        <translation>średnia + SD</translation>
    </message>
    <message>
        <source>mean - sd</source>
        <translation>średnia - SD</translation>
    </message>
    <message>
        <source>: no correct reaction yet</source>
        <translation>: brak jeszcze poprawnej reakcji</translation>
    </message>
    <message>
        <source>serie</source>
        <translation>seria</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Progress over the saved sessions</source>
        <translation>Postępy w zapisanych sesjach</translation>
    </message>
    <message>
        <source>Progress: no saved session of a chosen subject yet</source>
        <translation>Postępy: brak jeszcze zapisanej sesji wybranego szermierza</translation>
    </message>
    <message>
        <source>mean reaction time</source>
        <translation>średni czas reakcji</translation>
    </message>
    <message>
        <source>no subject chosen</source>
        <translation>nie wybrano szermierza</translation>
    </message>
    <message>
        <source>Subject: %1     Session of %2 at %3     Setup: %4     Figures of: %5</source>
        <translation>Szermierz: %1     Sesja z dnia %2, godz. %3     Konfiguracja: %4     Wyniki dla: %5</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>STATYSTYKI</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Eksportuj PDF...</translation>
    </message>
    <message>
        <source>Figures of:</source>
        <translation>Wyniki dla:</translation>
    </message>
</context>
<context>
    <name>Trace</name>
    <message>
        <source>Zvarne trace</source>
        <translation>Zvarne – zapis</translation>
    </message>
    <message>
        <source>The trace could not be printed.</source>
        <translation>Nie udało się wydrukować zapisu.</translation>
    </message>
    <message>
        <source>The trace could not be written to %1: %2</source>
        <translation>Nie udało się utworzyć pliku %1 z zapisem: %2</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Pozycja wyjściowa</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Skok</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Trafienie</translation>
    </message>
    <message>
        <source>Hit zone</source>
        <translation>Strefa trafienia</translation>
    </message>
    <message>
        <source> (only its last 60 s are kept)</source>
        <translation> (zachowano tylko ostatnie 60 s)</translation>
    </message>
    <message>
        <source>ms from the onset</source>
        <translation>ms od bodźca</translation>
    </message>
    <message>
        <source>onset</source>
        <translation>bodziec</translation>
    </message>
    <message>
        <source>move %1 ms</source>
        <translation>ruch %1 ms</translation>
    </message>
    <message>
        <source>touch %1 ms, hit %2</source>
        <translation>trafienie %1 ms, wartość %2</translation>
    </message>
    <message>
        <source>&lt; Previous test</source>
        <translation>&lt; Poprzednia próba</translation>
    </message>
    <message>
        <source>Next test &gt;</source>
        <translation>Następna próba &gt;</translation>
    </message>
    <message>
        <source>Whole test</source>
        <translation>Cała próba</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Eksportuj PDF...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Zapis</translation>
    </message>
    <message>
        <source>From the start position on, not only the answer around the stimulus</source>
        <translation>Od pozycji wyjściowej, nie tylko odpowiedź wokół bodźca</translation>
    </message>
    <message>
        <source>Trace - %1</source>
        <translation>Zapis - %1</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>%1 is no date YYYY-MM-DD.</source>
        <translation>%1 nie jest datą w formacie RRRR-MM-DD.</translation>
    </message>
    <message>
        <source>The stimulus is lunge, bounce-and-lunge or all, not %1.</source>
        <translation>Bodziec musi mieć wartość lunge, bounce-and-lunge lub all, a nie %1.</translation>
    </message>
    <message>
        <source>the first session</source>
        <translation>pierwszej sesji</translation>
    </message>
    <message>
        <source>today</source>
        <translation>dziś</translation>
    </message>
    <message>
        <source>all stimuli</source>
        <translation>wszystkie bodźce</translation>
    </message>
    <message>
        <source>From %1 to %2 (UTC), %3.</source>
        <translation>Od %1 do %2 (UTC), %3.</translation>
    </message>
    <message>
        <source>No subject has a correct answer in this period.</source>
        <translation>Żaden szermierz nie ma poprawnej odpowiedzi w tym okresie.</translation>
    </message>
    <message>
        <source>%1 was removed from the club.</source>
        <translation>Usunięto z klubu: %1.</translation>
    </message>
    <message>
        <source>No session of %1 has reached the club yet.</source>
        <translation>Do klubu nie dotarła jeszcze żadna sesja szermierza %1.</translation>
    </message>
    <message>
        <source>%1, %2, saved %3 UTC</source>
        <translation>%1, %2, zapisano %3 UTC</translation>
    </message>
    <message>
        <source>Setup: %1.</source>
        <translation>Konfiguracja: %1.</translation>
    </message>
    <message>
        <source>This session was sent to the club without its traces.</source>
        <translation>Ta sesja została wysłana do klubu bez zapisów.</translation>
    </message>
    <message>
        <source>This session holds no serie.</source>
        <translation>Ta sesja nie zawiera żadnej serii.</translation>
    </message>
    <message>
        <source>Serie %1</source>
        <translation>Seria %1</translation>
    </message>
    <message>
        <source>Reaction times, serie %1 (10 ms bins)</source>
        <translation>Czasy reakcji, seria %1 (przedziały 10 ms)</translation>
    </message>
    <message>
        <source>ms (bins from)</source>
        <translation>ms (początek przedziału)</translation>
    </message>
    <message>
        <source>False answers</source>
        <translation>Błędne odpowiedzi</translation>
    </message>
    <message>
        <source>Mean reaction time per session, ± sd</source>
        <translation>Średni czas reakcji w każdej sesji, ± SD</translation>
    </message>
    <message>
        <source>Mean reaction time, ± sd</source>
        <translation>Średni czas reakcji, ± SD</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Pozycja wyjściowa</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Skok</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Trafienie</translation>
    </message>
    <message>
        <source>Hit zone</source>
        <translation>Strefa trafienia</translation>
    </message>
    <message>
        <source>ms from the onset</source>
        <translation>ms od bodźca</translation>
    </message>
    <message>
        <source>onset</source>
        <translation>bodziec</translation>
    </message>
    <message>
        <source>move %1 ms</source>
        <translation>ruch %1 ms</translation>
    </message>
    <message>
        <source>touch %1 ms, hit %2</source>
        <translation>trafienie %1 ms, wartość %2</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesja</translation>
    </message>
    <message>
        <source>This session&apos;s data in the club database is damaged and cannot be shown.</source>
        <translation>Dane tej sesji w bazie danych klubu są uszkodzone i nie można ich wyświetlić.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Strona główna</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nie znaleziono</translation>
    </message>
    <message>
        <source>There is nothing at this address.</source>
        <translation>Pod tym adresem nic nie ma.</translation>
    </message>
    <message>
        <source>The club database cannot be reached</source>
        <translation>Brak połączenia z bazą danych klubu</translation>
    </message>
    <message>
        <source>The club database cannot be reached just now, so no results can be shown. Try again in a moment.</source>
        <translation>Baza danych klubu jest w tej chwili niedostępna, więc nie można pokazać wyników. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>The whole ranking</source>
        <translation>Cały ranking</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>The sign-in form had expired. Sign in again.</source>
        <translation>Formularz logowania wygasł. Zaloguj się ponownie.</translation>
    </message>
    <message>
        <source>The name or the password is wrong.</source>
        <translation>Nieprawidłowa nazwa lub hasło.</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in 1 second.</source>
        <translation>Zbyt wiele błędnych haseł. Spróbuj ponownie za 1 sekundę.</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 seconds.</source>
        <translation>Zbyt wiele błędnych haseł. Spróbuj ponownie później; pozostało sekund: %1.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Wyloguj się</translation>
    </message>
    <message>
        <source>The form had expired: nobody was signed out.</source>
        <translation>Formularz wygasł: nikt nie został wylogowany.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Bodziec</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Reaction ms</source>
        <translation>Reakcja ms</translation>
    </message>
    <message>
        <source>Best serie ms</source>
        <translation>Najlepsza seria ms</translation>
    </message>
    <message>
        <source>Total ms</source>
        <translation>Czas całk. ms</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesje</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Próby</translation>
    </message>
    <message>
        <source>Download as CSV</source>
        <translation>Pobierz jako CSV</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postępy</translation>
    </message>
    <message>
        <source>Date (UTC)</source>
        <translation>Data (UTC)</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stanowisko</translation>
    </message>
    <message>
        <source>Best series</source>
        <translation>Najlepsze serie</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Seria</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>Statistics as JSON</source>
        <translation>Statystyki jako JSON</translation>
    </message>
    <message>
        <source>Serie report</source>
        <translation>Raport serii</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source> (only its last 60 s are kept)</source>
        <translation> (zachowano tylko ostatnie 60 s)</translation>
    </message>
    <message>
        <source>Previous test</source>
        <translation>Poprzednia próba</translation>
    </message>
    <message>
        <source>Next test</source>
        <translation>Następna próba</translation>
    </message>
    <message>
        <source>Bad request</source>
        <translation>Nieprawidłowe żądanie</translation>
    </message>
    <message>
        <source>Request too large</source>
        <translation>Żądanie zbyt duże</translation>
    </message>
    <message>
        <source>Address too long</source>
        <translation>Adres zbyt długi</translation>
    </message>
    <message>
        <source>The request could not be answered</source>
        <translation>Nie udało się odpowiedzieć na żądanie</translation>
    </message>
    <message>
        <source>This request cannot be answered (HTTP %1).</source>
        <translation>Na to żądanie nie można odpowiedzieć (HTTP %1).</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Coś poszło nie tak</translation>
    </message>
    <message>
        <source>This page could not be made. Try again in a moment.</source>
        <translation>Nie udało się utworzyć tej strony. Spróbuj ponownie za chwilę.</translation>
    </message>
</context>
</TS>
