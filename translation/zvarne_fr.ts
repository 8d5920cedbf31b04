<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Club</name>
    <message>
        <source>1 session</source>
        <translation>1 séance</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n séance</numerusform>
            <numerusform>%n séances</numerusform>
        </translation>
    </message>
    <message>
        <source>The session has no subject of the club and is not sent to the club database.</source>
        <translation>La séance n&apos;a aucun tireur du club et n&apos;est pas envoyée à la base de données du club.</translation>
    </message>
    <message>
        <source>This PC has 1 subject of its own. Copy them and their saved sessions into the club? Each is matched with the club&apos;s subjects by name, sex and age, and none is added twice.</source>
        <translation>Ce PC a 1 tireur qui lui est propre. Voulez-vous le copier dans le club, avec ses séances enregistrées ? Chaque tireur est rapproché des tireurs du club par nom, sexe et âge, et aucun n&apos;est ajouté deux fois.</translation>
    </message>
    <message numerus="yes">
        <source>This PC has %n subjects of its own. Copy them and their saved sessions into the club? Each is matched with the club&apos;s subjects by name, sex and age, and none is added twice.</source>
        <translation>
            <numerusform>Ce PC a %n tireur qui lui est propre. Voulez-vous le copier dans le club, avec ses séances enregistrées ? Chaque tireur est rapproché des tireurs du club par nom, sexe et âge, et aucun n&apos;est ajouté deux fois.</numerusform>
            <numerusform>Ce PC a %n tireurs qui lui sont propres. Voulez-vous les copier dans le club, avec leurs séances enregistrées ? Chaque tireur est rapproché des tireurs du club par nom, sexe et âge, et aucun n&apos;est ajouté deux fois.</numerusform>
        </translation>
    </message>
    <message>
        <source>The subjects could not be copied into the club: %1</source>
        <translation>Les tireurs n&apos;ont pas pu être copiés dans le club : %1</translation>
    </message>
    <message>
        <source>zvarne-cli club import copies them later.</source>
        <translation>La commande zvarne-cli club import les copiera plus tard.</translation>
    </message>
    <message>
        <source>Subjects: %1 copied into the club, %2 matched with the club&apos;s; %3 on the way.</source>
        <translation>Tireurs : %1 copiés dans le club, %2 rapprochés de ceux du club ; %3 en cours d&apos;envoi.</translation>
    </message>
    <message>
        <source>Connected, but the club database does not answer: %1</source>
        <translation>Connecté, mais la base de données du club ne répond pas : %1</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>Connecté à %1.</translation>
    </message>
    <message>
        <source>The URL holds a password, which would be kept in the configuration. Put the password in ~/.pgpass (or PGPASSWORD, or a service file) and leave it out of the URL.</source>
        <translation>L&apos;URL contient un mot de passe, qui serait conservé dans la configuration. Placez le mot de passe dans ~/.pgpass (ou PGPASSWORD, ou un fichier de service) et retirez-le de l&apos;URL.</translation>
    </message>
    <message>
        <source>The URL cannot be read: %1</source>
        <translation>L&apos;URL est illisible : %1</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Mean reaction ms</source>
        <translation>Réaction moy. ms</translation>
    </message>
    <message>
        <source>Mean total ms</source>
        <translation>Total moy. ms</translation>
    </message>
    <message>
        <source>Best serie ms</source>
        <translation>Meilleure série ms</translation>
    </message>
    <message>
        <source>Club ranking</source>
        <translation>Classement du club</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Depuis le</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Jusqu&apos;au</translation>
    </message>
    <message>
        <source>Lunge and Bounce and Lunge</source>
        <translation>Fente et bond et fente</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Fente</translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Bond et fente</translation>
    </message>
    <message>
        <source>Rank</source>
        <comment>button</comment>
        <translation>Classer</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exporter en PDF...</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Stimulus</translation>
    </message>
    <message>
        <source>all sessions</source>
        <translation>toutes les séances</translation>
    </message>
    <message>
        <source>since %1</source>
        <comment>period</comment>
        <translation>depuis le %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <comment>period</comment>
        <translation>jusqu&apos;au %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <source>Period (UTC): %1; stimulus: %2</source>
        <translation>Période (UTC) : %1 ; stimulus : %2</translation>
    </message>
    <message>
        <source>in any session</source>
        <translation>sur l&apos;ensemble des séances</translation>
    </message>
    <message>
        <source>since %1</source>
        <comment>no answers</comment>
        <translation>depuis le %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <comment>no answers</comment>
        <translation>jusqu&apos;au %1</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>entre le %1 et le %2</translation>
    </message>
    <message>
        <source>Lunge answers</source>
        <translation>en fente</translation>
    </message>
    <message>
        <source>Bounce and Lunge answers</source>
        <translation>en bond et fente</translation>
    </message>
    <message>
        <source>Lunge or Bounce and Lunge answers</source>
        <translation>en fente ou en bond et fente</translation>
    </message>
    <message>
        <source>No correct %1 %2 (UTC).</source>
        <translation>Aucune réponse correcte %1 %2 (UTC).</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Imprimé le %1</translation>
    </message>
    <message>
        <source>CLUB RANKING</source>
        <translation>CLASSEMENT DU CLUB</translation>
    </message>
    <message>
        <source>Zvarne club ranking</source>
        <translation>Classement du club Zvarne</translation>
    </message>
    <message>
        <source>The club ranking could not be written to %1: %2</source>
        <translation>Le classement du club n&apos;a pas pu être écrit dans %1 : %2</translation>
    </message>
    <message>
        <source>Club database</source>
        <translation>Base de données du club</translation>
    </message>
    <message>
        <source>The club&apos;s PostgreSQL server, shared by every station, for example
postgresql://station@club.example.org/zvarne?sslmode=verify-full
Passwords come from ~/.pgpass, PGPASSWORD or a service file, never from here.
Leave it empty to keep subjects and sessions on this PC only.</source>
        <translation>Le serveur PostgreSQL du club, partagé par tous les postes, par exemple
postgresql://station@club.example.org/zvarne?sslmode=verify-full
Les mots de passe viennent de ~/.pgpass, de PGPASSWORD ou d&apos;un fichier de service, jamais d&apos;ici.
Laissez vide pour garder les tireurs et les séances sur ce PC uniquement.</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>No club database: subjects and sessions stay on this PC.</source>
        <translation>Pas de base de données du club : les tireurs et les séances restent sur ce PC.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Club: 1 session waiting</source>
        <translation>Club : 1 séance en attente</translation>
    </message>
    <message>
        <source>Club: %1 sessions waiting</source>
        <translation>Club : %1 séances en attente</translation>
    </message>
    <message>
        <source>Club: connected</source>
        <translation>Club : connecté</translation>
    </message>
    <message>
        <source>Club: not reachable</source>
        <translation>Club : injoignable</translation>
    </message>
    <message>
        <source>Club: refused</source>
        <translation>Club : refusé</translation>
    </message>
    <message>
        <source>Club: connecting</source>
        <translation>Club : connexion…</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>About ZelmoVarne</source>
        <translation>À propos de ZelmoVarne</translation>
    </message>
    <message>
        <source>ZelmoVarne Version %1</source>
        <translation>ZelmoVarne version %1</translation>
    </message>
    <message>
        <source>Configuration: %1
Data (sessions, exports, subject database): %2</source>
        <translation>Configuration : %1
Données (séances, exports, base de données des tireurs) : %2</translation>
    </message>
    <message>
        <source>Both are in your own folder, not beside the program.</source>
        <translation>Les deux se trouvent dans votre dossier personnel, et non à côté du programme.</translation>
    </message>
    <message>
        <source>Check dialog</source>
        <translation>Vérification de l&apos;appareil</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Bond</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Custom setup</source>
        <translation>Configuration personnalisée</translation>
    </message>
    <message>
        <source>Random Time</source>
        <translation>Temps aléatoire</translation>
    </message>
    <message>
        <source>Fixed Time</source>
        <translation>Temps fixe</translation>
    </message>
    <message>
        <source>No reaction</source>
        <translation>Aucune réaction</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Fente</translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Bond et fente</translation>
    </message>
    <message>
        <source>Epee, Sabre</source>
        <translation>Épée, sabre</translation>
    </message>
    <message>
        <source>Foil</source>
        <translation>Fleuret</translation>
    </message>
    <message>
        <source>No of Test stimuli:</source>
        <translation>Nombre de stimuli :</translation>
    </message>
    <message>
        <source>Generation of Test stimuli after:</source>
        <translation>Génération des stimuli selon :</translation>
    </message>
    <message>
        <source>Random Time Limits (100 - 60000 ms)</source>
        <translation>Limites du temps aléatoire (100 - 60000 ms)</translation>
    </message>
    <message>
        <source>Lower:</source>
        <translation>Minimum :</translation>
    </message>
    <message>
        <source>Upper:</source>
        <translation>Maximum :</translation>
    </message>
    <message>
        <source>Fixed Time (100 - 60000 ms)</source>
        <translation>Temps fixe (100 - 60000 ms)</translation>
    </message>
    <message>
        <source>Stimuli to be generated</source>
        <translation>Stimuli à générer</translation>
    </message>
    <message>
        <source>Typ</source>
        <extracomment>The weapon: &quot;Epee, Sabre&quot; or &quot;Foil&quot;.</extracomment>
        <translation>Arme</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Perform - Input assignment</source>
        <translation>Lancer - Saisie de la consigne</translation>
    </message>
    <message>
        <source>Input assignment</source>
        <translation>Saisissez la consigne</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open a session of %1, or any session.</source>
        <translation>Ouvrez une séance de %1, ou n&apos;importe quelle séance.</translation>
    </message>
    <message>
        <source>No subject is chosen: open any session.</source>
        <translation>Aucun tireur n&apos;est choisi : ouvrez n&apos;importe quelle séance.</translation>
    </message>
    <message>
        <source>From the subject&apos;s folder</source>
        <translation>Depuis le dossier du tireur</translation>
    </message>
    <message>
        <source>From the data folder</source>
        <translation>Depuis le dossier des données</translation>
    </message>
    <message>
        <source>Perform new serie</source>
        <translation>Lancer une nouvelle série</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>Load protocol</source>
        <translation>Charger un protocole</translation>
    </message>
    <message>
        <source>Number of stimuli to follow:</source>
        <translation>Nombre de stimuli à suivre :</translation>
    </message>
    <message>
        <source>Protocol name:</source>
        <translation>Nom du protocole :</translation>
    </message>
    <message>
        <source>no protocol loaded</source>
        <translation>aucun protocole chargé</translation>
    </message>
    <message>
        <source>Protocol setup</source>
        <translation>Configuration du protocole</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Temps (ms)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Generation time (ms):</source>
        <translation>Temps de génération (ms) :</translation>
    </message>
    <message>
        <source>Typ akcie</source>
        <extracomment>The action of a step: &quot;No reaction&quot;, &quot;Lunge&quot; or &quot;Bounce and Lunge&quot;.</extracomment>
        <translation>Type d&apos;action</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>Tireurs</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>Rechercher par nom</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nouveau...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Supprimer...</translation>
    </message>
    <message>
        <source>New subject</source>
        <translation>Nouveau tireur</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Tireur</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sexe :</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Âge :</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Poids (kg) :</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>Last session</source>
        <translation>Dernière séance</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Trainer: none attached.</source>
        <translation>Appareil : aucun branché.</translation>
    </message>
    <message>
        <source>Trainer: %1</source>
        <translation>Appareil : %1</translation>
    </message>
    <message>
        <source> (its latency timer cannot be read).</source>
        <translation> (son minuteur de latence ne peut pas être lu).</translation>
    </message>
    <message>
        <source>, latency timer %1 ms</source>
        <translation>, minuteur de latence %1 ms</translation>
    </message>
    <message>
        <source>. At %1 ms the samples arrive in bursts and a lamp can light up to %2 ms late. Zvarne asks the bridge for low latency when a serie starts, which not every driver follows; Zvarne&apos;s udev rule sets 1 ms when the trainer is plugged in.</source>
        <translation>. À %1 ms, les mesures arrivent par salves et une lampe peut s&apos;allumer jusqu&apos;à %2 ms en retard. Zvarne demande une faible latence au pont au début de chaque série, ce que tous les pilotes ne respectent pas ; la règle udev de Zvarne règle 1 ms dès que l&apos;appareil est branché.</translation>
    </message>
    <message>
        <source> To set it now:</source>
        <translation> Pour le régler maintenant :</translation>
    </message>
    <message>
        <source>simulated</source>
        <translation>simulé</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Test No. %1</source>
        <translation>Série n° %1</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Subject: </source>
        <translation>Tireur : </translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is in force (from %2).</source>
        <translation>Le protocole « %1 » est en vigueur (chargé depuis %2).</translation>
    </message>
    <message>
        <source>Subjects and sessions stay on this PC.</source>
        <translation>Les tireurs et les séances restent sur ce PC.</translation>
    </message>
    <message>
        <source>This station now works for the club.</source>
        <translation>Ce poste travaille désormais pour le club.</translation>
    </message>
    <message>
        <source>MoRVANeX File:</source>
        <translation>Fichier MoRVANeX :</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>EXIT ends the session; then Save</source>
        <translation>EXIT termine la séance ; puis Enregistrer</translation>
    </message>
    <message>
        <source>Simulated trainer</source>
        <translation>Appareil simulé</translation>
    </message>
    <message>
        <source>Start next test</source>
        <translation>Test suivant</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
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
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Sort react. time</source>
        <translation>Tri tps réaction</translation>
    </message>
    <message>
        <source>Sort total time</source>
        <translation>Tri temps total</translation>
    </message>
    <message>
        <source>Reaction time: %1 ms </source>
        <translation>Temps de réaction : %1 ms </translation>
    </message>
    <message>
        <source>Total time:  %1 ms</source>
        <translation>Temps total :  %1 ms</translation>
    </message>
    <message>
        <source>Hit value: %1 </source>
        <translation>Valeur de touche : %1 </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open a data file</source>
        <translation>Ouvrir un fichier de données</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save the session to a data file</source>
        <translation>Enregistrer la séance dans un fichier de données</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimer...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>Preview the report as printed</source>
        <translation>Afficher le rapport tel qu&apos;il sera imprimé</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Paramètres d&apos;impression...</translation>
    </message>
    <message>
        <source>Choose the printer and its options</source>
        <translation>Choisir l&apos;imprimante et ses options</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Paramètres d&apos;impression</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>&amp;Exporter en PDF...</translation>
    </message>
    <message>
        <source>Save the report as printed in a PDF file</source>
        <translation>Enregistrer le rapport tel qu&apos;imprimé dans un fichier PDF</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exporter en &amp;CSV...</translation>
    </message>
    <message>
        <source>Save every test of the session as a table (CSV)</source>
        <translation>Enregistrer tous les tests de la séance sous forme de tableau (CSV)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Subject Info</source>
        <translation>Fiche du tireur</translation>
    </message>
    <message>
        <source>Subject info</source>
        <translation>Informations sur le tireur</translation>
    </message>
    <message>
        <source>Perform new serie</source>
        <translation>Lancer une nouvelle série</translation>
    </message>
    <message>
        <source>Continue with same subject</source>
        <translation>Continuer avec le même tireur</translation>
    </message>
    <message>
        <source>Continue with different subject</source>
        <translation>Continuer avec un autre tireur</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Check the trainer&apos;s sensors</source>
        <translation>Vérifier les capteurs de l&apos;appareil</translation>
    </message>
    <message>
        <source>Response by Response</source>
        <translation>Réponse par réponse</translation>
    </message>
    <message>
        <source>Digital report</source>
        <translation>Rapport numérique</translation>
    </message>
    <message>
        <source>Serie Report</source>
        <translation>Rapport de série</translation>
    </message>
    <message>
        <source>Digital serie </source>
        <translation>Rapport numérique des séries </translation>
    </message>
    <message>
        <source>Digital serie</source>
        <translation>Rapport numérique des séries</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Statistics and charts of the session</source>
        <translation>Statistiques et graphiques de la séance</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Tracé</translation>
    </message>
    <message>
        <source>The samples the trainer sent during the selected test</source>
        <translation>Les échantillons envoyés par l&apos;appareil pendant le test sélectionné</translation>
    </message>
    <message>
        <source>Custom Configuration</source>
        <translation>Configuration personnalisée</translation>
    </message>
    <message>
        <source>Create protocol</source>
        <translation>Créer un protocole</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Create new protocol</source>
        <translation>Créer un nouveau protocole</translation>
    </message>
    <message>
        <source>Edit Protocol</source>
        <translation>Modifier le protocole</translation>
    </message>
    <message>
        <source>Edit protocol</source>
        <translation>Modifier le protocole</translation>
    </message>
    <message>
        <source>Open Protocol</source>
        <translation>Ouvrir un protocole</translation>
    </message>
    <message>
        <source>Open protocol file</source>
        <translation>Ouvrir un fichier de protocole</translation>
    </message>
    <message>
        <source>Save Protocol</source>
        <translation>Enregistrer le protocole</translation>
    </message>
    <message>
        <source>Save protocol file</source>
        <translation>Enregistrer le fichier de protocole</translation>
    </message>
    <message>
        <source>Simulated trainer</source>
        <translation>Appareil simulé</translation>
    </message>
    <message>
        <source>Use the simulated trainer instead of the attached one</source>
        <translation>Utiliser l&apos;appareil simulé au lieu de l&apos;appareil branché</translation>
    </message>
    <message>
        <source>Club database...</source>
        <translation>Base de données du club...</translation>
    </message>
    <message>
        <source>Connect this station to the club&apos;s database server</source>
        <translation>Connecter ce poste au serveur de base de données du club</translation>
    </message>
    <message>
        <source>Club database</source>
        <translation>Base de données du club</translation>
    </message>
    <message>
        <source>Club ranking</source>
        <translation>Classement du club</translation>
    </message>
    <message>
        <source>Rank the club&apos;s subjects from every station&apos;s sessions</source>
        <translation>Classer les tireurs du club d&apos;après les séances de tous les postes</translation>
    </message>
    <message>
        <source>&amp;About ZelmoVarne</source>
        <translation>À &amp;propos de ZelmoVarne</translation>
    </message>
    <message>
        <source>Program information and version</source>
        <translation>Informations et version du programme</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Tireur</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>Langue du système (%1)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Le rapport n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>The report could not be printed on %1.</source>
        <translation>Le rapport n&apos;a pas pu être imprimé sur %1.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report is saved as %1. No program to open spreadsheets was found.</source>
        <translation>Le rapport est enregistré sous %1. Aucun programme pour ouvrir les feuilles de calcul n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>The subject database %1 cannot be opened: %2</source>
        <translation>La base de données des tireurs %1 ne peut pas être ouverte : %2</translation>
    </message>
    <message>
        <source>Subjects are kept for this run only; sessions are saved as usual.</source>
        <translation>Les tireurs ne sont conservés que jusqu&apos;à la fermeture du programme ; les séances sont enregistrées comme d&apos;habitude.</translation>
    </message>
    <message>
        <source>Zvarne Protocol Files (*.vrnprt)</source>
        <translation>Fichiers de protocole Zvarne (*.vrnprt)</translation>
    </message>
    <message>
        <source>Zvarne CFG Files (*.vrnprt)</source>
        <translation>Fichiers de configuration Zvarne (*.vrnprt)</translation>
    </message>
    <message>
        <source>ZVARNE protocol Files (*.vrnprt)</source>
        <translation>Fichiers de protocole ZVARNE (*.vrnprt)</translation>
    </message>
    <message>
        <source>1 part of the journal could not be read and is left out.
</source>
        <translation>Une partie du journal n&apos;a pas pu être lue et a été ignorée.
</translation>
    </message>
    <message>
        <source>%1 parts of the journal could not be read and are left out.
</source>
        <translation>%1 parties du journal n&apos;ont pas pu être lues et ont été ignorées.
</translation>
    </message>
    <message>
        <source>A journal of unsaved results cannot be read (%1). It is kept as %2.</source>
        <translation>Un journal de résultats non enregistrés ne peut pas être lu (%1). Il est conservé sous %2.</translation>
    </message>
    <message>
        <source>no subject chosen</source>
        <translation>aucun tireur choisi</translation>
    </message>
    <message>
        <source>The last session was not saved (%1, %2 series, %3 tests).
</source>
        <translation>La dernière séance n&apos;a pas été enregistrée (%1, %2 séries, %3 tests).
</translation>
    </message>
    <message>
        <source>Recover it?</source>
        <translation>Voulez-vous la récupérer ?</translation>
    </message>
    <message>
        <source>The unsaved session is kept in %1.</source>
        <translation>La séance non enregistrée est conservée dans %1.</translation>
    </message>
    <message>
        <source>Zvarne Files (*.vrn)</source>
        <translation>Fichiers Zvarne (*.vrn)</translation>
    </message>
    <message>
        <source>Welcome to Zvarne.

Sessions, exports and the subject database are kept in
%1

The setup is kept in
%2

About &gt; About ZelmoVarne shows both again.</source>
        <translation>Bienvenue dans Zvarne.

Les séances, les exports et la base de données des tireurs sont conservés dans
%1

La configuration est conservée dans
%2

À propos &gt; À propos de ZelmoVarne les affiche à nouveau.</translation>
    </message>
    <message>
        <source>Incompatible data

%1 is not a Zvarne configuration.
</source>
        <translation>Données incompatibles

%1 n&apos;est pas une configuration Zvarne.
</translation>
    </message>
    <message>
        <source>It is kept as %1; the default setup is used.</source>
        <translation>Le fichier est conservé sous %1 ; la configuration par défaut est utilisée.</translation>
    </message>
    <message>
        <source>It is left as it is; the default setup is used.</source>
        <translation>Le fichier est laissé tel quel ; la configuration par défaut est utilisée.</translation>
    </message>
    <message>
        <source>Test in progress.</source>
        <translation>Test en cours.</translation>
    </message>
    <message>
        <source>Data not saved. Save?</source>
        <translation>Données non enregistrées. Enregistrer ?</translation>
    </message>
    <message>
        <source>Unsaved results cannot be journaled here (another Zvarne uses this data folder, or it cannot be written):
</source>
        <translation>Les résultats non enregistrés ne peuvent pas être journalisés ici (un autre Zvarne utilise ce dossier de données, ou il n&apos;est pas accessible en écriture) :
</translation>
    </message>
    <message>
        <source>You are about to store data outside of predefined directory.</source>
        <translation>Vous êtes sur le point d&apos;enregistrer des données hors du dossier prévu.</translation>
    </message>
    <message>
        <source>Error in communication
(Re)connect interface</source>
        <translation>Erreur de communication
(Re)connectez l&apos;interface</translation>
    </message>
    <message>
        <source>To work without it, tick Setup &gt; Simulated trainer.</source>
        <translation>Pour travailler sans appareil, cochez Réglages &gt; Appareil simulé.</translation>
    </message>
    <message>
        <source>Maximum of tests: %d !</source>
        <translation>Nombre maximal de tests : %d !</translation>
    </message>
    <message>
        <source>No lines were selected!</source>
        <translation>Aucune ligne n&apos;a été sélectionnée !</translation>
    </message>
    <message>
        <source>Are You Sure You want to delete
 selected lines?</source>
        <translation>Voulez-vous vraiment supprimer
 les lignes sélectionnées ?</translation>
    </message>
    <message>
        <source>Internal error: testno</source>
        <translation>Erreur interne : testno</translation>
    </message>
    <message>
        <source>No protocol loaded</source>
        <translation>Aucun protocole chargé</translation>
    </message>
    <message>
        <source>The protocol has no steps, and a protocol file without steps cannot be opened again: add a step first.</source>
        <translation>Le protocole n&apos;a aucune étape, et un fichier de protocole sans étape ne peut pas être rouvert : ajoutez d&apos;abord une étape.</translation>
    </message>
    <message>
        <source>The protocol has no steps: give it steps in Edit protocol, or load a protocol file.</source>
        <translation>Le protocole n&apos;a aucune étape : ajoutez-en dans Modifier le protocole, ou chargez un fichier de protocole.</translation>
    </message>
    <message>
        <source>The statistics could not be printed.</source>
        <translation>Les statistiques n&apos;ont pas pu être imprimées.</translation>
    </message>
    <message>
        <source>A serie needs at least one test: give the number of stimuli, or load a protocol with steps.</source>
        <translation>Une série nécessite au moins un test : indiquez le nombre de stimuli, ou chargez un protocole comportant des étapes.</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>Erreur d&apos;enregistrement du fichier</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Erreur à l&apos;ouverture du fichier</translation>
    </message>
    <message>
        <source>Incompatible data</source>
        <translation>Données incompatibles</translation>
    </message>
    <message>
        <source>Incompatible protocol</source>
        <translation>Protocole incompatible</translation>
    </message>
    <message>
        <source>
Save the results when the serie ends.</source>
        <translation>
Enregistrez les résultats à la fin de la série.</translation>
    </message>
    <message>
        <source>The upper limit must not be below the lower limit.</source>
        <translation>Le maximum ne doit pas être inférieur au minimum.</translation>
    </message>
    <message>
        <source>The subjects cannot be read: </source>
        <translation>Impossible de lire les tireurs : </translation>
    </message>
    <message>
        <source>The subject could not be added: </source>
        <translation>Impossible d&apos;ajouter le tireur : </translation>
    </message>
    <message>
        <source>The subject could not be changed: </source>
        <translation>Impossible de modifier le tireur : </translation>
    </message>
    <message>
        <source>Another program has removed this subject.</source>
        <translation>Un autre programme a supprimé ce tireur.</translation>
    </message>
    <message>
        <source>Delete the subject %1?</source>
        <translation>Supprimer le tireur %1 ?</translation>
    </message>
    <message>
        <source>Their %1 saved session(s) stay on disk; only the subject and its list of sessions are removed.</source>
        <translation>Ses %1 séance(s) enregistrée(s) restent sur le disque ; seuls le tireur et sa liste de séances sont supprimés.</translation>
    </message>
    <message>
        <source>The subject could not be deleted: </source>
        <translation>Impossible de supprimer le tireur : </translation>
    </message>
    <message>
        <source>Please enter the subject&apos;s name.</source>
        <translation>Veuillez saisir le nom du tireur.</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>l&apos;écriture a échoué</translation>
    </message>
    <message>
        <source>it could not be drawn</source>
        <translation>le rendu a échoué</translation>
    </message>
    <message>
        <source>The PDF of the report could not be drawn.</source>
        <translation>Le rendu du PDF du rapport a échoué.</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2</source>
        <translation>Le PDF n&apos;a pas pu être écrit dans %1 : %2</translation>
    </message>
    <message>
        <source>There is no report to print. Choose View &gt; Response by Response or View &gt; Serie Report first.</source>
        <translation>Il n&apos;y a aucun rapport à imprimer. Choisissez d&apos;abord Affichage &gt; Réponse par réponse ou Affichage &gt; Rapport de série.</translation>
    </message>
    <message>
        <source>There is no report to print yet. Measure a serie first (Exercise &gt; Perform new serie).</source>
        <translation>Il n&apos;y a encore aucun rapport à imprimer. Mesurez d&apos;abord une série (Exercice &gt; Lancer une nouvelle série).</translation>
    </message>
    <message>
        <source>The reports can be printed once the session has ended (EXIT).</source>
        <translation>Les rapports peuvent être imprimés une fois la séance terminée (EXIT).</translation>
    </message>
    <message>
        <source>The protocol already holds 1200 steps, as many as it can.</source>
        <translation>Le protocole contient déjà 1200 étapes, le maximum possible.</translation>
    </message>
    <message>
        <source>No item was selected!</source>
        <translation>Aucun élément n&apos;a été sélectionné !</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entier entre %1 et %2.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <source>The language changes when Zvarne starts again.</source>
        <translation>La langue changera au prochain démarrage de Zvarne.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Page: %1/%2</source>
        <translation>Page : %1/%2</translation>
    </message>
    <message>
        <source>No
(#)</source>
        <translation>N°
(#)</translation>
    </message>
    <message>
        <source>Reaction time
(ms)</source>
        <translation>Temps de réaction
(ms)</translation>
    </message>
    <message>
        <source>Total time
(ms)</source>
        <translation>Temps total
(ms)</translation>
    </message>
    <message>
        <source>Hit value
(#)</source>
        <translation>Valeur de touche
(#)</translation>
    </message>
    <message>
        <source>Generated
 </source>
        <translation>Généré
 </translation>
    </message>
    <message>
        <source>Attempt correctness
(OK/False)</source>
        <translation>Résultat
(OK/Erronée)</translation>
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
        <translation>Consigne
 </translation>
    </message>
    <message>
        <source>Test No: </source>
        <translation>Série n° : </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nom : </translation>
    </message>
    <message>
        <source>Assignment: </source>
        <translation>Consigne : </translation>
    </message>
    <message>
        <source>Assignment:</source>
        <translation>Consigne :</translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>%d.%m.%Y</source>
        <translation>%d/%m/%Y</translation>
    </message>
    <message>
        <source>  at  </source>
        <translation>  à  </translation>
    </message>
    <message>
        <source>Test: Protocol</source>
        <translation>Test : protocole</translation>
    </message>
    <message>
        <source>Test: Custom Fix</source>
        <translation>Test : personnalisé, temps fixe</translation>
    </message>
    <message>
        <source>Test: Custom Random</source>
        <translation>Test : personnalisé, temps aléatoire</translation>
    </message>
    <message>
        <source>Hit value: the score of the zone the touch landed in, from the zone code the target reports: 9 for most codes; 5 (codes 7, 15), 4 (19, 23), 3 (25, 27), 2 (28, 29), 1 (30), 0 (31); -5 when the target reported code 0, no zone, up to the touch. The first positive value of an answer counts. Means are over the correct Lunge and Bounce-and-Lunge answers, -5 included.</source>
        <translation>Valeur de touche : le score de la zone où la touche a porté, d&apos;après le code de zone transmis par la cible : 9 pour la plupart des codes ; 5 (codes 7, 15), 4 (19, 23), 3 (25, 27), 2 (28, 29), 1 (30), 0 (31) ; -5 lorsque la cible a transmis le code 0, aucune zone, jusqu&apos;à la touche. La première valeur positive d&apos;une réponse compte. Les moyennes portent sur les réponses correctes en Fente et en Bond et fente, -5 compris.</translation>
    </message>
    <message>
        <source>DIGITAL REPORT</source>
        <translation>RAPPORT NUMÉRIQUE</translation>
    </message>
    <message>
        <source>SERIE REPORT</source>
        <translation>RAPPORT DE SÉRIE</translation>
    </message>
    <message>
        <source> No reaction </source>
        <translation> Aucune réaction </translation>
    </message>
    <message>
        <source> Lunge </source>
        <translation> Fente </translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Bond et fente</translation>
    </message>
    <message>
        <source> total: </source>
        <translation> total : </translation>
    </message>
    <message>
        <source> OK    </source>
        <translation> OK    </translation>
    </message>
    <message>
        <source> False </source>
        <translation> Erronée </translation>
    </message>
    <message>
        <source> no correct reaction time</source>
        <translation> aucun temps de réaction correct</translation>
    </message>
    <message>
        <source>No reaction</source>
        <translation>Aucune réaction</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Fente</translation>
    </message>
    <message>
        <source>All stimuli</source>
        <translation>Tous les stimuli</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Consigne</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correctes</translation>
    </message>
    <message>
        <source>Wrong action</source>
        <translation>Action erronée</translation>
    </message>
    <message>
        <source>Moved on No reaction</source>
        <translation>Mouvement sur Aucune réaction</translation>
    </message>
    <message>
        <source>Early start</source>
        <translation>Départ anticipé</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>RT mean</source>
        <translation>TR moyenne</translation>
    </message>
    <message>
        <source>RT median</source>
        <translation>TR médiane</translation>
    </message>
    <message>
        <source>RT sd</source>
        <translation>TR ET</translation>
    </message>
    <message>
        <source>RT min</source>
        <translation>TR min</translation>
    </message>
    <message>
        <source>RT max</source>
        <translation>TR max</translation>
    </message>
    <message>
        <source>RT cv</source>
        <translation>TR CV</translation>
    </message>
    <message>
        <source>TT mean</source>
        <translation>TT moyenne</translation>
    </message>
    <message>
        <source>TT median</source>
        <translation>TT médiane</translation>
    </message>
    <message>
        <source>TT sd</source>
        <translation>TT ET</translation>
    </message>
    <message>
        <source>TT min</source>
        <translation>TT min</translation>
    </message>
    <message>
        <source>TT max</source>
        <translation>TT max</translation>
    </message>
    <message>
        <source>TT cv</source>
        <translation>TT CV</translation>
    </message>
    <message>
        <source>Hit value mean</source>
        <translation>Valeur de touche moyenne</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Séance</translation>
    </message>
    <message>
        <source>reaction %1 ms, total %2 ms, hit value %3, </source>
        <translation>réaction %1 ms, total %2 ms, valeur de touche %3, </translation>
    </message>
    <message>
        <source>correct</source>
        <translation>correcte</translation>
    </message>
    <message>
        <source>wrong action</source>
        <translation>action erronée</translation>
    </message>
    <message>
        <source>moved on No reaction</source>
        <translation>mouvement sur Aucune réaction</translation>
    </message>
    <message>
        <source>early start</source>
        <translation>départ anticipé</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>code %1</translation>
    </message>
    <message>
        <source>No trace was kept for this test.</source>
        <translation>Aucun tracé n&apos;a été conservé pour ce test.</translation>
    </message>
    <message>
        <source>Test %1 of %2</source>
        <translation>Test %1 sur %2</translation>
    </message>
    <message>
        <source>Serie %1, test %2</source>
        <translation>Série %1, test %2</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Zvarne statistics</source>
        <translation>Statistiques Zvarne</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1: %2</source>
        <translation>Les statistiques n&apos;ont pas pu être écrites dans %1 : %2</translation>
    </message>
    <message>
        <source>Reaction times, serie %1 (10 ms bins)</source>
        <translation>Temps de réaction, série %1 (classes de 10 ms)</translation>
    </message>
    <message>
        <source>: no reaction times</source>
        <translation>: aucun temps de réaction</translation>
    </message>
    <message>
        <source>Lunge</source>
        <translation>Fente</translation>
    </message>
    <message>
        <source>Bounce and Lunge</source>
        <translation>Bond et fente</translation>
    </message>
    <message>
        <source>False answers</source>
        <translation>Réponses erronées</translation>
    </message>
    <message>
        <source>ms (bins from)</source>
        <translation>ms (début de classe)</translation>
    </message>
    <message>
        <source>tests</source>
        <translation>tests</translation>
    </message>
    <message>
        <source>Mean reaction time of each serie, ± sd</source>
        <translation>Temps de réaction moyen de chaque série, ± ET</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>mean + sd</source>
        <translation>moyenne + ET</translation>
    </message>
    <message>
        <source>mean - sd</source>
        <translation>moyenne - ET</translation>
    </message>
    <message>
        <source>: no correct reaction yet</source>
        <translation>: aucune réaction correcte pour l&apos;instant</translation>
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
        <translation>Progression sur les séances enregistrées</translation>
    </message>
    <message>
        <source>Progress: no saved session of a chosen subject yet</source>
        <translation>Progression : pas encore de séance enregistrée pour le tireur choisi</translation>
    </message>
    <message>
        <source>mean reaction time</source>
        <translation>temps de réaction moyen</translation>
    </message>
    <message>
        <source>no subject chosen</source>
        <translation>aucun tireur choisi</translation>
    </message>
    <message>
        <source>Subject: %1     Session of %2 at %3     Setup: %4     Figures of: %5</source>
        <translation>Tireur : %1     Séance du %2 à %3     Configuration : %4     Graphiques : %5</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>STATISTIQUES</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exporter en PDF...</translation>
    </message>
    <message>
        <source>Figures of:</source>
        <translation>Graphiques :</translation>
    </message>
</context>
<context>
    <name>Trace</name>
    <message>
        <source>Zvarne trace</source>
        <translation>Tracé Zvarne</translation>
    </message>
    <message>
        <source>The trace could not be printed.</source>
        <translation>Le tracé n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>The trace could not be written to %1: %2</source>
        <translation>Le tracé n&apos;a pas pu être écrit dans %1 : %2</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Position de départ</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Bond</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Hit zone</source>
        <translation>Zone touchée</translation>
    </message>
    <message>
        <source> (only its last 60 s are kept)</source>
        <translation> (seules les 60 dernières secondes sont conservées)</translation>
    </message>
    <message>
        <source>ms from the onset</source>
        <translation>ms depuis le stimulus</translation>
    </message>
    <message>
        <source>onset</source>
        <translation>stimulus</translation>
    </message>
    <message>
        <source>move %1 ms</source>
        <translation>mouvement %1 ms</translation>
    </message>
    <message>
        <source>touch %1 ms, hit %2</source>
        <translation>touche %1 ms, valeur %2</translation>
    </message>
    <message>
        <source>&lt; Previous test</source>
        <translation>&lt; Test précédent</translation>
    </message>
    <message>
        <source>Next test &gt;</source>
        <translation>Test suivant &gt;</translation>
    </message>
    <message>
        <source>Whole test</source>
        <translation>Test entier</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exporter en PDF...</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Tracé</translation>
    </message>
    <message>
        <source>From the start position on, not only the answer around the stimulus</source>
        <translation>Depuis la position de départ, et pas seulement la réponse autour du stimulus</translation>
    </message>
    <message>
        <source>Trace - %1</source>
        <translation>Tracé - %1</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>%1 is no date YYYY-MM-DD.</source>
        <translation>%1 n&apos;est pas une date AAAA-MM-JJ.</translation>
    </message>
    <message>
        <source>The stimulus is lunge, bounce-and-lunge or all, not %1.</source>
        <translation>Le stimulus est lunge, bounce-and-lunge ou all, et non %1.</translation>
    </message>
    <message>
        <source>the first session</source>
        <translation>la première séance</translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <source>all stimuli</source>
        <translation>tous les stimuli</translation>
    </message>
    <message>
        <source>From %1 to %2 (UTC), %3.</source>
        <translation>De %1 à %2 (UTC), %3.</translation>
    </message>
    <message>
        <source>No subject has a correct answer in this period.</source>
        <translation>Aucun tireur n&apos;a de réponse correcte sur cette période.</translation>
    </message>
    <message>
        <source>%1 was removed from the club.</source>
        <translation>%1 a été retiré du club.</translation>
    </message>
    <message>
        <source>No session of %1 has reached the club yet.</source>
        <translation>Aucune séance de %1 n&apos;est encore parvenue au club.</translation>
    </message>
    <message>
        <source>%1, %2, saved %3 UTC</source>
        <translation>%1, %2, enregistrée le %3 UTC</translation>
    </message>
    <message>
        <source>Setup: %1.</source>
        <translation>Configuration : %1.</translation>
    </message>
    <message>
        <source>This session was sent to the club without its traces.</source>
        <translation>Cette séance a été envoyée au club sans ses tracés.</translation>
    </message>
    <message>
        <source>This session holds no serie.</source>
        <translation>Cette séance ne contient aucune série.</translation>
    </message>
    <message>
        <source>Serie %1</source>
        <translation>Série %1</translation>
    </message>
    <message>
        <source>Reaction times, serie %1 (10 ms bins)</source>
        <translation>Temps de réaction, série %1 (classes de 10 ms)</translation>
    </message>
    <message>
        <source>ms (bins from)</source>
        <translation>ms (début de classe)</translation>
    </message>
    <message>
        <source>False answers</source>
        <translation>Réponses erronées</translation>
    </message>
    <message>
        <source>Mean reaction time per session, ± sd</source>
        <translation>Temps de réaction moyen par séance, ± ET</translation>
    </message>
    <message>
        <source>Mean reaction time, ± sd</source>
        <translation>Temps de réaction moyen, ± ET</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Position de départ</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Bond</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Hit zone</source>
        <translation>Zone touchée</translation>
    </message>
    <message>
        <source>ms from the onset</source>
        <translation>ms depuis le stimulus</translation>
    </message>
    <message>
        <source>onset</source>
        <translation>stimulus</translation>
    </message>
    <message>
        <source>move %1 ms</source>
        <translation>mouvement %1 ms</translation>
    </message>
    <message>
        <source>touch %1 ms, hit %2</source>
        <translation>touche %1 ms, valeur %2</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Séance</translation>
    </message>
    <message>
        <source>This session&apos;s data in the club database is damaged and cannot be shown.</source>
        <translation>Les données de cette séance dans la base de données du club sont endommagées et ne peuvent pas être affichées.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>There is nothing at this address.</source>
        <translation>Il n&apos;y a rien à cette adresse.</translation>
    </message>
    <message>
        <source>The club database cannot be reached</source>
        <translation>La base de données du club est injoignable</translation>
    </message>
    <message>
        <source>The club database cannot be reached just now, so no results can be shown. Try again in a moment.</source>
        <translation>La base de données du club est injoignable pour le moment : aucun résultat ne peut être affiché. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>The whole ranking</source>
        <translation>Le classement complet</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>The sign-in form had expired. Sign in again.</source>
        <translation>Le formulaire de connexion avait expiré. Connectez-vous à nouveau.</translation>
    </message>
    <message>
        <source>The name or the password is wrong.</source>
        <translation>Le nom ou le mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in 1 second.</source>
        <translation>Trop de mots de passe erronés. Réessayez dans 1 seconde.</translation>
    </message>
    <message>
        <source>Too many wrong passwords. Try again in %1 seconds.</source>
        <translation>Trop de mots de passe erronés. Réessayez dans %1 secondes.</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>The form had expired: nobody was signed out.</source>
        <translation>Le formulaire avait expiré : personne n&apos;a été déconnecté.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Depuis le</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Jusqu&apos;au</translation>
    </message>
    <message>
        <source>Stimulus</source>
        <translation>Stimulus</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Reaction ms</source>
        <translation>Réaction ms</translation>
    </message>
    <message>
        <source>Best serie ms</source>
        <translation>Meilleure série ms</translation>
    </message>
    <message>
        <source>Total ms</source>
        <translation>Total ms</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Download as CSV</source>
        <translation>Télécharger en CSV</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Date (UTC)</source>
        <translation>Date (UTC)</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Best series</source>
        <translation>Meilleures séries</translation>
    </message>
    <message>
        <source>Serie</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Statistics as JSON</source>
        <translation>Statistiques en JSON</translation>
    </message>
    <message>
        <source>Serie report</source>
        <translation>Rapport de série</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source> (only its last 60 s are kept)</source>
        <translation> (seules les 60 dernières secondes sont conservées)</translation>
    </message>
    <message>
        <source>Previous test</source>
        <translation>Test précédent</translation>
    </message>
    <message>
        <source>Next test</source>
        <translation>Test suivant</translation>
    </message>
    <message>
        <source>Bad request</source>
        <translation>Requête incorrecte</translation>
    </message>
    <message>
        <source>Request too large</source>
        <translation>Requête trop volumineuse</translation>
    </message>
    <message>
        <source>Address too long</source>
        <translation>Adresse trop longue</translation>
    </message>
    <message>
        <source>The request could not be answered</source>
        <translation>La requête n&apos;a pas pu être traitée</translation>
    </message>
    <message>
        <source>This request cannot be answered (HTTP %1).</source>
        <translation>Cette requête ne peut pas être traitée (HTTP %1).</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Une erreur s&apos;est produite</translation>
    </message>
    <message>
        <source>This page could not be made. Try again in a moment.</source>
        <translation>Cette page n&apos;a pas pu être créée. Réessayez dans un instant.</translation>
    </message>
</context>
</TS>
