<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>Club</name>
    <message>
        <source>1 session</source>
        <translation>1 foglalkozás</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n foglalkozás</numerusform>
        </translation>
    </message>
    <message>
        <source>The session has no subject of the club and is not sent to the club database.</source>
        <translation>A foglalkozáshoz nem tartozik a klubban nyilvántartott vívó, ezért nem kerül a klubadatbázisba.</translation>
    </message>
    <message>
        <source>This PC has 1 subject of its own. Copy them and their saved sessions into the club? Each is matched with the club&apos;s subjects by name, sex and age, and none is added twice.</source>
        <translation>Ezen a gépen 1 saját vívó van. Átmásolja őt és a mentett foglalkozásait a klubba? A program név, nem és életkor alapján egyezteti a klub vívóival, így senki sem kerül be kétszer.</translation>
    </message>
    <message numerus="yes">
        <source>This PC has %n subjects of its own. Copy them and their saved sessions into the club? Each is matched with the club&apos;s subjects by name, sex and age, and none is added twice.</source>
        <translation>
            <numerusform>Ezen a gépen %n saját vívó van. Átmásolja őket és a mentett foglalkozásaikat a klubba? A program mindegyiküket név, nem és életkor alapján egyezteti a klub vívóival, így senki sem kerül be kétszer.</numerusform>
        </translation>
    </message>
    <message>
        <source>The subjects could not be copied into the club: %1</source>
        <translation>A vívókat nem sikerült a klubba másolni: %1</translation>
    </message>
    <message>
        <source>zvarne-cli club import copies them later.</source>
        <translation>Később a zvarne-cli club import parancs átmásolja őket.</translation>
    </message>
    <message>
        <source>Subjects: %1 copied into the club, %2 matched with the club&apos;s; %3 on the way.</source>
        <translation>Vívók: %1 átmásolva a klubba, %2 egyeztetve a klub vívóival; küldés alatt: %3.</translation>
    </message>
    <message>
        <source>Connected, but the club database does not answer: %1</source>
        <translation>A kapcsolat létrejött, de a klubadatbázis nem válaszol: %1</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>Kapcsolódva: %1.</translation>
    </message>
    <message>
        <source>The URL holds a password, which would be kept in the configuration. Put the password in ~/.pgpass (or PGPASSWORD, or a service file) and leave it out of the URL.</source>
        <translation>Az URL jelszót tartalmaz, amely így a beállítások között maradna. A jelszót a ~/.pgpass fájlba (vagy a PGPASSWORD változóba, illetve egy service fájlba) írja, és hagyja ki az URL-ből.</translation>
    </message>
    <message>
        <source>The URL cannot be read: %1</source>
        <translation>Az URL nem értelmezhető: %1</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Helyezés</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Azonosító</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Foglalkozások</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Válaszok</translation>
    </message>
    <message>
        <source>Mean reaction ms</source>
        <translation>Átl. reakcióidő ms</translation>
    </message>
    <message>
        <source>Mean total ms</source>
        <translation>Átl. teljes idő ms</translation>
    </message>
    <message>
        <source>Best serie ms</source>
        <translation>Legjobb sorozat ms</translation>
    </message>
    <message>
        <source>Club ranking</source>
        <translation>Klubrangsor</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Ettől</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Eddig</translation>
    </message>
    <message>
        <source>Lunge and Bounce and Lunge</source>
        <translation>Kitörés, valamint szökkenés és kitörés</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Kitörés</translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Szökkenés és kitörés</translation>
    </message>
    <message>
        <source>Rank</source>
        <comment>button</comment>
        <translation>Rangsorolás</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Nyomtatás...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exportálás PDF-be...</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Inger</translation>
    </message>
    <message>
        <source>all sessions</source>
        <translation>minden foglalkozás</translation>
    </message>
    <message>
        <source>since %1</source>
        <comment>period</comment>
        <translation>%1 óta</translation>
    </message>
    <message>
        <source>until %1</source>
        <comment>period</comment>
        <translation>%1 végéig</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Period (UTC): %1; stimulus: %2</source>
        <translation>Időszak (UTC): %1; inger: %2</translation>
    </message>
    <message>
        <source>in any session</source>
        <translation>egyik foglalkozásban sem</translation>
    </message>
    <message>
        <source>since %1</source>
        <comment>no answers</comment>
        <translation>%1 óta</translation>
    </message>
    <message>
        <source>until %1</source>
        <comment>no answers</comment>
        <translation>%1 végéig</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>%1 és %2 között</translation>
    </message>
    <message>
        <source>Lunge answers</source>
        <translation>„Kitörés” válasz</translation>
    </message>
    <message>
        <source>Bounce and Lunge answers</source>
        <translation>„Szökkenés és kitörés” válasz</translation>
    </message>
    <message>
        <source>Lunge or Bounce and Lunge answers</source>
        <translation>„Kitörés” vagy „Szökkenés és kitörés” válasz</translation>
    </message>
    <message>
        <source>No correct %1 %2 (UTC).</source>
        <translation>Nincs helyes %1 %2 (UTC).</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Nyomtatva: %1</translation>
    </message>
    <message>
        <source>CLUB RANKING</source>
        <translation>KLUBRANGSOR</translation>
    </message>
    <message>
        <source>Zvarne club ranking</source>
        <translation>Zvarne-klubrangsor</translation>
    </message>
    <message>
        <source>The club ranking could not be written to %1: %2</source>
        <translation>A klubrangsort nem sikerült kiírni (%1): %2</translation>
    </message>
    <message>
        <source>Club database</source>
        <translation>Klubadatbázis</translation>
    </message>
    <message>
        <source>The club&apos;s PostgreSQL server, shared by every station, for example
postgresql://station@club.example.org/zvarne?sslmode=verify-full
Passwords come from ~/.pgpass, PGPASSWORD or a service file, never from here.
Leave it empty to keep subjects and sessions on this PC only.</source>
        <translation>A klub PostgreSQL-kiszolgálója, amelyet minden állomás használ, például
postgresql://station@club.example.org/zvarne?sslmode=verify-full
A jelszó a ~/.pgpass fájlból, a PGPASSWORD változóból vagy egy service fájlból származik, sosem innen.
Hagyja üresen, ha a vívókat és a foglalkozásokat csak ezen a gépen kívánja tárolni.</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Kapcsolat ellenőrzése</translation>
    </message>
    <message>
        <source>No club database: subjects and sessions stay on this PC.</source>
        <translation>Nincs klubadatbázis: a vívók és a foglalkozások ezen a gépen maradnak.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Kapcsolódás...</translation>
    </message>
    <message>
        <source>Club: 1 session waiting</source>
        <translation>Klub: 1 foglalkozás várakozik</translation>
    </message>
    <message>
        <source>Club: %1 sessions waiting</source>
        <translation>Klub: %1 foglalkozás várakozik</translation>
    </message>
    <message>
        <source>Club: connected</source>
        <translation>Klub: kapcsolódva</translation>
    </message>
    <message>
        <source>Club: not reachable</source>
        <translation>Klub: nem érhető el</translation>
    </message>
    <message>
        <source>Club: refused</source>
        <translation>Klub: elutasítva</translation>
    </message>
    <message>
        <source>Club: connecting</source>
        <translation>Klub: kapcsolódás…</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>About ZelmoVarne</source>
        <translation>A ZelmoVarne névjegye</translation>
    </message>
    <message>
        <source>ZelmoVarne Version %1</source>
        <translation>ZelmoVarne, verzió: %1</translation>
    </message>
    <message>
        <source>Configuration: %1
Data (sessions, exports, subject database): %2</source>
        <translation>Beállítások: %1
Adatok (foglalkozások, exportok, vívóadatbázis): %2</translation>
    </message>
    <message>
        <source>Both are in your own folder, not beside the program.</source>
        <translation>Mindkettő az Ön saját mappájában van, nem a program mellett.</translation>
    </message>
    <message>
        <source>Check dialog</source>
        <translation>Ellenőrzés</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Kiinduló helyzet</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Szökkenés</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Céltábla</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Custom setup</source>
        <translation>Egyéni beállítás</translation>
    </message>
    <message>
        <source>Random Time</source>
        <translation>Véletlen idő</translation>
    </message>
    <message>
        <source>Fixed Time</source>
        <translation>Fix idő</translation>
    </message>
    <message>
        <source>No reaction</source>
        <translation>Nincs reakció</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Kitörés</translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Szökkenés és kitörés</translation>
    </message>
    <message>
        <source>Epee, Sabre</source>
        <translation>Párbajtőr, kard</translation>
    </message>
    <message>
        <source>Foil</source>
        <translation>Tőr</translation>
    </message>
    <message>
        <source>No of Test stimuli:</source>
        <translation>Ingerek száma:</translation>
    </message>
    <message>
        <source>Generation of Test stimuli after:</source>
        <translation>Inger kiadása ennyi idő után:</translation>
    </message>
    <message>
        <source>Random Time Limits (100 - 60000 ms)</source>
        <translation>Véletlen idő határai (100 - 60 000 ms)</translation>
    </message>
    <message>
        <source>Lower:</source>
        <translation>Alsó:</translation>
    </message>
    <message>
        <source>Upper:</source>
        <translation>Felső:</translation>
    </message>
    <message>
        <source>Fixed Time (100 - 60000 ms)</source>
        <translation>Fix idő (100 - 60 000 ms)</translation>
    </message>
    <message>
        <source>Stimuli to be generated</source>
        <translation>Kiadandó ingerek</translation>
    </message>
    <message>
        <source>Typ</source>
        <extracomment>The weapon: &quot;Epee, Sabre&quot; or &quot;Foil&quot;.</extracomment>
        <translation>Fegyver</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Perform - Input assignment</source>
        <translation>Végrehajtás – feladat megadása</translation>
    </message>
    <message>
        <source>Input assignment</source>
        <translation>Feladat megadása</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Open a session of %1, or any session.</source>
        <translation>Nyissa meg %1 egyik foglalkozását, vagy bármely más foglalkozást.</translation>
    </message>
    <message>
        <source>No subject is chosen: open any session.</source>
        <translation>Nincs kiválasztott vívó: nyisson meg bármely foglalkozást.</translation>
    </message>
    <message>
        <source>From the subject&apos;s folder</source>
        <translation>A vívó mappájából</translation>
    </message>
    <message>
        <source>From the data folder</source>
        <translation>Az adatmappából</translation>
    </message>
    <message>
        <source>Perform new serie</source>
        <translation>Új sorozat végrehajtása</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Load protocol</source>
        <translation>Protokoll betöltése</translation>
    </message>
    <message>
        <source>Number of stimuli to follow:</source>
        <translation>Következő ingerek száma:</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>Protokoll neve:</translation>
    </message>
    <message>
        <source>no protocol loaded</source>
        <translation>nincs betöltött protokoll</translation>
    </message>
    <message>
        <source>Protocol setup</source>
        <translation>Protokoll beállítása</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Ssz.</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Idő (ms)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akció</translation>
    </message>
    <message>
        <source>Generation time (ms):</source>
        <translation>Kiadási idő (ms):</translation>
    </message>
    <message>
        <source>Typ akcie</source>
        <extracomment>The action of a step: &quot;No reaction&quot;, &quot;Lunge&quot; or &quot;Bounce and Lunge&quot;.</extracomment>
        <translation>Akció típusa</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Beszúrás</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Módosítás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Vívók</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>Keresés név szerint</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Új...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Szerkesztés...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Törlés...</translation>
    </message>
    <message>
        <source>New subject</source>
        <translation>Új vívó</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Vívó</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Nő</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Férfi</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Nem:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Életkor:</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Testsúly (kg):</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Megjegyzés:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Életkor</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Testsúly</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Foglalkozások</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>Utolsó foglalkozás</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Trainer: none attached.</source>
        <translation>Készülék: nincs csatlakoztatva.</translation>
    </message>
    <message>
        <source>Trainer: %1</source>
        <translation>Készülék: %1</translation>
    </message>
    <message>
        <source> (its latency timer cannot be read).</source>
        <translation> (a késleltetési időzítője nem olvasható).</translation>
    </message>
    <message>
        <source>, latency timer %1 ms</source>
        <translation>, késleltetési időzítő: %1 ms</translation>
    </message>
    <message>
        <source>. At %1 ms the samples arrive in bursts and a lamp can light up to %2 ms late. Zvarne asks the bridge for low latency when a serie starts, which not every driver follows; Zvarne&apos;s udev rule sets 1 ms when the trainer is plugged in.</source>
        <translation>. %1 ms mellett a minták csomagokban érkeznek, és egy lámpa akár %2 ms késéssel gyulladhat ki. A Zvarne minden sorozat elején alacsony késleltetést kér a híd-áramkörtől, de ezt nem minden illesztőprogram követi; a Zvarne udev-szabálya a készülék csatlakoztatásakor 1 ms-ot állít be.</translation>
    </message>
    <message>
        <source> To set it now:</source>
        <translation> Beállítás most:</translation>
    </message>
    <message>
        <source>simulated</source>
        <translation>szimulált</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Test No. %1</source>
        <translation>%1. teszt</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Eszköztár</translation>
    </message>
    <message>
        <source>Subject: </source>
        <translation>Vívó: </translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is in force (from %2).</source>
        <translation>Érvényes protokoll: „%1” (forrás: %2).</translation>
    </message>
    <message>
        <source>Subjects and sessions stay on this PC.</source>
        <translation>A vívók és a foglalkozások ezen a gépen maradnak.</translation>
    </message>
    <message>
        <source>This station now works for the club.</source>
        <translation>Ez az állomás mostantól a klub számára dolgozik.</translation>
    </message>
    <message>
        <source>MoRVANeX File:</source>
        <translation>MoRVANeX-fájl:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>EXIT ends the session; then Save</source>
        <translation>Az EXIT befejezi a foglalkozást; utána Mentés</translation>
    </message>
    <message>
        <source>Simulated trainer</source>
        <translation>Szimulált készülék</translation>
    </message>
    <message>
        <source>Start next test</source>
        <translation>Következő teszt</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Állj</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>EXIT </source>
        <translation>EXIT </translation>
    </message>
    <message>
        <source>Export xml</source>
        <translation>XML-export</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Sort react. time</source>
        <translation>Rend. reakcióidő</translation>
    </message>
    <message>
        <source>Sort total time</source>
        <translation>Rend. teljes idő</translation>
    </message>
    <message>
        <source>Reaction time: %1 ms </source>
        <translation>Reakcióidő: %1 ms </translation>
    </message>
    <message>
        <source>Total time:  %1 ms</source>
        <translation>Teljes idő:  %1 ms</translation>
    </message>
    <message>
        <source>Hit value: %1 </source>
        <translation>Találatérték: %1 </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Megnyitás...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open a data file</source>
        <translation>Adatfájl megnyitása</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Save the session to a data file</source>
        <translation>A foglalkozás mentése adatfájlba</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Nyomtatás...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>A jelentés nyomtatása</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Nyomtatási &amp;előnézet</translation>
    </message>
    <message>
        <source>Preview the report as printed</source>
        <translation>A jelentés megtekintése nyomtatott formában</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Nyomtatási előnézet</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Nyomtató &amp;beállítása...</translation>
    </message>
    <message>
        <source>Choose the printer and its options</source>
        <translation>A nyomtató és beállításainak kiválasztása</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Nyomtató beállítása</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>Exportálás &amp;PDF-be...</translation>
    </message>
    <message>
        <source>Save the report as printed in a PDF file</source>
        <translation>A jelentés mentése PDF-fájlba, nyomtatott formában</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportálás PDF-be</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exportálás &amp;CSV-be...</translation>
    </message>
    <message>
        <source>Save every test of the session as a table (CSV)</source>
        <translation>A foglalkozás összes tesztjének mentése táblázatként (CSV)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportálás CSV-be</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Kilépés a programból</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Subject Info</source>
        <translation>Vívó adatai</translation>
    </message>
    <message>
        <source>Subject info</source>
        <translation>Vívó adatai</translation>
    </message>
    <message>
        <source>Perform new serie</source>
        <translation>Új sorozat végrehajtása</translation>
    </message>
    <message>
        <source>Continue with same subject</source>
        <translation>Folytatás ugyanazzal a vívóval</translation>
    </message>
    <message>
        <source>Continue with different subject</source>
        <translation>Folytatás másik vívóval</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Ellenőrzés</translation>
    </message>
    <message>
        <source>Check the trainer&apos;s sensors</source>
        <translation>A készülék érzékelőinek ellenőrzése</translation>
    </message>
    <message>
        <source>Response by Response</source>
        <translation>Válaszonként</translation>
    </message>
    <message>
        <source>Digital report</source>
        <translation>Digitális jelentés</translation>
    </message>
    <message>
        <source>Serie Report</source>
        <translation>Sorozatjelentés</translation>
    </message>
    <message>
        <source>Digital serie </source>
        <translation>Digitális sorozat </translation>
    </message>
    <message>
        <source>Digital serie</source>
        <translation>Digitális sorozat</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Statistics and charts of the session</source>
        <translation>A foglalkozás statisztikái és diagramjai</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Felvétel</translation>
    </message>
    <message>
        <source>The samples the trainer sent during the selected test</source>
        <translation>A készülék által a kijelölt teszt alatt küldött minták</translation>
    </message>
    <message>
        <source>Custom Configuration</source>
        <translation>Egyéni beállítás</translation>
    </message>
    <message>
        <source>Create protocol</source>
        <translation>Protokoll létrehozása</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Létrehozás</translation>
    </message>
    <message>
        <source>Create new protocol</source>
        <translation>Új protokoll létrehozása</translation>
    </message>
    <message>
        <source>Edit Protocol</source>
        <translation>Protokoll szerkesztése</translation>
    </message>
    <message>
        <source>Edit protocol</source>
        <translation>Protokoll szerkesztése</translation>
    </message>
    <message>
        <source>Open Protocol</source>
        <translation>Protokoll megnyitása</translation>
    </message>
    <message>
        <source>Open protocol file</source>
        <translation>Protokollfájl megnyitása</translation>
    </message>
    <message>
        <source>Save Protocol</source>
        <translation>Protokoll mentése</translation>
    </message>
    <message>
        <source>Save protocol file</source>
        <translation>Protokollfájl mentése</translation>
    </message>
    <message>
        <source>Simulated trainer</source>
        <translation>Szimulált készülék</translation>
    </message>
    <message>
        <source>Use the simulated trainer instead of the attached one</source>
        <translation>A szimulált készülék használata a csatlakoztatott helyett</translation>
    </message>
    <message>
        <source>Club database...</source>
        <translation>Klubadatbázis...</translation>
    </message>
    <message>
        <source>Connect this station to the club&apos;s database server</source>
        <translation>Az állomás csatlakoztatása a klub adatbázis-kiszolgálójához</translation>
    </message>
    <message>
        <source>Club database</source>
        <translation>Klubadatbázis</translation>
    </message>
    <message>
        <source>Club ranking</source>
        <translation>Klubrangsor</translation>
    </message>
    <message>
        <source>Rank the club&apos;s subjects from every station&apos;s sessions</source>
        <translation>A klub vívóinak rangsora az összes állomás foglalkozásai alapján</translation>
    </message>
    <message>
        <source>&amp;About ZelmoVarne</source>
        <translation>A ZelmoVarne &amp;névjegye</translation>
    </message>
    <message>
        <source>Program information and version</source>
        <translation>Programinformáció és verzió</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Vívó</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Gyakorlat</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Nyelv</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>Rendszer nyelve (%1)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-fájlok (*.csv)</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>A jelentést nem sikerült kinyomtatni.</translation>
    </message>
    <message>
        <source>The report could not be printed on %1.</source>
        <translation>A jelentést nem sikerült kinyomtatni ezen a nyomtatón: %1.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-fájlok (*.pdf)</translation>
    </message>
    <message>
        <source>The report is saved as %1. No program to open spreadsheets was found.</source>
        <translation>A jelentés mentve: %1. Nem található táblázatkezelő program a megnyitásához.</translation>
    </message>
    <message>
        <source>The subject database %1 cannot be opened: %2</source>
        <translation>A vívóadatbázis nem nyitható meg (%1): %2</translation>
    </message>
    <message>
        <source>Subjects are kept for this run only; sessions are saved as usual.</source>
        <translation>A vívók csak a program mostani futása alatt maradnak meg; a foglalkozások mentése a szokásos módon történik.</translation>
    </message>
    <message>
        <source>Zvarne Protocol Files (*.vrnprt)</source>
        <translation>Zvarne-protokollfájlok (*.vrnprt)</translation>
    </message>
    <message>
        <source>Zvarne CFG Files (*.vrnprt)</source>
        <translation>Zvarne-konfigurációs fájlok (*.vrnprt)</translation>
    </message>
    <message>
        <source>ZVARNE protocol Files (*.vrnprt)</source>
        <translation>ZVARNE-protokollfájlok (*.vrnprt)</translation>
    </message>
    <message>
        <source>1 part of the journal could not be read and is left out.
</source>
        <translation>A napló 1 része nem olvasható, ezért kimarad.
</translation>
    </message>
    <message>
        <source>%1 parts of the journal could not be read and are left out.
</source>
        <translation>A napló %1 része nem olvasható, ezért kimarad.
</translation>
    </message>
    <message>
        <source>A journal of unsaved results cannot be read (%1). It is kept as %2.</source>
        <translation>A nem mentett eredmények egyik naplója nem olvasható (%1). Megőrizve ezen a néven: %2.</translation>
    </message>
    <message>
        <source>no subject chosen</source>
        <translation>nincs kiválasztott vívó</translation>
    </message>
    <message>
        <source>The last session was not saved (%1, %2 series, %3 tests).
</source>
        <translation>Az utolsó foglalkozás nem lett mentve (%1, %2 sorozat, %3 teszt).
</translation>
    </message>
    <message>
        <source>Recover it?</source>
        <translation>Visszaállítja?</translation>
    </message>
    <message>
        <source>The unsaved session is kept in %1.</source>
        <translation>A nem mentett foglalkozás megőrizve itt: %1.</translation>
    </message>
    <message>
        <source>Zvarne Files (*.vrn)</source>
        <translation>Zvarne-fájlok (*.vrn)</translation>
    </message>
    <message>
        <source>Welcome to Zvarne.

Sessions, exports and the subject database are kept in
%1

The setup is kept in
%2

About &gt; About ZelmoVarne shows both again.</source>
        <translation>Üdvözli a Zvarne!

A foglalkozások, az exportok és a vívóadatbázis helye:
%1

A beállítások helye:
%2

Mindkettőt újra megmutatja a Névjegy &gt; A ZelmoVarne névjegye menüpont.</translation>
    </message>
    <message>
        <source>Incompatible data

%1 is not a Zvarne configuration.
</source>
        <translation>Nem kompatibilis adatok

A fájl nem Zvarne-beállításfájl: %1
</translation>
    </message>
    <message>
        <source>It is kept as %1; the default setup is used.</source>
        <translation>A fájl megőrizve ezen a néven: %1; a program az alapértelmezett beállítást használja.</translation>
    </message>
    <message>
        <source>It is left as it is; the default setup is used.</source>
        <translation>A fájl változatlan marad; a program az alapértelmezett beállítást használja.</translation>
    </message>
    <message>
        <source>Test in progress.</source>
        <translation>Teszt folyamatban.</translation>
    </message>
    <message>
        <source>Data not saved. Save?</source>
        <translation>Az adatok nincsenek mentve. Menti őket?</translation>
    </message>
    <message>
        <source>Unsaved results cannot be journaled here (another Zvarne uses this data folder, or it cannot be written):
</source>
        <translation>A nem mentett eredmények itt nem naplózhatók (egy másik Zvarne használja ezt az adatmappát, vagy a mappa nem írható):
</translation>
    </message>
    <message>
        <source>You are about to store data outside of predefined directory.</source>
        <translation>Az adatokat az előre megadott mappán kívülre készül menteni.</translation>
    </message>
    <message>
        <source>Error in communication
(Re)connect interface</source>
        <translation>Kommunikációs hiba
Csatlakoztassa (újra) az interfészt</translation>
    </message>
    <message>
        <source>To work without it, tick Setup &gt; Simulated trainer.</source>
        <translation>Ha nélküle dolgozna, jelölje be a Beállítások &gt; Szimulált készülék menüpontot.</translation>
    </message>
    <message>
        <source>Maximum of tests: %d !</source>
        <translation>Tesztek legnagyobb száma: %d!</translation>
    </message>
    <message>
        <source>No lines were selected!</source>
        <translation>Nincs kijelölt sor!</translation>
    </message>
    <message>
        <source>Are You Sure You want to delete
 selected lines?</source>
        <translation>Biztosan törli
 a kijelölt sorokat?</translation>
    </message>
    <message>
        <source>Internal error: testno</source>
        <translation>Belső hiba: testno</translation>
    </message>
    <message>
        <source>No protocol loaded</source>
        <translation>Nincs betöltött protokoll</translation>
    </message>
    <message>
        <source>The protocol has no steps, and a protocol file without steps cannot be opened again: add a step first.</source>
        <translation>A protokollnak nincsenek lépései, és lépések nélküli protokollfájl nem nyitható meg újra: előbb adjon hozzá egy lépést.</translation>
    </message>
    <message>
        <source>The protocol has no steps: give it steps in Edit protocol, or load a protocol file.</source>
        <translation>A protokollnak nincsenek lépései: adjon meg lépéseket a Protokoll szerkesztése menüpontban, vagy töltsön be egy protokollfájlt.</translation>
    </message>
    <message>
        <source>The statistics could not be printed.</source>
        <translation>A statisztikát nem sikerült kinyomtatni.</translation>
    </message>
    <message>
        <source>A serie needs at least one test: give the number of stimuli, or load a protocol with steps.</source>
        <translation>Egy sorozathoz legalább egy teszt kell: adja meg az ingerek számát, vagy töltsön be egy lépéseket tartalmazó protokollt.</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>Fájlmentési hiba</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Hiba a fájl megnyitásakor</translation>
    </message>
    <message>
        <source>Incompatible data</source>
        <translation>Nem kompatibilis adatok</translation>
    </message>
    <message>
        <source>Incompatible protocol</source>
        <translation>Nem kompatibilis protokoll</translation>
    </message>
    <message>
        <source>
Save the results when the serie ends.</source>
        <translation>
A sorozat végén mentse az eredményeket.</translation>
    </message>
    <message>
        <source>The upper limit must not be below the lower limit.</source>
        <translation>A felső határ nem lehet kisebb az alsó határnál.</translation>
    </message>
    <message>
        <source>The subjects cannot be read: </source>
        <translation>A vívók nem olvashatók be: </translation>
    </message>
    <message>
        <source>The subject could not be added: </source>
        <translation>A vívót nem sikerült felvenni: </translation>
    </message>
    <message>
        <source>The subject could not be changed: </source>
        <translation>A vívó adatait nem sikerült módosítani: </translation>
    </message>
    <message>
        <source>Another program has removed this subject.</source>
        <translation>Egy másik program törölte ezt a vívót.</translation>
    </message>
    <message>
        <source>Delete the subject %1?</source>
        <translation>Törli a következő vívót: %1?</translation>
    </message>
    <message>
        <source>Their %1 saved session(s) stay on disk; only the subject and its list of sessions are removed.</source>
        <translation>A vívó mentett foglalkozásai (%1) a lemezen maradnak; csak a vívó és a foglalkozásainak listája törlődik.</translation>
    </message>
    <message>
        <source>The subject could not be deleted: </source>
        <translation>A vívót nem sikerült törölni: </translation>
    </message>
    <message>
        <source>Please enter the subject&apos;s name.</source>
        <translation>Adja meg a vívó nevét.</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>nem sikerült kiírni</translation>
    </message>
    <message>
        <source>it could not be drawn</source>
        <translation>nem sikerült megrajzolni</translation>
    </message>
    <message>
        <source>The PDF of the report could not be drawn.</source>
        <translation>A jelentés PDF-változatát nem sikerült megrajzolni.</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2</source>
        <translation>A PDF-et nem sikerült kiírni (%1): %2</translation>
    </message>
    <message>
        <source>There is no report to print. Choose View &gt; Response by Response or View &gt; Serie Report first.</source>
        <translation>Nincs nyomtatható jelentés. Előbb válassza a Nézet &gt; Válaszonként vagy a Nézet &gt; Sorozatjelentés menüpontot.</translation>
    </message>
    <message>
        <source>There is no report to print yet. Measure a serie first (Exercise &gt; Perform new serie).</source>
        <translation>Még nincs nyomtatható jelentés. Előbb mérjen egy sorozatot (Gyakorlat &gt; Új sorozat végrehajtása).</translation>
    </message>
    <message>
        <source>The reports can be printed once the session has ended (EXIT).</source>
        <translation>A jelentések a foglalkozás befejezése (EXIT) után nyomtathatók.</translation>
    </message>
    <message>
        <source>The protocol already holds 1200 steps, as many as it can.</source>
        <translation>A protokoll már 1200 lépést tartalmaz, ennél többet nem lehet.</translation>
    </message>
    <message>
        <source>No item was selected!</source>
        <translation>Nincs kijelölt elem!</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Adjon meg egy egész számot %1 és %2 között.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Adjon meg egy egész számot.</translation>
    </message>
    <message>
        <source>The language changes when Zvarne starts again.</source>
        <translation>A nyelv a Zvarne következő indításakor változik meg.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Page: %1/%2</source>
        <translation>Oldal: %1/%2</translation>
    </message>
    <message>
        <source>No
(#)</source>
        <translation>Ssz.
(#)</translation>
    </message>
    <message>
        <source>Reaction time
(ms)</source>
        <translation>Reakcióidő
(ms)</translation>
    </message>
    <message>
        <source>Total time
(ms)</source>
        <translation>Teljes idő
(ms)</translation>
    </message>
    <message>
        <source>Hit value
(#)</source>
        <translation>Találatérték
(#)</translation>
    </message>
    <message>
        <source>Generated
 </source>
        <translation>Inger
 </translation>
    </message>
    <message>
        <source>Attempt correctness
(OK/False)</source>
        <translation>Helyesség
(Helyes/Hibás)</translation>
    </message>
    <message>
        <source>Test No
(#)</source>
        <translation>Teszt sz.
(#)</translation>
    </message>
    <message>
        <source>Assigment
 </source>
        <translation>Feladat
 </translation>
    </message>
    <message>
        <source>Test No: </source>
        <translation>Teszt sz.: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Név: </translation>
    </message>
    <message>
        <source>Assignment: </source>
        <translation>Feladat: </translation>
    </message>
    <message>
        <source>Assignment:</source>
        <translation>Feladat:</translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Dátum: </translation>
    </message>
    <message>
        <source>%d.%m.%Y</source>
        <translation>%Y.%m.%d.</translation>
    </message>
    <message>
        <source>  at  </source>
        <translation>  idő:  </translation>
    </message>
    <message>
        <source>Test: Protocol</source>
        <translation>Teszt: protokoll</translation>
    </message>
    <message>
        <source>Test: Custom Fix</source>
        <translation>Teszt: egyéni, fix idő</translation>
    </message>
    <message>
        <source>Test: Custom Random</source>
        <translation>Teszt: egyéni, véletlen idő</translation>
    </message>
    <message>
        <source>Hit value: the score of the zone the touch landed in, from the zone code the target reports: 9 for most codes; 5 (codes 7, 15), 4 (19, 23), 3 (25, 27), 2 (28, 29), 1 (30), 0 (31); -5 when the target reported code 0, no zone, up to the touch. The first positive value of an answer counts. Means are over the correct Lunge and Bounce-and-Lunge answers, -5 included.</source>
        <translation>Találatérték: annak a zónának a pontértéke, ahová a találat érkezett, a céltábla által jelzett zónakód alapján: a legtöbb kódnál 9; 5 (kód: 7, 15), 4 (19, 23), 3 (25, 27), 2 (28, 29), 1 (30), 0 (31); -5, ha a céltábla a találatig a 0 kódot (nincs zóna) jelezte. Egy válasznál az első pozitív érték számít. Az átlagok a helyes „Kitörés” és „Szökkenés és kitörés” válaszokra vonatkoznak, a -5 értékekkel együtt.</translation>
    </message>
    <message>
        <source>DIGITAL REPORT</source>
        <translation>DIGITÁLIS JELENTÉS</translation>
    </message>
    <message>
        <source>SERIE REPORT</source>
        <translation>SOROZATJELENTÉS</translation>
    </message>
    <message>
        <source> No reaction </source>
        <translation> Nincs reakció </translation>
    </message>
    <message>
        <source> Lunge </source>
        <translation> Kitörés </translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Szökkenés és kitörés</translation>
    </message>
    <message>
        <source> total: </source>
        <translation> összesen: </translation>
    </message>
    <message>
        <source> OK    </source>
        <translation> Helyes    </translation>
    </message>
    <message>
        <source> False </source>
        <translation> Hibás </translation>
    </message>
    <message>
        <source> no correct reaction time</source>
        <translation> nincs helyes reakcióidő</translation>
    </message>
    <message>
        <source>No reaction</source>
        <translation>Nincs reakció</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Kitörés</translation>
    </message>
    <message>
        <source>All stimuli</source>
        <translation>Minden inger</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Sorozat</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Feladat</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tesztek</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Helyes</translation>
    </message>
    <message>
        <source>Wrong action</source>
        <translation>Hibás akció</translation>
    </message>
    <message>
        <source>Moved on No reaction</source>
        <translation>Mozdulás „Nincs reakció” esetén</translation>
    </message>
    <message>
        <source>Early start</source>
        <translation>Korai indulás</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Egyéb</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>RT mean</source>
        <translation>RI-átlag</translation>
    </message>
    <message>
        <source>RT median</source>
        <translation>RI-medián</translation>
    </message>
    <message>
        <source>RT sd</source>
        <translation>RI SD</translation>
    </message>
    <message>
        <source>RT min</source>
        <translation>RI min</translation>
    </message>
    <message>
        <source>RT max</source>
        <translation>RI max</translation>
    </message>
    <message>
        <source>RT cv</source>
        <translation>RI CV</translation>
    </message>
    <message>
        <source>TT mean</source>
        <translation>TI-átlag</translation>
    </message>
    <message>
        <source>TT median</source>
        <translation>TI-medián</translation>
    </message>
    <message>
        <source>TT sd</source>
        <translation>TI SD</translation>
    </message>
    <message>
        <source>TT min</source>
        <translation>TI min</translation>
    </message>
    <message>
        <source>TT max</source>
        <translation>TI max</translation>
    </message>
    <message>
        <source>TT cv</source>
        <translation>TI CV</translation>
    </message>
    <message>
        <source>Hit value mean</source>
        <translation>Találatérték-átlag</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Foglalkozás</translation>
    </message>
    <message>
        <source>reaction %1 ms, total %2 ms, hit value %3, </source>
        <translation>reakcióidő %1 ms, teljes idő %2 ms, találatérték %3, </translation>
    </message>
    <message>
        <source>correct</source>
        <translation>helyes</translation>
    </message>
    <message>
        <source>wrong action</source>
        <translation>hibás akció</translation>
    </message>
    <message>
        <source>moved on No reaction</source>
        <translation>mozdulás „Nincs reakció” esetén</translation>
    </message>
    <message>
        <source>early start</source>
        <translation>korai indulás</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>kód: %1</translation>
    </message>
    <message>
        <source>No trace was kept for this test.</source>
        <translation>Ehhez a teszthez nincs megőrzött felvétel.</translation>
    </message>
    <message>
        <source>Test %1 of %2</source>
        <translation>Teszt: %1 / %2</translation>
    </message>
    <message>
        <source>Serie %1, test %2</source>
        <translation>%1. sorozat, %2. teszt</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egyéni</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Zvarne statistics</source>
        <translation>Zvarne-statisztika</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1: %2</source>
        <translation>A statisztikát nem sikerült kiírni (%1): %2</translation>
    </message>
    <message>
        <source>Reaction times, serie %1 (10 ms bins)</source>
        <translation>Reakcióidők, %1. sorozat (10 ms-os osztályközök)</translation>
    </message>
    <message>
        <source>: no reaction times</source>
        <translation>: nincs reakcióidő</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Kitörés</translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Szökkenés és kitörés</translation>
    </message>
    <message>
        <source>False answers</source>
        <translation>Hibás válaszok</translation>
    </message>
    <message>
        <source>ms (bins from)</source>
        <translation>ms (osztályköz kezdete)</translation>
    </message>
    <message>
        <source>tests</source>
        <translation>tesztek</translation>
    </message>
    <message>
        <source>Mean reaction time of each serie, ± sd</source>
        <translation>Átlagos reakcióidő sorozatonként, ± SD</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>átlag</translation>
    </message>
    <message>
        <source>mean + sd</source>
        <translation>átlag + SD</translation>
    </message>
    <message>
        <source>mean - sd</source>
        <translation>átlag - SD</translation>
    </message>
    <message>
        <source>: no correct reaction yet</source>
        <translation>: még nincs helyes reakció</translation>
    </message>
    <message>
        <source>serie</source>
        <translation>sorozat</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Progress over the saved sessions</source>
        <translation>Fejlődés a mentett foglalkozások alapján</translation>
    </message>
    <message>
        <source>Progress: no saved session of a chosen subject yet</source>
        <translation>Fejlődés: a kiválasztott vívónak még nincs mentett foglalkozása</translation>
    </message>
    <message>
        <source>mean reaction time</source>
        <translation>átlagos reakcióidő</translation>
    </message>
    <message>
        <source>no subject chosen</source>
        <translation>nincs kiválasztott vívó</translation>
    </message>
    <message>
        <source>Subject: %1     Session of %2 at %3     Setup: %4     Figures of: %5</source>
        <translation>Vívó: %1     Foglalkozás: %2, %3     Beállítás: %4     Adatok köre: %5</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>STATISZTIKA</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Nyomtatás...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exportálás PDF-be...</translation>
    </message>
    <message>
        <source>Figures of:</source>
        <translation>Adatok köre:</translation>
    </message>
</context>
<context>
    <name>Trace</name>
    <message>
        <source>Zvarne trace</source>
        <translation>Zvarne-felvétel</translation>
    </message>
    <message>
        <source>The trace could not be printed.</source>
        <translation>A felvételt nem sikerült kinyomtatni.</translation>
    </message>
    <message>
        <source>The trace could not be written to %1: %2</source>
        <translation>A felvételt nem sikerült kiírni (%1): %2</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Kiinduló helyzet</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Szökkenés</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Találat</translation>
    </message>
    <message>
        <source>Hit zone</source>
        <translation>Találati zóna</translation>
    </message>
    <message>
        <source> (only its last 60 s are kept)</source>
        <translation> (csak az utolsó 60 s van megőrizve)</translation>
    </message>
    <message>
        <source>ms from the onset</source>
        <translation>ms az inger kezdetétől</translation>
    </message>
    <message>
        <source>onset</source>
        <translation>inger kezdete</translation>
    </message>
    <message>
        <source>move %1 ms</source>
        <translation>mozdulás %1 ms</translation>
    </message>
    <message>
        <source>touch %1 ms, hit %2</source>
        <translation>találat %1 ms, találatérték %2</translation>
    </message>
    <message>
        <source>&lt; Previous test</source>
        <translation>&lt; Előző teszt</translation>
    </message>
    <message>
        <source>Next test &gt;</source>
        <translation>Következő teszt &gt;</translation>
    </message>
    <message>
        <source>Whole test</source>
        <translation>Teljes teszt</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Nyomtatás...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exportálás PDF-be...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Felvétel</translation>
    </message>
    <message>
        <source>From the start position on, not only the answer around the stimulus</source>
        <translation>A kiinduló helyzettől kezdve, nem csak az inger körüli válasz</translation>
    </message>
    <message>
        <source>Trace - %1</source>
        <translation>Felvétel – %1</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>%1 is no date YYYY-MM-DD.</source>
        <translation>%1 nem ÉÉÉÉ-HH-NN alakú dátum.</translation>
    </message>
    <message>
        <source>The stimulus is lunge, bounce-and-lunge or all, not %1.</source>
        <translation>Az inger értéke lunge, bounce-and-lunge vagy all lehet, nem %1.</translation>
    </message>
    <message>
        <source>the first session</source>
        <translation>az első foglalkozás</translation>
    </message>
    <message>
        <source>today</source>
        <translation>ma</translation>
    </message>
    <message>
        <source>all stimuli</source>
        <translation>minden inger</translation>
    </message>
    <message>
        <source>From %1 to %2 (UTC), %3.</source>
        <translation>Időszak: %1 – %2 (UTC), %3.</translation>
    </message>
    <message>
        <source>No subject has a correct answer in this period.</source>
        <translation>Ebben az időszakban egyik vívónak sincs helyes válasza.</translation>
    </message>
    <message>
        <source>%1 was removed from the club.</source>
        <translation>%1 már nem szerepel a klub vívói között.</translation>
    </message>
    <message>
        <source>No session of %1 has reached the club yet.</source>
        <translation>%1 egyetlen foglalkozása sem érkezett még meg a klubhoz.</translation>
    </message>
    <message>
        <source>%1, %2, saved %3 UTC</source>
        <translation>%1, %2, mentve: %3 UTC</translation>
    </message>
    <message>
        <source>Setup: %1.</source>
        <translation>Beállítás: %1.</translation>
    </message>
    <message>
        <source>This session was sent to the club without its traces.</source>
        <translation>Ez a foglalkozás a felvételek nélkül került a klubhoz.</translation>
    </message>
    <message>
        <source>This session holds no serie.</source>
        <translation>Ez a foglalkozás nem tartalmaz sorozatot.</translation>
    </message>
    <message>
        <source>Serie %1</source>
        <translation>%1. sorozat</translation>
    </message>
    <message>
        <source>Reaction times, serie %1 (10 ms bins)</source>
        <translation>Reakcióidők, %1. sorozat (10 ms-os osztályközök)</translation>
    </message>
    <message>
        <source>ms (bins from)</source>
        <translation>ms (osztályköz kezdete)</translation>
    </message>
    <message>
        <source>False answers</source>
        <translation>Hibás válaszok</translation>
    </message>
    <message>
        <source>Mean reaction time per session, ± sd</source>
        <translation>Átlagos reakcióidő foglalkozásonként, ± SD</translation>
    </message>
    <message>
        <source>Mean reaction time, ± sd</source>
        <translation>Átlagos reakcióidő, ± SD</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Kiinduló helyzet</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Szökkenés</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Találat</translation>
    </message>
    <message>
        <source>Hit zone</source>
        <translation>Találati zóna</translation>
    </message>
    <message>
        <source>ms from the onset</source>
        <translation>ms az inger kezdetétől</translation>
    </message>
    <message>
        <source>onset</source>
        <translation>inger kezdete</translation>
    </message>
    <message>
        <source>move %1 ms</source>
        <translation>mozdulás %1 ms</translation>
    </message>
    <message>
        <source>touch %1 ms, hit %2</source>
        <translation>találat %1 ms, találatérték %2</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Foglalkozás</translation>
    </message>
    <message>
        <source>This session&apos;s data in the club database is damaged and cannot be shown.</source>
        <translation>A foglalkozás adatai sérültek a klubadatbázisban, ezért nem jeleníthetők meg.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Kezdőlap</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nem található</translation>
    </message>
    <message>
        <source>There is nothing at this address.</source>
        <translation>Ezen a címen nincs semmi.</translation>
    </message>
    <message>
        <source>The club database cannot be reached</source>
        <translation>A klubadatbázis nem érhető el</translation>
    </message>
    <message>
        <source>The club database cannot be reached just now, so no results can be shown. Try again in a moment.</source>
        <translation>A klubadatbázis most nem érhető el, ezért nem jeleníthetők meg eredmények. Próbálja újra kis idő múlva.</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Rangsor</translation>
    </message>
    <message>
        <source>The whole ranking</source>
        <translation>A teljes rangsor</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>The sign-in form had expired. Sign in again.</source>
        <translation>A bejelentkezési űrlap lejárt. Jelentkezzen be újra.</translation>
    </message>
    <message>
        <source>The name or the password is wrong.</source>
        <translation>A név vagy a jelszó hibás.</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in 1 second.</source>
        <translation>Túl sok hibás jelszó. Próbálja újra 1 másodperc múlva.</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 seconds.</source>
        <translation>Túl sok hibás jelszó. Próbálja újra %1 másodperc múlva.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>The form had expired: nobody was signed out.</source>
        <translation>Az űrlap lejárt: senki sem lett kijelentkeztetve.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kiválasztás</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Ettől</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Eddig</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Inger</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Megjelenítés</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Helyezés</translation>
    </message>
    <message>
        <source>Reaction ms</source>
        <translation>Reakcióidő ms</translation>
    </message>
    <message>
        <source>Best serie ms</source>
        <translation>Legjobb sorozat ms</translation>
    </message>
    <message>
        <source>Total ms</source>
        <translation>Teljes idő ms</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Foglalkozások</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tesztek</translation>
    </message>
    <message>
        <source>Download as CSV</source>
        <translation>Letöltés CSV-ként</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fejlődés</translation>
    </message>
    <message>
        <source>Date (UTC)</source>
        <translation>Dátum (UTC)</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Sorozatok</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Állomás</translation>
    </message>
    <message>
        <source>Best series</source>
        <translation>Legjobb sorozatok</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Sorozat</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Válaszok</translation>
    </message>
    <message>
        <source>Statistics as JSON</source>
        <translation>Statisztika JSON-ként</translation>
    </message>
    <message>
        <source>Serie report</source>
        <translation>Sorozatjelentés</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source> (only its last 60 s are kept)</source>
        <translation> (csak az utolsó 60 s van megőrizve)</translation>
    </message>
    <message>
        <source>Previous test</source>
        <translation>Előző teszt</translation>
    </message>
    <message>
        <source>Next test</source>
        <translation>Következő teszt</translation>
    </message>
    <message>
        <source>Bad request</source>
        <translation>Hibás kérés</translation>
    </message>
    <message>
        <source>Request too large</source>
        <translation>Túl nagy kérés</translation>
    </message>
    <message>
        <source>Address too long</source>
        <translation>Túl hosszú cím</translation>
    </message>
    <message>
        <source>The request could not be answered</source>
        <translation>A kérésre nem lehetett válaszolni</translation>
    </message>
    <message>
        <source>This request cannot be answered (HTTP %1).</source>
        <translation>Erre a kérésre nem lehet válaszolni (HTTP %1).</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Valami hiba történt</translation>
    </message>
    <message>
        <source>This page could not be made. Try again in a moment.</source>
        <translation>Az oldalt nem sikerült elkészíteni. Próbálja újra egy pillanat múlva.</translation>
    </message>
</context>
</TS>
