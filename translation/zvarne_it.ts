<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Club</name>
    <message>
        <source>1 session</source>
        <translation>1 sessione</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n sessione</numerusform>
            <numerusform>%n sessioni</numerusform>
        </translation>
    </message>
    <message>
        <source>The session has no subject of the club and is not sent to the club database.</source>
        <translation>La sessione non ha uno schermidore del club e non viene inviata al database del club.</translation>
    </message>
    <message>
        <source>This PC has 1 subject of its own. Copy them and their saved sessions into the club? Each is matched with the club&apos;s subjects by name, sex and age, and none is added twice.</source>
        <translation>Questo PC ha 1 schermidore proprio. Copiarlo nel club insieme alle sue sessioni salvate? Viene confrontato con gli schermidori del club per nome, sesso ed età e non viene aggiunto due volte.</translation>
    </message>
    <message numerus="yes">
        <source>This PC has %n subjects of its own. Copy them and their saved sessions into the club? Each is matched with the club&apos;s subjects by name, sex and age, and none is added twice.</source>
        <translation>
            <numerusform>Questo PC ha %n schermidore proprio. Copiarlo nel club insieme alle sue sessioni salvate? Viene confrontato con gli schermidori del club per nome, sesso ed età e non viene aggiunto due volte.</numerusform>
            <numerusform>Questo PC ha %n schermidori propri. Copiarli nel club insieme alle loro sessioni salvate? Ognuno viene confrontato con gli schermidori del club per nome, sesso ed età e nessuno viene aggiunto due volte.</numerusform>
        </translation>
    </message>
    <message>
        <source>The subjects could not be copied into the club: %1</source>
        <translation>Impossibile copiare gli schermidori nel club: %1</translation>
    </message>
    <message>
        <source>zvarne-cli club import copies them later.</source>
        <translation>zvarne-cli club import li copierà in seguito.</translation>
    </message>
    <message>
        <source>Subjects: %1 copied into the club, %2 matched with the club&apos;s; %3 on the way.</source>
        <translation>Schermidori: %1 copiati nel club, %2 abbinati a quelli del club; %3 in corso di invio.</translation>
    </message>
    <message>
        <source>Connected, but the club database does not answer: %1</source>
        <translation>Connesso, ma il database del club non risponde: %1</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>Connesso a %1.</translation>
    </message>
    <message>
        <source>The URL holds a password, which would be kept in the configuration. Put the password in ~/.pgpass (or PGPASSWORD, or a service file) and leave it out of the URL.</source>
        <translation>L&apos;URL contiene una password, che verrebbe conservata nella configurazione. Inserire la password in ~/.pgpass (oppure in PGPASSWORD o in un file di servizio) e toglierla dall&apos;URL.</translation>
    </message>
    <message>
        <source>The URL cannot be read: %1</source>
        <translation>Impossibile interpretare l&apos;URL: %1</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Risposte</translation>
    </message>
    <message>
        <source>Mean reaction ms</source>
        <translation>Media reazione ms</translation>
    </message>
    <message>
        <source>Mean total ms</source>
        <translation>Media totale ms</translation>
    </message>
    <message>
        <source>Best serie ms</source>
        <translation>Miglior serie ms</translation>
    </message>
    <message>
        <source>Club ranking</source>
        <translation>Classifica del club</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Dal</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Lunge and Bounce and Lunge</source>
        <translation>Affondo e Balzo e affondo</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Affondo</translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Balzo e affondo</translation>
    </message>
    <message>
        <source>Rank</source>
        <comment>button</comment>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Stampa...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Esporta PDF...</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Stimolo</translation>
    </message>
    <message>
        <source>all sessions</source>
        <translation>tutte le sessioni</translation>
    </message>
    <message>
        <source>since %1</source>
        <comment>period</comment>
        <translation>dal %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <comment>period</comment>
        <translation>fino al %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>dal %1 al %2</translation>
    </message>
    <message>
        <source>Period (UTC): %1; stimulus: %2</source>
        <translation>Periodo (UTC): %1; stimolo: %2</translation>
    </message>
    <message>
        <source>in any session</source>
        <translation>in nessuna sessione</translation>
    </message>
    <message>
        <source>since %1</source>
        <comment>no answers</comment>
        <translation>dal %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <comment>no answers</comment>
        <translation>fino al %1</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>tra il %1 e il %2</translation>
    </message>
    <message>
        <source>Lunge answers</source>
        <translation>risposta Affondo</translation>
    </message>
    <message>
        <source>Bounce and Lunge answers</source>
        <translation>risposta Balzo e affondo</translation>
    </message>
    <message>
        <source>Lunge or Bounce and Lunge answers</source>
        <translation>risposta Affondo o Balzo e affondo</translation>
    </message>
    <message>
        <source>No correct %1 %2 (UTC).</source>
        <translation>Nessuna %1 corretta %2 (UTC).</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Stampato il %1</translation>
    </message>
    <message>
        <source>CLUB RANKING</source>
        <translation>CLASSIFICA DEL CLUB</translation>
    </message>
    <message>
        <source>Zvarne club ranking</source>
        <translation>Classifica del club Zvarne</translation>
    </message>
    <message>
        <source>The club ranking could not be written to %1: %2</source>
        <translation>Impossibile scrivere la classifica del club in %1: %2</translation>
    </message>
    <message>
        <source>Club database</source>
        <translation>Database del club</translation>
    </message>
    <message>
        <source>The club&apos;s PostgreSQL server, shared by every station, for example
postgresql://station@club.example.org/zvarne?sslmode=verify-full
Passwords come from ~/.pgpass, PGPASSWORD or a service file, never from here.
Leave it empty to keep subjects and sessions on this PC only.</source>
        <translation>Il server PostgreSQL del club, condiviso da tutte le postazioni, per esempio
postgresql://station@club.example.org/zvarne?sslmode=verify-full
Le password provengono da ~/.pgpass, da PGPASSWORD o da un file di servizio, mai da qui.
Lasciare vuoto per tenere schermidori e sessioni solo su questo PC.</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Verifica connessione</translation>
    </message>
    <message>
        <source>No club database: subjects and sessions stay on this PC.</source>
        <translation>Nessun database del club: schermidori e sessioni restano su questo PC.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione in corso...</translation>
    </message>
    <message>
        <source>Club: 1 session waiting</source>
        <translation>Club: 1 sessione in attesa</translation>
    </message>
    <message>
        <source>Club: %1 sessions waiting</source>
        <translation>Club: %1 sessioni in attesa</translation>
    </message>
    <message>
        <source>Club: connected</source>
        <translation>Club: connesso</translation>
    </message>
    <message>
        <source>Club: not reachable</source>
        <translation>Club: non raggiungibile</translation>
    </message>
    <message>
        <source>Club: refused</source>
        <translation>Club: rifiutato</translation>
    </message>
    <message>
        <source>Club: connecting</source>
        <translation>Club: connessione…</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>About ZelmoVarne</source>
        <translation>Informazioni su ZelmoVarne</translation>
    </message>
    <message>
        <source>ZelmoVarne Version %1</source>
        <translation>ZelmoVarne versione %1</translation>
    </message>
    <message>
        <source>Configuration: %1
Data (sessions, exports, subject database): %2</source>
        <translation>Configurazione: %1
Dati (sessioni, esportazioni, database degli schermidori): %2</translation>
    </message>
    <message>
        <source>Both are in your own folder, not beside the program.</source>
        <translation>Entrambi si trovano nella cartella personale dell&apos;utente, non accanto al programma.</translation>
    </message>
    <message>
        <source>Check dialog</source>
        <translation>Verifica apparecchio</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Partenza</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Balzo</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Bersaglio</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Custom setup</source>
        <translation>Configurazione personalizzata</translation>
    </message>
    <message>
        <source>Random Time</source>
        <translation>Tempo casuale</translation>
    </message>
    <message>
        <source>Fixed Time</source>
        <translation>Tempo fisso</translation>
    </message>
    <message>
        <source>No reaction</source>
        <translation>Nessuna reazione</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Affondo</translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Balzo e affondo</translation>
    </message>
    <message>
        <source>Epee, Sabre</source>
        <translation>Spada, sciabola</translation>
    </message>
    <message>
        <source>Foil</source>
        <translation>Fioretto</translation>
    </message>
    <message>
        <source>No of Test stimuli:</source>
        <translation>Numero di stimoli:</translation>
    </message>
    <message>
        <source>Generation of Test stimuli after:</source>
        <translation>Generazione degli stimoli dopo:</translation>
    </message>
    <message>
        <source>Random Time Limits (100 - 60000 ms)</source>
        <translation>Limiti del tempo casuale (100 - 60.000 ms)</translation>
    </message>
    <message>
        <source>Lower:</source>
        <translation>Minimo:</translation>
    </message>
    <message>
        <source>Upper:</source>
        <translation>Massimo:</translation>
    </message>
    <message>
        <source>Fixed Time (100 - 60000 ms)</source>
        <translation>Tempo fisso (100 - 60.000 ms)</translation>
    </message>
    <message>
        <source>Stimuli to be generated</source>
        <translation>Stimoli da generare</translation>
    </message>
    <message>
        <source>Typ</source>
        <extracomment>The weapon: &quot;Epee, Sabre&quot; or &quot;Foil&quot;.</extracomment>
        <translation>Arma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Perform - Input assignment</source>
        <translation>Esecuzione - Inserimento della consegna</translation>
    </message>
    <message>
        <source>Input assignment</source>
        <translation>Consegna</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Open a session of %1, or any session.</source>
        <translation>Aprire una sessione di %1 o una sessione qualsiasi.</translation>
    </message>
    <message>
        <source>No subject is chosen: open any session.</source>
        <translation>Nessuno schermidore scelto: aprire una sessione qualsiasi.</translation>
    </message>
    <message>
        <source>From the subject&apos;s folder</source>
        <translation>Dalla cartella dello schermidore</translation>
    </message>
    <message>
        <source>From the data folder</source>
        <translation>Dalla cartella dei dati</translation>
    </message>
    <message>
        <source>Perform new serie</source>
        <translation>Esegui nuova serie</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocollo</translation>
    </message>
    <message>
        <source>Load protocol</source>
        <translation>Carica protocollo</translation>
    </message>
    <message>
        <source>Number of stimuli to follow:</source>
        <translation>Numero di stimoli previsti:</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>Nome del protocollo:</translation>
    </message>
    <message>
        <source>no protocol loaded</source>
        <translation>nessun protocollo caricato</translation>
    </message>
    <message>
        <source>Protocol setup</source>
        <translation>Configurazione del protocollo</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Tempo (ms)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Generation time (ms):</source>
        <translation>Tempo di generazione (ms):</translation>
    </message>
    <message>
        <source>Typ akcie</source>
        <extracomment>The action of a step: &quot;No reaction&quot;, &quot;Lunge&quot; or &quot;Bounce and Lunge&quot;.</extracomment>
        <translation>Tipo di azione</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Schermidori</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>Cerca per nome</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nuovo...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifica...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Elimina...</translation>
    </message>
    <message>
        <source>New subject</source>
        <translation>Nuovo schermidore</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Schermidore</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sesso:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Età:</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Peso (kg):</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Età</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>Ultima sessione</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Trainer: none attached.</source>
        <translation>Apparecchio: nessuno collegato.</translation>
    </message>
    <message>
        <source>Trainer: %1</source>
        <translation>Apparecchio: %1</translation>
    </message>
    <message>
        <source> (its latency timer cannot be read).</source>
        <translation> (il suo timer di latenza non può essere letto).</translation>
    </message>
    <message>
        <source>, latency timer %1 ms</source>
        <translation>, timer di latenza %1 ms</translation>
    </message>
    <message>
        <source>. At %1 ms the samples arrive in bursts and a lamp can light up to %2 ms late. Zvarne asks the bridge for low latency when a serie starts, which not every driver follows; Zvarne&apos;s udev rule sets 1 ms when the trainer is plugged in.</source>
        <translation>. A %1 ms i campioni arrivano a raffiche e una lampada può accendersi fino a %2 ms in ritardo. Zvarne chiede al bridge una bassa latenza all&apos;inizio di ogni serie, cosa che non tutti i driver rispettano; la regola udev di Zvarne imposta 1 ms quando l&apos;apparecchio viene collegato.</translation>
    </message>
    <message>
        <source> To set it now:</source>
        <translation> Per impostarlo ora:</translation>
    </message>
    <message>
        <source>simulated</source>
        <translation>simulato</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Test No. %1</source>
        <translation>Prova n. %1</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Subject: </source>
        <translation>Schermidore: </translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is in force (from %2).</source>
        <translation>Protocollo «%1» in uso (da %2).</translation>
    </message>
    <message>
        <source>Subjects and sessions stay on this PC.</source>
        <translation>Schermidori e sessioni restano su questo PC.</translation>
    </message>
    <message>
        <source>This station now works for the club.</source>
        <translation>Questa postazione ora lavora per il club.</translation>
    </message>
    <message>
        <source>MoRVANeX File:</source>
        <translation>File MoRVANeX:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>EXIT ends the session; then Save</source>
        <translation>EXIT termina la sessione; poi Salva</translation>
    </message>
    <message>
        <source>Simulated trainer</source>
        <translation>Apparecchio simulato</translation>
    </message>
    <message>
        <source>Start next test</source>
        <translation>Avvia la prova successiva</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>EXIT </source>
        <translation>EXIT </translation>
    </message>
    <message>
        <source>Export xml</source>
        <translation>Esporta xml</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Sort react. time</source>
        <translation>Ordina t. reazione</translation>
    </message>
    <message>
        <source>Sort total time</source>
        <translation>Ordina t. totale</translation>
    </message>
    <message>
        <source>Reaction time: %1 ms </source>
        <translation>Tempo di reazione: %1 ms </translation>
    </message>
    <message>
        <source>Total time:  %1 ms</source>
        <translation>Tempo totale:  %1 ms</translation>
    </message>
    <message>
        <source>Hit value: %1 </source>
        <translation>Valore della stoccata: %1 </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Apri...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open a data file</source>
        <translation>Apri un file di dati</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save the session to a data file</source>
        <translation>Salva la sessione in un file di dati</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Stampa...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Stampa il rapporto</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>A&amp;nteprima di stampa</translation>
    </message>
    <message>
        <source>Preview the report as printed</source>
        <translation>Mostra il rapporto come verrà stampato</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Imposta stampante...</translation>
    </message>
    <message>
        <source>Choose the printer and its options</source>
        <translation>Scegli la stampante e le sue opzioni</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Imposta stampante</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>Esporta &amp;PDF...</translation>
    </message>
    <message>
        <source>Save the report as printed in a PDF file</source>
        <translation>Salva il rapporto come stampato in un file PDF</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Esporta &amp;CSV...</translation>
    </message>
    <message>
        <source>Save every test of the session as a table (CSV)</source>
        <translation>Salva tutte le prove della sessione come tabella (CSV)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Chiudi l&apos;applicazione</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Subject Info</source>
        <translation>Dati schermidore</translation>
    </message>
    <message>
        <source>Subject info</source>
        <translation>Dati dello schermidore</translation>
    </message>
    <message>
        <source>Perform new serie</source>
        <translation>Esegui nuova serie</translation>
    </message>
    <message>
        <source>Continue with same subject</source>
        <translation>Continua con lo stesso schermidore</translation>
    </message>
    <message>
        <source>Continue with different subject</source>
        <translation>Continua con un altro schermidore</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Check the trainer&apos;s sensors</source>
        <translation>Verifica i sensori dell&apos;apparecchio</translation>
    </message>
    <message>
        <source>Response by Response</source>
        <translation>Risposta per risposta</translation>
    </message>
    <message>
        <source>Digital report</source>
        <translation>Rapporto digitale</translation>
    </message>
    <message>
        <source>Serie Report</source>
        <translation>Rapporto della serie</translation>
    </message>
    <message>
        <source>Digital serie </source>
        <translation>Serie digitale </translation>
    </message>
    <message>
        <source>Digital serie</source>
        <translation>Serie digitale</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Statistics and charts of the session</source>
        <translation>Statistiche e grafici della sessione</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Tracciato</translation>
    </message>
    <message>
        <source>The samples the trainer sent during the selected test</source>
        <translation>I campioni inviati dall&apos;apparecchio durante la prova selezionata</translation>
    </message>
    <message>
        <source>Custom Configuration</source>
        <translation>Configurazione personalizzata</translation>
    </message>
    <message>
        <source>Create protocol</source>
        <translation>Crea protocollo</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Create new protocol</source>
        <translation>Crea nuovo protocollo</translation>
    </message>
    <message>
        <source>Edit Protocol</source>
        <translation>Modifica protocollo</translation>
    </message>
    <message>
        <source>Edit protocol</source>
        <translation>Modifica protocollo</translation>
    </message>
    <message>
        <source>Open Protocol</source>
        <translation>Apri protocollo</translation>
    </message>
    <message>
        <source>Open protocol file</source>
        <translation>Apri file di protocollo</translation>
    </message>
    <message>
        <source>Save Protocol</source>
        <translation>Salva protocollo</translation>
    </message>
    <message>
        <source>Save protocol file</source>
        <translation>Salva file di protocollo</translation>
    </message>
    <message>
        <source>Simulated trainer</source>
        <translation>Apparecchio simulato</translation>
    </message>
    <message>
        <source>Use the simulated trainer instead of the attached one</source>
        <translation>Usa l&apos;apparecchio simulato invece di quello collegato</translation>
    </message>
    <message>
        <source>Club database...</source>
        <translation>Database del club...</translation>
    </message>
    <message>
        <source>Connect this station to the club&apos;s database server</source>
        <translation>Collega questa postazione al server del database del club</translation>
    </message>
    <message>
        <source>Club database</source>
        <translation>Database del club</translation>
    </message>
    <message>
        <source>Club ranking</source>
        <translation>Classifica del club</translation>
    </message>
    <message>
        <source>Rank the club&apos;s subjects from every station&apos;s sessions</source>
        <translation>Classifica gli schermidori del club in base alle sessioni di tutte le postazioni</translation>
    </message>
    <message>
        <source>&amp;About ZelmoVarne</source>
        <translation>&amp;Informazioni su ZelmoVarne</translation>
    </message>
    <message>
        <source>Program information and version</source>
        <translation>Informazioni sul programma e versione</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Schermidore</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Esercizio</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>Lingua di sistema (%1)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Impossibile stampare il rapporto.</translation>
    </message>
    <message>
        <source>The report could not be printed on %1.</source>
        <translation>Impossibile stampare il rapporto su %1.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report is saved as %1. No program to open spreadsheets was found.</source>
        <translation>Il rapporto è stato salvato come %1. Non è stato trovato alcun programma per aprire fogli di calcolo.</translation>
    </message>
    <message>
        <source>The subject database %1 cannot be opened: %2</source>
        <translation>Impossibile aprire il database degli schermidori %1: %2</translation>
    </message>
    <message>
        <source>Subjects are kept for this run only; sessions are saved as usual.</source>
        <translation>Gli schermidori vengono conservati solo per questa esecuzione; le sessioni vengono salvate come di consueto.</translation>
    </message>
    <message>
        <source>Zvarne Protocol Files (*.vrnprt)</source>
        <translation>File di protocollo Zvarne (*.vrnprt)</translation>
    </message>
    <message>
        <source>Zvarne CFG Files (*.vrnprt)</source>
        <translation>File di configurazione Zvarne (*.vrnprt)</translation>
    </message>
    <message>
        <source>ZVARNE protocol Files (*.vrnprt)</source>
        <translation>File di protocollo ZVARNE (*.vrnprt)</translation>
    </message>
    <message>
        <source>1 part of the journal could not be read and is left out.
</source>
        <translation>1 parte del registro non è leggibile ed è stata tralasciata.
</translation>
    </message>
    <message>
        <source>%1 parts of the journal could not be read and are left out.
</source>
        <translation>%1 parti del registro non sono leggibili e sono state tralasciate.
</translation>
    </message>
    <message>
        <source>A journal of unsaved results cannot be read (%1). It is kept as %2.</source>
        <translation>Impossibile leggere un registro di risultati non salvati (%1). Viene conservato come %2.</translation>
    </message>
    <message>
        <source>no subject chosen</source>
        <translation>nessuno schermidore scelto</translation>
    </message>
    <message>
        <source>The last session was not saved (%1, %2 series, %3 tests).
</source>
        <translation>L&apos;ultima sessione non è stata salvata (%1, serie: %2, prove: %3).
</translation>
    </message>
    <message>
        <source>Recover it?</source>
        <translation>Recuperarla?</translation>
    </message>
    <message>
        <source>The unsaved session is kept in %1.</source>
        <translation>La sessione non salvata è conservata in %1.</translation>
    </message>
    <message>
        <source>Zvarne Files (*.vrn)</source>
        <translation>File Zvarne (*.vrn)</translation>
    </message>
    <message>
        <source>Welcome to Zvarne.

Sessions, exports and the subject database are kept in
%1

The setup is kept in
%2

About &gt; About ZelmoVarne shows both again.</source>
        <translation>Benvenuti in Zvarne.

Le sessioni, le esportazioni e il database degli schermidori sono conservati in
%1

Le impostazioni sono conservate in
%2

Informazioni &gt; Informazioni su ZelmoVarne li mostra di nuovo entrambi.</translation>
    </message>
    <message>
        <source>Incompatible data

%1 is not a Zvarne configuration.
</source>
        <translation>Dati incompatibili

%1 non è una configurazione di Zvarne.
</translation>
    </message>
    <message>
        <source>It is kept as %1; the default setup is used.</source>
        <translation>Viene conservato come %1; si usano le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>It is left as it is; the default setup is used.</source>
        <translation>Viene lasciato com&apos;è; si usano le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>Test in progress.</source>
        <translation>Prova in corso.</translation>
    </message>
    <message>
        <source>Data not saved. Save?</source>
        <translation>Dati non salvati. Salvare?</translation>
    </message>
    <message>
        <source>Unsaved results cannot be journaled here (another Zvarne uses this data folder, or it cannot be written):
</source>
        <translation>Impossibile registrare qui i risultati non salvati (un altro Zvarne usa questa cartella dei dati, oppure non è scrivibile):
</translation>
    </message>
    <message>
        <source>You are about to store data outside of predefined directory.</source>
        <translation>Si stanno per salvare i dati fuori dalla cartella predefinita.</translation>
    </message>
    <message>
        <source>Error in communication
(Re)connect interface</source>
        <translation>Errore di comunicazione
(Ri)collegare l&apos;interfaccia</translation>
    </message>
    <message>
        <source>To work without it, tick Setup &gt; Simulated trainer.</source>
        <translation>Per lavorare senza, selezionare Impostazioni &gt; Apparecchio simulato.</translation>
    </message>
    <message>
        <source>Maximum of tests: %d !</source>
        <translation>Numero massimo di prove: %d!</translation>
    </message>
    <message>
        <source>No lines were selected!</source>
        <translation>Nessuna riga selezionata!</translation>
    </message>
    <message>
        <source>Are You Sure You want to delete
 selected lines?</source>
        <translation>Eliminare davvero
 le righe selezionate?</translation>
    </message>
    <message>
        <source>Internal error: testno</source>
        <translation>Errore interno: testno</translation>
    </message>
    <message>
        <source>No protocol loaded</source>
        <translation>Nessun protocollo caricato</translation>
    </message>
    <message>
        <source>The protocol has no steps, and a protocol file without steps cannot be opened again: add a step first.</source>
        <translation>Il protocollo non ha passi e un file di protocollo senza passi non può essere riaperto: aggiungere prima un passo.</translation>
    </message>
    <message>
        <source>The protocol has no steps: give it steps in Edit protocol, or load a protocol file.</source>
        <translation>Il protocollo non ha passi: aggiungerli in Modifica protocollo oppure caricare un file di protocollo.</translation>
    </message>
    <message>
        <source>The statistics could not be printed.</source>
        <translation>Impossibile stampare le statistiche.</translation>
    </message>
    <message>
        <source>A serie needs at least one test: give the number of stimuli, or load a protocol with steps.</source>
        <translation>Una serie richiede almeno una prova: indicare il numero di stimoli oppure caricare un protocollo con passi.</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>Errore di salvataggio del file</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Errore nell&apos;apertura del file</translation>
    </message>
    <message>
        <source>Incompatible data</source>
        <translation>Dati incompatibili</translation>
    </message>
    <message>
        <source>Incompatible protocol</source>
        <translation>Protocollo incompatibile</translation>
    </message>
    <message>
        <source>
Save the results when the serie ends.</source>
        <translation>
Salvare i risultati al termine della serie.</translation>
    </message>
    <message>
        <source>The upper limit must not be below the lower limit.</source>
        <translation>Il limite massimo non può essere inferiore al limite minimo.</translation>
    </message>
    <message>
        <source>The subjects cannot be read: </source>
        <translation>Impossibile leggere gli schermidori: </translation>
    </message>
    <message>
        <source>The subject could not be added: </source>
        <translation>Impossibile aggiungere lo schermidore: </translation>
    </message>
    <message>
        <source>The subject could not be changed: </source>
        <translation>Impossibile modificare lo schermidore: </translation>
    </message>
    <message>
        <source>Another program has removed this subject.</source>
        <translation>Un altro programma ha rimosso questo schermidore.</translation>
    </message>
    <message>
        <source>Delete the subject %1?</source>
        <translation>Eliminare lo schermidore %1?</translation>
    </message>
    <message>
        <source>Their %1 saved session(s) stay on disk; only the subject and its list of sessions are removed.</source>
        <translation>Le sue sessioni salvate (%1) restano sul disco; vengono rimossi solo lo schermidore e il suo elenco di sessioni.</translation>
    </message>
    <message>
        <source>The subject could not be deleted: </source>
        <translation>Impossibile eliminare lo schermidore: </translation>
    </message>
    <message>
        <source>Please enter the subject&apos;s name.</source>
        <translation>Inserire il nome dello schermidore.</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>non è stato possibile scriverlo</translation>
    </message>
    <message>
        <source>it could not be drawn</source>
        <translation>non è stato possibile generarlo</translation>
    </message>
    <message>
        <source>The PDF of the report could not be drawn.</source>
        <translation>Impossibile generare il PDF del rapporto.</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2</source>
        <translation>Impossibile scrivere il PDF in %1: %2</translation>
    </message>
    <message>
        <source>There is no report to print. Choose View &gt; Response by Response or View &gt; Serie Report first.</source>
        <translation>Nessun rapporto da stampare. Scegliere prima Visualizza &gt; Risposta per risposta oppure Visualizza &gt; Rapporto della serie.</translation>
    </message>
    <message>
        <source>There is no report to print yet. Measure a serie first (Exercise &gt; Perform new serie).</source>
        <translation>Non c&apos;è ancora un rapporto da stampare. Misurare prima una serie (Esercizio &gt; Esegui nuova serie).</translation>
    </message>
    <message>
        <source>The reports can be printed once the session has ended (EXIT).</source>
        <translation>I rapporti si possono stampare al termine della sessione (EXIT).</translation>
    </message>
    <message>
        <source>The protocol already holds 1200 steps, as many as it can.</source>
        <translation>Il protocollo contiene già 1200 passi, il massimo consentito.</translation>
    </message>
    <message>
        <source>No item was selected!</source>
        <translation>Nessun elemento selezionato!</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Inserire un numero intero compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Inserire un numero intero.</translation>
    </message>
    <message>
        <source>The language changes when Zvarne starts again.</source>
        <translation>La lingua cambierà al prossimo avvio di Zvarne.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Page: %1/%2</source>
        <translation>Pagina: %1/%2</translation>
    </message>
    <message>
        <source>No
(#)</source>
        <translation>N.
(#)</translation>
    </message>
    <message>
        <source>Reaction time
(ms)</source>
        <translation>Tempo di reazione
(ms)</translation>
    </message>
    <message>
        <source>Total time
(ms)</source>
        <translation>Tempo totale
(ms)</translation>
    </message>
    <message>
        <source>Hit value
(#)</source>
        <translation>Valore stoccata
(#)</translation>
    </message>
    <message>
        <source>Generated
 </source>
        <translation>Stimolo
 </translation>
    </message>
    <message>
        <source>Attempt correctness
(OK/False)</source>
        <translation>Esito
(OK/Errata)</translation>
    </message>
    <message>
        <source>Test No
(#)</source>
        <translation>Prova n.
(#)</translation>
    </message>
    <message>
        <source>Assigment
 </source>
        <translation>Consegna
 </translation>
    </message>
    <message>
        <source>Test No: </source>
        <translation>N. prova: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nome: </translation>
    </message>
    <message>
        <source>Assignment: </source>
        <translation>Consegna: </translation>
    </message>
    <message>
        <source>Assignment:</source>
        <translation>Consegna:</translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Data: </translation>
    </message>
    <message>
        <source>%d.%m.%Y</source>
        <translation>%d/%m/%Y</translation>
    </message>
    <message>
        <source>  at  </source>
        <translation>  alle  </translation>
    </message>
    <message>
        <source>Test: Protocol</source>
        <translation>Prova: protocollo</translation>
    </message>
    <message>
        <source>Test: Custom Fix</source>
        <translation>Prova: personalizzata, tempo fisso</translation>
    </message>
    <message>
        <source>Test: Custom Random</source>
        <translation>Prova: personalizzata, tempo casuale</translation>
    </message>
    <message>
        <source>Hit value: the score of the zone the touch landed in, from the zone code the target reports: 9 for most codes; 5 (codes 7, 15), 4 (19, 23), 3 (25, 27), 2 (28, 29), 1 (30), 0 (31); -5 when the target reported code 0, no zone, up to the touch. The first positive value of an answer counts. Means are over the correct Lunge and Bounce-and-Lunge answers, -5 included.</source>
        <translation>Valore della stoccata: il punteggio della zona colpita dalla stoccata, ricavato dal codice di zona trasmesso dal bersaglio: 9 per la maggior parte dei codici; 5 (codici 7, 15), 4 (19, 23), 3 (25, 27), 2 (28, 29), 1 (30), 0 (31); -5 se fino alla stoccata il bersaglio ha trasmesso il codice 0, nessuna zona. Conta il primo valore positivo di una risposta. Le medie riguardano le risposte corrette Affondo e quelle Balzo e affondo, -5 compreso.</translation>
    </message>
    <message>
        <source>DIGITAL REPORT</source>
        <translation>RAPPORTO DIGITALE</translation>
    </message>
    <message>
        <source>SERIE REPORT</source>
        <translation>RAPPORTO DELLA SERIE</translation>
    </message>
    <message>
        <source> No reaction </source>
        <translation> Nessuna reazione </translation>
    </message>
    <message>
        <source> Lunge </source>
        <translation> Affondo </translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Balzo e affondo</translation>
    </message>
    <message>
        <source> total: </source>
        <translation> totale: </translation>
    </message>
    <message>
        <source> OK    </source>
        <translation> OK    </translation>
    </message>
    <message>
        <source> False </source>
        <translation> Errata </translation>
    </message>
    <message>
        <source> no correct reaction time</source>
        <translation> nessun tempo di reazione corretto</translation>
    </message>
    <message>
        <source>No reaction</source>
        <translation>Nessuna reazione</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Affondo</translation>
    </message>
    <message>
        <source>All stimuli</source>
        <translation>Tutti gli stimoli</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Consegna</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Prove</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corrette</translation>
    </message>
    <message>
        <source>Wrong action</source>
        <translation>Azione errata</translation>
    </message>
    <message>
        <source>Moved on No reaction</source>
        <translation>Movimento su Nessuna reazione</translation>
    </message>
    <message>
        <source>Early start</source>
        <translation>Partenza anticipata</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>RT mean</source>
        <translation>Media TR</translation>
    </message>
    <message>
        <source>RT median</source>
        <translation>Mediana TR</translation>
    </message>
    <message>
        <source>RT sd</source>
        <translation>DS TR</translation>
    </message>
    <message>
        <source>RT min</source>
        <translation>Min TR</translation>
    </message>
    <message>
        <source>RT max</source>
        <translation>Max TR</translation>
    </message>
    <message>
        <source>RT cv</source>
        <translation>CV TR</translation>
    </message>
    <message>
        <source>TT mean</source>
        <translation>Media TT</translation>
    </message>
    <message>
        <source>TT median</source>
        <translation>Mediana TT</translation>
    </message>
    <message>
        <source>TT sd</source>
        <translation>DS TT</translation>
    </message>
    <message>
        <source>TT min</source>
        <translation>Min TT</translation>
    </message>
    <message>
        <source>TT max</source>
        <translation>Max TT</translation>
    </message>
    <message>
        <source>TT cv</source>
        <translation>CV TT</translation>
    </message>
    <message>
        <source>Hit value mean</source>
        <translation>Media valore della stoccata</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message>
        <source>reaction %1 ms, total %2 ms, hit value %3, </source>
        <translation>reazione %1 ms, totale %2 ms, valore della stoccata %3, </translation>
    </message>
    <message>
        <source>correct</source>
        <translation>corretta</translation>
    </message>
    <message>
        <source>wrong action</source>
        <translation>azione errata</translation>
    </message>
    <message>
        <source>moved on No reaction</source>
        <translation>movimento su Nessuna reazione</translation>
    </message>
    <message>
        <source>early start</source>
        <translation>partenza anticipata</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>codice %1</translation>
    </message>
    <message>
        <source>No trace was kept for this test.</source>
        <translation>Per questa prova non è stato conservato alcun tracciato.</translation>
    </message>
    <message>
        <source>Test %1 of %2</source>
        <translation>Prova %1 di %2</translation>
    </message>
    <message>
        <source>Serie %1, test %2</source>
        <translation>Serie %1, prova %2</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Zvarne statistics</source>
        <translation>Statistiche di Zvarne</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1: %2</source>
        <translation>Impossibile scrivere le statistiche in %1: %2</translation>
    </message>
    <message>
        <source>Reaction times, serie %1 (10 ms bins)</source>
        <translation>Tempi di reazione, serie %1 (classi di 10 ms)</translation>
    </message>
    <message>
        <source>: no reaction times</source>
        <translation>: nessun tempo di reazione</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Affondo</translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Balzo e affondo</translation>
    </message>
    <message>
        <source>False answers</source>
        <translation>Risposte errate</translation>
    </message>
    <message>
        <source>ms (bins from)</source>
        <translation>ms (inizio classe)</translation>
    </message>
    <message>
        <source>tests</source>
        <translation>prove</translation>
    </message>
    <message>
        <source>Mean reaction time of each serie, ± sd</source>
        <translation>Media del tempo di reazione di ogni serie, ± DS</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>media</translation>
    </message>
    <message>
        <source>mean + sd</source>
        <translation>media + DS</translation>
    </message>
    <message>
        <source>mean - sd</source>
        <translation>media - DS</translation>
    </message>
    <message>
        <source>: no correct reaction yet</source>
        <translation>: ancora nessuna reazione corretta</translation>
    </message>
    <message>
        <source>serie</source>
        <translation>serie</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Progress over the saved sessions</source>
        <translation>Andamento nelle sessioni salvate</translation>
    </message>
    <message>
        <source>Progress: no saved session of a chosen subject yet</source>
        <translation>Andamento: ancora nessuna sessione salvata di uno schermidore scelto</translation>
    </message>
    <message>
        <source>mean reaction time</source>
        <translation>media del tempo di reazione</translation>
    </message>
    <message>
        <source>no subject chosen</source>
        <translation>nessuno schermidore scelto</translation>
    </message>
    <message>
        <source>Subject: %1     Session of %2 at %3     Setup: %4     Figures of: %5</source>
        <translation>Schermidore: %1     Sessione del %2 alle %3     Impostazione: %4     Grafici per: %5</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>STATISTICHE</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Stampa...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Esporta PDF...</translation>
    </message>
    <message>
        <source>Figures of:</source>
        <translation>Grafici per:</translation>
    </message>
</context>
<context>
    <name>Trace</name>
    <message>
        <source>Zvarne trace</source>
        <translation>Tracciato Zvarne</translation>
    </message>
    <message>
        <source>The trace could not be printed.</source>
        <translation>Impossibile stampare il tracciato.</translation>
    </message>
    <message>
        <source>The trace could not be written to %1: %2</source>
        <translation>Impossibile scrivere il tracciato in %1: %2</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Posizione di partenza</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Balzo</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Stoccata</translation>
    </message>
    <message>
        <source>Hit zone</source>
        <translation>Zona colpita</translation>
    </message>
    <message>
        <source> (only its last 60 s are kept)</source>
        <translation> (ne sono conservati solo gli ultimi 60 s)</translation>
    </message>
    <message>
        <source>ms from the onset</source>
        <translation>ms dallo stimolo</translation>
    </message>
    <message>
        <source>onset</source>
        <translation>stimolo</translation>
    </message>
    <message>
        <source>move %1 ms</source>
        <translation>movimento %1 ms</translation>
    </message>
    <message>
        <source>touch %1 ms, hit %2</source>
        <translation>stoccata %1 ms, valore %2</translation>
    </message>
    <message>
        <source>&lt; Previous test</source>
        <translation>&lt; Prova precedente</translation>
    </message>
    <message>
        <source>Next test &gt;</source>
        <translation>Prova successiva &gt;</translation>
    </message>
    <message>
        <source>Whole test</source>
        <translation>Prova intera</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Stampa...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Esporta PDF...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Tracciato</translation>
    </message>
    <message>
        <source>From the start position on, not only the answer around the stimulus</source>
        <translation>Dalla posizione di partenza in poi, non solo la risposta intorno allo stimolo</translation>
    </message>
    <message>
        <source>Trace - %1</source>
        <translation>Tracciato - %1</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>%1 is no date YYYY-MM-DD.</source>
        <translation>%1 non è una data AAAA-MM-GG.</translation>
    </message>
    <message>
        <source>The stimulus is lunge, bounce-and-lunge or all, not %1.</source>
        <translation>Lo stimolo deve essere lunge, bounce-and-lunge o all, non %1.</translation>
    </message>
    <message>
        <source>the first session</source>
        <translation>prima sessione</translation>
    </message>
    <message>
        <source>today</source>
        <translation>oggi</translation>
    </message>
    <message>
        <source>all stimuli</source>
        <translation>tutti gli stimoli</translation>
    </message>
    <message>
        <source>From %1 to %2 (UTC), %3.</source>
        <translation>Periodo (UTC): %1 – %2; %3.</translation>
    </message>
    <message>
        <source>No subject has a correct answer in this period.</source>
        <translation>Nessuno schermidore ha una risposta corretta in questo periodo.</translation>
    </message>
    <message>
        <source>%1 was removed from the club.</source>
        <translation>%1 è stato rimosso dal club.</translation>
    </message>
    <message>
        <source>No session of %1 has reached the club yet.</source>
        <translation>Nessuna sessione di %1 è ancora arrivata al club.</translation>
    </message>
    <message>
        <source>%1, %2, saved %3 UTC</source>
        <translation>%1, %2, salvata il %3 UTC</translation>
    </message>
    <message>
        <source>Setup: %1.</source>
        <translation>Impostazione: %1.</translation>
    </message>
    <message>
        <source>This session was sent to the club without its traces.</source>
        <translation>Questa sessione è stata inviata al club senza i tracciati.</translation>
    </message>
    <message>
        <source>This session holds no serie.</source>
        <translation>Questa sessione non contiene serie.</translation>
    </message>
    <message>
        <source>Serie %1</source>
        <translation>Serie %1</translation>
    </message>
    <message>
        <source>Reaction times, serie %1 (10 ms bins)</source>
        <translation>Tempi di reazione, serie %1 (classi di 10 ms)</translation>
    </message>
    <message>
        <source>ms (bins from)</source>
        <translation>ms (inizio classe)</translation>
    </message>
    <message>
        <source>False answers</source>
        <translation>Risposte errate</translation>
    </message>
    <message>
        <source>Mean reaction time per session, ± sd</source>
        <translation>Media del tempo di reazione per sessione, ± DS</translation>
    </message>
    <message>
        <source>Mean reaction time, ± sd</source>
        <translation>Media del tempo di reazione, ± DS</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Posizione di partenza</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Balzo</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Stoccata</translation>
    </message>
    <message>
        <source>Hit zone</source>
        <translation>Zona colpita</translation>
    </message>
    <message>
        <source>ms from the onset</source>
        <translation>ms dallo stimolo</translation>
    </message>
    <message>
        <source>onset</source>
        <translation>stimolo</translation>
    </message>
    <message>
        <source>move %1 ms</source>
        <translation>movimento %1 ms</translation>
    </message>
    <message>
        <source>touch %1 ms, hit %2</source>
        <translation>stoccata %1 ms, valore %2</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message>
        <source>This session&apos;s data in the club database is damaged and cannot be shown.</source>
        <translation>I dati di questa sessione nel database del club sono danneggiati e non possono essere mostrati.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pagina iniziale</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Pagina non trovata</translation>
    </message>
    <message>
        <source>There is nothing at this address.</source>
        <translation>A questo indirizzo non c&apos;è nulla.</translation>
    </message>
    <message>
        <source>The club database cannot be reached</source>
        <translation>Il database del club non è raggiungibile</translation>
    </message>
    <message>
        <source>The club database cannot be reached just now, so no results can be shown. Try again in a moment.</source>
        <translation>Il database del club non è raggiungibile in questo momento, quindi non è possibile mostrare risultati. Riprovare tra poco.</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>The whole ranking</source>
        <translation>Classifica completa</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>The sign-in form had expired. Sign in again.</source>
        <translation>Il modulo di accesso era scaduto. Accedere di nuovo.</translation>
    </message>
    <message>
        <source>The name or the password is wrong.</source>
        <translation>Il nome o la password non sono corretti.</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in 1 second.</source>
        <translation>Troppe password errate. Riprovare tra 1 secondo.</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 seconds.</source>
        <translation>Troppe password errate. Riprovare tra %1 secondi.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>The form had expired: nobody was signed out.</source>
        <translation>Il modulo era scaduto: nessun utente è stato disconnesso.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Dal</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Stimolo</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Reaction ms</source>
        <translation>Reazione ms</translation>
    </message>
    <message>
        <source>Best serie ms</source>
        <translation>Miglior serie ms</translation>
    </message>
    <message>
        <source>Total ms</source>
        <translation>Totale ms</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Prove</translation>
    </message>
    <message>
        <source>Download as CSV</source>
        <translation>Scarica come CSV</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Andamento</translation>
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
        <translation>Postazione</translation>
    </message>
    <message>
        <source>Best series</source>
        <translation>Serie migliori</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Risposte</translation>
    </message>
    <message>
        <source>Statistics as JSON</source>
        <translation>Statistiche in JSON</translation>
    </message>
    <message>
        <source>Serie report</source>
        <translation>Rapporto della serie</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source> (only its last 60 s are kept)</source>
        <translation> (ne sono conservati solo gli ultimi 60 s)</translation>
    </message>
    <message>
        <source>Previous test</source>
        <translation>Prova precedente</translation>
    </message>
    <message>
        <source>Next test</source>
        <translation>Prova successiva</translation>
    </message>
    <message>
        <source>Bad request</source>
        <translation>Richiesta non valida</translation>
    </message>
    <message>
        <source>Request too large</source>
        <translation>Richiesta troppo grande</translation>
    </message>
    <message>
        <source>Address too long</source>
        <translation>Indirizzo troppo lungo</translation>
    </message>
    <message>
        <source>The request could not be answered</source>
        <translation>Impossibile rispondere alla richiesta</translation>
    </message>
    <message>
        <source>This request cannot be answered (HTTP %1).</source>
        <translation>Impossibile rispondere a questa richiesta (HTTP %1).</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Si è verificato un errore</translation>
    </message>
    <message>
        <source>This page could not be made. Try again in a moment.</source>
        <translation>Impossibile creare questa pagina. Riprovare tra un momento.</translation>
    </message>
</context>
</TS>
