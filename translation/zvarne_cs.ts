<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Club</name>
    <message>
        <source>1 session</source>
        <translation>1 sezení</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n sezení</numerusform>
            <numerusform>%n sezení</numerusform>
            <numerusform>%n sezení</numerusform>
        </translation>
    </message>
    <message>
        <source>The session has no subject of the club and is not sent to the club database.</source>
        <translation>Sezení nepatří žádnému šermíři klubu, a proto se do databáze klubu neodešle.</translation>
    </message>
    <message>
        <source>This PC has 1 subject of its own. Copy them and their saved sessions into the club? Each is matched with the club&apos;s subjects by name, sex and age, and none is added twice.</source>
        <translation>Tento počítač má 1 vlastního šermíře. Zkopírovat ho do klubu i s jeho uloženými sezeními? Se šermíři klubu se porovná podle jména, pohlaví a věku a nebude přidán dvakrát.</translation>
    </message>
    <message numerus="yes">
        <source>This PC has %n subjects of its own. Copy them and their saved sessions into the club? Each is matched with the club&apos;s subjects by name, sex and age, and none is added twice.</source>
        <translation>
            <numerusform>Tento počítač má %n vlastního šermíře. Zkopírovat ho do klubu i s jeho uloženými sezeními? Se šermíři klubu se porovná podle jména, pohlaví a věku a nebude přidán dvakrát.</numerusform>
            <numerusform>Tento počítač má %n vlastní šermíře. Zkopírovat je do klubu i s jejich uloženými sezeními? Každý se se šermíři klubu porovná podle jména, pohlaví a věku a žádný nebude přidán dvakrát.</numerusform>
            <numerusform>Tento počítač má %n vlastních šermířů. Zkopírovat je do klubu i s jejich uloženými sezeními? Každý se se šermíři klubu porovná podle jména, pohlaví a věku a žádný nebude přidán dvakrát.</numerusform>
        </translation>
    </message>
    <message>
        <source>The subjects could not be copied into the club: %1</source>
        <translation>Šermíře se nepodařilo zkopírovat do klubu: %1</translation>
    </message>
    <message>
        <source>zvarne-cli club import copies them later.</source>
        <translation>Později je zkopíruje příkaz zvarne-cli club import.</translation>
    </message>
    <message>
        <source>Subjects: %1 copied into the club, %2 matched with the club&apos;s; %3 on the way.</source>
        <translation>Šermíři – zkopírováno do klubu: %1, spárováno se šermíři klubu: %2; čeká na odeslání: %3.</translation>
    </message>
    <message>
        <source>Connected, but the club database does not answer: %1</source>
        <translation>Připojeno, ale databáze klubu neodpovídá: %1</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>Připojeno k %1.</translation>
    </message>
    <message>
        <source>The URL holds a password, which would be kept in the configuration. Put the password in ~/.pgpass (or PGPASSWORD, or a service file) and leave it out of the URL.</source>
        <translation>URL obsahuje heslo, které by se uložilo do konfigurace. Uložte heslo do ~/.pgpass (nebo do PGPASSWORD či do souboru služby) a z URL ho vynechte.</translation>
    </message>
    <message>
        <source>The URL cannot be read: %1</source>
        <translation>URL nelze přečíst: %1</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Pořadí</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sezení</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Odpovědi</translation>
    </message>
    <message>
        <source>Mean reaction ms</source>
        <translation>Průměr RČ ms</translation>
    </message>
    <message>
        <source>Mean total ms</source>
        <translation>Průměr CČ ms</translation>
    </message>
    <message>
        <source>Best serie ms</source>
        <translation>Nejlepší série ms</translation>
    </message>
    <message>
        <source>Club ranking</source>
        <translation>Žebříček klubu</translation>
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
        <translation>Výpad i Skok a výpad</translation>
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
        <translation>Seřadit</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Tisknout...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exportovat PDF...</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Podnět</translation>
    </message>
    <message>
        <source>all sessions</source>
        <translation>všechna sezení</translation>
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
        <translation>%1 až %2</translation>
    </message>
    <message>
        <source>Period (UTC): %1; stimulus: %2</source>
        <translation>Období (UTC): %1; podnět: %2</translation>
    </message>
    <message>
        <source>in any session</source>
        <translation>v žádném sezení</translation>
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
        <translation>mezi %1 a %2</translation>
    </message>
    <message>
        <source>Lunge answers</source>
        <translation>odpovědi typu Výpad</translation>
    </message>
    <message>
        <source>Bounce and Lunge answers</source>
        <translation>odpovědi typu Skok a výpad</translation>
    </message>
    <message>
        <source>Lunge or Bounce and Lunge answers</source>
        <translation>odpovědi typu Výpad nebo Skok a výpad</translation>
    </message>
    <message>
        <source>No correct %1 %2 (UTC).</source>
        <translation>Žádné správné %1 %2 (UTC).</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Vytištěno %1</translation>
    </message>
    <message>
        <source>CLUB RANKING</source>
        <translation>ŽEBŘÍČEK KLUBU</translation>
    </message>
    <message>
        <source>Zvarne club ranking</source>
        <translation>Zvarne – žebříček klubu</translation>
    </message>
    <message>
        <source>The club ranking could not be written to %1: %2</source>
        <translation>Žebříček klubu se nepodařilo zapsat do %1: %2</translation>
    </message>
    <message>
        <source>Club database</source>
        <translation>Databáze klubu</translation>
    </message>
    <message>
        <source>The club&apos;s PostgreSQL server, shared by every station, for example
postgresql://station@club.example.org/zvarne?sslmode=verify-full
Passwords come from ~/.pgpass, PGPASSWORD or a service file, never from here.
Leave it empty to keep subjects and sessions on this PC only.</source>
        <translation>Server PostgreSQL klubu, sdílený všemi stanovišti, například
postgresql://station@club.example.org/zvarne?sslmode=verify-full
Hesla se berou z ~/.pgpass, PGPASSWORD nebo ze souboru služby, nikdy odsud.
Necháte-li pole prázdné, šermíři a sezení zůstanou jen na tomto počítači.</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Vyzkoušet spojení</translation>
    </message>
    <message>
        <source>No club database: subjects and sessions stay on this PC.</source>
        <translation>Bez databáze klubu: šermíři a sezení zůstávají na tomto počítači.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Připojování...</translation>
    </message>
    <message>
        <source>Club: 1 session waiting</source>
        <translation>Klub: čeká 1 sezení</translation>
    </message>
    <message>
        <source>Club: %1 sessions waiting</source>
        <translation>Klub: čekající sezení: %1</translation>
    </message>
    <message>
        <source>Club: connected</source>
        <translation>Klub: připojeno</translation>
    </message>
    <message>
        <source>Club: not reachable</source>
        <translation>Klub: nedostupný</translation>
    </message>
    <message>
        <source>Club: refused</source>
        <translation>Klub: odmítnuto</translation>
    </message>
    <message>
        <source>Club: connecting</source>
        <translation>Klub: připojování…</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>About ZelmoVarne</source>
        <translation>O programu ZelmoVarne</translation>
    </message>
    <message>
        <source>ZelmoVarne Version %1</source>
        <translation>ZelmoVarne verze %1</translation>
    </message>
    <message>
        <source>Configuration: %1
Data (sessions, exports, subject database): %2</source>
        <translation>Konfigurace: %1
Data (sezení, exporty, databáze šermířů): %2</translation>
    </message>
    <message>
        <source>Both are in your own folder, not beside the program.</source>
        <translation>Obojí je ve vaší vlastní složce, ne vedle programu.</translation>
    </message>
    <message>
        <source>Check dialog</source>
        <translation>Kontrola přístroje</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Výchozí pozice</translation>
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
        <translation>Vlastní nastavení</translation>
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
        <translation>Bez reakce</translation>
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
        <translation>Kord, šavle</translation>
    </message>
    <message>
        <source>Foil</source>
        <translation>Fleret</translation>
    </message>
    <message>
        <source>No of Test stimuli:</source>
        <translation>Počet podnětů:</translation>
    </message>
    <message>
        <source>Generation of Test stimuli after:</source>
        <translation>Generovat podněty po:</translation>
    </message>
    <message>
        <source>Random Time Limits (100 - 60000 ms)</source>
        <translation>Meze náhodného času (100 - 60 000 ms)</translation>
    </message>
    <message>
        <source>Lower:</source>
        <translation>Dolní:</translation>
    </message>
    <message>
        <source>Upper:</source>
        <translation>Horní:</translation>
    </message>
    <message>
        <source>Fixed Time (100 - 60000 ms)</source>
        <translation>Pevný čas (100 - 60 000 ms)</translation>
    </message>
    <message>
        <source>Stimuli to be generated</source>
        <translation>Generované podněty</translation>
    </message>
    <message>
        <source>Typ</source>
        <extracomment>The weapon: &quot;Epee, Sabre&quot; or &quot;Foil&quot;.</extracomment>
        <translation>Zbraň</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Perform - Input assignment</source>
        <translation>Provést novou sérii - zadání</translation>
    </message>
    <message>
        <source>Input assignment</source>
        <translation>Zadání série</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Open a session of %1, or any session.</source>
        <translation>Otevřete sezení šermíře %1, nebo jakékoli jiné sezení.</translation>
    </message>
    <message>
        <source>No subject is chosen: open any session.</source>
        <translation>Není zvolen žádný šermíř: otevřete jakékoli sezení.</translation>
    </message>
    <message>
        <source>From the subject&apos;s folder</source>
        <translation>Ze složky šermíře</translation>
    </message>
    <message>
        <source>From the data folder</source>
        <translation>Z datové složky</translation>
    </message>
    <message>
        <source>Perform new serie</source>
        <translation>Provést novou sérii</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Load protocol</source>
        <translation>Načíst protokol</translation>
    </message>
    <message>
        <source>Number of stimuli to follow:</source>
        <translation>Počet následujících podnětů:</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>Název protokolu:</translation>
    </message>
    <message>
        <source>no protocol loaded</source>
        <translation>není načten žádný protokol</translation>
    </message>
    <message>
        <source>Protocol setup</source>
        <translation>Nastavení protokolu</translation>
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
        <translation>Akce</translation>
    </message>
    <message>
        <source>Generation time (ms):</source>
        <translation>Čas generování (ms):</translation>
    </message>
    <message>
        <source>Typ akcie</source>
        <extracomment>The action of a step: &quot;No reaction&quot;, &quot;Lunge&quot; or &quot;Bounce and Lunge&quot;.</extracomment>
        <translation>Typ akce</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Šermíři</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>Hledat podle jména</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nový...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Upravit...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Smazat...</translation>
    </message>
    <message>
        <source>New subject</source>
        <translation>Nový šermíř</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Šermíř</translation>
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
        <translation>Jméno:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Pohlaví:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Věk:</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Hmotnost (kg):</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Poznámka:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Pohlaví</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Věk</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Hmotnost</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sezení</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>Poslední sezení</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Trainer: none attached.</source>
        <translation>Přístroj: žádný není připojen.</translation>
    </message>
    <message>
        <source>Trainer: %1</source>
        <translation>Přístroj: %1</translation>
    </message>
    <message>
        <source> (its latency timer cannot be read).</source>
        <translation> (jeho časovač latence nelze přečíst).</translation>
    </message>
    <message>
        <source>, latency timer %1 ms</source>
        <translation>, časovač latence %1 ms</translation>
    </message>
    <message>
        <source>. At %1 ms the samples arrive in bursts and a lamp can light up to %2 ms late. Zvarne asks the bridge for low latency when a serie starts, which not every driver follows; Zvarne&apos;s udev rule sets 1 ms when the trainer is plugged in.</source>
        <translation>. Při %1 ms přicházejí vzorky po dávkách a lampa se může rozsvítit až o %2 ms později. Zvarne žádá převodník na začátku každé série o nízkou latenci, což ne každý ovladač dodrží; pravidlo udev programu Zvarne nastaví 1 ms, jakmile je přístroj připojen.</translation>
    </message>
    <message>
        <source> To set it now:</source>
        <translation> Nastavení hned teď:</translation>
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
        <translation>Série č. %1</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Panel nástrojů</translation>
    </message>
    <message>
        <source>Subject: </source>
        <translation>Šermíř: </translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is in force (from %2).</source>
        <translation>Platí protokol „%1“ (z %2).</translation>
    </message>
    <message>
        <source>Subjects and sessions stay on this PC.</source>
        <translation>Šermíři a sezení zůstávají na tomto počítači.</translation>
    </message>
    <message>
        <source>This station now works for the club.</source>
        <translation>Toto stanoviště nyní pracuje pro klub.</translation>
    </message>
    <message>
        <source>MoRVANeX File:</source>
        <translation>Soubor MoRVANeX:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Připraveno</translation>
    </message>
    <message>
        <source>EXIT ends the session; then Save</source>
        <translation>EXIT ukončí sezení; potom Uložit</translation>
    </message>
    <message>
        <source>Simulated trainer</source>
        <translation>Simulovaný přístroj</translation>
    </message>
    <message>
        <source>Start next test</source>
        <translation>Spustit další pokus</translation>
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
        <translation>Exportovat XML</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Sort react. time</source>
        <translation>Řadit reakč. čas</translation>
    </message>
    <message>
        <source>Sort total time</source>
        <translation>Řadit celk. čas</translation>
    </message>
    <message>
        <source>Reaction time: %1 ms </source>
        <translation>Reakční čas: %1 ms </translation>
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
        <translation>&amp;Otevřít...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open a data file</source>
        <translation>Otevřít datový soubor</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save the session to a data file</source>
        <translation>Uložit sezení do datového souboru</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Tisknout...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Vytisknout přehled</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisknout</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Ná&amp;hled tisku</translation>
    </message>
    <message>
        <source>Preview the report as printed</source>
        <translation>Zobrazit přehled tak, jak bude vytištěn</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Náhled tisku</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Nastavení tiskárny...</translation>
    </message>
    <message>
        <source>Choose the printer and its options</source>
        <translation>Zvolit tiskárnu a její možnosti</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Nastavení tiskárny</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>Exportovat &amp;PDF...</translation>
    </message>
    <message>
        <source>Save the report as printed in a PDF file</source>
        <translation>Uložit přehled v tiskové podobě do souboru PDF</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportovat PDF</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exportovat &amp;CSV...</translation>
    </message>
    <message>
        <source>Save every test of the session as a table (CSV)</source>
        <translation>Uložit všechny pokusy sezení jako tabulku (CSV)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportovat CSV</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ukončit</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Ukončit aplikaci</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Subject Info</source>
        <translation>Údaje o šermíři</translation>
    </message>
    <message>
        <source>Subject info</source>
        <translation>Údaje o šermíři</translation>
    </message>
    <message>
        <source>Perform new serie</source>
        <translation>Provést novou sérii</translation>
    </message>
    <message>
        <source>Continue with same subject</source>
        <translation>Pokračovat se stejným šermířem</translation>
    </message>
    <message>
        <source>Continue with different subject</source>
        <translation>Pokračovat s jiným šermířem</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>Check the trainer&apos;s sensors</source>
        <translation>Zkontrolovat snímače přístroje</translation>
    </message>
    <message>
        <source>Response by Response</source>
        <translation>Odpověď po odpovědi</translation>
    </message>
    <message>
        <source>Digital report</source>
        <translation>Digitální přehled</translation>
    </message>
    <message>
        <source>Serie Report</source>
        <translation>Přehled sérií</translation>
    </message>
    <message>
        <source>Digital serie </source>
        <translation>Digitální série </translation>
    </message>
    <message>
        <source>Digital serie</source>
        <translation>Digitální série</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Statistics and charts of the session</source>
        <translation>Statistika a grafy sezení</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>The samples the trainer sent during the selected test</source>
        <translation>Vzorky, které přístroj poslal během vybraného pokusu</translation>
    </message>
    <message>
        <source>Custom Configuration</source>
        <translation>Vlastní nastavení</translation>
    </message>
    <message>
        <source>Create protocol</source>
        <translation>Vytvořit protokol</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Create new protocol</source>
        <translation>Vytvořit nový protokol</translation>
    </message>
    <message>
        <source>Edit Protocol</source>
        <translation>Upravit protokol</translation>
    </message>
    <message>
        <source>Edit protocol</source>
        <translation>Upravit protokol</translation>
    </message>
    <message>
        <source>Open Protocol</source>
        <translation>Otevřít protokol</translation>
    </message>
    <message>
        <source>Open protocol file</source>
        <translation>Otevřít soubor protokolu</translation>
    </message>
    <message>
        <source>Save Protocol</source>
        <translation>Uložit protokol</translation>
    </message>
    <message>
        <source>Save protocol file</source>
        <translation>Uložit soubor protokolu</translation>
    </message>
    <message>
        <source>Simulated trainer</source>
        <translation>Simulovaný přístroj</translation>
    </message>
    <message>
        <source>Use the simulated trainer instead of the attached one</source>
        <translation>Použít simulovaný přístroj místo připojeného</translation>
    </message>
    <message>
        <source>Club database...</source>
        <translation>Databáze klubu...</translation>
    </message>
    <message>
        <source>Connect this station to the club&apos;s database server</source>
        <translation>Připojit toto stanoviště k databázovému serveru klubu</translation>
    </message>
    <message>
        <source>Club database</source>
        <translation>Databáze klubu</translation>
    </message>
    <message>
        <source>Club ranking</source>
        <translation>Žebříček klubu</translation>
    </message>
    <message>
        <source>Rank the club&apos;s subjects from every station&apos;s sessions</source>
        <translation>Seřadit šermíře klubu podle sezení ze všech stanovišť</translation>
    </message>
    <message>
        <source>&amp;About ZelmoVarne</source>
        <translation>&amp;O programu ZelmoVarne</translation>
    </message>
    <message>
        <source>Program information and version</source>
        <translation>Informace o programu a verze</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Šermíř</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Cvičení</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Nastavení</translation>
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
        <translation>Soubory CSV (*.csv)</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Přehled se nepodařilo vytisknout.</translation>
    </message>
    <message>
        <source>The report could not be printed on %1.</source>
        <translation>Přehled se nepodařilo vytisknout na %1.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report is saved as %1. No program to open spreadsheets was found.</source>
        <translation>Přehled je uložen jako %1. Nebyl nalezen žádný program, který by otevřel tabulky.</translation>
    </message>
    <message>
        <source>The subject database %1 cannot be opened: %2</source>
        <translation>Databázi šermířů %1 nelze otevřít: %2</translation>
    </message>
    <message>
        <source>Subjects are kept for this run only; sessions are saved as usual.</source>
        <translation>Šermíři se uchovají jen do ukončení programu; sezení se ukládají jako obvykle.</translation>
    </message>
    <message>
        <source>Zvarne Protocol Files (*.vrnprt)</source>
        <translation>Soubory protokolů Zvarne (*.vrnprt)</translation>
    </message>
    <message>
        <source>Zvarne CFG Files (*.vrnprt)</source>
        <translation>Konfigurační soubory Zvarne (*.vrnprt)</translation>
    </message>
    <message>
        <source>ZVARNE protocol Files (*.vrnprt)</source>
        <translation>Soubory protokolů ZVARNE (*.vrnprt)</translation>
    </message>
    <message>
        <source>1 part of the journal could not be read and is left out.
</source>
        <translation>1 část deníku nelze přečíst, a proto je vynechána.
</translation>
    </message>
    <message>
        <source>%1 parts of the journal could not be read and are left out.
</source>
        <translation>Části deníku, které nelze přečíst a jsou vynechány: %1
</translation>
    </message>
    <message>
        <source>A journal of unsaved results cannot be read (%1). It is kept as %2.</source>
        <translation>Deník neuložených výsledků nelze přečíst (%1). Je uschován jako %2.</translation>
    </message>
    <message>
        <source>no subject chosen</source>
        <translation>není zvolen žádný šermíř</translation>
    </message>
    <message>
        <source>The last session was not saved (%1, %2 series, %3 tests).
</source>
        <translation>Poslední sezení nebylo uloženo (%1, série: %2, pokusy: %3).
</translation>
    </message>
    <message>
        <source>Recover it?</source>
        <translation>Chcete sezení obnovit?</translation>
    </message>
    <message>
        <source>The unsaved session is kept in %1.</source>
        <translation>Neuložené sezení je uschováno zde: %1.</translation>
    </message>
    <message>
        <source>Zvarne Files (*.vrn)</source>
        <translation>Soubory Zvarne (*.vrn)</translation>
    </message>
    <message>
        <source>Welcome to Zvarne.

Sessions, exports and the subject database are kept in
%1

The setup is kept in
%2

About &gt; About ZelmoVarne shows both again.</source>
        <translation>Vítejte v programu Zvarne.

Sezení, exporty a databáze šermířů se ukládají do složky
%1

Nastavení se ukládá do složky
%2

Obě místa znovu ukáže O programu &gt; O programu ZelmoVarne.</translation>
    </message>
    <message>
        <source>Incompatible data

%1 is not a Zvarne configuration.
</source>
        <translation>Nekompatibilní data

%1 není konfigurace programu Zvarne.
</translation>
    </message>
    <message>
        <source>It is kept as %1; the default setup is used.</source>
        <translation>Soubor je uschován jako %1; použije se výchozí nastavení.</translation>
    </message>
    <message>
        <source>It is left as it is; the default setup is used.</source>
        <translation>Soubor zůstává beze změny; použije se výchozí nastavení.</translation>
    </message>
    <message>
        <source>Test in progress.</source>
        <translation>Probíhá pokus.</translation>
    </message>
    <message>
        <source>Data not saved. Save?</source>
        <translation>Data nejsou uložena. Chcete je uložit?</translation>
    </message>
    <message>
        <source>Unsaved results cannot be journaled here (another Zvarne uses this data folder, or it cannot be written):
</source>
        <translation>Neuložené výsledky zde nelze průběžně zaznamenávat do deníku (tuto datovou složku používá jiný Zvarne, nebo do ní nelze zapisovat):
</translation>
    </message>
    <message>
        <source>You are about to store data outside of predefined directory.</source>
        <translation>Chystáte se uložit data mimo předem určenou složku.</translation>
    </message>
    <message>
        <source>Error in communication
(Re)connect interface</source>
        <translation>Chyba komunikace
Znovu připojte rozhraní</translation>
    </message>
    <message>
        <source>To work without it, tick Setup &gt; Simulated trainer.</source>
        <translation>Chcete-li pracovat bez něj, zaškrtněte Nastavení &gt; Simulovaný přístroj.</translation>
    </message>
    <message>
        <source>Maximum of tests: %d !</source>
        <translation>Maximální počet pokusů: %d!</translation>
    </message>
    <message>
        <source>No lines were selected!</source>
        <translation>Nebyly vybrány žádné řádky!</translation>
    </message>
    <message>
        <source>Are You Sure You want to delete
 selected lines?</source>
        <translation>Opravdu chcete smazat
vybrané řádky?</translation>
    </message>
    <message>
        <source>Internal error: testno</source>
        <translation>Vnitřní chyba: číslo pokusu</translation>
    </message>
    <message>
        <source>No protocol loaded</source>
        <translation>Není načten žádný protokol</translation>
    </message>
    <message>
        <source>The protocol has no steps, and a protocol file without steps cannot be opened again: add a step first.</source>
        <translation>Protokol nemá žádné kroky a soubor protokolu bez kroků nelze znovu otevřít: nejprve přidejte krok.</translation>
    </message>
    <message>
        <source>The protocol has no steps: give it steps in Edit protocol, or load a protocol file.</source>
        <translation>Protokol nemá žádné kroky: přidejte je v Upravit protokol, nebo načtěte soubor protokolu.</translation>
    </message>
    <message>
        <source>The statistics could not be printed.</source>
        <translation>Statistiku se nepodařilo vytisknout.</translation>
    </message>
    <message>
        <source>A serie needs at least one test: give the number of stimuli, or load a protocol with steps.</source>
        <translation>Série potřebuje alespoň jeden pokus: zadejte počet podnětů, nebo načtěte protokol s kroky.</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>Chyba při ukládání souboru</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Chyba při otevírání souboru</translation>
    </message>
    <message>
        <source>Incompatible data</source>
        <translation>Nekompatibilní data</translation>
    </message>
    <message>
        <source>Incompatible protocol</source>
        <translation>Nekompatibilní protokol</translation>
    </message>
    <message>
        <source>
Save the results when the serie ends.</source>
        <translation>
Výsledky uložte po skončení série.</translation>
    </message>
    <message>
        <source>The upper limit must not be below the lower limit.</source>
        <translation>Horní mez nesmí být nižší než dolní mez.</translation>
    </message>
    <message>
        <source>The subjects cannot be read: </source>
        <translation>Šermíře nelze načíst: </translation>
    </message>
    <message>
        <source>The subject could not be added: </source>
        <translation>Šermíře se nepodařilo přidat: </translation>
    </message>
    <message>
        <source>The subject could not be changed: </source>
        <translation>Šermíře se nepodařilo změnit: </translation>
    </message>
    <message>
        <source>Another program has removed this subject.</source>
        <translation>Tohoto šermíře odstranil jiný program.</translation>
    </message>
    <message>
        <source>Delete the subject %1?</source>
        <translation>Smazat šermíře %1?</translation>
    </message>
    <message>
        <source>Their %1 saved session(s) stay on disk; only the subject and its list of sessions are removed.</source>
        <translation>Uložená sezení (%1) zůstanou na disku; odstraní se jen šermíř a jeho seznam sezení.</translation>
    </message>
    <message>
        <source>The subject could not be deleted: </source>
        <translation>Šermíře se nepodařilo smazat: </translation>
    </message>
    <message>
        <source>Please enter the subject&apos;s name.</source>
        <translation>Zadejte jméno šermíře.</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>zápis se nezdařil</translation>
    </message>
    <message>
        <source>it could not be drawn</source>
        <translation>vykreslení se nezdařilo</translation>
    </message>
    <message>
        <source>The PDF of the report could not be drawn.</source>
        <translation>PDF přehledu se nepodařilo vykreslit.</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2</source>
        <translation>PDF se nepodařilo zapsat do %1: %2</translation>
    </message>
    <message>
        <source>There is no report to print. Choose View &gt; Response by Response or View &gt; Serie Report first.</source>
        <translation>Není co tisknout. Nejprve zvolte Zobrazit &gt; Odpověď po odpovědi nebo Zobrazit &gt; Přehled sérií.</translation>
    </message>
    <message>
        <source>There is no report to print yet. Measure a serie first (Exercise &gt; Perform new serie).</source>
        <translation>Zatím není co tisknout. Nejprve změřte sérii (Cvičení &gt; Provést novou sérii).</translation>
    </message>
    <message>
        <source>The reports can be printed once the session has ended (EXIT).</source>
        <translation>Přehledy lze tisknout až po ukončení sezení (EXIT).</translation>
    </message>
    <message>
        <source>The protocol already holds 1200 steps, as many as it can.</source>
        <translation>Protokol už má 1200 kroků, víc jich mít nemůže.</translation>
    </message>
    <message>
        <source>No item was selected!</source>
        <translation>Nebyla vybrána žádná položka!</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Zadejte celé číslo od %1 do %2.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Zadejte celé číslo.</translation>
    </message>
    <message>
        <source>The language changes when Zvarne starts again.</source>
        <translation>Jazyk se změní při příštím spuštění programu Zvarne.</translation>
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
        <translation>Pokus
(#)</translation>
    </message>
    <message>
        <source>Reaction time
(ms)</source>
        <translation>Reakční čas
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
        <translation>Podnět
 </translation>
    </message>
    <message>
        <source>Attempt correctness
(OK/False)</source>
        <translation>Správnost odpovědi
(OK/Chyba)</translation>
    </message>
    <message>
        <source>Test No
(#)</source>
        <translation>Série
(#)</translation>
    </message>
    <message>
        <source>Assigment
 </source>
        <translation>Zadání
 </translation>
    </message>
    <message>
        <source>Test No: </source>
        <translation>Série: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Jméno: </translation>
    </message>
    <message>
        <source>Assignment: </source>
        <translation>Zadání: </translation>
    </message>
    <message>
        <source>Assignment:</source>
        <translation>Zadání:</translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>%d.%m.%Y</source>
        <translation>%d. %m. %Y</translation>
    </message>
    <message>
        <source>  at  </source>
        <translation>  v  </translation>
    </message>
    <message>
        <source>Test: Protocol</source>
        <translation>Měření: protokol</translation>
    </message>
    <message>
        <source>Test: Custom Fix</source>
        <translation>Měření: vlastní, pevný čas</translation>
    </message>
    <message>
        <source>Test: Custom Random</source>
        <translation>Měření: vlastní, náhodný čas</translation>
    </message>
    <message>
        <source>Hit value: the score of the zone the touch landed in, from the zone code the target reports: 9 for most codes; 5 (codes 7, 15), 4 (19, 23), 3 (25, 27), 2 (28, 29), 1 (30), 0 (31); -5 when the target reported code 0, no zone, up to the touch. The first positive value of an answer counts. Means are over the correct Lunge and Bounce-and-Lunge answers, -5 included.</source>
        <translation>Hodnota zásahu: bodové ohodnocení zóny, do které zásah dopadl, podle kódu zóny hlášeného terčem: 9 pro většinu kódů; 5 (kódy 7, 15), 4 (19, 23), 3 (25, 27), 2 (28, 29), 1 (30), 0 (31); -5, když terč až do zásahu hlásil kód 0, tedy žádnou zónu. Platí první kladná hodnota odpovědi. Průměry se počítají ze správných odpovědí Výpad a Skok a výpad, včetně -5.</translation>
    </message>
    <message>
        <source>DIGITAL REPORT</source>
        <translation>DIGITÁLNÍ PŘEHLED</translation>
    </message>
    <message>
        <source>SERIE REPORT</source>
        <translation>PŘEHLED SÉRIÍ</translation>
    </message>
    <message>
        <source> No reaction </source>
        <translation> Bez reakce </translation>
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
        <translation> celkem: </translation>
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
        <translation> žádný správný reakční čas</translation>
    </message>
    <message>
        <source>No reaction</source>
        <translation>Bez reakce</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Výpad</translation>
    </message>
    <message>
        <source>All stimuli</source>
        <translation>Všechny podněty</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Zadání</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Pokusy</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Správné</translation>
    </message>
    <message>
        <source>Wrong action</source>
        <translation>Chybná akce</translation>
    </message>
    <message>
        <source>Moved on No reaction</source>
        <translation>Pohyb při Bez reakce</translation>
    </message>
    <message>
        <source>Early start</source>
        <translation>Předčasný start</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Jiné</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>RT mean</source>
        <translation>RČ průměr</translation>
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
        <translation>CČ průměr</translation>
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
        <translation>Průměr hodnoty zásahu</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sezení</translation>
    </message>
    <message>
        <source>reaction %1 ms, total %2 ms, hit value %3, </source>
        <translation>reakční čas %1 ms, celkový čas %2 ms, hodnota zásahu %3, </translation>
    </message>
    <message>
        <source>correct</source>
        <translation>správně</translation>
    </message>
    <message>
        <source>wrong action</source>
        <translation>chybná akce</translation>
    </message>
    <message>
        <source>moved on No reaction</source>
        <translation>pohyb při Bez reakce</translation>
    </message>
    <message>
        <source>early start</source>
        <translation>předčasný start</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>kód %1</translation>
    </message>
    <message>
        <source>No trace was kept for this test.</source>
        <translation>Pro tento pokus se záznam neuchoval.</translation>
    </message>
    <message>
        <source>Test %1 of %2</source>
        <translation>Pokus %1 z %2</translation>
    </message>
    <message>
        <source>Serie %1, test %2</source>
        <translation>Série %1, pokus %2</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Zvarne statistics</source>
        <translation>Zvarne – statistika</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1: %2</source>
        <translation>Statistiku se nepodařilo zapsat do %1: %2</translation>
    </message>
    <message>
        <source>Reaction times, serie %1 (10 ms bins)</source>
        <translation>Reakční časy, série %1 (třídy po 10 ms)</translation>
    </message>
    <message>
        <source>: no reaction times</source>
        <translation>: žádné reakční časy</translation>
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
        <translation>Chybné odpovědi</translation>
    </message>
    <message>
        <source>ms (bins from)</source>
        <translation>ms (třídy od)</translation>
    </message>
    <message>
        <source>tests</source>
        <translation>pokusy</translation>
    </message>
    <message>
        <source>Mean reaction time of each serie, ± sd</source>
        <translation>Průměrný reakční čas každé série, ± SD</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>průměr</translation>
    </message>
    <message>
        <source>mean + sd</source>
        <translation>průměr + SD</translation>
    </message>
    <message>
        <source>mean - sd</source>
        <translation>průměr - SD</translation>
    </message>
    <message>
        <source>: no correct reaction yet</source>
        <translation>: zatím žádná správná reakce</translation>
    </message>
    <message>
        <source>serie</source>
        <translation>série</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Progress over the saved sessions</source>
        <translation>Vývoj v uložených sezeních</translation>
    </message>
    <message>
        <source>Progress: no saved session of a chosen subject yet</source>
        <translation>Vývoj: zvolený šermíř zatím nemá žádné uložené sezení</translation>
    </message>
    <message>
        <source>mean reaction time</source>
        <translation>průměrný reakční čas</translation>
    </message>
    <message>
        <source>no subject chosen</source>
        <translation>není zvolen žádný šermíř</translation>
    </message>
    <message>
        <source>Subject: %1     Session of %2 at %3     Setup: %4     Figures of: %5</source>
        <translation>Šermíř: %1     Sezení z %2 v %3     Nastavení: %4     Grafy pro: %5</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>STATISTIKA</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Tisknout...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exportovat PDF...</translation>
    </message>
    <message>
        <source>Figures of:</source>
        <translation>Grafy pro:</translation>
    </message>
</context>
<context>
    <name>Trace</name>
    <message>
        <source>Zvarne trace</source>
        <translation>Zvarne – záznam</translation>
    </message>
    <message>
        <source>The trace could not be printed.</source>
        <translation>Záznam se nepodařilo vytisknout.</translation>
    </message>
    <message>
        <source>The trace could not be written to %1: %2</source>
        <translation>Záznam se nepodařilo zapsat do %1: %2</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Výchozí pozice</translation>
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
        <translation> (uchovává se jen posledních 60 s)</translation>
    </message>
    <message>
        <source>ms from the onset</source>
        <translation>ms od podnětu</translation>
    </message>
    <message>
        <source>onset</source>
        <translation>podnět</translation>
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
        <translation>&lt; Předchozí pokus</translation>
    </message>
    <message>
        <source>Next test &gt;</source>
        <translation>Další pokus &gt;</translation>
    </message>
    <message>
        <source>Whole test</source>
        <translation>Celý pokus</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Tisknout...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exportovat PDF...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>From the start position on, not only the answer around the stimulus</source>
        <translation>Od výchozí pozice, nejen odpověď kolem podnětu</translation>
    </message>
    <message>
        <source>Trace - %1</source>
        <translation>Záznam - %1</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>%1 is no date YYYY-MM-DD.</source>
        <translation>%1 není datum ve tvaru RRRR-MM-DD.</translation>
    </message>
    <message>
        <source>The stimulus is lunge, bounce-and-lunge or all, not %1.</source>
        <translation>Podnět musí být lunge, bounce-and-lunge nebo all, ne %1.</translation>
    </message>
    <message>
        <source>the first session</source>
        <translation>prvního sezení</translation>
    </message>
    <message>
        <source>today</source>
        <translation>dneška</translation>
    </message>
    <message>
        <source>all stimuli</source>
        <translation>všechny podněty</translation>
    </message>
    <message>
        <source>From %1 to %2 (UTC), %3.</source>
        <translation>Od %1 do %2 (UTC), %3.</translation>
    </message>
    <message>
        <source>No subject has a correct answer in this period.</source>
        <translation>V tomto období nemá žádný šermíř správnou odpověď.</translation>
    </message>
    <message>
        <source>%1 was removed from the club.</source>
        <translation>Šermíř %1 byl z klubu odstraněn.</translation>
    </message>
    <message>
        <source>No session of %1 has reached the club yet.</source>
        <translation>Do klubu zatím nedorazilo žádné sezení šermíře %1.</translation>
    </message>
    <message>
        <source>%1, %2, saved %3 UTC</source>
        <translation>%1, %2, uloženo %3 UTC</translation>
    </message>
    <message>
        <source>Setup: %1.</source>
        <translation>Nastavení: %1.</translation>
    </message>
    <message>
        <source>This session was sent to the club without its traces.</source>
        <translation>Toto sezení bylo do klubu odesláno bez záznamů.</translation>
    </message>
    <message>
        <source>This session holds no serie.</source>
        <translation>Toto sezení neobsahuje žádnou sérii.</translation>
    </message>
    <message>
        <source>Serie %1</source>
        <translation>Série %1</translation>
    </message>
    <message>
        <source>Reaction times, serie %1 (10 ms bins)</source>
        <translation>Reakční časy, série %1 (třídy po 10 ms)</translation>
    </message>
    <message>
        <source>ms (bins from)</source>
        <translation>ms (třídy od)</translation>
    </message>
    <message>
        <source>False answers</source>
        <translation>Chybné odpovědi</translation>
    </message>
    <message>
        <source>Mean reaction time per session, ± sd</source>
        <translation>Průměrný reakční čas za sezení, ± SD</translation>
    </message>
    <message>
        <source>Mean reaction time, ± sd</source>
        <translation>Průměrný reakční čas, ± SD</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Výchozí pozice</translation>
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
        <translation>ms od podnětu</translation>
    </message>
    <message>
        <source>onset</source>
        <translation>podnět</translation>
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
        <translation>Sezení</translation>
    </message>
    <message>
        <source>This session&apos;s data in the club database is damaged and cannot be shown.</source>
        <translation>Data tohoto sezení v databázi klubu jsou poškozená a nelze je zobrazit.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domů</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nenalezeno</translation>
    </message>
    <message>
        <source>There is nothing at this address.</source>
        <translation>Na této adrese nic není.</translation>
    </message>
    <message>
        <source>The club database cannot be reached</source>
        <translation>Databáze klubu je nedostupná</translation>
    </message>
    <message>
        <source>The club database cannot be reached just now, so no results can be shown. Try again in a moment.</source>
        <translation>Databáze klubu je právě nedostupná, proto nelze zobrazit žádné výsledky. Zkuste to znovu za chvíli.</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Žebříček</translation>
    </message>
    <message>
        <source>The whole ranking</source>
        <translation>Celý žebříček</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Přihlásit se</translation>
    </message>
    <message>
        <source>The sign-in form had expired. Sign in again.</source>
        <translation>Platnost přihlašovacího formuláře vypršela. Přihlaste se znovu.</translation>
    </message>
    <message>
        <source>The name or the password is wrong.</source>
        <translation>Jméno nebo heslo je nesprávné.</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in 1 second.</source>
        <translation>Příliš mnoho chybných hesel. Zkuste to znovu za 1 sekundu.</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 seconds.</source>
        <translation>Příliš mnoho chybných hesel. Zkuste to znovu za %1 s.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odhlásit se</translation>
    </message>
    <message>
        <source>The form had expired: nobody was signed out.</source>
        <translation>Platnost formuláře vypršela: nikdo nebyl odhlášen.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Zvolit</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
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
        <translation>Podnět</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Pořadí</translation>
    </message>
    <message>
        <source>Reaction ms</source>
        <translation>Reakční čas ms</translation>
    </message>
    <message>
        <source>Best serie ms</source>
        <translation>Nejlepší série ms</translation>
    </message>
    <message>
        <source>Total ms</source>
        <translation>Celkový čas ms</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sezení</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Pokusy</translation>
    </message>
    <message>
        <source>Download as CSV</source>
        <translation>Stáhnout jako CSV</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Vývoj</translation>
    </message>
    <message>
        <source>Date (UTC)</source>
        <translation>Datum (UTC)</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stanoviště</translation>
    </message>
    <message>
        <source>Best series</source>
        <translation>Nejlepší série</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Odpovědi</translation>
    </message>
    <message>
        <source>Statistics as JSON</source>
        <translation>Statistika jako JSON</translation>
    </message>
    <message>
        <source>Serie report</source>
        <translation>Přehled sérií</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source> (only its last 60 s are kept)</source>
        <translation> (uchovává se jen posledních 60 s)</translation>
    </message>
    <message>
        <source>Previous test</source>
        <translation>Předchozí pokus</translation>
    </message>
    <message>
        <source>Next test</source>
        <translation>Další pokus</translation>
    </message>
    <message>
        <source>Bad request</source>
        <translation>Chybný požadavek</translation>
    </message>
    <message>
        <source>Request too large</source>
        <translation>Příliš velký požadavek</translation>
    </message>
    <message>
        <source>Address too long</source>
        <translation>Příliš dlouhá adresa</translation>
    </message>
    <message>
        <source>The request could not be answered</source>
        <translation>Na požadavek nebylo možné odpovědět</translation>
    </message>
    <message>
        <source>This request cannot be answered (HTTP %1).</source>
        <translation>Na tento požadavek nelze odpovědět (HTTP %1).</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Něco se pokazilo</translation>
    </message>
    <message>
        <source>This page could not be made. Try again in a moment.</source>
        <translation>Tuto stránku nebylo možné vytvořit. Zkuste to za chvíli znovu.</translation>
    </message>
</context>
</TS>
