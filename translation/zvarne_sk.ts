<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>Club</name>
    <message>
        <source>1 session</source>
        <translation>1 sedenie</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n sedenie</numerusform>
            <numerusform>%n sedenia</numerusform>
            <numerusform>%n sedení</numerusform>
        </translation>
    </message>
    <message>
        <source>The session has no subject of the club and is not sent to the club database.</source>
        <translation>Sedenie nepatrí žiadnemu šermiarovi klubu, a preto sa do databázy klubu neodošle.</translation>
    </message>
    <message>
        <source>This PC has 1 subject of its own. Copy them and their saved sessions into the club? Each is matched with the club&apos;s subjects by name, sex and age, and none is added twice.</source>
        <translation>Na tomto počítači je 1 miestny šermiar. Skopírovať ho aj s jeho uloženými sedeniami do klubu? Porovná sa so šermiarmi klubu podľa mena, pohlavia a veku a dvakrát sa nepridá.</translation>
    </message>
    <message numerus="yes">
        <source>This PC has %n subjects of its own. Copy them and their saved sessions into the club? Each is matched with the club&apos;s subjects by name, sex and age, and none is added twice.</source>
        <translation>
            <numerusform>Na tomto počítači je %n miestny šermiar. Skopírovať ho aj s jeho uloženými sedeniami do klubu? Porovná sa so šermiarmi klubu podľa mena, pohlavia a veku a dvakrát sa nepridá.</numerusform>
            <numerusform>Na tomto počítači sú %n miestni šermiari. Skopírovať ich aj s ich uloženými sedeniami do klubu? Každý sa porovná so šermiarmi klubu podľa mena, pohlavia a veku a žiadny sa nepridá dvakrát.</numerusform>
            <numerusform>Na tomto počítači je %n miestnych šermiarov. Skopírovať ich aj s ich uloženými sedeniami do klubu? Každý sa porovná so šermiarmi klubu podľa mena, pohlavia a veku a žiadny sa nepridá dvakrát.</numerusform>
        </translation>
    </message>
    <message>
        <source>The subjects could not be copied into the club: %1</source>
        <translation>Šermiarov sa nepodarilo skopírovať do klubu: %1</translation>
    </message>
    <message>
        <source>zvarne-cli club import copies them later.</source>
        <translation>Neskôr ich skopíruje príkaz zvarne-cli club import.</translation>
    </message>
    <message>
        <source>Subjects: %1 copied into the club, %2 matched with the club&apos;s; %3 on the way.</source>
        <translation>Šermiari – skopírovaní do klubu: %1, spárovaní s klubovými: %2; na odoslanie čaká: %3.</translation>
    </message>
    <message>
        <source>Connected, but the club database does not answer: %1</source>
        <translation>Pripojené, ale databáza klubu neodpovedá: %1</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>Pripojené k %1.</translation>
    </message>
    <message>
        <source>The URL holds a password, which would be kept in the configuration. Put the password in ~/.pgpass (or PGPASSWORD, or a service file) and leave it out of the URL.</source>
        <translation>URL obsahuje heslo, ktoré by sa uložilo do konfigurácie. Heslo uložte do ~/.pgpass (alebo do PGPASSWORD či do súboru služby) a z URL ho vynechajte.</translation>
    </message>
    <message>
        <source>The URL cannot be read: %1</source>
        <translation>URL sa nedá prečítať: %1</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Poradie</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sedenia</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Odpovede</translation>
    </message>
    <message>
        <source>Mean reaction ms</source>
        <translation>Priemerný reakčný čas ms</translation>
    </message>
    <message>
        <source>Mean total ms</source>
        <translation>Priemerný celkový čas ms</translation>
    </message>
    <message>
        <source>Best serie ms</source>
        <translation>Najlepšia séria ms</translation>
    </message>
    <message>
        <source>Club ranking</source>
        <translation>Rebríček klubu</translation>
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
        <translation>Výpad aj skok a výpad</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Výpad</translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Skok a výpad</translation>
    </message>
    <message>
        <source>Rank</source>
        <comment>button</comment>
        <translation>Zoradiť</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Tlačiť...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exportovať do PDF...</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Podnet</translation>
    </message>
    <message>
        <source>all sessions</source>
        <translation>všetky sedenia</translation>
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
        <translation>Obdobie (UTC): %1; podnet: %2</translation>
    </message>
    <message>
        <source>in any session</source>
        <translation>v žiadnom sedení</translation>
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
        <translation>medzi %1 a %2</translation>
    </message>
    <message>
        <source>Lunge answers</source>
        <translation>odpovede typu Výpad</translation>
    </message>
    <message>
        <source>Bounce and Lunge answers</source>
        <translation>odpovede typu Skok a výpad</translation>
    </message>
    <message>
        <source>Lunge or Bounce and Lunge answers</source>
        <translation>odpovede typu Výpad alebo Skok a výpad</translation>
    </message>
    <message>
        <source>No correct %1 %2 (UTC).</source>
        <translation>Nie sú žiadne správne %1 %2 (UTC).</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Vytlačené %1</translation>
    </message>
    <message>
        <source>CLUB RANKING</source>
        <translation>REBRÍČEK KLUBU</translation>
    </message>
    <message>
        <source>Zvarne club ranking</source>
        <translation>Rebríček klubu Zvarne</translation>
    </message>
    <message>
        <source>The club ranking could not be written to %1: %2</source>
        <translation>Rebríček klubu sa nepodarilo zapísať do %1: %2</translation>
    </message>
    <message>
        <source>Club database</source>
        <translation>Databáza klubu</translation>
    </message>
    <message>
        <source>The club&apos;s PostgreSQL server, shared by every station, for example
postgresql://station@club.example.org/zvarne?sslmode=verify-full
Passwords come from ~/.pgpass, PGPASSWORD or a service file, never from here.
Leave it empty to keep subjects and sessions on this PC only.</source>
        <translation>Server PostgreSQL klubu, spoločný pre všetky stanovištia, napríklad
postgresql://station@club.example.org/zvarne?sslmode=verify-full
Heslá sa berú z ~/.pgpass, z PGPASSWORD alebo zo súboru služby, nikdy nie odtiaľto.
Ak pole necháte prázdne, šermiari a sedenia zostanú iba na tomto počítači.</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Vyskúšať pripojenie</translation>
    </message>
    <message>
        <source>No club database: subjects and sessions stay on this PC.</source>
        <translation>Bez databázy klubu: šermiari a sedenia zostávajú na tomto počítači.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Pripája sa...</translation>
    </message>
    <message>
        <source>Club: 1 session waiting</source>
        <translation>Klub: čaká 1 sedenie</translation>
    </message>
    <message>
        <source>Club: %1 sessions waiting</source>
        <translation>Klub: čakajúce sedenia: %1</translation>
    </message>
    <message>
        <source>Club: connected</source>
        <translation>Klub: pripojené</translation>
    </message>
    <message>
        <source>Club: not reachable</source>
        <translation>Klub: nedostupný</translation>
    </message>
    <message>
        <source>Club: refused</source>
        <translation>Klub: odmietnuté</translation>
    </message>
    <message>
        <source>Club: connecting</source>
        <translation>Klub: pripája sa…</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>About ZelmoVarne</source>
        <translation>O programe ZelmoVarne</translation>
    </message>
    <message>
        <source>ZelmoVarne Version %1</source>
        <translation>ZelmoVarne, verzia %1</translation>
    </message>
    <message>
        <source>Configuration: %1
Data (sessions, exports, subject database): %2</source>
        <translation>Konfigurácia: %1
Údaje (sedenia, exporty, databáza šermiarov): %2</translation>
    </message>
    <message>
        <source>Both are in your own folder, not beside the program.</source>
        <translation>Oboje je vo vašom vlastnom priečinku, nie vedľa programu.</translation>
    </message>
    <message>
        <source>Check dialog</source>
        <translation>Kontrola prístroja</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Štart</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Skok</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Terč</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Custom setup</source>
        <translation>Vlastné nastavenie</translation>
    </message>
    <message>
        <source>Random Time</source>
        <translation>Náhodný čas</translation>
    </message>
    <message>
        <source>Fixed Time</source>
        <translation>Pevný čas</translation>
    </message>
    <message>
        <source>No reaction</source>
        <translation>Bez reakcie</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Výpad</translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Skok a výpad</translation>
    </message>
    <message>
        <source>Epee, Sabre</source>
        <translation>Kord, šabľa</translation>
    </message>
    <message>
        <source>Foil</source>
        <translation>Floret</translation>
    </message>
    <message>
        <source>No of Test stimuli:</source>
        <translation>Počet podnetov:</translation>
    </message>
    <message>
        <source>Generation of Test stimuli after:</source>
        <translation>Generovanie podnetov po:</translation>
    </message>
    <message>
        <source>Random Time Limits (100 - 60000 ms)</source>
        <translation>Hranice náhodného času (100 – 60 000 ms)</translation>
    </message>
    <message>
        <source>Lower:</source>
        <translation>Dolná:</translation>
    </message>
    <message>
        <source>Upper:</source>
        <translation>Horná:</translation>
    </message>
    <message>
        <source>Fixed Time (100 - 60000 ms)</source>
        <translation>Pevný čas (100 – 60 000 ms)</translation>
    </message>
    <message>
        <source>Stimuli to be generated</source>
        <translation>Podnety na generovanie</translation>
    </message>
    <message>
        <source>Typ</source>
        <extracomment>The weapon: &quot;Epee, Sabre&quot; or &quot;Foil&quot;.</extracomment>
        <translation>Zbraň</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Perform - Input assignment</source>
        <translation>Vykonať sériu – zadanie</translation>
    </message>
    <message>
        <source>Input assignment</source>
        <translation>Zadanie série</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Open a session of %1, or any session.</source>
        <translation>Otvorte sedenie šermiara %1 alebo ľubovoľné sedenie.</translation>
    </message>
    <message>
        <source>No subject is chosen: open any session.</source>
        <translation>Nie je vybraný žiadny šermiar: otvorte ľubovoľné sedenie.</translation>
    </message>
    <message>
        <source>From the subject&apos;s folder</source>
        <translation>Z priečinka šermiara</translation>
    </message>
    <message>
        <source>From the data folder</source>
        <translation>Z dátového priečinka</translation>
    </message>
    <message>
        <source>Perform new serie</source>
        <translation>Vykonať novú sériu</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastné</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Load protocol</source>
        <translation>Načítať protokol</translation>
    </message>
    <message>
        <source>Number of stimuli to follow:</source>
        <translation>Počet nasledujúcich podnetov:</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>Názov protokolu:</translation>
    </message>
    <message>
        <source>no protocol loaded</source>
        <translation>nie je načítaný žiadny protokol</translation>
    </message>
    <message>
        <source>Protocol setup</source>
        <translation>Nastavenie protokolu</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Čas (ms)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcia</translation>
    </message>
    <message>
        <source>Generation time (ms):</source>
        <translation>Čas generovania (ms):</translation>
    </message>
    <message>
        <source>Typ akcie</source>
        <extracomment>The action of a step: &quot;No reaction&quot;, &quot;Lunge&quot; or &quot;Bounce and Lunge&quot;.</extracomment>
        <translation>Typ akcie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vložiť</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmeniť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Šermiari</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>Hľadať podľa mena</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nový...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Upraviť...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Vymazať...</translation>
    </message>
    <message>
        <source>New subject</source>
        <translation>Nový šermiar</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Šermiar</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Žena</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Muž</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Meno:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Pohlavie:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Vek:</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Hmotnosť (kg):</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Poznámka:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Pohlavie</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Vek</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Hmotnosť</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sedenia</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>Posledné sedenie</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Trainer: none attached.</source>
        <translation>Prístroj: žiadny nie je pripojený.</translation>
    </message>
    <message>
        <source>Trainer: %1</source>
        <translation>Prístroj: %1</translation>
    </message>
    <message>
        <source> (its latency timer cannot be read).</source>
        <translation> (jeho časovač latencie nemožno prečítať).</translation>
    </message>
    <message>
        <source>, latency timer %1 ms</source>
        <translation>, časovač latencie %1 ms</translation>
    </message>
    <message>
        <source>. At %1 ms the samples arrive in bursts and a lamp can light up to %2 ms late. Zvarne asks the bridge for low latency when a serie starts, which not every driver follows; Zvarne&apos;s udev rule sets 1 ms when the trainer is plugged in.</source>
        <translation>. Pri %1 ms prichádzajú vzorky v dávkach a lampa sa môže rozsvietiť až o %2 ms neskôr. Zvarne žiada prevodník na začiatku každej série o nízku latenciu, čo nie každý ovládač dodrží; pravidlo udev programu Zvarne nastaví 1 ms, keď sa prístroj pripojí.</translation>
    </message>
    <message>
        <source> To set it now:</source>
        <translation> Nastavenie hneď teraz:</translation>
    </message>
    <message>
        <source>simulated</source>
        <translation>simulovaný</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Test No. %1</source>
        <translation>Pokus č. %1</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Panel nástrojov</translation>
    </message>
    <message>
        <source>Subject: </source>
        <translation>Šermiar: </translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is in force (from %2).</source>
        <translation>Platí protokol „%1“ (zo súboru %2).</translation>
    </message>
    <message>
        <source>Subjects and sessions stay on this PC.</source>
        <translation>Šermiari a sedenia zostávajú na tomto počítači.</translation>
    </message>
    <message>
        <source>This station now works for the club.</source>
        <translation>Toto stanovište teraz pracuje pre klub.</translation>
    </message>
    <message>
        <source>MoRVANeX File:</source>
        <translation>Súbor MoRVANeX:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pripravené</translation>
    </message>
    <message>
        <source>EXIT ends the session; then Save</source>
        <translation>EXIT ukončí sedenie; potom Uložiť</translation>
    </message>
    <message>
        <source>Simulated trainer</source>
        <translation>Simulovaný prístroj</translation>
    </message>
    <message>
        <source>Start next test</source>
        <translation>Spustiť ďalší pokus</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Štart</translation>
    </message>
    <message>
        <source>EXIT </source>
        <translation>EXIT </translation>
    </message>
    <message>
        <source>Export xml</source>
        <translation>Export XML</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Sort react. time</source>
        <translation>Zoradiť podľa RČ</translation>
    </message>
    <message>
        <source>Sort total time</source>
        <translation>Zoradiť podľa CČ</translation>
    </message>
    <message>
        <source>Reaction time: %1 ms </source>
        <translation>Reakčný čas: %1 ms </translation>
    </message>
    <message>
        <source>Total time:  %1 ms</source>
        <translation>Celkový čas:  %1 ms</translation>
    </message>
    <message>
        <source>Hit value: %1 </source>
        <translation>Hodnota zásahu: %1 </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Otvoriť...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open a data file</source>
        <translation>Otvoriť dátový súbor</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Save the session to a data file</source>
        <translation>Uložiť sedenie do dátového súboru</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Tlačiť...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Vytlačiť prehľad</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tlačiť</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Ukážka pred tlačou</translation>
    </message>
    <message>
        <source>Preview the report as printed</source>
        <translation>Zobraziť prehľad tak, ako sa vytlačí</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Ukážka pred tlačou</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Nastavenie tlače...</translation>
    </message>
    <message>
        <source>Choose the printer and its options</source>
        <translation>Vybrať tlačiareň a jej možnosti</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Nastavenie tlače</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>Exportovať do &amp;PDF...</translation>
    </message>
    <message>
        <source>Save the report as printed in a PDF file</source>
        <translation>Uložiť prehľad tak, ako sa vytlačí, do súboru PDF</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportovať do PDF</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exportovať do &amp;CSV...</translation>
    </message>
    <message>
        <source>Save every test of the session as a table (CSV)</source>
        <translation>Uložiť všetky pokusy sedenia ako tabuľku (CSV)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportovať do CSV</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Ukončiť aplikáciu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Subject Info</source>
        <translation>Údaje o šermiarovi</translation>
    </message>
    <message>
        <source>Subject info</source>
        <translation>Údaje o šermiarovi</translation>
    </message>
    <message>
        <source>Perform new serie</source>
        <translation>Vykonať novú sériu</translation>
    </message>
    <message>
        <source>Continue with same subject</source>
        <translation>Pokračovať s tým istým šermiarom</translation>
    </message>
    <message>
        <source>Continue with different subject</source>
        <translation>Pokračovať s iným šermiarom</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Skontrolovať</translation>
    </message>
    <message>
        <source>Check the trainer&apos;s sensors</source>
        <translation>Skontrolovať snímače prístroja</translation>
    </message>
    <message>
        <source>Response by Response</source>
        <translation>Odpoveď po odpovedi</translation>
    </message>
    <message>
        <source>Digital report</source>
        <translation>Digitálny prehľad</translation>
    </message>
    <message>
        <source>Serie Report</source>
        <translation>Prehľad sérií</translation>
    </message>
    <message>
        <source>Digital serie </source>
        <translation>Digitálny prehľad sérií </translation>
    </message>
    <message>
        <source>Digital serie</source>
        <translation>Digitálny prehľad sérií</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Štatistika</translation>
    </message>
    <message>
        <source>Statistics and charts of the session</source>
        <translation>Štatistika a grafy sedenia</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>The samples the trainer sent during the selected test</source>
        <translation>Vzorky, ktoré prístroj poslal počas vybraného pokusu</translation>
    </message>
    <message>
        <source>Custom Configuration</source>
        <translation>Vlastné nastavenie</translation>
    </message>
    <message>
        <source>Create protocol</source>
        <translation>Vytvoriť protokol</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Create new protocol</source>
        <translation>Vytvoriť nový protokol</translation>
    </message>
    <message>
        <source>Edit Protocol</source>
        <translation>Upraviť protokol</translation>
    </message>
    <message>
        <source>Edit protocol</source>
        <translation>Upraviť protokol</translation>
    </message>
    <message>
        <source>Open Protocol</source>
        <translation>Otvoriť protokol</translation>
    </message>
    <message>
        <source>Open protocol file</source>
        <translation>Otvoriť súbor protokolu</translation>
    </message>
    <message>
        <source>Save Protocol</source>
        <translation>Uložiť protokol</translation>
    </message>
    <message>
        <source>Save protocol file</source>
        <translation>Uložiť súbor protokolu</translation>
    </message>
    <message>
        <source>Simulated trainer</source>
        <translation>Simulovaný prístroj</translation>
    </message>
    <message>
        <source>Use the simulated trainer instead of the attached one</source>
        <translation>Použiť simulovaný prístroj namiesto pripojeného</translation>
    </message>
    <message>
        <source>Club database...</source>
        <translation>Databáza klubu...</translation>
    </message>
    <message>
        <source>Connect this station to the club&apos;s database server</source>
        <translation>Pripojiť toto stanovište k databázovému serveru klubu</translation>
    </message>
    <message>
        <source>Club database</source>
        <translation>Databáza klubu</translation>
    </message>
    <message>
        <source>Club ranking</source>
        <translation>Rebríček klubu</translation>
    </message>
    <message>
        <source>Rank the club&apos;s subjects from every station&apos;s sessions</source>
        <translation>Zoradiť šermiarov klubu podľa sedení zo všetkých stanovíšť</translation>
    </message>
    <message>
        <source>&amp;About ZelmoVarne</source>
        <translation>&amp;O programe ZelmoVarne</translation>
    </message>
    <message>
        <source>Program information and version</source>
        <translation>Informácie o programe a jeho verzii</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Šermiar</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Cvičenie</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Nastavenie</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>Jazyk systému (%1)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Súbory CSV (*.csv)</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Prehľad sa nepodarilo vytlačiť.</translation>
    </message>
    <message>
        <source>The report could not be printed on %1.</source>
        <translation>Prehľad sa nepodarilo vytlačiť na %1.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Súbory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report is saved as %1. No program to open spreadsheets was found.</source>
        <translation>Prehľad je uložený ako %1. Nenašiel sa žiadny program na otváranie tabuliek.</translation>
    </message>
    <message>
        <source>The subject database %1 cannot be opened: %2</source>
        <translation>Databázu šermiarov %1 nemožno otvoriť: %2</translation>
    </message>
    <message>
        <source>Subjects are kept for this run only; sessions are saved as usual.</source>
        <translation>Šermiari sa uchovajú iba počas tohto spustenia; sedenia sa ukladajú ako zvyčajne.</translation>
    </message>
    <message>
        <source>Zvarne Protocol Files (*.vrnprt)</source>
        <translation>Súbory protokolov Zvarne (*.vrnprt)</translation>
    </message>
    <message>
        <source>Zvarne CFG Files (*.vrnprt)</source>
        <translation>Konfiguračné súbory Zvarne (*.vrnprt)</translation>
    </message>
    <message>
        <source>ZVARNE protocol Files (*.vrnprt)</source>
        <translation>Súbory protokolov ZVARNE (*.vrnprt)</translation>
    </message>
    <message>
        <source>1 part of the journal could not be read and is left out.
</source>
        <translation>Jednu časť žurnálu sa nepodarilo prečítať, preto sa vynecháva.
</translation>
    </message>
    <message>
        <source>%1 parts of the journal could not be read and are left out.
</source>
        <translation>Niektoré časti žurnálu sa nepodarilo prečítať, preto sa vynechávajú (počet: %1).
</translation>
    </message>
    <message>
        <source>A journal of unsaved results cannot be read (%1). It is kept as %2.</source>
        <translation>Žurnál neuložených výsledkov sa nedá prečítať (%1). Uchováva sa ako %2.</translation>
    </message>
    <message>
        <source>no subject chosen</source>
        <translation>nie je vybraný žiadny šermiar</translation>
    </message>
    <message>
        <source>The last session was not saved (%1, %2 series, %3 tests).
</source>
        <translation>Posledné sedenie nebolo uložené (%1, série: %2, pokusy: %3).
</translation>
    </message>
    <message>
        <source>Recover it?</source>
        <translation>Obnoviť ho?</translation>
    </message>
    <message>
        <source>The unsaved session is kept in %1.</source>
        <translation>Neuložené sedenie je uchované v %1.</translation>
    </message>
    <message>
        <source>Zvarne Files (*.vrn)</source>
        <translation>Súbory Zvarne (*.vrn)</translation>
    </message>
    <message>
        <source>Welcome to Zvarne.

Sessions, exports and the subject database are kept in
%1

The setup is kept in
%2

About &gt; About ZelmoVarne shows both again.</source>
        <translation>Vitajte v programe Zvarne.

Sedenia, exporty a databáza šermiarov sa uchovávajú v
%1

Nastavenie sa uchováva v
%2

O programe &gt; O programe ZelmoVarne zobrazí oboje znova.</translation>
    </message>
    <message>
        <source>Incompatible data

%1 is not a Zvarne configuration.
</source>
        <translation>Nekompatibilné údaje

%1 nie je konfigurácia programu Zvarne.
</translation>
    </message>
    <message>
        <source>It is kept as %1; the default setup is used.</source>
        <translation>Uchováva sa ako %1; použije sa predvolené nastavenie.</translation>
    </message>
    <message>
        <source>It is left as it is; the default setup is used.</source>
        <translation>Ponecháva sa tak, ako je; použije sa predvolené nastavenie.</translation>
    </message>
    <message>
        <source>Test in progress.</source>
        <translation>Prebieha pokus.</translation>
    </message>
    <message>
        <source>Data not saved. Save?</source>
        <translation>Údaje nie sú uložené. Uložiť?</translation>
    </message>
    <message>
        <source>Unsaved results cannot be journaled here (another Zvarne uses this data folder, or it cannot be written):
</source>
        <translation>Neuložené výsledky sa tu nedajú zapisovať do žurnálu (tento dátový priečinok používa iná inštancia programu Zvarne alebo doň nemožno zapisovať):
</translation>
    </message>
    <message>
        <source>You are about to store data outside of predefined directory.</source>
        <translation>Chystáte sa uložiť údaje mimo preddefinovaného priečinka.</translation>
    </message>
    <message>
        <source>Error in communication
(Re)connect interface</source>
        <translation>Chyba komunikácie
(Znovu) pripojte rozhranie</translation>
    </message>
    <message>
        <source>To work without it, tick Setup &gt; Simulated trainer.</source>
        <translation>Ak chcete pracovať bez neho, zaškrtnite Nastavenie &gt; Simulovaný prístroj.</translation>
    </message>
    <message>
        <source>Maximum of tests: %d !</source>
        <translation>Maximálny počet pokusov: %d!</translation>
    </message>
    <message>
        <source>No lines were selected!</source>
        <translation>Neboli vybrané žiadne riadky!</translation>
    </message>
    <message>
        <source>Are You Sure You want to delete
 selected lines?</source>
        <translation>Naozaj chcete vymazať
 vybrané riadky?</translation>
    </message>
    <message>
        <source>Internal error: testno</source>
        <translation>Interná chyba: testno</translation>
    </message>
    <message>
        <source>No protocol loaded</source>
        <translation>Nie je načítaný žiadny protokol</translation>
    </message>
    <message>
        <source>The protocol has no steps, and a protocol file without steps cannot be opened again: add a step first.</source>
        <translation>Protokol nemá žiadne kroky a súbor protokolu bez krokov sa nedá znova otvoriť: najprv pridajte krok.</translation>
    </message>
    <message>
        <source>The protocol has no steps: give it steps in Edit protocol, or load a protocol file.</source>
        <translation>Protokol nemá žiadne kroky: pridajte ich cez Upraviť protokol alebo načítajte súbor protokolu.</translation>
    </message>
    <message>
        <source>The statistics could not be printed.</source>
        <translation>Štatistiku sa nepodarilo vytlačiť.</translation>
    </message>
    <message>
        <source>A serie needs at least one test: give the number of stimuli, or load a protocol with steps.</source>
        <translation>Séria potrebuje aspoň jeden pokus: zadajte počet podnetov alebo načítajte protokol s krokmi.</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>Chyba pri ukladaní súboru</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Chyba pri otváraní súboru</translation>
    </message>
    <message>
        <source>Incompatible data</source>
        <translation>Nekompatibilné údaje</translation>
    </message>
    <message>
        <source>Incompatible protocol</source>
        <translation>Nekompatibilný protokol</translation>
    </message>
    <message>
        <source>
Save the results when the serie ends.</source>
        <translation>
Po skončení série výsledky uložte.</translation>
    </message>
    <message>
        <source>The upper limit must not be below the lower limit.</source>
        <translation>Horná hranica nesmie byť nižšia ako dolná.</translation>
    </message>
    <message>
        <source>The subjects cannot be read: </source>
        <translation>Šermiarov nemožno načítať: </translation>
    </message>
    <message>
        <source>The subject could not be added: </source>
        <translation>Šermiara sa nepodarilo pridať: </translation>
    </message>
    <message>
        <source>The subject could not be changed: </source>
        <translation>Šermiara sa nepodarilo zmeniť: </translation>
    </message>
    <message>
        <source>Another program has removed this subject.</source>
        <translation>Tohto šermiara odstránil iný program.</translation>
    </message>
    <message>
        <source>Delete the subject %1?</source>
        <translation>Vymazať šermiara %1?</translation>
    </message>
    <message>
        <source>Their %1 saved session(s) stay on disk; only the subject and its list of sessions are removed.</source>
        <translation>Jeho uložené sedenia (počet: %1) zostanú na disku; odstráni sa iba šermiar a jeho zoznam sedení.</translation>
    </message>
    <message>
        <source>The subject could not be deleted: </source>
        <translation>Šermiara sa nepodarilo vymazať: </translation>
    </message>
    <message>
        <source>Please enter the subject&apos;s name.</source>
        <translation>Zadajte meno šermiara.</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>zápis zlyhal</translation>
    </message>
    <message>
        <source>it could not be drawn</source>
        <translation>vykreslenie zlyhalo</translation>
    </message>
    <message>
        <source>The PDF of the report could not be drawn.</source>
        <translation>PDF prehľadu sa nepodarilo vykresliť.</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2</source>
        <translation>PDF sa nepodarilo zapísať do %1: %2</translation>
    </message>
    <message>
        <source>There is no report to print. Choose View &gt; Response by Response or View &gt; Serie Report first.</source>
        <translation>Nie je čo tlačiť. Najprv vyberte Zobraziť &gt; Odpoveď po odpovedi alebo Zobraziť &gt; Prehľad sérií.</translation>
    </message>
    <message>
        <source>There is no report to print yet. Measure a serie first (Exercise &gt; Perform new serie).</source>
        <translation>Zatiaľ nie je čo tlačiť. Najprv zmerajte sériu (Cvičenie &gt; Vykonať novú sériu).</translation>
    </message>
    <message>
        <source>The reports can be printed once the session has ended (EXIT).</source>
        <translation>Prehľady možno vytlačiť až po skončení sedenia (EXIT).</translation>
    </message>
    <message>
        <source>The protocol already holds 1200 steps, as many as it can.</source>
        <translation>Protokol už obsahuje 1 200 krokov, viac sa nedá.</translation>
    </message>
    <message>
        <source>No item was selected!</source>
        <translation>Nebola vybraná žiadna položka!</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Zadajte celé číslo od %1 do %2.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Zadajte celé číslo.</translation>
    </message>
    <message>
        <source>The language changes when Zvarne starts again.</source>
        <translation>Jazyk sa zmení po ďalšom spustení programu Zvarne.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Page: %1/%2</source>
        <translation>Strana: %1/%2</translation>
    </message>
    <message>
        <source>No
(#)</source>
        <translation>Č.
(#)</translation>
    </message>
    <message>
        <source>Reaction time
(ms)</source>
        <translation>Reakčný čas
(ms)</translation>
    </message>
    <message>
        <source>Total time
(ms)</source>
        <translation>Celkový čas
(ms)</translation>
    </message>
    <message>
        <source>Hit value
(#)</source>
        <translation>Hodnota zásahu
(#)</translation>
    </message>
    <message>
        <source>Generated
 </source>
        <translation>Generované
 </translation>
    </message>
    <message>
        <source>Attempt correctness
(OK/False)</source>
        <translation>Správnosť pokusu
(OK/chyba)</translation>
    </message>
    <message>
        <source>Test No
(#)</source>
        <translation>Pokus č.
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
        <translation>Pokus č. </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Meno: </translation>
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
        <translation>Dátum: </translation>
    </message>
    <message>
        <source>%d.%m.%Y</source>
        <translation>%d. %m. %Y</translation>
    </message>
    <message>
        <source>  at  </source>
        <translation>  o  </translation>
    </message>
    <message>
        <source>Test: Protocol</source>
        <translation>Meranie: protokol</translation>
    </message>
    <message>
        <source>Test: Custom Fix</source>
        <translation>Meranie: vlastné, pevný čas</translation>
    </message>
    <message>
        <source>Test: Custom Random</source>
        <translation>Meranie: vlastné, náhodný čas</translation>
    </message>
    <message>
        <source>Hit value: the score of the zone the touch landed in, from the zone code the target reports: 9 for most codes; 5 (codes 7, 15), 4 (19, 23), 3 (25, 27), 2 (28, 29), 1 (30), 0 (31); -5 when the target reported code 0, no zone, up to the touch. The first positive value of an answer counts. Means are over the correct Lunge and Bounce-and-Lunge answers, -5 included.</source>
        <translation>Hodnota zásahu: bodová hodnota zóny, do ktorej zásah smeroval, podľa kódu zóny, ktorý hlási terč: 9 pre väčšinu kódov; 5 (kódy 7, 15), 4 (19, 23), 3 (25, 27), 2 (28, 29), 1 (30), 0 (31); -5, keď terč až do zásahu hlásil kód 0, žiadnu zónu. Počíta sa prvá kladná hodnota odpovede. Priemery sa počítajú zo správnych odpovedí Výpad a Skok a výpad, vrátane hodnôt -5.</translation>
    </message>
    <message>
        <source>DIGITAL REPORT</source>
        <translation>DIGITÁLNY PREHĽAD</translation>
    </message>
    <message>
        <source>SERIE REPORT</source>
        <translation>PREHĽAD SÉRIÍ</translation>
    </message>
    <message>
        <source> No reaction </source>
        <translation> Bez reakcie </translation>
    </message>
    <message>
        <source> Lunge </source>
        <translation> Výpad </translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Skok a výpad</translation>
    </message>
    <message>
        <source> total: </source>
        <translation> spolu: </translation>
    </message>
    <message>
        <source> OK    </source>
        <translation> OK    </translation>
    </message>
    <message>
        <source> False </source>
        <translation> Chyba </translation>
    </message>
    <message>
        <source> no correct reaction time</source>
        <translation> žiadny správny reakčný čas</translation>
    </message>
    <message>
        <source>No reaction</source>
        <translation>Bez reakcie</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Výpad</translation>
    </message>
    <message>
        <source>All stimuli</source>
        <translation>Všetky podnety</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Séria</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Pokusy</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Správne</translation>
    </message>
    <message>
        <source>Wrong action</source>
        <translation>Chybná akcia</translation>
    </message>
    <message>
        <source>Moved on No reaction</source>
        <translation>Pohyb pri Bez reakcie</translation>
    </message>
    <message>
        <source>Early start</source>
        <translation>Predčasný štart</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Iné</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>RT mean</source>
        <translation>RČ priemer</translation>
    </message>
    <message>
        <source>RT median</source>
        <translation>RČ medián</translation>
    </message>
    <message>
        <source>RT sd</source>
        <translation>RČ SD</translation>
    </message>
    <message>
        <source>RT min</source>
        <translation>RČ min</translation>
    </message>
    <message>
        <source>RT max</source>
        <translation>RČ max</translation>
    </message>
    <message>
        <source>RT cv</source>
        <translation>RČ VK</translation>
    </message>
    <message>
        <source>TT mean</source>
        <translation>CČ priemer</translation>
    </message>
    <message>
        <source>TT median</source>
        <translation>CČ medián</translation>
    </message>
    <message>
        <source>TT sd</source>
        <translation>CČ SD</translation>
    </message>
    <message>
        <source>TT min</source>
        <translation>CČ min</translation>
    </message>
    <message>
        <source>TT max</source>
        <translation>CČ max</translation>
    </message>
    <message>
        <source>TT cv</source>
        <translation>CČ VK</translation>
    </message>
    <message>
        <source>Hit value mean</source>
        <translation>Priemer hodnoty zásahu</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sedenie</translation>
    </message>
    <message>
        <source>reaction %1 ms, total %2 ms, hit value %3, </source>
        <translation>reakcia %1 ms, celkovo %2 ms, hodnota zásahu %3, </translation>
    </message>
    <message>
        <source>correct</source>
        <translation>správne</translation>
    </message>
    <message>
        <source>wrong action</source>
        <translation>chybná akcia</translation>
    </message>
    <message>
        <source>moved on No reaction</source>
        <translation>pohyb pri Bez reakcie</translation>
    </message>
    <message>
        <source>early start</source>
        <translation>predčasný štart</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>kód %1</translation>
    </message>
    <message>
        <source>No trace was kept for this test.</source>
        <translation>Pre tento pokus sa nezachoval žiadny záznam.</translation>
    </message>
    <message>
        <source>Test %1 of %2</source>
        <translation>Pokus %1 z %2</translation>
    </message>
    <message>
        <source>Serie %1, test %2</source>
        <translation>Séria %1, pokus %2</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastné</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Zvarne statistics</source>
        <translation>Štatistika Zvarne</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1: %2</source>
        <translation>Štatistiku sa nepodarilo zapísať do %1: %2</translation>
    </message>
    <message>
        <source>Reaction times, serie %1 (10 ms bins)</source>
        <translation>Reakčné časy, séria %1 (intervaly po 10 ms)</translation>
    </message>
    <message>
        <source>: no reaction times</source>
        <translation>: žiadne reakčné časy</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Výpad</translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Skok a výpad</translation>
    </message>
    <message>
        <source>False answers</source>
        <translation>Chybné odpovede</translation>
    </message>
    <message>
        <source>ms (bins from)</source>
        <translation>ms (intervaly od)</translation>
    </message>
    <message>
        <source>tests</source>
        <translation>pokusy</translation>
    </message>
    <message>
        <source>Mean reaction time of each serie, ± sd</source>
        <translation>Priemerný reakčný čas každej série, ± SD</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>priemer</translation>
    </message>
    <message>
        <source>mean + sd</source>
        <translation>priemer + SD</translation>
    </message>
    <message>
        <source>mean - sd</source>
        <translation>priemer - SD</translation>
    </message>
    <message>
        <source>: no correct reaction yet</source>
        <translation>: zatiaľ žiadna správna reakcia</translation>
    </message>
    <message>
        <source>serie</source>
        <translation>séria</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Progress over the saved sessions</source>
        <translation>Vývoj v uložených sedeniach</translation>
    </message>
    <message>
        <source>Progress: no saved session of a chosen subject yet</source>
        <translation>Vývoj: vybraný šermiar zatiaľ nemá žiadne uložené sedenie</translation>
    </message>
    <message>
        <source>mean reaction time</source>
        <translation>priemerný reakčný čas</translation>
    </message>
    <message>
        <source>no subject chosen</source>
        <translation>nie je vybraný žiadny šermiar</translation>
    </message>
    <message>
        <source>Subject: %1     Session of %2 at %3     Setup: %4     Figures of: %5</source>
        <translation>Šermiar: %1     Sedenie z %2 o %3     Nastavenie: %4     Údaje pre: %5</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>ŠTATISTIKA</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Štatistika</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Tlačiť...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exportovať do PDF...</translation>
    </message>
    <message>
        <source>Figures of:</source>
        <translation>Údaje pre:</translation>
    </message>
</context>
<context>
    <name>Trace</name>
    <message>
        <source>Zvarne trace</source>
        <translation>Záznam Zvarne</translation>
    </message>
    <message>
        <source>The trace could not be printed.</source>
        <translation>Záznam sa nepodarilo vytlačiť.</translation>
    </message>
    <message>
        <source>The trace could not be written to %1: %2</source>
        <translation>Záznam sa nepodarilo zapísať do %1: %2</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Východisková pozícia</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Skok</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Zásah</translation>
    </message>
    <message>
        <source>Hit zone</source>
        <translation>Zóna zásahu</translation>
    </message>
    <message>
        <source> (only its last 60 s are kept)</source>
        <translation> (uchovaných je iba posledných 60 s)</translation>
    </message>
    <message>
        <source>ms from the onset</source>
        <translation>ms od podnetu</translation>
    </message>
    <message>
        <source>onset</source>
        <translation>podnet</translation>
    </message>
    <message>
        <source>move %1 ms</source>
        <translation>pohyb %1 ms</translation>
    </message>
    <message>
        <source>touch %1 ms, hit %2</source>
        <translation>zásah %1 ms, hodnota %2</translation>
    </message>
    <message>
        <source>&lt; Previous test</source>
        <translation>&lt; Predchádzajúci pokus</translation>
    </message>
    <message>
        <source>Next test &gt;</source>
        <translation>Ďalší pokus &gt;</translation>
    </message>
    <message>
        <source>Whole test</source>
        <translation>Celý pokus</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Tlačiť...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exportovať do PDF...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>From the start position on, not only the answer around the stimulus</source>
        <translation>Od východiskovej pozície, nielen odpoveď okolo podnetu</translation>
    </message>
    <message>
        <source>Trace - %1</source>
        <translation>Záznam – %1</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>%1 is no date YYYY-MM-DD.</source>
        <translation>%1 nie je dátum v tvare RRRR-MM-DD.</translation>
    </message>
    <message>
        <source>The stimulus is lunge, bounce-and-lunge or all, not %1.</source>
        <translation>Podnet musí byť lunge, bounce-and-lunge alebo all, nie %1.</translation>
    </message>
    <message>
        <source>the first session</source>
        <translation>prvého sedenia</translation>
    </message>
    <message>
        <source>today</source>
        <translation>dneška</translation>
    </message>
    <message>
        <source>all stimuli</source>
        <translation>všetky podnety</translation>
    </message>
    <message>
        <source>From %1 to %2 (UTC), %3.</source>
        <translation>Od %1 do %2 (UTC), %3.</translation>
    </message>
    <message>
        <source>No subject has a correct answer in this period.</source>
        <translation>V tomto období nemá žiadny šermiar správnu odpoveď.</translation>
    </message>
    <message>
        <source>%1 was removed from the club.</source>
        <translation>Šermiar %1 bol odstránený z klubu.</translation>
    </message>
    <message>
        <source>No session of %1 has reached the club yet.</source>
        <translation>Do klubu zatiaľ neprišlo žiadne sedenie šermiara %1.</translation>
    </message>
    <message>
        <source>%1, %2, saved %3 UTC</source>
        <translation>%1, %2, uložené %3 UTC</translation>
    </message>
    <message>
        <source>Setup: %1.</source>
        <translation>Nastavenie: %1.</translation>
    </message>
    <message>
        <source>This session was sent to the club without its traces.</source>
        <translation>Toto sedenie bolo odoslané do klubu bez záznamov.</translation>
    </message>
    <message>
        <source>This session holds no serie.</source>
        <translation>Toto sedenie neobsahuje žiadnu sériu.</translation>
    </message>
    <message>
        <source>Serie %1</source>
        <translation>Séria %1</translation>
    </message>
    <message>
        <source>Reaction times, serie %1 (10 ms bins)</source>
        <translation>Reakčné časy, séria %1 (intervaly po 10 ms)</translation>
    </message>
    <message>
        <source>ms (bins from)</source>
        <translation>ms (intervaly od)</translation>
    </message>
    <message>
        <source>False answers</source>
        <translation>Chybné odpovede</translation>
    </message>
    <message>
        <source>Mean reaction time per session, ± sd</source>
        <translation>Priemerný reakčný čas podľa sedení, ± SD</translation>
    </message>
    <message>
        <source>Mean reaction time, ± sd</source>
        <translation>Priemerný reakčný čas, ± SD</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Východisková pozícia</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Skok</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Zásah</translation>
    </message>
    <message>
        <source>Hit zone</source>
        <translation>Zóna zásahu</translation>
    </message>
    <message>
        <source>ms from the onset</source>
        <translation>ms od podnetu</translation>
    </message>
    <message>
        <source>onset</source>
        <translation>podnet</translation>
    </message>
    <message>
        <source>move %1 ms</source>
        <translation>pohyb %1 ms</translation>
    </message>
    <message>
        <source>touch %1 ms, hit %2</source>
        <translation>zásah %1 ms, hodnota %2</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sedenie</translation>
    </message>
    <message>
        <source>This session&apos;s data in the club database is damaged and cannot be shown.</source>
        <translation>Údaje tohto sedenia v databáze klubu sú poškodené a nedajú sa zobraziť.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nenájdené</translation>
    </message>
    <message>
        <source>There is nothing at this address.</source>
        <translation>Na tejto adrese nič nie je.</translation>
    </message>
    <message>
        <source>The club database cannot be reached</source>
        <translation>Databáza klubu nie je dostupná</translation>
    </message>
    <message>
        <source>The club database cannot be reached just now, so no results can be shown. Try again in a moment.</source>
        <translation>Databáza klubu momentálne nie je dostupná, preto nemožno zobraziť žiadne výsledky. Skúste to znova o chvíľu.</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Rebríček</translation>
    </message>
    <message>
        <source>The whole ranking</source>
        <translation>Celý rebríček</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Prihlásiť sa</translation>
    </message>
    <message>
        <source>The sign-in form had expired. Sign in again.</source>
        <translation>Platnosť prihlasovacieho formulára vypršala. Prihláste sa znova.</translation>
    </message>
    <message>
        <source>The name or the password is wrong.</source>
        <translation>Meno alebo heslo je nesprávne.</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in 1 second.</source>
        <translation>Príliš veľa nesprávnych hesiel. Skúste to znova o 1 sekundu.</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 seconds.</source>
        <translation>Príliš veľa nesprávnych hesiel. Skúste to znova o %1 s.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odhlásiť sa</translation>
    </message>
    <message>
        <source>The form had expired: nobody was signed out.</source>
        <translation>Platnosť formulára vypršala: nikto nebol odhlásený.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Vybrať</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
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
        <translation>Podnet</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Poradie</translation>
    </message>
    <message>
        <source>Reaction ms</source>
        <translation>Reakčný čas ms</translation>
    </message>
    <message>
        <source>Best serie ms</source>
        <translation>Najlepšia séria ms</translation>
    </message>
    <message>
        <source>Total ms</source>
        <translation>Celkový čas ms</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sedenia</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Pokusy</translation>
    </message>
    <message>
        <source>Download as CSV</source>
        <translation>Stiahnuť ako CSV</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Vývoj</translation>
    </message>
    <message>
        <source>Date (UTC)</source>
        <translation>Dátum (UTC)</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stanovište</translation>
    </message>
    <message>
        <source>Best series</source>
        <translation>Najlepšie série</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Séria</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Odpovede</translation>
    </message>
    <message>
        <source>Statistics as JSON</source>
        <translation>Štatistika ako JSON</translation>
    </message>
    <message>
        <source>Serie report</source>
        <translation>Prehľad sérií</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Štatistika</translation>
    </message>
    <message>
        <source> (only its last 60 s are kept)</source>
        <translation> (uchovaných je iba posledných 60 s)</translation>
    </message>
    <message>
        <source>Previous test</source>
        <translation>Predchádzajúci pokus</translation>
    </message>
    <message>
        <source>Next test</source>
        <translation>Ďalší pokus</translation>
    </message>
    <message>
        <source>Bad request</source>
        <translation>Chybná požiadavka</translation>
    </message>
    <message>
        <source>Request too large</source>
        <translation>Príliš veľká požiadavka</translation>
    </message>
    <message>
        <source>Address too long</source>
        <translation>Príliš dlhá adresa</translation>
    </message>
    <message>
        <source>The request could not be answered</source>
        <translation>Na požiadavku nebolo možné odpovedať</translation>
    </message>
    <message>
        <source>This request cannot be answered (HTTP %1).</source>
        <translation>Na túto požiadavku nemožno odpovedať (HTTP %1).</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Niečo sa pokazilo</translation>
    </message>
    <message>
        <source>This page could not be made. Try again in a moment.</source>
        <translation>Túto stránku nebolo možné vytvoriť. Skúste to o chvíľu znova.</translation>
    </message>
</context>
</TS>
